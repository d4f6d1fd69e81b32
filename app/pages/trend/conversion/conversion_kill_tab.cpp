#include "app/pages/trend/conversion/conversion_kill_tab.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/analysis/trend/conversion/conversion_table.h"
#include "app/app_state.h"
#include "ui/cell_grid.h"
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

// Fills an issue combo, keeping its choice while that issue is still there, else choosing `fallback`; with
// `followLast` a choice of the last issue moves on to the new last one.
void fillIssues(QComboBox* c, const QStringList& issues, int fallback, bool followLast) {
    const QString kept = c->currentText();
    const bool onLast = c->count() == 0 || c->currentIndex() == c->count() - 1;
    c->clear();
    c->addItems(issues);
    const int at = c->findText(kept);
    c->setCurrentIndex(at >= 0 && !(followLast && onLast) ? at : fallback);
}

}  // namespace

ConversionKillTab::ConversionKillTab(QWidget* parent) : QWidget(parent) {
    setObjectName("ts_zhb1sh");
    indicatorBox_ = makeCombo(this, "cb_zhb1sh_zb");
    for (const ConversionIndicator& i : conversionIndicators())
        indicatorBox_->addItem(fromUtf8(conversionIndicatorItem(i)));
    firstLevelBox_ = levelChoice(this, "cb_zhb1sh_param1", kDefaultKillLevelFrom);
    lastLevelBox_ = levelChoice(this, "cb_zhb1sh_param2", kDefaultKillLevelTo);
    fromIssueBox_ = makeCombo(this, "cb_zhb1sh_qsfrom");
    toIssueBox_ = makeCombo(this, "cb_zhb1sh_qsto");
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
    sheetGrid_->setResizeHandler([this] {
        if (sheetGrid_->rowCount() > 0 && sheetGrid_->currentRow() == sheetGrid_->rowCount() - 1)
            sheetGrid_->scrollToBottom();
    });

    auto* first = new QHBoxLayout;
    first->addWidget(makeLabel(this, "要杀号指标"));
    first->addWidget(indicatorBox_);
    first->addWidget(firstLevelBox_);
    first->addWidget(makeLabel(this, "<=转换表使用范围<="));
    first->addWidget(lastLevelBox_);
    first->addSpacing(8);
    first->addWidget(fromIssueBox_);
    first->addWidget(makeLabel(this, "<=分析期数<="));
    first->addWidget(toIssueBox_);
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
    const DrawStore& store = workspace().mainStore;
    QStringList issues;
    for (int r = 1; r <= store.count(); ++r) issues << QString::number(store.row(r).fields[0]);
    fillIssues(fromIssueBox_, issues, 0, false);
    fillIssues(toIssueBox_, issues, static_cast<int>(issues.size()) - 1, true);
}

void ConversionKillTab::rebuild() {
    const DrawStore& store = workspace().mainStore;
    const int first = store.keyRowOfIssue(fromIssueBox_->currentText().toInt());
    int last = store.keyRowOfIssue(toIssueBox_->currentText().toInt());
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
    sheetGrid_->setColumnCount(columns);
    sheetGrid_->setRowCount(static_cast<int>(sheet_.rows.size()));
    QStringList captions;
    for (const std::string& c : sheet_.header) captions << fromUtf8(c);
    sheetGrid_->setHorizontalHeaderLabels(captions);
    for (int c = 0; c < columns; ++c) sheetGrid_->setColumnWidth(c, kColumnWidths[c]);
    sheetGrid_->setColumnHidden(kSpecialColumn, !workspace().params.hasSpecial);
    setTextColumnWidths();
    if (sheetGrid_->rowCount() > 0) {
        sheetGrid_->setCurrentCell(sheetGrid_->rowCount() - 1, 0);
        sheetGrid_->scrollToBottom();
    }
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
    const std::string& text = *texts[col];
    Font font;
    const TextSize size = s.measureText(text, font);
    // The long kill texts read from the left; the short ones are centred.
    const bool left = col == kKillsColumn || col == kPositionsColumn;
    const int x = left ? cell.left + 4 : cell.left + (cell.width() - size.width) / 2;
    s.text({x, cell.top + (cell.height() - size.height) / 2}, text, font);
}

}  // namespace qorvel
