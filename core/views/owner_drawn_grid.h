// OwnerDrawnGrid: the owner-drawn table of the distribution charts — a fixed matrix of GridCell laid out in
// columns and rows, drawn off screen in three passes (backgrounds and borders, links, marks and text) and
// copied to the target with frozen columns on the left and a horizontally scrolled part on the right.
// Vertical scrolling is the owner's: it refills the visible rows and sets topRow.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/views/draw_surface.h"
#include "core/views/grid_cell.h"

namespace qorvel {

inline constexpr int kGridMaxColumns = 100;
inline constexpr int kGridMaxRows = 150;
inline constexpr int kGridMaxZones = 40;
inline constexpr int kGridPaletteSize = 11;
inline constexpr int kGridDefaultPaletteCount = 7;
// The off-screen bitmap every Draw renders into; content beyond it is cut off.
inline constexpr int kGridBitmapWidth = 3000;
inline constexpr int kGridBitmapHeight = 1000;
// Background of the selected row.
inline constexpr Colour kGridHighlightColour = rgbColour(0, 255, 128);

// A run of columns that belong together (first and last column, inclusive).
struct GridZone {
    std::int32_t first = 0;
    std::int32_t last = 0;
};

// What hitTest found; -1 for a coordinate that hits nothing.
struct GridCellPos {
    int col = -1;
    int row = -1;
    bool operator==(const GridCellPos&) const = default;
};

class OwnerDrawnGrid {
  public:
    std::int32_t colCount = 0;
    std::int32_t rowCount = 0;
    std::int32_t paletteCount = kGridDefaultPaletteCount;
    std::array<Colour, kGridPaletteSize> palette{};
    std::int32_t zoneCount = 0;
    std::array<GridZone, kGridMaxZones> zones{};
    std::int32_t totalWidth = 0;
    std::int32_t visibleRows = 0;
    Rect bounds;
    std::int32_t scrollX = 0;
    std::int32_t topRow = 0;
    std::int32_t selectedRow = 0;
    std::int32_t dataRowCount = 0;
    std::int32_t drawnCols = 0;
    std::int32_t drawnRows = 0;
    std::int32_t fixedRows = 1;
    std::int32_t frozenCols = 1;

    OwnerDrawnGrid() = default;
    OwnerDrawnGrid(const OwnerDrawnGrid&) = delete;
    OwnerDrawnGrid& operator=(const OwnerDrawnGrid&) = delete;

    // Creates colCount x rowCount cells (at most 100 x 150) and one spare cell per column, sets the
    // palette and drawnCols = colCount, then Reset.
    void create(int columns, int rows);
    void reset();
    void clearContents();
    void setBounds(const Rect& rect);
    void layOut();
    void draw(DrawSurface& target);

    // Cell (col, row), both from 0. A position outside the created cells gives a scratch cell that is
    // never drawn, so a stray index cannot corrupt the grid.
    GridCell& cell(int col, int row);
    const GridCell& cell(int col, int row) const;
    GridCell& spare(int col);
    bool hasCell(int col, int row) const { return col >= 0 && col < colCount && row >= 0 && row < rowCount; }

    std::string cellText(int col, int row) const;
    void setCellText(int col, int row, const std::string& text);
    int columnWidth(int col) const;
    void setColumnWidth(int col, int width);
    int rowHeight(int row) const;
    void setColumnColor(int col, Colour colour);
    void setColumnPen(int col, const Pen& pen);
    void setColumnVisible(int col, bool on);
    void setColumnBorders(int col, bool on);
    void mergeAcross(int row, int firstCol, int lastCol);
    GridCellPos hitTest(Point point) const;
    void copyRowToSpare(int row);
    void copySpareToRow(int row);

    // Width of the frozen part: the left of the first scrolled column.
    int frozenWidth() const;

  private:
    template <class F>
    void forColumn(int col, F&& f);
    int layoutCols() const;
    int layoutRows() const;
    void drawPasses(DrawSurface& bitmap);

    std::vector<GridCell> cells_;  // column-major
    std::vector<GridCell> spare_;
    mutable GridCell scratch_;
    std::unique_ptr<DrawSurface> bitmap_;
};

}  // namespace qorvel
