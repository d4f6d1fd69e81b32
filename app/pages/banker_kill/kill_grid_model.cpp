#include "app/pages/banker_kill/kill_grid_model.h"

#include <QPainter>

#include "core/analysis/banker_kill/kill_grid_cells.h"
#include "core/analysis/banker_kill/kill_list_cell.h"
#include "ui/image_surface.h"

namespace qorvel {

void KillGridModel::setGrid(KillGrid grid) {
    // The views let go of the old grid before it is replaced.
    setTable({});
    grid_ = std::move(grid);
    selected_ = -1;
    setTable(killCellTable(grid_, selected_));
}

void KillGridModel::setSelectedRow(int row) {
    if (row == selected_) return;
    const int previous = selected_;
    selected_ = row;
    for (int r : {previous, row})
        if (r >= 0) rowsChanged(r, r);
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
