/*
 * Shows how often each pair of numbers was drawn together over a chosen range of draws. The range
 * is either the last N draws, set by the combo and scroll bar under "近", or a span between two
 * issues under "自定义". Every control change ends in recompute. recompute asks pairAffinity for a
 * fresh PairAffinity and keeps it in affinity_. The grid's PairAffinityModel only points at
 * affinity_ and reads it, and the two list widgets are filled from the same result.
 * fillIssueCombos and sheetShown set the ranges of the controls from MainStore with their signals
 * blocked.
 */
#include "app/pages/moredb/moredb_pair_page.h"

#include <QAbstractTableModel>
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
#include "app/pages/u_zh.h"
#include "ui/label_width.h"

namespace qorvel {

namespace {

// The from index is count - 1 - 99, so with 250 issues "from" is index 150 and "to" is index 249,
// 100 issues in all; with fewer than 100 issues it clamps to index 0.
constexpr int kIssuesBeforeLast = 99;  // "from" is preset to the 100th-last issue
constexpr int kScrollPageStep = 10;

const QColor kHeaderBackground(255, 203, 179);
const QColor kAffineBackground(255, 0, 0);
const QColor kHostileBackground(0, 128, 0);
const QColor kNeutralBackground(209, 254, 254);

// Neutral breaks out to the shared return, so any kind other than Affine or Hostile gets the
// neutral colour.
QColor backgroundOf(PairKind kind) {
    switch (kind) {
        case PairKind::Affine:
            return kAffineBackground;
        case PairKind::Hostile:
            return kHostileBackground;
        case PairKind::Neutral:
            break;
    }
    return kNeutralBackground;
}

// Items run from 0 to kPairLimitMax, so an item's index equals its value. This lets recompute pass
// currentIndex() as the limit and lets `preset` be a limit value.
QComboBox* limitCombo(const char* name, int preset, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    QStringList items;
    for (int v = 0; v <= kPairLimitMax; ++v) items << QString::number(v);
    combo->addItems(items);
    combo->setCurrentIndex(preset);
    combo->setMaxVisibleItems(20);
    return combo;
}

}  // namespace

// The pair table as the view reads it: model row and column i stand for the number i + 1; the headers
// carry the numbers, each cell the count of its pair, coloured by the limits.
class PairAffinityModel : public QAbstractTableModel {
  public:
    explicit PairAffinityModel(QObject* parent) : QAbstractTableModel(parent) {}

    // The reset brackets the pointer swap so the view drops its cached rows and reads counts
    // afresh. The model does not own the PairAffinity, which must outlive the next setAffinity
    // call.
    void setAffinity(const PairAffinity* affinity) {
        beginResetModel();
        affinity_ = affinity;
        endResetModel();
    }
    // A square table of `highest` rows, or none while no affinity is set; a valid parent gets 0
    // because the model is flat.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !affinity_ ? 0 : affinity_->highest;
    }
    int columnCount(const QModelIndex& parent = {}) const override { return rowCount(parent); }
    // Row and column are shifted to numbers, so model cell (0, 4) asks for the pair (1, 5).
    QVariant data(const QModelIndex& index, int role) const override {
        if (!affinity_ || !index.isValid()) return {};
        const int a = index.row() + 1;
        const int b = index.column() + 1;
        switch (role) {
            case Qt::DisplayRole:
                return fromUtf8(affinity_->cellText(a, b));
            case Qt::TextAlignmentRole:
                return int(Qt::AlignCenter);
            case Qt::BackgroundRole:
                return backgroundOf(affinity_->kindOf(a, b));
            case Qt::ForegroundRole:
                return QColor(Qt::black);
            default:
                return {};
        }
    }
    // The orientation is ignored because both headers list the same numbers 1 … highest.
    QVariant headerData(int section, Qt::Orientation, int role) const override {
        if (!affinity_ || section < 0 || section >= affinity_->highest) return {};
        switch (role) {
            case Qt::DisplayRole:
                return QString::number(section + 1);
            case Qt::TextAlignmentRole:
                return int(Qt::AlignCenter);
            case Qt::BackgroundRole:
                return kHeaderBackground;
            default:
                return {};
        }
    }

  private:
    const PairAffinity* affinity_ = nullptr;
};

MoredbPairPage::MoredbPairPage(QWidget* parent) : QWidget(parent) {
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
    // A placeholder range; sheetShown widens it to the number of draws in the store.
    sb_xsxk->setRange(1, 1);
    sb_xsxk->setPageStep(kScrollPageStep);
    sb_xsxk->setMinimumWidth(160);
    rb_xsxk_self = new QRadioButton(QStringLiteral("自定义"), conditions);
    rb_xsxk_self->setObjectName("rb_xsxk_self");
    cb_xsxk_from = new QComboBox(conditions);
    cb_xsxk_from->setObjectName("cb_xsxk_from");
    cb_xsxk_to = new QComboBox(conditions);
    cb_xsxk_to->setObjectName("cb_xsxk_to");
    l_xsxk = new QLabel(conditions);
    l_xsxk->setObjectName("l_xsxk");
    letTextOverflow(l_xsxk);
    // The defaults are passed as indexes, which works because index equals value in limitCombo.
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
    // The lists are sized to a sample entry plus 40 pixels of margin and scroll bar.
    const int listWidth = QFontMetrics(font()).horizontalAdvance(QStringLiteral("00:00==>1000次")) + 40;
    // The grid takes the width the lists do not need.
    lb_xsxk_xs->setFixedWidth(listWidth);
    lb_xsxk_xk->setFixedWidth(listWidth);

    sg_xsxk = new QTableView(this);
    sg_xsxk->setObjectName("sg_xsxk");
    model_ = new PairAffinityModel(sg_xsxk);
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

    // Only "近" is connected: the two radios share a parent and are exclusive, so clicking "自定义"
    // unchecks "近" and fires this signal too.
    connect(rb_xsxk_nearqs, &QRadioButton::toggled, this, [this] { rangeChoiceChanged(); });
    connect(combo_xsxk_nearqs, &QComboBox::currentTextChanged, this, [this] { nearChoiceChanged(); });
    connect(sb_xsxk, &QScrollBar::valueChanged, this, [this](int position) { scrollBarMoved(position); });
    // The label goes first because it reads the same two combos that chosenRange will read.
    for (QComboBox* issue : {cb_xsxk_from, cb_xsxk_to})
        connect(issue, &QComboBox::currentIndexChanged, this, [this] {
            updateRangeLabel();
            recompute();
        });
    for (QComboBox* limit : {cb_xsxk_xs, cb_xsxk_xk})
        connect(limit, &QComboBox::currentIndexChanged, this, [this] { recompute(); });
    // The button does nothing while f_zh is not set.
    connect(b_xsxk_filter, &QPushButton::clicked, this, [] {
        if (f_zh) f_zh->addforselfcond();
    });

    // Applies the enabled states for the preset "近" and builds the first table.
    rangeChoiceChanged();
}

// Issue numbers come from fields[0] of rows 1 … Count(). Signals are blocked while the combos are
// cleared and refilled and the preset indexes are set, so no partial state triggers recompute. The
// caller still has to recompute after this call.
void MoredbPairPage::fillIssueCombos() {
    const t_s_dm& store = workspace().MainStore;
    QStringList issues;
    for (int r = 1; r <= store.Count(); ++r) issues << QString::number(store.Row(r).fields[0]);
    for (QComboBox* combo : {cb_xsxk_from, cb_xsxk_to}) {
        const QSignalBlocker blocker(combo);
        combo->clear();
        combo->addItems(issues);
    }
    if (!issues.isEmpty()) {
        const QSignalBlocker fromBlocker(cb_xsxk_from);
        const QSignalBlocker toBlocker(cb_xsxk_to);
        cb_xsxk_from->setCurrentIndex(std::max(0, static_cast<int>(issues.size()) - 1 - kIssuesBeforeLast));
        cb_xsxk_to->setCurrentIndex(static_cast<int>(issues.size()) - 1);
    }
    updateRangeLabel();
}

// The bar's signal is blocked so that setting the range and value does not run scrollBarMoved.
// That handler would overwrite a choice such as "所有" with a plain number. An empty store still
// gets the range 1 … 1. A negative result from nearChoiceDraws leaves the bar where it is.
void MoredbPairPage::sheetShown() {
    {
        const QSignalBlocker blocker(sb_xsxk);
        const int draws = workspace().MainStore.Count();
        sb_xsxk->setRange(1, std::max(1, draws));
        const int n = nearChoiceDraws(toUtf8(combo_xsxk_nearqs->currentText()), draws);
        if (n >= 0) sb_xsxk->setValue(n);
    }
    recompute();
}

// "近" opens its combo and scroll bar, "自定义" the issue combos; the label counts the custom range.
void MoredbPairPage::rangeChoiceChanged() {
    const bool nearChosen = rb_xsxk_nearqs->isChecked();
    combo_xsxk_nearqs->setEnabled(nearChosen);
    sb_xsxk->setEnabled(nearChosen);
    cb_xsxk_from->setEnabled(!nearChosen);
    cb_xsxk_to->setEnabled(!nearChosen);
    updateRangeLabel();
    recompute();
}

// The combo moves the bar (to the end for "所有"); the bar's own signal is held so the text stays.
void MoredbPairPage::nearChoiceChanged() {
    const int n = nearChoiceDraws(toUtf8(combo_xsxk_nearqs->currentText()), workspace().MainStore.Count());
    if (n >= 0) {
        const QSignalBlocker blocker(sb_xsxk);
        sb_xsxk->setValue(n);
    }
    // The user may still be typing into the combo: the grid does not take the focus.
    recompute(false);
}

// The combo's signal is blocked so that writing the number does not run nearChoiceChanged, which
// would set the bar again.
void MoredbPairPage::scrollBarMoved(int position) {
    {
        const QSignalBlocker blocker(combo_xsxk_nearqs);
        combo_xsxk_nearqs->setCurrentText(QString::number(position));
    }
    // Taking the focus would end a drag or a key repeat on the bar.
    recompute(false);
}

// The label stays empty under "近" or while either issue combo has no item.
void MoredbPairPage::updateRangeLabel() {
    if (rb_xsxk_nearqs->isChecked() || cb_xsxk_from->currentIndex() < 0 || cb_xsxk_to->currentIndex() < 0) {
        l_xsxk->clear();
        return;
    }
    l_xsxk->setText(fromUtf8(customRangeText(cb_xsxk_from->currentIndex(), cb_xsxk_to->currentIndex())));
}

// In custom mode the combo texts are read as issue numbers. If either fails to parse, for example
// in an empty combo, the result is a default PairDrawRange.
PairDrawRange MoredbPairPage::chosenRange() const {
    const t_s_dm& store = workspace().MainStore;
    if (rb_xsxk_nearqs->isChecked()) return nearDrawsRange(store, toUtf8(combo_xsxk_nearqs->currentText()));
    bool fromOk = false, toOk = false;
    const int from = cb_xsxk_from->currentText().toInt(&fromOk);
    const int to = cb_xsxk_to->currentText().toInt(&toOk);
    if (!fromOk || !toOk) return {};
    return customDrawsRange(store, from, to);
}

void MoredbPairPage::recompute(bool takeFocus) {
    const Workspace& ws = workspace();
    // The model is detached before affinity_ is replaced, so the view never reads the object while
    // it is being reassigned.
    model_->setAffinity(nullptr);
    affinity_ = pairAffinity(ws.MainStore, ws.params, chosenRange(), cb_xsxk_xs->currentIndex(),
                             cb_xsxk_xk->currentIndex());
    model_->setAffinity(&affinity_);

    lb_xsxk_xs->clear();
    lb_xsxk_xk->clear();
    for (const std::string& line : affinity_.affine) lb_xsxk_xs->addItem(fromUtf8(line));
    for (const std::string& line : affinity_.hostile) lb_xsxk_xk->addItem(fromUtf8(line));
    // The counts are taken from the list widgets after they are filled.
    affineCountLabel->setText(fromUtf8(affineCountText(lb_xsxk_xs->count())));
    hostileCountLabel->setText(fromUtf8(hostileCountText(lb_xsxk_xk->count())));

    // The first cell is selected only when there is at least one number, because index (0, 0) does
    // not exist otherwise.
    if (affinity_.highest > 0) sg_xsxk->setCurrentIndex(model_->index(0, 0));
    if (takeFocus) sg_xsxk->setFocus();
}

}  // namespace qorvel
