// ConditionPages: the tab "过滤条件" of the filter page's main zone — one sub-page per page of the
// condition table with a row per condition, and among them the lists "自设条件", "尾数设置" and
// "自定义指标".
#pragma once

#include <QTabWidget>
#include <vector>

namespace qorvel {

struct ConditionSet;
class ConditionRow;
class CustomIndicatorTab;
class SelfSetTab;
class TailSetTab;

class ConditionPages : public QTabWidget {
  public:
    ConditionPages(ConditionSet& conditions, QWidget* parent);

    // Rewrites every row and list from the conditions (after a reset, a load or an undo).
    void refresh();
    // The row of a condition id; nullptr when there is none.
    ConditionRow* row(int id) const;
    SelfSetTab& selfSetTab() const { return *selfSetTab_; }
    TailSetTab& tailSetTab() const { return *tailSetTab_; }
    CustomIndicatorTab& customTab() const { return *customTab_; }

  private:
    std::vector<ConditionRow*> rows_;
    SelfSetTab* selfSetTab_ = nullptr;
    TailSetTab* tailSetTab_ = nullptr;
    CustomIndicatorTab* customTab_ = nullptr;
};

}  // namespace qorvel
