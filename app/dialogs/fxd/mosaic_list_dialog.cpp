/*
 * Edits a list of entries of the form "code name". edit() loads the lines, runs the dialog modally
 * and returns the list on OK. Add appends the code and name fields joined by a space, and insert
 * places the entry before the selected one. Modify replaces the selected entry, delete removes it,
 * and clear empties the list. Clicking an entry splits it at its first space back into the two
 * fields. 辅助输入 fills the code field from the shared assisted-input dialog.
 */
#include "app/dialogs/fxd/mosaic_list_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/u_fzsr.h"
#include "ui/platform.h"

namespace qorvel {

namespace {

QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

MosaicListDialog::MosaicListDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("f_mosaiclist");
    setWindowTitle(QStringLiteral("指标组合设置"));
    e_code = new QLineEdit(this);
    e_code->setObjectName("e_code");
    e_name = new QLineEdit(this);
    e_name->setObjectName("e_name");
    b_fzsr = button(this, "b_fzsr", "辅助输入");
    lb_items = new QListWidget(this);
    lb_items->setObjectName("lb_items");
    b_add = button(this, "b_add", "添加");
    b_insert = button(this, "b_insert", "插入");
    b_modify = button(this, "b_modify", "修改");
    b_delete = button(this, "b_delete", "删除");
    b_clear = button(this, "b_clear", "清空");
    b_ok = button(this, "b_ok", "确定");
    b_cancel = button(this, "b_cancel", "取消");

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("指标代码："), this), 0, 0);
    fields->addWidget(e_code, 0, 1);
    fields->addWidget(b_fzsr, 0, 2);
    fields->addWidget(new QLabel(QStringLiteral("指标命名："), this), 1, 0);
    fields->addWidget(e_name, 1, 1, 1, 2);
    auto* side = new QVBoxLayout;
    for (QPushButton* b : {b_add, b_insert, b_modify, b_delete, b_clear}) side->addWidget(b);
    side->addStretch(1);
    side->addWidget(b_ok);
    side->addWidget(b_cancel);
    auto* body = new QHBoxLayout;
    body->addWidget(lb_items, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(body, 1);
    resize(560, 420);

    // The code field is replaced only when the assisted-input dialog is accepted. A cancel leaves
    // it as it was.
    connect(b_fzsr, &QPushButton::clicked, this, [this] { assistedInputDialog().fillLineEdit(e_code); });
    connect(b_add, &QPushButton::clicked, this, [this] { addEntry(); });
    connect(b_insert, &QPushButton::clicked, this, [this] { insertEntry(); });
    connect(b_modify, &QPushButton::clicked, this, [this] { modifyEntry(); });
    connect(b_delete, &QPushButton::clicked, this, [this] { deleteEntry(); });
    connect(b_clear, &QPushButton::clicked, this, [this] { clearEntries(); });
    connect(lb_items, &QListWidget::itemClicked, this, [this] { entryClicked(); });
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// On cancel nothing is returned, but the list widget keeps its edits until the next edit() reloads
// it.
std::optional<QStringList> MosaicListDialog::edit(const QStringList& lines) {
    lb_items->clear();
    lb_items->addItems(lines);
    clearFields();
    if (exec() != QDialog::Accepted) return std::nullopt;
    // this-> selects the member function, which the parameter named lines would otherwise hide.
    return this->lines();
}

QStringList MosaicListDialog::lines() const {
    QStringList out;
    for (int i = 0; i < lb_items->count(); ++i) out << lb_items->item(i)->text();
    return out;
}

QString MosaicListDialog::entryText() const {
    // Code "a" with name "b" gives "a b". Two empty fields give a single space.
    return e_code->text() + ' ' + e_name->text();
}

// The list can have a current item that is not selected, and that item does not count.
QListWidgetItem* MosaicListDialog::selectedEntry() const {
    QListWidgetItem* item = lb_items->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

void MosaicListDialog::clearFields() {
    e_code->clear();
    e_name->clear();
}

void MosaicListDialog::addEntry() {
    lb_items->addItem(entryText());
    clearFields();
}

void MosaicListDialog::insertEntry() {
    QListWidgetItem* item = selectedEntry();
    // With no selection the entry goes to the end, the same as add.
    lb_items->insertItem(item ? lb_items->row(item) : lb_items->count(), entryText());
    clearFields();
}

void MosaicListDialog::modifyEntry() {
    QListWidgetItem* item = selectedEntry();
    if (!item) {
        showMessage(QStringLiteral("请先在列表中选中要修改的指标组合"), this);
        return;
    }
    item->setText(entryText());
    clearFields();
}

void MosaicListDialog::deleteEntry() {
    // takeItem gives up the list's ownership, so the item is deleted here.
    if (QListWidgetItem* item = selectedEntry()) delete lb_items->takeItem(lb_items->row(item));
    // The current row moves to the first entry whether or not anything was deleted.
    if (lb_items->count() > 0) lb_items->setCurrentRow(0);
    clearFields();
}

void MosaicListDialog::clearEntries() {
    lb_items->clear();
    clearFields();
}

void MosaicListDialog::entryClicked() {
    QListWidgetItem* item = selectedEntry();
    if (!item) return;
    const QString text = item->text();
    // "a b c" splits into code "a" and name "b c". Text with no space becomes the code with an
    // empty name. Only the name is trimmed.
    const qsizetype blank = text.indexOf(' ');
    e_code->setText(blank < 0 ? text : text.left(blank));
    e_name->setText(blank < 0 ? QString() : text.mid(blank + 1).trimmed());
}

}  // namespace qorvel
