#include "app/pages/tdsh/kill_grid_model.h"

#include <QColor>
#include <QPainter>

#include "analysis/tdsh/kill_list_cell.h"
#include "ui/image_surface.h"

namespace qorvel {
namespace {

QColor qcolor(const KillRgb& c) {
    return QColor(c.r, c.g, c.b);
}

}  // namespace

void KillGridModel::setGrid(KillGrid grid) {
    beginResetModel();
    grid_ = std::move(grid);
    selected_ = -1;
    endResetModel();
}

void KillGridModel::setSelectedRow(int row) {
    if (row == selected_) return;
    const int previous = selected_;
    selected_ = row;
    for (int r : {previous, row})
        if (r >= 0 && r < grid_.rows) Q_EMIT dataChanged(index(r, 0), index(r, grid_.columns - 1));
}

int KillGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.rows;
}

int KillGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.columns;
}

QVariant KillGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= grid_.rows || index.column() >= grid_.columns) return {};
    const int r = index.row();
    const int c = index.column();
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(grid_.at(r, c).text);
        case Qt::BackgroundRole:
            return qcolor(killCellColours(grid_, r, c, r == selected_).background);
        case Qt::ForegroundRole:
            return qcolor(killCellColours(grid_, r, c, r == selected_).text);
        default:
            return {};
    }
}

void KillListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const KillGrid& grid = model_.grid();
    if (!isKillListCell(grid, index.row(), index.column())) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    // The last value may run past the cell; it is cut off at the cell's edge.
    painter->setClipRect(option.rect, Qt::IntersectClip);
    PainterSurface surface(*painter, option.rect.right() + 1, option.rect.bottom() + 1);
    paintKillListCell(surface, {&grid, index.row(), index.row() == model_.selectedRow(),
                                fromQRect(option.rect), surfaceFont(option.font)});
    painter->restore();
}

}  // namespace qorvel
