/*
 * Makes the self-set tab a GroupSetTab by handing it a description: control names and texts, the
 * ConditionSet list with its switch and adder, the limit with its message, and the line
 * formatters.
 */
#include "app/pages/filter/self_set_tab.h"

#include "app/dialogs/filter/self_set_dialog.h"

namespace qorvel {
namespace {

// The last entry edits a condition through the shared self-set dialog.
const GroupSetKind<SelfSetCondition> kSelfSetKind{
    {"ts_zh_selfcond", "lb_selfcond", "cb_selfcond", "自设条件", "b_addanyzh", "增加  ", "b_selfcond_modify",
     "b_selfcondsub", "最多可添加400注自设条件", "请先在中间的列表框中选择一项要删除的数据",
     "请先在中间的列表框中选择一项要修改的数据"},
    &ConditionSet::selfSets,
    &ConditionSet::selfSetOn,
    &ConditionSet::addSelfSet,
    &SelfSetCondition::numbers,
    kMaxSelfSetConditions,
    kSelfSetLimitMessage,
    selfSetLine,
    selfSetLoadedLine,
    [](const SelfSetCondition& c) { return sharedDialog(selfSetDialog).edit(c); }};

}  // namespace

SelfSetTab::SelfSetTab(ConditionSet& conditions, QWidget* parent)
    : GroupSetTab(kSelfSetKind, conditions, parent) {}

}  // namespace qorvel
