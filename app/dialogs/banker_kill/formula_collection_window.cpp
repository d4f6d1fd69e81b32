#include "app/dialogs/banker_kill/formula_collection_window.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "core/killbanker/formula_set_files.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

constexpr const char* kSaveFolder = "save";

}  // namespace

FormulaCollectionWindow::FormulaCollectionWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("f_collectgs");
    l_gs = new QListWidget(this);
    l_gs->setObjectName("l_gs");
    e_add = new QLineEdit(this);
    e_add->setObjectName("e_add");
    b_add = makeNonDefaultButton(this, "b_add", "添加");
    b_modify = makeNonDefaultButton(this, "b_modify", "修改");
    b_delete = makeNonDefaultButton(this, "b_delete", "删除");
    b_clear = makeNonDefaultButton(this, "b_clear", "清空");
    b_save = makeNonDefaultButton(this, "b_save", "保存");
    b_load = makeNonDefaultButton(this, "b_load", "载入");
    auto* buttons = new QGridLayout;
    int n = 0;
    for (QPushButton* b : {b_add, b_modify, b_delete, b_clear, b_save, b_load}) {
        buttons->addWidget(b, n / 3, n % 3);
        ++n;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(l_gs, 1);
    layout->addWidget(e_add);
    layout->addLayout(buttons);
    resize(420, 360);

    connect(b_add, &QPushButton::clicked, this, &FormulaCollectionWindow::addFormula);
    connect(b_modify, &QPushButton::clicked, this, &FormulaCollectionWindow::modifyFormula);
    connect(b_delete, &QPushButton::clicked, this, &FormulaCollectionWindow::deleteFormula);
    connect(b_clear, &QPushButton::clicked, this, &FormulaCollectionWindow::clearFormulas);
    connect(b_save, &QPushButton::clicked, this, &FormulaCollectionWindow::saveFormulas);
    connect(b_load, &QPushButton::clicked, this, &FormulaCollectionWindow::loadFormulas);
    connect(l_gs, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { e_add->setText(item->text()); });
    refresh();
}

void FormulaCollectionWindow::refresh(int selected) {
    l_gs->clear();
    for (const std::string& f : collection_.formulas()) l_gs->addItem(QString::fromStdString(f));
    if (selected >= 0 && selected < l_gs->count()) l_gs->setCurrentRow(selected);
    setWindowTitle(QString::fromStdString(collection_.caption()));
}

void FormulaCollectionWindow::collect(const QString& formula) {
    show();
    raise();
    e_add->setText(formula);
    addFormula();
}

void FormulaCollectionWindow::addFormula() {
    collection_.add(e_add->text().toStdString());
    e_add->clear();
    refresh();
}

void FormulaCollectionWindow::modifyFormula() {
    const int row = l_gs->currentItem() && l_gs->currentItem()->isSelected() ? l_gs->currentRow() : -1;
    const std::string message = collection_.modify(row, e_add->text().toStdString());
    if (!message.empty()) {
        showMessage(QString::fromStdString(message), this);
        return;
    }
    refresh(row);
}

void FormulaCollectionWindow::deleteFormula() {
    const int row = l_gs->currentItem() && l_gs->currentItem()->isSelected() ? l_gs->currentRow() : -1;
    if (collection_.remove(row)) refresh();
}

void FormulaCollectionWindow::clearFormulas() {
    collection_.clear();
    refresh();
}

void FormulaCollectionWindow::saveFormulas() {
    const QString chosen =
        platform().files->saveFileIn(this, QString::fromUtf8(kSaveFormulaFileTitle),
                                     QString::fromUtf8(kFormulaFileFilter), programFile(kSaveFolder));
    if (chosen.isEmpty()) return;
    if (Status saved = collection_.save(chosen.toStdString()); !saved)
        showMessage(QString::fromStdString(saved.error()), this);
}

void FormulaCollectionWindow::loadFormulas() {
    const QString chosen =
        platform().files->openFileIn(this, QString::fromUtf8(kOpenFormulaFileTitle),
                                     QString::fromUtf8(kFormulaFileFilter), programFile(kSaveFolder));
    if (chosen.isEmpty()) return;
    if (Status loaded = collection_.load(chosen.toStdString()); !loaded)
        showMessage(QString::fromStdString(loaded.error()), this);
    refresh();
}

FormulaCollectionWindow& formulaCollection() {
    if (!formulaCollectionWindow) formulaCollectionWindow = new FormulaCollectionWindow();
    return *formulaCollectionWindow;
}

}  // namespace qorvel
