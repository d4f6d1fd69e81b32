// The draw list of the draw maintenance window as a cell table: one row per draw of the history, the
// issue blue on the serial colour, the numbers black on the number colour.
#pragma once

#include "core/views/cell_table.h"
#include "core/workspace/workspace.h"

namespace qorvel {

// Cells are read from the history when shown; `ws` must outlive the result.
CellTable maintenanceCellTable(const Workspace& ws);

}  // namespace qorvel
