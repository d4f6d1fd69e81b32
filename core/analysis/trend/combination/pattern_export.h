// What the combination views hand to other pages: the 形态取值 dialog's filter-assistant series, the
// custom-indicator condition it exports with the line the filter page lists, and the names of the
// dissections.
#pragma once

#include <string>
#include <vector>

#include "core/combos/filter_conditions.h"
#include "core/combos/value_criteria.h"
#include "core/workspace/workspace.h"

namespace qorvel {

inline constexpr const char* kPatternDissectionName = "指标组合形态";
inline constexpr const char* kGroupDissectionName = "指标组合分析";
inline constexpr const char* kPatternExported = "指标组合形态设置现已成功导出到超强组号的自定义指标中";
inline constexpr int kGroupConditionFrom = 0, kGroupConditionTo = 999;

// The code's value at every draw (written to the value column, as every filter assistant does), captioned
// "指标组合形态:" + code + "（过滤助手）", its range widened like the charts' when flat.
AssistantOutcome patternAssistantInput(Workspace& ws, const std::string& code);

// The condition "getzb(" code ")" with the checked values, ascending.
CustomIndicatorCondition patternCondition(const std::string& code, const std::vector<int32_t>& values,
                                          bool tolerant);
// Its line in the filter page's list: the formula, "  容错" when tolerant, then "  取值: " and every value
// followed by two blanks.
std::string patternConditionLine(const CustomIndicatorCondition& condition);

}  // namespace qorvel
