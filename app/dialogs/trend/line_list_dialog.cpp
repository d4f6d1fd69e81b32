#include "app/dialogs/trend/line_list_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widget_making.h"

namespace qorvel {

LineListDialog::LineListDialog(const char* objectName, const QString& title, QWidget* parent)
    : QDialog(parent) {
    setObjectName(objectName);
    setWindowTitle(title);
}

QHBoxLayout* LineListDialog::buildList(const char* listName, std::initializer_list<ButtonText> editing,
                                       std::vector<QPushButton*>& made) {
    list_ = named(new QListWidget(this), listName);
    for (const ButtonText& b : editing) made.push_back(makeButton(this, b.name, b.caption));
    okButton_ = makeButton(this, "b_ok", "确定");
    cancelButton_ = makeButton(this, "b_cancel", "取消");

    auto* side = new QVBoxLayout;
    for (QPushButton* b : made) side->addWidget(b);
    side->addStretch(1);
    side->addWidget(okButton_);
    side->addWidget(cancelButton_);
    auto* row = new QHBoxLayout;
    row->addWidget(list_, 1);
    row->addLayout(side);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    return row;
}

std::optional<QStringList> LineListDialog::edit(const QStringList& lines) {
    list_->clear();
    list_->addItems(lines);
    aboutToEdit();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return this->lines();
}

QStringList LineListDialog::lines() const {
    QStringList out;
    for (int i = 0; i < list_->count(); ++i) out << list_->item(i)->text();
    return out;
}

QListWidgetItem* LineListDialog::selectedLine() const {
    QListWidgetItem* item = list_->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

}  // namespace qorvel
