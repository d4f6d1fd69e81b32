/*
 * The formula search window built on FormulaRunWindow, adding target-rate bounds, an optional
 * limit on consecutive wrong results, read-only result fields and a count of tested formulas.
 * searchFor opens the window modally. begin gathers every input into FormulaSearchSettings and
 * starts the FormulaSearch over the workspace. Each timer tick then runs one budgeted step and
 * ends in one of three ways: an error stops the run, no result lets it go on, or an accepted
 * formula fills the results, stops the timer and enables 应用. searchFor returns the found formula
 * only when the dialog is accepted and the search reports an accepted formula.
 */
#include "app/dialogs/banker_kill/formula_search_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/dialogs/banker_kill/indicator_items.h"
#include "core/killbanker/forecast_scope.h"
#include "core/killbanker/scheme_generator.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

constexpr const char* kCaption = "公式搜索";
// The limit box lists 1..20, so index i means a limit of i+1; the default index 2 is a limit of 3.
constexpr int kWrongRunChoices = 20;
constexpr int kDefaultWrongRunIndex = 2;  // 3
constexpr int kRateEditWidth = 60;

// A field the search fills in.
QLineEdit* shownField(QWidget* parent, const char* name) {
    QLineEdit* e = makeEdit(parent, name);
    // Read-only because only tick writes results into these fields.
    e->setReadOnly(true);
    return e;
}

}  // namespace

FormulaSearchWindow::FormulaSearchWindow(QWidget* parent)
    : FormulaRunWindow("f_searchgs", {"b_beginss", "开始搜索", "停止搜索"}, parent) {
    setWindowTitle(QString::fromUtf8(kCaption));
    buildControls();
    layOut();
}

void FormulaSearchWindow::buildControls() {
    targetRateFromField_ = makeEdit(this, "e_mbzql", "80");
    targetRateToField_ = makeEdit(this, "e_mbzqlto", "100");
    for (QLineEdit* e : {targetRateFromField_, targetRateToField_}) e->setMaximumWidth(kRateEditWidth);
    wrongRunCheck_ = new QCheckBox(QStringLiteral("允许最大连错"), this);
    wrongRunCheck_->setObjectName("cb_contwrong");
    wrongRunLimitBox_ = new QComboBox(this);
    wrongRunLimitBox_->setObjectName("combo_contwrong");
    for (int n = 1; n <= kWrongRunChoices; ++n) wrongRunLimitBox_->addItem(QString::number(n));
    wrongRunLimitBox_->setCurrentIndex(kDefaultWrongRunIndex);
    newRateField_ = shownField(this, "e_xdzql");
    foundFormulaField_ = shownField(this, "e_ssgs");
    longestWrongRunField_ = shownField(this, "e_contwrong");
    testedLabel_ = new QLabel(this);
    testedLabel_->setObjectName("l_tested");
    // Follows the grid's order row by row, with the read-only results before the buttons.
    setTabChain({indicatorBox_, lookBackField_, valueFromField_, valueToField_, targetRateFromField_,
                 targetRateToField_, searchFromBox_, searchToBox_, wrongRunCheck_, wrongRunLimitBox_,
                 accelerateCheck_, newRateField_, foundFormulaField_, longestWrongRunField_, startButton_,
                 applyButton_, cancelButton_});
}

void FormulaSearchWindow::layOut() {
    auto* grid = new QGridLayout;
    int r = 0;
    grid->addWidget(makeLabel(this, "公式所用指标："), r, 0);
    // r++ on a row's last widget moves to the next row; column 0 holds the labels and columns 1..4
    // the inputs.
    grid->addWidget(indicatorBox_, r++, 1, 1, 4);
    grid->addWidget(makeLabel(this, "回溯期数："), r, 0);
    grid->addWidget(lookBackField_, r++, 1);
    // This row and the rows after it have no label in column 0; the middle label reads as a from
    // <= value <= to bound.
    grid->addWidget(valueFromField_, r, 1);
    grid->addWidget(makeLabel(this, "=<取值范围<="), r, 2);
    grid->addWidget(valueToField_, r++, 3);
    grid->addWidget(targetRateFromField_, r, 1);
    grid->addWidget(makeLabel(this, "<=目标准确率<="), r, 2);
    grid->addWidget(targetRateToField_, r, 3);
    grid->addWidget(makeLabel(this, "%"), r++, 4);
    grid->addWidget(searchFromBox_, r, 1);
    grid->addWidget(makeLabel(this, "=<搜索范围<="), r, 2);
    grid->addWidget(searchToBox_, r, 3);
    grid->addWidget(makeLabel(this, "期"), r++, 4);
    grid->addWidget(wrongRunCheck_, r, 1, 1, 2);
    grid->addWidget(wrongRunLimitBox_, r, 3);
    grid->addWidget(accelerateCheck_, r++, 4);
    grid->addWidget(makeLabel(this, "新的准确率："), r, 0);
    grid->addWidget(newRateField_, r++, 1, 1, 4);
    grid->addWidget(makeLabel(this, "搜索到的公式："), r, 0);
    grid->addWidget(foundFormulaField_, r++, 1, 1, 4);
    grid->addWidget(longestWrongRunField_, r++, 1, 1, 4);
    grid->addWidget(testedLabel_, r++, 1, 1, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttonRow());
}

std::optional<QString> FormulaSearchWindow::searchFor(KillPage page, const std::string& target) {
    openFor(page, target);
    prepareOpening();
    // Both conditions are needed: the dialog must be accepted through 应用, and the search must hold
    // an accepted formula.
    if (exec() != QDialog::Accepted || !search_.accepted()) return std::nullopt;
    // Returns the text that tick put into the field when the search accepted a formula.
    return foundFormulaField_->text();
}

// Opening: the results are cleared, a temporary row left in the history goes, the issue lists are rebuilt
// and the default range chosen; the other inputs keep what they were.
void FormulaSearchWindow::prepareOpening() {
    for (QLineEdit* e : {newRateField_, foundFormulaField_, longestWrongRunField_}) e->clear();
    testedLabel_->clear();
    // Resets any title left by the previous run.
    setWindowTitle(QString::fromUtf8(kCaption));
}

bool FormulaSearchWindow::readSettings(FormulaSearchSettings& s) {
    s.page = page_;
    s.target = target_;
    // Stops at the first bad number; readShape and readDecimal show their own messages.
    if (!readShape(s.shape) || !readDecimal(targetRateFromField_->text(), s.rateFrom, this) ||
        !readDecimal(targetRateToField_->text(), s.rateTo, this))
        return false;
    s.firstIssue = firstIssue();
    s.lastIssue = lastIssue();
    s.limitWrongRun = wrongRunCheck_->isChecked();
    // Converts the box index back to a limit, for example index 2 gives 3.
    s.maxWrongRun = wrongRunLimitBox_->currentIndex() + 1;
    s.accelerated = accelerateCheck_->isChecked();
    // Fixed when tests set fixedSeed, and taken from the clock otherwise.
    s.seed = seed();
    return true;
}

bool FormulaSearchWindow::begin() {
    FormulaSearchSettings settings;
    if (!readSettings(settings)) return false;
    // A non-empty string is the reason start refused the settings; the timer is then not started.
    if (const std::string error = search_.start(workspace(), settings); !error.empty()) {
        showMessage(QString::fromStdString(error), this);
        return false;
    }
    // Clears the results again, because earlier runs in the same opening may have filled them.
    for (QLineEdit* e : {newRateField_, foundFormulaField_, longestWrongRunField_}) e->clear();
    setWindowTitle(QString::fromUtf8(kSearchingCaption));
    return true;
}

void FormulaSearchWindow::stopSearch(const QString& caption) {
    stopTicking();
    setWindowTitle(caption);
}

void FormulaSearchWindow::interrupted() {
    stopSearch(QString::fromUtf8(kCaption));
}

void FormulaSearchWindow::tick() {
    const SearchStepResult step = search_.step(kSearchStepBudget);
    // Updated on every tick, even on an error or when nothing is found, so the count keeps moving
    // during a long search.
    testedLabel_->setText(QStringLiteral("已测试公式：%1").arg(search_.candidatesTested()));
    if (!step.error.empty()) {
        // Every candidate reads the same indicator, so one that fails means all will: stop and say why.
        stopSearch(QString::fromUtf8(kCaption));
        showMessage(QString::fromStdString(step.error), this);
        return;
    }
    // Nothing accepted yet: the timer keeps running, and the next tick continues the search.
    if (!step.accepted) return;
    newRateField_->setText(QString::fromStdString(searchRateText(search_.rate())));
    foundFormulaField_->setText(QString::fromStdString(search_.formula()));
    // Filled only when the limit is on; otherwise the field stays cleared.
    if (wrongRunCheck_->isChecked())
        longestWrongRunField_->setText(QString::fromStdString(search_.longestWrongText()));
    // The run ended on its own, so the timer is stopped here and interrupted is not called.
    stopSearch(QString::fromUtf8(kFinishedCaption));
    // Enabled after stopSearch, so 应用 is usable only once a formula has been accepted.
    applyButton_->setEnabled(true);
}

void FormulaSearchWindow::setInputsEnabled(bool enabled) {
    FormulaRunWindow::setInputsEnabled(enabled);
    // These four controls exist only in this window, so they are locked and freed together with
    // the base class's list.
    for (QWidget* w : std::initializer_list<QWidget*>{targetRateFromField_, targetRateToField_,
                                                      wrongRunCheck_, wrongRunLimitBox_})
        w->setEnabled(enabled);
}

FormulaSearchWindow& formulaSearch() {
    // Made without a parent on first use; if formulaSearchWindow was already assigned, that window
    // is reused.
    if (!formulaSearchWindow) formulaSearchWindow = new FormulaSearchWindow();
    return *formulaSearchWindow;
}

}  // namespace qorvel
