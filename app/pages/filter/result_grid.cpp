/*
 * Sets up and fills the filter page's read-only result tables: setUpResultGrid fixes editing,
 * selection and row height once, and fillResultGrid rebuilds the headers and cells from strings
 * each time, colouring cells by column through resultCellBackground.
 */
#include "app/pages/filter/result_grid.h"

#include <QColor>
#include <QHeaderView>
#include <QTableWidget>

#include "core/analysis/filter/result_cells.h"
#include "ui/image_surface.h"

namespace qorvel {
namespace {
constexpr int kRowMargin = 6;
}  // namespace

// With a font 16 px high, the rows are 22 px high.
int resultRowHeight(const QWidget& grid) {
    return grid.fontMetrics().height() + kRowMargin;
}

void setUpResultGrid(QTableWidget* grid) {
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setVisible(false);
    // The height is taken from the grid's font at setup time, so a later font change does not
    // alter it.
    grid->verticalHeader()->setDefaultSectionSize(resultRowHeight(*grid));
}

void fillResultGrid(QTableWidget* grid, const std::vector<std::string>& headers,
                    const std::vector<std::vector<std::string>>& rows, int numberColumns) {
    // clear() drops the old items and header labels before the new shape is set.
    grid->clear();
    grid->setColumnCount(static_cast<int>(headers.size()));
    QStringList labels;
    for (const auto& h : headers) labels << QString::fromStdString(h);
    grid->setHorizontalHeaderLabels(labels);
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        // Each row fills only as many cells as it has strings, so cells past its end stay empty.
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(row[static_cast<std::size_t>(c)]));
            item->setTextAlignment(Qt::AlignCenter);
            // A cell whose column gets no colour keeps the grid's default background.
            if (const std::optional<Colour> colour = resultCellBackground(c, numberColumns))
                item->setBackground(toQColor(*colour));
            grid->setItem(r, c, item);
        }
    }
}

}  // namespace qorvel
