/*
 * Shows the omission table of the dissected series in a grid: column 0 holds the issue, columns 1
 * to slots hold one value each in the chosen ordering, and column slots+1 holds the drawn value.
 * Below the draw rows come the selection and statistics rows. rebuild is the central step: it
 * settles the value range, builds the table over the chosen issues, derives the statistics rows,
 * drawn columns and zones, then sizes, lays out and scrolls the grid. Each cell is painted through
 * cellsView, which gathers the table, zones, type filter, display mode and selection. paintLine
 * overlays the line joining the drawn cells. opened prepares the page for a new series and must
 * come before the next refresh.
 */
#include "app/pages/dissection/omission_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "app/pages/display_modes.h"
#include "core/analysis/trend/number_ordering.h"
#include "core/analysis/trend/omission_cells.h"
#include "core/views/view_colours.h"
#include "ui/cell_grid.h"
#include "ui/image_surface.h"
#include "ui/issue_range_picker.h"
#include "ui/label_width.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {

namespace {

// Width of column 0, the issue column, also subtracted when the automatic width shares out the
// client width.
constexpr int kIssueColumnWidth = 64;
// Added to the measured text width of the last column.
constexpr int kLastColumnPadding = 20;
// Range of the 常规顺序分区 combo; rezone adds kMinZoneParts back to the combo index.
constexpr int kMinZoneParts = 2, kMaxZoneParts = 15;
// The width combo offers 12, 14, … 60 after the automatic item.
constexpr int kNarrowestCell = 12, kWidestCell = 60, kCellWidthStep = 2;
constexpr int kNarrowestSharedCell = 16;  // the automatic width never goes below this; the grid scrolls then
constexpr int kIssueDigits = 8;
constexpr const char* kAutomaticWidth = "自动";
constexpr const char* kMinAboveMaxMessage = "取值最小值不能大于最大值";

}  // namespace

DissectionOmissionPage::DissectionOmissionPage(const DissectionState& state, QWidget* parent)
    : DissectionSubPage(state, parent) {
    setObjectName("ts_ylfb");
    grid_ = new CellGrid(this);
    grid_->setObjectName("sg_ylfb");
    grid_->showHeaderRow(omission_colours::kHeader);
    // Cells and the overlay line are painted by this page, so changes that affect only looks need
    // just a repaint.
    grid_->setCellPainter(
        [this](DrawSurface& s, const Rect& cell, int row, int col) { paintCell(s, cell, row, col); });
    grid_->setOverlayPainter([this](DrawSurface& s) { paintLine(s); });
    // Each resize lays the columns out again, so the automatic width follows the grid's width.
    grid_->setResizeHandler([this] { layOutColumns(); });
    grid_->setPressHandler(
        [this](int row, int col, Qt::MouseButton b, QPoint global) { cellPressed(row, col, b, global); });
    messageLabel_ = new QLabel(this);
    messageLabel_->setObjectName("l_ylfb_message");
    letTextOverflow(messageLabel_);
    messageLabel_->setAlignment(Qt::AlignCenter);
    messageLabel_->hide();

    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName("pm_ylfb");
    // A display mode changes only how cells are painted, so the table is not rebuilt.
    addDisplayModeMenu(popupMenu_, this, displayMode_, [this](int mode) {
        displayMode_ = mode;
        grid_->repaintCells();
    });
    QAction* clear = popupMenu_->addAction(QStringLiteral("清除选号区"));
    clear->setObjectName("mi_ylfb_clear");
    connect(clear, &QAction::triggered, this, [this] {
        selection_.clear();
        grid_->repaintCells();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(buildControls());
    layout->addWidget(buildRangeFields());
    // The grid and the message label share the stretch; rebuild shows exactly one of them.
    layout->addWidget(grid_, 1);
    layout->addWidget(messageLabel_, 1);
}

QWidget* DissectionOmissionPage::buildControls() {
    auto* box = new QWidget(this);
    range_ = makeIssueRange(box, "cb_ylfb_startfrom", "cb_ylfb_to");
    fromIssueBox_ = range_->from();
    toIssueBox_ = range_->to();
    // Sized for an issue, not by measuring every one of a few thousand items.
    for (QComboBox* c : {fromIssueBox_, toIssueBox_}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(kIssueDigits);
    }
    refreshButton_ = new QPushButton(QStringLiteral("刷新"), box);
    refreshButton_->setObjectName("b_ylfb_refresh");
    orderingBox_ = makeCombo(box, "cb_ylfb_sortaccofq");
    // The combo index is the ordering kind passed to buildValueOmissionTable and columnZones.
    for (int k = 0; k < kOrderingKinds; ++k) orderingBox_->addItem(fromUtf8(orderingCaption(k)));
    zonePartsBox_ = makeCombo(box, "cb_ylfb_fq");
    for (int parts = kMinZoneParts; parts <= kMaxZoneParts; ++parts)
        zonePartsBox_->addItem(QString::number(parts));
    // The index is the part count minus kMinZoneParts.
    zonePartsBox_->setCurrentIndex(kDefaultMainZoneParts - kMinZoneParts);
    typeFilterBox_ = makeCombo(box, "cb_ylfb_specshow");
    for (const char* caption : specShowCaptions()) typeFilterBox_->addItem(QString::fromUtf8(caption));
    cellWidthBox_ = makeCombo(box, "cb_ylfb_width");
    // Data 0 stands for automatic; cellWidth shares out the width for any data that is not
    // positive.
    cellWidthBox_->addItem(QString::fromUtf8(kAutomaticWidth), 0);
    for (int w = kNarrowestCell; w <= kWidestCell; w += kCellWidthStep)
        cellWidthBox_->addItem(QString::number(w), w);
    lineCheck_ = new QCheckBox(QStringLiteral("显示折线图"), box);
    lineCheck_->setObjectName("cb_ylfb_line");

    // The range and the display choices stand on two lines, so the page fits a 1024-pixel screen.
    auto* row = new QHBoxLayout;
    row->addWidget(fromIssueBox_);
    row->addWidget(makeLabel(box, "至"));
    row->addWidget(toIssueBox_);
    row->addWidget(refreshButton_);
    row->addStretch(1);
    auto* display = new QHBoxLayout;
    display->addWidget(makeLabel(box, "按类型排序"));
    display->addWidget(orderingBox_);
    display->addWidget(makeLabel(box, "常规顺序分区"));
    display->addWidget(zonePartsBox_);
    display->addWidget(makeLabel(box, "按类型显示"));
    display->addWidget(typeFilterBox_);
    display->addWidget(makeLabel(box, "单元格宽度"));
    display->addWidget(cellWidthBox_);
    display->addWidget(lineCheck_);
    display->addStretch(1);
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    lines->addLayout(row);
    lines->addLayout(display);

    connect(refreshButton_, &QPushButton::clicked, this, [this] { refresh(); });
    // The issue range and the ordering change the table itself, so they rebuild; zones, filter,
    // width and line only repaint or lay out again.
    for (QComboBox* c : {fromIssueBox_, toIssueBox_, orderingBox_})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { rebuild(); });
    // Zones come from the existing table_.ordering, so a new part count needs no rebuild.
    connect(zonePartsBox_, &QComboBox::currentIndexChanged, this, [this] {
        rezone();
        grid_->repaintCells();
    });
    connect(typeFilterBox_, &QComboBox::currentIndexChanged, this, [this] { grid_->repaintCells(); });
    connect(cellWidthBox_, &QComboBox::currentIndexChanged, this, [this] {
        layOutColumns();
        // A horizontal scroll bar may appear with the new widths; the newest rows stay in view above it.
        QMetaObject::invokeMethod(
            grid_, [this] { grid_->scrollToBottom(); }, Qt::QueuedConnection);
    });
    connect(lineCheck_, &QCheckBox::toggled, this, [this] { grid_->repaintCells(); });
    return box;
}

// A series whose values are too many for columns asks for the values to show: the fields start with its
// whole range, which the user narrows.
QWidget* DissectionOmissionPage::buildRangeFields() {
    rangeFields_ = new QWidget(this);
    rangeFields_->setObjectName("w_ylfb_range");
    minimumField_ = new QLineEdit(rangeFields_);
    minimumField_->setObjectName("e_ylfb_min");
    maximumField_ = new QLineEdit(rangeFields_);
    maximumField_->setObjectName("e_ylfb_max");
    auto* row = new QHBoxLayout(rangeFields_);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(makeLabel(rangeFields_, "最小值："));
    row->addWidget(minimumField_);
    row->addWidget(makeLabel(rangeFields_, "最大值："));
    row->addWidget(maximumField_);
    row->addWidget(makeLabel(rangeFields_, "（修改后按回车或“刷新”）"));
    row->addStretch(1);
    for (QLineEdit* e : {minimumField_, maximumField_}) {
        // The validator limits input to integers, but intermediate text such as a lone "-" can
        // remain; columnRange treats text that fails toInt as unreadable.
        e->setValidator(new QIntValidator(e));
        // Wide enough for a sign and seven digits plus 12 pixels.
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-0000000")) + 12);
        // Only Enter rebuilds; typing alone leaves the table as it is.
        connect(e, &QLineEdit::returnPressed, this, [this] { rebuild(); });
    }
    rangeFields_->hide();
    return rangeFields_;
}

// A new series keeps the controls' choices but not the selection, whose values belong to the old series.
void DissectionOmissionPage::opened() {
    fillIssueRange(range_);
    selection_.clear();
    // The fields always start at the series' whole range but are visible only when that range is
    // too wide for columns.
    const bool fieldsNeeded = valueRangeTooWide(state_.range.min, state_.range.max);
    minimumField_->setText(QString::number(state_.range.min));
    maximumField_->setText(QString::number(state_.range.max));
    rangeFields_->setVisible(fieldsNeeded);
    tooWide_ = fieldsNeeded;
    // The old table is dropped, so nothing of the previous series is painted or laid out before
    // the next rebuild.
    table_ = {};
}

void DissectionOmissionPage::refresh() {
    rebuild();
}

DissectionOmissionPage::ColumnRange DissectionOmissionPage::columnRange() const {
    // For a range narrow enough, the fields are ignored and the columns cover the series' own
    // range.
    if (!valueRangeTooWide(state_.range.min, state_.range.max)) return {state_.range, nullptr};
    bool minRead = false, maxRead = false;
    const int32_t low = minimumField_->text().trimmed().toInt(&minRead);
    const int32_t high = maximumField_->text().trimmed().toInt(&maxRead);
    // The width is checked before the order of the bounds, so a pair that is both too wide and
    // reversed gets the too-wide message.
    if (!minRead || !maxRead || valueRangeTooWide(low, high)) return {state_.range, kValueRangeTooWide};
    if (low > high) return {state_.range, kMinAboveMaxMessage};
    return {{low, high}, nullptr};
}

void DissectionOmissionPage::rebuild() {
    const ColumnRange chosen = columnRange();
    // tooWide_ becomes true for either message, a reversed pair as well as one too wide.
    tooWide_ = chosen.message != nullptr;
    columns_ = chosen.range;
    grid_->setVisible(!tooWide_);
    messageLabel_->setVisible(tooWide_);
    messageLabel_->setText(tooWide_ ? QString::fromUtf8(chosen.message) : QString());
    // Without a usable choice the range stays the series' own, too wide for columns: the table is empty.
    table_ = buildValueOmissionTable(state_.input.series, state_.issues, columns_.min, columns_.max,
                                     range_->fromRow(), range_->toRow(), orderingBox_->currentIndex());
    statistics_ = table_.statisticsRows();
    drawnColumns_ = table_.drawnColumns();
    rezone();
    const int slots = static_cast<int>(table_.ordering.numbers.size());
    // Two columns besides the values: the issue at 0 and the drawn value at slots+1; with no slots
    // the grid has no columns.
    grid_->setColumnCount(slots > 0 ? slots + 2 : 0);
    grid_->setRowCount(omissionGridRows(table_));
    if (slots > 0) {
        QStringList captions;
        for (const std::string& caption : table_.header()) captions << fromUtf8(caption);
        grid_->setHorizontalHeaderLabels(captions);
    }
    // Runs after setColumnCount, so column slots+1 exists when its width is set.
    layOutColumns();
    if (!table_.rows.empty()) {
        // The newest draws with the selection and statistics rows under them.
        grid_->setCurrentCell(static_cast<int>(table_.rows.size()) - 1, 1);
        grid_->scrollToBottom();
    }
    grid_->repaintCells();
}

void DissectionOmissionPage::rezone() {
    // The part count is index + kMinZoneParts: index 0 gives 2 parts.
    zones_ = columnZones(table_.ordering, orderingBox_->currentIndex(),
                         zonePartsBox_->currentIndex() + kMinZoneParts);
}

int DissectionOmissionPage::cellWidth() const {
    const int chosen = cellWidthBox_->currentData().toInt();
    if (chosen > 0) return chosen;
    const int slots = static_cast<int>(table_.ordering.numbers.size());
    // With no table yet there is nothing to share out.
    if (slots == 0) return kNarrowestSharedCell;
    // layOutColumns sets this last column before it calls here, so the share uses its new width.
    const int last = grid_->columnCount() > 0 ? grid_->columnWidth(slots + 1) : 0;
    // A vertical scroll bar's width is always subtracted, so the share does not change when the
    // bar appears.
    const int client =
        grid_->width() - 2 * grid_->frameWidth() - grid_->verticalScrollBar()->sizeHint().width();
    // For a client width of 900, a last column of 60 and 30 slots: (900 - 64 - 60) / 30 - 1 = 24.
    // Below 16 the width stays 16 and the grid scrolls.
    return std::max(kNarrowestSharedCell, (client - kIssueColumnWidth - last) / slots - 1);
}

void DissectionOmissionPage::layOutColumns() {
    const int slots = static_cast<int>(table_.ordering.numbers.size());
    if (slots == 0) return;
    // The last column holds one value; it is as wide as its caption or the widest value, measured in the
    // font the cells are painted with.
    ImageSurface probe(1, 1);
    int last = probe.measureText(kOmissionValueCaption, Font{}).width;
    // Measuring both bounds covers the sign and the longest digit count, e.g. -1000 against 50.
    for (int32_t v : {columns_.min, columns_.max})
        last = std::max(last, probe.measureText(std::to_string(v), Font{}).width);
    grid_->setColumnWidth(0, kIssueColumnWidth);
    grid_->setColumnWidth(slots + 1, last + kLastColumnPadding);
    const int width = cellWidth();
    // The width is computed after the last column is set, because cellWidth reads that column.
    for (int s = 1; s <= slots; ++s) grid_->setColumnWidth(s, width);
}

OmissionCellsView DissectionOmissionPage::cellsView() {
    OmissionCellsView view;
    view.table = &table_;
    view.statistics = &statistics_;
    view.zones = &zones_;
    view.specShow = typeFilterBox_->currentIndex();
    view.ball = ballMode(displayMode_);
    view.numberOnMark = numberOnMark(displayMode_);
    // A selected value is painted as a drawn tile; -1 leaves the cell as it is.
    view.selectedTile = [this](int value) { return selection_.count(value) ? kOmissionDrawnTile : -1; };
    return view;
}

void DissectionOmissionPage::paintCell(DrawSurface& s, const Rect& cell, int row, int col) {
    paintOmissionCell(s, cell, cellsView(), row, col);
}

// The line joins the drawn cells of the rows in view and of the row just beyond each edge; a row whose
// value the type filter hides, or that lies outside the columns, breaks it.
void DissectionOmissionPage::paintLine(DrawSurface& s) {
    if (!lineCheck_->isChecked() || table_.rows.empty()) return;
    const int dataRows = static_cast<int>(table_.rows.size());
    // rowAt gives -1 where no row lies, e.g. when the rows end above the bottom of the viewport.
    const int top = grid_->rowAt(0), bottom = grid_->rowAt(grid_->viewport()->height() - 1);
    // One row beyond each edge is included, so segments leading out of view are still drawn.
    const int first = std::max(0, (top < 0 ? 0 : top) - 1);
    // Clamped to the draw rows, so the selection and statistics rows below are never joined.
    const int last = std::min(dataRows - 1, (bottom < 0 ? dataRows - 1 : bottom) + 1);
    const int filter = typeFilterBox_->currentIndex();
    std::vector<Point> centres;
    std::vector<std::pair<int, QRect>> marks;
    for (int r = first; r <= last; ++r) {
        const int slot = drawnColumns_[static_cast<std::size_t>(r)];
        // A negative slot means the row has no drawn column; the {-1, -1} entry keeps centres in
        // step with the rows.
        if (slot < 0 || !passesSpecShow(filter, table_.ordering.numbers[static_cast<std::size_t>(slot)])) {
            centres.push_back({-1, -1});
            continue;
        }
        // The value column is slot + 1, because column 0 holds the issue.
        const QRect rect = grid_->visualRect(grid_->model()->index(r, slot + 1));
        centres.push_back({rect.center().x(), rect.center().y()});
        marks.emplace_back(r, rect);
    }
    drawOmissionLine(s, centres);
    // The marks stay on top of the line, so their numbers remain readable.
    const OmissionCellsView view = cellsView();
    for (const auto& [r, rect] : marks)
        paintOmissionDrawnMark(s, toRect(rect), view, r, drawnColumns_[static_cast<std::size_t>(r)] + 1);
}

void DissectionOmissionPage::cellPressed(int row, int col, Qt::MouseButton button, QPoint globalPos) {
    const int slots = static_cast<int>(table_.ordering.numbers.size());
    // A right click on any cell opens the popup, before any check of row or column.
    if (button == Qt::RightButton) {
        popupMenu_->popup(globalPos);
        return;
    }
    // Only the value columns 1 to slots of the selection row toggle, and only when the table has
    // draw rows.
    if (button != Qt::LeftButton || row != omissionSelectionRow(table_) || table_.rows.empty() || col < 1 ||
        col > slots)
        return;
    const int value = table_.ordering.numbers[static_cast<std::size_t>(col - 1)];
    // erase returns 0 for an absent value, which is then inserted, so each click toggles.
    if (!selection_.erase(value)) selection_.insert(value);
    grid_->repaintCells();
}

}  // namespace qorvel
