/*
 * Draws the signal grid onto a surface as a table: a header row naming the issue that started each
 * column, then one row per signal slot below it. visibleSignalColumns decides how many fixed-width
 * columns fit, lastSignalWindow turns that into the scroll position that ends on the newest
 * column, and drawSignalGrid draws from the view's first column on. The view only borrows the
 * columns and issues through pointers; when either is null only the white background is drawn.
 */
#include "core/analysis/dissection/dissection_signal_grid.h"

#include <algorithm>
#include <string>

namespace qorvel {

namespace {

constexpr Colour kHeaderBackground = rgbColour(236, 233, 216);
constexpr Colour kGridLine = rgbColour(160, 160, 160);
constexpr Colour kSignalOneColour = rgbColour(200, 0, 0);   // X: up, even, composite, small
constexpr Colour kSignalZeroColour = rgbColour(0, 0, 200);  // O: down, odd, prime, big

// Offsets the measured text by half the spare width and height. Integer division drops half-pixel
// remainders, and text wider than the cell starts left of it.
void centredText(DrawSurface& surface, const Rect& cell, const std::string& text, const Font& font) {
    const TextSize size = surface.measureText(text, font);
    surface.text({cell.left + (cell.width() - size.width) / 2, cell.top + (cell.height() - size.height) / 2},
                 text, font);
}

}  // namespace

// Never less than one column, so a pane narrower than one cell still shows the first column; 260
// pixels give 5 columns.
int visibleSignalColumns(int width) {
    return std::max(1, width / kSignalCellWidth);
}

// With 12 columns and 5 visible this is 7, showing columns 7 to 11; when all columns fit it is 0.
int lastSignalWindow(int columnCount, int width) {
    return std::max(0, columnCount - visibleSignalColumns(width));
}

void drawSignalGrid(DrawSurface& surface, int width, int height, const SignalGridView& view) {
    surface.fill({0, 0, width, height}, kWhite);
    if (!view.columns || !view.issues) return;
    const int rows = 1 + kSignalColumnRows;
    const int count = static_cast<int>(view.columns->size());
    // With no columns, first becomes 0 and shown becomes 0, so only the background is drawn.
    const int first = std::clamp(view.firstColumn, 0, std::max(0, count - 1));
    const int shown = std::min(visibleSignalColumns(width), count - first);
    const Pen gridPen{kGridLine, 1, PenStyle::Solid};
    for (int c = 0; c < shown; ++c) {
        const SignalColumn& column = (*view.columns)[static_cast<std::size_t>(first + c)];
        const int left = c * kSignalCellWidth;
        const Rect head{left, 0, left + kSignalCellWidth, kSignalCellHeight};
        surface.rectangle(head, gridPen, Brush{kHeaderBackground, false});
        const auto draw = static_cast<std::size_t>(column.firstDraw);
        if (draw < view.issues->size())
            centredText(surface, head, std::to_string((*view.issues)[draw]), Font{});
        for (int r = 1; r < rows; ++r) {
            const Rect cell{left, r * kSignalCellHeight, left + kSignalCellWidth,
                            (r + 1) * kSignalCellHeight};
            surface.rectangle(cell, gridPen, Brush{kWhite, false});
            // r counts from 1 below the header, so signal r − 1 fills row r; rows past a short
            // column's last signal stay empty white cells.
            if (r > static_cast<int>(column.signals.size())) continue;
            const int signal = column.signals[static_cast<std::size_t>(r - 1)];
            Font font;
            font.bold = true;
            font.colour = signal ? kSignalOneColour : kSignalZeroColour;
            centredText(surface, cell, view.words ? signalWord(view.kind, signal) : (signal ? "X" : "O"),
                        font);
        }
    }
}

}  // namespace qorvel
