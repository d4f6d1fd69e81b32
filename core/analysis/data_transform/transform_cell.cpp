/*
 * Builds and paints the data-transformation grid. transformGrid copies one table row per stored
 * draw, plus the number range, zone count and zone bounds, from the workspace. TransformGrid::cell
 * turns a (row, column) of that grid into a TransformCell. The row after the last draw is the
 * selection row, whose balls come from the caller's selection flags. paintTransformCell paints
 * such a cell. transformCellTable exposes the same cells' texts and column captions to the table
 * view by reference, so the grid and selection must stay alive while the table is shown.
 */
#include "core/analysis/data_transform/transform_cell.h"

#include <algorithm>

#include "core/text/number_text.h"
#include "core/views/ball_picture.h"
#include "core/views/view_colours.h"

namespace qorvel {
namespace {

constexpr int kHighestNumberColumn = 63;  // the grid has columns for main numbers up to 63
constexpr const char* kIssueCaption = "期号";
constexpr const char* kSelectionCaption = "选号区";
constexpr const char* kForecastCaption = "预测区";
constexpr int kBallStyle = 2;  // the masked 46-pixel balls of the tables
constexpr int kMainBallTile = 0;
constexpr int kTextPadding = 3;  // pixels between the cell's edges and a left-aligned text
constexpr Colour kIssueText = rgbColour(0, 0, 255);
constexpr Colour kDrawText = rgbColour(0, 128, 0);
constexpr Colour kSelectedText = rgbColour(255, 255, 255);
constexpr Colour kGridLine = rgbColour(220, 220, 220);

// The offset that centres `extent` in `space`. Measured sizes are whole pixels rounded up, so the half
// pixel is rounded up too, which puts the text where the toolkit's own centring puts it.
int centred(int space, int extent) {
    // For example, a space of 30 and an extent of 17 give (30 - 17 + 1) / 2 = 7, leaving 6 pixels
    // on the far side.
    return (space - extent + 1) / 2;
}

Colour surfaceColour(const RgbColour& c) {
    return rgbColour(c.r, c.g, c.b);
}

Colour numberBackground(int zone) {
    return surfaceColour(zone % 2 == 1 ? omission_colours::kZoneB : omission_colours::kZoneA);
}

Colour numberText(const TransformCell& c) {
    if (!c.ball) return surfaceColour(omission_colours::kOmissionText);
    return c.selectionRow ? kSelectedText : surfaceColour(omission_colours::kDrawnNumberText);
}

void paintNumber(DrawSurface& surface, const TransformCell& c) {
    surface.fill(c.cell, numberBackground(c.zone));
    if (c.ball) drawBallPicture(surface, c.cell, kBallStyle, kMainBallTile);
    if (c.text.empty()) return;
    Font font = c.font;
    font.bold = c.ball;
    font.colour = numberText(c);
    const TextSize size = surface.measureText(c.text, font);
    surface.text({c.cell.left + centred(c.cell.width(), size.width),
                  c.cell.top + centred(c.cell.height(), size.height)},
                 c.text, font);
}

void paintText(DrawSurface& surface, const TransformCell& c) {
    surface.fill(c.cell, kWhite);
    if (c.text.empty()) return;
    Font font = c.font;
    font.bold = false;
    font.colour = c.column == TransformColumn::Issue ? kIssueText : kDrawText;
    const TextSize size = surface.measureText(c.text, font);
    surface.text({c.cell.left + kTextPadding, c.cell.top + centred(c.cell.height(), size.height)}, c.text,
                 font);
}

}  // namespace

void paintTransformCell(DrawSurface& surface, const TransformCell& c) {
    if (c.column == TransformColumn::Number)
        paintNumber(surface, c);
    else
        paintText(surface, c);
    const Pen line{kGridLine};
    const int right = c.cell.right - 1, bottom = c.cell.bottom - 1;
    surface.line({c.cell.left, bottom}, {right, bottom}, line);
    surface.line({right, c.cell.top}, {right, bottom}, line);
}

TransformCell TransformGrid::cell(int row, int column, const SelectionFlags& selection) const {
    TransformCell c;
    // The selection row is index rows.size(), the row just after the last draw.
    const bool selectionRowCell = row == selectionRow();
    if (isNumberColumn(column)) {
        const int x = numberAt(column);
        c.column = TransformColumn::Number;
        // On the selection row a ball shows only for an x in 1…kSelectionNumbers that is flagged.
        // The range check keeps the index inside the flags for any column number above that count.
        // Other rows ask whether the draw holds x.
        c.ball = selectionRowCell ? x >= 1 && x <= kSelectionNumbers && selection[static_cast<std::size_t>(x)]
                                  : holdsNumber(rows[static_cast<std::size_t>(row)], x);
        c.zone = zoneBounds.zoneOf(zones, x);
        c.selectionRow = selectionRowCell;
        // A number cell gets its two-digit text only where a ball is, so paintNumber stops after
        // the background of an empty cell.
        if (c.ball) c.text = twoDigitText(x);
        return c;
    }
    // Column 0 is the issue. Any other column that is not a number column is treated as the draw
    // text; in the table that is column numberCount() + 1.
    c.column = column == 0 ? TransformColumn::Issue : TransformColumn::DrawText;
    if (selectionRowCell) {
        // The selection row has only a caption in the issue column; its draw-text cell stays
        // empty.
        if (column == 0) c.text = kSelectionCaption;
        return c;
    }
    const TransformTableRow& drawRow = rows[static_cast<std::size_t>(row)];
    if (column == 0)
        c.text = drawRow.issue == kForecastIssue ? kForecastCaption : std::to_string(drawRow.issue);
    else
        c.text = drawRow.text;
    return c;
}

TransformGrid transformGrid(const Workspace& ws, int zones, bool withSpecials) {
    TransformGrid grid;
    grid.from = ws.params.mainFrom;
    // Number columns above 63 are dropped. If mainTo is below mainFrom, numberCount() is 0 and
    // only the issue and text columns remain.
    grid.to = std::min(ws.params.mainTo, kHighestNumberColumn);
    grid.zones = zones;
    grid.zoneBounds = ws.zones;
    const DrawStore& store = ws.mainStore;
    grid.rows.reserve(static_cast<std::size_t>(store.count()));
    // The store is read 1-based, rows 1…count, which fills grid rows 0…count-1 in store order.
    for (int r = 1; r <= store.count(); ++r)
        grid.rows.push_back(transformTableRow(store.row(r).fields, ws.params, withSpecials));
    return grid;
}

CellTable transformCellTable(const TransformGrid& grid, const SelectionFlags& selection) {
    CellTable cells;
    // One table row per draw plus the selection row. The columns are the issue, the numbers and
    // the draw text.
    cells.rows = grid.selectionRow() + 1;
    cells.columns = grid.numberCount() + 2;
    cells.columnCaptions.push_back(kIssueCaption);
    for (int column = 1; column <= grid.numberCount(); ++column)
        cells.columnCaptions.push_back(std::to_string(grid.numberAt(column)));
    // The draw-text column has an empty caption.
    cells.columnCaptions.emplace_back();
    cells.cell = [&grid, &selection](int row, int column) {
        // Only the text is passed; both colours are left unset.
        return TableCell{grid.cell(row, column, selection).text, std::nullopt, std::nullopt};
    };
    return cells;
}

}  // namespace qorvel
