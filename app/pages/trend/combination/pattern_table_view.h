// PatternTableView: the sub-page 形态图表 — for every draw of the range the two or three indicators'
// values and the label of their ordered pattern of each class pair or triple.
#pragma once

#include "app/pages/trend/trend_sub_page.h"

class QPushButton;

namespace qorvel {

class ComboTableGrid;
class IssueRangePicker;
class PatternChoice;

class PatternTableView : public TrendSubPage {
  public:
    PatternTableView(TrendPage* page, QWidget* parent);

    // Shown, or the history changed: the range combos follow the history, the table is built again.
    void refresh() override;
    bool scrollStep(int direction) override;
    // "更新": the table of the range; a failing indicator is reported, the rows before it stay.
    void updateTable();

  private:
    PatternChoice* patternChoice_ = nullptr;
    IssueRangePicker* range_ = nullptr;
    QPushButton* updateButton_ = nullptr;  // "更新"
    ComboTableGrid* tableGrid_ = nullptr;
};

}  // namespace qorvel
