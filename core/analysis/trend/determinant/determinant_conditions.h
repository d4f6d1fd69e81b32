// What the three filter tabs of the 行列式 view hand to the combination filter: the count condition over
// the numbers of ticked rows and columns (a self-set condition), the empty-line and line-pattern codes
// (custom-indicator conditions), and the per-draw series their "过滤助手" buttons hand to the dissection.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/analysis/trend/determinant/determinant.h"
#include "core/combos/filter_conditions.h"
#include "core/engine/dissection_input.h"

namespace qorvel {

class DrawStore;

constexpr int kLineBoxes = 11;  // 选择行号 一…十一, 选择列号 1…11

inline constexpr const char* kNoLinesTicked = "请选择好行号或列号";
inline constexpr const char* kNoCountsGiven = "请设置好出号个数。";
inline constexpr const char* kNoEmptyCountGiven = "请输入个数";
inline constexpr const char* kEmptyLinesExported = "空行空列设置现已成功导出到超强组号的自定义指标中";

struct TickedLines {
    std::array<bool, kLineBoxes> rows{};     // rows 1…11
    std::array<bool, kLineBoxes> columns{};  // columns 1…11
};

// The ticked rows 1…R and columns 1…C that take part; boxes past the matrix do not.
std::vector<int> tickedRows(const TickedLines& t, const Determinant& d);
std::vector<int> tickedColumns(const TickedLines& t, const Determinant& d);

// Every number 1…49 in a cell of a ticked row or column, ascending, each once.
std::vector<int> countGroup(const Determinant& d, const TickedLines& t);
// Every k from 0 to mainCount whose decimal text occurs in the text ("1 2 4" → 1, 2, 4; "10" → 0, 1).
std::vector<int32_t> allowedCounts(const std::string& text, int mainCount);
// Every digit 0…9 that occurs in the text.
std::vector<int32_t> allowedDigits(const std::string& text);

// "导出到过滤系统" of the count tab, or its refusal.
struct CountExport {
    SelfSetCondition condition;
    std::string line;     // the self-set list's line
    std::string message;  // the confirmation
};
using Refusal = std::string;
std::variant<CountExport, Refusal> exportCountCondition(const Determinant& d, const TickedLines& t,
                                                        const std::string& countText, bool tolerant,
                                                        int mainCount);
// The self-set list line: "号码组: " each number and two blanks, ";出现个数:" each count and a blank, "容错".
std::string countConditionLine(const SelfSetCondition& c);

// The count tab's "过滤助手": its refusal, or the series of how many main numbers fall into the group.
std::variant<DissectionInput, Refusal> countAssistant(DrawStore& store, const Determinant& d,
                                                      const TickedLines& t, int mainCount);
std::string countAssistantTitle(const std::vector<int>& rows, const std::vector<int>& columns);

// The determinant codes: "c_hnskhkn_" (empty-line count) or "c_hnszhxt_" (line pattern), kind, C and R.
std::string emptyLineCode(int kind, int columns, int rows);
std::string linePatternCode(int kind, int columns, int rows);

// "导出到过滤系统" of the empty-line tab, or its refusal.
struct EmptyLineExport {
    CustomIndicatorCondition condition;
    std::string line;
    std::string message;
};
std::variant<EmptyLineExport, Refusal> exportEmptyLineCondition(const Determinant& d, int kind,
                                                                const std::string& countText, bool tolerant);

// The series of the empty-line and line-pattern tabs' "过滤助手" over every draw, laid out in `d`: its
// extremes (widened to mainCount values when equal), the kind's title, the view starting 36 draws before
// the end.
DissectionInput emptyLineAssistant(const DrawStore& store, const Determinant& d, int kind, int mainCount);
DissectionInput linePatternAssistant(const DrawStore& store, const Determinant& d, int kind, int mainCount);

}  // namespace qorvel
