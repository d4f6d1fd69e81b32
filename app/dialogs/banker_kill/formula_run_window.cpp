/*
 * Base for windows that run a search step by step. The constructor builds the shared inputs, and a
 * 10 ms QTimer calls the subclass's tick while a run is active. toggleRun is the single switch: it
 * either calls interrupted to stop a run, or asks begin to start one and then locks the inputs.
 * Whether a run is active is defined only by whether the timer is active. done ends a running run
 * before the window closes, and openFor sets the page and the target for the next run.
 */
#include "app/dialogs/banker_kill/formula_run_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/dialogs/banker_kill/indicator_items.h"
#include "ui/issue_range_picker.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

// The gap between ticks; in between, the event loop handles input such as the stop button.
constexpr int kTickMs = 10;
constexpr int kNumberEditWidth = 60;

QLineEdit* numberEdit(QWidget* parent, const char* name, const char* text) {
    QLineEdit* e = makeEdit(parent, name, text);
    e->setMaximumWidth(kNumberEditWidth);
    return e;
}

}  // namespace

FormulaRunWindow::FormulaRunWindow(const char* objectName, RunCaptions captions, QWidget* parent)
    : QDialog(parent), captions_(captions) {
    setObjectName(objectName);
    indicatorBox_ = makeCombo(this, "cb_gszb");
    fillIndicatorCombo(indicatorBox_);
    // Starting values of the candidate shape: look back 6, values 1..10. openFor leaves these
    // fields alone, so edits carry over between openings.
    lookBackField_ = numberEdit(this, "e_hsqs", "6");
    valueFromField_ = numberEdit(this, "e_qzfrom", "1");
    valueToField_ = numberEdit(this, "e_qzto", "10");
    range_ = makeSearchRange(this);
    searchFromBox_ = range_->from();
    searchToBox_ = range_->to();
    accelerateCheck_ = new QCheckBox(QStringLiteral("加速"), this);
    accelerateCheck_->setObjectName("cb_quick");
    accelerateCheck_->setChecked(true);
    startButton_ = makeNonDefaultButton(this, captions_.startButton, captions_.start);
    applyButton_ = makeNonDefaultButton(this, "b_apply", "应用");
    cancelButton_ = makeNonDefaultButton(this, "b_cancel", "取消");
    timer_ = new QTimer(this);
    timer_->setInterval(kTickMs);
    // Calls the subclass's tick; the timer fires only after startTicking, so this never runs
    // during construction.
    connect(timer_, &QTimer::timeout, this, [this] { tick(); });
    connect(startButton_, &QPushButton::clicked, this, &FormulaRunWindow::toggleRun);
    connect(applyButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

bool FormulaRunWindow::running() const {
    // The timer is the run's only state flag: startTicking starts it and stopTicking stops it.
    return timer_->isActive();
}

void FormulaRunWindow::toggleRun() {
    // begin reports its own errors, and the timer starts only when it returns true.
    if (running())
        interrupted();
    else if (begin())
        startTicking();
}

void FormulaRunWindow::startTicking() {
    setInputsEnabled(false);
    // 应用 stays off during a run; setInputsEnabled does not touch it, so only a subclass can turn
    // it back on once a result is accepted.
    applyButton_->setEnabled(false);
    startButton_->setText(QString::fromUtf8(captions_.stop));
    timer_->start();
}

void FormulaRunWindow::stopTicking() {
    timer_->stop();
    setInputsEnabled(true);
    startButton_->setText(QString::fromUtf8(captions_.start));
}

void FormulaRunWindow::setInputsEnabled(bool enabled) {
    // 取消 is among the locked controls, so during a run the start/stop button is the only button
    // left working; closing the window is handled by done.
    for (QWidget* w :
         std::initializer_list<QWidget*>{indicatorBox_, lookBackField_, valueFromField_, valueToField_,
                                         searchFromBox_, searchToBox_, accelerateCheck_, cancelButton_})
        w->setEnabled(enabled);
}

void FormulaRunWindow::openFor(KillPage page, const std::string& target) {
    page_ = page;
    target_ = target;
    fillSearchRange(range_);
    // Disabled until a new run accepts a result, so a result from an earlier opening cannot be
    // applied.
    applyButton_->setEnabled(false);
}

bool FormulaRunWindow::readShape(CandidateShape& shape) {
    // The menu text is mapped to its indicator code, and the three numbers are read in order; &&
    // stops at the first one that fails.
    shape.indicator = indicatorOfItem(indicatorBox_->currentText()).toStdString();
    return readWholeNumber(lookBackField_->text(), shape.depth, this) &&
           readWholeNumber(valueFromField_->text(), shape.lo, this) &&
           readWholeNumber(valueToField_->text(), shape.hi, this);
}

int FormulaRunWindow::firstIssue() const {
    // The boxes hold issue numbers as text; toInt turns text that is not a number into 0.
    return searchFromBox_->currentText().toInt();
}

int FormulaRunWindow::lastIssue() const {
    return searchToBox_->currentText().toInt();
}

uint32_t FormulaRunWindow::seed() const {
    // Reads the clock on every call, so each run differs unless fixedSeed is set.
    return fixedSeed ? *fixedSeed : clockSeed();
}

QHBoxLayout* FormulaRunWindow::buttonRow() {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {startButton_, applyButton_, cancelButton_}) buttons->addWidget(b);
    return buttons;
}

void FormulaRunWindow::setTabChain(std::initializer_list<QWidget*> chain) {
    QWidget* previous = nullptr;
    for (QWidget* w : chain) {
        // Links each widget to the one before it, so {a, b, c} sets a→b and then b→c.
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void FormulaRunWindow::done(int result) {
    // accept, reject and the close box all end in done, so every way of closing gives the subclass
    // its interrupted call while the run is still active.
    if (running()) interrupted();
    QDialog::done(result);
}

}  // namespace qorvel
