// CustomIndicatorDialog: the custom-indicator editor ("添加自定义指标" / "修改自定义指标") — a formula and a
// display name; the formula must pass the plain-text check before the dialog closes with OK.
#pragma once

#include <QDialog>
#include <optional>

#include "core/engine/custom_indicators.h"

class QLineEdit;
class QPushButton;

namespace qorvel {

class CustomIndicatorDialog : public QDialog {
  public:
    explicit CustomIndicatorDialog(QWidget* parent = nullptr);

    // Opens as "添加自定义指标" with both fields empty; the indicator on OK, nothing on cancel.
    std::optional<CustomIndicator> addIndicator();
    // Opens as "修改自定义指标" with the fields filled from `current`.
    std::optional<CustomIndicator> modifyIndicator(const CustomIndicator& current);

    // Trims the formula and closes with OK only when the plain-text check accepts it.
    void accept() override;

  private:
    std::optional<CustomIndicator> run(const QString& caption, const CustomIndicator& start);
    void openAssistedInput();

    QLineEdit* formulaField_ = nullptr;  // "自定义指标公式："
    QLineEdit* nameField_ = nullptr;     // "自定义指标命名："
    QPushButton* assistedInputButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

inline CustomIndicatorDialog* customIndicatorDialog = nullptr;

// The shared editor: customIndicatorDialog, or one made on first use when the program has not created it.
CustomIndicatorDialog& indicatorEditor();

}  // namespace qorvel
