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

constexpr int kIssuesBeforeLast = 99;  // "from" is preset to the 100th-last issue
constexpr int kScrollPageStep = 10;

const QColor kHeaderBackground(255, 203, 179);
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
    rb_xsxk_nearqs = new QRadioButton(QStringLiteral("近"), conditions);
    rb_xsxk_nearqs->setObjectName("rb_xsxk_nearqs");
    rb_xsxk_nearqs->setChecked(true);
    combo_xsxk_nearqs = new QComboBox(conditions);
    combo_xsxk_nearqs->setObjectName("combo_xsxk_nearqs");
    // Editable: the scroll bar writes any count into it, and a count may be typed.
    combo_xsxk_nearqs->setEditable(true);
    for (const char* choice : kNearChoices) combo_xsxk_nearqs->addItem(QString::fromUtf8(choice));
    combo_xsxk_nearqs->setCurrentIndex(combo_xsxk_nearqs->findText(QString::fromUtf8(kDefaultNearChoice)));
    sb_xsxk = new QScrollBar(Qt::Horizontal, conditions);
    sb_xsxk->setObjectName("sb_xsxk");
    sb_xsxk->setRange(1, 1);
    sb_xsxk->setPageStep(kScrollPageStep);
    sb_xsxk->setMinimumWidth(160);
    rb_xsxk_self = new QRadioButton(QStringLiteral("自定义"), conditions);
    rb_xsxk_self->setObjectName("rb_xsxk_self");
    issueRange_ = new IssueRangePicker(conditions, "cb_xsxk_from", "cb_xsxk_to",
                                       [](int count) { return std::max(1, count - kIssuesBeforeLast); });
    cb_xsxk_from = issueRange_->from();
    cb_xsxk_to = issueRange_->to();
    l_xsxk = new QLabel(conditions);
    l_xsxk->setObjectName("l_xsxk");
    letTextOverflow(l_xsxk);
    cb_xsxk_xs = limitCombo("cb_xsxk_xs", kDefaultAffineLimit, conditions);
    cb_xsxk_xk = limitCombo("cb_xsxk_xk", kDefaultHostileLimit, conditions);
    auto* conditionGrid = new QGridLayout(conditions);
    conditionGrid->addWidget(rb_xsxk_nearqs, 0, 0);
    conditionGrid->addWidget(combo_xsxk_nearqs, 0, 1);
    conditionGrid->addWidget(sb_xsxk, 0, 2, 1, 3);
    conditionGrid->addWidget(new QLabel(QStringLiteral("相生：次数大于"), conditions), 0, 5);
    conditionGrid->addWidget(cb_xsxk_xs, 0, 6);
    conditionGrid->addWidget(rb_xsxk_self, 1, 0);
    conditionGrid->addWidget(cb_xsxk_from, 1, 1, 1, 2);
    conditionGrid->addWidget(new QLabel(QStringLiteral("<=统计区域<="), conditions), 1, 3);
    conditionGrid->addWidget(cb_xsxk_to, 1, 4);
    conditionGrid->addWidget(new QLabel(QStringLiteral("相克：次数小于"), conditions), 1, 5);
    conditionGrid->addWidget(cb_xsxk_xk, 1, 6);
    conditionGrid->addWidget(l_xsxk, 1, 7);
    conditionGrid->setColumnStretch(8, 1);

    auto* lists = new QGroupBox(QStringLiteral("生克列表"), this);
    affineCountLabel = new QLabel(lists);
    affineCountLabel->setObjectName("affineCountLabel");
    hostileCountLabel = new QLabel(lists);
    hostileCountLabel->setObjectName("hostileCountLabel");
    lb_xsxk_xs = new QListWidget(lists);
    lb_xsxk_xs->setObjectName("lb_xsxk_xs");
    lb_xsxk_xk = new QListWidget(lists);
    lb_xsxk_xk->setObjectName("lb_xsxk_xk");
    b_xsxk_filter = new QPushButton(QStringLiteral("过滤条件"), lists);
    b_xsxk_filter->setObjectName("b_xsxk_filter");
    auto* listGrid = new QGridLayout(lists);
    listGrid->addWidget(affineCountLabel, 0, 0);
    listGrid->addWidget(hostileCountLabel, 0, 1);
    listGrid->addWidget(lb_xsxk_xs, 1, 0);
    listGrid->addWidget(lb_xsxk_xk, 1, 1);
    listGrid->addWidget(b_xsxk_filter, 2, 0, 1, 2);
    const int listWidth = QFontMetrics(font()).horizontalAdvance(QStringLiteral("00:00==>1000次")) + 40;
    // The grid takes the width the lists do not need.
    lb_xsxk_xs->setFixedWidth(listWidth);
    lb_xsxk_xk->setFixedWidth(listWidth);

    sg_xsxk = new QTableView(this);
    sg_xsxk->setObjectName("sg_xsxk");
    model_ = new CellTableModel(sg_xsxk);
    sg_xsxk->setModel(model_);
    sg_xsxk->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_xsxk->setSelectionMode(QAbstractItemView::SingleSelection);
    // Square cells as wide as " 01 "; the headers are the numbered row 0 and column 0.
    const int cell = QFontMetrics(sg_xsxk->font()).horizontalAdvance(QStringLiteral(" 01 "));
    for (QHeaderView* header : {sg_xsxk->horizontalHeader(), sg_xsxk->verticalHeader()}) {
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
    sg_xsxk->horizontalHeader()->setFixedHeight(cell);
    sg_xsxk->verticalHeader()->setFixedWidth(cell);
    sg_xsxk->setStyleSheet(QStringLiteral("QTableCornerButton::section { background-color: rgb(%1,%2,%3); }")
                               .arg(kHeaderBackground.red())
                               .arg(kHeaderBackground.green())
                               .arg(kHeaderBackground.blue()));

    auto* body = new QHBoxLayout;
    body->addWidget(sg_xsxk, 1);
    body->addWidget(lists);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(conditions);
    layout->addLayout(body, 1);

    connect(rb_xsxk_nearqs, &QRadioButton::toggled, this, [this] { rangeChoiceChanged(); });
    connect(combo_xsxk_nearqs, &QComboBox::currentTextChanged, this, [this] { nearChoiceChanged(); });
    connect(sb_xsxk, &QScrollBar::valueChanged, this, [this](int position) { scrollBarMoved(position); });
    for (QComboBox* issue : {cb_xsxk_from, cb_xsxk_to})
        connect(issue, &QComboBox::currentIndexChanged, this, [this] {
            updateRangeLabel();
            recompute();
        });
    for (QComboBox* limit : {cb_xsxk_xs, cb_xsxk_xk})
        connect(limit, &QComboBox::currentIndexChanged, this, [this] { recompute(); });
    connect(b_xsxk_filter, &QPushButton::clicked, this, [] { handover::addSelfSetThroughDialog(); });

    rangeChoiceChanged();
}

void MoreChartsPairPage::fillIssueCombos() {
    issueRange_->fill(issueTexts(workspace().mainStore));
    updateRangeLabel();
}

void MoreChartsPairPage::sheetShown() {
    {
        const QSignalBlocker blocker(sb_xsxk);
        const int draws = workspace().mainStore.count();
        sb_xsxk->setRange(1, std::max(1, draws));
        const int n = nearChoiceDraws(toUtf8(combo_xsxk_nearqs->currentText()), draws);
        if (n >= 0) sb_xsxk->setValue(n);
    }
    recompute();
}

// "近" opens its combo and scroll bar, "自定义" the issue combos; the label counts the custom range.
void MoreChartsPairPage::rangeChoiceChanged() {
    const bool nearChosen = rb_xsxk_nearqs->isChecked();
    combo_xsxk_nearqs->setEnabled(nearChosen);
    sb_xsxk->setEnabled(nearChosen);
    cb_xsxk_from->setEnabled(!nearChosen);
    cb_xsxk_to->setEnabled(!nearChosen);
    updateRangeLabel();
    recompute();
}

// The combo moves the bar (to the end for "所有"); the bar's own signal is held so the text stays.
void MoreChartsPairPage::nearChoiceChanged() {
    const int n = nearChoiceDraws(toUtf8(combo_xsxk_nearqs->currentText()), workspace().mainStore.count());
    if (n >= 0) {
        const QSignalBlocker blocker(sb_xsxk);
        sb_xsxk->setValue(n);
    }
    // The user may still be typing into the combo: the grid does not take the focus.
    recompute(false);
}

void MoreChartsPairPage::scrollBarMoved(int position) {
    {
        const QSignalBlocker blocker(combo_xsxk_nearqs);
        combo_xsxk_nearqs->setCurrentText(QString::number(position));
    }
    // Taking the focus would end a drag or a key repeat on the bar.
    recompute(false);
}

void MoreChartsPairPage::updateRangeLabel() {
    if (rb_xsxk_nearqs->isChecked() || cb_xsxk_from->currentIndex() < 0 || cb_xsxk_to->currentIndex() < 0) {
        l_xsxk->clear();
        return;
    }
    l_xsxk->setText(fromUtf8(customRangeText(cb_xsxk_from->currentIndex(), cb_xsxk_to->currentIndex())));
}

PairDrawRange MoreChartsPairPage::chosenRange() const {
    const DrawStore& store = workspace().mainStore;
    if (rb_xsxk_nearqs->isChecked()) return nearDrawsRange(store, toUtf8(combo_xsxk_nearqs->currentText()));
    bool fromOk = false, toOk = false;
    const int from = cb_xsxk_from->currentText().toInt(&fromOk);
    const int to = cb_xsxk_to->currentText().toInt(&toOk);
    if (!fromOk || !toOk) return {};
    return customDrawsRange(store, from, to);
}

void MoreChartsPairPage::recompute(bool takeFocus) {
    const Workspace& ws = workspace();
    model_->setTable({});
    affinity_ = pairAffinity(ws.mainStore, ws.params, chosenRange(), cb_xsxk_xs->currentIndex(),
                             cb_xsxk_xk->currentIndex());
    model_->setTable(pairCellTable(affinity_));

    lb_xsxk_xs->clear();
    lb_xsxk_xk->clear();
    for (const std::string& line : affinity_.affine) lb_xsxk_xs->addItem(fromUtf8(line));
    for (const std::string& line : affinity_.hostile) lb_xsxk_xk->addItem(fromUtf8(line));
    affineCountLabel->setText(fromUtf8(affineCountText(lb_xsxk_xs->count())));
    hostileCountLabel->setText(fromUtf8(hostileCountText(lb_xsxk_xk->count())));

    if (affinity_.highest > 0) sg_xsxk->setCurrentIndex(model_->index(0, 0));
    if (takeFocus) sg_xsxk->setFocus();
}

}  // namespace qorvel
