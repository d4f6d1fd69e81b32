/*
 * Builds the "关联分析" sheet. The position combos, the "主号不对位" check, the issue-tail combo and the
 * chained indicator rows together make an AssociationFilter. rebuild passes that filter to
 * buildAssociationTable under a stoppable progress pass, keeps the result in table_ and shows it
 * through a CellTableModel. Position and tail changes rebuild at once. The indicator check boxes
 * take effect only when "确定" copies them into inUse_, and picked values take effect at the next
 * rebuild. A double-click dissects a column of table_, and the export writes lines from table_ as
 * last built.
 */
#include "app/pages/more_charts/association_page.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/handover.h"
#include "core/analysis/trend/data_tables.h"
#include "core/combos/value_criteria.h"
#include "core/draws/import_export.h"
#include "core/text/file_io.h"
#include "core/text/number_text.h"
#include "ui/cell_table_model.h"
#include "ui/label_width.h"
#include "ui/pass_progress.h"
#include "ui/platform.h"

namespace qorvel {

namespace {

// One caption per indicator row, in row order.
constexpr const char* kIndicatorCaptions[kAssociationIndicators] = {"指标一", "指标二", "指标三"};
// The value range handed to the value picker for every indicator formula.
constexpr int kValueFrom = 0;
constexpr int kValueTo = 1000;
constexpr int kPositionValues = 49;  // "00" … "49"
constexpr const char* kExportSpecialQuestion = "是否有蓝号，如果有蓝号请选yes,如果没有请选no.";

// Background of the grid's column headers, applied through a style sheet.
const QColor kHeaderBackground(255, 203, 179);

// Each value is followed by two spaces: {3, 12} gives "3  12  ". An empty vector gives empty text,
// which filter() reads as an unrestricted indicator.
QString allowedText(const std::vector<int32_t>& values) {
    QString text;
    for (int32_t v : values) text += QString::number(v) + QStringLiteral("  ");
    return text;
}

}  // namespace

MoreChartsAssociationPage::MoreChartsAssociationPage(QWidget* parent) : QWidget(parent) {
    setObjectName("ts_glfx");
    auto* filters = new QHBoxLayout;
    for (int k = 0; k < kAssociationPositions; ++k) {
        positionLabels_[k] = new QLabel(this);
        positionLabels_[k]->setObjectName(QStringLiteral("l_glfx_pos_%1").arg(k + 1));
        positionBoxes_[k] = new QComboBox(this);
        positionBoxes_[k]->setObjectName(QStringLiteral("cb_glfx_%1").arg(k + 1));
        positionBoxes_[k]->addItem(QStringLiteral("all"));
        // Index 0 is "all" and index v+1 is value v; filter() subtracts 1, so "all" becomes -1 and
        // "00" becomes 0.
        for (int v = 0; v <= kPositionValues; ++v) positionBoxes_[k]->addItem(fromUtf8(twoDigitText(v)));
        filters->addWidget(positionLabels_[k]);
        filters->addWidget(positionBoxes_[k]);
        // Connected after the items are added, so filling the combo does not start a rebuild.
        connect(positionBoxes_[k], &QComboBox::currentIndexChanged, this, [this] { rebuild(); });
    }
    anyMainPositionCheck_ = new QCheckBox(QStringLiteral("主号不对位"), this);
    anyMainPositionCheck_->setObjectName("cb_glfx_bdw");
    issueTailBox_ = new QComboBox(this);
    issueTailBox_->setObjectName("cb_glfx_qhw");
    issueTailBox_->addItem(QStringLiteral("all"));
    // The same layout as the position combos: "all" first, then the digits 0 to 9 at indices 1 to
    // 10.
    for (int d = 0; d <= 9; ++d) issueTailBox_->addItem(QString::number(d));
    filters->addWidget(anyMainPositionCheck_);
    filters->addWidget(new QLabel(QStringLiteral("期号尾"), this));
    filters->addWidget(issueTailBox_);
    filters->addStretch();
    connect(anyMainPositionCheck_, &QCheckBox::toggled, this, [this] { rebuild(); });
    connect(issueTailBox_, &QComboBox::currentIndexChanged, this, [this] { rebuild(); });

    auto* indicators = new QGridLayout;
    for (int k = 0; k < kAssociationIndicators; ++k) {
        IndicatorRow& row = indicatorRows_[k];
        // For row k=0 the names become cb_glfx_zb1, e_glfx_zb1_choice, b_glfx_zb1_choice,
        // e_glfx_zb1_qz and b_glfx_zb1_qz.
        const QString base = QStringLiteral("glfx_zb%1").arg(k + 1);
        row.use = new QCheckBox(QString::fromUtf8(kIndicatorCaptions[k]), this);
        row.use->setObjectName(QStringLiteral("cb_") + base);
        row.formula = new QLineEdit(this);
        row.formula->setObjectName(QStringLiteral("e_") + base + QStringLiteral("_choice"));
        row.choose = new QPushButton(QStringLiteral("选择"), this);
        row.choose->setObjectName(QStringLiteral("b_") + base + QStringLiteral("_choice"));
        row.values = new QLineEdit(this);
        row.values->setObjectName(QStringLiteral("e_") + base + QStringLiteral("_qz"));
        // Read-only, so the allowed values change only through the "取值" picker and stay in step
        // with allowed_.
        row.values->setReadOnly(true);
        row.pickValues = new QPushButton(QStringLiteral("取值"), this);
        row.pickValues->setObjectName(QStringLiteral("b_") + base + QStringLiteral("_qz"));
        indicators->addWidget(row.use, k, 0);
        indicators->addWidget(row.formula, k, 1);
        indicators->addWidget(row.choose, k, 2);
        indicators->addWidget(row.values, k, 3);
        indicators->addWidget(row.pickValues, k, 4);
        // Each lambda captures its row index by value, so every row's buttons act on their own
        // row.
        connect(row.use, &QCheckBox::toggled, this, [this, k] { indicatorToggled(k); });
        connect(row.choose, &QPushButton::clicked, this, [this, k] { chooseIndicator(k); });
        connect(row.pickValues, &QPushButton::clicked, this, [this, k] { chooseValues(k); });
    }
    indicators->setColumnStretch(1, 2);
    indicators->setColumnStretch(3, 3);

    okButton_ = new QPushButton(QStringLiteral("确定"), this);
    okButton_->setObjectName("b_glfx_ok");
    hintLabel_ = new QLabel(QStringLiteral("双击图表的某一列，进入详细分析"), this);
    hintLabel_->setObjectName("l_glfx_hint");
    countLabel_ = new QLabel(this);
    countLabel_->setObjectName("l_glfx");
    letTextOverflow(countLabel_);
    exportNextDrawsButton_ = new QPushButton(QStringLiteral("导出下期系列开奖数据"), this);
    exportNextDrawsButton_->setObjectName("b_glfx_next_dc");
    auto* actions = new QHBoxLayout;
    actions->addWidget(okButton_);
    actions->addWidget(hintLabel_);
    actions->addStretch();
    actions->addWidget(countLabel_);
    actions->addWidget(exportNextDrawsButton_);
    // Ticking a row alone leaves the table as it is; only this copy into inUse_ followed by a
    // rebuild applies the ticks.
    connect(okButton_, &QPushButton::clicked, this, [this] {
        for (int k = 0; k < kAssociationIndicators; ++k) inUse_[k] = indicatorRows_[k].use->isChecked();
        rebuild();
    });
    connect(exportNextDrawsButton_, &QPushButton::clicked, this, [this] { exportNextDraws(); });

    associationGrid_ = new QTableView(this);
    associationGrid_->setObjectName("sg_glfx");
    // The model is a child of the grid and goes with it.
    model_ = new CellTableModel(associationGrid_);
    associationGrid_->setModel(model_);
    associationGrid_->verticalHeader()->hide();
    associationGrid_->verticalHeader()->setDefaultSectionSize(20);
    associationGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    associationGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    associationGrid_->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(%1,%2,%3); color: black; }")
            .arg(kHeaderBackground.red())
            .arg(kHeaderBackground.green())
            .arg(kHeaderBackground.blue()));
    associationGrid_->horizontalHeader()->setHighlightSections(false);
    connect(associationGrid_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { dissectColumn(index.column()); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addLayout(indicators);
    layout->addLayout(actions);
    layout->addWidget(associationGrid_, 1);

    // Only the first indicator row is open to a tick at start; each tick opens the next.
    for (int k = 0; k < kAssociationIndicators; ++k) indicatorToggled(k);
    typeChanged();
}

void MoreChartsAssociationPage::typeChanged() {
    // A position with no caption from the lottery type shows its 1-based number instead.
    const std::vector<std::string> captions = numberCaptions(workspace());
    for (int k = 0; k < kAssociationPositions; ++k)
        positionLabels_[k]->setText(k < static_cast<int>(captions.size()) ? fromUtf8(captions[k])
                                                                          : QString::number(k + 1));
}

// Ticking a row opens its controls and the next row's check box; unticking closes them and unticks the
// rows below it.
void MoreChartsAssociationPage::indicatorToggled(int k) {
    const bool on = indicatorRows_[k].use->isChecked();
    for (QWidget* w :
         {static_cast<QWidget*>(indicatorRows_[k].formula), static_cast<QWidget*>(indicatorRows_[k].choose),
          static_cast<QWidget*>(indicatorRows_[k].values),
          static_cast<QWidget*>(indicatorRows_[k].pickValues)})
        w->setEnabled(on);
    if (k + 1 < kAssociationIndicators) {
        // Unticking the next row emits its toggled signal, which runs indicatorToggled for that
        // row in turn, so the unticking cascades to the bottom row.
        if (!on) indicatorRows_[k + 1].use->setChecked(false);
        indicatorRows_[k + 1].use->setEnabled(on);
    }
}

void MoreChartsAssociationPage::chooseIndicator(int k) {
    // A cancelled choice returns nothing and leaves the formula text as it was.
    if (const std::optional<std::string> target = handover::chooseIndicator(this, QStringLiteral("选择指标")))
        indicatorRows_[k].formula->setText(fromUtf8(*target));
}

void MoreChartsAssociationPage::chooseValues(int k) {
    Workspace& ws = workspace();
    const std::string formula = toUtf8(indicatorRows_[k].formula->text().trimmed());
    // The request is built from the trimmed formula, the fixed value range and the row's current
    // allowed values.
    const ValuePickerRequest request = formulaPickerRequest(ws, formula, kValueFrom, kValueTo, allowed_[k]);
    const std::optional<std::vector<int32_t>> values = handover::pickValues(*this, request);
    // Cancel keeps the earlier values; a new choice is stored and shown but is used only at the
    // next rebuild.
    if (!values) return;
    allowed_[k] = *values;
    indicatorRows_[k].values->setText(allowedText(allowed_[k]));
}

AssociationFilter MoreChartsAssociationPage::filter() const {
    AssociationFilter f;
    // Subtracting 1 turns the "all" entry into -1 and each value entry into its own number.
    for (int k = 0; k < kAssociationPositions; ++k) f.positions[k] = positionBoxes_[k]->currentIndex() - 1;
    f.anyMainPosition = anyMainPositionCheck_->isChecked();
    f.issueTail = issueTailBox_->currentIndex() - 1;
    for (int k = 0; k < kAssociationIndicators; ++k) {
        // Only rows flagged by the last "确定" go into the filter, so a row ticked since then is
        // left out.
        if (!inUse_[k]) continue;
        AssociationIndicator indicator;
        indicator.formula = toUtf8(indicatorRows_[k].formula->text());
        // A row with no picked values passes its formula but restricts nothing.
        indicator.restricted = !indicatorRows_[k].values->text().trimmed().isEmpty();
        indicator.allowed = allowed_[k];
        f.indicators.push_back(std::move(indicator));
    }
    return f;
}

void MoreChartsAssociationPage::rebuild() {
    UiPassProgress pass(this, QStringLiteral("正在计算公式，请稍候..."));
    AssociationTable table = buildAssociationTable(workspace(), filter(), pass.callback());
    // A stopped pass returns before table_ or the model is touched, so the old table stays on
    // screen.
    if (table.stopped) return;
    // The model is emptied, then table_ is replaced, then the model is refilled from the new
    // table.
    model_->setTable({});
    table_ = std::move(table);
    model_->setTable(associationCellTable(table_));
    const QFontMetrics metrics(associationGrid_->font());
    const int issueWidth = metrics.horizontalAdvance(QStringLiteral("  2008001  "));
    const int otherWidth = metrics.horizontalAdvance(QStringLiteral(" 红号一 "));
    for (int c = 0; c < table_.columnCount(); ++c)
        associationGrid_->setColumnWidth(c, c == 0 || c == table_.half() ? issueWidth : otherWidth);
    if (!table_.rows.empty()) {
        // Selects the last row in column 1 and scrolls it into view; an empty table skips this.
        associationGrid_->setCurrentIndex(model_->index(static_cast<int>(table_.rows.size()) - 1, 1));
        associationGrid_->scrollToBottom();
    }
    countLabel_->setText(fromUtf8(associationCountText(table_)));
}

void MoreChartsAssociationPage::dissectColumn(int column) {
    // Returns nothing for a column that gives no series, and then the double-click does nothing.
    const std::optional<DissectionInput> input =
        associationColumnSeries(table_, column, workspace().params.mainCount);
    if (input) handover::openDissection(*input, handover::DissectionWindow::Modal, this);
}

void MoreChartsAssociationPage::exportNextDraws() {
    const QString chosen =
        platform().files->saveFile(this, QString::fromUtf8(kExportTitle), fileDialogFilter(kExportFilter));
    // An empty file name means the dialog was cancelled, and nothing is asked or written.
    if (chosen.isEmpty()) return;
    const QString name = fromUtf8(withTextExtension(toUtf8(chosen)));
    // The answer decides whether the exported lines include the special number.
    const bool withSpecial = askYesNo(QString::fromUtf8(kExportSpecialQuestion), QString(), this);
    const std::vector<std::string> lines = associationExportLines(table_, withSpecial);
    // The lines come from table_ as last built, not from the current controls. They are joined as
    // GBK text and written atomically to the encoded file name, and any error is shown.
    const Status saved = writeFileAtomically(std::filesystem::path(QFile::encodeName(name).toStdString()),
                                             joinGbkLines(lines));
    if (!saved) showMessage(fromUtf8(saved.error()), this);
}

}  // namespace qorvel
