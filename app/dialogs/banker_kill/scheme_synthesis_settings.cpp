/*
 * Edits a SchemeUseList by moving scheme names between an in-use list widget and a usable list
 * widget. edit points list_ at the caller's list for the length of the modal run. refresh rebuilds
 * both widgets from that list. The arrow buttons ask the list to move the selected row and rebuild
 * the view only when the list agrees. Each change is made on the list at once, so the close button
 * only accepts.
 */
#include "app/dialogs/banker_kill/scheme_synthesis_settings.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qorvel {

SchemeSynthesisSettings::SchemeSynthesisSettings(QWidget* parent) : QDialog(parent) {
    setObjectName("f_fazh_set");
    setWindowTitle(QStringLiteral("方案组合设置"));
    inUseList_ = new QListWidget(this);
    inUseList_->setObjectName("lb_inuse");
    usableList_ = new QListWidget(this);
    usableList_->setObjectName("lb_usable");
    moveInButton_ = new QPushButton(QStringLiteral("<<"), this);
    moveInButton_->setObjectName("b_in");
    moveOutButton_ = new QPushButton(QStringLiteral(">>"), this);
    moveOutButton_->setObjectName("b_out");
    closeButton_ = new QPushButton(QStringLiteral("关闭"), this);
    closeButton_->setObjectName("b_close");
    // autoDefault is turned off so that none of these buttons becomes the dialog's default when it
    // takes focus.
    for (QPushButton* b : {moveInButton_, moveOutButton_, closeButton_}) b->setAutoDefault(false);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(moveInButton_);
    middle->addWidget(moveOutButton_);
    middle->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("当前使用组件:"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("可使用组件:"), this), 0, 2);
    grid->addWidget(inUseList_, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(usableList_, 1, 2);
    grid->addWidget(closeButton_, 2, 2, Qt::AlignRight);
    connect(moveInButton_, &QPushButton::clicked, this, &SchemeSynthesisSettings::moveIn);
    connect(moveOutButton_, &QPushButton::clicked, this, &SchemeSynthesisSettings::moveOut);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void SchemeSynthesisSettings::edit(SchemeUseList& list) {
    list_ = &list;
    refresh();
    exec();
    // list_ is cleared after exec, so the slots do nothing outside an edit call.
    list_ = nullptr;
}

void SchemeSynthesisSettings::refresh() {
    inUseList_->clear();
    usableList_->clear();
    // With no list, both widgets are left empty.
    if (!list_) return;
    for (const std::string& name : list_->inUse()) inUseList_->addItem(QString::fromStdString(name));
    for (const std::string& name : list_->usable()) usableList_->addItem(QString::fromStdString(name));
}

void SchemeSynthesisSettings::moveIn() {
    // currentRow is -1 when nothing is selected. The list's moveIn decides the outcome, and the
    // view is rebuilt only when it returns true.
    if (list_ && list_->moveIn(usableList_->currentRow())) refresh();
}

// The last scheme in use cannot go; the refusal is silent.
void SchemeSynthesisSettings::moveOut() {
    if (list_ && list_->moveOut(inUseList_->currentRow())) refresh();
}

}  // namespace qorvel
