// How the list cell of a draw row of a kill or banker grid is painted: the listed values token by token
// on the row's background, a value that was drawn on the row's draw in red, the others in the row's text
// colour.
#pragma once

#include "core/killbanker/kill_run.h"
#include "core/views/draw_surface.h"

namespace qorvel {

struct KillListCell {
    const KillGrid* grid = nullptr;
    int row = 0;
    bool selectedRow = false;
    Rect cell;  // the cell's rectangle on the surface
    Font font;  // the grid's font; its colour is ignored
};

// Whether (row, column) is such a list cell; every other cell is plain text on its background.
bool isKillListCell(const KillGrid& grid, int row, int column);

void paintKillListCell(DrawSurface& surface, const KillListCell& cell);

}  // namespace qorvel
