/*
 * Builds and drives the scheme generator dialog. buildControls and layOut add the mode,
 * target-rate and wrong-run controls to the indicator, look-back, value, search-range and button
 * widgets that FormulaRunWindow already made. generate sets count_ and single_, resets the window
 * in prepareOpening and runs it modally. On start, begin reads every control into
 * GeneratorSettings and starts generator_. tick then steps the generator on each timer event until
 * stopRun ends the run, which enables "应用" when at least one formula was accepted.
 */
#include "app/dialogs/banker_kill/scheme_generator_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/dialogs/banker_kill/indicator_items.h"
#include "core/killbanker/forecast_scope.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

// The limit combos offer 1..20 and the formula-count combos 1..100. They are read back as
// currentIndex() + 1, so the items must stay in the order 1..last.
constexpr int kLimitChoices = 20;
constexpr int kFormulaChoices = 100;
constexpr int kRateEditWidth = 60;

// A combo of 1..last with `preset` chosen.
QComboBox* makeCount(QWidget* parent, const char* name, int last, int preset) {
    QComboBox* c = makeCombo(parent, name);
    for (int n = 1; n <= last; ++n) c->addItem(QString::number(n));
    // preset is a 1-based value and must lie in 1..last. For example, a preset of 3 selects index
    // 2.
    c->setCurrentIndex(preset - 1);
    return c;
}

}  // namespace

SchemeGeneratorWindow::SchemeGeneratorWindow(QWidget* parent)
    : FormulaRunWindow("f_scfa", {"b_begin", "开始生成", "停止生成"}, parent) {
    setWindowTitle(QString::fromUtf8(kGeneratorCaption));
    buildControls();
    layOut();
    // Only the search radio is connected. The two radios share a parent and are mutually
    // exclusive, so a click on the random radio also toggles this one.
    connect(searchModeRadio_, &QRadioButton::toggled, this, &SchemeGeneratorWindow::chooseMode);
}

void SchemeGeneratorWindow::buildControls() {
    searchModeRadio_ = new QRadioButton(QStringLiteral("搜索生成"), this);
    searchModeRadio_->setObjectName("rb_sssc");
    // Search mode is the default, so the target rate fields start enabled.
    searchModeRadio_->setChecked(true);
    targetRateFromField_ = makeEdit(this, "e_mbzqlfrom", "80");
    targetRateToField_ = makeEdit(this, "e_mbzqlto", "100");
    for (QLineEdit* e : {targetRateFromField_, targetRateToField_}) e->setMaximumWidth(kRateEditWidth);
    randomModeRadio_ = new QRadioButton(QStringLiteral("随机生成"), this);
    randomModeRadio_->setObjectName("rb_randsc");
    formulaWrongRunCheck_ = makeCheck(this, "cb_contwrong", "方案中公式允许最大连错<=");
    formulaWrongRunLimitBox_ = makeCount(this, "combo_contwrong", kLimitChoices, 3);
    schemeWrongRunCheck_ = makeCheck(this, "cb_fa_contwrong", "方案允许最大连错<=");
    schemeWrongRunLimitBox_ = makeCount(this, "combo_fa_contwrong", kLimitChoices, 3);
    schemeWrongRunFormulasBox_ = makeCount(this, "cb_gsgs", kFormulaChoices, 5);
    lastWrongRunCheck_ = makeCheck(this, "cb_fags_lastlc", "方案中公式最后连错的期数>=");
    lastWrongRunLimitBox_ = makeCount(this, "combo_fags_lastlc", kLimitChoices, 1);
    lastWrongRunFormulasBox_ = makeCount(this, "combo_fags_lastlc_gsgs", kFormulaChoices, 5);
    wrongPerDrawCheck_ = makeCheck(this, "cb_wronggs_per_qs", "每一期同时发生错误的公式数<=");
    wrongPerDrawLimitBox_ = makeCount(this, "combo_wronggs_per_qs", kLimitChoices, 1);
    wrongPerDrawFormulasBox_ = makeCount(this, "combo_wronggs_gsgs", kFormulaChoices, 5);
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName("pb1");
    resultField_ = makeEdit(this, "e_contwrong");
    resultField_->setReadOnly(true);
    resultField_->hide();
    // The chain uses the base-class fields (indicatorBox_ through the search range, plus the
    // buttons). The base constructor makes them before this body runs.
    setTabChain({indicatorBox_,
                 lookBackField_,
                 valueFromField_,
                 valueToField_,
                 searchFromBox_,
                 searchToBox_,
                 accelerateCheck_,
                 searchModeRadio_,
                 targetRateFromField_,
                 targetRateToField_,
                 randomModeRadio_,
                 formulaWrongRunCheck_,
                 formulaWrongRunLimitBox_,
                 schemeWrongRunCheck_,
                 schemeWrongRunLimitBox_,
                 schemeWrongRunFormulasBox_,
                 lastWrongRunCheck_,
                 lastWrongRunLimitBox_,
                 lastWrongRunFormulasBox_,
                 wrongPerDrawCheck_,
                 wrongPerDrawLimitBox_,
                 wrongPerDrawFormulasBox_,
                 resultField_,
                 startButton_,
                 applyButton_,
                 cancelButton_});
}

void SchemeGeneratorWindow::layOut() {
    auto* grid = new QGridLayout;
    int r = 0;
    grid->addWidget(makeLabel(this, "公式所用指标："), r, 0);
    // The r++ on a row's last widget moves to the next grid row. Widgets placed without it share
    // the current row.
    grid->addWidget(indicatorBox_, r++, 1, 1, 4);
    grid->addWidget(makeLabel(this, "回溯期数："), r, 0);
    grid->addWidget(lookBackField_, r, 1);
    grid->addWidget(accelerateCheck_, r++, 3);
    grid->addWidget(valueFromField_, r, 1);
    grid->addWidget(makeLabel(this, "=<取值范围<="), r, 2);
    grid->addWidget(valueToField_, r++, 3);
    grid->addWidget(searchFromBox_, r, 1);
    grid->addWidget(makeLabel(this, "=<搜索范围<="), r, 2);
    grid->addWidget(searchToBox_, r++, 3);
    grid->addWidget(searchModeRadio_, r, 0);
    grid->addWidget(targetRateFromField_, r, 1);
    grid->addWidget(makeLabel(this, "<=方案中公式的目标准确率<="), r, 2);
    grid->addWidget(targetRateToField_, r++, 3);
    grid->addWidget(randomModeRadio_, r++, 0);
    grid->addWidget(formulaWrongRunCheck_, r, 0, 1, 2);
    grid->addWidget(formulaWrongRunLimitBox_, r++, 2);
    // The scheme-level constraints, each with the number of formulas it applies to.
    const struct {
        QCheckBox* box;
        QComboBox* limit;
        QComboBox* formulas;
    } rows[] = {{schemeWrongRunCheck_, schemeWrongRunLimitBox_, schemeWrongRunFormulasBox_},
                {lastWrongRunCheck_, lastWrongRunLimitBox_, lastWrongRunFormulasBox_},
                {wrongPerDrawCheck_, wrongPerDrawLimitBox_, wrongPerDrawFormulasBox_}};
    for (const auto& row : rows) {
        QLabel* applies = makeLabel(this, "适用公式个数");
        grid->addWidget(row.box, r, 0, 1, 2);
        grid->addWidget(row.limit, r, 2);
        grid->addWidget(applies, r, 3);
        grid->addWidget(row.formulas, r++, 4);
        // All four widgets of each scheme-level row go into schemeControls_, including the label
        // made here. prepareOpening can then hide them together in the single-formula search.
        schemeControls_.insert(schemeControls_.end(), {row.box, row.limit, applies, row.formulas});
    }
    grid->addWidget(progressBar_, r++, 0, 1, 5);
    grid->addWidget(resultField_, r++, 0, 1, 5);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttonRow());
}

std::optional<std::vector<std::string>> SchemeGeneratorWindow::generate(KillPage page,
                                                                        const std::string& target, int count,
                                                                        bool single) {
    openFor(page, target);
    // A single search always asks for exactly one formula. Otherwise the count is clamped: 0
    // becomes 1, and anything above kMaxGeneratedFormulas becomes that maximum.
    count_ = single ? 1 : std::clamp(count, 1, kMaxGeneratedFormulas);
    single_ = single;
    prepareOpening();
    // Both a cancelled dialog and an accepted one with no formulas return nullopt, so callers only
    // ever receive a non-empty list.
    if (exec() != QDialog::Accepted || generator_.formulas().empty()) return std::nullopt;
    return generator_.formulas();
}

void SchemeGeneratorWindow::prepareOpening() {
    // The window is reused between calls, so its title, scheme rows, result field and progress
    // range are reset on every opening.
    setWindowTitle(QString::fromUtf8(single_ ? kSingleSearchCaption : kGeneratorCaption));
    for (QWidget* w : schemeControls_) w->setVisible(!single_);
    resultField_->clear();
    resultField_->hide();
    // The bar counts accepted formulas out of count_, matching the value that tick sets.
    progressBar_->setRange(0, count_);
    progressBar_->setValue(0);
}

bool SchemeGeneratorWindow::readSettings(GeneratorSettings& s) {
    s.page = page_;
    s.target = target_;
    // Any failed read returns false here, and begin then leaves the run unstarted.
    if (!readShape(s.shape)) return false;
    s.randomOnly = randomModeRadio_->isChecked();
    // The target rates are read only in search mode. In random mode rateFrom and rateTo are not
    // touched.
    if (!s.randomOnly && (!readDecimal(targetRateFromField_->text(), s.rateFrom, this) ||
                          !readDecimal(targetRateToField_->text(), s.rateTo, this)))
        return false;
    s.firstIssue = firstIssue();
    s.lastIssue = lastIssue();
    s.accelerated = accelerateCheck_->isChecked();
    s.formulaCount = count_;
    s.limitFormulaWrongRun = formulaWrongRunCheck_->isChecked();
    // Index 0 means a limit of 1, so index 2 gives a maximum wrong run of 3.
    s.maxFormulaWrongRun = formulaWrongRunLimitBox_->currentIndex() + 1;
    // The scheme-level constraints do not apply to a single formula.
    const auto limit = [this](QCheckBox* box, QComboBox* value, QComboBox* formulas) {
        // In the single search each scheme limit is switched off whatever its checkbox shows. The
        // limit and formula counts are still copied.
        return SchemeLimit{!single_ && box->isChecked(), value->currentIndex() + 1,
                           formulas->currentIndex() + 1};
    };
    s.schemeWrongRun = limit(schemeWrongRunCheck_, schemeWrongRunLimitBox_, schemeWrongRunFormulasBox_);
    s.lastWrongRun = limit(lastWrongRunCheck_, lastWrongRunLimitBox_, lastWrongRunFormulasBox_);
    s.wrongPerDraw = limit(wrongPerDrawCheck_, wrongPerDrawLimitBox_, wrongPerDrawFormulasBox_);
    s.seed = seed();
    return true;
}

bool SchemeGeneratorWindow::begin() {
    GeneratorSettings settings;
    if (!readSettings(settings)) return false;
    // If start returns a non-empty error, the method returns before any window state below is
    // reset.
    if (const std::string error = generator_.start(workspace(), settings); !error.empty()) {
        showMessage(QString::fromStdString(error), this);
        return false;
    }
    resultField_->clear();
    resultField_->hide();
    progressBar_->setValue(0);
    setWindowTitle(QString::fromUtf8(kGeneratingCaption));
    return true;
}

// The run has ended, complete or stopped: "应用" takes what was accepted so far.
void SchemeGeneratorWindow::stopRun(bool finished) {
    // The timer is stopped first, so no later tick steps a generator whose run has ended.
    stopTicking();
    setWindowTitle(QString::fromUtf8(finished ? kFinishedCaption
                                              : (single_ ? kSingleSearchCaption : kGeneratorCaption)));
    // "应用" takes the formulas accepted so far, so a stopped run that accepted some formulas can
    // still be applied.
    applyButton_->setEnabled(generator_.acceptedCount() > 0);
    const QString result = QString::fromStdString(generator_.resultText());
    resultField_->setText(result);
    // When the generator has no result text, the field stays hidden.
    resultField_->setVisible(!result.isEmpty());
}

void SchemeGeneratorWindow::tick() {
    // Each tick does a bounded slice of work, so the dialog keeps handling events between timer
    // ticks.
    const GeneratorStepResult step = generator_.step(kSearchStepBudget);
    progressBar_->setValue(generator_.acceptedCount());
    if (!step.error.empty()) {
        // An error ends the run as stopped, not finished, and the message is shown after the
        // window has been restored.
        stopRun(false);
        showMessage(QString::fromStdString(step.error), this);
        return;
    }
    // The run is complete when either the step reports it or the generator's own state says so.
    if (step.finished || generator_.finished()) stopRun(true);
}

void SchemeGeneratorWindow::setInputsEnabled(bool enabled) {
    FormulaRunWindow::setInputsEnabled(enabled);
    for (QWidget* w : std::initializer_list<QWidget*>{
             searchModeRadio_, randomModeRadio_, formulaWrongRunCheck_, formulaWrongRunLimitBox_,
             schemeWrongRunCheck_, schemeWrongRunLimitBox_, schemeWrongRunFormulasBox_, lastWrongRunCheck_,
             lastWrongRunLimitBox_, lastWrongRunFormulasBox_, wrongPerDrawCheck_, wrongPerDrawLimitBox_,
             wrongPerDrawFormulasBox_})
        w->setEnabled(enabled);
    // The rate fields depend on both the run state and the mode: they are off during a run, and
    // off in random mode even when the other inputs are on.
    const bool rates = enabled && searchModeRadio_->isChecked();
    targetRateFromField_->setEnabled(rates);
    targetRateToField_->setEnabled(rates);
}

void SchemeGeneratorWindow::chooseMode() {
    // This ignores the run state. The radio that triggers it is itself disabled during a run.
    targetRateFromField_->setEnabled(searchModeRadio_->isChecked());
    targetRateToField_->setEnabled(searchModeRadio_->isChecked());
}

SchemeGeneratorWindow& schemeGenerator() {
    // On first use, when no page has set the pointer, a window with no parent is created. Later
    // calls return that same window.
    if (!schemeGeneratorWindow) schemeGeneratorWindow = new SchemeGeneratorWindow();
    return *schemeGeneratorWindow;
}

}  // namespace qorvel
