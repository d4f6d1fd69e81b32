/*
 * Adapts a core CellTable, whose cells come from a callback, to Qt's model interface for any
 * QTableView. data answers the display, alignment, background and foreground roles from one cell,
 * and headerData answers the captions of both headers. A one-cell cache lets the several role
 * queries for the same cell call the callback once; setTable and rowsChanged invalidate it.
 */
#include "ui/cell_table_model.h"

#include <QColor>
#include <algorithm>

#include "ui/image_surface.h"

namespace qorvel {

CellTableModel::CellTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void CellTableModel::setTable(CellTable table) {
    beginResetModel();
    table_ = std::move(table);
    // The new table may give different cells at the same position, so the cache is forgotten.
    cachedRow_ = cachedColumn_ = -1;
    endResetModel();
}

void CellTableModel::rowsChanged(int first, int last) {
    // The cache is forgotten even when the clamped range turns out empty.
    cachedRow_ = cachedColumn_ = -1;
    first = std::max(first, 0);
    last = std::min(last, table_.rows - 1);
    // A range entirely outside the table, or a table without columns, emits no signal.
    if (first > last || table_.columns == 0) return;
    Q_EMIT dataChanged(index(first, 0), index(last, table_.columns - 1));
}

int CellTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.rows;
}

int CellTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.columns;
}

const TableCell& CellTableModel::cellAt(int row, int column) const {
    if (row != cachedRow_ || column != cachedColumn_) {
        // A table without a cell callback shows default, empty cells. The returned reference is
        // overwritten by the next call for another cell.
        cached_ = table_.cell ? table_.cell(row, column) : TableCell{};
        cachedRow_ = row;
        cachedColumn_ = column;
    }
    return cached_;
}

QVariant CellTableModel::data(const QModelIndex& index, int role) const {
    // Indexes beyond the current table return an empty value rather than reaching the callback.
    if (!index.isValid() || index.row() >= table_.rows || index.column() >= table_.columns) return {};
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(cellAt(index.row(), index.column()).text);
        case Qt::TextAlignmentRole:
            // An empty value leaves the alignment to the view's default.
            return table_.centred ? QVariant(int(Qt::AlignCenter)) : QVariant();
        case Qt::BackgroundRole: {
            const auto& colour = cellAt(index.row(), index.column()).background;
            // A cell without a colour gives an empty value, so the view's own colour is used.
            return colour ? QVariant(toQColor(*colour)) : QVariant();
        }
        case Qt::ForegroundRole: {
            const auto& colour = cellAt(index.row(), index.column()).foreground;
            return colour ? QVariant(toQColor(*colour)) : QVariant();
        }
        default:
            return {};
    }
}

QVariant CellTableModel::captionData(const std::vector<std::string>& captions, int section, int role,
                                     bool centred) const {
    if (section < 0 || section >= static_cast<int>(captions.size())) return {};
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(captions[static_cast<std::size_t>(section)]);
        case Qt::TextAlignmentRole:
            return centred ? QVariant(int(Qt::AlignCenter)) : QVariant();
        case Qt::BackgroundRole:
            return table_.captionBackground ? QVariant(toQColor(*table_.captionBackground)) : QVariant();
        default:
            return {};
    }
}

QVariant CellTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal)
        return captionData(table_.columnCaptions, section, role, table_.centred);
    // The vertical header takes the row captions, with the same rules as the column captions.
    return captionData(table_.rowCaptions, section, role, table_.centred);
}

}  // namespace qorvel
