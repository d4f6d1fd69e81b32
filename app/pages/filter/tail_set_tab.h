// The tail-set conditions tab "尾数设置" of the filter page: groups of last digits with allowed counts.
#pragma once

#include "app/pages/filter/group_set_tab.h"

namespace qorvel {

class TailSetTab : public GroupSetTab<TailSetCondition> {
  public:
    TailSetTab(ConditionSet& conditions, QWidget* parent);
};

}  // namespace qorvel
