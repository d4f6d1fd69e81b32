#include "app/dialogs/dissection/component_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "ui/widget_making.h"

namespace qorvel {

namespace {

constexpr int kListWidth = 150;
constexpr int kListHeight = 300;

QListWidget* componentList(const char* name, QWidget* parent) {
    auto* list = named(new QListWidget(parent), name);
    list->setMinimumSize(kListWidth, kListHeight);
    return list;
}

void fill(QListWidget* list, const std::vector<std::string>& names, int row) {
    list->clear();
    for (const std::string& name : names) list->addItem(fromUtf8(name));
    if (list->count() > 0) list->setCurrentRow(std::clamp(row, 0, list->count() - 1));
}

}  // namespace

ComponentDialog::ComponentDialog(QWidget* parent)
    : QDialog(parent), choice_(componentChoiceFor(workspace().numberClasses)) {
    setObjectName("f_zj1");
    setWindowTitle(QStringLiteral("组件"));
    usedList_ = componentList("lb_used", this);
    availableList_ = componentList("lb_available", this);
    useButton_ = new QPushButton(QStringLiteral("<<"), this);
    useButton_->setObjectName("b_use");
    releaseButton_ = new QPushButton(QStringLiteral(">>"), this);
    releaseButton_->setObjectName("b_release");
    closeButton_ = new QPushButton(QStringLiteral("关闭"), this);
    closeButton_->setObjectName("b_close");

    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    moves->addWidget(useButton_);
    moves->addWidget(releaseButton_);
    moves->addStretch(1);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("当前使用组件:"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("可使用组件:"), this), 0, 2);
    grid->addWidget(usedList_, 1, 0);
    grid->addLayout(moves, 1, 1);
    grid->addWidget(availableList_, 1, 2);
    grid->addWidget(closeButton_, 2, 2, Qt::AlignRight);

    connect(useButton_, &QPushButton::clicked, this, [this] {
        const int row = availableList_->currentRow();
        if (useComponent(choice_, row)) showChoice(static_cast<int>(choice_.used.size()) - 1, row);
    });
    connect(releaseButton_, &QPushButton::clicked, this, [this] {
        const int row = usedList_->currentRow();
        if (row < 0 || row >= static_cast<int>(choice_.used.size())) return;
        const std::string name = choice_.used[static_cast<std::size_t>(row)];
        if (!releaseComponent(choice_, row)) return;
        const auto at = std::find(choice_.available.begin(), choice_.available.end(), name);
        showChoice(row, static_cast<int>(at - choice_.available.begin()));
    });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
    showChoice(0, 0);
}

void ComponentDialog::showChoice(int usedRow, int availableRow) {
    fill(usedList_, choice_.used, usedRow);
    fill(availableList_, choice_.available, availableRow);
}

// Every way of closing keeps the choice, so the table is rebuilt here rather than only on "关闭".
void ComponentDialog::done(int result) {
    workspace().numberClasses = buildNumberClassTable(choice_.used);
    QDialog::done(result);
}

}  // namespace qorvel
