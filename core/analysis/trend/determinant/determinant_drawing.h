// The picture of the 行列式 view: one matrix per entry of the page, drawn cells on ball tiles with a red
// disc for every hit, empty rows and columns on a different tile, and a caption under each matrix.
#pragma once

#include <optional>
#include <vector>

#include "core/analysis/trend/determinant/determinant_layout.h"
#include "core/views/draw_surface.h"

namespace qorvel {

inline constexpr Colour kDeterminantBackground = rgbColour(165, 97, 201);
inline constexpr int kDeterminantFontSize = 10;

struct DeterminantDrawing {
    const Determinant* determinant = nullptr;
    const std::vector<DeterminantEntry>* page = nullptr;
    const DeterminantSelection* selection = nullptr;
    int perPage = 14;  // P
    int perRow = 7;    // n
};

// Where the selection area was drawn, for the clicks on it.
struct SelectionArea {
    DeterminantGeometry geometry;
    Point origin;
};

// Draws the page on the whole surface; the selection area's place when the page holds it.
std::optional<SelectionArea> drawDeterminants(DrawSurface& surface, const DeterminantDrawing& options);

}  // namespace qorvel
