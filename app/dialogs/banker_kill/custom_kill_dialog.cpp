/*
 * A modal dialog for picking a kill target, either an indicator from the shared indicator menu or
 * a formula the user types, together with an inclusive value range. The two radio buttons switch
 * which input is enabled. Picking an indicator replaces the range with one the workspace gives for
 * that item. choose presets the range, runs the dialog and, once accept has ruled out the invalid
 * cases, builds the result from the widgets through current. One instance is shared through
 * customKillSettings.
 */
#include "app/dialogs/banker_kill/custom_kill_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/dialogs/banker_kill/indicator_items.h"
#include "app/dialogs/formula_assist_dialog.h"
#include "core/engine/custom_indicators.h"
#include "core/killbanker/formula_collection.h"
#include "ui/platform.h"

namespace qorvel {
namespace {

// Shown when the user-formula radio is checked but the field is blank after trimming.
constexpr const char* kNoFormula = "请输入自定义指标";

}  // namespace

CustomKillDialog::CustomKillDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("f_selfsh_set");
    setWindowTitle(QString::fromUtf8(kCustomKillSettingsCaption));
    existingIndicatorRadio_ = new QRadioButton(QStringLiteral("系统已有指标"), this);
    existingIndicatorRadio_->setObjectName("rb_xtyyzb");
    existingIndicatorRadio_->setChecked(true);
    indicatorBox_ = new QComboBox(this);
    indicatorBox_->setObjectName("cb_gszb");
    fillIndicatorCombo(indicatorBox_);
    userFormulaRadio_ = new QRadioButton(QStringLiteral("用户自定义指标"), this);
    userFormulaRadio_->setObjectName("rb_yhzdyzb");
    userFormulaField_ = new QLineEdit(this);
    userFormulaField_->setObjectName("e_selfzb");
    assistedInputButton_ = new QPushButton(QStringLiteral("辅助输入"), this);
    assistedInputButton_->setObjectName("b_fzsr");
    rangeFromBox_ = new QComboBox(this);
    rangeFromBox_->setObjectName("cb_qzfrom");
    rangeToBox_ = new QComboBox(this);
    rangeToBox_->setObjectName("cb_qzto");
    // Both boxes list 0..kCustomRangeLast in order, so an item's index equals its value;
    // pickIndicator and current use indices as values because of this.
    for (int v = 0; v <= kCustomRangeLast; ++v) {
        rangeFromBox_->addItem(QString::number(v));
        rangeToBox_->addItem(QString::number(v));
    }
    okButton_ = new QPushButton(QStringLiteral("确定"), this);
    okButton_->setObjectName("b_ok");
    cancelButton_ = new QPushButton(QStringLiteral("取消"), this);
    cancelButton_->setObjectName("b_cancel");
    // No button becomes the default when it takes focus, so pressing Enter in the formula field
    // does not press 确定 or 辅助输入.
    for (QPushButton* b : {assistedInputButton_, okButton_, cancelButton_}) b->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(existingIndicatorRadio_, 0, 0);
    grid->addWidget(indicatorBox_, 0, 1, 1, 2);
    grid->addWidget(userFormulaRadio_, 1, 0);
    grid->addWidget(userFormulaField_, 1, 1);
    grid->addWidget(assistedInputButton_, 1, 2);
    auto* range = new QHBoxLayout;
    range->addWidget(rangeFromBox_);
    range->addWidget(new QLabel(QStringLiteral("<=指标取值范围<="), this));
    range->addWidget(rangeToBox_);
    range->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(range);
    layout->addLayout(buttons);

    // activated fires only on a user choice, even when the same item is picked again, so the range
    // is recomputed on each pick.
    connect(indicatorBox_, &QComboBox::activated, this, &CustomKillDialog::pickIndicator);
    // The two radios share a parent and are auto-exclusive, so toggled on one of them also reports
    // every change of the other.
    connect(existingIndicatorRadio_, &QRadioButton::toggled, this, &CustomKillDialog::chooseKind);
    connect(assistedInputButton_, &QPushButton::clicked, this,
            [this] { assistedInputDialog().fillLineEdit(userFormulaField_); });
    connect(okButton_, &QPushButton::clicked, this, &CustomKillDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    // Sets the starting enabled state: the existing-indicator radio is checked, so the formula
    // field and the assist button start disabled.
    chooseKind();
}

std::optional<CustomKillChoice> CustomKillDialog::choose() {
    // The range is reset on every opening, so a range left from an earlier use does not carry
    // over.
    rangeFromBox_->setCurrentIndex(kCustomRangePresetFrom);
    rangeToBox_->setCurrentIndex(kCustomRangePresetTo);
    // current can still give nothing after acceptance when the chosen menu item maps to an empty
    // indicator code.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return current();
}

void CustomKillDialog::pickIndicator(int index) {
    // A negative index means no item, so there is nothing to look up.
    if (index < 0) return;
    // The current range is passed in along with the item's text, and the returned from/to are set
    // directly as indices, which equal the values.
    const ValueRange range =
        rangeForIndicatorItem(workspace(), indicatorBox_->itemText(index).toStdString(),
                              {rangeFromBox_->currentIndex(), rangeToBox_->currentIndex()});
    rangeFromBox_->setCurrentIndex(range.from);
    rangeToBox_->setCurrentIndex(range.to);
}

void CustomKillDialog::chooseKind() {
    const bool existing = existingIndicatorRadio_->isChecked();
    indicatorBox_->setEnabled(existing);
    userFormulaField_->setEnabled(!existing);
    assistedInputButton_->setEnabled(!existing);
}

std::optional<CustomKillChoice> CustomKillDialog::current() const {
    CustomKillChoice c;
    // Reads whichever input the checked radio enables: a menu item becomes its indicator code, and
    // a typed formula is trimmed.
    c.target = (existingIndicatorRadio_->isChecked() ? indicatorOfItem(indicatorBox_->currentText())
                                                     : userFormulaField_->text().trimmed())
                   .toStdString();
    c.from = rangeFromBox_->currentIndex();
    c.to = rangeToBox_->currentIndex();
    // Example: from 5 and to 3 gives nothing, while from 3 and to 3 is a valid range of one value.
    if (c.target.empty() || c.from > c.to) return std::nullopt;
    return c;
}

void CustomKillDialog::accept() {
    // Only the formula side is checked here; an empty indicator code from the menu is left for
    // current to reject.
    if (userFormulaRadio_->isChecked() && userFormulaField_->text().trimmed().isEmpty()) {
        showMessage(QString::fromUtf8(kNoFormula), this);
        return;
    }
    // Refused here so that an accepted dialog never carries a reversed range.
    if (rangeFromBox_->currentIndex() > rangeToBox_->currentIndex()) {
        showMessage(QString::fromUtf8(kRangeReversed), this);
        return;
    }
    QDialog::accept();
}

CustomKillDialog& customKillSettings() {
    // Made without a parent on first use and then reused, so the last choices stay in the widgets;
    // if customKillDialog was already assigned, that instance is returned instead.
    if (!customKillDialog) customKillDialog = new CustomKillDialog();
    return *customKillDialog;
}

}  // namespace qorvel
