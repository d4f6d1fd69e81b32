// ComboTableGrid: the cell grid of 形态图表 and 指标拼图 over a table of texts — a header row in view,
// every column as wide as its widest text (or a fixed width from a given column on), striped rows, the
// issues in blue, the numbers in red, and the cursor on the last row.
#pragma once

#include "core/analysis/trend/combination/pattern_table.h"
#include "ui/cell_grid.h"

namespace qorvel {

class ComboTableGrid : public CellGrid {
  public:
    explicit ComboTableGrid(const QString& name, QWidget* parent = nullptr);

    // Shows the table; columns from `fixedFrom` on get `fixedWidth` pixels (all measured when negative).
    void showTable(ComboTable table, int fixedFrom = -1, int fixedWidth = 0);
    // Sets the width of the columns from `fixedFrom` on without rebuilding.
    void setFixedWidth(int fixedFrom, int fixedWidth);
    const ComboTable& table() const { return table_; }

  private:
    void paintTableCell(DrawSurface& s, const Rect& cell, int row, int col) const;

    ComboTable table_;
};

}  // namespace qorvel
