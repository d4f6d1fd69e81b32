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
#include "core/workspace/draw_store.h"
#include "core/text/number_text.h"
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
    pc_tjq = named(new QTabWidget(this), "pc_tjq");
    ts_jzd = new StatisticsBarChart([this] { return rangeEndIssue(); }, pc_tjq);
    pc_tjq->addTab(ts_jzd, QStringLiteral("号码统计柱状图"));
    itemSheets = new StatisticsItemSheets(pc_tjq, [this] { recompute(); });
    itemSheets->setObjectName("itemSheets");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(buildRangeBar());
    layout->addWidget(pc_tjq, 1);
    connectRangeBar();
}

QWidget* StatisticsPage::buildRangeBar() {
    auto* bar = new QWidget(this);
    rb_fxtj_nearqs = makeRadio(bar, "rb_fxtj_nearqs", QStringLiteral("近"));
    combo_fxtj_nearqs = makeCombo(bar, "combo_fxtj_nearqs");
    combo_fxtj_nearqs->setEditable(true);
    for (std::string_view item : kNearCountItems) combo_fxtj_nearqs->addItem(fromUtf8(std::string(item)));
    combo_fxtj_nearqs->setCurrentText(QString::number(kDefaultNearCount));
    sb_fxtj = named(new QScrollBar(Qt::Horizontal, bar), "sb_fxtj");
    sb_fxtj->setRange(1, 1);
    sb_fxtj->setPageStep(kScrollLargeStep);
    sb_fxtj->setMinimumWidth(120);
    rb_fxtj_self = makeRadio(bar, "rb_fxtj_self", QStringLiteral("自定义"));
    issueRange_ = new IssueRangePicker(bar, "cb_fxtj_from", "cb_fxtj_to", statisticsDefaultFromRow);
    cb_fxtj_from = issueRange_->from();
    cb_fxtj_to = issueRange_->to();
    for (QComboBox* list : {cb_fxtj_from, cb_fxtj_to}) {
        list->setEditable(true);
        list->setMinimumWidth(kIssueListWidth);
        list->setEnabled(false);
    }
    l_tjq = named(new QLabel(bar), "l_tjq");
    l_tjq->setMinimumWidth(60);
    b_kstj = makeButton(bar, "b_kstj", QStringLiteral("开始统计"));
    auto* range = new QButtonGroup(bar);
    range->addButton(rb_fxtj_nearqs);
    range->addButton(rb_fxtj_self);
    rb_fxtj_nearqs->setChecked(true);

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(rb_fxtj_nearqs);
    row->addWidget(combo_fxtj_nearqs);
    row->addWidget(sb_fxtj);
    row->addWidget(new QLabel(QStringLiteral("期统计"), bar));
    row->addSpacing(16);
    row->addWidget(rb_fxtj_self);
    row->addWidget(cb_fxtj_from);
    row->addWidget(new QLabel(QStringLiteral("<=统计区域<="), bar));
    row->addWidget(cb_fxtj_to);
    row->addWidget(l_tjq);
    row->addStretch();
    row->addWidget(b_kstj);
    return bar;
}

void StatisticsPage::connectRangeBar() {
    connect(rb_fxtj_nearqs, &QRadioButton::toggled, this, [this](bool on) {
        if (on) chooseNear();
    });
    connect(rb_fxtj_self, &QRadioButton::toggled, this, [this](bool on) {
        if (on) chooseCustom();
    });
    // A chosen item and an edited text that is confirmed both count as a change of the box.
    connect(combo_fxtj_nearqs, &QComboBox::activated, this, [this] { countBoxChanged(); });
    connect(combo_fxtj_nearqs->lineEdit(), &QLineEdit::editingFinished, this, [this] { countBoxChanged(); });
    connect(sb_fxtj, &QScrollBar::valueChanged, this, &StatisticsPage::scrollBarMoved);
    for (QComboBox* list : {cb_fxtj_from, cb_fxtj_to}) {
        connect(list, &QComboBox::activated, this, [this] { issueListChanged(); });
        connect(list->lineEdit(), &QLineEdit::editingFinished, this, [this] { issueListChanged(); });
    }
    connect(b_kstj, &QPushButton::clicked, this, [this] { recompute(); });
}

void StatisticsPage::fillRangeControls() {
    const QSignalBlocker blockBar(sb_fxtj);
    const DrawStore& store = workspace().mainStore;
    const int draws = store.count();
    issueRange_->fill(issueTexts(store));
    sb_fxtj->setRange(1, std::max(draws, 1));
    const auto near = parseNearCount(toUtf8(combo_fxtj_nearqs->currentText()));
    sb_fxtj->setValue(near && *near > 0 ? *near : draws);
    if (rb_fxtj_self->isChecked()) updateCountLabel();
    pc_tjq->setCurrentWidget(ts_jzd);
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
    l_tjq->clear();
    cb_fxtj_from->setEnabled(false);
    cb_fxtj_to->setEnabled(false);
    combo_fxtj_nearqs->setEnabled(true);
    sb_fxtj->setEnabled(true);
    recompute();
}

void StatisticsPage::chooseCustom() {
    cb_fxtj_from->setEnabled(true);
    cb_fxtj_to->setEnabled(true);
    combo_fxtj_nearqs->setEnabled(false);
    sb_fxtj->setEnabled(false);
    updateCountLabel();
    recompute();
}

void StatisticsPage::countBoxChanged() {
    const auto near = parseNearCount(toUtf8(combo_fxtj_nearqs->currentText()));
    if (near) {
        const QSignalBlocker block(sb_fxtj);
        sb_fxtj->setValue(*near > 0 ? *near : sb_fxtj->maximum());
    }
    recompute();  // an invalid text is reported there
}

void StatisticsPage::scrollBarMoved(int position) {
    combo_fxtj_nearqs->setCurrentText(QString::number(position));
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
    const auto from = issueRow(cb_fxtj_from, true);
    const auto to = issueRow(cb_fxtj_to, false);
    l_tjq->setText(from && to ? fromUtf8(customRangeLabel(*from, *to)) : QString());
}

std::optional<StatisticsRange> StatisticsPage::chosenRange() {
    const DrawStore& store = workspace().mainStore;
    if (rb_fxtj_nearqs->isChecked()) {
        const auto near = parseNearCount(toUtf8(combo_fxtj_nearqs->currentText()));
        if (!near) {
            showMessage(invalidNumberMessage(combo_fxtj_nearqs->currentText()), this);
            return std::nullopt;
        }
        return nearRange(store, *near);
    }
    for (const QComboBox* list : {cb_fxtj_from, cb_fxtj_to})
        if (!parseWholeNumber(trimBlanks(toUtf8(list->currentText())))) {
            showMessage(invalidNumberMessage(list->currentText()), this);
            return std::nullopt;
        }
    return customRange(store, *issueRow(cb_fxtj_from, true), *issueRow(cb_fxtj_to, false));
}

bool StatisticsPage::recompute() {
    const auto range = chosenRange();
    if (!range) return false;
    result_ = computeStatistics(workspace(), *range, itemSheets->divisor());
    ts_jzd->showResult(&result_);
    itemSheets->showRows(result_.items);
    return true;
}

}  // namespace qorvel
