#include "app/pages/trend/combination/combo_table_grid.h"

namespace qorvel {

namespace {

constexpr RgbColour kHeaderColour{206, 226, 255};
constexpr Colour kStripe = rgbColour(246, 248, 252);
constexpr Colour kNumberText = rgbColour(200, 0, 0);
constexpr int kIssueColumn = 0, kNumberColumn = 1;

}  // namespace

ComboTableGrid::ComboTableGrid(const QString& name, QWidget* parent) : CellGrid(parent) {
    setObjectName(name);
    showHeaderRow(kHeaderColour);
    setCellPainter(
        [this](DrawSurface& s, const Rect& cell, int row, int col) { paintTableCell(s, cell, row, col); });
    keepLastRowInView();
}

void ComboTableGrid::showTable(ComboTable table, int fixedFrom, int fixedWidth) {
    table_ = std::move(table);
    setShape(table_.header, static_cast<int>(table_.rows.size()));
    fitColumnsToTexts(table_.header, table_.rows);
    setFixedWidth(fixedFrom, fixedWidth);
    showLastRow();
    repaintCells();
}

void ComboTableGrid::setFixedWidth(int fixedFrom, int fixedWidth) {
    if (fixedFrom < 0) return;
    for (int c = fixedFrom; c < columnCount(); ++c) setColumnWidth(c, fixedWidth);
}

void ComboTableGrid::paintTableCell(DrawSurface& s, const Rect& cell, int row, int col) const {
    if (row >= static_cast<int>(table_.rows.size())) return;
    const auto& cells = table_.rows[static_cast<std::size_t>(row)];
    if (col >= static_cast<int>(cells.size())) return;
    if (row % 2 == 1) s.fill(cell, kStripe);
    Font font;
    font.colour = col == kIssueColumn ? kBlue : col == kNumberColumn ? kNumberText : kBlack;
    drawCellText(s, cell, cells[static_cast<std::size_t>(col)], font);
}

}  // namespace qorvel
