#include "app/dialogs/trend/mosaic_list_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/formula_assist_dialog.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {

MosaicListDialog::MosaicListDialog(QWidget* parent)
    : LineListDialog("f_mosaiclist", QStringLiteral("指标组合设置"), parent) {
    formulaField_ = named(new QLineEdit(this), "e_code");
    nameField_ = named(new QLineEdit(this), "e_name");
    assistButton_ = makeButton(this, "b_fzsr", "辅助输入");
    std::vector<QPushButton*> editing;
    QHBoxLayout* list = buildList("lb_items",
                                  {{"b_add", "添加"},
                                   {"b_insert", "插入"},
                                   {"b_modify", "修改"},
                                   {"b_delete", "删除"},
                                   {"b_clear", "清空"}},
                                  editing);
    addButton_ = editing[0];
    insertButton_ = editing[1];
    modifyButton_ = editing[2];
    deleteButton_ = editing[3];
    clearButton_ = editing[4];

    auto* fields = new QGridLayout;
    fields->addWidget(makeLabel(this, "指标代码："), 0, 0);
    fields->addWidget(formulaField_, 0, 1);
    fields->addWidget(assistButton_, 0, 2);
    fields->addWidget(makeLabel(this, "指标命名："), 1, 0);
    fields->addWidget(nameField_, 1, 1, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(list, 1);
    resize(560, 420);

    connect(assistButton_, &QPushButton::clicked, this,
            [this] { assistedInputDialog().fillLineEdit(formulaField_); });
    connect(addButton_, &QPushButton::clicked, this, [this] { addEntry(); });
    connect(insertButton_, &QPushButton::clicked, this, [this] { insertEntry(); });
    connect(modifyButton_, &QPushButton::clicked, this, [this] { modifyEntry(); });
    connect(deleteButton_, &QPushButton::clicked, this, [this] { deleteEntry(); });
    connect(clearButton_, &QPushButton::clicked, this, [this] { clearEntries(); });
    connect(list_, &QListWidget::itemClicked, this, [this] { entryClicked(); });
}

QString MosaicListDialog::entryText() const {
    return formulaField_->text() + ' ' + nameField_->text();
}

void MosaicListDialog::clearFields() {
    formulaField_->clear();
    nameField_->clear();
}

void MosaicListDialog::addEntry() {
    list_->addItem(entryText());
    clearFields();
}

void MosaicListDialog::insertEntry() {
    QListWidgetItem* item = selectedLine();
    list_->insertItem(item ? list_->row(item) : list_->count(), entryText());
    clearFields();
}

void MosaicListDialog::modifyEntry() {
    QListWidgetItem* item = selectedLine();
    if (!item) {
        showMessage(QStringLiteral("请先在列表中选中要修改的指标组合"), this);
        return;
    }
    item->setText(entryText());
    clearFields();
}

void MosaicListDialog::deleteEntry() {
    if (QListWidgetItem* item = selectedLine()) delete list_->takeItem(list_->row(item));
    if (list_->count() > 0) list_->setCurrentRow(0);
    clearFields();
}

void MosaicListDialog::clearEntries() {
    list_->clear();
    clearFields();
}

void MosaicListDialog::entryClicked() {
    QListWidgetItem* item = selectedLine();
    if (!item) return;
    const QString text = item->text();
    const qsizetype blank = text.indexOf(' ');
    formulaField_->setText(blank < 0 ? text : text.left(blank));
    nameField_->setText(blank < 0 ? QString() : text.mid(blank + 1).trimmed());
}

}  // namespace qorvel
