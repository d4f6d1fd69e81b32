/*
 * The self-set condition dialog, built on GroupSetDialog. It adds a grid of number boxes for
 * 1..mainTo of the current workspace, a quick-choice combo that ticks numbers by remainder, and a
 * 全不选 button; the count box, tolerant box, closing buttons and their wiring come from the base.
 * edit() rebuilds the boxes when mainTo changed, prefills, runs modally and reads the condition
 * back. groupChart gives the assistant a title and a counter of drawn numbers in the group.
 */
#include "app/dialogs/filter/self_set_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

#include "app/app_state.h"
#include "app/dialogs/filter/value_picker_dialog.h"
#include "core/combos/group_series.h"
#include "core/text/number_text.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

constexpr int kNumberColumns = 6;

// The quick choices: the numbers n with n mod divisor == remainder.
struct QuickChoice {
    const char* caption;
    int divisor;
    int remainder;
};
// The row order must match the combo entries, because applyQuickChoice uses the combo index as the
// row index.
constexpr QuickChoice kQuickChoices[] = {{"除三余零数", 3, 0}, {"除三余一数", 3, 1}, {"除三余二数", 3, 2},
                                         {"除四余零数", 4, 0}, {"除四余一数", 4, 1}, {"除四余二数", 4, 2},
                                         {"除四余三数", 4, 3}, {"除五余零数", 5, 0}, {"除五余一数", 5, 1},
                                         {"除五余二数", 5, 2}, {"除五余三数", 5, 3}, {"除五余四数", 5, 4}};

}  // namespace

SelfSetDialog::SelfSetDialog(QWidget* parent)
    : GroupSetDialog({"f_selfcond", "自设条件", "未选择号码", "未选择号码组应出现的次数", true}, parent) {
    auto* layout = new QHBoxLayout(this);
    auto* numbers = new QGroupBox(QStringLiteral("号码选择"), this);
    numberGrid_ = new QGridLayout(numbers);
    numberGrid_->setHorizontalSpacing(12);
    layout->addWidget(numbers, 1);

    auto* side = new QVBoxLayout();
    side->addWidget(new QLabel(QStringLiteral("快速选号"), this));
    quickChoiceBox_ = new QComboBox(this);
    quickChoiceBox_->setObjectName("cb_ksxh");
    for (const QuickChoice& q : kQuickChoices) quickChoiceBox_->addItem(QString::fromUtf8(q.caption));
    // Starting with no entry shown makes any pick a visible change; activated also fires when the
    // same entry is picked again.
    quickChoiceBox_->setCurrentIndex(-1);
    side->addWidget(quickChoiceBox_);
    selectAllButton_ = makeNonDefaultButton(this, "b_selectall", "全选");
    selectNoneButton_ = makeNonDefaultButton(this, "b_selectnone", "全不选");
    resetButton_ = makeNonDefaultButton(this, "b_reset", "复位");
    for (QPushButton* b : {selectAllButton_, selectNoneButton_, resetButton_}) side->addWidget(b);
    side->addWidget(makeCountBox());
    makeTolerantBox();
    side->addWidget(tolerantCheck_);
    side->addStretch();
    makeClosingButtons();
    for (QPushButton* b : {assistantButton_, okButton_, cancelButton_}) side->addWidget(b);
    layout->addLayout(side);

    connect(quickChoiceBox_, &QComboBox::activated, this, [this](int index) { applyQuickChoice(index); });
    connect(selectNoneButton_, &QPushButton::clicked, this, [this] { setTickedNumbers({}); });
    wireSharedButtons();
    // The boxes start with the workspace's range as it is at construction.
    buildNumberBoxes(workspace().params.mainTo);
}

void SelfSetDialog::buildNumberBoxes(int mainTo) {
    // Boxes from an earlier mainTo are deleted before resizing; slot 0 stays null so each number
    // indexes its own box.
    for (QCheckBox* box : valueBoxes_) delete box;
    valueBoxes_.assign(static_cast<std::size_t>(mainTo) + 1, nullptr);
    // Numbers run down each column first, as in a multi-column check list.
    const int rows = (mainTo + kNumberColumns - 1) / kNumberColumns;
    for (int n = 1; n <= mainTo; ++n) {
        auto* box = new QCheckBox(QString::fromStdString(twoDigitText(n)), this);
        box->setObjectName(QStringLiteral("cb_selfnum%1").arg(n));
        numberGrid_->addWidget(box, (n - 1) % rows, (n - 1) / rows);
        valueBoxes_[static_cast<std::size_t>(n)] = box;
    }
}

std::optional<SelfSetCondition> SelfSetDialog::edit(const SelfSetCondition& initial) {
    const int mainTo = workspace().params.mainTo;
    // The size is mainTo + 1 because of the unused slot 0; a changed workspace range triggers a
    // rebuild before prefill.
    if (static_cast<int>(valueBoxes_.size()) != mainTo + 1) buildNumberBoxes(mainTo);
    prefill(initial.numbers, initial.counts, initial.tolerant);
    if (exec() != QDialog::Accepted) return std::nullopt;
    SelfSetCondition out;
    out.numbers = tickedNumbers();
    out.counts = counts();
    out.tolerant = tolerantCheck_->isChecked();
    return out;
}

void SelfSetDialog::resetChoices() {
    GroupSetDialog::resetChoices();
    // Reset also blanks the combo, so it no longer names a choice whose ticks were cleared.
    quickChoiceBox_->setCurrentIndex(-1);
}

void SelfSetDialog::applyQuickChoice(int index) {
    // The index -1 of an empty combo is ignored here.
    if (index < 0 || index >= static_cast<int>(std::size(kQuickChoices))) return;
    const QuickChoice& q = kQuickChoices[index];
    std::vector<int> numbers;
    // The bound comes from the boxes, so only 1..mainTo are tried; with mainTo 10, 除三余一数 ticks 1,
    // 4, 7 and 10.
    for (int n = 1; n < static_cast<int>(valueBoxes_.size()); ++n)
        if (n % q.divisor == q.remainder) numbers.push_back(n);
    // The quick choice replaces the ticks; it does not add to them.
    setTickedNumbers(numbers);
}

GroupSetDialog::GroupChart SelfSetDialog::groupChart(const std::vector<int>& numbers) const {
    std::string title = "号码组：";
    std::vector<bool> inGroup(valueBoxes_.size(), false);
    for (int n : numbers) {
        title += twoDigitText(n) + ",";
        // The numbers must lie within 1..mainTo, since they index a table sized like the box
        // vector.
        inGroup[static_cast<std::size_t>(n)] = true;
    }
    title += " 的出现奖号个数走势图（过滤助手）";
    // The lambda holds its own copy of the membership table, so the counter does not depend on the
    // boxes after this returns.
    return {title, [inGroup](const std::vector<int>& drawn) { return groupMemberCount(drawn, inGroup); }};
}

}  // namespace qorvel
