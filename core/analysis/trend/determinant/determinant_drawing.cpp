#include "core/analysis/trend/determinant/determinant_drawing.h"

#include "core/text/number_text.h"
#include "core/views/ball_picture.h"

namespace qorvel {
namespace {

constexpr int kCellStyle = 3;      // the opaque strip 3, stretched over a cell
constexpr int kCellTile = 4;       // a cell of a row and column that hold a hit
constexpr int kEmptyLineTile = 0;  // a cell of an empty row or column
constexpr int kDiscInset = 2;
constexpr int kCaptionGap = 10;
constexpr const char* kCaptionSample = "2007001期";

std::string cellText(int v) {
    return v == kEmptyCell ? std::string() : twoDigitText(v);
}

void drawCell(DrawSurface& s, Rect cell, int v, bool hit, int tile) {
    drawBallPicture(s, cell, kCellStyle, tile);
    if (hit) {
        const Rect disc{cell.left + kDiscInset, cell.top + kDiscInset, cell.right - kDiscInset,
                        cell.bottom - kDiscInset};
        s.ellipse(disc, Pen{kRed}, Brush{kRed});
    }
    const std::string text = cellText(v);
    if (text.empty()) return;
    Font font;
    font.size = kDeterminantFontSize;
    font.colour = hit ? kWhite : kBlack;
    const TextSize size = s.measureText(text, font);
    s.text({cell.left + (cell.width() - size.width) / 2, cell.top + (cell.height() - size.height) / 2}, text,
           font);
}

// Cells of an empty row or column are drawn on their own tile, without a disc. Each cell is drawn once
// with the tile it ends up with, which gives the same picture as drawing every cell first and the empty
// lines over them again, at half the cost.
void drawMatrix(DrawSurface& s, const Determinant& d, const DeterminantGeometry& g, Point origin,
                const DeterminantHits& hits) {
    std::vector<bool> emptyRow(static_cast<std::size_t>(d.rows) + 1, false),
        emptyColumn(static_cast<std::size_t>(d.columns) + 1, false);
    for (int i : hits.emptyRows) emptyRow[static_cast<std::size_t>(i)] = true;
    for (int j : hits.emptyColumns) emptyColumn[static_cast<std::size_t>(j)] = true;
    for (int i = 1; i <= d.rows; ++i)
        for (int j = 1; j <= d.columns; ++j) {
            const int x = origin.x + (j - 1) * g.cell, y = origin.y + (i - 1) * g.cell;
            const bool empty =
                emptyRow[static_cast<std::size_t>(i)] || emptyColumn[static_cast<std::size_t>(j)];
            const bool hit = hits.cells[static_cast<std::size_t>((i - 1) * d.columns + j - 1)];
            drawCell(s, {x, y, x + g.cell, y + g.cell}, d.cell(i, j), hit,
                     empty ? kEmptyLineTile : kCellTile);
        }
}

}  // namespace

std::optional<SelectionArea> drawDeterminants(DrawSurface& s, const DeterminantDrawing& o) {
    s.fill({0, 0, s.width(), s.height()}, kDeterminantBackground);
    if (!o.determinant || !o.page || !o.selection) return std::nullopt;
    const Determinant& d = *o.determinant;
    const DeterminantGeometry g =
        determinantGeometry(s.width(), s.height(), o.perPage, o.perRow, d.columns, d.rows);
    Font captionFont;
    captionFont.colour = kWhite;
    const int sampleWidth = s.measureText(kCaptionSample, captionFont).width;
    std::optional<SelectionArea> area;
    for (std::size_t k = 0; k < o.page->size(); ++k) {
        const DeterminantEntry& e = (*o.page)[k];
        const Point origin = matrixOrigin(g, static_cast<int>(k));
        const DeterminantHits hits = e.selection ? selectionHits(d, *o.selection) : drawHits(d, e.numbers);
        drawMatrix(s, d, g, origin, hits);
        s.text({origin.x + (g.width - sampleWidth) / 2, origin.y + g.height + kCaptionGap},
               determinantCaption(e), captionFont);
        if (e.selection) area = SelectionArea{g, origin};
    }
    return area;
}

}  // namespace qorvel
