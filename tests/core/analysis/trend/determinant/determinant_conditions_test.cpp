// The count, empty-line and line-pattern conditions of the 行列式 filter tabs and their assistants' series.
#include "core/analysis/trend/determinant/determinant_conditions.h"

#include <gtest/gtest.h>

#include "tests/core/engine/engine_test_support.h"

namespace qorvel {
namespace {

TEST(DeterminantConditions, AllowedCountsAndDigits) {
    struct Case {
        const char* text;
        int mainCount;
        std::vector<int32_t> counts;
    };
    // Digits are read one at a time, so "10" allows 0 and 1. A count above the main count is
    // dropped, so 7 is refused with six numbers and kept with seven. Commas separate like spaces.
    const Case cases[] = {{"1 2 4", 6, {1, 2, 4}}, {"10", 6, {0, 1}}, {"7", 6, {}}, {"", 6, {}},
                          {"7", 7, {7}},           {"0,3", 5, {0, 3}}};
    for (const Case& c : cases) EXPECT_EQ(allowedCounts(c.text, c.mainCount), c.counts) << c.text;
    // Duplicate digits are kept once and characters that are not digits are skipped.
    EXPECT_EQ(allowedDigits("1 2 4 12"), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(allowedDigits("不能大于9"), (std::vector<int32_t>{9}));
}

// Numbers fill the matrix row by row, with `columns` per row. The group is the union of the ticked
// rows' and columns' numbers inside the matrix, sorted, with empty cells left out. Ticked lines
// are reported 1-based.
TEST(DeterminantConditions, GroupTakesTickedLinesInsideTheMatrix) {
    Determinant d;
    d.columns = 3;
    d.rows = 5;
    d.order[1] = kEmptyCell;  // row 1 reads 1, empty, 3
    TickedLines t;
    t.rows[0] = true;
    t.rows[5] = true;     // row 6 is outside a five-row matrix
    t.columns[1] = true;  // column 2: empty, 5, 8, 11, 14
    t.columns[3] = true;  // column 4 is outside
    EXPECT_EQ(countGroup(d, t), (std::vector<int>{1, 3, 5, 8, 11, 14}));
    EXPECT_EQ(tickedRows(t, d), (std::vector<int>{1}));
    EXPECT_EQ(tickedColumns(t, d), (std::vector<int>{2}));
    EXPECT_EQ(countAssistantTitle({1, 3}, {2}), "行：1,3, 列：2, 的奖号出现个数走势图（过滤助手）");
}

TEST(DeterminantConditions, CountExportAndItsRefusals) {
    const Determinant d;
    TickedLines none;
    none.rows[6] = true;  // only a row the 5 × 5 matrix lacks
    // A tick on a line the matrix lacks counts as no tick at all.
    EXPECT_EQ(std::get<Refusal>(exportCountCondition(d, none, "1", false, 6)), kNoLinesTicked);
    TickedLines t;
    t.rows[0] = true;
    EXPECT_EQ(std::get<Refusal>(exportCountCondition(d, t, "", false, 6)), kNoCountsGiven);
    // Row 1 of the default matrix holds 1 to 5. The line lists each number followed by two spaces,
    // then the count text as typed and the tolerance word.
    const auto out = std::get<CountExport>(exportCountCondition(d, t, "1 2 4", true, 6));
    EXPECT_EQ(out.condition.numbers, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(out.condition.counts, (std::vector<int32_t>{1, 2, 4}));
    EXPECT_TRUE(out.condition.tolerant);
    EXPECT_EQ(out.line, "号码组: 1  2  3  4  5  ;出现个数:1 2 4 容错");
    EXPECT_EQ(out.message,
              "行列式过滤设置结果是：号码组: 1  2  3  4  5  ;出现个数:1 2 4 "
              "容错。现已成功导出到超强组号的自设条件中");
}

TEST(DeterminantConditions, EmptyLineExport) {
    Determinant d;
    d.columns = 3;
    EXPECT_EQ(std::get<Refusal>(exportEmptyLineCondition(d, 0, "  ", false)), kNoEmptyCountGiven);
    // The code ends with the given number, the columns and the rows: 2, 3 and the default 5. The
    // value text is copied as typed, so " 1" keeps its leading space. Blank text is refused.
    const auto plain = std::get<EmptyLineExport>(exportEmptyLineCondition(d, 2, "0 2", false));
    EXPECT_EQ(plain.condition.formula, "c_hnskhkn_2_3_5");
    EXPECT_EQ(plain.condition.values, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(plain.line, "c_hnskhkn_2_3_5  取值: 0 2");
    const auto tolerant = std::get<EmptyLineExport>(exportEmptyLineCondition(d, 1, " 1", true));
    EXPECT_EQ(tolerant.line, "c_hnskhkn_1_3_5  容错  取值:  1");
    EXPECT_EQ(linePatternCode(1, 3, 5), "c_hnszhxt_1_3_5");
}

TEST(DeterminantConditions, AssistantSeries) {
    auto ws = testing::workspaceWith({{2020001, 1, 2, 3, 4, 5, 6, 1},
                                      {2020002, 1, 7, 13, 19, 25, 33, 1},
                                      {2020003, 26, 27, 28, 29, 30, 31, 1}});
    const Determinant d;
    const DissectionInput empty = emptyLineAssistant(ws->mainStore, d, 0, 6);
    // In the default matrix of 1–25 by rows, draw 1 fills rows 1 and 2 and leaves three empty.
    // Draw 2 has one number in each row. Draw 3's numbers 26–31 all fall outside the matrix,
    // leaving five rows empty.
    EXPECT_EQ(empty.series, (std::vector<int32_t>{3, 0, 5}));
    EXPECT_EQ(empty.seriesMin, 0);
    EXPECT_EQ(empty.seriesMax, 5);
    EXPECT_EQ(empty.title, "空行个数走势图（过滤助手）");
    EXPECT_EQ(empty.cursorRow, 1);
    const DissectionInput pattern = linePatternAssistant(ws->mainStore, d, 1, 6);
    EXPECT_EQ(pattern.series, (std::vector<int32_t>{31, 31, 0}));
    EXPECT_EQ(pattern.title, "列组合形态走势图（过滤助手）");

    TickedLines t;
    t.columns[0] = true;  // 1, 6, 11, 16, 21
    const auto counted = std::get<DissectionInput>(countAssistant(ws->mainStore, d, t, 6));
    // Column 1 holds 1, 6, 11, 16, 21, so the draws count 2 (1 and 6), 1 (1) and 0.
    EXPECT_EQ(counted.series, (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(counted.seriesMax, 6);

    // Equal extremes are widened to the main count; an empty history has 0 … mainCount − 1.
    auto one = testing::workspaceWith({{2020001, 1, 2, 3, 4, 5, 6, 1}});
    EXPECT_EQ(emptyLineAssistant(one->mainStore, d, 1, 6).seriesMax, 5);
    Workspace none;
    const DissectionInput nothing = emptyLineAssistant(none.mainStore, d, 2, 6);
    EXPECT_EQ(nothing.seriesMin, 0);
    EXPECT_EQ(nothing.seriesMax, 5);
}

}  // namespace
}  // namespace qorvel
