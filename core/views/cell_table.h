// CellTable: a table as a table view shows it — the captions of its columns (and of its rows, where it
// has a row header) and, cell by cell, the text and colours. Cells are read through a function, so a
// table over a long history is not copied; the desktop shows any CellTable through one model adapter.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/views/draw_surface.h"

namespace qorvel {

struct TableCell {
    std::string text;
    std::optional<Colour> background;  // none: the view's own
    std::optional<Colour> foreground;
    bool operator==(const TableCell&) const = default;
};

struct CellTable {
    int rows = 0;
    int columns = 0;
    // Cell (row, column), both 0-based and inside the table.
    std::function<TableCell(int row, int column)> cell;
    std::vector<std::string> columnCaptions;  // columns past the end have none
    std::vector<std::string> rowCaptions;     // empty: the table has no row header
    std::optional<Colour> captionBackground;  // of both headers; none: the view's own
    bool centred = false;                     // cells (and row captions) centred, else the view's alignment
};

}  // namespace qorvel
