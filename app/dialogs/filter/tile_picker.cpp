/*
 * The tile variant of the value picker. One ValueTile per value 0..kTilePickerLastValue is created
 * once, and the base ValuePickerDialog holds the selection. A click toggles the value in
 * selection_ and refreshValues repaints every tile from it. showRange hides the tiles outside the
 * current range, packs the rest from the top left twenty to a row, and sizes the area to fit.
 */
#include "app/dialogs/filter/tile_picker.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace qorvel {

namespace {
constexpr int kTileSize = 25;
// A step of 30 for 25-pixel tiles leaves a 5-pixel gap between tiles.
constexpr int kTileStep = 30;
constexpr int kTileOrigin = 5;
constexpr int kTilesPerRow = 20;
const QColor kTileColour(53, 191, 202);
const QColor kChosenTileColour(227, 28, 199);
}  // namespace

// One tile: a coloured square with its value centred; a click toggles it.
class ValueTile : public QWidget {
  public:
    ValueTile(int value, QWidget* parent) : QWidget(parent), value_(value) {
        setObjectName(QStringLiteral("tile_%1").arg(value));
        setFixedSize(kTileSize, kTileSize);
        setCursor(Qt::PointingHandCursor);
    }
    void setChosen(bool chosen) {
        // An unchanged state skips the repaint.
        if (chosen_ == chosen) return;
        chosen_ = chosen;
        update();
    }
    std::function<void(int)> onClick;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), chosen_ ? kChosenTileColour : kTileColour);
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, QString::number(value_));
    }
    void mousePressEvent(QMouseEvent* e) override {
        // Only left clicks toggle, and only when a handler is set.
        if (e->button() == Qt::LeftButton && onClick) onClick(value_);
    }

  private:
    int value_;
    bool chosen_ = false;
};

TilePicker::TilePicker(QWidget* parent) : ValuePickerDialog(kTilePickerLastValue, "f_tilepicker", parent) {
    auto* column = new QVBoxLayout(this);
    tileArea_ = new QWidget(this);
    tileArea_->setObjectName("p_tiles");
    for (int v = 0; v <= kTilePickerLastValue; ++v) {
        auto* tile = new ValueTile(v, tileArea_);
        tile->onClick = [this](int value) {
            selection_.toggle(value);
            // Repainting from selection_ rather than flipping the tile keeps every tile in step
            // with the shared selection.
            refreshValues();
        };
        tiles_[static_cast<std::size_t>(v)] = tile;
    }
    // The tiles are placed with move() instead of a layout, so showRange sets the area's size
    // itself.
    column->addWidget(tileArea_, 0, Qt::AlignLeft);
    // In this picker the button row comes before the criteria group in the tab chain.
    QHBoxLayout* buttonRow = makeButtonRow();
    // makeButtonRow is called before makeCriteria so that the buttons come first in the tab chain.
    makeCriteria({});
    finishColumn(column, buttonRow);
}

void TilePicker::showRange() {
    const int from = selection_.from();
    // max with 0 keeps an inverted range from giving a negative count.
    const int count = std::max(0, selection_.to() - from + 1);
    for (int v = 0; v <= kTilePickerLastValue; ++v) {
        ValueTile* tile = tiles_[static_cast<std::size_t>(v)];
        const bool shown = selection_.inRange(v);
        tile->setVisible(shown);
        if (!shown) continue;
        // k counts from the start of the range: with from 10, value 35 has k 25, so row 1, column
        // 5, at (155, 35).
        const int k = v - from;
        tile->move(kTileOrigin + (k % kTilesPerRow) * kTileStep,
                   kTileOrigin + (k / kTilesPerRow) * kTileStep);
    }
    // At least one row, so an empty range still leaves a strip; 41 values need 3 rows and a height
    // of 95.
    const int rows = std::max(1, (count + kTilesPerRow - 1) / kTilesPerRow);
    // The width always fits 20 tiles (605 pixels), however few are shown.
    tileArea_->setFixedSize(kTileOrigin + kTilesPerRow * kTileStep, kTileOrigin + rows * kTileStep);
}

void TilePicker::refreshValues() {
    for (int v = 0; v <= kTilePickerLastValue; ++v)
        tiles_[static_cast<std::size_t>(v)]->setChosen(selection_.isChosen(v));
}

}  // namespace qorvel
