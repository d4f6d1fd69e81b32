/*
 * Wraps the draw maintenance grid in a cell table whose callback asks for a draw's row texts only
 * when a cell is requested.
 */
#include "core/analysis/draw_maintenance/maintenance_cells.h"

#include "core/analysis/filter/result_cells.h"
#include "core/draws/draw_entry.h"

namespace qorvel {

CellTable maintenanceCellTable(const Workspace& ws) {
    CellTable cells;
    cells.columnCaptions = maintenanceGridHeader(ws);
    cells.rows = ws.mainStore.count();
    cells.columns = static_cast<int>(cells.columnCaptions.size());
    cells.centred = true;
    cells.cell = [&ws](int row, int column) {
        // Table rows are 0-based and grid rows 1-based, hence row + 1; the whole row's texts are
        // built again for every cell.
        const std::vector<std::string> texts = maintenanceGridRow(ws, row + 1);
        TableCell cell;
        // A column past the row's texts keeps an empty text but still gets its colours.
        if (column < static_cast<int>(texts.size())) cell.text = texts[static_cast<std::size_t>(column)];
        const bool issue = column == 0;
        cell.background = issue ? kResultSerialBackground : kResultNumberBackground;
        cell.foreground = issue ? kBlue : kBlack;
        return cell;
    };
    return cells;
}

}  // namespace qorvel
