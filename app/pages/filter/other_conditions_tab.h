// OtherConditionsTab: the tab "其它条件" of the filter page's main zone — the switches that drop tickets of
// equal distances, of special runs and those equal to a past draw, and the total tolerance with its range.
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;

namespace qorvel {

struct ConditionSet;

class OtherConditionsTab : public QWidget {
  public:
    OtherConditionsTab(ConditionSet& conditions, QWidget* parent);

    // Rewrites every control from the conditions (after a reset, a load or an undo).
    void refresh();

  private:
    ConditionSet& conditions_;
    QCheckBox* noEqualDistanceCheck_ = nullptr;
    QCheckBox* noSpecialRunsCheck_ = nullptr;
    QCheckBox* notHistoryCheck_ = nullptr;
    QCheckBox* totalToleranceCheck_ = nullptr;
    QComboBox* toleranceFromBox_ = nullptr;
    QComboBox* toleranceToBox_ = nullptr;
};

}  // namespace qorvel
