/*
 * Builds the "相生相克" sheet. A condition box picks the draws, either the newest N through an
 * editable combo kept in step with a scroll bar, or a custom range between two issue combos. Two
 * combos set the limits, a square grid shows the pair counts and two lists show the pairs. Every
 * control change ends in recompute, which runs pairAffinity over chosenRange and refills the grid,
 * the lists and their count labels. The combo and the bar write into each other under
 * QSignalBlocker, so neither change echoes back. Until fillIssueCombos has run, the custom range
 * has no issue texts to parse.
 */
#include "app/pages/more_charts/pair_page.h"

#include <QColor>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <QTableView>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/handover.h"
#include "ui/cell_table_model.h"
#include "ui/issue_range_picker.h"
#include "ui/label_width.h"
#include "ui/widget_making.h"

namespace qorvel {

namespace {

// Example for the "from" preset: with 500 issues it is 500 - 99 = 401, and 401..500 are the last
// 100 issues. With only 50 issues std::max clamps it to 1.
constexpr int kIssuesBeforeLast = 99;  // "from" is preset to the 100th-last issue
constexpr int kScrollPageStep = 10;

const QColor kHeaderBackground(255, 203, 179);
// The items run from 0 to kPairLimitMax, so an index equals its value. That lets preset be given
// as a value, and lets recompute pass currentIndex as the limit.
QComboBox* limitCombo(const char* name, int preset, QWidget* parent) {
    QComboBox* combo = makeCombo(parent, name);
    QStringList items;
    for (int v = 0; v <= kPairLimitMax; ++v) items << QString::number(v);
    combo->addItems(items);
    combo->setCurrentIndex(preset);
    combo->setMaxVisibleItems(20);
    return combo;
}

}  // namespace

MoreChartsPairPage::MoreChartsPairPage(QWidget* parent) : QWidget(parent) {
    setObjectName("ts_xsxk");

    auto* conditions = new QGroupBox(QStringLiteral("生克条件"), this);
    recentDrawsRadio_ = new QRadioButton(QStringLiteral("近"), conditions);
    recentDrawsRadio_->setObjectName("rb_xsxk_nearqs");
    recentDrawsRadio_->setChecked(true);
    recentDrawsBox_ = new QComboBox(conditions);
    recentDrawsBox_->setObjectName("combo_xsxk_nearqs");
    // Editable: the scroll bar writes any count into it, and a count may be typed.
    recentDrawsBox_->setEditable(true);
    for (const char* choice : kNearChoices) recentDrawsBox_->addItem(QString::fromUtf8(choice));
    recentDrawsBox_->setCurrentIndex(recentDrawsBox_->findText(QString::fromUtf8(kDefaultNearChoice)));
    recentDrawsScrollBar_ = new QScrollBar(Qt::Horizontal, conditions);
    recentDrawsScrollBar_->setObjectName("sb_xsxk");
    // The range is 1..1 until sheetShown stretches it over the number of draws.
    recentDrawsScrollBar_->setRange(1, 1);
    recentDrawsScrollBar_->setPageStep(kScrollPageStep);
    recentDrawsScrollBar_->setMinimumWidth(160);
    customRangeRadio_ = new QRadioButton(QStringLiteral("自定义"), conditions);
    customRangeRadio_->setObjectName("rb_xsxk_self");
    issueRange_ = new IssueRangePicker(conditions, "cb_xsxk_from", "cb_xsxk_to",
                                       [](int count) { return std::max(1, count - kIssuesBeforeLast); });
    rangeFromBox_ = issueRange_->from();
    rangeToBox_ = issueRange_->to();
    rangeLabel_ = new QLabel(conditions);
    rangeLabel_->setObjectName("l_xsxk");
    letTextOverflow(rangeLabel_);
    affineLimitBox_ = limitCombo("cb_xsxk_xs", kDefaultAffineLimit, conditions);
    hostileLimitBox_ = limitCombo("cb_xsxk_xk", kDefaultHostileLimit, conditions);
    auto* conditionGrid = new QGridLayout(conditions);
    conditionGrid->addWidget(recentDrawsRadio_, 0, 0);
    conditionGrid->addWidget(recentDrawsBox_, 0, 1);
    conditionGrid->addWidget(recentDrawsScrollBar_, 0, 2, 1, 3);
    conditionGrid->addWidget(new QLabel(QStringLiteral("相生：次数大于"), conditions), 0, 5);
    conditionGrid->addWidget(affineLimitBox_, 0, 6);
    conditionGrid->addWidget(customRangeRadio_, 1, 0);
    conditionGrid->addWidget(rangeFromBox_, 1, 1, 1, 2);
    conditionGrid->addWidget(new QLabel(QStringLiteral("<=统计区域<="), conditions), 1, 3);
    conditionGrid->addWidget(rangeToBox_, 1, 4);
    conditionGrid->addWidget(new QLabel(QStringLiteral("相克：次数小于"), conditions), 1, 5);
    conditionGrid->addWidget(hostileLimitBox_, 1, 6);
    conditionGrid->addWidget(rangeLabel_, 1, 7);
    conditionGrid->setColumnStretch(8, 1);

    auto* lists = new QGroupBox(QStringLiteral("生克列表"), this);
    affineCountLabel_ = new QLabel(lists);
    affineCountLabel_->setObjectName("affineCountLabel");
    hostileCountLabel_ = new QLabel(lists);
    hostileCountLabel_->setObjectName("hostileCountLabel");
    affineList_ = new QListWidget(lists);
    affineList_->setObjectName("lb_xsxk_xs");
    hostileList_ = new QListWidget(lists);
    hostileList_->setObjectName("lb_xsxk_xk");
    toFilterButton_ = new QPushButton(QStringLiteral("过滤条件"), lists);
    toFilterButton_->setObjectName("b_xsxk_filter");
    auto* listGrid = new QGridLayout(lists);
    listGrid->addWidget(affineCountLabel_, 0, 0);
    listGrid->addWidget(hostileCountLabel_, 0, 1);
    listGrid->addWidget(affineList_, 1, 0);
    listGrid->addWidget(hostileList_, 1, 1);
    listGrid->addWidget(toFilterButton_, 2, 0, 1, 2);
    // Sized to a widest list line, "00:00==>1000次", plus 40 pixels of margin.
    const int listWidth = QFontMetrics(font()).horizontalAdvance(QStringLiteral("00:00==>1000次")) + 40;
    // The grid takes the width the lists do not need.
    affineList_->setFixedWidth(listWidth);
    hostileList_->setFixedWidth(listWidth);

    pairGrid_ = new QTableView(this);
    pairGrid_->setObjectName("sg_xsxk");
    model_ = new CellTableModel(pairGrid_);
    pairGrid_->setModel(model_);
    pairGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pairGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Square cells as wide as " 01 "; the headers are the numbered row 0 and column 0.
    const int cell = QFontMetrics(pairGrid_->font()).horizontalAdvance(QStringLiteral(" 01 "));
    for (QHeaderView* header : {pairGrid_->horizontalHeader(), pairGrid_->verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setDefaultSectionSize(cell);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setHighlightSections(false);
        header->setStyleSheet(
            QStringLiteral(
                "QHeaderView::section { background-color: rgb(%1,%2,%3); color: black; padding: 0px;"
                " border: 1px solid rgb(192,192,192); }")
                .arg(kHeaderBackground.red())
                .arg(kHeaderBackground.green())
                .arg(kHeaderBackground.blue()));
    }
    // The header strips are held to one cell, so the header row and column are square like the
    // cells.
    pairGrid_->horizontalHeader()->setFixedHeight(cell);
    pairGrid_->verticalHeader()->setFixedWidth(cell);
    pairGrid_->setStyleSheet(
        QStringLiteral("QTableCornerButton::section { background-color: rgb(%1,%2,%3); }")
            .arg(kHeaderBackground.red())
            .arg(kHeaderBackground.green())
            .arg(kHeaderBackground.blue()));

    auto* body = new QHBoxLayout;
    body->addWidget(pairGrid_, 1);
    body->addWidget(lists);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(conditions);
    layout->addLayout(body, 1);

    // The two radios share a parent and are auto-exclusive, so checking either one toggles this
    // radio. That is why one connection covers both choices.
    connect(recentDrawsRadio_, &QRadioButton::toggled, this, [this] { rangeChoiceChanged(); });
    connect(recentDrawsBox_, &QComboBox::currentTextChanged, this, [this] { nearChoiceChanged(); });
    connect(recentDrawsScrollBar_, &QScrollBar::valueChanged, this,
            [this](int position) { scrollBarMoved(position); });
    // A change of either issue updates the range label before the counts are recomputed.
    for (QComboBox* issue : {rangeFromBox_, rangeToBox_})
        connect(issue, &QComboBox::currentIndexChanged, this, [this] {
            updateRangeLabel();
            recompute();
        });
    for (QComboBox* limit : {affineLimitBox_, hostileLimitBox_})
        connect(limit, &QComboBox::currentIndexChanged, this, [this] { recompute(); });
    connect(toFilterButton_, &QPushButton::clicked, this, [] { handover::addSelfSetThroughDialog(); });

    // Sets the enabled states and the label once, before the sheet is first shown.
    rangeChoiceChanged();
}

void MoreChartsPairPage::fillIssueCombos() {
    issueRange_->fill(issueTexts(workspace().mainStore));
    updateRangeLabel();
}

void MoreChartsPairPage::sheetShown() {
    {
        // Changing the range can clamp and move the bar. Blocking stops scrollBarMoved from
        // overwriting a word choice such as "所有" with a number.
        const QSignalBlocker blocker(recentDrawsScrollBar_);
        const int draws = workspace().mainStore.count();
        // std::max keeps the range valid (1..1) when the history is empty.
        recentDrawsScrollBar_->setRange(1, std::max(1, draws));
        const int n = nearChoiceDraws(toUtf8(recentDrawsBox_->currentText()), draws);
        // A negative result from nearChoiceDraws leaves the bar where it is.
        if (n >= 0) recentDrawsScrollBar_->setValue(n);
    }
    recompute();
}

// "近" opens its combo and scroll bar, "自定义" the issue combos; the label counts the custom range.
void MoreChartsPairPage::rangeChoiceChanged() {
    const bool nearChosen = recentDrawsRadio_->isChecked();
    recentDrawsBox_->setEnabled(nearChosen);
    recentDrawsScrollBar_->setEnabled(nearChosen);
    rangeFromBox_->setEnabled(!nearChosen);
    rangeToBox_->setEnabled(!nearChosen);
    updateRangeLabel();
    recompute();
}

// The combo moves the bar (to the end for "所有"); the bar's own signal is held so the text stays.
void MoreChartsPairPage::nearChoiceChanged() {
    // The count is read against the current number of draws, so "所有" maps to the end of the bar.
    const int n = nearChoiceDraws(toUtf8(recentDrawsBox_->currentText()), workspace().mainStore.count());
    if (n >= 0) {
        const QSignalBlocker blocker(recentDrawsScrollBar_);
        recentDrawsScrollBar_->setValue(n);
    }
    // The user may still be typing into the combo: the grid does not take the focus.
    recompute(false);
}

void MoreChartsPairPage::scrollBarMoved(int position) {
    {
        const QSignalBlocker blocker(recentDrawsBox_);
        // With the blocker on, writing the bar's value (for example "37") does not run
        // nearChoiceChanged, which would set the bar again.
        recentDrawsBox_->setCurrentText(QString::number(position));
    }
    // Taking the focus would end a drag or a key repeat on the bar.
    recompute(false);
}

void MoreChartsPairPage::updateRangeLabel() {
    // The label is cleared when "近" is chosen or when either issue combo has no selection (index
    // -1).
    if (recentDrawsRadio_->isChecked() || rangeFromBox_->currentIndex() < 0 ||
        rangeToBox_->currentIndex() < 0) {
        rangeLabel_->clear();
        return;
    }
    rangeLabel_->setText(
        fromUtf8(customRangeText(rangeFromBox_->currentIndex(), rangeToBox_->currentIndex())));
}

PairDrawRange MoreChartsPairPage::chosenRange() const {
    const DrawStore& store = workspace().mainStore;
    // The "近" path parses the combo text, which may be a typed count or a word choice.
    if (recentDrawsRadio_->isChecked()) return nearDrawsRange(store, toUtf8(recentDrawsBox_->currentText()));
    bool fromOk = false, toOk = false;
    const int from = rangeFromBox_->currentText().toInt(&fromOk);
    const int to = rangeToBox_->currentText().toInt(&toOk);
    // If either issue text fails to parse as an integer, a default PairDrawRange is returned.
    if (!fromOk || !toOk) return {};
    return customDrawsRange(store, from, to);
}

void MoreChartsPairPage::recompute(bool takeFocus) {
    const Workspace& ws = workspace();
    model_->setTable({});
    // The limits are passed as combo indices; limitCombo makes these equal to the shown values.
    affinity_ = pairAffinity(ws.mainStore, ws.params, chosenRange(), affineLimitBox_->currentIndex(),
                             hostileLimitBox_->currentIndex());
    model_->setTable(pairCellTable(affinity_));

    affineList_->clear();
    hostileList_->clear();
    for (const std::string& line : affinity_.affine) affineList_->addItem(fromUtf8(line));
    for (const std::string& line : affinity_.hostile) hostileList_->addItem(fromUtf8(line));
    affineCountLabel_->setText(fromUtf8(affineCountText(affineList_->count())));
    hostileCountLabel_->setText(fromUtf8(hostileCountText(hostileList_->count())));

    // The top-left cell is selected only when some pair was counted at least once.
    if (affinity_.highest > 0) pairGrid_->setCurrentIndex(model_->index(0, 0));
    // The combo and scroll-bar paths pass false, so typing or dragging is not interrupted.
    if (takeFocus) pairGrid_->setFocus();
}

}  // namespace qorvel
