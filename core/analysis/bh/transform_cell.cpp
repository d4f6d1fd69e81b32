/*
 * Paints one cell of the data-transformation grid onto a draw surface. Number columns get a
 * zone-shaded background, the main ball picture where the cell's ball flag is set, and centred
 * text that is bold on a ball. The issue and draw-text columns get white with left-padded blue or
 * green text. Every cell then gets a light line along its bottom and right edges.
 */
#include "analysis/bh/transform_cell.h"

#include "views/ball_picture.h"
#include "views/view_colours.h"

namespace qorvel {
namespace {

constexpr int kBallStyle = 2;  // the masked 46-pixel balls of the tables
constexpr int kMainBallTile = 0;
constexpr int kTextPadding = 3;  // pixels between the cell's edges and a left-aligned text
constexpr Colour kIssueText = rgbColour(0, 0, 255);
constexpr Colour kDrawText = rgbColour(0, 128, 0);
constexpr Colour kSelectedText = rgbColour(255, 255, 255);
constexpr Colour kGridLine = rgbColour(220, 220, 220);

Colour surfaceColour(const RgbColour& c) {
    return rgbColour(c.r, c.g, c.b);
}

Colour numberBackground(int zone) {
    // Zones alternate between two shades. Odd zones take kZoneB and even ones, including 0, take
    // kZoneA. A negative odd zone gives -1 under %, so it takes kZoneA.
    return surfaceColour(zone % 2 == 1 ? omission_colours::kZoneB : omission_colours::kZoneA);
}

Colour numberText(const TransformCell& c) {
    // Without a ball the text is the omission colour on any row. With a ball it is white on the
    // selection row and the drawn-number colour elsewhere.
    if (!c.ball) return surfaceColour(omission_colours::kOmissionText);
    return c.selectionRow ? kSelectedText : surfaceColour(omission_colours::kDrawnNumberText);
}

void paintNumber(DrawSurface& surface, const TransformCell& c) {
    surface.fill(c.cell, numberBackground(c.zone));
    if (c.ball) DrawBallPicture(surface, c.cell, kBallStyle, kMainBallTile);
    // The ball is painted before this test, so a cell with a ball but no text still shows the
    // picture.
    if (c.text.empty()) return;
    Font font = c.font;
    font.bold = c.ball;
    font.colour = numberText(c);
    const TextSize size = surface.measureText(c.text, font);
    // Integer division truncates, so an odd leftover pixel goes to the right and bottom. For
    // example, a cell 30 wide with text 17 wide gets a left offset of 6 and leaves 7 on the right.
    surface.text(
        {c.cell.left + (c.cell.width() - size.width) / 2, c.cell.top + (c.cell.height() - size.height) / 2},
        c.text, font);
}

void paintText(DrawSurface& surface, const TransformCell& c) {
    surface.fill(c.cell, kWhite);
    if (c.text.empty()) return;
    Font font = c.font;
    font.bold = false;
    font.colour = c.column == TransformColumn::Issue ? kIssueText : kDrawText;
    const TextSize size = surface.measureText(c.text, font);
    surface.text({c.cell.left + kTextPadding, c.cell.top + (c.cell.height() - size.height) / 2}, c.text,
                 font);
}

}  // namespace

void paintTransformCell(DrawSurface& surface, const TransformCell& c) {
    if (c.column == TransformColumn::Number)
        paintNumber(surface, c);
    else
        paintText(surface, c);
    // The lines run along the cell's last pixel column and row. Its top and left edges therefore
    // show the lines of the neighbouring cells rather than its own.
    const Pen line{kGridLine};
    const int right = c.cell.right - 1, bottom = c.cell.bottom - 1;
    surface.line({c.cell.left, bottom}, {right, bottom}, line);
    surface.line({right, c.cell.top}, {right, bottom}, line);
}

}  // namespace qorvel
