#include "core/views/grid_cell.h"

#include "core/views/ball_picture.h"

namespace qorvel {

void GridCell::reset() {
    *this = GridCell();
    clearContents();
}

void GridCell::clearContents() {
    mark.kind = kMarkNone;
    linkOn = 0;
    text.clear();
    tag = 0;
}

Rect GridCell::extent() const {
    int w = width;
    int h = height;
    if (merged && mergeTarget) {
        w = mergeTarget->left + mergeTarget->width - left;
        h = mergeTarget->top + mergeTarget->height - top;
    }
    return {left, top, left + w, top + h};
}

Point GridCell::centre() const {
    const Rect e = extent();
    return {e.left + e.width() / 2, e.top + e.height() / 2};
}

void GridCell::drawBackground() const {
    if (!canvas || !visible) return;
    const Rect e = extent();
    const int w = e.width();
    const int h = e.height();
    // One pixel larger than the extent because a figure without an outline leaves out its right and
    // bottom edge: the fill covers exactly w by h pixels.
    canvas->rectangle({left, top, left + w + 1, top + h + 1}, Pen{background, 1, PenStyle::Clear},
                      Brush{background, false});
    if (!bordersOn) return;
    canvas->line({left, top}, {left, top + h}, Pen{leftColor, leftWidth, penStyleFromByte(leftStyle)});
    canvas->line({left + w, top}, {left + w, top + h},
                 Pen{rightColor, rightWidth, penStyleFromByte(rightStyle)});
    canvas->line({left, top}, {left + w, top}, Pen{topColor, topWidth, penStyleFromByte(topStyle)});
    canvas->line({left, top + h}, {left + w, top + h},
                 Pen{bottomColor, bottomWidth, penStyleFromByte(bottomStyle)});
}

void GridCell::drawLink() const {
    if (!canvas || !linkOn || !linkTarget) return;
    const Point from = centre();
    const Point to{linkTarget->left + linkTarget->width / 2, linkTarget->top + linkTarget->height / 2};
    canvas->line(from, to, Pen{linkColor, linkWidth, PenStyle::Solid});
}

void GridCell::drawContent() const {
    if (!canvas || !visible) return;
    const Rect e = extent();
    const Point c = centre();
    const Rect markRect{c.x - mark.markWidth / 2, c.y - mark.markHeight / 2, c.x + mark.markWidth / 2,
                        c.y + mark.markHeight / 2};
    const Pen markPen{mark.penColor, mark.penWidth, penStyleFromByte(mark.penStyle)};
    switch (mark.kind) {
        case kMarkPicture:
            drawBallPicture(*canvas, e, mark.transparent ? kMaskedMarkStyle : kOpaqueMarkStyle, mark.tile);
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
    if (text.empty()) return;
    const Font font{fontName, fontSize, fontColor, false};
    const TextSize size = canvas->measureText(text, font);
    canvas->text({e.left + e.width() / 2 - size.width / 2, e.top + e.height() / 2 - size.height / 2}, text,
                 font);
}

}  // namespace qorvel
