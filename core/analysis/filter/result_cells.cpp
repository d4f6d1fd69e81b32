/*
 * Chooses result-grid background colours by column and wraps a dual result grid in a cell table
 * that owns its data.
 */
#include "core/analysis/filter/result_cells.h"

#include <memory>

namespace qorvel {

std::optional<Colour> resultCellBackground(int column, int numberColumns) {
    if (column == 0) return kResultSerialBackground;
    // Columns past numberColumns get no background, leaving the grid's own colour.
    if (column <= numberColumns) return kResultNumberBackground;
    return std::nullopt;
}

CellTable dualResultCellTable(DualResultGrid grid, int numberColumns) {
    // Shared ownership lets the returned callback keep the grid alive however often the table is
    // copied, so the caller need not hold it.
    auto shared = std::make_shared<const DualResultGrid>(std::move(grid));
    CellTable cells;
    cells.rows = static_cast<int>(shared->rows.size());
    cells.columns = static_cast<int>(shared->headers.size());
    cells.columnCaptions = shared->headers;
    cells.centred = true;
    cells.cell = [shared, numberColumns](int row, int column) {
        // row must lie in 0..rows − 1; only the column is checked against that row's length.
        const auto& texts = shared->rows[static_cast<std::size_t>(row)];
        TableCell cell;
        if (column < static_cast<int>(texts.size())) cell.text = texts[static_cast<std::size_t>(column)];
        cell.background = resultCellBackground(column, numberColumns);
        return cell;
    };
    return cells;
}

}  // namespace qorvel
