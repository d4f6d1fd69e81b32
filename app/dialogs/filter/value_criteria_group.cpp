/*
 * Builds the criteria group box in two grid columns and maps its widgets to and from a
 * ValueCriteria. The left column holds the parity and prime choice row, with the optional tail
 * field, and one remainder row per divisor from kFirstDivisor to options.lastDivisor. The right
 * column holds the three bound rows and the choose button. criteria() reads the widgets, reset()
 * restores the defaults, and setCurrentValueAvailable gates the amplitude and average rows.
 * openFilterAssistant evaluates a source through filterAssistantInput and opens the result in a
 * modal dissection window.
 */
#include "app/dialogs/filter/value_criteria_group.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "app/app_state.h"
#include "app/handover.h"
#include "ui/platform.h"

namespace qorvel {
namespace {
// Every criterion widget gets this tooltip through hint().
constexpr const char* kCriterionHint = "设置好条件后,请点击'按条件选择'按钮";
constexpr int kDigitWidth = 9;  // pixels per digit of a bound field
// A bound field is digits * kDigitWidth + kFieldPadding wide, so a 3-digit field is 3 * 9 + 12 =
// 39 px.
constexpr int kFieldPadding = 12;
constexpr int kTailFieldWidth = 80;

// The row layout is installed on owner, so owner sizes and holds it. Zero margins let nested rows
// line up with the grid.
QHBoxLayout* tightRow(QWidget* owner) {
    auto* row = new QHBoxLayout(owner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    return row;
}
}  // namespace

ValueCriteriaGroup::ValueCriteriaGroup(const Options& options, QWidget* parent)
    : QGroupBox(parent), options_(options) {
    setObjectName("gb_criteria");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    // left and right count rows per column independently. The right column always ends at 4 (three
    // bounds and the button). The stretch row goes one past the taller column, so spare height
    // collects below both columns.
    int left = 0;
    grid->addWidget(buildChoiceRow(), left++, 0);
    for (int k = kFirstDivisor; k <= options_.lastDivisor; ++k)
        grid->addWidget(buildRemainderRow(k), left++, 0);
    int right = 0;
    grid->addWidget(
        buildBoundRow(amplitude_, "amplitude", "振幅", "<=振幅<=", options_.amplitudeDigits, false), right++,
        1);
    grid->addWidget(buildBoundRow(range_, "range", "取值范围", "<=取值范围<=", options_.rangeDigits, false),
                    right++, 1);
    grid->addWidget(
        buildBoundRow(average_, "average", "二期均值", "<=二期均期<=", options_.rangeDigits, true), right++,
        1);
    chooseButton_ = new QPushButton(QStringLiteral(" 按条件选择  "), this);
    chooseButton_->setObjectName("b_bycriteria");
    grid->addWidget(chooseButton_, right++, 1, Qt::AlignLeft);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(std::max(left, right), 1);
    // Runs reset so a fresh group starts in the same state as after 重置: odd and prime preselected
    // and the tail text restored.
    reset();
}

void ValueCriteriaGroup::setChooseAction(std::function<void()> choose) {
    // Each call adds another connection next to any earlier one, so all connected actions run on a
    // click.
    connect(chooseButton_, &QPushButton::clicked, this, [choose = std::move(choose)] { choose(); });
}

void ValueCriteriaGroup::hint(QWidget* w) const {
    w->setToolTip(QString::fromUtf8(kCriterionHint));
}

QWidget* ValueCriteriaGroup::buildChoiceRow() {
    auto* box = new QWidget(this);
    auto* row = tightRow(box);
    // Builds a tick box and two radio buttons on one row. Each pair gets its own QButtonGroup, so
    // odd/even and prime/composite are exclusive only within their pair, even though all four
    // radio buttons share box as parent.
    const auto pair = [&](QCheckBox*& check, const char* name, const char* caption, QRadioButton*& first,
                          const char* firstName, const char* firstCaption, QRadioButton*& second,
                          const char* secondName, const char* secondCaption) {
        check = new QCheckBox(QString::fromUtf8(caption), box);
        check->setObjectName(name);
        first = new QRadioButton(QString::fromUtf8(firstCaption), box);
        first->setObjectName(firstName);
        second = new QRadioButton(QString::fromUtf8(secondCaption), box);
        second->setObjectName(secondName);
        auto* group = new QButtonGroup(box);
        group->addButton(first);
        group->addButton(second);
        for (QWidget* w :
             {static_cast<QWidget*>(check), static_cast<QWidget*>(first), static_cast<QWidget*>(second)}) {
            hint(w);
            row->addWidget(w);
        }
        row->addSpacing(10);
    };
    pair(parityBox_, "cb_parity", "奇偶", oddButton_, "rb_odd", "奇数", evenButton_, "rb_even", "偶数");
    pair(primeBox_, "cb_prime", "质合", primeButton_, "rb_prime", "质数", compositeButton_, "rb_composite",
         "合数");
    // Without withTail, tailBox_ and tailField_ stay null. criteria() and reset() test them before
    // use.
    if (options_.withTail) {
        tailBox_ = new QCheckBox(QStringLiteral("尾数"), box);
        tailBox_->setObjectName("cb_tail");
        tailField_ = new QLineEdit(box);
        tailField_->setObjectName("e_tail");
        tailField_->setFixedWidth(kTailFieldWidth);
        hint(tailBox_);
        hint(tailField_);
        row->addWidget(tailBox_);
        row->addWidget(tailField_);
    }
    row->addStretch();
    return box;
}

QWidget* ValueCriteriaGroup::buildRemainderRow(int k) {
    auto* box = new QWidget(this);
    auto* row = tightRow(box);
    const QString stem = QStringLiteral("cb_mod%1").arg(k);
    QCheckBox* divisor = new QCheckBox(QStringLiteral("除%1余数").arg(k), box);
    divisor->setObjectName(stem);
    hint(divisor);
    // Both arrays are indexed directly by k and r, so slots below kFirstDivisor stay null.
    // lastDivisor must not exceed kLastDivisor, because the arrays are sized by kLastDivisor.
    divisorBoxes_[static_cast<std::size_t>(k)] = divisor;
    row->addWidget(divisor);
    row->addSpacing(6);
    for (int r = 0; r < k; ++r) {
        auto* remainder = new QCheckBox(QStringLiteral("除%1余%2").arg(k).arg(r), box);
        // For k = 4 and r = 2 this gives the object name "cb_mod4_2" and the caption "除4余2".
        remainder->setObjectName(stem + QStringLiteral("_%1").arg(r));
        hint(remainder);
        remainderBoxes_[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)] = remainder;
        row->addWidget(remainder);
    }
    row->addStretch();
    return box;
}

QWidget* ValueCriteriaGroup::buildBoundRow(BoundRow& bound, const char* stem, const char* caption,
                                           const char* between, int digits, bool real) {
    auto* box = new QWidget(this);
    auto* row = tightRow(box);
    bound.box = new QCheckBox(QString::fromUtf8(caption), box);
    bound.box->setObjectName(QStringLiteral("cb_%1").arg(stem));
    bound.from = new QLineEdit(box);
    bound.from->setObjectName(QStringLiteral("e_%1from").arg(stem));
    bound.to = new QLineEdit(box);
    bound.to->setObjectName(QStringLiteral("e_%1to").arg(stem));
    // The validator admits only digit characters, plus dots for the real-valued average row. It
    // does not check that the text forms a number.
    const QRegularExpression pattern(real ? QStringLiteral("[0-9.]*") : QStringLiteral("[0-9]*"));
    for (QLineEdit* field : {bound.from, bound.to}) {
        field->setMaxLength(digits);
        field->setFixedWidth(digits * kDigitWidth + kFieldPadding);
        // The validator is parented to its field, so it is destroyed with that field.
        field->setValidator(new QRegularExpressionValidator(pattern, field));
        hint(field);
    }
    hint(bound.box);
    row->addWidget(bound.box);
    row->addWidget(bound.from);
    row->addWidget(new QLabel(QString::fromUtf8(between), box));
    row->addWidget(bound.to);
    row->addStretch();
    return box;
}

// Remainder entries with r >= k are never written here, so they keep the defaults of
// ValueCriteria.
ValueCriteria ValueCriteriaGroup::criteria() const {
    ValueCriteria c;
    c.parityOn = parityBox_->isChecked();
    // The radio states are read even when their tick box is off. parityOn and primeOn tell whether
    // they apply.
    c.odd = oddButton_->isChecked();
    c.primeOn = primeBox_->isChecked();
    c.prime = primeButton_->isChecked();
    for (int k = kFirstDivisor; k <= options_.lastDivisor; ++k) {
        auto& criterion = c.remainders[static_cast<std::size_t>(k)];
        criterion.on = divisorBoxes_[static_cast<std::size_t>(k)]->isChecked();
        for (int r = 0; r < k; ++r)
            criterion.accepted[static_cast<std::size_t>(r)] =
                remainderBoxes_[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)]->isChecked();
    }
    if (tailBox_) {
        c.tailOn = tailBox_->isChecked();
        c.tailDigits = tailField_->text().toStdString();
    }
    // A bound counts as on only when its box is ticked and enabled. isEnabled is also false while
    // the whole group is disabled, so bounds read off then, while the other criteria are not gated
    // this way.
    const auto read = [](const BoundRow& row) {
        return BoundCriterion{row.box->isChecked() && row.box->isEnabled(), row.from->text().toStdString(),
                              row.to->text().toStdString()};
    };
    c.amplitude = read(amplitude_);
    c.range = read(range_);
    c.average = read(average_);
    return c;
}

void ValueCriteriaGroup::reset() {
    // findChildren searches recursively, so this covers the remainder, tail and bound tick boxes
    // in every row. Radio buttons are not QCheckBox, so they are set separately below.
    for (QCheckBox* box : findChildren<QCheckBox*>()) box->setChecked(false);
    // Ticking one radio button of a pair unticks its partner through the pair's button group.
    oddButton_->setChecked(true);
    primeButton_->setChecked(true);
    for (const BoundRow* row : {&amplitude_, &range_, &average_}) {
        row->from->clear();
        row->to->clear();
    }
    if (tailField_) tailField_->setText(QString::fromUtf8(kAllTailDigits));
}

void ValueCriteriaGroup::setCurrentValueAvailable(bool available) {
    // Only amplitude and average depend on the current value. The range row stays enabled and
    // keeps its tick. Unticking happens before disabling, so a disabled row never reads as on.
    for (const BoundRow* row : {&amplitude_, &average_}) {
        if (!available) row->box->setChecked(false);
        for (QWidget* w : {static_cast<QWidget*>(row->box), static_cast<QWidget*>(row->from),
                           static_cast<QWidget*>(row->to)})
            w->setEnabled(available);
    }
}

void openFilterAssistant(const std::string& source, QWidget* parent) {
    Workspace& ws = workspace();
    // Returns without any message when the main store is empty.
    if (ws.mainStore.isEmpty()) return;
    const AssistantOutcome outcome = filterAssistantInput(ws, source);
    if (!outcome.error.empty()) {
        showMessage(QString::fromStdString(outcome.error), parent);
        return;
    }
    // A non-empty error string takes priority above, so this opens only a successfully built
    // input.
    handover::openDissection(outcome.input, handover::DissectionWindow::Modal, parent);
}

}  // namespace qorvel
