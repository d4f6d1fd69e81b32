#include "app/pages/trend/data_tables_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "ui/cell_grid.h"

namespace qorvel {

namespace {

constexpr RgbColour kHeaderColour{255, 203, 179};
constexpr Colour kStripe = rgbColour(246, 248, 252);
constexpr Colour kMainNumberText = rgbColour(200, 0, 0);
constexpr Colour kSpecialNumberText = rgbColour(0, 0, 200);

}  // namespace

DataTablesView::DataTablesView(TrendPage* page, QWidget* parent) : TrendSubPage(page, parent) {
    tableTabs_ = new QTabWidget(this);
    tableTabs_->setObjectName("pc_sjb");
    for (int k = 0; k < kDataTableCount; ++k) {
        auto* grid = new CellGrid(tableTabs_);
        grid->setObjectName(QStringLiteral("sg_sjb%1").arg(k + 1));
        grid->showHeaderRow(kHeaderColour);
        grid->setCellPainter([this, k](DrawSurface& s, const Rect& cell, int row, int col) {
            paintCell(k, s, cell, row, col);
        });
        grid->keepLastRowInView();
        grids_[k] = grid;
        tableTabs_->addTab(grid, QStringLiteral("数据表%1").arg(k + 1));
    }
    refreshButton_ = new QPushButton(QString::fromUtf8("刷新"), this);
    refreshButton_->setObjectName("b_sjb_refresh");
    connect(refreshButton_, &QPushButton::clicked, this, [this] { refresh(); });
    auto* bar = new QHBoxLayout;
    bar->addWidget(refreshButton_);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(tableTabs_, 1);
}

void DataTablesView::refresh() {
    const Workspace& ws = workspace();
    mainColumns_ = ws.params.mainCount;
    numberColumns_ = ws.params.mainCount + ws.params.specialCount;
    for (int k = 0; k < kDataTableCount; ++k) {
        tables_[k] = buildDataTable(ws, k + 1);
        fillGrid(k);
    }
}

void DataTablesView::fillGrid(int k) {
    const DataTable& t = tables_[k];
    CellGrid* grid = grids_[k];
    grid->setShape(t.header, static_cast<int>(t.rows.size()));
    grid->fitColumnsToTexts(t.header, t.rows);
    grid->showLastRow();
    grid->repaintCells();
}

void DataTablesView::paintCell(int k, DrawSurface& s, const Rect& cell, int row, int col) {
    const DataTable& t = tables_[k];
    if (row >= static_cast<int>(t.rows.size()) || col >= static_cast<int>(t.rows[row].size())) return;
    if (row % 2 == 1) s.fill(cell, kStripe);
    Font font;
    font.colour = col == 0                ? kBlue
                  : col <= mainColumns_   ? kMainNumberText
                  : col <= numberColumns_ ? kSpecialNumberText
                                          : kBlack;
    drawCellText(s, cell, t.rows[row][col], font);
}

bool DataTablesView::scrollStep(int direction) {
    return grids_[tableTabs_->currentIndex()]->scrollRows(direction);
}

}  // namespace qorvel
