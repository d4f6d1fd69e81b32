/*
 * Shows the 特性图表 grid: rebuild() builds a PropertyTable from the series, its issues and range, the
 * workspace's number classes and the picker's from/to rows, then sizes a CellGrid to two fixed
 * columns plus one per class column, and to one row per draw plus a final selection row. Painting
 * runs through paintCell() and a PropertyHeader whose band callback reads table_ at paint time, so
 * header and cells follow every rebuild. selection_ holds one flag per class column; cellPressed()
 * toggles it. rebuild() keeps the flags while the component names and the column count stay the
 * same. opened() empties the table, and it stays empty until refresh() or a control calls
 * rebuild().
 */
#include "app/pages/dissection/property_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "app/app_state.h"
#include "app/dialogs/dissection/component_dialog.h"
#include "app/dialogs/dissection/zone_viewer_dialog.h"
#include "app/pages/display_modes.h"
#include "core/analysis/trend/omission_table.h"
#include "core/views/ball_picture.h"
#include "core/views/view_colours.h"
#include "ui/cell_grid.h"
#include "ui/image_surface.h"
#include "ui/issue_range_picker.h"
#include "ui/widget_making.h"

namespace qorvel {

namespace {

// Widths of the issue and value columns; the class columns take the width chosen in the 单元格宽度
// combo instead.
constexpr int kIssueColumnWidth = 64;
constexpr int kValueColumnWidth = 48;
// The header is two of these lines tall: the component name on the top line and the class caption
// on the bottom one.
constexpr int kHeaderLineHeight = 20;
constexpr int kBallStyle = 2;    // the 46-pixel masked strip
constexpr int kSquareStyle = 1;  // the opaque strip
// Tile indices for drawBallPicture: the hit tile marks a class drawn in a data row, the selected
// tile a class picked in the selection row.
constexpr int kHitTile = 0;
constexpr int kSelectedTile = 1;
constexpr const char* kIssueCaption = "期号";
constexpr const char* kValueCaption = "数值";

// Turns a view-palette RgbColour into the Colour type that DrawSurface takes.
Colour colourOf(RgbColour c) {
    return rgbColour(c.r, c.g, c.b);
}

// Measures the text in a default font and places its top-left corner so it is centred in the cell.
// For example, a 24-pixel cell at left 100 with text 14 pixels wide draws it from x 105. Empty
// text draws nothing.
void centredText(DrawSurface& s, const Rect& cell, const std::string& text, Colour colour) {
    if (text.empty()) return;
    Font font;
    font.colour = colour;
    const TextSize size = s.measureText(text, font);
    s.text({cell.left + (cell.width() - size.width) / 2, cell.top + (cell.height() - size.height) / 2}, text,
           font);
}

// The columns a header caption spans: the issue and value columns stand alone; a component's name spans
// its class columns above their captions.
struct HeaderBand {
    // Section indices in grid numbering, so the fixed columns count. For the issue and value
    // columns, first and last are the section itself.
    int first = 0, last = 0;
    int component = -1;  // -1 for the issue and value columns
    // name goes on the top line, or fills the whole height for a fixed column; caption goes on the
    // bottom line and is only set for class columns.
    std::string name, caption;
};

// The two-line header: each section paints the whole band it belongs to, clipped to itself, so a name
// reads centred across its component's columns whatever is scrolled into view.
class PropertyHeader : public QHeaderView {
  public:
    using BandOf = std::function<HeaderBand(int section)>;

    // bandOf is called on every section paint. Fixed sizes leave widths to layOutColumns(). The
    // minimum is two pixels under the narrowest 单元格宽度 choice, so every offered width is at or
    // above it.
    PropertyHeader(BandOf bandOf, QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent), bandOf_(std::move(bandOf)) {
        setSectionResizeMode(QHeaderView::Fixed);
        setHighlightSections(false);
        setSectionsClickable(false);
        setMinimumSectionSize(kMinPropertyCellWidth - 2);
        setFixedHeight(2 * kHeaderLineHeight);
    }

  protected:
    // The top rectangle covers the whole band, from the first section's viewport position to the
    // last section's right edge, but the clip keeps each section to its own slice. For example, a
    // band of three 24-pixel columns starting at x 100 spans 100…172, so its name centres at 136
    // whichever of the three sections paints.
    void paintSection(QPainter* painter, const QRect& rect, int section) const override {
        const HeaderBand band = bandOf_(section);
        painter->save();
        painter->setClipRect(rect);
        // The surface uses viewport coordinates because sectionViewportPosition() returns them. A
        // band partly scrolled away can start at a negative x.
        PainterSurface s(*painter, viewport()->width(), height());
        const Rect cell = toRect(rect);
        const Colour background = colourOf(omission_colours::kHeader);
        const Pen border{rgbColour(208, 208, 208), 1};
        // Issue and value columns have no band, so their caption fills both lines.
        if (band.component < 0) {
            s.fill(cell, background);
            centredText(s, cell, band.name, kBlack);
        } else {
            const int left = sectionViewportPosition(band.first);
            const int right = sectionViewportPosition(band.last) + sectionSize(band.last);
            const Rect top{left, cell.top, right, cell.top + kHeaderLineHeight};
            const Rect bottom{cell.left, cell.top + kHeaderLineHeight, cell.right, cell.bottom};
            s.fill(top, colourOf(zoneBackground(band.component)));
            centredText(s, top, band.name, kBlack);
            // Rule under the component name, dividing the two lines.
            s.line({top.left, top.bottom - 1}, {top.right, top.bottom - 1}, border);
            s.fill(bottom, background);
            centredText(s, bottom, band.caption, kBlack);
            // Right edge of the band on the top line only, drawn at its last column's boundary.
            s.line({right - 1, top.top}, {right - 1, top.bottom}, border);
        }
        // Each section's own right border covers the full height for fixed columns, but only the
        // bottom line for class columns. This leaves the top line of a band free of inner dividers
        // under the centred name.
        s.line({cell.right - 1, band.component < 0 ? cell.top : cell.top + kHeaderLineHeight},
               {cell.right - 1, cell.bottom}, border);
        // Restores the clip and pen state so the next section starts unclipped.
        painter->restore();
    }

  private:
    BandOf bandOf_;
};

}  // namespace

// The band lambda captures this and reads table_ when it is called, so the header never needs to
// be replaced after a rebuild.
DissectionPropertyPage::DissectionPropertyPage(const DissectionState& state, QWidget* parent)
    : DissectionSubPage(state, parent) {
    setObjectName("ts_txtb");
    range_ = makeIssueRange(this, "cb_txtb_from", "cb_txtb_to");
    fromIssueBox_ = range_->from();
    toIssueBox_ = range_->to();
    cellWidthBox_ = makeCombo(this, "cb_txtb_width");
    // Offers 10, 12, … 60, which is 26 widths, and preselects 24.
    for (int w = kMinPropertyCellWidth; w <= kMaxPropertyCellWidth; w += kPropertyCellWidthStep)
        cellWidthBox_->addItem(QString::number(w));
    cellWidthBox_->setCurrentText(QString::number(kDefaultPropertyCellWidth));
    refreshButton_ = makeButton(this, "b_txtb_refresh", "刷新");
    componentsButton_ = makeButton(this, "b_txtb_zj", "组件设置");
    zonesButton_ = makeButton(this, "b_txtb_fq", "分区及范围");

    grid_ = new CellGrid(this);
    grid_->setObjectName("sg_txtb");
    grid_->setHorizontalHeader(new PropertyHeader(
        [this](int section) {
            HeaderBand band;
            // Sections 0 and 1 are the issue and value columns, which stand alone.
            if (section < kPropertyFixedColumns) {
                band.first = band.last = section;
                band.name = section == 0 ? kIssueCaption : kValueCaption;
                return band;
            }
            const std::size_t col = static_cast<std::size_t>(section - kPropertyFixedColumns);
            // A section past the current table gets the default band (component -1, empty name),
            // so it paints as a blank fixed-style cell.
            if (col >= table_.columns.size()) return band;
            const PropertyColumn& c = table_.columns[col];
            // firstColumn counts only class columns, so the band is shifted by the fixed columns.
            // For example, firstColumn 4 with 3 parts gives sections 6 … 8.
            const PropertyComponent& k = table_.components[static_cast<std::size_t>(c.component)];
            band.component = c.component;
            band.first = kPropertyFixedColumns + k.firstColumn;
            band.last = band.first + k.meaning.parts - 1;
            band.name = k.name;
            band.caption = c.caption;
            return band;
        },
        grid_));
    grid_->horizontalHeader()->show();
    // Cell painting and mouse presses are routed to paintCell() and cellPressed(), which index
    // table_ and selection_.
    grid_->setCellPainter(
        [this](DrawSurface& s, const Rect& cell, int row, int col) { paintCell(s, cell, row, col); });
    grid_->setPressHandler(
        [this](int row, int col, Qt::MouseButton b, QPoint global) { cellPressed(row, col, b, global); });

    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName("pm_txtb");
    // The display-mode entries change only how marks are drawn, through setDisplayMode(); the
    // table is not rebuilt.
    addDisplayModeMenu(popupMenu_, this, displayMode_, [this](int mode) { setDisplayMode(mode); });
    popupMenu_->addSeparator();
    QAction* clear = popupMenu_->addAction(QString::fromUtf8("清除选号区"));
    clear->setObjectName("mi_clearselection");
    connect(clear, &QAction::triggered, this, [this] { clearSelection(); });

    // The refresh button and either issue combo rebuild the table. A new cell width only re-lays
    // the columns, because the table contents do not depend on it.
    connect(refreshButton_, &QPushButton::clicked, this, [this] { rebuild(); });
    connect(componentsButton_, &QPushButton::clicked, this, [this] { chooseComponents(); });
    connect(zonesButton_, &QPushButton::clicked, this, [this] { showZones(); });
    for (QComboBox* c : {fromIssueBox_, toIssueBox_})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { rebuild(); });
    connect(cellWidthBox_, &QComboBox::currentIndexChanged, this, [this] { layOutColumns(); });

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QString::fromUtf8("从"), this));
    bar->addWidget(fromIssueBox_);
    bar->addWidget(new QLabel(QString::fromUtf8("至"), this));
    bar->addWidget(toIssueBox_);
    bar->addWidget(refreshButton_);
    bar->addSpacing(12);
    bar->addWidget(new QLabel(QString::fromUtf8("单元格宽度"), this));
    bar->addWidget(cellWidthBox_);
    bar->addSpacing(12);
    bar->addWidget(componentsButton_);
    bar->addWidget(zonesButton_);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(grid_, 1);
}

// Fills the issue range for the new series and drops the table, the selection and its component
// keys. Leaving columnKeys_ empty means the next rebuild always starts a fresh selection.
void DissectionPropertyPage::opened() {
    fillIssueRange(range_);
    selection_.clear();
    columnKeys_.clear();
    table_ = {};
    grid_->setRowCount(0);
    grid_->setColumnCount(0);
}

void DissectionPropertyPage::refresh() {
    rebuild();
}

// The table covers only the picker's from/to rows of the series.
void DissectionPropertyPage::rebuild() {
    table_ = buildPropertyTable(state_.input.series, state_.issues, state_.range, workspace().numberClasses,
                                range_->fromRow(), range_->toRow());
    // The selection belongs to the classes it was made under; other components start it afresh.
    std::vector<std::string> keys;
    for (const PropertyComponent& k : table_.components) keys.push_back(k.name);
    // A selection survives a rebuild only if the component names and the number of class columns
    // are unchanged. For example, a new issue range under the same components keeps the picked
    // classes, while choosing other components clears them all.
    if (keys != columnKeys_ || selection_.size() != table_.columns.size()) {
        columnKeys_ = std::move(keys);
        selection_.assign(table_.columns.size(), false);
    }
    const int dataRows = static_cast<int>(table_.rows.size());
    grid_->setColumnCount(kPropertyFixedColumns + static_cast<int>(table_.columns.size()));
    // One extra row at the bottom for the selection row; selectionRow() equals dataRows.
    grid_->setRowCount(dataRows + 1);
    // Runs after setColumnCount() so that newly added columns get their widths too.
    layOutColumns();
    // The newest draws in view with the selection row under them.
    if (dataRows > 0) grid_->scrollToBottom();
    // The header bands depend on table_, so its viewport is redrawn explicitly along with the
    // cells.
    grid_->horizontalHeader()->viewport()->update();
    grid_->repaintCells();
}

void DissectionPropertyPage::layOutColumns() {
    grid_->setColumnWidth(0, kIssueColumnWidth);
    grid_->setColumnWidth(1, kValueColumnWidth);
    // Reads the width from the combo text, which holds only the numbers added in the constructor.
    const int width = cellWidthBox_->currentText().toInt();
    for (int c = kPropertyFixedColumns; c < grid_->columnCount(); ++c) grid_->setColumnWidth(c, width);
}

void DissectionPropertyPage::paintMark(DrawSurface& s, const Rect& cell, const std::string& text,
                                       Colour textColour) {
    // The one-pixel inset lets the zone background already filled in the cell show as a frame
    // around the mark.
    const Rect inner{cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1};
    drawBallPicture(s, inner, ballMode(displayMode_) ? kBallStyle : kSquareStyle, kHitTile);
    if (numberOnMark(displayMode_)) centredText(s, cell, text, textColour);
}

// Rows 0 … dataRows-1 are draws and row dataRows is the selection row. Column 0 shows the issue
// (red for the forecast row), column 1 the value, and later columns one class each, over its
// component's zone background. A drawn class shows a mark and its caption; any other class shows
// its omission count.
void DissectionPropertyPage::paintCell(DrawSurface& s, const Rect& cell, int row, int col) {
    using namespace omission_colours;
    const int dataRows = static_cast<int>(table_.rows.size());
    // Rows outside the draws plus the selection row draw nothing.
    if (row < 0 || row > dataRows) return;
    const bool selectionRowHere = row == dataRows;
    if (col == 0) {
        if (selectionRowHere) {
            centredText(s, cell, kSelectionRowCaption, kBlue);
            return;
        }
        const PropertyRow& r = table_.rows[static_cast<std::size_t>(row)];
        centredText(s, cell, r.issueText, r.forecast ? kRed : kBlue);
        return;
    }
    if (col == 1) {
        // The value column stays blank in the selection row.
        if (!selectionRowHere)
            centredText(s, cell, std::to_string(table_.rows[static_cast<std::size_t>(row)].value), kBlack);
        return;
    }
    const std::size_t c = static_cast<std::size_t>(col - kPropertyFixedColumns);
    // Columns beyond the current table stay blank, for example while the grid still has columns
    // from an older table.
    if (c >= table_.columns.size()) return;
    const PropertyColumn& column = table_.columns[c];
    s.fill(cell, colourOf(zoneBackground(column.component)));
    if (selectionRowHere) {
        // A picked class shows the selected tile with a white caption when the mode writes numbers
        // on marks. An unpicked class shows its caption in black.
        if (selection_[c]) {
            const Rect inner{cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1};
            drawBallPicture(s, inner, ballMode(displayMode_) ? kBallStyle : kSquareStyle, kSelectedTile);
            if (numberOnMark(displayMode_)) centredText(s, cell, column.caption, kWhite);
        } else {
            centredText(s, cell, column.caption, kBlack);
        }
        return;
    }
    if (table_.hit(row, static_cast<int>(c)))
        paintMark(s, cell, column.caption, colourOf(kDrawnNumberText));
    else
        centredText(s, cell, std::to_string(table_.rows[static_cast<std::size_t>(row)].omissions[c]),
                    colourOf(kOmissionText));
}

// A right press anywhere opens the popup menu. Only a left press on a class cell of the selection
// row toggles that class. Presses on the issue or value column (c < 0) or on draw rows change
// nothing.
void DissectionPropertyPage::cellPressed(int row, int col, Qt::MouseButton button, QPoint globalPos) {
    if (button == Qt::RightButton) {
        popupMenu_->popup(globalPos);
        return;
    }
    const int c = col - kPropertyFixedColumns;
    if (button != Qt::LeftButton || row != selectionRow() || c < 0 ||
        c >= static_cast<int>(selection_.size()))
        return;
    selection_[static_cast<std::size_t>(c)] = !selection_[static_cast<std::size_t>(c)];
    grid_->repaintCells();
}

void DissectionPropertyPage::setDisplayMode(int mode) {
    // Clamps out-of-range modes to the ends of the list, for example -1 to 0.
    displayMode_ = std::clamp(mode, 0, kDisplayModes - 1);
    grid_->repaintCells();
}

void DissectionPropertyPage::clearSelection() {
    std::fill(selection_.begin(), selection_.end(), false);
    grid_->repaintCells();
}

void DissectionPropertyPage::chooseComponents() {
    ComponentDialog dialog(this);
    dialog.exec();
    // Rebuilds whatever the dialog returns, so the table follows the classifications as they stand
    // when the dialog closes.
    rebuild();
}

// Opened on the series range, so the listed zones are the ones the table's zone columns use.
void DissectionPropertyPage::showZones() {
    // With no series loaded, the viewer opens on its default range instead of state_.range.
    const bool haveSeries = state_.count() > 0;
    ZoneViewerDialog dialog(haveSeries ? state_.range.min : kDefaultViewerFrom,
                            haveSeries ? state_.range.max : kDefaultViewerTo, this);
    dialog.exec();
}

}  // namespace qorvel
