#include "app/dialogs/dissection/field_style_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"

namespace qorvel {

namespace {

constexpr const char* kRowCaptions[kMaxFieldRows] = {"第一行：", "第二行：", "第三行：", "第四行：",
                                                     "第五行：", "第六行：", "第七行：", "第八行：",
                                                     "第九行：", "第十行："};
constexpr int kFieldWidth = 320;

}  // namespace

FieldStyleDialog::FieldStyleDialog(const std::vector<std::string>& rows, int rowCount, QWidget* parent)
    : QDialog(parent), rowCount_(rowCount) {
    setObjectName("f_tydxg");
    setWindowTitle(QStringLiteral("田野走势图修改"));
    auto* form = new QFormLayout;
    for (int j = 0; j < kMaxFieldRows; ++j) {
        rowFields_[j] = new QLineEdit(this);
        rowFields_[j]->setObjectName(QStringLiteral("e_row%1").arg(j + 1));
        rowFields_[j]->setMinimumWidth(kFieldWidth);
        if (j < rowCount && j < static_cast<int>(rows.size())) rowFields_[j]->setText(fromUtf8(rows[j]));
        rowFields_[j]->setEnabled(j < rowCount);
        form->addRow(QString::fromUtf8(kRowCaptions[j]), rowFields_[j]);
    }
    okButton_ = new QPushButton(QStringLiteral("确认修改"), this);
    okButton_->setObjectName("b_ok");
    cancelButton_ = new QPushButton(QStringLiteral("取消"), this);
    cancelButton_->setObjectName("b_cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

std::vector<std::string> FieldStyleDialog::rows() const {
    std::vector<std::string> out;
    for (int j = 0; j < rowCount_; ++j) out.push_back(toUtf8(rowFields_[j]->text().trimmed()));
    return out;
}

}  // namespace qorvel
