#include "app/dialogs/trend/preset_entry_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/formula_assist_dialog.h"

namespace qorvel {

PresetEntryDialog::PresetEntryDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("f_presetentry");
    nameField_ = new QLineEdit(this);
    nameField_->setObjectName("e_name");
    codesField_ = new QLineEdit(this);
    codesField_->setObjectName("e_codes");
    assistButton_ = new QPushButton(QStringLiteral("辅助输入"), this);
    assistButton_->setObjectName("b_fzsr");
    okButton_ = new QPushButton(QStringLiteral("确定"), this);
    okButton_->setObjectName("b_ok");
    cancelButton_ = new QPushButton(QStringLiteral("取消"), this);
    cancelButton_->setObjectName("b_cancel");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("指标组合命名："), this));
    layout->addWidget(nameField_);
    layout->addWidget(new QLabel(QStringLiteral("指标组合代码设置(多个指标间请以空格隔开)："), this));
    auto* codes = new QHBoxLayout;
    codes->addWidget(codesField_, 1);
    codes->addWidget(assistButton_);
    layout->addLayout(codes);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    layout->addLayout(buttons);
    resize(460, sizeHint().height());

    connect(assistButton_, &QPushButton::clicked, this, [this] { appendAssistedCode(); });
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

// A preset holds several codes, so the assistant's formula joins those already typed.
void PresetEntryDialog::appendAssistedCode() {
    const auto formula = assistedInputDialog().buildFormula();
    if (!formula) return;
    const QString codes = codesField_->text().trimmed();
    codesField_->setText(codes.isEmpty() ? *formula : codes + ' ' + *formula);
}

std::optional<std::pair<QString, QString>> PresetEntryDialog::edit(const QString& caption,
                                                                   const QString& name,
                                                                   const QString& codes) {
    setWindowTitle(caption);
    nameField_->setText(name);
    codesField_->setText(codes);
    nameField_->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return std::pair{nameField_->text().trimmed(), codesField_->text().trimmed()};
}

}  // namespace qorvel
