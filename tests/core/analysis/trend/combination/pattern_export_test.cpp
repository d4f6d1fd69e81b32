// The hand-overs of the pattern views: the filter assistant's series and caption, and the exported
// condition with the line the filter page lists.
#include "core/analysis/trend/combination/pattern_export.h"

#include <gtest/gtest.h>

#include "core/analysis/trend/combination/pattern_kinds.h"
#include "core/engine/formula.h"
#include "tests/core/engine/engine_test_support.h"

namespace qorvel {
namespace {

// The assistant's series has one entry per draw, with entry i belonging to draw i + 1: entry 16
// must equal the pattern formula evaluated with the cursor on draw 17. The bounds 0 and 7 follow
// from kind 0 with three indicators having eight values (see patternValueCount).
TEST(PatternExport, AssistantSeriesOverEveryDraw) {
    auto ws = testing::sampleWorkspace(50);
    const std::string code = patternCode({"z_num1_w", "z_num2_w", "z_num3_w"}, 0);
    const AssistantOutcome out = patternAssistantInput(*ws, code);
    ASSERT_TRUE(out.error.empty()) << out.error;
    EXPECT_EQ(out.input.title, "指标组合形态:c_3zbzh:z_num1_w|z_num2_w|z_num3_w:0（过滤助手）");
    ASSERT_EQ(out.input.series.size(), 50u);
    // The formula is evaluated at the cursor row, so moving the cursor here picks the draw that
    // series entry 16 is compared with.
    ws->mainStore.setCursor(17);
    int32_t value = 0;
    ASSERT_TRUE(evaluateFormula(*ws, lookupFormula(code), value));
    EXPECT_EQ(out.input.series[16], value);
    // With 50 draws the expected cursor row is 50 − 36 = 14.
    EXPECT_EQ(out.input.cursorRow, 14);  // 36 draws before the end
    EXPECT_GE(out.input.seriesMin, 0);
    EXPECT_LE(out.input.seriesMax, 7);
}

// The values go in unsorted and come out sorted, so {3, 0} is listed as "0  3". Each value is
// followed by two spaces. Tolerance inserts its word between the formula and the value list. An
// empty list still leaves the "取值: " prefix.
TEST(PatternExport, ConditionAndItsLine) {
    struct Case {
        std::vector<int32_t> values;
        bool tolerant;
        const char* line;
    } cases[] = {
        {{3, 0}, false, "getzb(c_2zbzh:a|b:0)  取值: 0  3  "},
        {{1}, true, "getzb(c_2zbzh:a|b:0)  容错  取值: 1  "},
        {{}, false, "getzb(c_2zbzh:a|b:0)  取值: "},
    };
    for (const Case& c : cases) {
        // The pattern code is wrapped as getzb(...) to form the condition's formula.
        const CustomIndicatorCondition condition = patternCondition("c_2zbzh:a|b:0", c.values, c.tolerant);
        EXPECT_EQ(condition.formula, "getzb(c_2zbzh:a|b:0)");
        // Sorted order is required for every case, not only for the one given out of order.
        EXPECT_TRUE(std::is_sorted(condition.values.begin(), condition.values.end()));
        EXPECT_EQ(condition.tolerant, c.tolerant);
        EXPECT_EQ(patternConditionLine(condition), c.line);
    }
}

}  // namespace
}  // namespace qorvel
