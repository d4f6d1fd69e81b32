// The series of the image views and of the indicator trend view.
#include "core/analysis/trend/image_series.h"

#include <gtest/gtest.h>

#include "core/analysis/trend/indicator_trend.h"
#include "tests/core/engine/engine_test_support.h"

namespace qorvel {
namespace {

using testing::workspaceWith;

// With a single draw, the gaps are the differences of neighbouring sorted numbers: 8−3=5, 15−8=7,
// then 6, 6 and 6, so six numbers give five gaps. Row 2 does not exist here, so gapRow returns an
// empty row instead of failing.
TEST(ImageSeries, GapsOfOneDraw) {
    auto ws = workspaceWith({{2020001, 3, 8, 15, 21, 27, 33, 1}});
    const GapRow g = gapRow(ws->mainStore, ws->params, 1);
    EXPECT_EQ(g.numbers, (std::vector<int>{3, 8, 15, 21, 27, 33}));
    EXPECT_EQ(g.gaps, (std::vector<int64_t>{5, 7, 6, 6, 6}));
    EXPECT_TRUE(gapRow(ws->mainStore, ws->params, 2).numbers.empty());
    // gapPairItems takes no workspace, so its fifteen items and its first pair (2, 1) do not
    // depend on the draws.
    EXPECT_EQ(gapPairItems().front(), std::make_pair(2, 1));
    EXPECT_EQ(gapPairItems().size(), 15u);
}

// positionRemainders is indexed first by main position and then by draw. Position 1 holds 3 and 1
// over the two draws, giving 3 mod 4 = 3 and 1 mod 4 = 1. Position 6 holds 33 and 9, giving 1 and
// 1.
TEST(ImageSeries, PositionRemainders) {
    auto ws = workspaceWith({{2020001, 3, 8, 15, 21, 27, 33, 1}, {2020002, 1, 2, 4, 5, 7, 9, 1}});
    const auto values = positionRemainders(ws->mainStore, ws->params, 4);
    ASSERT_EQ(values.size(), 6u);
    EXPECT_EQ(values[0], (std::vector<int>{3, 1}));
    EXPECT_EQ(values[5], (std::vector<int>{1, 1}));
}

// For the numbers 1 to 6 the mean is 3.5. The squared deviations sum to 17.5, and 17.5 / 6 gives a
// deviation of about 1.708, labelled 1.7 and plotted in tenths as 17. The variation 1.708 / 3.5 ≈
// 48.8% is plotted as the rounded percent 49.
TEST(ImageSeries, SpreadOfOneDraw) {
    auto ws = workspaceWith({{2020001, 1, 2, 3, 4, 5, 6, 1}});
    struct Case {
        SpreadMode mode;
        int plotted;
        const char* label;
    } cases[] = {
        {SpreadMode::Mean, 4, "3.5"},  // 3.5 rounds to the even 4
        {SpreadMode::StandardDeviation, 17, "1.7"},
        {SpreadMode::Variation, 49, "48.8%"},
    };
    for (const auto& c : cases) {
        const SpreadPoint p = spreadPoint(ws->mainStore, ws->params, 1, c.mode);
        EXPECT_EQ(p.plotted, c.plotted);
        EXPECT_EQ(p.label, c.label);
    }
}

// The mean axis runs from 8 to 32 in steps of 4. The deviation axis is pinned only by its end
// labels 3 and 21 and by the sign of its reference line, and the variation axis only by its ten
// labels.
TEST(ImageSeries, SpreadAxes) {
    const SpreadAxis mean = spreadAxis(SpreadMode::Mean);
    EXPECT_EQ(mean.labels, (std::vector<std::string>{"8", "12", "16", "20", "24", "28", "32"}));
    EXPECT_EQ(mean.referenceAbove, 13.5);
    const SpreadAxis deviation = spreadAxis(SpreadMode::StandardDeviation);
    EXPECT_EQ(deviation.labels.front(), "3");
    EXPECT_EQ(deviation.labels.back(), "21");
    EXPECT_LT(deviation.referenceAbove, 0);
    EXPECT_EQ(spreadAxis(SpreadMode::Variation).labels.size(), 10u);
    EXPECT_EQ(gapPositionColour(3).g, 138);
}

// Omission here is the number of draws missed before a number comes again. Number 5 is drawn in
// draws 1, 2 and 5, so draw 5 records the two misses of draws 3 and 4. A number absent from the
// newest draw gets one extra entry with its current omission, so 33, never drawn, has the single
// entry 5.
TEST(ImageSeries, OmissionHistoryOfOneNumber) {
    auto ws = workspaceWith({{2020001, 1, 2, 3, 4, 5, 6, 1},
                             {2020002, 5, 7, 8, 9, 10, 11, 1},
                             {2020003, 2, 7, 8, 9, 10, 11, 1},
                             {2020004, 2, 7, 8, 9, 10, 11, 1},
                             {2020005, 5, 7, 8, 9, 10, 11, 1}});
    struct Case {
        int number;
        std::vector<std::pair<int, int>> entries;  // (issue, omission)
    } cases[] = {
        {5, {{2020001, 0}, {2020002, 0}, {2020005, 2}}},  // drawn in the newest draw: no extra entry
        {1, {{2020001, 0}, {2020005, 4}}},                // then absent: the current omission
        {2, {{2020001, 0}, {2020003, 1}, {2020004, 0}, {2020005, 1}}},
        {33, {{2020005, 5}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<int, int>> got;
        for (const auto& e : numberOmissionHistory(ws->mainStore, ws->params, c.number))
            got.emplace_back(e.issue, e.omission);
        EXPECT_EQ(got, c.entries) << c.number;
    }
    // Amplitude compares each entry with the one before it: for number 2 the omissions 0, 1, 0
    // give |1−0| = 1 and |0−1| = 1.
    const auto two = numberOmissionHistory(ws->mainStore, ws->params, 2);
    EXPECT_EQ(two[1].amplitude, 1);
    EXPECT_EQ(two[2].amplitude, 1);
    // Each history entry becomes one record of issue and omission, so records[1] is (2020003, 1).
    // Even an empty history yields one record.
    const auto records = omissionHandOverRecords(two);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1][0], 2020003);
    EXPECT_EQ(records[1][1], 1);
    EXPECT_EQ(omissionHandOverRecords({}).size(), 1u);
    EXPECT_EQ(omissionTrendTitle(7), "主区号码7的遗漏走势");
}

// Each code joins a prefix for the kind with the choice's numbers, so the remainder choice (1, 5,
// 3) becomes c_ys_1_5_3. The difference and sum codes carry one number, and the previous-draw
// kinds put xw_ before those same codes.
TEST(ImageSeries, ExtensionCodes) {
    struct Case {
        ExtensionChoice choice;
        const char* code;
    } cases[] = {
        {defaultExtensionChoice(ExtensionKind::OmissionRange), "c_ylz_0_1_1"},
        {defaultExtensionChoice(ExtensionKind::Zone), "c_fq_0_4_1"},
        {defaultExtensionChoice(ExtensionKind::Remainder), "c_ys_0_6_0"},
        {{ExtensionKind::Remainder, 1, 5, 3}, "c_ys_1_5_3"},
        {defaultExtensionChoice(ExtensionKind::Difference), "c_cz_2"},
        {defaultExtensionChoice(ExtensionKind::Sum), "c_hz_34"},
        {defaultExtensionChoice(ExtensionKind::PreviousDifference), "c_xw_cz_2"},
        {defaultExtensionChoice(ExtensionKind::PreviousSum), "c_xw_hz_34"},
    };
    for (const auto& c : cases) EXPECT_EQ(extensionCode(c.choice), c.code);
    // The formula form wraps the code in getzb(...).
    EXPECT_EQ(extensionFormula(defaultExtensionChoice(ExtensionKind::Zone)), "getzb(c_fq_0_4_1)");
}

// The sums are 1+…+6 = 21 and 2+4+…+12 = 42. The first amplitude equals the value and the second
// is |42−21| = 21. The cursor set to row 1 before the call must still be at row 1 afterwards.
TEST(ImageSeries, CodeSeriesKeepsTheCursor) {
    auto ws = workspaceWith({{2020001, 1, 2, 3, 4, 5, 6, 1}, {2020002, 2, 4, 6, 8, 10, 12, 1}});
    ws->mainStore.setCursor(1);
    const ValueSeries s = codeSeries(*ws, "z_hz");
    EXPECT_EQ(s.values, (std::vector<int32_t>{21, 42}));
    EXPECT_EQ(s.amplitudes, (std::vector<int32_t>{21, 21}));
    EXPECT_EQ(ws->mainStore.cursor(), 1);
}

// Only the first main number varies between draws, so the formula z_num1 yields the values 4, 7,
// 7, 2 for every feature below.
class TrendSeriesTest : public ::testing::Test {
  protected:
    // First numbers 4, 7, 7, 2.
    std::unique_ptr<Workspace> ws = workspaceWith({{2020001, 4, 10, 11, 12, 13, 14, 1},
                                                   {2020002, 7, 10, 11, 12, 13, 14, 1},
                                                   {2020003, 7, 10, 11, 12, 13, 14, 1},
                                                   {2020004, 2, 10, 11, 12, 13, 14, 1}});
    // Runs the formula over the whole fixture and keeps only the per-draw feature values, dropping
    // titles, labels and errors.
    std::vector<int32_t> features(const char* formula, TrendFeatureChoice choice) {
        return computeTrendSeries(*ws, formula, "title", choice).features;
    }
};

// Traced on 4, 7, 7, 2: odd/even gives 1 for even and 2 for odd, and prime/composite gives 2 for 7
// and 2. Road is the remainder by 3 plus one, and amplitude is the distance to the previous value,
// starting from 4. Omission counts draws since the value last appeared or since the start, so 2
// gets 3. Size with 5 gives 1 for 4 and 2, and 2 for 7, while remainder by 3 gives 1, 1, 1, 2.
TEST_F(TrendSeriesTest, FeaturesOfTheValues) {
    struct Case {
        TrendFeatureChoice choice;
        std::vector<int32_t> features;
    } cases[] = {
        {{TrendFeature::OddEven}, {1, 2, 2, 1}},
        {{TrendFeature::PrimeComposite}, {1, 2, 2, 2}},
        {{TrendFeature::Road}, {2, 2, 2, 3}},
        {{TrendFeature::Tail}, {4, 7, 7, 2}},
        {{TrendFeature::Amplitude}, {4, 3, 0, 5}},
        {{TrendFeature::Omission}, {0, 1, 0, 3}},
        {{TrendFeature::OmissionAmplitude}, {0, 1, 1, 3}},
        {{TrendFeature::Size, 5}, {1, 2, 2, 1}},
        {{TrendFeature::Remainder, 17, 3}, {1, 1, 1, 2}},
    };
    // Omission amplitude is the distance between neighbouring omissions: 0, then |1−0|, |0−1| and
    // |3−0|.
    for (const auto& c : cases)
        EXPECT_EQ(features("z_num1", c.choice), c.features) << trendFeatureName(c.choice);
    // The formula 0−z_num1 yields −4, −7, −7, −2, and tails are taken from their magnitude, so the
    // result matches the positive series.
    EXPECT_EQ(features("0-z_num1", {TrendFeature::Tail}), (std::vector<int32_t>{4, 7, 7, 2}));  // |result|
}

// The feature title appends the feature's name to the given title, and a remainder feature reports
// no categories. The default choice is odd/even, whose three labels leave index 0 empty, so the
// feature values 1 and 2 map to 偶 and 奇.
TEST_F(TrendSeriesTest, TitlesLabelsAndErrors) {
    const TrendSeries s = computeTrendSeries(*ws, "z_num1", "第一位", {TrendFeature::Remainder, 17, 4});
    EXPECT_EQ(s.featureTitle, "第一位的除4余数");
    EXPECT_EQ(s.categoryCount, 0);
    const TrendSeries odd = computeTrendSeries(*ws, "z_num1", "第一位", {});
    EXPECT_EQ(odd.featureTitle, "第一位的奇偶");
    EXPECT_EQ(odd.labels, (std::vector<std::string>{"", "偶", "奇"}));
    // A formula that fails to parse yields an error starting with 公式有误: and no values, and the
    // cursor set to row 2 beforehand must survive the failed run.
    ws->mainStore.setCursor(2);
    const TrendSeries bad = computeTrendSeries(*ws, "z_num1+", "x", {});
    EXPECT_EQ(bad.error.rfind("公式有误:", 0), 0u) << bad.error;
    EXPECT_TRUE(bad.values.empty());
    EXPECT_EQ(ws->mainStore.cursor(), 2);
    // parseTrendFeature matches a whole feature name, so the fragment 振 is rejected.
    EXPECT_EQ(parseTrendFeature("遗漏振幅"), TrendFeature::OmissionAmplitude);
    EXPECT_FALSE(parseTrendFeature("振"));
}

}  // namespace
}  // namespace qorvel

namespace qorvel {
namespace {

// Each custom indicator line gives a formula and a name separated by spaces. The blank line is
// dropped and a line with only a formula keeps an empty name, so three strings make two items in
// the tenth category.
TEST(TrendTree, TenCategoriesInOrder) {
    const auto tree = trendTree("蓝号", {"z_hz+1        和值加一", "", "f_num1"});
    ASSERT_EQ(tree.size(), 10u);
    const char* titles[] = {"常规系列", "和值系列", "振幅系列", "遗漏系列", "遗漏振幅",
                            "振幅遗漏", "线和线差", "尾数系列", "蓝号系列", "保存的自定义指标"};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(tree[k].title, titles[k]);
    EXPECT_EQ(tree[0].items.front().formula, "z_num1");
    EXPECT_EQ(tree[0].items.front().name, "主号一");
    EXPECT_EQ(tree[8].items.front().formula.rfind("f_", 0), 0u);
    ASSERT_EQ(tree[9].items.size(), 2u);
    EXPECT_EQ(tree[9].items[0].name, "和值加一");
    EXPECT_EQ(tree[9].items[0].formula, "z_hz+1");
    EXPECT_EQ(tree[9].items[1].name, "");
}

// place shows the last 61 draws, 100−61+1 = 40, and a history shorter than the window starts at
// row 1.
TEST(TrendWindow, ZoomAndExtend) {
    TrendWindow w;
    w.place(100);
    EXPECT_EQ(w.startIndex, 40);
    TrendWindow shortHistory;
    shortHistory.place(30);
    EXPECT_EQ(shortHistory.startIndex, 1);

    // Zooming out moves the start back by 5 and adds 5 points, so start 7 becomes 2 with 66
    // points; from start 6 it is refused.
    TrendWindow six{6, 61};
    EXPECT_FALSE(six.zoomOut());  // 缩小 at 6 does nothing
    TrendWindow seven{7, 61};
    EXPECT_TRUE(seven.zoomOut());
    EXPECT_EQ(seven.startIndex, 2);
    EXPECT_EQ(seven.pointCount, 66);

    // Zooming in removes 5 points, taking 7 down to 2 but never lower, and a 61-point window
    // starting at 98 of 100 draws cannot zoom in.
    TrendWindow narrow{10, 7};
    EXPECT_TRUE(narrow.zoomIn(100));
    EXPECT_EQ(narrow.pointCount, 2);
    EXPECT_FALSE(narrow.zoomIn(100));  // never below two points
    TrendWindow end{98, 61};
    EXPECT_FALSE(end.zoomIn(100));

    // extendTo keeps the window's end at the last draw, 41 + 60 − 1 = 100, and rejects a count of
    // 1 or a count of 200 over 100 draws.
    TrendWindow ext{40, 61};
    EXPECT_TRUE(ext.extendTo(60, 100));
    EXPECT_EQ(ext.startIndex, 41);
    EXPECT_EQ(ext.pointCount, 60);
    EXPECT_FALSE(ext.extendTo(1, 100));
    EXPECT_FALSE(ext.extendTo(200, 100));
}

// The window covers values 4 to 6, all of them 7. Mode 0 uses every value, giving 3 to 9. Mode 1
// uses only the window and widens a flat window by mainCount − 1, giving 7 to 12, or 7 to 8 for
// one number. Mode 2 keeps the overall minimum and takes the passed limit 50 as its maximum.
TEST(TrendWindow, YRangeByDisplayMode) {
    const std::vector<int32_t> values = {5, 9, 3, 7, 7, 7};
    const TrendWindow window{4, 3};
    struct Case {
        int mode, mainCount;
        int32_t yMin, yMax;
    } cases[] = {
        {0, 6, 3, 9},
        {1, 6, 7, 12},  // flat window widened by the main count − 1
        {1, 1, 7, 8},   // a one-number type still gets a span
        {2, 6, 3, 50},
    };
    EXPECT_EQ(trendYRange({4, 4, 4}, 0, window, 6, 50).yMax, 9);  // flat over all draws
    EXPECT_EQ(trendYRange(values, 2, window, 6, 2).yMax, 8);      // a limit below the minimum
    for (const auto& c : cases) {
        const TrendYRange r = trendYRange(values, c.mode, window, c.mainCount, 50);
        EXPECT_EQ(r.yMin, c.yMin) << c.mode;
        EXPECT_EQ(r.yMax, c.yMax) << c.mode;
    }
    // Values of 999 set the inaccessible flag, and the range then runs from 0 up to that value.
    const TrendYRange inaccessible = trendYRange({999, 999}, 0, TrendWindow{1, 61}, 6, 50);
    EXPECT_TRUE(inaccessible.inaccessible);
    EXPECT_EQ(inaccessible.yMin, 0);
    EXPECT_EQ(inaccessible.yMax, 999);
}

// All three modes end at the passed 90. Mode 0 starts at draw 1, mode 1 at the window start 40 and
// mode 2 at the passed 5.
TEST(TrendMemo, StatisticsRangeByMode) {
    const TrendWindow window{40, 61};
    struct Case {
        int mode, from, to;
    } cases[] = {{0, 1, 90}, {1, 40, 90}, {2, 5, 90}};
    for (const auto& c : cases) {
        const IndexRange r = trendStatisticsRange(c.mode, window, 90, 5, 120);
        EXPECT_EQ(r.from, c.from) << c.mode;
        EXPECT_EQ(r.to, c.to) << c.mode;
    }
}

// The middle value of −3 and 8 is 5 / 2, shown as 2. Each triple gives the minimum, maximum and
// current length of the repeat, ascending and descending runs, in that order.
TEST(TrendMemo, LinesOfTheStatisticsMemo) {
    EXPECT_EQ(
        trendMemoLine("和值", -3, 8, {1, 4, 0}, {0, 2, 0}, {2, 3, 1}),
        "和值统计结果：（最小值：-3；最大值：8；中间值：2）；（最小遗传：0；最大遗传：4；当前遗传：1）；"
        "（最小升序：0；最大升序：2；当前升序：0）；（最小降序：1；最大降序：3；当前降序：2）；");
    EXPECT_EQ(trendMemoRangeLine(2020001, 9999999), "（统计范围：从2020001至9999999）");
}

}  // namespace
}  // namespace qorvel
