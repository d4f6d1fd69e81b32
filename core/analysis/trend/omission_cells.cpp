/*
 * Paints the omission grid one cell at a time from an OmissionCellsView. paintOmissionCell sorts a
 * (row, col) into the issue column, last column, number columns, selection row or statistics rows,
 * and paintColumnCell handles the number columns with zone background, mark or omission text and
 * the cb_specshow filter. paintOmissionDrawnMark repaints only a drawn mark, so marks can be laid
 * back over what drawOmissionLine drew. Both cell painters return without drawing when the view
 * has no table or the cell lies outside the grid.
 */
#include "core/analysis/trend/omission_cells.h"

#include "core/analysis/trend/number_ordering.h"
#include "core/views/ball_picture.h"
#include "core/views/view_colours.h"

namespace qorvel {

namespace {

constexpr int kLineWidth = 2;

Colour colourOf(RgbColour c) {
    return rgbColour(c.r, c.g, c.b);
}

// Centring uses integer halves of the leftover width and height; empty text draws nothing.
void centredText(DrawSurface& s, const Rect& cell, const std::string& text, Colour colour) {
    if (text.empty()) return;
    Font font;
    font.colour = colour;
    const TextSize size = s.measureText(text, font);
    s.text({cell.left + (cell.width() - size.width) / 2, cell.top + (cell.height() - size.height) / 2}, text,
           font);
}

void paintMark(DrawSurface& s, const Rect& cell, const OmissionCellsView& view, int tile,
               const std::string& text, Colour textColour) {
    // The mark is inset one pixel on each side, but its number is centred on the whole cell.
    const Rect inner{cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1};
    drawBallPicture(s, inner, view.ball ? kOmissionBallStyle : kOmissionSquareStyle, tile);
    if (view.numberOnMark) centredText(s, cell, text, textColour);
}

void paintColumnCell(DrawSurface& s, const Rect& cell, const OmissionCellsView& view, int row, int slot) {
    using namespace omission_colours;
    const OmissionTable& table = *view.table;
    const int n = table.ordering.numbers[static_cast<std::size_t>(slot)];
    // Without zones, or for a slot past their end, the cell takes zone 0's background.
    const int zone = view.zones && slot < static_cast<int>(view.zones->size()) ? (*view.zones)[slot] : 0;
    s.fill(cell, colourOf(zoneBackground(zone)));
    const std::string caption = table.columnCaption(slot);
    // The selection row ignores the cb_specshow filter; a view without selectedTile shows every
    // caption in black, unmarked.
    if (row == omissionSelectionRow(table)) {
        const int tile = view.selectedTile ? view.selectedTile(n) : -1;
        if (tile >= 0)
            paintMark(s, cell, view, tile, caption, kWhite);
        else
            centredText(s, cell, caption, kBlack);
        return;
    }
    // A filtered-out number keeps its zone background but shows no mark or omission.
    if (!passesSpecShow(view.specShow, n)) return;
    const OmissionCell& c = table.rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(slot)];
    if (c.drawn)
        paintMark(s, cell, view, kOmissionDrawnTile, table.cellText(c), colourOf(kDrawnNumberText));
    else
        centredText(s, cell, table.cellText(c), colourOf(kOmissionText));
}

}  // namespace

void paintOmissionCell(DrawSurface& s, const Rect& cell, const OmissionCellsView& view, int row, int col) {
    using namespace omission_colours;
    if (!view.table) return;
    const OmissionTable& table = *view.table;
    const int slots = static_cast<int>(table.ordering.numbers.size());
    const int dataRows = static_cast<int>(table.rows.size());
    if (row < 0 || row >= omissionGridRows(table) || col < 0 || col > slots + 1) return;
    if (row > dataRows) {  // the statistics rows; the header above them counts as row 0
        // k runs 0…4 for the five rows after the selection row; the bounds check against
        // omissionGridRows keeps it within the captions.
        const std::size_t k = static_cast<std::size_t>(row - dataRows - 1);
        s.fill(cell, colourOf((row + 1) % 2 == 1 ? kStatisticsOdd : kStatisticsEven));
        // statisticsRows puts the caption at index 0, so grid column col reads index col directly;
        // the last column stays empty.
        if (col == 0)
            centredText(s, cell, kOmissionStatisticsCaptions[k], kBlack);
        else if (col <= slots && view.statistics && k < view.statistics->size())
            centredText(s, cell, (*view.statistics)[k][static_cast<std::size_t>(col)], kBlack);
        return;
    }
    // The selection row shows its caption in column 0 and nothing in the last column.
    if (col == 0) {
        centredText(
            s, cell,
            row == dataRows ? kSelectionRowCaption : table.rows[static_cast<std::size_t>(row)].issueText,
            kBlue);
    } else if (col == slots + 1) {
        if (row < dataRows)
            centredText(s, cell, table.rows[static_cast<std::size_t>(row)].numbersText, kGreen);
    } else {
        paintColumnCell(s, cell, view, row, col - 1);
    }
}

void paintOmissionDrawnMark(DrawSurface& s, const Rect& cell, const OmissionCellsView& view, int row,
                            int col) {
    if (!view.table) return;
    const OmissionTable& table = *view.table;
    const int slots = static_cast<int>(table.ordering.numbers.size());
    // Only data rows and number columns hold marks; the selection and statistics rows are refused.
    if (row < 0 || row >= static_cast<int>(table.rows.size()) || col < 1 || col > slots) return;
    const OmissionCell& c =
        table.rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col - 1)];
    // Nothing is filled here, so what was painted around the mark stays.
    if (!c.drawn || !passesSpecShow(view.specShow, table.ordering.numbers[static_cast<std::size_t>(col - 1)]))
        return;
    paintMark(s, cell, view, kOmissionDrawnTile, table.cellText(c),
              colourOf(omission_colours::kDrawnNumberText));
}

void drawOmissionLine(DrawSurface& surface, const std::vector<Point>& centres) {
    const Pen pen{kOmissionLineColour, kLineWidth, PenStyle::Solid};
    // Each segment needs both ends placed, so a row with x < 0 drops the segments to it and from
    // it; fewer than two centres draw nothing.
    for (std::size_t i = 1; i < centres.size(); ++i)
        if (centres[i - 1].x >= 0 && centres[i].x >= 0) surface.line(centres[i - 1], centres[i], pen);
}

}  // namespace qorvel
