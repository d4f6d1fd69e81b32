/*
 * Draws one table cell onto the canvas it points to: DrawBackground fills it and its four borders,
 * DrawLink joins its centre to another cell's centre, and DrawContent paints a picture, ellipse or
 * rectangle mark and then centred text. All of them size themselves through Extent, so a merged
 * cell is drawn across the whole merged area.
 */
#include "views/t_s_cell.h"

#include "views/ball_picture.h"

namespace qorvel {

void t_s_cell::Reset() {
    *this = t_s_cell();
    ClearContents();
}

void t_s_cell::ClearContents() {
    mark.kind = kMarkNone;
    linkOn = 0;
    text.clear();
    tag = 0;
}

Rect t_s_cell::Extent() const {
    int w = width;
    int h = height;
    // A merged cell reaches the far edge of mergeTarget: left 100 and a target at left 180 with
    // width 40 give w = 120. Without a target the cell keeps its own size.
    if (merged && mergeTarget) {
        w = mergeTarget->left + mergeTarget->width - left;
        h = mergeTarget->top + mergeTarget->height - top;
    }
    return {left, top, left + w, top + h};
}

Point t_s_cell::Centre() const {
    const Rect e = Extent();
    return {e.left + e.width() / 2, e.top + e.height() / 2};
}

void t_s_cell::DrawBackground() const {
    if (!canvas || !visible) return;
    const Rect e = Extent();
    const int w = e.width();
    const int h = e.height();
    // One pixel larger than the extent because a figure without an outline leaves out its right and
    // bottom edge: the fill covers exactly w by h pixels.
    canvas->rectangle({left, top, left + w + 1, top + h + 1}, Pen{background, 1, PenStyle::Clear},
                      Brush{background, false});
    // Borders come after the fill so it cannot hide them; each edge has its own colour, width and
    // style.
    if (!bordersOn) return;
    canvas->line({left, top}, {left, top + h}, Pen{leftColor, leftWidth, penStyleFromByte(leftStyle)});
    canvas->line({left + w, top}, {left + w, top + h},
                 Pen{rightColor, rightWidth, penStyleFromByte(rightStyle)});
    canvas->line({left, top}, {left + w, top}, Pen{topColor, topWidth, penStyleFromByte(topStyle)});
    canvas->line({left, top + h}, {left + w, top + h},
                 Pen{bottomColor, bottomWidth, penStyleFromByte(bottomStyle)});
}

void t_s_cell::DrawLink() const {
    if (!canvas || !linkOn || !linkTarget) return;
    const Point from = Centre();
    // The target's centre uses its own width and height, not its merged extent.
    const Point to{linkTarget->left + linkTarget->width / 2, linkTarget->top + linkTarget->height / 2};
    canvas->line(from, to, Pen{linkColor, linkWidth, PenStyle::Solid});
}

void t_s_cell::DrawContent() const {
    if (!canvas || !visible) return;
    const Rect e = Extent();
    const Point c = Centre();
    // A mark 10 wide centred at x 50 covers 45 to 55; an odd size loses a pixel to integer
    // halving.
    const Rect markRect{c.x - mark.markWidth / 2, c.y - mark.markHeight / 2, c.x + mark.markWidth / 2,
                        c.y + mark.markHeight / 2};
    const Pen markPen{mark.penColor, mark.penWidth, penStyleFromByte(mark.penStyle)};
    switch (mark.kind) {
        case kMarkPicture:
            // The picture fills the whole extent, not markRect; transparent picks the masked
            // style.
            DrawBallPicture(*canvas, e, mark.transparent ? kMaskedMarkStyle : kOpaqueMarkStyle, mark.tile);
            break;
        case kMarkEllipse:
            canvas->ellipse(markRect, markPen, Brush{mark.fillColor, false});
            break;
        case kMarkRectangle:
            canvas->rectangle(markRect, markPen, Brush{mark.fillColor, false});
            break;
        default:
            break;
    }
    // Text comes after the mark so it stays on top, centred on the extent by its measured size.
    if (text.empty()) return;
    const Font font{fontName, fontSize, fontColor, false};
    const TextSize size = canvas->measureText(text, font);
    canvas->text({e.left + e.width() / 2 - size.width / 2, e.top + e.height() / 2 - size.height / 2}, text,
                 font);
}

}  // namespace qorvel
