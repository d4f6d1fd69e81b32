// The result grid of a kill or banker sub-page as a cell table: each cell's text with the colours the
// engine gives it, the selected row green.
#pragma once

#include "core/killbanker/kill_run.h"
#include "core/views/cell_table.h"

namespace qorvel {

// `grid` and `selectedRow` (−1: none) are read when a cell is shown and must outlive the result.
CellTable killCellTable(const KillGrid& grid, const int& selectedRow);

}  // namespace qorvel
