/*
 * Implements ConditionSet, the editable state of a filter: list conditions indexed by id, two
 * range conditions, switches, candidate and banker flags, and capped lists of self-set, tail-set
 * and custom conditions. reset restores the defaults for a given mainTo, the accessors route an id
 * to list or range storage through the condition table, and the add functions validate and cap new
 * entries. The text helpers render conditions for input fields, export messages and the lines
 * shown after loading a file.
 */
#include "core/combos/filter_conditions.h"

#include "core/text/gbk.h"
#include "core/text/number_text.h"

namespace qorvel {

const char* const kSelfSetLimitMessage = "最多可添加400注自设条件，不能再添加";
const char* const kTailSetLimitMessage = "最多可添加50注尾数条件，不能再添加";
const char* const kCustomLimitMessage = "最多可添加400注自定义指标条件，不能再添加";
const char* const kFormulaTooLongMessage = "自定义指标公式不能超过200个字节";

namespace {

std::string joined(const std::vector<int32_t>& values, const char* after) {
    std::string out;
    for (int32_t v : values) out += std::to_string(v) + after;
    return out;
}

std::string joinedNumbers(const std::vector<int>& numbers, const char* after) {
    std::string out;
    for (int n : numbers) out += twoDigitText(n) + after;
    return out;
}

std::string joinedDigits(const std::vector<int>& digits, const char* after) {
    std::string out;
    for (int d : digits) out += std::to_string(d) + after;
    return out;
}

}  // namespace

ConditionSet::ConditionSet() {
    // Starting with kMaxMainNumber makes every number 1..kMaxMainNumber a candidate until a
    // lottery type resets the set.
    reset(kMaxMainNumber);
}

void ConditionSet::reset(int mainTo) {
    // Every slot 0..kMaxListConditionId is cleared, including ids the table lacks, which get no
    // code from it.
    for (int id = 0; id <= kMaxListConditionId; ++id) {
        FilterCondition& c = lists[id];
        c = FilterCondition{};
        c.id = id;
        if (const ConditionInfo* info = findCondition(id)) c.indicatorCode = info->indicatorCode;
    }
    standardDeviation = RangeCondition{};
    variationCoefficient = RangeCondition{};
    // Defaults: the not-equal-distance and no-special-runs switches start on; history and the
    // three list switches start off.
    notEqualDistance = true;
    noSpecialRuns = true;
    notHistory = false;
    selfSetOn = tailSetOn = customOn = false;
    selfSets.clear();
    tailSets.clear();
    customs.clear();
    totalTolerance = TotalTolerance{};
    // Candidates are exactly 1..mainTo; index 0 and numbers above mainTo are off, and no banker is
    // set. Example: mainTo 35 marks 1..35.
    for (int n = 0; n <= kMaxMainNumber; ++n) {
        candidates[n] = n >= 1 && n <= mainTo;
        bankers[n] = false;
    }
}

FilterCondition* ConditionSet::list(int id) {
    const ConditionInfo* info = findCondition(id);
    // Only table ids that are not range conditions yield a slot, so 0, 34, 35 and 36 give nullptr
    // even though lists has entries for them.
    return info && !info->isRange() ? &lists[id] : nullptr;
}

const FilterCondition* ConditionSet::list(int id) const {
    // The const overload reuses the non-const lookup, which only returns a pointer and modifies
    // nothing.
    return const_cast<ConditionSet*>(this)->list(id);
}

RangeCondition* ConditionSet::range(int id) {
    if (id == kStandardDeviationId) return &standardDeviation;
    if (id == kVariationCoefficientId) return &variationCoefficient;
    return nullptr;
}

const RangeCondition* ConditionSet::range(int id) const {
    return const_cast<ConditionSet*>(this)->range(id);
}

// Disabling clears the chosen values or bounds and the tolerance, so re-enabling starts empty;
// enabling keeps what is there. Ids with neither storage are ignored.
void ConditionSet::setEnabled(int id, bool enabled) {
    if (FilterCondition* c = list(id)) {
        c->enabled = enabled;
        if (!enabled) {
            c->values.clear();
            c->tolerant = false;
        }
    } else if (RangeCondition* r = range(id)) {
        r->enabled = enabled;
        if (!enabled) {
            r->from.reset();
            r->to.reset();
            r->tolerant = false;
        }
    }
}

// Checks run in order: the cap, then empty numbers, then empty counts. Numbers beyond
// kMaxSelfSetNumbers are dropped rather than refused.
AddResult ConditionSet::addSelfSet(SelfSetCondition condition) {
    if (static_cast<int>(selfSets.size()) >= kMaxSelfSetConditions) return {false, kSelfSetLimitMessage};
    if (condition.numbers.empty()) return {false, "未选择号码"};
    if (condition.counts.empty()) return {false, "未选择号码组应出现的次数"};
    if (condition.numbers.size() > kMaxSelfSetNumbers) condition.numbers.resize(kMaxSelfSetNumbers);
    selfSets.push_back(std::move(condition));
    return {true, {}};
}

// Same order as addSelfSet; digits beyond kMaxTailSetDigits are dropped.
AddResult ConditionSet::addTailSet(TailSetCondition condition) {
    if (static_cast<int>(tailSets.size()) >= kMaxTailSetConditions) return {false, kTailSetLimitMessage};
    if (condition.digits.empty()) return {false, "未选择号码"};
    if (condition.counts.empty()) return {false, "未选择尾号组应出现的次数"};
    if (condition.digits.size() > kMaxTailSetDigits) condition.digits.resize(kMaxTailSetDigits);
    tailSets.push_back(std::move(condition));
    return {true, {}};
}

AddResult ConditionSet::addCustom(CustomIndicatorCondition condition) {
    // The formula is trimmed first, so a blank formula is refused with an empty message before the
    // cap is checked.
    condition.formula = std::string(trimBlanks(condition.formula));
    if (condition.formula.empty()) return {false, {}};
    if (static_cast<int>(customs.size()) >= kMaxCustomConditions) return {false, kCustomLimitMessage};
    // Length is measured in GBK bytes: a Chinese character counts as two bytes here against three
    // in UTF-8.
    if (utf8ToGbk(condition.formula).size() > static_cast<std::size_t>(kMaxFormulaBytes))
        return {false, kFormulaTooLongMessage};
    customs.push_back(std::move(condition));
    return {true, {}};
}

std::string valuesFieldText(const std::vector<int32_t>& values) {
    return joined(values, "  ");
}

// Stops at mainTo or kMaxMainNumber, whichever is lower; each flagged number is written in two
// digits followed by two spaces, trailing separator included.
std::string numbersFieldText(const std::array<bool, kMaxMainNumber + 1>& flags, int mainTo) {
    std::string out;
    for (int n = 1; n <= mainTo && n <= kMaxMainNumber; ++n)
        if (flags[n]) out += twoDigitText(n) + "  ";
    return out;
}

std::string selfSetExportedMessage(const SelfSetCondition& c) {
    return "过滤条件设置结果是：" + selfSetLine(c) + "。现已成功导出到超强组号的自设条件中";
}

std::string tailSetExportedMessage(const TailSetCondition& c) {
    return "尾号设置过滤条件：" + tailSetLine(c) + "。现已成功导出到超强组号的尾号设置中";
}

std::string customExportedMessage(const CustomIndicatorCondition& c) {
    return "过滤条件设置结果是：" + customLine(c) + "。现已成功导出到超强组号的自定义指标条件中";
}

std::string selfSetLine(const SelfSetCondition& c) {
    return "号码组: " + joinedNumbers(c.numbers, "  ") + ";" + "出现个数: " + joined(c.counts, "  ") +
           (c.tolerant ? "容错" : "");
}

std::string tailSetLine(const TailSetCondition& c) {
    return "尾号组: " + joinedDigits(c.digits, "  ") + ";" + "出现个数: " + joined(c.counts, "  ") +
           (c.tolerant ? "容错" : "") + (c.countOnce ? "(相同尾数仅计算一次)" : "");
}

std::string customLine(const CustomIndicatorCondition& c) {
    return c.formula + (c.tolerant ? "  容错" : "") + "  " + "取值: " + joined(c.values, "  ");
}

// Differs from selfSetLine only in its labels and separators; tailSetLoadedLine and
// customLoadedLine differ from their counterparts in the same way.
std::string selfSetLoadedLine(const SelfSetCondition& c) {
    return "号码组合:" + joinedNumbers(c.numbers, "  ") + "  出现个数" + joined(c.counts, "  ") +
           (c.tolerant ? "容错" : "");
}

std::string tailSetLoadedLine(const TailSetCondition& c) {
    return "尾号组:" + joinedDigits(c.digits, "  ") + "  出现个数" + joined(c.counts, "  ") +
           (c.tolerant ? "容错" : "") + (c.countOnce ? "(相同尾数仅计算一次)" : "");
}

std::string customLoadedLine(const CustomIndicatorCondition& c) {
    return c.formula + (c.tolerant ? "  容错" : "") + "  取值：" + joined(c.values, "  ");
}

}  // namespace qorvel
