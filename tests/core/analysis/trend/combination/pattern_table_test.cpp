// 形态图表: the header for two and three indicators, the number texts, labels that agree with the
// engine's pattern codes at every draw, and a failing indicator that ends the table.
#include "core/analysis/trend/combination/pattern_table.h"

#include <gtest/gtest.h>

#include "core/analysis/trend/combination/pattern_kinds.h"
#include "core/engine/formula.h"
#include "tests/core/engine/engine_test_support.h"

namespace qorvel {
namespace {

using testing::workspaceWith;

// Each draw is given as issue, six main numbers, then the special number. The header is issue,
// numbers, one column per indicator, then seven pattern captions, so the first pattern column is 2
// + 3 = 5 here and 2 + 2 = 4 for two indicators.
TEST(PatternTable, HeaderAndNumberTexts) {
    auto ws = workspaceWith({{2020001, 1, 5, 6, 12, 20, 33, 7}, {2020002, 2, 4, 10, 12, 22, 32, 16}});
    const ComboTable three = buildPatternTable(*ws, {"z_num1_w", "z_num2_w", "z_num3_w"}, 1, 2);
    EXPECT_EQ(three.header,
              (std::vector<std::string>{"期数", "开奖号码", "指标一", "指标二", "指标三", "奇偶", "质合",
                                        "尾数大小", "尾数大中小", "012路", "复隔中", "邻孤传"}));
    ASSERT_EQ(three.rows.size(), 2u);
    EXPECT_EQ(three.rows[0][0], "2020001");
    // Main numbers are padded to two digits and separated by spaces; the separator (here "|") goes
    // before the special number.
    EXPECT_EQ(three.rows[0][1], "01 05 06 12 20 33|07");
    EXPECT_EQ(three.rows[0][2], "1");
    EXPECT_EQ(three.rows[0][5], "奇奇偶");
    EXPECT_TRUE(three.error.empty());
    // The range 2..2 makes rows[0] draw 2, whose first two numbers 2 and 4 are both even.
    const ComboTable two = buildPatternTable(*ws, {"z_num1", "z_num2"}, 2, 2);
    EXPECT_EQ(two.header[4], "奇偶");
    EXPECT_EQ(two.rows[0][4], "偶偶");
    EXPECT_EQ(rowNumbersText(*ws, 2, "-"), "02 04 10 12 22 32-16");

    // Without a special number the separator and special are left out entirely.
    TypeParams noSpecial;
    noSpecial.mainCount = 5;
    noSpecial.mainTo = 35;
    noSpecial.specialCount = 0;
    noSpecial.hasSpecial = false;
    auto five = workspaceWith({{2020001, 3, 9, 17, 25, 35}}, noSpecial);
    EXPECT_EQ(rowNumbersText(*five, 1, "|"), "03 09 17 25 35");
}

// Only even kinds appear in the table: column c holds kind 2c. For each draw and column, the
// engine's pattern code is evaluated at that cursor and its label must equal the table cell.
TEST(PatternTable, LabelsAgreeWithTheEngineCodesAtEveryDraw) {
    auto ws = testing::sampleWorkspace(40);
    for (const std::vector<std::string>& indicators :
         {std::vector<std::string>{"z_num1_w", "z_num2_w", "z_num3_w"},
          std::vector<std::string>{"z_num4", "z_hz"}}) {
        const ComboTable t = buildPatternTable(*ws, indicators, 1, 40);
        ASSERT_EQ(t.rows.size(), 40u);
        // Skips the issue and numbers columns and one column per indicator.
        const std::size_t firstPattern = 2 + indicators.size();
        for (int r = 1; r <= 40; ++r) {
            ws->mainStore.setCursor(r);
            for (int column = 0; column < 7; ++column) {
                const int kind = 2 * column;
                int32_t value = 0;
                ASSERT_TRUE(evaluateFormula(*ws, lookupFormula(patternCode(indicators, kind)), value));
                EXPECT_EQ(
                    t.rows[static_cast<std::size_t>(r - 1)][firstPattern + static_cast<std::size_t>(column)],
                    patternLabel(kind, static_cast<int>(indicators.size()), value))
                    << "draw " << r << ", kind " << kind;
            }
        }
    }
}

// At draw 3 the first number is 3, so "12/(z_num1-3)" divides by zero there. The table keeps draws
// 1 and 2, reports an error starting with the formula fault prefix, and puts the cursor back where
// it was before the build.
TEST(PatternTable, AFailingIndicatorEndsTheTableBeforeItsDraw) {
    auto ws = workspaceWith({{2020001, 1, 5, 6, 12, 20, 33, 7},
                             {2020002, 2, 4, 10, 12, 22, 32, 16},
                             {2020003, 3, 4, 10, 12, 22, 32, 16}});
    ws->mainStore.setCursor(2);
    const ComboTable t = buildPatternTable(*ws, {"z_num1", "12/(z_num1-3)", "z_num3"}, 1, 3);
    EXPECT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.error.rfind(kFormulaFaultPrefix, 0), 0u) << t.error;
    EXPECT_EQ(ws->mainStore.cursor(), 2);
}

// The default start is 99 rows before the given end, floored at 1: 3493 − 99 = 3394, and 100 gives
// 1. A start after the end yields no rows.
TEST(PatternTable, RangesDefaultToTheHundredthLastDraw) {
    EXPECT_EQ(tableDefaultFromRow(3493), 3394);
    EXPECT_EQ(tableDefaultFromRow(100), 1);
    EXPECT_EQ(tableDefaultFromRow(30), 1);
    auto ws = testing::sampleWorkspace(10);
    EXPECT_TRUE(buildPatternTable(*ws, {"z_num1", "z_num2"}, 6, 5).rows.empty());
}

}  // namespace
}  // namespace qorvel
