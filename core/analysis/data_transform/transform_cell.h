// How a cell of the data-transformation grid is painted: the issue and draw-text columns as text on
// white, each number column shaded by its zone with the number's ball where the row holds it (on the
// selection row: where it is chosen), and a light line along every cell's bottom and right edges.
#pragma once

#include <string>
#include <vector>

#include "core/draws/forecast_row.h"
#include "core/draws/transform_table.h"
#include "core/views/cell_table.h"
#include "core/views/draw_surface.h"
#include "core/workspace/workspace.h"

namespace qorvel {

enum class TransformColumn { Issue, DrawText, Number };

struct TransformCell {
    Rect cell;  // the cell's rectangle on the surface
    Font font;  // the grid's font; colour and weight are the painter's
    TransformColumn column = TransformColumn::Number;
    std::string text;
    // Number columns only.
    int zone = 0;
    bool ball = false;
    bool selectionRow = false;
};

void paintTransformCell(DrawSurface& surface, const TransformCell& cell);

// The grid's contents: one row per draw of the history as it was when built, then the selection row.
// Columns: the issue, one per main number mainFrom … mainTo (at most 63), the draw text.
struct TransformGrid {
    std::vector<TransformTableRow> rows;
    ZoneBounds zoneBounds;
    int from = 1;
    int to = 0;
    int zones = 3;

    int numberCount() const { return to >= from ? to - from + 1 : 0; }
    int numberAt(int column) const { return from + column - 1; }
    bool isNumberColumn(int column) const { return column >= 1 && column <= numberCount(); }
    int selectionRow() const { return static_cast<int>(rows.size()); }
    // Cell (row, column) as the painter paints it, without its rectangle and font: a number shows where
    // the draw holds it, on the selection row where `selection` has it.
    TransformCell cell(int row, int column, const SelectionFlags& selection) const;
};

TransformGrid transformGrid(const Workspace& ws, int zones, bool withSpecials);

// The grid's texts and captions for the table view (the painter gives the colours). `grid` and
// `selection` must outlive the result.
CellTable transformCellTable(const TransformGrid& grid, const SelectionFlags& selection);

}  // namespace qorvel
