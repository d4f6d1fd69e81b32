#include "app/pages/trend/conversion/conversion_table_tab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <sstream>

#include "app/app_state.h"
#include "app/handover.h"
#include "core/engine/derived_series.h"
#include "core/text/file_io.h"
#include "core/text/number_text.h"
#include "ui/cell_grid.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

constexpr int kIssueWidth = 64, kNumbersWidth = 170, kValueWidth = 110, kLevelWidth = 50;
constexpr int kDefaultColumn = 1;  // 转换1
constexpr int kFixedColumns = 3;   // 期数, 开奖号, the value
constexpr RgbColour kHeaderColour{231, 239, 255};
constexpr Colour kIssueText = kBlue;
constexpr Colour kNumbersText = rgbColour(200, 0, 0);
constexpr const char* kExportFilter = "转换结果(*.txt)|*.txt";
constexpr const char* kExportTitle = "导出转换结果";

}  // namespace

ConversionTableTab::ConversionTableTab(QWidget* parent) : QWidget(parent) {
    setObjectName("ts_zhb1_table");
    cb_zhb1_zb = makeCombo(this, "cb_zhb1_zb");
    for (const ConversionIndicator& i : conversionIndicators())
        cb_zhb1_zb->addItem(fromUtf8(conversionIndicatorItem(i)));
    b_zhb1_refresh = makeButton(this, "b_zhb1_refresh", "刷新");
    sg_zhb1 = named(new CellGrid(this), "sg_zhb1");
    sg_zhb1->showHeaderRow(kHeaderColour);
    sg_zhb1->setCellPainter(
        [this](DrawSurface& s, const Rect& cell, int row, int col) { paintCell(s, cell, row, col); });
    sg_zhb1->setResizeHandler([this] {
        if (sg_zhb1->rowCount() > 0 && sg_zhb1->currentRow() == sg_zhb1->rowCount() - 1)
            sg_zhb1->scrollToBottom();
    });
    cb_zhb1_dc = makeCombo(this, "cb_zhb1_dc");
    for (int k = 0; k <= kConversionLevels; ++k) cb_zhb1_dc->addItem(fromUtf8(conversionColumnName(k)));
    cb_zhb1_dc->setCurrentIndex(kDefaultColumn);
    e_zhb1_qz = makeEdit(this, "e_zhb1_qz");
    b_zhb1_dyz = makeButton(this, "b_zhb1_dyz", "计算对应值");
    e_zhb1_dyz = makeEdit(this, "e_zhb1_dyz");
    e_zhb1_dyz->setReadOnly(true);
    b_zhb1_export = makeButton(this, "b_zhb1_export", "导出指定列");
    b_zhb1_zbpx = makeButton(this, "b_zhb1_zbpx", "指标剖析");

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QString::fromUtf8("指标"), this));
    top->addWidget(cb_zhb1_zb);
    top->addWidget(b_zhb1_refresh);
    top->addStretch();
    auto* tools = new QHBoxLayout;
    tools->addWidget(new QLabel(QString::fromUtf8("要分析的列"), this));
    tools->addWidget(cb_zhb1_dc);
    tools->addWidget(new QLabel(QString::fromUtf8("此列的预测期取值"), this));
    tools->addWidget(e_zhb1_qz);
    tools->addWidget(b_zhb1_dyz);
    tools->addWidget(new QLabel(QString::fromUtf8("对应指标值"), this));
    tools->addWidget(e_zhb1_dyz);
    tools->addWidget(b_zhb1_export);
    tools->addWidget(b_zhb1_zbpx);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(sg_zhb1, 1);
    layout->addLayout(tools);

    connect(b_zhb1_refresh, &QPushButton::clicked, this, [this] { rebuild(); });
    connect(cb_zhb1_zb, &QComboBox::currentIndexChanged, this, [this] { rebuild(); });
    connect(b_zhb1_dyz, &QPushButton::clicked, this, [this] { computeCorresponding(); });
    connect(b_zhb1_export, &QPushButton::clicked, this, [this] { exportColumn(); });
    connect(b_zhb1_zbpx, &QPushButton::clicked, this, [this] { dissectColumn(); });
    connect(sg_zhb1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() < kFixedColumns) return;
        cb_zhb1_dc->setCurrentIndex(index.column() - kFixedColumns + 1);
        dissectColumn();
    });
}

std::string ConversionTableTab::code() const {
    const std::string item = toUtf8(cb_zhb1_zb->currentText());
    return item.substr(0, item.find(' '));
}

int ConversionTableTab::chosenLevel() const {
    return cb_zhb1_dc->currentIndex();
}

void ConversionTableTab::rebuild() {
    Workspace& ws = workspace();
    table_ = std::make_unique<ConversionTable>(buildConversionTable(ws, code()));
    numbers_.clear();
    for (int r = 1; r <= ws.mainStore.count(); ++r)
        numbers_.push_back(conversionNumbersText(ws.mainStore.row(r), ws.params, true));
    const int rows = table_->cascade.rows();
    const std::vector<std::string> header = conversionHeader(table_->caption, kConversionLevels, true);
    sg_zhb1->setColumnCount(static_cast<int>(header.size()));
    sg_zhb1->setRowCount(rows);
    QStringList captions;
    for (const std::string& c : header) captions << fromUtf8(c);
    sg_zhb1->setHorizontalHeaderLabels(captions);
    // The default width first: setting it later would undo the widths of the first three columns.
    sg_zhb1->horizontalHeader()->setDefaultSectionSize(kLevelWidth);
    sg_zhb1->setColumnWidth(0, kIssueWidth);
    sg_zhb1->setColumnWidth(1, kNumbersWidth);
    sg_zhb1->setColumnWidth(2, kValueWidth);
    if (rows > 0) {
        sg_zhb1->setCurrentCell(rows - 1, 0);
        sg_zhb1->scrollToBottom();
    }
    sg_zhb1->repaintCells();
}

std::string ConversionTableTab::cellText(int row, int col) const {
    if (col == 0) return conversionIssueText(table_->issues[static_cast<std::size_t>(row)]);
    if (col == 1) return numbers_[static_cast<std::size_t>(row)];
    return std::to_string(table_->cascade.at(row, col - 2));
}

void ConversionTableTab::paintCell(DrawSurface& s, const Rect& cell, int row, int col) {
    if (!table_ || row >= table_->cascade.rows() || col - 2 > table_->cascade.levels()) return;
    Font font;
    font.colour = col == 0 ? kIssueText : col == 1 ? kNumbersText : kBlack;
    const std::string text = cellText(row, col);
    const TextSize size = s.measureText(text, font);
    s.text({cell.left + (cell.width() - size.width) / 2, cell.top + (cell.height() - size.height) / 2}, text,
           font);
}

void ConversionTableTab::computeCorresponding() {
    if (!table_) rebuild();
    std::vector<int32_t> wanted;
    std::istringstream in(toUtf8(e_zhb1_qz->text()));
    std::string token;
    while (in >> token) {
        const auto v = parseWholeNumber(token);
        if (!v) {
            showMessage(invalidNumberMessage(fromUtf8(token)), this);
            return;
        }
        wanted.push_back(*v);
    }
    QStringList values;
    for (int32_t v : correspondingValues(table_->cascade, chosenLevel(), wanted))
        values << QString::number(v);
    e_zhb1_dyz->setText(values.join(' '));
}

void ConversionTableTab::exportColumn() {
    if (!table_) rebuild();
    QString path =
        platform().files->saveFileIn(this, QString::fromUtf8(kExportTitle), fileDialogFilter(kExportFilter),
                                     fromUtf8(workspace().programFolder.string()));
    if (path.isEmpty()) return;
    if (!path.contains(".txt")) path += ".txt";
    const Status saved =
        writeFileAtomically(path.toStdString(), joinGbkLines(conversionExportLines(*table_, chosenLevel())));
    if (!saved) showMessage(fromUtf8(saved.error()), this);
}

void ConversionTableTab::dissectColumn() {
    if (!table_) rebuild();
    CursorReturn back(workspace().mainStore);
    handover::openDissection(conversionDissection(*table_, chosenLevel(), workspace().params.mainCount));
}

}  // namespace qorvel
