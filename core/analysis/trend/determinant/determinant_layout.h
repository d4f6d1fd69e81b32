// Where the numbers of a draw, or the ticked numbers of the selection area, fall in a determinant: the hit
// cells and the empty rows and columns; the matrices of one page of the 行列式 view, walked along the draw
// store's cursor; the geometry of the page on the picture; and the cell a click in the selection area hits.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/analysis/trend/determinant/determinant.h"
#include "core/views/draw_surface.h"

namespace qorvel {

class DrawStore;

// The ticked numbers 0…99 of the selection area.
using DeterminantSelection = std::array<bool, kEmptyCell + 1>;

struct DeterminantHits {
    std::vector<bool> cells;        // position − 1, C × R of them
    std::vector<int> emptyRows;     // 1…R, ascending
    std::vector<int> emptyColumns;  // 1…C, ascending
};

// A draw's main numbers never hit an empty cell (99) nor 100.
DeterminantHits drawHits(const Determinant& d, std::span<const int32_t> numbers);
// The selection area hits its ticked numbers 0…99; 100 is never hit.
DeterminantHits selectionHits(const Determinant& d, const DeterminantSelection& selection);

// One matrix of a page: a draw, or the selection area that follows the last draw.
struct DeterminantEntry {
    bool selection = false;
    int32_t issue = 0;
    std::vector<int32_t> numbers;  // the draw's main numbers
};

// The caption under a matrix: "选号区", "预测区" for the forecast row, else the issue and "期".
std::string determinantCaption(const DeterminantEntry& e);

// The matrices of one page from the cursor on: at most `perPage`, a draw each until the store reports its
// end, then the selection area, which ends the page. The cursor is returned to its issue afterwards.
std::vector<DeterminantEntry> determinantPage(DrawStore& store, int perPage, int mainCount);

// The cursor moves of the view's buttons. Showing the sub-page puts the last P − 1 draws before the
// selection area; "下一页" that runs past the end steps back one draw.
void positionForShow(DrawStore& store, int perPage);
void pageBack(DrawStore& store, int perPage);
void pageForward(DrawStore& store, int perPage);
void drawBack(DrawStore& store);
void drawForward(DrawStore& store);
// "跳转": moves to the issue; stays where it was when the issue is not in the history.
void jumpToIssue(DrawStore& store, int issue);

struct DeterminantGeometry {
    int perRow = 1;      // n; a page smaller than n shows one row of P matrices
    int matrixRows = 1;  // m
    int gapX = 0, gapY = 0;
    int width = 0, height = 0;  // W and H of one matrix
    int cell = 0;
};
DeterminantGeometry determinantGeometry(int imageWidth, int imageHeight, int perPage, int perRow, int columns,
                                        int rows);
// The top-left corner of matrix k (0-based) of the page.
Point matrixOrigin(const DeterminantGeometry& g, int k);

// The position (1…C × R) a press at `p` hits inside the selection area whose matrix starts at `origin`;
// nothing outside the matrix or beyond its cells.
std::optional<int> selectionPosition(const DeterminantGeometry& g, Point origin, const Determinant& d,
                                     Point p);

}  // namespace qorvel
