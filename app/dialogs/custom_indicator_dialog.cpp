#include "app/dialogs/custom_indicator_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/dialogs/formula_assist_dialog.h"
#include "core/engine/formula_evaluator.h"
#include "ui/platform.h"

namespace qorvel {

namespace {

// A name is one line of the saved file: line breaks pasted into it become blanks.
QString singleLine(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.trimmed();
}

}  // namespace

CustomIndicatorDialog::CustomIndicatorDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("f_addselfzb");
    setWindowTitle(QStringLiteral("添加自定义指标"));
    formulaField_ = new QLineEdit(this);
    formulaField_->setObjectName("Edit1");
    nameField_ = new QLineEdit(this);
    nameField_->setObjectName("Edit2");
    assistedInputButton_ = new QPushButton(QStringLiteral("辅助输入"), this);
    assistedInputButton_->setObjectName("b_fzsr");
    okButton_ = new QPushButton(QStringLiteral("确定"), this);
    okButton_->setObjectName("b_ok");
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("取消"), this);
    cancelButton_->setObjectName("b_cancel");
    connect(assistedInputButton_, &QPushButton::clicked, this, &CustomIndicatorDialog::openAssistedInput);
    connect(okButton_, &QPushButton::clicked, this, &CustomIndicatorDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("自定义指标公式："), this), 0, 0);
    fields->addWidget(formulaField_, 0, 1);
    fields->addWidget(assistedInputButton_, 0, 2);
    fields->addWidget(new QLabel(QStringLiteral("自定义指标命名："), this), 1, 0);
    fields->addWidget(nameField_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setMinimumWidth(460);
}

std::optional<CustomIndicator> CustomIndicatorDialog::addIndicator() {
    return run(QStringLiteral("添加自定义指标"), {});
}

std::optional<CustomIndicator> CustomIndicatorDialog::modifyIndicator(const CustomIndicator& current) {
    return run(QStringLiteral("修改自定义指标"), current);
}

std::optional<CustomIndicator> CustomIndicatorDialog::run(const QString& caption,
                                                          const CustomIndicator& start) {
    setWindowTitle(caption);
    formulaField_->setText(fromUtf8(start.formula));
    nameField_->setText(fromUtf8(start.name));
    formulaField_->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return CustomIndicator{toUtf8(formulaField_->text()), toUtf8(singleLine(nameField_->text()))};
}

void CustomIndicatorDialog::openAssistedInput() {
    if (const std::optional<QString> formula = assistedInputDialog().buildFormula())
        formulaField_->setText(*formula);
}

void CustomIndicatorDialog::accept() {
    formulaField_->setText(formulaField_->text().trimmed());
    std::string message;
    if (!checkFormulaText(toUtf8(formulaField_->text()), &message)) {
        showMessage(fromUtf8(message), this);
        return;
    }
    QDialog::accept();
}

CustomIndicatorDialog& indicatorEditor() {
    static CustomIndicatorDialog* fallback = nullptr;
    if (customIndicatorDialog) return *customIndicatorDialog;
    if (!fallback) fallback = new CustomIndicatorDialog();
    return *fallback;
}

}  // namespace qorvel
