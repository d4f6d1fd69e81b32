/*
 * A QTableWidget that paints no items of its own: its delegate routes every cell to paintCell,
 * which wraps the QPainter in a PainterSurface, fills the cell white and calls the owner's cell
 * painter. During paintEvent the painting_ flag lets all cells share one surface, which is dropped
 * when the base painting ends; the overlay painter then draws over the viewport with a fresh
 * painter. Mouse presses are passed to the owner with the cell under them, and helpers set the
 * shape, fit the column widths and scroll by rows.
 */
#include "ui/cell_grid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "ui/image_surface.h"

namespace qorvel {

namespace {

constexpr int kRowHeight = 20;
constexpr int kCellPadding = 12;    // added to a fitted column's widest text
constexpr int kMeasuredRows = 300;  // the newest rows a fitted column is measured on
constexpr int kLeftIndent = 4;      // of left-aligned texts

class CellDelegate : public QStyledItemDelegate {
  public:
    explicit CellDelegate(CellGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The style's default drawing is skipped entirely; the owner's painter draws all there is.
        grid_->paintCell(painter, option.rect, index.row(), index.column());
    }

  private:
    CellGrid* grid_;
};

}  // namespace

CellGrid::CellGrid(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new CellDelegate(this));
    // The grid is display-only: it never edits a cell and never selects one.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::StrongFocus);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Rows have a fixed height of 20 px; scrollRows relies on it as its step.
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    setShowGrid(true);
    // Per-pixel scrolling makes the scroll bar values pixels, which scrollRows counts in.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Narrow number columns are the owner's choice, not the style's.
    horizontalHeader()->setMinimumSectionSize(8);
}

CellGrid::~CellGrid() = default;

void CellGrid::paintCell(QPainter* painter, const QRect& rect, int row, int col) const {
    // With no cell painter set, nothing is drawn, not even the white fill.
    if (!painter_) return;
    // Saving and restoring the painter keeps state the cell painter changes from leaking into the
    // next cell.
    painter->save();
    std::unique_ptr<PainterSurface> own;
    PainterSurface* surface = nullptr;
    if (painting_) {
        // The shared surface is rebuilt when a different QPainter arrives, since it wraps one
        // painter.
        if (!cellSurface_ || cellSurfacePainter_ != painter) {
            cellSurface_ =
                std::make_unique<PainterSurface>(*painter, viewport()->width(), viewport()->height());
            cellSurfacePainter_ = painter;
        }
        surface = cellSurface_.get();
    } else {
        // Painting outside paintEvent gets its own surface, destroyed when this call returns.
        own = std::make_unique<PainterSurface>(*painter, viewport()->width(), viewport()->height());
        surface = own.get();
    }
    const Rect cell = toRect(rect);
    surface->fill(cell, kWhite);
    painter_(*surface, cell, row, col);
    painter->restore();
}

void CellGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // The index is taken at the press position, which is in viewport coordinates; they are mapped
    // to global coordinates from the viewport.
    const QModelIndex index = indexAt(pos);
    QTableWidget::mousePressEvent(event);
    if (press_ && index.isValid())
        press_(index.row(), index.column(), event->button(), viewport()->mapToGlobal(pos));
}

}  // namespace qorvel

namespace qorvel {

void CellGrid::showHeaderRow(RgbColour background) {
    horizontalHeader()->show();
    // Fixed sections keep the widths set by the owner; the user cannot drag them.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(%1,%2,%3); color: black;"
                       " border: 0px; border-right: 1px solid #d0d0d0; padding: 0px; }")
            .arg(background.r)
            .arg(background.g)
            .arg(background.b));
}

void CellGrid::paintEvent(QPaintEvent* event) {
    painting_ = true;
    QTableWidget::paintEvent(event);
    // The cached surface refers to the base class's painter, which is finished by now, so it is
    // dropped before anything else paints.
    painting_ = false;
    cellSurface_.reset();
    cellSurfacePainter_ = nullptr;
    if (!overlay_) return;
    QPainter painter(viewport());
    PainterSurface surface(painter, viewport()->width(), viewport()->height());
    overlay_(surface);
}

void CellGrid::keepLastRowInView() {
    setResizeHandler([this] {
        // Only a grid whose cursor is on its last row scrolls; a cursor elsewhere keeps its scroll
        // position.
        if (rowCount() > 0 && currentRow() == rowCount() - 1) scrollToBottom();
    });
}

void CellGrid::setShape(const std::vector<std::string>& captions, int rows) {
    setColumnCount(static_cast<int>(captions.size()));
    setRowCount(rows);
    QStringList labels;
    for (const std::string& c : captions) labels << QString::fromStdString(c);
    // The labels are shown only once showHeaderRow has made the header visible.
    setHorizontalHeaderLabels(labels);
}

void CellGrid::fitColumnsToTexts(const std::vector<std::string>& captions,
                                 const std::vector<std::vector<std::string>>& rows) {
    // A 1 x 1 surface serves only to measure texts in the default font.
    ImageSurface probe(1, 1);
    const Font font;
    const int rowCount = static_cast<int>(rows.size());
    for (std::size_t c = 0; c < captions.size(); ++c) {
        int width = probe.measureText(captions[c], font).width;
        // Only the newest kMeasuredRows rows count: with 1000 rows, rows 700 to 999 are measured.
        // Rows shorter than the captions are skipped for the missing columns.
        for (int r = std::max(0, rowCount - kMeasuredRows); r < rowCount; ++r) {
            const auto& row = rows[static_cast<std::size_t>(r)];
            if (c < row.size()) width = std::max(width, probe.measureText(row[c], font).width);
        }
        setColumnWidth(static_cast<int>(c), width + kCellPadding);
    }
}

void CellGrid::showLastRow(int column) {
    if (rowCount() == 0) return;
    setCurrentCell(rowCount() - 1, column);
    scrollToBottom();
}

bool CellGrid::scrollRows(int rows) {
    QScrollBar* bar = verticalScrollBar();
    const int before = bar->value();
    // Example: 3 rows down moves the bar 60 px. QScrollBar clamps the value to its range, so at
    // the end the value stays unchanged and the result is false.
    bar->setValue(before + rows * verticalHeader()->defaultSectionSize());
    return bar->value() != before;
}

void drawCellText(DrawSurface& surface, const Rect& cell, const std::string& text, const Font& font,
                  CellAlignment alignment) {
    const TextSize size = surface.measureText(text, font);
    // Example: a cell 60 px wide and a text 40 px wide give x = cell.left + 10 when centred;
    // left-aligned text starts 4 px in.
    const int x = alignment == CellAlignment::Left ? cell.left + kLeftIndent
                                                   : cell.left + (cell.width() - size.width) / 2;
    surface.text({x, cell.top + (cell.height() - size.height) / 2}, text, font);
}

void CellGrid::resizeEvent(QResizeEvent* event) {
    // The base class runs first, so the handler sees the new viewport size.
    QTableWidget::resizeEvent(event);
    if (resized_) resized_();
}

}  // namespace qorvel
