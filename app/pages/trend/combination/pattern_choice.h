// PatternChoice: the controls 形态走势 and 形态图表 share — "两个指标组合"/"三个指标组合", the three
// indicator fields and the preset combo with "设置" over "save\zbzhxt.txt".
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace qorvel {

class FormulaField;

class PatternChoice : public QWidget {
  public:
    // `group` names the controls: "rb_" + group + "_two"/"_three", "e_" + group + "_zb1…3",
    // "cb_" + group + "_preset" and "b_" + group + "_set". `changed` runs when a preset filled the fields
    // or the indicator count changed.
    PatternChoice(const QString& group, std::function<void()> changed, QWidget* parent);

    // The indicators in use: the first two or all three fields, as given.
    std::vector<std::string> indicators() const;
    int indicatorCount() const;
    // Reads the preset file again into the combo.
    void reloadPresets();
    // Fills the fields from a preset line; two codes choose two indicators, three choose three.
    void applyPreset(const QString& line);
    // "设置": the preset editor over the file; the combo follows the edited list.
    void editPresets();

  private:
    QRadioButton* twoIndicatorsRadio_ = nullptr;    // "两个指标组合"
    QRadioButton* threeIndicatorsRadio_ = nullptr;  // "三个指标组合"
    std::array<FormulaField*, 3> indicatorFields_{};
    QComboBox* presetBox_ = nullptr;
    QPushButton* presetSetupButton_ = nullptr;  // "设置"

    std::function<void()> changed_;
};

}  // namespace qorvel
