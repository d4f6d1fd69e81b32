/*
 * Configures the generic GroupSetTab for tail-set conditions through one constant kind record.
 */
#include "app/pages/filter/tail_set_tab.h"

#include "app/dialogs/filter/tail_set_dialog.h"

namespace qorvel {
namespace {

// The record bundles object names and captions, the ConditionSet members, the limit and its
// message, the line formatters, and an editor that opens the shared tail-set dialog on the
// condition.
const GroupSetKind<TailSetCondition> kTailSetKind{
    {"ts_zh_wsset", "lb_wsset", "cb_wsset", "尾数设置", "b_wsset_add", "增加", "b_wsset_modify",
     "b_wsset_delete", "最多可添加50注尾数条件", "请先在中间的列表框中选择一项要删除的数据",
     "请先在中间的列表框中选择一项要修改的数据"},
    &ConditionSet::tailSets,
    &ConditionSet::tailSetOn,
    &ConditionSet::addTailSet,
    &TailSetCondition::digits,
    kMaxTailSetConditions,
    kTailSetLimitMessage,
    tailSetLine,
    tailSetLoadedLine,
    [](const TailSetCondition& c) { return sharedDialog(tailSetDialog).edit(c); }};

}  // namespace

TailSetTab::TailSetTab(ConditionSet& conditions, QWidget* parent)
    : GroupSetTab(kTailSetKind, conditions, parent) {}

}  // namespace qorvel
