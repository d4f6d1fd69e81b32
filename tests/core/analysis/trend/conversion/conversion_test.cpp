// The conversions of an indicator's history, the value that would give a wanted conversion, the 转换表's
// texts and hand-overs, and the kill sheet, checked against the rules worked out row by row.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/analysis/trend/conversion/conversion_cascade.h"
#include "core/analysis/trend/conversion/conversion_kill.h"
#include "core/analysis/trend/conversion/conversion_table.h"
#include "core/engine/indicators.h"
#include "tests/core/engine/engine_test_support.h"

namespace qorvel {
namespace {

// The rule as written: walk back over the level above until its value comes again, counting the
// different values met.
int32_t walkBack(const std::vector<int32_t>& above, int from, int32_t x) {
    // Counts the distinct values strictly after the nearest earlier occurrence of x, scanning down
    // from row `from`. If x never occurred it counts every distinct value in rows 0..from; from =
    // −1 gives 0.
    std::set<int32_t> met;
    for (int r = from; r >= 0; --r) {
        if (above[static_cast<std::size_t>(r)] == x) break;
        met.insert(above[static_cast<std::size_t>(r)]);
    }
    return static_cast<int32_t>(met.size());
}

// Level 0 is the values themselves. Level k at row i walks back over level k − 1 from row i − 1
// for that level's value at row i; for {1, 2, 3, 1}, row 3 meets 3 and 2 before the earlier 1,
// giving 2.
std::vector<std::vector<int32_t>> levelsByWalking(const std::vector<int32_t>& values, int levels) {
    std::vector<std::vector<int32_t>> l = {values};
    for (int k = 1; k <= levels; ++k) {
        std::vector<int32_t> level;
        for (int i = 0; i < static_cast<int>(values.size()); ++i)
            level.push_back(walkBack(l[static_cast<std::size_t>(k - 1)], i - 1,
                                     l[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(i)]));
        l.push_back(level);
    }
    return l;
}

// nextValueFor by walking: levels of an imagined row after row i.
int32_t nextValueByWalking(const std::vector<std::vector<int32_t>>& l, int level, int i, int32_t target) {
    // Candidates are tried from 0 up to 40 and the first whose walk through `level` levels, with
    // rows 0..i as history, reaches target wins. If none reaches it, 0 is returned.
    for (int32_t v = 0; v <= 40; ++v) {
        int32_t x = v;
        for (int k = 1; k <= level; ++k) x = walkBack(l[static_cast<std::size_t>(k - 1)], i, x);
        if (x == target) return v;
    }
    return 0;
}

ConversionCascade cascadeOf(const std::vector<int32_t>& values, int levels) {
    ConversionCascade c(levels);
    for (int32_t v : values) c.push(v);
    return c;
}

// In {3, 5, 3, 5} each row after the first meets exactly one other value before its own repeats,
// giving 1. In {50, 60, 50, −3}, −3 never occurred, so both earlier distinct values count, giving
// 2. Row 0 has no history and is 0 at every level.
TEST(ConversionCascadeTest, SmallCases) {
    struct Case {
        std::vector<int32_t> values;
        std::vector<int32_t> levelOne;
    };
    const Case cases[] = {{{3, 5, 3, 5}, {0, 1, 1, 1}},
                          {{7}, {0}},
                          {{1, 2, 3, 1}, {0, 1, 2, 2}},
                          {{4, 4, 4}, {0, 0, 0}},
                          {{50, 60, 50, -3}, {0, 1, 1, 2}}};  // values outside 0…40 are told apart too
    for (const Case& c : cases) {
        const ConversionCascade cascade = cascadeOf(c.values, 3);
        for (int i = 0; i < cascade.rows(); ++i) {
            EXPECT_EQ(cascade.at(i, 1), c.levelOne[static_cast<std::size_t>(i)]) << "row " << i;
            EXPECT_EQ(cascade.at(0, 2), 0);
        }
    }
}

// Every cell of 400 draws over 12 levels must match the walked rule, and nextValueFor must match
// the walk from the last row, 399.
TEST(ConversionCascadeTest, AgreesWithTheRuleOnTheSample) {
    auto ws = testing::sampleWorkspace(400);
    const std::vector<int32_t> values = indicatorValues(*ws, "z_hw", 1, 400);
    const auto walked = levelsByWalking(values, 12);
    const ConversionCascade cascade = cascadeOf(values, 12);
    for (int k = 0; k <= 12; ++k)
        for (int i = 0; i < 400; ++i)
            ASSERT_EQ(cascade.at(i, k), walked[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)])
                << "level " << k << " row " << i;
    for (int level : {1, 2, 5, 12})
        for (int32_t target = 0; target < 8; ++target)
            EXPECT_EQ(nextValueFor(cascade, level, target), nextValueByWalking(walked, level, 399, target))
                << "level " << level << " target " << target;
}

TEST(ConversionCascadeTest, CorrespondingValues) {
    const ConversionCascade cascade = cascadeOf({3, 5, 3, 5}, 2);
    // After 3, 5, 3, 5: a new 5 gives level 1 = 0, a new 3 gives 1, anything else 2.
    EXPECT_EQ(correspondingValues(cascade, 1, {0, 1, 2, 3}), (std::vector<int32_t>{5, 3, 0}));
    // Level 0 returns the wanted values themselves, except that 41 falls outside the 0..40
    // candidates and is dropped.
    EXPECT_EQ(correspondingValues(cascade, 0, {7, 41}), (std::vector<int32_t>{7}));
    EXPECT_EQ(nextValueFor(cascade, 1, 9), 0);  // no value reaches 9: 0, as the rule says
}

// The third row carries kForecastIssue, so the table shows it as the forecast row rather than as a
// drawn issue.
class ConversionTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ws = testing::workspaceWith({{2020001, 3, 12, 13, 14, 15, 16, 7},
                                     {2020002, 5, 12, 13, 14, 15, 16, 8},
                                     {kForecastIssue, 3, 12, 13, 14, 15, 16, 9}});
    }
    std::unique_ptr<Workspace> ws;
};

TEST_F(ConversionTableTest, TextsAndHandOver) {
    const ConversionTable t = buildConversionTable(*ws, "z_num1", 3);
    EXPECT_EQ(t.caption, "主号一");
    EXPECT_EQ(conversionCaption(*ws, "z_hz"), "主区和值");  // from the catalogue
    EXPECT_EQ(conversionCaption(*ws, "nope"), "");
    // The header holds issue, numbers, the caption, then one "转换k" per level, from 1 up to the
    // given count.
    EXPECT_EQ(conversionHeader(t.caption, 2, true),
              (std::vector<std::string>{"期数", "开奖号", "主号一", "转换1", "转换2"}));
    // Each number is two digits followed by a space, and the special number is prefixed with "-".
    // With the special switched off it is omitted.
    EXPECT_EQ(conversionNumbersText(ws->mainStore.row(1), ws->params, true), "03 12 13 14 15 16 -07 ");
    TypeParams noSpecial = ws->params;
    noSpecial.hasSpecial = false;
    noSpecial.specialCount = 0;
    EXPECT_EQ(conversionNumbersText(ws->mainStore.row(1), noSpecial, true), "03 12 13 14 15 16 ");
    // Level 1 of 3, 5, 3 is 0, 1, 1. Columns are separated by four spaces and the forecast row is
    // labelled "预测区".
    EXPECT_EQ(conversionExportLines(t, 1),
              (std::vector<std::string>{"期数    转换1", "2020001    0", "2020002    1", "预测区    1"}));
    EXPECT_EQ(conversionExportLines(t, 0).front(), "期数    主号一");
    const DissectionInput level1 = conversionDissection(t, 1, 6);
    EXPECT_EQ(level1.series, (std::vector<int32_t>{0, 1, 1}));
    EXPECT_EQ(level1.title, "转换1");
    EXPECT_EQ(level1.seriesMax, 1);
    // Built directly with two issues and a one-level cascade; pushing 4 twice makes level 1 read
    // 0, 0.
    ConversionTable flat{"z_num1", "主号一", {2020001, 2020002}, ConversionCascade(1)};
    flat.cascade.push(4);
    flat.cascade.push(4);
    const DissectionInput widened = conversionDissection(flat, 1, 6);
    EXPECT_EQ(widened.seriesMin, 0);
    EXPECT_EQ(widened.seriesMax, 5);  // all equal: widened to six values
}

// A history whose z_num1 runs through the given values.
std::unique_ptr<Workspace> historyOf(const std::vector<int>& firsts) {
    std::vector<std::vector<int>> draws;
    int issue = 2020001;
    for (int v : firsts) draws.push_back({issue++, v, 41, 42, 43, 44, 45, 1});
    TypeParams p;
    p.mainTo = 45;
    return testing::workspaceWith(draws, p);
}

TEST(ConversionKill, RunsOfTwoAndThreeKill) {
    auto ws = historyOf({5, 5, 5, 5, 6});
    // The arguments are the indicator, levels 1..2 and draws 1..5. The sheet gets one row per draw
    // plus the forecast row and the rate row, so 7.
    const KillSheet sheet = buildKillSheet(*ws, {"z_num1", 1, 2, 1, 5});
    ASSERT_EQ(sheet.rows.size(), 7u);
    EXPECT_EQ(sheet.header, (std::vector<std::string>{"期数", "开奖号", ws->specialLabel(), "主号一", "杀号",
                                                      "是否正确", "杀号位置"}));
    struct Expected {
        const char *issue, *kills, *correct, *positions;
    };
    // Levels 1 and 2 stay 0 while the value repeats: a run of two kills 5 at both levels (普杀), a run of
    // three kills it absolutely, a run of four kills nothing.
    const Expected rows[] = {
        {"2020001", "", "", ""},
        {"2020002", "绝杀：普杀：", "正确", "绝杀位置：普杀位置："},
        {"2020003", "绝杀：普杀：5(2),", "", "绝杀位置：普杀位置：1,2,"},
        {"2020004", "绝杀：5(2),普杀：", "", "绝杀位置：1,2,普杀位置："},
        {"2020005", "绝杀：普杀：", "正确", "绝杀位置：普杀位置："},
        {"预测期", "绝杀：普杀：", "", "绝杀位置：普杀位置："},
        {"正确率", "", "40%", ""},
    };
    // A row is correct when its kills miss that row's value. Draws 2 and 5 kill nothing and are
    // correct, while draws 3 and 4 kill 5 and their value is 5, so 2 of 5 gives 40%.
    for (std::size_t r = 0; r < 7; ++r) {
        EXPECT_EQ(sheet.rows[r].issue, rows[r].issue) << r;
        EXPECT_EQ(sheet.rows[r].kills, rows[r].kills) << r;
        EXPECT_EQ(sheet.rows[r].correct, rows[r].correct) << r;
        EXPECT_EQ(sheet.rows[r].positions, rows[r].positions) << r;
    }
    EXPECT_EQ(sheet.rows[0].numbers, "05 41 42 43 44 45 ");
    EXPECT_EQ(sheet.rows[0].special, "01 ");
    // The value column shows the indicator's value at that draw: draw 5 has first number 6.
    EXPECT_EQ(sheet.rows[4].value, "6");
    EXPECT_TRUE(sheet.rows[1].highlighted);
    EXPECT_FALSE(sheet.rows[2].highlighted);
    EXPECT_EQ(sheet.correctRows, 2);
}

TEST(ConversionKill, AgreesWithTheRuleOnTheSample) {
    auto ws = testing::sampleWorkspace(300);
    const std::vector<int32_t> values = indicatorValues(*ws, "z_ac", 101, 300);
    const auto walked = levelsByWalking(values, 8);
    // Levels 3..8 over draws 101..300. The walked levels start at draw 101, so the sheet must
    // treat the range as its whole history. There are 200 draws plus the forecast and rate rows,
    // so 202 rows.
    const KillSheet sheet = buildKillSheet(*ws, {"z_ac", 3, 8, 101, 300});
    ASSERT_EQ(sheet.rows.size(), 202u);
    int correct = 0;
    for (int i = 0; i < 200; ++i) {
        std::map<int32_t, int> absolute, normal;
        // At each level, the run of equal values ending at row i is measured. A run of two adds a
        // normal kill and a run of three an absolute kill, of the value whose next level would
        // repeat the current one. Every other run length kills nothing.
        for (int k = 3; k <= 8; ++k) {
            const auto& level = walked[static_cast<std::size_t>(k)];
            int run = 1;
            while (run <= i && level[static_cast<std::size_t>(i - run)] == level[static_cast<std::size_t>(i)])
                ++run;
            if (run != 2 && run != 3) continue;
            ++(run == 3 ? absolute
                        : normal)[nextValueByWalking(walked, k, i, level[static_cast<std::size_t>(i)])];
        }
        std::string text = "绝杀：";
        // std::map keeps the killed values ascending, and each entry is written as value(levels
        // that killed it).
        for (const auto& [v, n] : absolute) text += std::to_string(v) + "(" + std::to_string(n) + "),";
        text += "普杀：";
        for (const auto& [v, n] : normal) text += std::to_string(v) + "(" + std::to_string(n) + "),";
        // Kills worked out at range row i are shown on sheet row i + 1, since sheet row 0 is the
        // first draw and has none.
        ASSERT_EQ(sheet.rows[static_cast<std::size_t>(i + 1)].kills, text) << "row " << i + 1;
        // Only rows that have a drawn value are scored; the kills from the last draw go to the
        // forecast row.
        if (i + 1 < 200 && !absolute.count(values[static_cast<std::size_t>(i + 1)]) &&
            !normal.count(values[static_cast<std::size_t>(i + 1)]))
            ++correct;
    }
    EXPECT_EQ(sheet.correctRows, correct);
    EXPECT_EQ(sheet.rows.back().correct, killRateText(correct, 200));
}

TEST(ConversionKill, RateAndEmptyRanges) {
    // 12 of 30 is 40%, and an empty range reports 0% instead of dividing by zero.
    EXPECT_EQ(killRateText(12, 30), "40%");
    EXPECT_EQ(killRateText(0, 0), "0%");
    auto ws = historyOf({5, 6});
    // A start draw after the end draw gives no rows at all.
    EXPECT_TRUE(buildKillSheet(*ws, {"z_num1", 1, 30, 2, 1}).rows.empty());
    // A level range the wrong way round kills nothing.
    const KillSheet sheet = buildKillSheet(*ws, {"z_num1", 5, 1, 1, 2});
    EXPECT_EQ(sheet.rows[1].kills, "绝杀：普杀：");
}

}  // namespace
}  // namespace qorvel
