#include "app/pages/dissection/statistics_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "core/analysis/statistics/statistics_page.h"
#include "core/views/view_text.h"
#include "ui/drawing_host.h"
#include "ui/issue_range_picker.h"
#include "ui/label_width.h"
#include "ui/widget_making.h"

namespace qorvel {

DissectionStatisticsPage::DissectionStatisticsPage(const DissectionState& state, const QString& caption,
                                                   const QString& name, QWidget* parent)
    : DissectionSubPage(state, parent), caption_(caption), name_(name) {
    setObjectName("ts_" + name);
    auto* range = new QHBoxLayout;
    auto* mode = new QButtonGroup(this);
    nearRadio_ = new QRadioButton(QStringLiteral("近"), this);
    nearRadio_->setObjectName(controlName("rb", "near"));
    nearCountBox_ = new QComboBox(this);
    nearCountBox_->setObjectName(controlName("cb", "nearqs"));
    for (std::string_view item : kNearCountItems)
        nearCountBox_->addItem(QString::fromUtf8(item.data(), int(item.size())));
    nearCountBox_->setCurrentText(QString::number(kDefaultStatisticsDraws));
    customRadio_ = new QRadioButton(QStringLiteral("自定义"), this);
    customRadio_->setObjectName(controlName("rb", "self"));
    range_ = makeIssueRange(this, controlName("cb", "from"), controlName("cb", "to"));
    fromIssueBox_ = range_->from();
    toIssueBox_ = range_->to();
    countLabel_ = new QLabel(this);
    countLabel_->setObjectName(controlName("l", "count"));
    mode->addButton(nearRadio_);
    mode->addButton(customRadio_);
    nearRadio_->setChecked(true);
    range->addWidget(nearRadio_);
    range->addWidget(nearCountBox_);
    range->addWidget(new QLabel(QStringLiteral("期统计"), this));
    range->addSpacing(12);
    range->addWidget(customRadio_);
    range->addWidget(fromIssueBox_);
    range->addWidget(new QLabel(QStringLiteral("<=统计区域<="), this));
    range->addWidget(toIssueBox_);
    range->addWidget(countLabel_);
    range->addStretch(1);

    controls_ = new QHBoxLayout;
    picture_ = new DrawingHost(this);
    picture_->setObjectName("im_" + name);
    picture_->setRenderer([this](DrawSurface& s, int w, int h) { paintDissectionBars(s, model_, w, h); });
    menu_ = new QMenu(this);
    picture_->setPopupMenu(menu_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(range);
    layout->addLayout(controls_);
    layout->addWidget(picture_, 1);
    rangeModeChanged();

    connect(mode, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on) rangeModeChanged();
    });
    connect(nearCountBox_, &QComboBox::currentIndexChanged, this, [this] { recount(); });
    for (QComboBox* issue : {fromIssueBox_, toIssueBox_})
        connect(issue, &QComboBox::currentIndexChanged, this, [this] {
            updateCountLabel();
            recount();
        });
}

QString DissectionStatisticsPage::controlName(const char* kind, const char* what) const {
    return QString::fromLatin1(kind) + "_" + name_ + "_" + QString::fromLatin1(what);
}

void DissectionStatisticsPage::opened() {
    opened_ = true;
    fillIssueRange(range_);
    updateCountLabel();
    page_ = 0;
    recompute();
    rebuild();
}

// New draws in the history relabel the issues; the chosen positions stay.
void DissectionStatisticsPage::refresh() {
    if (opened_ && !issuesCurrent()) {
        const int from = fromIssueBox_->currentIndex(), to = toIssueBox_->currentIndex();
        fillIssueRange(range_);
        const QSignalBlocker blockFrom(fromIssueBox_), blockTo(toIssueBox_);
        if (from >= 0 && from < fromIssueBox_->count()) fromIssueBox_->setCurrentIndex(from);
        if (to >= 0 && to < toIssueBox_->count()) toIssueBox_->setCurrentIndex(to);
        updateCountLabel();
    }
    recompute();
    rebuild();
}

bool DissectionStatisticsPage::issuesCurrent() const {
    const std::vector<int32_t>& issues = state_.issues;
    if (fromIssueBox_->count() != static_cast<int>(issues.size())) return false;
    return issues.empty() ||
           (fromIssueBox_->itemText(0) == QString::number(issues.front()) &&
            fromIssueBox_->itemText(fromIssueBox_->count() - 1) == QString::number(issues.back()));
}

DrawSpan DissectionStatisticsPage::span() const {
    if (customRadio_->isChecked()) return drawsBetween(range_->fromRow(), range_->toRow(), state_.count());
    // The combo holds only its own items, so anything but a count is "所有".
    return lastDrawsSpan(state_.count(), parseNearCount(toUtf8(nearCountBox_->currentText())).value_or(0));
}

bool DissectionStatisticsPage::percentages() const {
    return percentagesRadio_ && percentagesRadio_->isChecked();
}

std::string DissectionStatisticsPage::spanCaption() const {
    const DrawSpan s = span();
    if (s.count() == 0) return "共0期";
    const auto issue = [this](int draw) {
        return issueCaption(state_.issues[static_cast<std::size_t>(draw - 1)]);
    };
    return issue(s.first) + "期至" + issue(s.last) + "期，共" + std::to_string(s.count()) + "期";
}

void DissectionStatisticsPage::rangeModeChanged() {
    const bool custom = customRadio_->isChecked();
    nearCountBox_->setEnabled(!custom);
    fromIssueBox_->setEnabled(custom);
    toIssueBox_->setEnabled(custom);
    countLabel_->setVisible(custom);
    updateCountLabel();
    recount();
}

// The count may be zero or less when the start lies after the end; nothing is counted then.
void DissectionStatisticsPage::updateCountLabel() {
    countLabel_->setText(customRadio_->isChecked()
                             ? QStringLiteral("共%1期").arg(range_->toRow() - range_->fromRow() + 1)
                             : QString());
}

void DissectionStatisticsPage::recount() {
    if (!opened_) return;  // nothing handed over yet
    recompute();
    rebuild();
}

void DissectionStatisticsPage::addCountPercentChoice() {
    auto* group = new QButtonGroup(this);
    countsRadio_ = makeRadio(this, controlName("rb", "cs"), QStringLiteral("显示次数"), group);
    percentagesRadio_ = makeRadio(this, controlName("rb", "bl"), QStringLiteral("显示百分比例"), group);
    countsRadio_->setChecked(true);
    controls_->addWidget(countsRadio_);
    controls_->addWidget(percentagesRadio_);
    controls_->addSpacing(12);
    connect(group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on) rebuild();
    });
}

void DissectionStatisticsPage::addSortButtons(bool byValue) {
    auto button = [this](const char* caption, const char* what, ValueOrder order) {
        QPushButton* b = addButton(caption, what);
        connect(b, &QPushButton::clicked, this, [this, order] {
            order_ = order;
            page_ = 0;
            rebuild();
        });
        return b;
    };
    if (byValue) byValueButton_ = button("按取值排列", "value", ValueOrder::ByValue);
    ascendingButton_ = button("升序排列", "asc", ValueOrder::Ascending);
    descendingButton_ = button("降序排列", "desc", ValueOrder::Descending);
    controls_->addSpacing(12);
}

QPushButton* DissectionStatisticsPage::addButton(const char* caption, const char* what) {
    QPushButton* b = makeButton(this, controlName("b", what), caption);
    controls_->addWidget(b);
    return b;
}

void DissectionStatisticsPage::addPaging() {
    firstPageButton_ = addButton("首页", "first");
    previousPageButton_ = addButton("上一页", "prev");
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(controlName("l", "page"));
    letTextOverflow(pageLabel_);
    controls_->addWidget(pageLabel_);
    nextPageButton_ = addButton("下一页", "next");
    lastPageButton_ = addButton("末页", "last");
    connect(firstPageButton_, &QPushButton::clicked, this, [this] { turnTo(0); });
    connect(previousPageButton_, &QPushButton::clicked, this, [this] { turnTo(page_ - 1); });
    connect(nextPageButton_, &QPushButton::clicked, this, [this] { turnTo(page_ + 1); });
    connect(lastPageButton_, &QPushButton::clicked, this, [this] { turnTo(pages_ - 1); });
    connect(picture_, &DrawingHost::wheelStepped, this,
            [this](int steps) { turnTo(page_ + (steps > 0 ? 1 : -1)); });
}

void DissectionStatisticsPage::setItemCount(int items, int pageSize) {
    items_ = items;
    pageSize_ = pageSize;
    pages_ = pageCount(items, pageSize);
    page_ = std::clamp(page_, 0, pages_ - 1);
}

PageSlice DissectionStatisticsPage::currentSlice() const {
    return pageSlice(items_, pageSize_, page_);
}

void DissectionStatisticsPage::turnTo(int page) {
    const int kept = page_;
    page_ = std::clamp(page, 0, pages_ - 1);
    if (page_ != kept) rebuild();
}

void DissectionStatisticsPage::rebuild() {
    model_ = buildModel();
    if (pageLabel_) {
        pageLabel_->setText(QStringLiteral("第%1/%2页").arg(page_ + 1).arg(pages_));
        firstPageButton_->setEnabled(page_ > 0);
        previousPageButton_->setEnabled(page_ > 0);
        nextPageButton_->setEnabled(page_ + 1 < pages_);
        lastPageButton_->setEnabled(page_ + 1 < pages_);
    }
    picture_->redraw();
}

}  // namespace qorvel
