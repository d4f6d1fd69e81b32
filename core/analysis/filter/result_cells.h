// The look of the filter page's result grids as colours and cell tables: the serial column and the
// number columns in their colours, the other columns in the grid's own.
#pragma once

#include <optional>

#include "core/combos/dual_match.h"
#include "core/views/cell_table.h"

namespace qorvel {

inline constexpr Colour kResultSerialBackground = rgbColour(251, 232, 210);
inline constexpr Colour kResultNumberBackground = rgbColour(206, 255, 255);

// The background of a cell in `column`: the serial colour for column 0, the number colour for columns
// 1..numberColumns, none after them.
std::optional<Colour> resultCellBackground(int column, int numberColumns);

// The dual result grid as its view shows it: centred texts, the first numberColumns columns after the
// serial one holding numbers.
CellTable dualResultCellTable(DualResultGrid grid, int numberColumns);

}  // namespace qorvel
