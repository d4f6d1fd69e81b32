// FormulaCollectionWindow: the formula collection window "已收集公式" — a scratch list of formulas gathered
// from the banker and kill sub-pages, edited here and saved to or loaded from a formula file.
#pragma once

#include <QDialog>

#include "core/killbanker/formula_collection.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace qorvel {

class FormulaCollectionWindow : public QDialog {
  public:
    explicit FormulaCollectionWindow(QWidget* parent = nullptr);

    // "收集当前公式": shows the window without making it modal, puts the formula into the edit box and adds
    // it.
    void collect(const QString& formula);
    const FormulaCollection& collection() const { return collection_; }

    void addFormula();
    void modifyFormula();
    void deleteFormula();
    void clearFormulas();
    void saveFormulas();
    void loadFormulas();

  private:
    QListWidget* formulaList_ = nullptr;
    QLineEdit* formulaField_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* modifyButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* loadButton_ = nullptr;

    // Rewrites the list and the caption from the collection, selecting `selected` when it is a line.
    void refresh(int selected = -1);

    FormulaCollection collection_;
};

inline FormulaCollectionWindow* formulaCollectionWindow = nullptr;

// The page's collection window (made on first use when the page has not made it).
FormulaCollectionWindow& formulaCollection();

}  // namespace qorvel
