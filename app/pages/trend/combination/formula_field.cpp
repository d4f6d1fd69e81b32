#include "app/pages/trend/combination/formula_field.h"

#include <QMouseEvent>

#include "app/dialogs/formula_assist_dialog.h"

namespace qorvel {

FormulaField::FormulaField(const QString& name, const QString& text, QWidget* parent)
    : QLineEdit(text, parent) {
    setObjectName(name);
}

bool FormulaField::pickFormula() {
    return assistedInputDialog().fillLineEdit(this);
}

void FormulaField::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) pickFormula();
}

}  // namespace qorvel
