/*
 * Shows the omission table of either the main numbers or the tails, chosen once by the
 * constructor's flag, in a painted cell grid driven by the range, ordering, zone-count and
 * type-filter combos. rebuild() makes the table, its column zones, header and statistics rows from
 * the workspace's main store and reshapes the grid. A zone-count or filter change only recomputes
 * zones and repaints. Cells are painted on demand from the table, the zones and the per-number
 * selection state, which presses on the selection row change. Importing or clearing the forecast
 * refills the range, moves its end to the last row and rebuilds once, with filling_ holding back
 * the combo handlers meanwhile.
 */
#include "app/pages/trend/omission_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "app/pages/trend/trend_page.h"
#include "core/analysis/trend/distribution_marks.h"
#include "core/analysis/trend/number_ordering.h"
#include "core/analysis/trend/omission_cells.h"
#include "core/text/number_text.h"
#include "core/views/view_colours.h"
#include "ui/cell_grid.h"
#include "ui/image_surface.h"
#include "ui/issue_range_picker.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {

namespace {

constexpr int kIssueColumnWidth = 64;
constexpr int kTailColumnWidth = 60;
constexpr int kLastColumnPadding = 20;
// The zone combo lists 2 to 15 parts, so a combo index plus kMinZoneParts is the part count: index
// 0 means 2 parts, index 13 means 15.
constexpr int kMinZoneParts = 2, kMaxZoneParts = 15;
constexpr const char* kMainNumbersSample = "01 02 03 04 05 06 07 08";
constexpr const char* kTailsSample = "0 1 2 3 4 5 6 7 8 9";

}  // namespace

OmissionView::OmissionView(TrendPage* page, QWidget* parent, bool tails)
    : TrendSubPage(page, parent), tails_(tails) {
    // The tail and main tables build different object names for their widgets from these two
    // strings.
    const QString range = tails ? "wsyltb" : "zhyltb";
    const QString prefix = tails ? "cb_ws_" : "cb_";
    range_ = new IssueRangePicker(this, "cb_" + range + "_startfrom", "cb_" + range + "_to",
                                  omissionDefaultFromRow);
    fromIssueBox_ = range_->from();
    toIssueBox_ = range_->to();
    refreshButton_ = new QPushButton(QString::fromUtf8("刷新"), this);
    refreshButton_->setObjectName("b_" + range + "_refresh");
    orderBox_ = makeCombo(this, prefix + "sortaccofq");
    for (int k = 0; k < kOrderingKinds; ++k) orderBox_->addItem(fromUtf8(orderingCaption(k)));
    zoneCountBox_ = makeCombo(this, prefix + "fq");
    for (int parts = kMinZoneParts; parts <= kMaxZoneParts; ++parts)
        zoneCountBox_->addItem(QString::number(parts));
    // A default part count becomes a combo index by subtracting the minimum; a default of 5 parts
    // would select index 3.
    zoneCountBox_->setCurrentIndex((tails ? kDefaultTailZoneParts : kDefaultMainZoneParts) - kMinZoneParts);
    typeFilterBox_ = makeCombo(this, prefix + "specshow");
    for (const char* caption : specShowCaptions()) typeFilterBox_->addItem(QString::fromUtf8(caption));

    tableGrid_ = new CellGrid(this);
    tableGrid_->setObjectName(tails ? "sg_wsyltb" : "sg_zhyltb");
    tableGrid_->showHeaderRow(omission_colours::kHeader);
    tableGrid_->setCellPainter(
        [this](DrawSurface& s, const Rect& cell, int row, int col) { paintCell(s, cell, row, col); });
    // Column widths follow the grid width; when the current row is the newest draw, the grid is
    // scrolled back to the bottom so the newest draws stay in sight after the width change.
    tableGrid_->setResizeHandler([this] {
        layOutColumns();
        if (!table_.rows.empty() && tableGrid_->currentRow() == static_cast<int>(table_.rows.size()) - 1)
            tableGrid_->scrollToBottom();
    });
    tableGrid_->setPressHandler(
        [this](int row, int col, Qt::MouseButton b, QPoint global) { cellPressed(row, col, b, global); });

    connect(refreshButton_, &QPushButton::clicked, this, [this] { rebuild(); });
    // A new range or ordering changes the table itself and needs a full rebuild, except while code
    // is setting a combo (filling_).
    for (QComboBox* c : {fromIssueBox_, toIssueBox_, orderBox_})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (!filling_) rebuild();
        });
    // The zone count and the type filter leave the table as it is: only the zones are recomputed,
    // and the filter is read again when the cells are painted, so a repaint is enough.
    for (QComboBox* c : {zoneCountBox_, typeFilterBox_})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (filling_) return;
            zones_ = columnZones(table_.ordering, orderBox_->currentIndex(),
                                 zoneCountBox_->currentIndex() + kMinZoneParts);
            tableGrid_->repaintCells();
        });

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QString::fromUtf8("从"), this));
    bar->addWidget(fromIssueBox_);
    bar->addWidget(new QLabel(QString::fromUtf8("至"), this));
    bar->addWidget(toIssueBox_);
    bar->addWidget(refreshButton_);
    bar->addSpacing(12);
    bar->addWidget(orderBox_);
    bar->addWidget(new QLabel(QString::fromUtf8("常规顺序分区"), this));
    bar->addWidget(zoneCountBox_);
    bar->addWidget(new QLabel(QString::fromUtf8("按类型显示"), this));
    bar->addWidget(typeFilterBox_);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(tableGrid_, 1);
}

void OmissionView::fillRangeCombos() {
    // The choice survives a refresh while its issue is still there; an end on the last draw stays there.
    range_->refill(issueTexts(workspace().mainStore));
}

void OmissionView::refresh() {
    fillRangeCombos();
    rebuild();
}

void OmissionView::rebuild() {
    Workspace& ws = workspace();
    const int kind = orderBox_->currentIndex();
    // The combos count from 0 while the table builders take rows counted from 1, so index 0
    // becomes row 1.
    const int fromRow = fromIssueBox_->currentIndex() + 1, toRow = toIssueBox_->currentIndex() + 1;
    table_ = tails_ ? buildTailOmissionTable(ws.mainStore, ws.params, fromRow, toRow, kind)
                    : buildNumberOmissionTable(ws.mainStore, ws.params, fromRow, toRow, kind);
    zones_ = columnZones(table_.ordering, kind, zoneCountBox_->currentIndex() + kMinZoneParts);
    header_ = table_.header();
    statistics_ = table_.statisticsRows();
    const int dataRows = static_cast<int>(table_.rows.size());
    tableGrid_->setShape(header_, omissionGridRows(table_));
    layOutColumns();
    // With no draws in the range no current cell is set and nothing is scrolled.
    if (dataRows > 0) {
        // The newest draws with the selection and statistics rows under them.
        tableGrid_->setCurrentCell(dataRows - 1, 1);
        tableGrid_->scrollToBottom();
    }
    tableGrid_->repaintCells();
}

void OmissionView::layOutColumns() {
    const int slots = static_cast<int>(table_.ordering.numbers.size());
    // Measured in the font the cells are painted with.
    ImageSurface probe(1, 1);
    const int last =
        probe.measureText(tails_ ? kTailsSample : kMainNumbersSample, Font{}).width + kLastColumnPadding;
    tableGrid_->setColumnWidth(0, kIssueColumnWidth);
    tableGrid_->setColumnWidth(slots + 1, last);
    // The client width leaves out the frame on both sides and the width of the vertical scroll
    // bar.
    const int client = tableGrid_->width() - 2 * tableGrid_->frameWidth() -
                       tableGrid_->verticalScrollBar()->sizeHint().width();
    // The number columns share what remains after the issue and last columns, less one pixel each,
    // but never fall below 16: client 800, last 120, 10 slots give (800 − 64 − 120) / 10 − 1 = 60.
    // The tail table uses a fixed width instead, and no slots give 0.
    const int shared = slots > 0 ? std::max(16, (client - kIssueColumnWidth - last) / slots - 1) : 0;
    for (int s = 1; s <= slots; ++s) tableGrid_->setColumnWidth(s, tails_ ? kTailColumnWidth : shared);
}

void OmissionView::paintCell(DrawSurface& s, const Rect& cell, int row, int col) {
    OmissionCellsView view;
    view.table = &table_;
    view.statistics = &statistics_;
    view.zones = &zones_;
    view.specShow = typeFilterBox_->currentIndex();
    view.ball = page()->ballMode();
    view.numberOnMark = page()->numberOnMark();
    // A selected main number is a ball of tile 0; a tail's state s > 0 is a ball of tile s − 1.
    view.selectedTile = [this](int n) {
        const int state = tails_ ? tailStates_[static_cast<std::size_t>(n)]
                                 : (selection_[static_cast<std::size_t>(n)] ? 1 : 0);
        // An unselected number, state 0, yields −1.
        return state - 1;
    };
    paintOmissionCell(s, cell, view, row, col);
}

void OmissionView::cellPressed(int row, int col, Qt::MouseButton button, QPoint globalPos) {
    const int slots = static_cast<int>(table_.ordering.numbers.size());
    // Outside the selection row, or in any row when there are no draws, a press does nothing but
    // open the view menu on a right click.
    if (row != selectionRow() || table_.rows.empty()) {
        if (button == Qt::RightButton) page()->popupViewMenu(this, nullptr, globalPos);
        return;
    }
    if (button == Qt::RightButton) {
        // The tail selection is cleared at once; it cannot go into the forecast row.
        if (tails_)
            clearSelection();
        else
            page()->popupSelectionMenu(this, globalPos);
        return;
    }
    // Column 0 holds the issue and column slots + 1 the last column, so only columns 1 to slots
    // stand for numbers, in table order: column 1 is ordering.numbers[0].
    if (button != Qt::LeftButton || col < 1 || col > slots) return;
    const int n = table_.ordering.numbers[col - 1];
    // A tail steps through its selection states by nextTailSelectionState; a main number just
    // toggles on and off.
    if (tails_)
        tailStates_[n] = nextTailSelectionState(tailStates_[n]);
    else
        selection_[n] = !selection_[n];
    tableGrid_->repaintCells();
}

bool OmissionView::scrollStep(int direction) {
    return tableGrid_->scrollRows(direction);
}

void OmissionView::displayModeChanged() {
    tableGrid_->repaintCells();
}

void OmissionView::clearSelection() {
    // Value-initialising both sets every flag and every tail state back to zero.
    selection_ = {};
    tailStates_ = {};
    tableGrid_->repaintCells();
}

std::vector<int> OmissionView::selectedMainNumbers() const {
    // The tail table never has a main-number selection, so it gives an empty list.
    return tails_ ? std::vector<int>{} : selectedNumbers(selection_);
}

void OmissionView::importSelection() {
    if (tails_) return;
    Workspace& ws = workspace();
    // When writing the forecast row fails, its error text is shown and the range and table stay as
    // they were.
    if (Status written = writeForecastRow(ws.mainStore, ws.params, selectedNumbers(selection_)); !written) {
        showMessage(fromUtf8(written.error()), this);
        return;
    }
    // The range now ends on the forecast row.
    fillRangeCombos();
    // filling_ keeps the to-combo's handler from rebuilding on this change; the rebuild below then
    // builds the table once over the new range.
    filling_ = true;
    toIssueBox_->setCurrentIndex(toIssueBox_->count() - 1);
    filling_ = false;
    rebuild();
}

void OmissionView::clearForecast() {
    // When clearForecastRow returns false nothing is refilled or rebuilt.
    if (!clearForecastRow(workspace().mainStore)) return;
    fillRangeCombos();
    filling_ = true;
    toIssueBox_->setCurrentIndex(toIssueBox_->count() - 1);
    filling_ = false;
    rebuild();
}

}  // namespace qorvel
