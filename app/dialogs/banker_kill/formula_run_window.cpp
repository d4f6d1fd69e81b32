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
    cb_gszb = makeCombo(this, "cb_gszb");
    fillIndicatorCombo(cb_gszb);
    e_hsqs = numberEdit(this, "e_hsqs", "6");
    e_qzfrom = numberEdit(this, "e_qzfrom", "1");
    e_qzto = numberEdit(this, "e_qzto", "10");
    range_ = makeSearchRange(this);
    cb_ssfw_from = range_->from();
    cb_ssfw_to = range_->to();
    cb_quick = new QCheckBox(QStringLiteral("加速"), this);
    cb_quick->setObjectName("cb_quick");
    cb_quick->setChecked(true);
    startButton_ = makeNonDefaultButton(this, captions_.startButton, captions_.start);
    b_apply = makeNonDefaultButton(this, "b_apply", "应用");
    b_cancel = makeNonDefaultButton(this, "b_cancel", "取消");
    timer_ = new QTimer(this);
    timer_->setInterval(kTickMs);
    connect(timer_, &QTimer::timeout, this, [this] { tick(); });
    connect(startButton_, &QPushButton::clicked, this, &FormulaRunWindow::toggleRun);
    connect(b_apply, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool FormulaRunWindow::running() const {
    return timer_->isActive();
}

void FormulaRunWindow::toggleRun() {
    if (running())
        interrupted();
    else if (begin())
        startTicking();
}

void FormulaRunWindow::startTicking() {
    setInputsEnabled(false);
    b_apply->setEnabled(false);
    startButton_->setText(QString::fromUtf8(captions_.stop));
    timer_->start();
}

void FormulaRunWindow::stopTicking() {
    timer_->stop();
    setInputsEnabled(true);
    startButton_->setText(QString::fromUtf8(captions_.start));
}

void FormulaRunWindow::setInputsEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{cb_gszb, e_hsqs, e_qzfrom, e_qzto, cb_ssfw_from,
                                                      cb_ssfw_to, cb_quick, b_cancel})
        w->setEnabled(enabled);
}

void FormulaRunWindow::openFor(KillPage page, const std::string& target) {
    page_ = page;
    target_ = target;
    fillSearchRange(range_);
    b_apply->setEnabled(false);
}

bool FormulaRunWindow::readShape(CandidateShape& shape) {
    shape.indicator = indicatorOfItem(cb_gszb->currentText()).toStdString();
    return readWholeNumber(e_hsqs->text(), shape.depth, this) &&
           readWholeNumber(e_qzfrom->text(), shape.lo, this) &&
           readWholeNumber(e_qzto->text(), shape.hi, this);
}

int FormulaRunWindow::firstIssue() const {
    return cb_ssfw_from->currentText().toInt();
}

int FormulaRunWindow::lastIssue() const {
    return cb_ssfw_to->currentText().toInt();
}

uint32_t FormulaRunWindow::seed() const {
    return fixedSeed ? *fixedSeed : clockSeed();
}

QHBoxLayout* FormulaRunWindow::buttonRow() {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {startButton_, b_apply, b_cancel}) buttons->addWidget(b);
    return buttons;
}

void FormulaRunWindow::setTabChain(std::initializer_list<QWidget*> chain) {
    QWidget* previous = nullptr;
    for (QWidget* w : chain) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void FormulaRunWindow::done(int result) {
    if (running()) interrupted();
    QDialog::done(result);
}

}  // namespace qorvel
