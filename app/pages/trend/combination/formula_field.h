// FormulaField: an indicator field of the combination views. A click opens the assisted-input dialog,
// whose formula (on OK) replaces the field's text; the keyboard can still edit the text.
#pragma once

#include <QLineEdit>

namespace qorvel {

class FormulaField : public QLineEdit {
  public:
    FormulaField(const QString& name, const QString& text, QWidget* parent);

    // Opens the assisted-input dialog for this field; true when it was confirmed.
    bool pickFormula();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace qorvel
