/*
 * Shows one sub-page of the banker and kill page and passes the user's choices to its
 * KillPageModel, which does the computing. Combo changes reach the model through connectReactions,
 * guarded by syncing_ so that filling a combo from code never starts a run. Runs go through
 * withPassProgress, which installs passStep_ so the model's progress callback can advance the bar
 * and stop early. showResult puts a finished grid into the KillGridModel. The constructor must
 * build, lay out and connect the widgets, and set the progress callback, before resetControls
 * fills them. Only the custom kill sub-page adds a row of controls and loads its own formula set
 * from a file.
 */
#include "app/pages/banker_kill/banker_kill_sub_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/dialogs/banker_kill/custom_kill_dialog.h"
#include "app/dialogs/banker_kill/formula_collection_window.h"
#include "app/dialogs/banker_kill/formula_search_window.h"
#include "app/dialogs/banker_kill/scheme_generator_window.h"
#include "app/dialogs/banker_kill/scheme_synthesis_window.h"
#include "app/dialogs/formula_assist_dialog.h"
#include "app/handover.h"
#include "app/pages/banker_kill/kill_grid_model.h"
#include "app/status_line.h"
#include "core/draws/import_export.h"
#include "core/killbanker/kill_page_actions.h"
#include "ui/pass_progress.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

// One caption per scheme. Combo index i stands for model scheme i + 1.
constexpr const char* kSchemeCaptions[kSchemesPerFormulaSet] = {
    "方案一", "方案二", "方案三", "方案四", "方案五", "方案六", "方案七", "方案八", "方案九", "方案十"};
constexpr const char* kSaveFolder = "save";
constexpr const char* kNoCustomSet = "请先载入自定义杀号";
constexpr const char* kNoRunYet = "请先开始分析";
constexpr const char* kNoRowChosen = "请先在表格中点选一行";
constexpr const char* kSaveCustomTitle = "保存自定义杀号存储文件";
constexpr const char* kFrequencyTitle = "当前行频率统计";
constexpr int kMemoWidth = 180;
// The bar repaints only every 64 rows and on the last one, for example at rows 0, 64, 128 and 200
// of a 200-row run.
constexpr int kProgressRepaintRows = 64;
constexpr int kWidthSampleRows = 100;
constexpr int kCellPadding = 12;  // room beside a cell's text, as the measured columns get

}  // namespace

BankerKillSubPage::BankerKillSubPage(KillPage page, FormulaSet* set, QWidget* parent)
    : QWidget(parent), model_(workspace(), page, set) {
    setObjectName(name("p_"));
    buildControls();
    layOut();
    connectReactions();
    // The callback's return value tells the model whether to go on. With no pass running,
    // passStep_ is null and the run always continues; during a pass it continues until the
    // progress window is cancelled.
    model_.setProgress([this](int row, int rows) {
        progressBar_->setMaximum(rows);
        progressBar_->setValue(row);
        if (row % kProgressRepaintRows == 0 || row == rows) progressBar_->repaint();
        return !passStep_ || passStep_(row, rows);
    });
    // Called last because it fills the combos and the formula field, so all widgets must exist and
    // be connected first.
    resetControls();
}

// Builds an object name from a prefix, the page kind's code and a suffix, such as "cb_" + code +
// "_fa".
QString BankerKillSubPage::name(const char* prefix, const char* suffix) const {
    return QString::fromUtf8(prefix) +
           QString::fromUtf8(model_.info().code.data(), int(model_.info().code.size())) +
           QString::fromUtf8(suffix);
}

const KillGrid& BankerKillSubPage::shownGrid() const {
    return gridModel_->grid();
}

void BankerKillSubPage::buildControls() {
    const KillPageInfo& info = model_.info();
    const char* kind = info.banker ? "提胆" : "杀号";
    resultGrid_ = new QTableView(this);
    resultGrid_->setObjectName(name("sg_"));
    gridModel_ = new KillGridModel(resultGrid_);
    resultGrid_->setModel(gridModel_);
    resultGrid_->setItemDelegate(new KillListDelegate(*gridModel_, resultGrid_));
    resultGrid_->horizontalHeader()->hide();
    resultGrid_->verticalHeader()->hide();
    // Each row is one font height plus 6 pixels tall.
    resultGrid_->verticalHeader()->setDefaultSectionSize(resultGrid_->fontMetrics().height() + 6);
    resultGrid_->setSelectionMode(QAbstractItemView::NoSelection);
    resultGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultGrid_->setWordWrap(false);
    // Column widths come from the first rows; measuring thousands of rows would double a run's time.
    resultGrid_->horizontalHeader()->setResizeContentsPrecision(kWidthSampleRows);

    schemeBox_ = makeCombo(this, name("cb_", "_fa"));
    for (const char* caption : kSchemeCaptions) schemeBox_->addItem(QString::fromUtf8(caption));
    formulaCountBox_ = makeCombo(this, name("cb_", "_gsgs"));
    // Offers 1 up to the kind's capacity. Combo index i means a count of i + 1.
    for (int k = 1; k <= info.capacity; ++k) formulaCountBox_->addItem(QString::number(k));
    formulaIndexBox_ = makeCombo(this, name("cb_", "_shgs"));
    formulaField_ = new QLineEdit(this);
    formulaField_->setObjectName(name("e_"));
    confirmEditButton_ = makeButton(this, name("b_", "_save"), QStringLiteral("确认修改"));
    assistedInputButton_ = makeButton(this, "Button5", QStringLiteral("辅助输入"));
    startIssueBox_ = makeCombo(this, name("cb_", "_qsq"));
    listDisplayBox_ = makeCombo(this, name("cb_", "_lbxs"));
    for (std::string_view caption : kListDisplayCaptions)
        listDisplayBox_->addItem(QString::fromUtf8(caption.data(), int(caption.size())));
    startButton_ = makeButton(this, name("b_", "_start"), QStringLiteral("开始分析"));
    rowListMemo_ = new QPlainTextEdit(this);
    rowListMemo_->setObjectName(name("m_", "_hm"));
    rowListMemo_->setReadOnly(true);
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(name("pb_"));
    progressBar_->setTextVisible(false);
    progressBar_->setValue(0);
    exportDataButton_ = makeButton(this, name("b_", "_dcshsj"),
                                   QString::fromUtf8(info.banker ? "导出定胆数据" : "导出杀号数据"));
    importButton_ = makeButton(this, name("b_", "_dr"), QStringLiteral("导入公式文件"));
    saveGroupButton_ = makeButton(this, name("b_", "_savegsz"), QStringLiteral("保存公式组"));
    collectButton_ = makeButton(this, name("b_", "_collectgs"), QStringLiteral("收集当前公式"));
    searchButton_ =
        makeButton(this, name("b_", "_gsss"),
                   QString::fromUtf8(info.page == KillPage::SpecialKill ? "更优公式搜索" : "单个公式搜索"));
    optimiseButton_ = makeButton(this, name("b_", "_rebuildfa"), QStringLiteral("优化当前方案"));
    moreActionsButton_ = makeButton(this, name("b_", "_sort_1"), QStringLiteral("更多操作"));
    moreActionsMenu_ = new QMenu(moreActionsButton_);
    moreActionsMenu_->setObjectName(name("pm_", "_more"));
    moreActionsMenu_->addAction(QStringLiteral("方案综合"), this, &BankerKillSubPage::openSynthesis)
        ->setObjectName("mi_fazh");
    moreActionsMenu_
        ->addAction(QStringLiteral("当前行频率统计"), this, &BankerKillSubPage::showRowFrequencies)
        ->setObjectName("mi_rowfreq");
    moreActionsMenu_->addAction(QStringLiteral("公式按准确率排序"), this, &BankerKillSubPage::sortByRate)
        ->setObjectName("mi_sortrate");
    moreActionsMenu_->addAction(QStringLiteral("公式按频率排序"), this, &BankerKillSubPage::sortByDrawnValue)
        ->setObjectName("mi_sortfreq");
    moreActionsButton_->setMenu(moreActionsMenu_);
    forecastToFilterButton_ = makeButton(this, name("b_", "_convtocond"), QStringLiteral("预测转至过滤"));
    // Stays disabled until a run shows a grid. showResult enables it, and a type change disables
    // it again.
    forecastToFilterButton_->setEnabled(false);
    (void)kind;
}

// Built only for the custom kill sub-page. Elsewhere loadCustomSetButton_ and the custom fields
// stay null, which connectReactions and showCustomFields both check.
QWidget* BankerKillSubPage::buildCustomRow() {
    auto* row = new QWidget(this);
    loadCustomSetButton_ = makeButton(row, "b_selfsh_load", QStringLiteral("载入自定义杀号"));
    createCustomSetButton_ = makeButton(row, "b_selfgs_gene", QStringLiteral("产生自定义杀号"));
    customTargetField_ = new QLineEdit(row);
    customTargetField_->setObjectName("e_selfsh_zb");
    customFromField_ = new QLineEdit(row);
    customFromField_->setObjectName("e_qzfrom");
    customToField_ = new QLineEdit(row);
    customToField_->setObjectName("e_qzto");
    for (QLineEdit* e : {customTargetField_, customFromField_, customToField_}) e->setReadOnly(true);
    for (QLineEdit* e : {customFromField_, customToField_})
        e->setFixedWidth(e->fontMetrics().horizontalAdvance("00000") + 12);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(makeLabel(row, "要杀号的指标:"));
    h->addWidget(customTargetField_, 1);
    h->addWidget(customFromField_);
    h->addWidget(makeLabel(row, "<=指标取值范围<="));
    h->addWidget(customToField_);
    h->addWidget(loadCustomSetButton_);
    h->addWidget(createCustomSetButton_);
    return row;
}

void BankerKillSubPage::layOut() {
    const char* kind = model_.info().banker ? "提胆" : "杀号";
    auto* top = new QHBoxLayout;
    top->addWidget(makeLabel(this, "当前方案"));
    top->addWidget(schemeBox_);
    top->addWidget(new QLabel(QStringLiteral("可用%1公式个数").arg(QString::fromUtf8(kind)), this));
    top->addWidget(formulaCountBox_);
    top->addWidget(new QLabel(QStringLiteral("%1公式序号").arg(QString::fromUtf8(kind)), this));
    top->addWidget(formulaIndexBox_);
    top->addWidget(formulaField_, 1);
    top->addWidget(confirmEditButton_);
    top->addWidget(assistedInputButton_);
    auto* second = new QHBoxLayout;
    second->addWidget(makeLabel(this, "起始期"));
    second->addWidget(startIssueBox_);
    second->addWidget(listDisplayBox_);
    second->addWidget(startButton_);
    second->addStretch();
    second->addWidget(forecastToFilterButton_);

    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addLayout(second);
    if (page() == KillPage::CustomKill) left->addWidget(buildCustomRow());
    left->addWidget(resultGrid_, 1);
    left->addWidget(progressBar_);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("%1列表").arg(QString::fromUtf8(kind)), this));
    right->addWidget(rowListMemo_, 1);
    for (QPushButton* b : {exportDataButton_, importButton_, saveGroupButton_, collectButton_, searchButton_,
                           optimiseButton_, moreActionsButton_})
        right->addWidget(b);
    rowListMemo_->setFixedWidth(kMemoWidth);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
}

void BankerKillSubPage::connectReactions() {
    // Wraps each combo reaction so it is skipped while syncing_ is set, and for index -1, which a
    // combo reports when clear() empties it.
    const auto changed = [this](auto action) {
        return [this, action](int index) {
            if (syncing_ || index < 0) return;
            action(index);
        };
    };
    connect(schemeBox_, &QComboBox::currentIndexChanged, this, changed([this](int i) {
                // Combo indices are 0-based and the model's are 1-based. A new scheme shows its
                // current formula and runs again.
                model_.setScheme(i + 1);
                showCurrentFormula();
                run();
            }));
    connect(formulaCountBox_, &QComboBox::currentIndexChanged, this, changed([this](int i) {
                model_.setFormulaCount(i + 1);
                // The index list is rebuilt to have one entry per formula now in use, before the
                // formula and the run.
                fillFormulaIndices();
                showCurrentFormula();
                run();
            }));
    connect(formulaIndexBox_, &QComboBox::currentIndexChanged, this, changed([this](int i) {
                model_.setIndex(i + 1);
                // Moving to another formula only shows it and does not run again.
                showCurrentFormula();
            }));
    connect(startIssueBox_, &QComboBox::currentIndexChanged, this, changed([this](int) {
                // The model gets the issue number parsed from the entry's text, not the combo
                // index.
                model_.setStartIssue(startIssueBox_->currentText().toInt());
                run();
            }));
    connect(listDisplayBox_, &QComboBox::currentIndexChanged, this, changed([this](int i) {
                // Casts the combo index to ListDisplay, which relies on kListDisplayCaptions being
                // in the enum's order.
                model_.setDisplay(static_cast<ListDisplay>(i));
                run();
            }));
    connect(confirmEditButton_, &QPushButton::clicked, this, &BankerKillSubPage::confirmEdit);
    connect(assistedInputButton_, &QPushButton::clicked, this,
            [this] { assistedInputDialog().fillLineEdit(formulaField_); });
    connect(startButton_, &QPushButton::clicked, this, &BankerKillSubPage::run);
    connect(exportDataButton_, &QPushButton::clicked, this, &BankerKillSubPage::exportData);
    connect(importButton_, &QPushButton::clicked, this, &BankerKillSubPage::importFormulas);
    connect(saveGroupButton_, &QPushButton::clicked, this, &BankerKillSubPage::saveGroup);
    connect(collectButton_, &QPushButton::clicked, this, &BankerKillSubPage::collectFormula);
    connect(searchButton_, &QPushButton::clicked, this, &BankerKillSubPage::searchFormula);
    connect(optimiseButton_, &QPushButton::clicked, this, &BankerKillSubPage::optimiseScheme);
    connect(forecastToFilterButton_, &QPushButton::clicked, this, &BankerKillSubPage::handOverForecast);
    connect(resultGrid_, &QTableView::clicked, this,
            [this](const QModelIndex& index) { clickRow(index.row()); });
    if (loadCustomSetButton_) {
        connect(loadCustomSetButton_, &QPushButton::clicked, this, &BankerKillSubPage::loadCustomSet);
        connect(createCustomSetButton_, &QPushButton::clicked, this, &BankerKillSubPage::createCustomSet);
    }
}

// ---- state shown in the controls ----

void BankerKillSubPage::resetControls() {
    // Starts from scheme 1, the kind's default count and the regular display. refillStartIssues
    // runs first so the issue combo has entries for syncCombos to match.
    model_.setScheme(1);
    model_.setFormulaCount(model_.info().defaultCount);
    model_.setDisplay(ListDisplay::Regular);
    refillStartIssues();
    const std::vector<int> issues = model_.startIssues();
    // With no start issues the model gets 0; otherwise it gets the first listed issue, which
    // replaces whatever refillStartIssues kept.
    model_.setStartIssue(issues.empty() ? 0 : issues.front());
    syncCombos();
    showCurrentFormula();
}

void BankerKillSubPage::syncCombos() {
    // The guard keeps these setCurrentIndex calls from running the model. An issue that is not
    // listed selects the first entry.
    syncing_ = true;
    schemeBox_->setCurrentIndex(model_.scheme() - 1);
    formulaCountBox_->setCurrentIndex(model_.formulaCount() - 1);
    listDisplayBox_->setCurrentIndex(static_cast<int>(model_.display()));
    const int issueIndex = startIssueBox_->findText(QString::number(model_.startIssue()));
    startIssueBox_->setCurrentIndex(issueIndex >= 0 ? issueIndex : 0);
    syncing_ = false;
    // Called after the guard is cleared, because fillFormulaIndices sets and clears syncing_
    // itself.
    fillFormulaIndices();
}

void BankerKillSubPage::fillFormulaIndices() {
    syncing_ = true;
    formulaIndexBox_->clear();
    for (int j = 1; j <= model_.formulaCount(); ++j) formulaIndexBox_->addItem(QString::number(j));
    formulaIndexBox_->setCurrentIndex(model_.index() - 1);
    syncing_ = false;
}

void BankerKillSubPage::refillStartIssues() {
    // The chosen issue is kept by its text across the refill. If it is gone, the first entry is
    // taken; if the box is empty, toInt of the empty text gives the model 0.
    const QString chosen = startIssueBox_->currentText();
    syncing_ = true;
    startIssueBox_->clear();
    for (int issue : model_.startIssues()) startIssueBox_->addItem(QString::number(issue));
    const int kept = startIssueBox_->findText(chosen);
    startIssueBox_->setCurrentIndex(kept >= 0 ? kept : 0);
    syncing_ = false;
    model_.setStartIssue(startIssueBox_->currentText().toInt());
}

void BankerKillSubPage::refreshAfterTypeChange(FormulaSet* set) {
    // The custom kill sub-page keeps its own loaded set across a type change.
    if (page() != KillPage::CustomKill) model_.setFormulaSet(set);
    gridModel_->setGrid({});
    rowListMemo_->clear();
    progressBar_->setValue(0);
    forecastToFilterButton_->setEnabled(false);
    resetControls();
}

void BankerKillSubPage::showCurrentFormula() {
    formulaField_->setText(QString::fromStdString(model_.currentFormula()));
}

void BankerKillSubPage::showCustomFields() {
    // Null on every sub-page except custom kill.
    if (!customTargetField_) return;
    const CustomKillSet& set = model_.customSet();
    customTargetField_->setText(QString::fromStdString(set.target));
    customFromField_->setText(QString::number(set.from));
    customToField_->setText(QString::number(set.to));
}

// ---- runs ----

void BankerKillSubPage::run() {
    showResult(withPassProgress([this] { return model_.run(); }));
}

// A long run shows the progress window, whose "取消" or Esc stops it; a stopped run leaves the grid as it
// was.
KillRunResult BankerKillSubPage::withPassProgress(const std::function<KillRunResult()>& action) {
    // The progress window lives only for this call. passStep_ is cleared afterwards so the model's
    // callback never reaches a window that is gone.
    UiPassProgress pass(this, QStringLiteral("正在计算公式，请稍候..."));
    passStep_ = pass.callback();
    KillRunResult result = action();
    passStep_ = nullptr;
    return result;
}

void BankerKillSubPage::showResult(const KillRunResult& result) {
    // A stopped run returns before touching anything, and an error only shows its message.
    if (result.stopped) return;
    if (!result.error.empty()) {
        showMessage(QString::fromStdString(result.error), this);
        return;
    }
    gridModel_->setGrid(result.grid);
    resultGrid_->resizeColumnsToContents();
    // Only the first rows are measured; the 序号 column's widest number stands in the last rows, far below.
    const int serialWidth =
        resultGrid_->fontMetrics().horizontalAdvance(QString::number(result.grid.drawCount + 1)) +
        kCellPadding;
    if (resultGrid_->columnWidth(0) < serialWidth) resultGrid_->setColumnWidth(0, serialWidth);
    // The last row is selected and scrolled into view. The row list is emptied until a row is
    // clicked.
    gridModel_->setSelectedRow(result.grid.rows - 1);
    resultGrid_->scrollToBottom();
    rowListMemo_->clear();
    forecastToFilterButton_->setEnabled(true);
    if (!result.grid.endMessage.empty()) showMessage(QString::fromStdString(result.grid.endMessage), this);
}

void BankerKillSubPage::clickRow(int row) {
    const KillGrid& grid = gridModel_->grid();
    // Only rows 1 through drawCount + 1 respond to a click; any other row is ignored.
    if (row < 1 || row > grid.drawCount + 1) return;
    gridModel_->setSelectedRow(row);
    int lo = 0, hi = 0;
    // memoRange gives the value range for the page kind. The custom page narrows it to its set's
    // from..to, so a range of 1..33 with a set of 5..20 lists 5..20.
    memoRange(page(), workspace().params, lo, hi);
    if (page() == KillPage::CustomKill) {
        lo = std::max(lo, model_.customSet().from);
        hi = std::min(hi, model_.customSet().to);
    }
    rowListMemo_->setPlainText(QString::fromStdString(rowMemoText(grid, row, lo, hi)));
}

void BankerKillSubPage::confirmEdit() {
    // The text is captured by reference, which holds because withPassProgress runs the action
    // before returning.
    const std::string text = formulaField_->text().trimmed().toStdString();
    showResult(withPassProgress([this, &text] { return model_.confirmEdit(text); }));
}

// ---- files ----

void BankerKillSubPage::importFormulas() {
    // The dialog opens in the program's save folder, and an empty result means the user cancelled.
    const QString chosen =
        platform().files->openFileIn(this, QString::fromUtf8(kOpenFormulaFileTitle),
                                     QString::fromUtf8(kFormulaFileFilter), programFile(kSaveFolder));
    if (chosen.isEmpty()) return;
    const KillRunResult result =
        withPassProgress([this, &chosen] { return model_.importFormulas(chosen.toStdString()); });
    // The combos and formula are refreshed before the result, even when the run fails, since an
    // import may change the scheme or the count.
    syncCombos();
    showCurrentFormula();
    showResult(result);
}

void BankerKillSubPage::saveGroup() {
    // Asked before the file dialog. A yes saves all capacity formulas, a no only the formula count
    // in use; the status line reports the same number.
    const bool whole =
        askYesNo(QString::fromUtf8(kSaveSchemeQuestion), QString::fromUtf8(kSaveSchemeQuestionCaption), this);
    const QString chosen =
        platform().files->saveFileIn(this, QString::fromUtf8(kSaveFormulaFileTitle),
                                     QString::fromUtf8(kFormulaFileFilter), programFile(kSaveFolder));
    if (chosen.isEmpty()) return;
    if (Status saved = model_.saveGroup(chosen.toStdString(), whole); !saved) {
        showMessage(QString::fromStdString(saved.error()), this);
        return;
    }
    const int saved = whole ? model_.info().capacity : model_.formulaCount();
    confirmInStatusBar(savedToText(QStringLiteral("%1条公式").arg(saved),
                                   fromUtf8(withTextExtension(chosen.toStdString()))));
}

void BankerKillSubPage::exportData() {
    // An empty grid means no run has happened yet, so there is nothing to export.
    if (gridModel_->grid().rows == 0) {
        showMessage(QString::fromUtf8(kNoRunYet), this);
        return;
    }
    const QString chosen = platform().files->saveFileIn(this, QString::fromStdString(killDataTitle(page())),
                                                        QString::fromStdString(killDataFilter(page())),
                                                        programFile(kSaveFolder));
    if (chosen.isEmpty()) return;
    if (Status saved = exportKillData(chosen.toStdString(), gridModel_->grid()); !saved) {
        showMessage(QString::fromStdString(saved.error()), this);
        return;
    }
    // The status line names the export by its dialog title without the first two characters.
    confirmInStatusBar(savedToText(QString::fromStdString(killDataTitle(page())).mid(2),
                                   fromUtf8(withTextExtension(chosen.toStdString()))));
}

// ---- the windows of the page ----

void BankerKillSubPage::collectFormula() {
    // Collects the text in the field as it stands, even if it has not been confirmed into the
    // model.
    formulaCollection().collect(formulaField_->text());
}

// Returns false only on the custom page when no set is loaded. Other pages get an empty target and
// go on.
bool BankerKillSubPage::customTarget(std::string& target) {
    target.clear();
    if (page() != KillPage::CustomKill) return true;
    if (!model_.hasCustomSet()) {
        showMessage(QString::fromUtf8(kNoCustomSet), this);
        return false;
    }
    target = model_.customSet().target;
    return true;
}

void BankerKillSubPage::searchFormula() {
    std::string target;
    if (!customTarget(target)) return;
    // A found formula only replaces the field's text; the model takes it when the user confirms
    // the edit.
    if (const auto found = formulaSearch().searchFor(page(), target)) formulaField_->setText(*found);
}

void BankerKillSubPage::optimiseScheme() {
    std::string target;
    if (!customTarget(target)) return;
    // Generates as many formulas as the count in use. An empty result means the window was
    // cancelled, and nothing changes.
    const auto formulas = schemeGenerator().generate(page(), target, model_.formulaCount(), false);
    if (!formulas) return;
    showResult(model_.replaceFormulas(*formulas));
    showCurrentFormula();
}

void BankerKillSubPage::openSynthesis() {
    schemeSynthesis().showWindow();
}

// ---- the entries of "更多操作" ----

void BankerKillSubPage::showRowFrequencies() {
    // Checks the selected row against the same range clickRow accepts. The message tells apart an
    // empty grid from a grid with no row chosen.
    const KillGrid& grid = gridModel_->grid();
    const int row = gridModel_->selectedRow();
    if (row < 1 || row > grid.drawCount + 1) {
        showMessage(QString::fromUtf8(grid.rows == 0 ? kNoRunYet : kNoRowChosen), this);
        return;
    }
    // The first line is the text of cell (row, 1) followed by the column heads. Each value is then
    // padded to width 4 beside its formula count.
    QString text = QStringLiteral("%1 %2\n").arg(QString::fromStdString(grid.at(row, 1).text),
                                                 QStringLiteral("号码  公式个数"));
    for (const auto& [value, count] : rowValueFrequencies(grid, row))
        text += QStringLiteral("%1  %2\n").arg(QString::number(value), 4).arg(count);
    showMessage(text.trimmed(), this, QString::fromUtf8(kFrequencyTitle));
}

void BankerKillSubPage::sortByRate() {
    if (gridModel_->grid().rows == 0) {
        showMessage(QString::fromUtf8(kNoRunYet), this);
        return;
    }
    // Both sorts rank the formulas in use by the shown grid, so they need a finished run. The
    // reordered formulas are run again and shown.
    showResult(model_.replaceFormulas(formulasByRate(gridModel_->grid(), model_.formulasInUse())));
    showCurrentFormula();
}

void BankerKillSubPage::sortByDrawnValue() {
    if (gridModel_->grid().rows == 0) {
        showMessage(QString::fromUtf8(kNoRunYet), this);
        return;
    }
    showResult(model_.replaceFormulas(formulasByDrawnValue(gridModel_->grid(), model_.formulasInUse())));
    showCurrentFormula();
}

// ---- the filter hand-over ----

void BankerKillSubPage::handOverForecast() {
    // The grid's own error is checked first. The hand-over then stops while the filter is running,
    // and the message appears only when the condition was actually added.
    const ForecastHandOver handOver = forecastSelfSet(gridModel_->grid(), workspace().params);
    if (!handOver.error.empty()) {
        showMessage(QString::fromStdString(handOver.error), this);
        return;
    }
    if (handover::filterRunning(this, handover::kBusyBeforeHandOver)) return;
    if (handover::appendSelfSetCondition(handOver.condition).added)
        showMessage(QString::fromStdString(selfSetExportedMessage(handOver.condition)), this);
}

// ---- the custom kill page ----

void BankerKillSubPage::loadCustomSet() {
    const QString chosen =
        platform().files->openFileIn(this, QString::fromUtf8(kOpenCustomKillTitle),
                                     QString::fromUtf8(kCustomKillFilter), programFile(kSaveFolder));
    if (chosen.isEmpty()) return;
    // The load is not wrapped in withPassProgress, so passStep_ is null and the progress callback
    // never stops it.
    const KillRunResult result = model_.loadCustomSet(chosen.toStdString());
    if (!result.error.empty()) {
        showMessage(QString::fromStdString(result.error), this);
        return;
    }
    // The fields, combos and formula are refreshed only after a successful load, before its grid
    // is shown.
    showCustomFields();
    syncCombos();
    showCurrentFormula();
    showResult(result);
}

void BankerKillSubPage::createCustomSet() {
    // The settings dialog comes before the file dialog, and cancelling either one leaves
    // everything unchanged.
    const auto choice = customKillSettings().choose();
    if (!choice) return;
    const QString chosen =
        platform().files->saveFileIn(this, QString::fromUtf8(kSaveCustomTitle),
                                     QString::fromUtf8(kCustomKillFilter), programFile(kSaveFolder));
    if (chosen.isEmpty()) return;
    if (Status created =
            model_.createCustomSet(chosen.toStdString(), choice->target, choice->from, choice->to);
        !created) {
        showMessage(QString::fromStdString(created.error()), this);
        return;
    }
    showCustomFields();
    syncCombos();
    showCurrentFormula();
    // Once the set file is created and loaded into the fields and combos, the page runs with it at
    // once.
    run();
}

}  // namespace qorvel
