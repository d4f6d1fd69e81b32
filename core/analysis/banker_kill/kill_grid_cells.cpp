/*
 * Adapts a kill or banker result grid to the table view. Each cell of the returned table reads its
 * text from the grid and turns the engine's colours for that cell, given whether its row is
 * selected, into surface colours.
 */
#include "core/analysis/banker_kill/kill_grid_cells.h"

namespace qorvel {

CellTable killCellTable(const KillGrid& grid, const int& selectedRow) {
    CellTable cells;
    cells.rows = grid.rows;
    cells.columns = grid.columns;
    // Both are captured by reference, so a later change to selectedRow recolours the rows on the
    // next draw without rebuilding the table.
    cells.cell = [&grid, &selectedRow](int row, int column) {
        const KillCellColours colours = killCellColours(grid, row, column, row == selectedRow);
        return TableCell{grid.at(row, column).text,
                         rgbColour(colours.background.r, colours.background.g, colours.background.b),
                         rgbColour(colours.text.r, colours.text.g, colours.text.b)};
    };
    return cells;
}

}  // namespace qorvel
