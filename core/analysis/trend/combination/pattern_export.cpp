#include "core/analysis/trend/combination/pattern_export.h"

#include <algorithm>

#include "core/analysis/trend/combination/pattern_kinds.h"

namespace qorvel {

AssistantOutcome patternAssistantInput(Workspace& ws, const std::string& code) {
    AssistantOutcome outcome = filterAssistantInput(ws, lookupFormula(code));
    outcome.input.title = std::string(kPatternDissectionName) + ":" + code + kAssistantTitleSuffix;
    outcome.input.name = outcome.input.title;
    return outcome;
}

CustomIndicatorCondition patternCondition(const std::string& code, const std::vector<int32_t>& values,
                                          bool tolerant) {
    CustomIndicatorCondition c;
    c.formula = lookupFormula(code);
    c.values = values;
    std::sort(c.values.begin(), c.values.end());
    c.tolerant = tolerant;
    return c;
}

std::string patternConditionLine(const CustomIndicatorCondition& condition) {
    std::string line = condition.formula + (condition.tolerant ? "  容错" : "") + "  取值: ";
    for (int32_t v : condition.values) line += std::to_string(v) + "  ";
    return line;
}

}  // namespace qorvel
