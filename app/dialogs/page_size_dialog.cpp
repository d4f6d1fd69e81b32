/*
 * Asks how many records a page shows and returns the number to the caller without storing it.
 * accept is overridden to check the editable combo's text first. Bad input keeps the dialog open,
 * so exec returns Accepted only after chosen_ holds a number in range.
 */
#include "app/dialogs/page_size_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "core/text/number_text.h"
#include "ui/platform.h"

namespace qorvel {

PageSizeDialog::PageSizeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("f_largerset");
    setWindowTitle(QStringLiteral("设置"));
    recordsPerPageBox_ = new QComboBox(this);
    recordsPerPageBox_->setObjectName("ComboBox1");
    recordsPerPageBox_->setEditable(true);
    for (int n = kMinRecordsPerPage; n <= kMaxRecordsPerPage; ++n)
        recordsPerPageBox_->addItem(QString::number(n));
    // Nothing resets this text later, so a reused dialog opens with the last value typed.
    recordsPerPageBox_->setEditText(QStringLiteral("60"));
    okButton_ = new QPushButton(QStringLiteral("确定"), this);
    okButton_->setObjectName("b_ok");
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("取消"), this);
    cancelButton_->setObjectName("b_cancel");
    connect(okButton_, &QPushButton::clicked, this, &PageSizeDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("一页最多显示的记录数："), this));
    row->addWidget(recordsPerPageBox_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
}

void PageSizeDialog::accept() {
    const QString text = recordsPerPageBox_->currentText();
    const auto value = parseWholeNumber(toUtf8(text));
    // Text that is not a whole number, e.g. "abc", gets the invalid-number message.
    if (!value) {
        showMessage(invalidNumberMessage(text), this);
        return;
    }
    // A parsed number outside the range, e.g. "0" or "600", gets the range message instead.
    if (*value < kMinRecordsPerPage || *value > kMaxRecordsPerPage) {
        showMessage(QStringLiteral("请输入%1到%2之间的数").arg(kMinRecordsPerPage).arg(kMaxRecordsPerPage),
                    this);
        return;
    }
    chosen_ = *value;
    QDialog::accept();
}

std::optional<int> PageSizeDialog::chooseRecordsPerPage() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    // chosen_ is written only on a successful accept, so it always belongs to this run when exec
    // reports OK.
    return chosen_;
}

}  // namespace qorvel
