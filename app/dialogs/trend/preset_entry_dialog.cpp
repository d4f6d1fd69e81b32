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
    e_name = new QLineEdit(this);
    e_name->setObjectName("e_name");
    e_codes = new QLineEdit(this);
    e_codes->setObjectName("e_codes");
    b_fzsr = new QPushButton(QStringLiteral("辅助输入"), this);
    b_fzsr->setObjectName("b_fzsr");
    b_ok = new QPushButton(QStringLiteral("确定"), this);
    b_ok->setObjectName("b_ok");
    b_cancel = new QPushButton(QStringLiteral("取消"), this);
    b_cancel->setObjectName("b_cancel");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("指标组合命名："), this));
    layout->addWidget(e_name);
    layout->addWidget(new QLabel(QStringLiteral("指标组合代码设置(多个指标间请以空格隔开)："), this));
    auto* codes = new QHBoxLayout;
    codes->addWidget(e_codes, 1);
    codes->addWidget(b_fzsr);
    layout->addLayout(codes);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(b_ok);
    buttons->addWidget(b_cancel);
    layout->addLayout(buttons);
    resize(460, sizeHint().height());

    connect(b_fzsr, &QPushButton::clicked, this, [this] { appendAssistedCode(); });
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// A preset holds several codes, so the assistant's formula joins those already typed.
void PresetEntryDialog::appendAssistedCode() {
    const auto formula = assistedInputDialog().buildFormula();
    if (!formula) return;
    const QString codes = e_codes->text().trimmed();
    e_codes->setText(codes.isEmpty() ? *formula : codes + ' ' + *formula);
}

std::optional<std::pair<QString, QString>> PresetEntryDialog::edit(const QString& caption,
                                                                   const QString& name,
                                                                   const QString& codes) {
    setWindowTitle(caption);
    e_name->setText(name);
    e_codes->setText(codes);
    e_name->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return std::pair{e_name->text().trimmed(), e_codes->text().trimmed()};
}

}  // namespace qorvel
