#include "app/pages/statistics/statistics_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/pages/statistics/bar_chart.h"
#include "app/pages/statistics/item_sheets.h"
#include "core/text/number_text.h"
#include "core/workspace/draw_store.h"
#include "ui/issue_range_picker.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

constexpr int kScrollLargeStep = 10;
constexpr int kIssueListWidth = 90;

}  // namespace

StatisticsPage::StatisticsPage(QWidget* parent) : QWidget(parent) {
    setObjectName("f_tjq");
    sheetTabs_ = named(new QTabWidget(this), "pc_tjq");
    barChart_ = new StatisticsBarChart([this] { return rangeEndIssue(); }, sheetTabs_);
    sheetTabs_->addTab(barChart_, QStringLiteral("号码统计柱状图"));
    itemSheets_ = new StatisticsItemSheets(sheetTabs_, [this] { recompute(); });
    itemSheets_->setObjectName("itemSheets");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(buildRangeBar());
    layout->addWidget(sheetTabs_, 1);
    connectRangeBar();
}

QWidget* StatisticsPage::buildRangeBar() {
    auto* bar = new QWidget(this);
    nearRadio_ = makeRadio(bar, "rb_fxtj_nearqs", QStringLiteral("近"));
    nearCountBox_ = makeCombo(bar, "combo_fxtj_nearqs");
    nearCountBox_->setEditable(true);
    for (std::string_view item : kNearCountItems) nearCountBox_->addItem(fromUtf8(std::string(item)));
    nearCountBox_->setCurrentText(QString::number(kDefaultNearCount));
    nearCountScrollBar_ = named(new QScrollBar(Qt::Horizontal, bar), "sb_fxtj");
    nearCountScrollBar_->setRange(1, 1);
    nearCountScrollBar_->setPageStep(kScrollLargeStep);
    nearCountScrollBar_->setMinimumWidth(120);
    customRadio_ = makeRadio(bar, "rb_fxtj_self", QStringLiteral("自定义"));
    issueRange_ = new IssueRangePicker(bar, "cb_fxtj_from", "cb_fxtj_to", statisticsDefaultFromRow);
    fromIssueBox_ = issueRange_->from();
    toIssueBox_ = issueRange_->to();
    for (QComboBox* list : {fromIssueBox_, toIssueBox_}) {
        list->setEditable(true);
        list->setMinimumWidth(kIssueListWidth);
        list->setEnabled(false);
    }
    rangeCountLabel_ = named(new QLabel(bar), "l_tjq");
    rangeCountLabel_->setMinimumWidth(60);
    startButton_ = makeButton(bar, "b_kstj", QStringLiteral("开始统计"));
    auto* range = new QButtonGroup(bar);
    range->addButton(nearRadio_);
    range->addButton(customRadio_);
    nearRadio_->setChecked(true);

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(nearRadio_);
    row->addWidget(nearCountBox_);
    row->addWidget(nearCountScrollBar_);
    row->addWidget(new QLabel(QStringLiteral("期统计"), bar));
    row->addSpacing(16);
    row->addWidget(customRadio_);
    row->addWidget(fromIssueBox_);
    row->addWidget(new QLabel(QStringLiteral("<=统计区域<="), bar));
    row->addWidget(toIssueBox_);
    row->addWidget(rangeCountLabel_);
    row->addStretch();
    row->addWidget(startButton_);
    return bar;
}

void StatisticsPage::connectRangeBar() {
    connect(nearRadio_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) chooseNear();
    });
    connect(customRadio_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) chooseCustom();
    });
    // A chosen item and an edited text that is confirmed both count as a change of the box.
    connect(nearCountBox_, &QComboBox::activated, this, [this] { countBoxChanged(); });
    connect(nearCountBox_->lineEdit(), &QLineEdit::editingFinished, this, [this] { countBoxChanged(); });
    connect(nearCountScrollBar_, &QScrollBar::valueChanged, this, &StatisticsPage::scrollBarMoved);
    for (QComboBox* list : {fromIssueBox_, toIssueBox_}) {
        connect(list, &QComboBox::activated, this, [this] { issueListChanged(); });
        connect(list->lineEdit(), &QLineEdit::editingFinished, this, [this] { issueListChanged(); });
    }
    connect(startButton_, &QPushButton::clicked, this, [this] { recompute(); });
}

void StatisticsPage::fillRangeControls() {
    const QSignalBlocker blockBar(nearCountScrollBar_);
    const DrawStore& store = workspace().mainStore;
    const int draws = store.count();
    issueRange_->fill(issueTexts(store));
    nearCountScrollBar_->setRange(1, std::max(draws, 1));
    const auto near = parseNearCount(toUtf8(nearCountBox_->currentText()));
    nearCountScrollBar_->setValue(near && *near > 0 ? *near : draws);
    if (customRadio_->isChecked()) updateCountLabel();
    sheetTabs_->setCurrentWidget(barChart_);
}

void StatisticsPage::pageShown() {
    fillRangeControls();
    stale_ = false;
    recompute();
}

void StatisticsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale_) pageShown();
}

void StatisticsPage::typeChanged(bool reloaded) {
    if (!reloaded) return;
    if (isVisible())
        pageShown();
    else
        stale_ = true;
}

void StatisticsPage::historyChanged() {
    typeChanged(true);
}

void StatisticsPage::chooseNear() {
    rangeCountLabel_->clear();
    fromIssueBox_->setEnabled(false);
    toIssueBox_->setEnabled(false);
    nearCountBox_->setEnabled(true);
    nearCountScrollBar_->setEnabled(true);
    recompute();
}

void StatisticsPage::chooseCustom() {
    fromIssueBox_->setEnabled(true);
    toIssueBox_->setEnabled(true);
    nearCountBox_->setEnabled(false);
    nearCountScrollBar_->setEnabled(false);
    updateCountLabel();
    recompute();
}

void StatisticsPage::countBoxChanged() {
    const auto near = parseNearCount(toUtf8(nearCountBox_->currentText()));
    if (near) {
        const QSignalBlocker block(nearCountScrollBar_);
        nearCountScrollBar_->setValue(*near > 0 ? *near : nearCountScrollBar_->maximum());
    }
    recompute();  // an invalid text is reported there
}

void StatisticsPage::scrollBarMoved(int position) {
    nearCountBox_->setCurrentText(QString::number(position));
    recompute();
}

void StatisticsPage::issueListChanged() {
    updateCountLabel();
    recompute();
}

std::optional<int> StatisticsPage::issueRow(const QComboBox* list, bool lowerBound) const {
    const auto issue = parseWholeNumber(trimBlanks(toUtf8(list->currentText())));
    if (!issue) return std::nullopt;
    const DrawStore& store = workspace().mainStore;
    // Issues ascend with the rows, so a typed issue between two draws is bounded by its neighbours.
    int row = lowerBound ? store.count() + 1 : 0;
    for (int r = 1; r <= store.count(); ++r) {
        const int32_t at = store.row(r).fields[0];
        if (lowerBound && at >= *issue) return r;
        if (!lowerBound && at <= *issue) row = r;
    }
    return row;
}

void StatisticsPage::updateCountLabel() {
    const auto from = issueRow(fromIssueBox_, true);
    const auto to = issueRow(toIssueBox_, false);
    rangeCountLabel_->setText(from && to ? fromUtf8(customRangeLabel(*from, *to)) : QString());
}

std::optional<StatisticsRange> StatisticsPage::chosenRange() {
    const DrawStore& store = workspace().mainStore;
    if (nearRadio_->isChecked()) {
        const auto near = parseNearCount(toUtf8(nearCountBox_->currentText()));
        if (!near) {
            showMessage(invalidNumberMessage(nearCountBox_->currentText()), this);
            return std::nullopt;
        }
        return nearRange(store, *near);
    }
    for (const QComboBox* list : {fromIssueBox_, toIssueBox_})
        if (!parseWholeNumber(trimBlanks(toUtf8(list->currentText())))) {
            showMessage(invalidNumberMessage(list->currentText()), this);
            return std::nullopt;
        }
    return customRange(store, *issueRow(fromIssueBox_, true), *issueRow(toIssueBox_, false));
}

bool StatisticsPage::recompute() {
    const auto range = chosenRange();
    if (!range) return false;
    result_ = computeStatistics(workspace(), *range, itemSheets_->divisor());
    barChart_->showResult(&result_);
    itemSheets_->showRows(result_.items);
    return true;
}

}  // namespace qorvel
