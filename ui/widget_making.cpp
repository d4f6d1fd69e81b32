/*
 * Each maker creates a control whose parent owns and deletes it, and tags it through named() with
 * the object name it is looked up by. Labels alone get no name.
 */
#include "ui/widget_making.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qorvel {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption) {
    return named(new QPushButton(caption, parent), name);
}

QPushButton* makeNonDefaultButton(QWidget* parent, const QString& name, const QString& caption) {
    QPushButton* button = makeButton(parent, name, caption);
    // Without this, a focused button would take Enter for itself instead of the dialog's default
    // button.
    button->setAutoDefault(false);
    return button;
}

QComboBox* makeCombo(QWidget* parent, const QString& name) {
    return named(new QComboBox(parent), name);
}

QLineEdit* makeEdit(QWidget* parent, const QString& name, const QString& text) {
    return named(new QLineEdit(text, parent), name);
}

QCheckBox* makeCheck(QWidget* parent, const QString& name, const QString& caption) {
    return named(new QCheckBox(caption, parent), name);
}

QRadioButton* makeRadio(QWidget* parent, const QString& name, const QString& caption) {
    return named(new QRadioButton(caption, parent), name);
}

QRadioButton* makeRadio(QWidget* parent, const QString& name, const QString& caption, QButtonGroup* group) {
    QRadioButton* button = makeRadio(parent, name, caption);
    // The group only makes the buttons mutually exclusive; the button stays owned by `parent`.
    group->addButton(button);
    return button;
}

QLabel* makeLabel(QWidget* parent, const QString& text) {
    // No object name is set, so a label cannot be found by name.
    return new QLabel(text, parent);
}

}  // namespace qorvel
