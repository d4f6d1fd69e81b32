// CustomKillDialog: the custom kill settings dialog "自定义杀号设置" — an indicator of the menu or a formula
// of the user's, with a value range 0..999. The custom kill page uses it to create a set; other pages may use
// it to choose an indicator with a range.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qorvel {

struct CustomKillChoice {
    std::string target;  // an indicator code or a formula
    int from = 0;
    int to = 9;
};

class CustomKillDialog : public QDialog {
  public:
    explicit CustomKillDialog(QWidget* parent = nullptr);

    // Opens modally with the range preset to 0..9; the choice on "确定", nothing on "取消".
    std::optional<CustomKillChoice> choose();
    // "确定": refuses an empty formula or a reversed range with a message.
    void accept() override;

  private:
    QRadioButton* existingIndicatorRadio_ = nullptr;  // 系统已有指标
    QComboBox* indicatorBox_ = nullptr;
    QRadioButton* userFormulaRadio_ = nullptr;  // 用户自定义指标
    QLineEdit* userFormulaField_ = nullptr;
    QPushButton* assistedInputButton_ = nullptr;
    QComboBox* rangeFromBox_ = nullptr;
    QComboBox* rangeToBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;

    void pickIndicator(int index);
    void chooseKind();
    std::optional<CustomKillChoice> current() const;
};

inline CustomKillDialog* customKillDialog = nullptr;

// The page's settings dialog (made on first use when the page has not made it).
CustomKillDialog& customKillSettings();

}  // namespace qorvel
