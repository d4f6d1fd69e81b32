/*
 * Turns a determinant and a set of numbers into hit cells and empty rows and columns, builds one
 * page of 行列式 matrices by walking the draw store's cursor, and places that page on the picture.
 * determinantPage reads from wherever the cursor stands and then puts it back on the same issue,
 * so the button moves (positionForShow, the page and draw steps, jumpToIssue) are what choose the
 * page. determinantGeometry sizes the matrices, matrixOrigin places matrix k, and
 * selectionPosition maps a press back to a cell position using that same geometry.
 */
#include "core/analysis/trend/determinant/determinant_layout.h"

#include <algorithm>

#include "core/workspace/draw_store.h"

namespace qorvel {
namespace {

constexpr int kSideMargin = 100;    // the picture keeps this much width free beside the matrices
constexpr int kBottomMargin = 110;  // and this much height below them

// Walks the cells row by row with 1-based i and j, so cell (i, j) lands at index (i − 1) × C + j −
// 1; with 10 columns, cell (2, 3) is at 12. A row or column is empty when none of its cells hit,
// so a matrix with no hits lists every row and every column.
DeterminantHits hitsOf(const Determinant& d, const auto& isHit) {
    DeterminantHits hits;
    hits.cells.assign(static_cast<std::size_t>(d.cellCount()), false);
    std::vector<bool> rowHit(static_cast<std::size_t>(d.rows), false),
        columnHit(static_cast<std::size_t>(d.columns), false);
    for (int i = 1; i <= d.rows; ++i)
        for (int j = 1; j <= d.columns; ++j) {
            if (!isHit(d.cell(i, j))) continue;
            hits.cells[static_cast<std::size_t>((i - 1) * d.columns + j - 1)] = true;
            rowHit[static_cast<std::size_t>(i - 1)] = true;
            columnHit[static_cast<std::size_t>(j - 1)] = true;
        }
    for (int i = 1; i <= d.rows; ++i)
        if (!rowHit[static_cast<std::size_t>(i - 1)]) hits.emptyRows.push_back(i);
    for (int j = 1; j <= d.columns; ++j)
        if (!columnHit[static_cast<std::size_t>(j - 1)]) hits.emptyColumns.push_back(j);
    return hits;
}

}  // namespace

DeterminantHits drawHits(const Determinant& d, std::span<const int32_t> numbers) {
    // A cell value of kEmptyCell or above is never a hit, even when it appears among the numbers.
    // The numbers are searched linearly for each cell.
    return hitsOf(d, [&](int v) {
        return v < kEmptyCell && std::find(numbers.begin(), numbers.end(), v) != numbers.end();
    });
}

DeterminantHits selectionHits(const Determinant& d, const DeterminantSelection& selection) {
    // The bound keeps the index inside the 0…kEmptyCell array, so a cell holding 100 is never
    // looked up.
    return hitsOf(d, [&](int v) { return v <= kEmptyCell && selection[static_cast<std::size_t>(v)]; });
}

std::string determinantCaption(const DeterminantEntry& e) {
    if (e.selection) return "选号区";
    if (e.issue == kForecastIssue) return "预测区";
    return std::to_string(e.issue) + "期";
}

std::vector<DeterminantEntry> determinantPage(DrawStore& store, int perPage, int mainCount) {
    std::vector<DeterminantEntry> page;
    // An empty store has no draw at its cursor to come back to.
    const int32_t remembered = store.isEmpty() ? 0 : store.field(0);
    for (int k = 1; k <= perPage; ++k) {
        DeterminantEntry entry;
        // Running out of draws before perPage ends the page with the selection area. A page that
        // holds perPage draws has no selection area.
        if (store.atEnd() || store.isEmpty()) {
            entry.selection = true;
            page.push_back(entry);
            break;
        }
        entry.issue = store.field(0);
        for (int i = 1; i <= mainCount; ++i) entry.numbers.push_back(store.field(i));
        page.push_back(std::move(entry));
        store.next();
    }
    if (!store.isEmpty()) store.gotoIssue(remembered);
    return page;
}

void positionForShow(DrawStore& store, int perPage) {
    // Last, then P − 2 back: with P = 14 the cursor lands 12 draws before the last one.
    // determinantPage then reads 13 draws and, at the store's end, adds the selection area as the
    // fourteenth matrix.
    store.last();
    store.moveBy(2 - perPage);
}

void pageBack(DrawStore& store, int perPage) {
    store.moveBy(-perPage);
}

void pageForward(DrawStore& store, int perPage) {
    store.moveBy(perPage);
    if (store.atEnd()) store.prior();
}

void drawBack(DrawStore& store) {
    store.moveBy(-1);
}

void drawForward(DrawStore& store) {
    // The cursor stops at count, so this button never moves it past the last draw.
    if (store.cursor() < store.count()) store.moveBy(1);
}

void jumpToIssue(DrawStore& store, int issue) {
    store.gotoIssue(issue);
}

DeterminantGeometry determinantGeometry(int imageWidth, int imageHeight, int perPage, int perRow, int columns,
                                        int rows) {
    DeterminantGeometry g;
    // n is kept within 1…P and m is at least 1. The side margin is split into n gaps across and m
    // gaps down.
    g.perRow = std::max(1, std::min(perRow, perPage));
    g.matrixRows = std::max(1, perPage / g.perRow);
    g.gapX = kSideMargin / g.perRow;
    g.gapY = kSideMargin / g.matrixRows;
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    // The smaller of the two per-cell budgets decides. Example: 800 × 600, P = 14, n = 7 and 10 ×
    // 10 cells give 800 / 70 = 11 against 600 / 20 = 30, so the width rules: W = (800 − 100) / 7 =
    // 100, cell 10, H = 100, gapX 14, gapY 50.
    if (imageWidth / (columns * g.perRow) < imageHeight / (g.matrixRows * rows)) {
        g.width = std::max(0, (imageWidth - kSideMargin) / g.perRow);
        g.cell = g.width / columns;
        g.height = g.cell * rows;
    } else {
        g.height = std::max(0, (imageHeight - kBottomMargin) / g.matrixRows);
        g.cell = g.height / rows;
        g.width = g.cell * columns;
    }
    return g;
}

Point matrixOrigin(const DeterminantGeometry& g, int k) {
    // Matrices fill a row of n before wrapping; with n = 7, k = 9 sits in column 2 of row 1.
    return {(k % g.perRow) * (g.width + g.gapX), (k / g.perRow) * (g.height + g.gapY)};
}

std::optional<int> selectionPosition(const DeterminantGeometry& g, Point origin, const Determinant& d,
                                     Point p) {
    const Rect area{origin.x, origin.y, origin.x + g.width, origin.y + g.height};
    if (g.cell <= 0 || !area.contains(p)) return std::nullopt;
    // Example: with cell 10 and 10 columns, a press 35 right of and 12 below the origin is column
    // 3, row 1, which is position 14.
    const int column = (p.x - origin.x) / g.cell;
    const int row = (p.y - origin.y) / g.cell;
    // The strip right of the last column (the width is not always a whole number of cells) hits nothing,
    // rather than the first cell of the next row.
    if (column >= d.columns || row >= d.rows) return std::nullopt;
    return row * d.columns + column + 1;
}

}  // namespace qorvel
