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
    cb_zhb1sh_zb = makeCombo(this, "cb_zhb1sh_zb");
    for (const ConversionIndicator& i : conversionIndicators())
        cb_zhb1sh_zb->addItem(fromUtf8(conversionIndicatorItem(i)));
    cb_zhb1sh_param1 = levelChoice(this, "cb_zhb1sh_param1", kDefaultKillLevelFrom);
    cb_zhb1sh_param2 = levelChoice(this, "cb_zhb1sh_param2", kDefaultKillLevelTo);
    cb_zhb1sh_qsfrom = makeCombo(this, "cb_zhb1sh_qsfrom");
    cb_zhb1sh_qsto = makeCombo(this, "cb_zhb1sh_qsto");
    cb_zhb1sh_shwidth = makeCombo(this, "cb_zhb1sh_shwidth");
    for (int w = kWidthFrom; w <= kWidthTo; w += kWidthStep) cb_zhb1sh_shwidth->addItem(QString::number(w));
    b_zhb1sh_refresh = makeButton(this, "b_zhb1sh_refresh", "刷新");
    pb_zhb1sh = named(new QProgressBar(this), "pb_zhb1sh");
    pb_zhb1sh->setRange(0, 1);
    pb_zhb1sh->setValue(0);
    sg_zhb1sh = named(new CellGrid(this), "sg_zhb1sh");
    sg_zhb1sh->showHeaderRow(kHeaderColour);
    sg_zhb1sh->setCellPainter(
        [this](DrawSurface& s, const Rect& cell, int row, int col) { paintCell(s, cell, row, col); });
    // A sheet laid out before its tab had its size keeps the hit rate in view once it gets it.
    sg_zhb1sh->setResizeHandler([this] {
        if (sg_zhb1sh->rowCount() > 0 && sg_zhb1sh->currentRow() == sg_zhb1sh->rowCount() - 1)
            sg_zhb1sh->scrollToBottom();
    });

    auto* first = new QHBoxLayout;
    first->addWidget(makeLabel(this, "要杀号指标"));
    first->addWidget(cb_zhb1sh_zb);
    first->addWidget(cb_zhb1sh_param1);
    first->addWidget(makeLabel(this, "<=转换表使用范围<="));
    first->addWidget(cb_zhb1sh_param2);
    first->addSpacing(8);
    first->addWidget(cb_zhb1sh_qsfrom);
    first->addWidget(makeLabel(this, "<=分析期数<="));
    first->addWidget(cb_zhb1sh_qsto);
    first->addStretch();
    auto* second = new QHBoxLayout;
    second->addWidget(makeLabel(this, "杀号列的宽度："));
    second->addWidget(cb_zhb1sh_shwidth);
    second->addWidget(b_zhb1sh_refresh);
    second->addWidget(pb_zhb1sh, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(first);
    layout->addLayout(second);
    layout->addWidget(sg_zhb1sh, 1);

    connect(b_zhb1sh_refresh, &QPushButton::clicked, this, [this] { rebuild(); });
    connect(cb_zhb1sh_shwidth, &QComboBox::currentIndexChanged, this, [this] { setTextColumnWidths(); });
}

void ConversionKillTab::fillRanges() {
    const DrawStore& store = workspace().mainStore;
    QStringList issues;
    for (int r = 1; r <= store.count(); ++r) issues << QString::number(store.row(r).fields[0]);
    fillIssues(cb_zhb1sh_qsfrom, issues, 0, false);
    fillIssues(cb_zhb1sh_qsto, issues, static_cast<int>(issues.size()) - 1, true);
}

void ConversionKillTab::rebuild() {
    const DrawStore& store = workspace().mainStore;
    const int first = store.keyRowOfIssue(cb_zhb1sh_qsfrom->currentText().toInt());
    int last = store.keyRowOfIssue(cb_zhb1sh_qsto->currentText().toInt());
    // A first issue not in the history builds nothing; a last one not in it means the last draw.
    if (first == 0) return;
    if (last == 0) last = store.count();
    const std::string item = toUtf8(cb_zhb1sh_zb->currentText());
    const KillRange range{item.substr(0, item.find(' ')), cb_zhb1sh_param1->currentIndex() + 1,
                          cb_zhb1sh_param2->currentIndex() + 1, first, last};
    b_zhb1sh_refresh->setEnabled(false);
    pb_zhb1sh->setRange(0, std::max(1, last - first + 1));
    pb_zhb1sh->setValue(0);
    // The window keeps painting and the bar moves while the sheet is worked out; input waits.
    sheet_ = buildKillSheet(workspace(), range, [this](int done, int) {
        pb_zhb1sh->setValue(done);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    b_zhb1sh_refresh->setEnabled(true);
    fillGrid();
}

void ConversionKillTab::fillGrid() {
    const int columns = static_cast<int>(sheet_.header.size());
    sg_zhb1sh->setColumnCount(columns);
    sg_zhb1sh->setRowCount(static_cast<int>(sheet_.rows.size()));
    QStringList captions;
    for (const std::string& c : sheet_.header) captions << fromUtf8(c);
    sg_zhb1sh->setHorizontalHeaderLabels(captions);
    for (int c = 0; c < columns; ++c) sg_zhb1sh->setColumnWidth(c, kColumnWidths[c]);
    sg_zhb1sh->setColumnHidden(kSpecialColumn, !workspace().params.hasSpecial);
    setTextColumnWidths();
    if (sg_zhb1sh->rowCount() > 0) {
        sg_zhb1sh->setCurrentCell(sg_zhb1sh->rowCount() - 1, 0);
        sg_zhb1sh->scrollToBottom();
    }
    sg_zhb1sh->repaintCells();
}

void ConversionKillTab::setTextColumnWidths() {
    if (sg_zhb1sh->columnCount() <= kPositionsColumn) return;
    const int width = cb_zhb1sh_shwidth->currentText().toInt();
    sg_zhb1sh->setColumnWidth(kKillsColumn, width);
    sg_zhb1sh->setColumnWidth(kPositionsColumn, width);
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
