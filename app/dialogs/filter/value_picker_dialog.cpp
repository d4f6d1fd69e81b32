/*
 * Provides the base of the value pickers: a ValueSelection sized by lastValue, a criteria group
 * and a button row, which a subclass creates in its own order and lays out with finishColumn.
 * begin() dereferences criteria_ and assistantButton_, so makeCriteria and makeButtonRow must both
 * run before any use. Every quick button and the criteria pass change selection_ first and then
 * call the subclass's refreshValues to repaint.
 */
#include "app/dialogs/filter/value_picker_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {

ValuePickerDialog::ValuePickerDialog(int lastValue, const char* objectName, QWidget* parent)
    : QDialog(parent), selection_(lastValue) {
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("取值选择"));
}

void ValuePickerDialog::makeCriteria(const ValueCriteriaGroup::Options& options) {
    criteria_ = new ValueCriteriaGroup(options, this);
    // The group's choose button is wired once here, to run the pass against the current request.
    criteria_->setChooseAction([this] { chooseByCriteria(); });
}

QHBoxLayout* ValuePickerDialog::makeButtonRow() {
    // The quick buttons change the selection and repaint the view; 重置 clears the criteria too.
    const struct {
        const char* name;
        const char* caption;
        void (ValueSelection::*change)();
        bool resetsCriteria;
    } quickButtons[] = {
        {"b_reset", "重置", &ValueSelection::chooseNone, true},
        {"b_selectall", "全选", &ValueSelection::chooseAll, false},
        {"b_selectnone", "全不选", &ValueSelection::chooseNone, false},
        {"b_invert", "反选", &ValueSelection::invert, false},
    };
    auto* row = new QHBoxLayout();
    // Each button captures its own member pointer and reset flag by value. std::invoke calls that
    // ValueSelection member on selection_.
    for (const auto& q : quickButtons) {
        QPushButton* b = makeNonDefaultButton(this, q.name, q.caption);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, change = q.change, resets = q.resetsCriteria] {
            std::invoke(change, selection_);
            // 重置 and 全不选 both call chooseNone. Only 重置 also clears the criteria widgets.
            if (resets) criteria_->reset();
            refreshValues();
        });
    }
    assistantButton_ = makeNonDefaultButton(this, "b_assistant", "过滤助手");
    row->addWidget(assistantButton_);
    row->addStretch();
    QPushButton* ok = makeNonDefaultButton(this, "b_ok", "确定");
    QPushButton* cancel = makeNonDefaultButton(this, "b_cancel", "取消");
    row->addWidget(ok);
    row->addWidget(cancel);
    connect(assistantButton_, &QPushButton::clicked, this,
            [this] { openFilterAssistant(request_.assistantSource, this); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    return row;
}

void ValuePickerDialog::finishColumn(QVBoxLayout* column, QHBoxLayout* buttonRow) {
    column->addWidget(criteria_);
    column->addLayout(buttonRow);
    // SetFixedSize makes the dialog take its layout's size hint and prevents resizing.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

void ValuePickerDialog::begin(const ValuePickerRequest& request) {
    request_ = request;
    // The selection is set before the view is refreshed. showRange runs before refreshValues,
    // because the view must offer the range before it can show the chosen values in it.
    selection_.begin(request.from, request.to, request.preselected);
    criteria_->reset();
    // When request.criteria is false, the whole group is disabled. The count picker makes such
    // requests.
    criteria_->setEnabled(request.criteria);
    criteria_->setCurrentValueAvailable(request.currentValue.has_value());
    assistantButton_->setEnabled(!request.assistantSource.empty());
    showRange();
    refreshValues();
}

std::optional<std::vector<int32_t>> ValuePickerDialog::choose(const ValuePickerRequest& request) {
    begin(request);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return chosen();
}

void ValuePickerDialog::chooseByCriteria() {
    // The view is repainted before any message box, so the selection already shows the outcome
    // behind the message.
    const std::string message = selection_.chooseByCriteria(criteria_->criteria(), request_.currentValue);
    refreshValues();
    if (!message.empty()) showMessage(QString::fromStdString(message), this);
}

}  // namespace qorvel
