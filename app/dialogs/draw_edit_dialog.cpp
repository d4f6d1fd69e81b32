#include "app/dialogs/draw_edit_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/dialogs/draw_masks.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

constexpr int kEditorMinimumWidth = 260;

QLineEdit* editor(QWidget* parent, const char* name) {
    QLineEdit* box = makeEdit(parent, name);
    box->setMinimumWidth(kEditorMinimumWidth);
    return box;
}

}  // namespace

DrawEditDialog::DrawEditDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("f_xgzh");
    issueLabel_ = named(makeLabel(this, QStringLiteral("期数:")), "l_qs");
    issueField_ = editor(this, "e_qs");
    applyIssueMask(issueField_);
    mainNumbersLabel_ = named(makeLabel(this, QString()), "l_zh");
    mainNumbersField_ = editor(this, "e_zh");
    specialNumbersLabel_ = named(makeLabel(this, QString()), "l_spec");
    specialNumbersField_ = editor(this, "e_spec");
    okButton_ = new QPushButton(QStringLiteral("确定"), this);
    okButton_->setObjectName("b_ok");
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("取消"), this);
    cancelButton_->setObjectName("b_cancel");
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(issueLabel_, issueField_);
    form->addRow(mainNumbersLabel_, mainNumbersField_);
    form->addRow(specialNumbersLabel_, specialNumbersField_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    issueLabel_->hide();
    issueField_->hide();
    specialNumbersLabel_->hide();
    specialNumbersField_->hide();

    const Workspace& ws = workspace();
    applyTypeMasks(ws.params.mainCount, ws.params.specialCount, fromUtf8(ws.mainLabel()),
                   fromUtf8(ws.specialLabel()));
}

void DrawEditDialog::applyTypeMasks(int mainCount, int specialCount, const QString& mainLabel,
                                    const QString& specialLabel) {
    applyNumberMask(mainNumbersField_, mainCount);
    applyNumberMask(specialNumbersField_, specialCount);
    mainNumbersLabel_->setText(mainLabel);
    specialNumbersLabel_->setText(specialLabel);
}

std::optional<DrawEditorTexts> DrawEditDialog::editTexts(const QString& caption, const DrawEditorTexts& texts,
                                                         bool withIssue, bool withSpecials) {
    setWindowTitle(caption);
    issueField_->setText(fromUtf8(texts.issue));
    mainNumbersField_->setText(fromUtf8(texts.mains));
    specialNumbersField_->setText(fromUtf8(texts.specials));
    issueLabel_->setVisible(withIssue);
    issueField_->setVisible(withIssue);
    specialNumbersLabel_->setVisible(withSpecials);
    specialNumbersField_->setVisible(withSpecials);
    adjustSize();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return DrawEditorTexts{toUtf8(issueField_->text()), toUtf8(mainNumbersField_->text()),
                           toUtf8(specialNumbersField_->text())};
}

void DrawEditDialog::clearEditors() {
    issueField_->clear();
    mainNumbersField_->clear();
    specialNumbersField_->clear();
}

}  // namespace qorvel
