// How a cell of the data-transformation grid is painted: the issue and draw-text columns as text on
// white, each number column shaded by its zone with the number's ball where the row holds it (on the
// selection row: where it is chosen), and a light line along every cell's bottom and right edges.
#pragma once

#include <string>

#include "views/draw_surface.h"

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

}  // namespace qorvel
