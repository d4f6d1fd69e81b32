// The result grid of a banker or kill sub-page: the engine's KillGrid shown through the table adapter,
// with the cell colours the engine gives and the selected row, and a delegate that paints the drawn
// numbers of the list column red.
#pragma once

#include <QStyledItemDelegate>

#include "core/killbanker/kill_run.h"
#include "ui/cell_table_model.h"

namespace qorvel {

class KillGridModel : public CellTableModel {
  public:
    using CellTableModel::CellTableModel;

    void setGrid(KillGrid grid);
    const KillGrid& grid() const { return grid_; }
    // The selected row is painted green (data rows only); −1 selects none.
    void setSelectedRow(int row);
    int selectedRow() const { return selected_; }

  private:
    KillGrid grid_;
    int selected_ = -1;
};

// Paints a list cell token by token: a value that was drawn on the row's draw in red, the others black.
class KillListDelegate : public QStyledItemDelegate {
  public:
    KillListDelegate(const KillGridModel& model, QObject* parent)
        : QStyledItemDelegate(parent), model_(model) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    const KillGridModel& model_;
};

}  // namespace qorvel
