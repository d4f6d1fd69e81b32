/*
 * The tail-set condition dialog, built on GroupSetDialog. Ten digit boxes 0..9 fill valueBoxes_,
 * so the base's tick, prefill and count logic works on digits, and a count-once flag is added.
 * edit() prefills that flag too, runs modally and reads the condition back. groupChart counts
 * drawn numbers by last digit for the assistant.
 */
#include "app/dialogs/filter/tail_set_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/combos/group_series.h"

namespace qorvel {
namespace {

constexpr int kDigits = 10;
constexpr int kDigitColumns = 5;
const char* const kCountOnceCaption = "相同尾数仅计算一次";

}  // namespace

TailSetDialog::TailSetDialog(QWidget* parent)
    : GroupSetDialog({"f_wsset", "尾数设置", "未选择号码", "未选择尾号组应出现的次数", false}, parent) {
    auto* layout = new QVBoxLayout(this);
    auto* digits = new QGroupBox(QStringLiteral("尾数选择"), this);
    auto* grid = new QGridLayout(digits);
    // Here the index equals the digit and slot 0 is used, unlike the number grid of the self-set
    // dialog.
    valueBoxes_.assign(kDigits, nullptr);
    for (int d = 0; d < kDigits; ++d) {
        auto* box = new QCheckBox(QString::number(d), digits);
        box->setObjectName(QStringLiteral("cb_ws%1").arg(d));
        // Digits 0..4 fill the first row and 5..9 the second.
        grid->addWidget(box, d / kDigitColumns, d % kDigitColumns);
        valueBoxes_[static_cast<std::size_t>(d)] = box;
    }
    layout->addWidget(digits);
    layout->addWidget(makeCountBox());

    auto* flags = new QHBoxLayout();
    makeTolerantBox();
    countOnceCheck_ = new QCheckBox(QString::fromUtf8(kCountOnceCaption), this);
    countOnceCheck_->setObjectName("cb_countonce");
    flags->addWidget(tolerantCheck_);
    flags->addWidget(countOnceCheck_);
    flags->addStretch();
    layout->addLayout(flags);

    auto* buttons = new QHBoxLayout();
    makeSelectAllAndReset();
    makeClosingButtons();
    for (QPushButton* b : {selectAllButton_, resetButton_, assistantButton_, okButton_, cancelButton_})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    wireSharedButtons();
    // Called once the count-once box exists, since the override touches it; this way the flag
    // starts checked.
    resetChoices();
}

std::optional<TailSetCondition> TailSetDialog::edit(const TailSetCondition& initial) {
    prefill(initial.digits, initial.counts, initial.tolerant);
    // The saved flag overrides the default that a reset sets.
    countOnceCheck_->setChecked(initial.countOnce);
    if (exec() != QDialog::Accepted) return std::nullopt;
    TailSetCondition out;
    out.digits = tickedDigits();
    out.counts = counts();
    out.tolerant = tolerantCheck_->isChecked();
    out.countOnce = countOnceCheck_->isChecked();
    return out;
}

void TailSetDialog::resetChoices() {
    GroupSetDialog::resetChoices();
    countOnceCheck_->setChecked(true);
}

GroupSetDialog::GroupChart TailSetDialog::groupChart(const std::vector<int>& digits) const {
    // The flag is read when the chart is made, so the assistant follows the box as it stands, not
    // the saved condition.
    const bool countOnce = countOnceCheck_->isChecked();
    std::string title = "尾号组：";
    for (int d : digits) title += std::to_string(d) + ",";
    title += " 的出现个数走势图（过滤助手）";
    // The caption is added to the title only when count-once is on.
    if (countOnce) title += std::string("(") + kCountOnceCaption + ")";
    // The digits and the flag are copied into the lambda, so later edits in the dialog do not
    // change a chart already made.
    return {title, [digits, countOnce](const std::vector<int>& drawn) {
                return tailGroupCount(drawn, digits, countOnce);
            }};
}

}  // namespace qorvel
