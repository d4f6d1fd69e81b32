// DrawEditDialog: the combination edit dialog — one editor for the main numbers and, when the caller asks for
// them, editors for the issue and the special numbers. The data maintenance window modifies a draw
// through it; a type change sets its masks and labels.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "core/draws/draw_entry.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qorvel {

class DrawEditDialog : public QDialog {
  public:
    explicit DrawEditDialog(QWidget* parent = nullptr);

    // Sets the number masks for the main and special counts and the two zone labels.
    void applyTypeMasks(int mainCount, int specialCount, const QString& mainLabel,
                        const QString& specialLabel);

    // Shows the dialog modally with this caption and these texts; the issue and special editors are
    // visible only when asked for. The editors' texts on "确定", nothing on "取消".
    std::optional<DrawEditorTexts> editTexts(const QString& caption, const DrawEditorTexts& texts,
                                             bool withIssue, bool withSpecials);

    void clearEditors();

  private:
    QLabel* issueLabel_ = nullptr;
    QLineEdit* issueField_ = nullptr;
    QLabel* mainNumbersLabel_ = nullptr;
    QLineEdit* mainNumbersField_ = nullptr;
    QLabel* specialNumbersLabel_ = nullptr;
    QLineEdit* specialNumbersField_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

inline DrawEditDialog* drawEditDialog = nullptr;

}  // namespace qorvel
