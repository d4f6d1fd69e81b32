// Makers of the small controls pages and dialogs are built from: each control gets its parent, its
// caption and the object name it is found by (the tests drive controls by name), made the same way
// everywhere.
#pragma once

#include <QString>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qorvel {

// `object`, named `name`.
template <class T>
T* named(T* object, const QString& name) {
    object->setObjectName(name);
    return object;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption);
// A button that never becomes its dialog's default button when it has the focus, so Enter confirms the
// dialog whatever button has the focus.
QPushButton* makeNonDefaultButton(QWidget* parent, const QString& name, const QString& caption);
QComboBox* makeCombo(QWidget* parent, const QString& name);
QLineEdit* makeEdit(QWidget* parent, const QString& name, const QString& text = {});
QCheckBox* makeCheck(QWidget* parent, const QString& name, const QString& caption);
QRadioButton* makeRadio(QWidget* parent, const QString& name, const QString& caption);
// The same, one of the exclusive buttons of `group`.
QRadioButton* makeRadio(QWidget* parent, const QString& name, const QString& caption, QButtonGroup* group);
// A label with a caption the program does not change, so it needs no name.
QLabel* makeLabel(QWidget* parent, const QString& text);

}  // namespace qorvel
