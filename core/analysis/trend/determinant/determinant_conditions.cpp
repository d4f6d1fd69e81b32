/*
 * Turns a determinant's ticked rows and columns, together with the values typed on a tab, into
 * filter conditions and dissection series. Ticked boxes are first cut down to the matrix size. The
 * count tab gathers the numbers of those lines into a group and either exports a self-set
 * condition or counts, draw by draw, how many main numbers fall into that group. The empty-line
 * and line-pattern tabs export a code built from kind, C and R, and their assistants get a
 * per-draw value over the order through one shared series builder. Refusals come back as message
 * text in the variant.
 */
#include "core/analysis/trend/determinant/determinant_conditions.h"

#include <algorithm>

#include "core/combos/group_series.h"
#include "core/engine/composite_codes.h"
#include "core/text/number_text.h"
#include "core/workspace/draw_store.h"

namespace qorvel {
namespace {

constexpr const char* kEmptyKindNames[] = {"空行个数", "空列个数", "空行+空列个数"};
constexpr const char* kPatternKindNames[] = {"行组合形态", "列组合形态"};
constexpr const char* kAssistantSuffix = "走势图（过滤助手）";

// Only boxes 1…min(lines, 11) are read, so with R = 5 a ticked row 7 is dropped.
std::vector<int> ticked(const std::array<bool, kLineBoxes>& boxes, int lines) {
    std::vector<int> out;
    for (int i = 1; i <= std::min(lines, kLineBoxes); ++i)
        if (boxes[static_cast<std::size_t>(i - 1)]) out.push_back(i);
    return out;
}

std::string joinedWithCommas(const std::vector<int>& values) {
    std::string text;
    for (int v : values) text += std::to_string(v) + ",";
    return text;
}

// value receives the kind, C, R, the draw's main numbers and the order, and returns that draw's
// single series value.
DissectionInput lineAssistant(const DrawStore& store, const Determinant& d, int mainCount, std::string title,
                              int32_t (*value)(int, int, int, std::span<const int32_t>,
                                               std::span<const uint8_t>),
                              int kind) {
    DissectionInput input;
    input.title = std::move(title);
    std::vector<int32_t> numbers(static_cast<std::size_t>(mainCount));
    // The main numbers are read from fields 1…mainCount, and field 0 is skipped.
    for (int r = 1; r <= store.count(); ++r) {
        const DrawRecord& row = store.row(r);
        for (int i = 0; i < mainCount; ++i)
            numbers[static_cast<std::size_t>(i)] = row.fields[static_cast<std::size_t>(i + 1)];
        input.series.push_back(value(kind, d.columns, d.rows, numbers, d.order));
    }
    // An empty store gives an empty series, so the extremes fall back to 0 and the end iterators
    // are never dereferenced.
    const auto [low, high] = std::minmax_element(input.series.begin(), input.series.end());
    input.seriesMin = input.series.empty() ? 0 : *low;
    input.seriesMax = input.series.empty() ? 0 : *high;
    // A flat series is widened so the chart has a range: a constant 2 with six main numbers gives
    // 2…7.
    if (input.seriesMin == input.seriesMax) input.seriesMax = input.seriesMin + mainCount - 1;
    // The view starts kDissectionLeadDraws before the last draw, but never before draw 1.
    input.cursorRow = std::max(1, store.count() - kDissectionLeadDraws);
    return input;
}

}  // namespace

std::vector<int> tickedRows(const TickedLines& t, const Determinant& d) {
    return ticked(t.rows, d.rows);
}

std::vector<int> tickedColumns(const TickedLines& t, const Determinant& d) {
    return ticked(t.columns, d.columns);
}

// A cell that lies in both a ticked row and a ticked column is added only once, and values outside
// 1…kMaxMainNumber are left out.
std::vector<int> countGroup(const Determinant& d, const TickedLines& t) {
    std::array<bool, kMaxMainNumber + 1> in{};
    for (int i : tickedRows(t, d))
        for (int j = 1; j <= d.columns; ++j) {
            const int v = d.cell(i, j);
            if (v >= 1 && v <= kMaxMainNumber) in[static_cast<std::size_t>(v)] = true;
        }
    for (int j : tickedColumns(t, d))
        for (int i = 1; i <= d.rows; ++i) {
            const int v = d.cell(i, j);
            if (v >= 1 && v <= kMaxMainNumber) in[static_cast<std::size_t>(v)] = true;
        }
    std::vector<int> group;
    for (int n = 1; n <= kMaxMainNumber; ++n)
        if (in[static_cast<std::size_t>(n)]) group.push_back(n);
    return group;
}

// Each k is tested as a substring, so "12" with mainCount 6 allows 1 and 2, and a k typed twice is
// still listed once.
std::vector<int32_t> allowedCounts(const std::string& text, int mainCount) {
    std::vector<int32_t> counts;
    for (int k = 0; k <= mainCount; ++k)
        if (text.find(std::to_string(k)) != std::string::npos) counts.push_back(k);
    return counts;
}

// This reuses allowedCounts with a bound of 9, so a typed "12" yields the digits 1 and 2 and never
// twelve.
std::vector<int32_t> allowedDigits(const std::string& text) {
    return allowedCounts(text, 9);
}

std::string countConditionLine(const SelfSetCondition& c) {
    std::string line = "号码组: ";
    for (int n : c.numbers) line += std::to_string(n) + "  ";
    line += ";出现个数:";
    for (int32_t k : c.counts) line += std::to_string(k) + " ";
    if (c.tolerant) line += "容错";
    return line;
}

std::variant<CountExport, Refusal> exportCountCondition(const Determinant& d, const TickedLines& t,
                                                        const std::string& countText, bool tolerant,
                                                        int mainCount) {
    // Ticked lines are checked before counts, and because ticks beyond the matrix are already
    // dropped, a tab with only such ticks is refused too.
    if (tickedRows(t, d).empty() && tickedColumns(t, d).empty()) return Refusal(kNoLinesTicked);
    // Only a fully empty text is refused here; a text of blanks passes and then yields no allowed
    // counts.
    if (countText.empty()) return Refusal(kNoCountsGiven);
    CountExport out;
    out.condition.numbers = countGroup(d, t);
    out.condition.counts = allowedCounts(countText, mainCount);
    out.condition.tolerant = tolerant;
    out.line = countConditionLine(out.condition);
    out.message = "行列式过滤设置结果是：" + out.line + "。现已成功导出到超强组号的自设条件中";
    return out;
}

std::string countAssistantTitle(const std::vector<int>& rows, const std::vector<int>& columns) {
    return "行：" + joinedWithCommas(rows) + " 列：" + joinedWithCommas(columns) +
           " 的奖号出现个数走势图（过滤助手）";
}

std::variant<DissectionInput, Refusal> countAssistant(DrawStore& store, const Determinant& d,
                                                      const TickedLines& t, int mainCount) {
    const std::vector<int> rows = tickedRows(t, d), columns = tickedColumns(t, d);
    if (rows.empty() && columns.empty()) return Refusal(kNoLinesTicked);
    // inGroup is indexed by number, so each draw's members are found by lookup rather than by
    // searching the group.
    std::vector<bool> inGroup(kMaxMainNumber + 1, false);
    for (int n : countGroup(d, t)) inGroup[static_cast<std::size_t>(n)] = true;
    return groupDissection(
        store, mainCount, countAssistantTitle(rows, columns),
        [&](const std::vector<int>& numbers) { return groupMemberCount(numbers, inGroup); });
}

// Example: kind 1 on a 5 × 5 matrix gives "c_hnskhkn_1_5_5".
std::string emptyLineCode(int kind, int columns, int rows) {
    return "c_hnskhkn_" + std::to_string(kind) + "_" + std::to_string(columns) + "_" + std::to_string(rows);
}

std::string linePatternCode(int kind, int columns, int rows) {
    return "c_hnszhxt_" + std::to_string(kind) + "_" + std::to_string(columns) + "_" + std::to_string(rows);
}

std::variant<EmptyLineExport, Refusal> exportEmptyLineCondition(const Determinant& d, int kind,
                                                                const std::string& countText, bool tolerant) {
    // The check trims blanks, but the exported line keeps countText as typed, and the values are
    // the digits found in it.
    if (trimBlanks(countText).empty()) return Refusal(kNoEmptyCountGiven);
    EmptyLineExport out;
    out.condition.formula = emptyLineCode(kind, d.columns, d.rows);
    out.condition.values = allowedDigits(countText);
    out.condition.tolerant = tolerant;
    out.line = out.condition.formula + (tolerant ? "  容错" : "") + "  取值: " + countText;
    out.message = kEmptyLinesExported;
    return out;
}

DissectionInput emptyLineAssistant(const DrawStore& store, const Determinant& d, int kind, int mainCount) {
    // kind is clamped so it always indexes the name table, 5 becoming 2 and -1 becoming 0, and the
    // value function receives this clamped kind.
    const int k = std::clamp(kind, 0, 2);
    return lineAssistant(store, d, mainCount, std::string(kEmptyKindNames[k]) + kAssistantSuffix,
                         emptyLineCount, k);
}

DissectionInput linePatternAssistant(const DrawStore& store, const Determinant& d, int kind, int mainCount) {
    const int k = std::clamp(kind, 0, 1);
    return lineAssistant(store, d, mainCount, std::string(kPatternKindNames[k]) + kAssistantSuffix,
                         linePattern, k);
}

}  // namespace qorvel
