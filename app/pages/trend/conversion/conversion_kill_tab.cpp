#include "app/pages/trend/conversion/conversion_kill_tab.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "core/analysis/trend/conversion/conversion_table.h"
#include "ui/cell_grid.h"
#include "ui/issue_range_picker.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

constexpr int kWidthFrom = 500, kWidthTo = 1200, kWidthStep = 100;
constexpr int kSpecialColumn = 2;
constexpr int kKillsColumn = 4, kPositionsColumn = 6;
constexpr int kColumnWidths[] = {70, 160, 60, 110, 500, 70, 500};
constexpr RgbColour kHeaderColour{231, 239, 255};
constexpr Colour kCorrectRow = rgbColour(139, 248, 145);
constexpr Colour kForecastRow = rgbColour(255, 250, 205);
constexpr Colour kRateRow = rgbColour(255, 219, 247);

QComboBox* levelChoice(QWidget* parent, const char* name, int preset) {
    QComboBox* c = makeCombo(parent, name);
    for (int k = 1; k <= kConversionLevels; ++k) c->addItem(QString::number(k));
    c->setCurrentIndex(preset - 1);
    return c;
}

}  // namespace

ConversionKillTab::ConversionKillTab(QWidget* parent) : QWidget(parent) {
    setObjectName("ts_zhb1sh");
    indicatorBox_ = makeCombo(this, "cb_zhb1sh_zb");
    for (const ConversionIndicator& i : conversionIndicators())
        indicatorBox_->addItem(fromUtf8(conversionIndicatorItem(i)));
    firstLevelBox_ = levelChoice(this, "cb_zhb1sh_param1", kDefaultKillLevelFrom);
    lastLevelBox_ = levelChoice(this, "cb_zhb1sh_param2", kDefaultKillLevelTo);
    // The sheet starts at the oldest draw unless the user chose otherwise.
    range_ = new IssueRangePicker(this, "cb_zhb1sh_qsfrom", "cb_zhb1sh_qsto", [](int) { return 1; });
    killColumnWidthBox_ = makeCombo(this, "cb_zhb1sh_shwidth");
    for (int w = kWidthFrom; w <= kWidthTo; w += kWidthStep) killColumnWidthBox_->addItem(QString::number(w));
    refreshButton_ = makeButton(this, "b_zhb1sh_refresh", "刷新");
    progressBar_ = named(new QProgressBar(this), "pb_zhb1sh");
    progressBar_->setRange(0, 1);
    progressBar_->setValue(0);
    sheetGrid_ = named(new CellGrid(this), "sg_zhb1sh");
    sheetGrid_->showHeaderRow(kHeaderColour);
    sheetGrid_->setCellPainter(
        [this](DrawSurface& s, const Rect& cell, int row, int col) { paintCell(s, cell, row, col); });
    // A sheet laid out before its tab had its size keeps the hit rate in view once it gets it.
    sheetGrid_->keepLastRowInView();

    auto* first = new QHBoxLayout;
    first->addWidget(makeLabel(this, "要杀号指标"));
    first->addWidget(indicatorBox_);
    first->addWidget(firstLevelBox_);
    first->addWidget(makeLabel(this, "<=转换表使用范围<="));
    first->addWidget(lastLevelBox_);
    first->addSpacing(8);
    first->addWidget(range_->from());
    first->addWidget(makeLabel(this, "<=分析期数<="));
    first->addWidget(range_->to());
    first->addStretch();
    auto* second = new QHBoxLayout;
    second->addWidget(makeLabel(this, "杀号列的宽度："));
    second->addWidget(killColumnWidthBox_);
    second->addWidget(refreshButton_);
    second->addWidget(progressBar_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(first);
    layout->addLayout(second);
    layout->addWidget(sheetGrid_, 1);

    connect(refreshButton_, &QPushButton::clicked, this, [this] { rebuild(); });
    connect(killColumnWidthBox_, &QComboBox::currentIndexChanged, this, [this] { setTextColumnWidths(); });
}

void ConversionKillTab::fillRanges() {
    range_->refill(issueTexts(workspace().mainStore));
}

void ConversionKillTab::rebuild() {
    const DrawStore& store = workspace().mainStore;
    const int first = store.keyRowOfIssue(range_->from()->currentText().toInt());
    int last = store.keyRowOfIssue(range_->to()->currentText().toInt());
    // A first issue not in the history builds nothing; a last one not in it means the last draw.
    if (first == 0) return;
    if (last == 0) last = store.count();
    const std::string item = toUtf8(indicatorBox_->currentText());
    const KillRange range{item.substr(0, item.find(' ')), firstLevelBox_->currentIndex() + 1,
                          lastLevelBox_->currentIndex() + 1, first, last};
    refreshButton_->setEnabled(false);
    progressBar_->setRange(0, std::max(1, last - first + 1));
    progressBar_->setValue(0);
    // The window keeps painting and the bar moves while the sheet is worked out; input waits.
    sheet_ = buildKillSheet(workspace(), range, [this](int done, int) {
        progressBar_->setValue(done);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    refreshButton_->setEnabled(true);
    fillGrid();
}

void ConversionKillTab::fillGrid() {
    const int columns = static_cast<int>(sheet_.header.size());
    sheetGrid_->setShape(sheet_.header, static_cast<int>(sheet_.rows.size()));
    for (int c = 0; c < columns; ++c) sheetGrid_->setColumnWidth(c, kColumnWidths[c]);
    sheetGrid_->setColumnHidden(kSpecialColumn, !workspace().params.hasSpecial);
    setTextColumnWidths();
    sheetGrid_->showLastRow();
    sheetGrid_->repaintCells();
}

void ConversionKillTab::setTextColumnWidths() {
    if (sheetGrid_->columnCount() <= kPositionsColumn) return;
    const int width = killColumnWidthBox_->currentText().toInt();
    sheetGrid_->setColumnWidth(kKillsColumn, width);
    sheetGrid_->setColumnWidth(kPositionsColumn, width);
}

void ConversionKillTab::paintCell(DrawSurface& s, const Rect& cell, int row, int col) {
    if (row >= static_cast<int>(sheet_.rows.size())) return;
    const KillSheetRow& r = sheet_.rows[static_cast<std::size_t>(row)];
    const bool forecast = row + 2 == static_cast<int>(sheet_.rows.size());
    const bool rate = row + 1 == static_cast<int>(sheet_.rows.size());
    if (r.highlighted) s.fill(cell, kCorrectRow);
    if (forecast) s.fill(cell, kForecastRow);
    if (rate) s.fill(cell, kRateRow);
    const std::string* texts[] = {&r.issue, &r.numbers, &r.special,  &r.value,
                                  &r.kills, &r.correct, &r.positions};
    // The long kill texts read from the left; the short ones are centred.
    const bool left = col == kKillsColumn || col == kPositionsColumn;
    drawCellText(s, cell, *texts[col], Font{}, left ? CellAlignment::Left : CellAlignment::Centred);
}

}  // namespace qorvel
