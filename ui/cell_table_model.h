// CellTableModel: the one table model of the desktop, an adapter that shows a core CellTable in any
// QTableView — texts, colours, alignment and the captions of the headers.
#pragma once

#include <QAbstractTableModel>

#include "core/views/cell_table.h"

namespace qorvel {

class CellTableModel : public QAbstractTableModel {
  public:
    explicit CellTableModel(QObject* parent = nullptr);

    // Shows a new table (the views forget their rows).
    void setTable(CellTable table);
    const CellTable& table() const { return table_; }
    // Rows first … last (0-based) read their cells again.
    void rowsChanged(int first, int last);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    const TableCell& cellAt(int row, int column) const;
    QVariant captionData(const std::vector<std::string>& captions, int section, int role, bool centred) const;

    CellTable table_;
    // A view asks for several roles of one cell in a row; the cell is read once for all of them.
    mutable int cachedRow_ = -1;
    mutable int cachedColumn_ = -1;
    mutable TableCell cached_;
};

}  // namespace qorvel
