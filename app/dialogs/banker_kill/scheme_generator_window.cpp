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

constexpr int kLimitChoices = 20;
constexpr int kFormulaChoices = 100;
constexpr int kRateEditWidth = 60;

// A combo of 1..last with `preset` chosen.
QComboBox* makeCount(QWidget* parent, const char* name, int last, int preset) {
    QComboBox* c = makeCombo(parent, name);
    for (int n = 1; n <= last; ++n) c->addItem(QString::number(n));
    c->setCurrentIndex(preset - 1);
    return c;
}

}  // namespace

SchemeGeneratorWindow::SchemeGeneratorWindow(QWidget* parent) : FormulaRunWindow("f_scfa", {"b_begin", "开始生成", "停止生成"}, parent) {
    setWindowTitle(QString::fromUtf8(kGeneratorCaption));
    b_begin = startButton_;
    buildControls();
    layOut();
    connect(rb_sssc, &QRadioButton::toggled, this, &SchemeGeneratorWindow::chooseMode);
}

void SchemeGeneratorWindow::buildControls() {
    rb_sssc = new QRadioButton(QStringLiteral("搜索生成"), this);
    rb_sssc->setObjectName("rb_sssc");
    rb_sssc->setChecked(true);
    e_mbzqlfrom = makeEdit(this, "e_mbzqlfrom", "80");
    e_mbzqlto = makeEdit(this, "e_mbzqlto", "100");
    for (QLineEdit* e : {e_mbzqlfrom, e_mbzqlto}) e->setMaximumWidth(kRateEditWidth);
    rb_randsc = new QRadioButton(QStringLiteral("随机生成"), this);
    rb_randsc->setObjectName("rb_randsc");
    cb_contwrong = makeCheck(this, "cb_contwrong", "方案中公式允许最大连错<=");
    combo_contwrong = makeCount(this, "combo_contwrong", kLimitChoices, 3);
    cb_fa_contwrong = makeCheck(this, "cb_fa_contwrong", "方案允许最大连错<=");
    combo_fa_contwrong = makeCount(this, "combo_fa_contwrong", kLimitChoices, 3);
    cb_gsgs = makeCount(this, "cb_gsgs", kFormulaChoices, 5);
    cb_fags_lastlc = makeCheck(this, "cb_fags_lastlc", "方案中公式最后连错的期数>=");
    combo_fags_lastlc = makeCount(this, "combo_fags_lastlc", kLimitChoices, 1);
    combo_fags_lastlc_gsgs = makeCount(this, "combo_fags_lastlc_gsgs", kFormulaChoices, 5);
    cb_wronggs_per_qs = makeCheck(this, "cb_wronggs_per_qs", "每一期同时发生错误的公式数<=");
    combo_wronggs_per_qs = makeCount(this, "combo_wronggs_per_qs", kLimitChoices, 1);
    combo_wronggs_gsgs = makeCount(this, "combo_wronggs_gsgs", kFormulaChoices, 5);
    pb1 = new QProgressBar(this);
    pb1->setObjectName("pb1");
    e_contwrong = makeEdit(this, "e_contwrong");
    e_contwrong->setReadOnly(true);
    e_contwrong->hide();
    setTabChain({cb_gszb,
                 e_hsqs,
                 e_qzfrom,
                 e_qzto,
                 cb_ssfw_from,
                 cb_ssfw_to,
                 cb_quick,
                 rb_sssc,
                 e_mbzqlfrom,
                 e_mbzqlto,
                 rb_randsc,
                 cb_contwrong,
                 combo_contwrong,
                 cb_fa_contwrong,
                 combo_fa_contwrong,
                 cb_gsgs,
                 cb_fags_lastlc,
                 combo_fags_lastlc,
                 combo_fags_lastlc_gsgs,
                 cb_wronggs_per_qs,
                 combo_wronggs_per_qs,
                 combo_wronggs_gsgs,
                 e_contwrong,
                 b_begin,
                 b_apply,
                 b_cancel});
}

void SchemeGeneratorWindow::layOut() {
    auto* grid = new QGridLayout;
    int r = 0;
    grid->addWidget(makeLabel(this, "公式所用指标："), r, 0);
    grid->addWidget(cb_gszb, r++, 1, 1, 4);
    grid->addWidget(makeLabel(this, "回溯期数："), r, 0);
    grid->addWidget(e_hsqs, r, 1);
    grid->addWidget(cb_quick, r++, 3);
    grid->addWidget(e_qzfrom, r, 1);
    grid->addWidget(makeLabel(this, "=<取值范围<="), r, 2);
    grid->addWidget(e_qzto, r++, 3);
    grid->addWidget(cb_ssfw_from, r, 1);
    grid->addWidget(makeLabel(this, "=<搜索范围<="), r, 2);
    grid->addWidget(cb_ssfw_to, r++, 3);
    grid->addWidget(rb_sssc, r, 0);
    grid->addWidget(e_mbzqlfrom, r, 1);
    grid->addWidget(makeLabel(this, "<=方案中公式的目标准确率<="), r, 2);
    grid->addWidget(e_mbzqlto, r++, 3);
    grid->addWidget(rb_randsc, r++, 0);
    grid->addWidget(cb_contwrong, r, 0, 1, 2);
    grid->addWidget(combo_contwrong, r++, 2);
    // The scheme-level constraints, each with the number of formulas it applies to.
    const struct {
        QCheckBox* box;
        QComboBox* limit;
        QComboBox* formulas;
    } rows[] = {{cb_fa_contwrong, combo_fa_contwrong, cb_gsgs},
                {cb_fags_lastlc, combo_fags_lastlc, combo_fags_lastlc_gsgs},
                {cb_wronggs_per_qs, combo_wronggs_per_qs, combo_wronggs_gsgs}};
    for (const auto& row : rows) {
        QLabel* applies = makeLabel(this, "适用公式个数");
        grid->addWidget(row.box, r, 0, 1, 2);
        grid->addWidget(row.limit, r, 2);
        grid->addWidget(applies, r, 3);
        grid->addWidget(row.formulas, r++, 4);
        schemeControls_.insert(schemeControls_.end(), {row.box, row.limit, applies, row.formulas});
    }
    grid->addWidget(pb1, r++, 0, 1, 5);
    grid->addWidget(e_contwrong, r++, 0, 1, 5);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttonRow());
}

std::optional<std::vector<std::string>> SchemeGeneratorWindow::generate(KillPage page, const std::string& target, int count,
                                                          bool single) {
    openFor(page, target);
    count_ = single ? 1 : std::clamp(count, 1, kMaxGeneratedFormulas);
    single_ = single;
    prepareOpening();
    if (exec() != QDialog::Accepted || generator_.formulas().empty()) return std::nullopt;
    return generator_.formulas();
}

void SchemeGeneratorWindow::prepareOpening() {
    setWindowTitle(QString::fromUtf8(single_ ? kSingleSearchCaption : kGeneratorCaption));
    for (QWidget* w : schemeControls_) w->setVisible(!single_);
    e_contwrong->clear();
    e_contwrong->hide();
    pb1->setRange(0, count_);
    pb1->setValue(0);
}

bool SchemeGeneratorWindow::readSettings(GeneratorSettings& s) {
    s.page = page_;
    s.target = target_;
    if (!readShape(s.shape)) return false;
    s.randomOnly = rb_randsc->isChecked();
    if (!s.randomOnly && (!readDecimal(e_mbzqlfrom->text(), s.rateFrom, this) ||
                          !readDecimal(e_mbzqlto->text(), s.rateTo, this)))
        return false;
    s.firstIssue = firstIssue();
    s.lastIssue = lastIssue();
    s.accelerated = cb_quick->isChecked();
    s.formulaCount = count_;
    s.limitFormulaWrongRun = cb_contwrong->isChecked();
    s.maxFormulaWrongRun = combo_contwrong->currentIndex() + 1;
    // The scheme-level constraints do not apply to a single formula.
    const auto limit = [this](QCheckBox* box, QComboBox* value, QComboBox* formulas) {
        return SchemeLimit{!single_ && box->isChecked(), value->currentIndex() + 1,
                           formulas->currentIndex() + 1};
    };
    s.schemeWrongRun = limit(cb_fa_contwrong, combo_fa_contwrong, cb_gsgs);
    s.lastWrongRun = limit(cb_fags_lastlc, combo_fags_lastlc, combo_fags_lastlc_gsgs);
    s.wrongPerDraw = limit(cb_wronggs_per_qs, combo_wronggs_per_qs, combo_wronggs_gsgs);
    s.seed = seed();
    return true;
}

bool SchemeGeneratorWindow::begin() {
    GeneratorSettings settings;
    if (!readSettings(settings)) return false;
    if (const std::string error = generator_.start(workspace(), settings); !error.empty()) {
        showMessage(QString::fromStdString(error), this);
        return false;
    }
    e_contwrong->clear();
    e_contwrong->hide();
    pb1->setValue(0);
    setWindowTitle(QString::fromUtf8(kGeneratingCaption));
    return true;
}

// The run has ended, complete or stopped: "应用" takes what was accepted so far.
void SchemeGeneratorWindow::stopRun(bool finished) {
    stopTicking();
    setWindowTitle(QString::fromUtf8(finished ? kFinishedCaption
                                              : (single_ ? kSingleSearchCaption : kGeneratorCaption)));
    b_apply->setEnabled(generator_.acceptedCount() > 0);
    const QString result = QString::fromStdString(generator_.resultText());
    e_contwrong->setText(result);
    e_contwrong->setVisible(!result.isEmpty());
}

void SchemeGeneratorWindow::tick() {
    const GeneratorStepResult step = generator_.step(kSearchStepBudget);
    pb1->setValue(generator_.acceptedCount());
    if (!step.error.empty()) {
        stopRun(false);
        showMessage(QString::fromStdString(step.error), this);
        return;
    }
    if (step.finished || generator_.finished()) stopRun(true);
}

void SchemeGeneratorWindow::setInputsEnabled(bool enabled) {
    FormulaRunWindow::setInputsEnabled(enabled);
    for (QWidget* w : std::initializer_list<QWidget*>{
             rb_sssc, rb_randsc, cb_contwrong, combo_contwrong, cb_fa_contwrong, combo_fa_contwrong, cb_gsgs,
             cb_fags_lastlc, combo_fags_lastlc, combo_fags_lastlc_gsgs, cb_wronggs_per_qs,
             combo_wronggs_per_qs, combo_wronggs_gsgs})
        w->setEnabled(enabled);
    const bool rates = enabled && rb_sssc->isChecked();
    e_mbzqlfrom->setEnabled(rates);
    e_mbzqlto->setEnabled(rates);
}

void SchemeGeneratorWindow::chooseMode() {
    e_mbzqlfrom->setEnabled(rb_sssc->isChecked());
    e_mbzqlto->setEnabled(rb_sssc->isChecked());
}

SchemeGeneratorWindow& schemeGenerator() {
    if (!schemeGeneratorWindow) schemeGeneratorWindow = new SchemeGeneratorWindow();
    return *schemeGeneratorWindow;
}

}  // namespace qorvel
