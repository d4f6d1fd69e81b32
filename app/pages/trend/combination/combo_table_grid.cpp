#include "app/pages/trend/combination/combo_table_grid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "app/app_state.h"
#include "ui/image_surface.h"

namespace qorvel {

namespace {

constexpr int kCellPadding = 12;
constexpr int kMeasuredRows = 300;  // the newest rows a column's width is measured on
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
    // A grid laid out while its tab was hidden keeps the newest draws in view once it gets its size.
    setResizeHandler([this] {
        if (rowCount() > 0 && currentRow() == rowCount() - 1) scrollToBottom();
    });
}

void ComboTableGrid::showTable(ComboTable table, int fixedFrom, int fixedWidth) {
    table_ = std::move(table);
    const int rows = static_cast<int>(table_.rows.size());
    const int cols = static_cast<int>(table_.header.size());
    setColumnCount(cols);
    setRowCount(rows);
    QStringList captions;
    for (const std::string& c : table_.header) captions << fromUtf8(c);
    setHorizontalHeaderLabels(captions);
    ImageSurface probe(1, 1);
    const Font font;
    for (int c = 0; c < cols; ++c) {
        int width = probe.measureText(table_.header[static_cast<std::size_t>(c)], font).width;
        for (int r = std::max(0, rows - kMeasuredRows); r < rows; ++r) {
            const auto& row = table_.rows[static_cast<std::size_t>(r)];
            if (c < static_cast<int>(row.size()))
                width = std::max(width, probe.measureText(row[static_cast<std::size_t>(c)], font).width);
        }
        setColumnWidth(c, width + kCellPadding);
    }
    setFixedWidth(fixedFrom, fixedWidth);
    if (rows > 0) {
        setCurrentCell(rows - 1, 0);
        scrollToBottom();
    }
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
    const std::string& text = cells[static_cast<std::size_t>(col)];
    const TextSize size = s.measureText(text, font);
    s.text({cell.left + (cell.width() - size.width) / 2, cell.top + (cell.height() - size.height) / 2}, text,
           font);
}

}  // namespace qorvel
