#include "core/analysis/banker_kill/kill_list_cell.h"

#include <charconv>

namespace qorvel {
namespace {

constexpr int kTextPadding = 3;  // pixels between the cell's edges and its text

// The offset that centres `extent` in `space`. Measured sizes are whole pixels rounded up, so the half
// pixel is rounded up too, which puts the text where the toolkit's own centring puts it.
int centred(int space, int extent) {
    return (space - extent + 1) / 2;
}

Colour surfaceColour(const KillRgb& c) {
    return rgbColour(c.r, c.g, c.b);
}

}  // namespace

bool isKillListCell(const KillGrid& grid, int row, int column) {
    return column == grid.listColumn && row >= 0 && row < grid.rows &&
           grid.rowKinds[static_cast<std::size_t>(row)] == KillRowKind::Draw;
}

void paintKillListCell(DrawSurface& surface, const KillListCell& c) {
    const KillGrid& grid = *c.grid;
    const KillCellColours colours = killCellColours(grid, c.row, grid.listColumn, c.selectedRow);
    surface.fill(c.cell, surfaceColour(colours.background));
    const std::string& text = grid.at(c.row, grid.listColumn).text;
    // The text runs from the left padding up to the right padding; the last token may reach past it.
    const int right = c.cell.right - 1 - kTextPadding;
    int x = c.cell.left + kTextPadding;
    Font font = c.font;
    // Spaces keep their width; each run of digits is one listed value.
    std::size_t i = 0;
    while (i < text.size() && x < right) {
        std::size_t j = i;
        const bool blank = text[i] == ' ';
        while (j < text.size() && (text[j] == ' ') == blank) ++j;
        const std::string piece = text.substr(i, j - i);
        const TextSize size = surface.measureText(piece, font);
        if (!blank) {
            int32_t value = 0;
            const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
            const bool number = error == std::errc{} && end == piece.data() + piece.size();
            font.colour =
                surfaceColour(number && grid.wasDrawn(c.row, value) ? kKillDrawnText : colours.text);
            surface.text({x, c.cell.top + centred(c.cell.height(), size.height)}, piece, font);
        }
        x += size.width;
        i = j;
    }
}

}  // namespace qorvel
