// The self-set conditions tab "自设条件" of the filter page: groups of main numbers with allowed counts.
#pragma once

#include "app/pages/filter/group_set_tab.h"

namespace qorvel {

class SelfSetTab : public GroupSetTab<SelfSetCondition> {
  public:
    SelfSetTab(ConditionSet& conditions, QWidget* parent);
};

}  // namespace qorvel
