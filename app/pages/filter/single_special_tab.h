// The single-special-number tab of the filter page (caption: the special label + "过滤", "蓝号过滤" for
// the default type): the blue-filter conditions and custom conditions, the run over every special
// number, the result list with its own add and delete, and the condition files "*.lzh".
#pragma once

#include "app/pages/filter/special_parts.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace qorvel {

class SingleSpecialTab : public SpecialFilterTab {
  public:
    SingleSpecialTab(FilterPage& page, QWidget* parent);

    void refresh() override;
    // Rewrites the result list and its label.
    void showResults() override;
    // Refills the add choice with 1..special maximum (after a type change).
    void refreshForType();

    // "开始过滤 ": startBlueFilter; refusals are shown.
    void startFilter();
    // "重置": every blue condition off and empty, the custom list emptied.
    void resetConditions();
    // "添加": the chosen number joins the result set (kept ascending, never twice).
    void addNumber();
    // "删除": removes the selected entry.
    void deleteNumber();

  private:
    QTabWidget* conditionPages_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* addNumberButton_ = nullptr;
    QComboBox* addNumberBox_ = nullptr;
    QPushButton* deleteNumberButton_ = nullptr;
    QPushButton* saveConditionsButton_ = nullptr;
    QPushButton* loadConditionsButton_ = nullptr;
    QListWidget* resultList_ = nullptr;
    QLabel* resultLabel_ = nullptr;

    BlueConditionSet& conditions();
    QWidget* buildConditions();
    QWidget* buildSide();
    void bindRow(SpecialConditionRow* row, const BlueConditionInfo& info);
    void setConditionEnabled(int id, bool on) override;
    void setConditionTolerant(int id, bool on) override;
    void refreshRow(int id) override;
    void chooseValues(const BlueConditionInfo& info);
};

}  // namespace qorvel
