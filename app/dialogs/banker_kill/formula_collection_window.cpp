/*
 * A non-modal window over a FormulaCollection. The list widget mirrors the collection's formulas,
 * and the single edit field feeds both adding and modifying. Each button calls one collection
 * operation, after which refresh rebuilds the list and the window title from the collection, so
 * the list widget holds no data of its own. Saving and loading go through the platform's file
 * dialogs, which open in the program's save folder. Other windows push formulas in through collect
 * and reach the one shared window through formulaCollection.
 */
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

// Resolved below the program folder by programFile each time a file dialog opens.
constexpr const char* kSaveFolder = "save";

}  // namespace

FormulaCollectionWindow::FormulaCollectionWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("f_collectgs");
    formulaList_ = new QListWidget(this);
    formulaList_->setObjectName("l_gs");
    formulaField_ = new QLineEdit(this);
    formulaField_->setObjectName("e_add");
    addButton_ = makeNonDefaultButton(this, "b_add", "添加");
    modifyButton_ = makeNonDefaultButton(this, "b_modify", "修改");
    deleteButton_ = makeNonDefaultButton(this, "b_delete", "删除");
    clearButton_ = makeNonDefaultButton(this, "b_clear", "清空");
    saveButton_ = makeNonDefaultButton(this, "b_save", "保存");
    loadButton_ = makeNonDefaultButton(this, "b_load", "载入");
    auto* buttons = new QGridLayout;
    int n = 0;
    for (QPushButton* b :
         {addButton_, modifyButton_, deleteButton_, clearButton_, saveButton_, loadButton_}) {
        // Lays the six buttons out three to a row: n=0..2 fill row 0 (添加, 修改, 删除) and n=3..5 fill
        // row 1 (清空, 保存, 载入).
        buttons->addWidget(b, n / 3, n % 3);
        ++n;
    }
    auto* layout = new QVBoxLayout(this);
    // Stretch 1 gives the list all the extra height when the window grows.
    layout->addWidget(formulaList_, 1);
    layout->addWidget(formulaField_);
    layout->addLayout(buttons);
    resize(420, 360);

    connect(addButton_, &QPushButton::clicked, this, &FormulaCollectionWindow::addFormula);
    connect(modifyButton_, &QPushButton::clicked, this, &FormulaCollectionWindow::modifyFormula);
    connect(deleteButton_, &QPushButton::clicked, this, &FormulaCollectionWindow::deleteFormula);
    connect(clearButton_, &QPushButton::clicked, this, &FormulaCollectionWindow::clearFormulas);
    connect(saveButton_, &QPushButton::clicked, this, &FormulaCollectionWindow::saveFormulas);
    connect(loadButton_, &QPushButton::clicked, this, &FormulaCollectionWindow::loadFormulas);
    // Clicking a line copies it into the edit field, so 修改 starts from that line's current text.
    connect(formulaList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { formulaField_->setText(item->text()); });
    // Sets the title and the list from the collection as it is when the window is built.
    refresh();
}

void FormulaCollectionWindow::refresh(int selected) {
    formulaList_->clear();
    // Clearing and re-adding the lines drops the current row, which is why refresh takes an
    // explicit row to select.
    for (const std::string& f : collection_.formulas()) formulaList_->addItem(QString::fromStdString(f));
    // A value of -1 or a row past the end leaves no line selected.
    if (selected >= 0 && selected < formulaList_->count()) formulaList_->setCurrentRow(selected);
    setWindowTitle(QString::fromStdString(collection_.caption()));
}

void FormulaCollectionWindow::collect(const QString& formula) {
    // show is used rather than exec, so the caller's window stays usable; raise brings the window
    // forward when it is already open.
    show();
    raise();
    formulaField_->setText(formula);
    // Adding goes through the field, so collect acts exactly like typing and pressing 添加; any text
    // already in the field is replaced.
    addFormula();
}

void FormulaCollectionWindow::addFormula() {
    // The text goes in untrimmed, and FormulaCollection::add decides how to treat empty or
    // repeated text.
    collection_.add(formulaField_->text().toStdString());
    formulaField_->clear();
    refresh();
}

void FormulaCollectionWindow::modifyFormula() {
    // A row counts only when the current item is also selected; otherwise -1 is passed on for the
    // collection to judge.
    const int row = formulaList_->currentItem() && formulaList_->currentItem()->isSelected()
                        ? formulaList_->currentRow()
                        : -1;
    const std::string message = collection_.modify(row, formulaField_->text().toStdString());
    // A non-empty message means the change was refused, and the list is left as it was.
    if (!message.empty()) {
        showMessage(QString::fromStdString(message), this);
        return;
    }
    // Re-selects the edited row so that it stays selected after the list is rebuilt.
    refresh(row);
}

void FormulaCollectionWindow::deleteFormula() {
    const int row = formulaList_->currentItem() && formulaList_->currentItem()->isSelected()
                        ? formulaList_->currentRow()
                        : -1;
    // The list is rebuilt only when something was actually removed.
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
    // An empty path means no file was chosen, so nothing is written.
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
    // Refreshes whether or not the load succeeded, so the list always shows what the collection
    // now holds.
    refresh();
}

FormulaCollectionWindow& formulaCollection() {
    // Made without a parent on first use; if formulaCollectionWindow was already assigned, that
    // window and its collection are reused.
    if (!formulaCollectionWindow) formulaCollectionWindow = new FormulaCollectionWindow();
    return *formulaCollectionWindow;
}

}  // namespace qorvel
