// The dissection's statistics sub-pages: spans of draws, counts by category with their zone captions and
// percentages, occurrence counts and omission statistics per value with their orderings, pages, and the
// bar chart they share.
#include "core/analysis/dissection/dissection_statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "core/analysis/dissection/dissection_bar_chart.h"
#include "core/analysis/trend/omission_table.h"
#include "core/types/lottery_type.h"
#include "tests/core/test_support.h"
#include "tests/core/views/recording_surface.h"

namespace qorvel {
namespace {

using Values = std::vector<int32_t>;
using Rows = std::vector<ItemRow>;

// lastDrawsSpan(total, n) takes the newest n of total draws, with n of 0 meaning all of them, and
// drawsBetween clamps a requested range into 1…total. An empty result always comes out as {1, 0},
// whose count() is 0.
TEST(DissectionStatisticsSpan, LastDrawsAndIssueRanges) {
    struct Case {
        DrawSpan span, expected;
    };
    const Case cases[] = {
        {lastDrawsSpan(10, 5), {6, 10}},    {lastDrawsSpan(10, 0), {1, 10}},  // "所有"
        {lastDrawsSpan(3, 5), {1, 3}},  // counting stops at the first draw
        {lastDrawsSpan(0, 5), {1, 0}},      {drawsBetween(3, 7, 10), {3, 7}},
        {drawsBetween(8, 3, 10), {1, 0}},  // a start after the end counts nothing
        {drawsBetween(0, 99, 10), {1, 10}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span, c.expected) << c.expected.first << ".." << c.expected.last;
    }
    // A reversed request is not swapped: 8..3 gives the empty span rather than 3..8.
    EXPECT_EQ(drawsBetween(8, 3, 10).count(), 0);
    EXPECT_EQ(lastDrawsSpan(10, 5).count(), 5);
}

// Draws 1…8; 0 is neither prime nor composite.
const Values kItemSeries{1, 2, 4, 9, 0, 11, 12, 5};

// Traced over kItemSeries: the odd values are 1, 9, 11 and 5, against the even 2, 4, 0 and 12. The
// primes are 1, 2, 11 and 5, with 1 counted as prime, against the composites 4, 9 and 12, and 0
// falls under the third caption. For zones and remainders the grouping parameter is the zone count
// or the divisor.
TEST(DissectionItemStatistics, CountsByCategory) {
    struct Case {
        const char* name;
        Values series;
        DrawSpan span;
        ItemGrouping grouping;
        int parameter;
        SeriesRange range;
        Rows rows;
    };
    const DrawSpan all{1, 8};
    // Each zone caption carries its zone's bounds. In the five-zone case three values cannot fill
    // five zones, so the first two come out empty as <1..0>. A requested count of 1 is raised to
    // 2. Negative values fall into their non-negative remainder, so -4 and -1 by 3 both give 2.
    const Case cases[] = {
        {"odd/even", kItemSeries, all, ItemGrouping::OddEven, 0, {0, 12}, {{"奇", 4}, {"偶", 4}}},
        {"last three", kItemSeries, {6, 8}, ItemGrouping::OddEven, 0, {0, 12}, {{"奇", 2}, {"偶", 1}}},
        {"prime/composite",
         kItemSeries,
         all,
         ItemGrouping::PrimeComposite,
         0,
         {0, 12},
         {{"质", 4}, {"合", 3}, {"其它", 1}}},
        {"three zones of 0..12",
         kItemSeries,
         all,
         ItemGrouping::Zones,
         3,
         {0, 12},
         {{"第1分区<0..3>;", 3}, {"第2分区<4..7>;", 2}, {"第3分区<8..12>;", 3}}},
        {"values outside the range",
         kItemSeries,
         all,
         ItemGrouping::Zones,
         2,
         {1, 10},
         // 0, 11 and 12 lie outside both zones and count nowhere.
         {{"第1分区<1..5>;", 4}, {"第2分区<6..10>;", 1}}},
        {"more zones than values leave the first zones empty",
         {1, 3, 3},
         {1, 3},
         ItemGrouping::Zones,
         5,
         {1, 3},
         {{"第1分区<1..0>;", 0},
          {"第2分区<1..0>;", 0},
          {"第3分区<1..1>;", 1},
          {"第4分区<2..2>;", 0},
          {"第5分区<3..3>;", 2}}},
        {"zone count kept within 2..15",
         {1, 3, 3},
         {1, 3},
         ItemGrouping::Zones,
         1,
         {1, 4},
         {{"第1分区<1..2>;", 1}, {"第2分区<3..4>;", 2}}},
        {"remainders by 3",
         kItemSeries,
         all,
         ItemGrouping::Remainders,
         3,
         {0, 12},
         {{"除3余0", 3}, {"除3余1", 2}, {"除3余2", 3}}},
        {"negative values take the non-negative remainder",
         {-3, -4, -1, 6},
         {1, 4},
         ItemGrouping::Remainders,
         3,
         {-4, 6},
         {{"除3余0", 2}, {"除3余1", 0}, {"除3余2", 2}}},
        {"negative odd", {-3, -4}, {1, 2}, ItemGrouping::OddEven, 0, {-4, 0}, {{"奇", 1}, {"偶", 1}}},
        {"empty span", kItemSeries, {5, 2}, ItemGrouping::OddEven, 0, {0, 12}, {{"奇", 0}, {"偶", 0}}},
    };
    for (const Case& c : cases) {
        const ItemStatistics stats = itemStatistics(c.series, c.span, c.grouping, c.parameter, c.range);
        EXPECT_EQ(stats.rows, c.rows) << c.name;
        // draws reports the span's length, which is 0 for the reversed span {5, 2}.
        EXPECT_EQ(stats.draws, c.span.count()) << c.name;
    }
}

// The bounds list holds one more entry than there are zones: the first is the range start minus
// one, and zone k covers bounds[k]+1 through bounds[k+1]. Each zone gets the same floor share, and
// the leftover values go one each to the last zones. So 22 values in 7 zones give 3 each, with the
// final zone taking 19…22.
TEST(DissectionItemStatistics, ZonesSplitLikeTheZoneTable) {
    // Over 1…mainTo the value zones are the zone table's zones, so 1…22 in seven zones ends 3, 6, …
    // 18, 22.
    EXPECT_EQ(valueZoneBounds({1, 22}, 7), (std::vector<int64_t>{0, 3, 6, 9, 12, 15, 18, 22}));
    // For each mainTo, the zone table's bounds for every allowed count must match value by value.
    // The sizes are compared first with ASSERT, so a mismatch ends the test before the inner loop
    // indexes past the shorter list.
    for (int mainTo : {16, 33, 35}) {
        const ZoneBounds table = buildZoneBounds(mainTo);
        for (int n = kMinZoneCount; n <= kMaxZoneCount; ++n) {
            const std::vector<int64_t> bounds = valueZoneBounds({1, mainTo}, n);
            ASSERT_EQ(bounds.size(), table.forCount(n).size()) << mainTo << " " << n;
            for (std::size_t k = 0; k < bounds.size(); ++k)
                EXPECT_EQ(bounds[k], table.forCount(n)[k]) << mainTo << " " << n << " " << k;
        }
    }
    // The same split shifted to the range's start.
    EXPECT_EQ(valueZoneBounds({21, 183}, 3), (std::vector<int64_t>{20, 74, 128, 183}));
    // A range of more values than an int holds splits by the same rule.
    EXPECT_EQ(valueZoneBounds({INT32_MIN, INT32_MAX}, 2),
              (std::vector<int64_t>{int64_t{INT32_MIN} - 1, -1, INT32_MAX}));
    // The zone arithmetic runs in 64 bits. 2^32 values halve into INT32_MIN…−1 and 0…INT32_MAX,
    // and with three zones the last bound still lands exactly on INT32_MAX.
    EXPECT_EQ(valueZoneBounds({INT32_MIN, INT32_MAX}, 3).back(), INT32_MAX);
}

// percent divides the row's count by draws and rounds the exact quotient half up to one decimal.
// For example, 1/16 is exactly 6.25 and shows 6.3, and 1/8 shows 12.5. Zero draws shows 0.0%
// rather than dividing by zero.
TEST(DissectionItemStatistics, PercentagesRoundHalfUpOnTheExactQuotient) {
    struct Case {
        int count, draws;
        const char* text;
    };
    const Case cases[] = {{1, 3, "33.3%"}, {2, 3, "66.7%"},  {1, 16, "6.3%"},
                          {1, 8, "12.5%"}, {8, 8, "100.0%"}, {0, 0, "0.0%"}};
    for (const Case& c : cases) {
        // Only draws is set, because percent takes the count from the row passed to it.
        ItemStatistics stats;
        stats.draws = c.draws;
        EXPECT_EQ(stats.percent({"奇", c.count}), c.text) << c.count << "/" << c.draws;
    }
}

// Every value of the range gets an entry, even at count 0, listed in value order. A drawn value
// outside the range is only tallied in outside.
TEST(DissectionOccurrences, CountsEveryValueOfTheRange) {
    const Values series{5, 7, 7, 3, 9, 7, 5};
    const OccurrenceStatistics all = occurrenceStatistics(series, {1, 7}, {3, 8});
    EXPECT_EQ(all.values, (std::vector<ValueCount>{{3, 1}, {4, 0}, {5, 2}, {6, 0}, {7, 3}, {8, 0}}));
    EXPECT_EQ(all.outside, 1);  // the 9
    EXPECT_EQ(all.draws, 7);
    // Draws 5…7 hold 9, 7 and 5, so the counts for 5 and 7 drop to one each.
    const OccurrenceStatistics tail = occurrenceStatistics(series, {5, 7}, {3, 8});
    EXPECT_EQ(tail.values, (std::vector<ValueCount>{{3, 0}, {4, 0}, {5, 1}, {6, 0}, {7, 1}, {8, 0}}));
    // A range too wide to list lists only the values that occur.
    const OccurrenceStatistics wide = occurrenceStatistics(series, {1, 7}, {0, 1000000});
    // The 9 is listed here because it lies inside the wide range.
    EXPECT_EQ(wide.values, (std::vector<ValueCount>{{3, 1}, {5, 2}, {7, 3}, {9, 1}}));
}

// Ascending and Descending both sort by count and break ties by ascending value. The three zero
// counts 4, 6 and 8 keep that order whether they come first or last.
TEST(DissectionOccurrences, OrdersKeepEqualCountsInValueOrder) {
    const std::vector<ValueCount> values{{3, 1}, {4, 0}, {5, 2}, {6, 0}, {7, 3}, {8, 0}};
    auto valuesOf = [](const std::vector<ValueCount>& counts) {
        std::vector<int64_t> v;
        for (const ValueCount& c : counts) v.push_back(c.value);
        return v;
    };
    EXPECT_EQ(valuesOf(orderedCounts(values, ValueOrder::ByValue)), (std::vector<int64_t>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(valuesOf(orderedCounts(values, ValueOrder::Ascending)),
              (std::vector<int64_t>{4, 6, 8, 3, 5, 7}));
    EXPECT_EQ(valuesOf(orderedCounts(values, ValueOrder::Descending)),
              (std::vector<int64_t>{7, 5, 3, 4, 6, 8}));
}

// An omission is the number of span draws since the previous occurrence. Value 1 over 1…7 records
// 1 (draw 1 missed) and 3 (draws 3–5). That gives max 3, min 1, last 3, average 4/2 = 2 (summed
// omissions over occurrences), and current 1 for draw 7.
TEST(DissectionOmissions, PerValueOverTheSpan) {
    // Value 1 at draws 2 and 6, 2 at 1, 3, 4 and 7, 3 at 5, 4 never.
    const Values series{2, 1, 2, 2, 3, 1, 2};
    using O = std::optional<int>;
    struct Case {
        const char* name;
        DrawSpan span;
        std::vector<ValueOmissions> expected;
    };
    // From draw 3, value 1 first appears at draw 6 after draws 3, 4 and 5, so its only omission is
    // 3. Value 4 is current over all five draws. An empty span records nothing and has a current
    // omission of 0.
    const Case cases[] = {
        {"whole series",
         {1, 7},
         {{1, 2, O(3), O(1), O(2), O(3), 1},
          {2, 4, O(2), O(0), O(1), O(2), 0},  // 3 / 4 rounds to 1
          {3, 1, O(4), O(4), O(4), O(4), 2},
          {4, 0, {}, {}, {}, {}, 7}}},  // never drawn: nothing recorded, the whole span current
        {"from draw 3",
         {3, 7},
         {{1, 1, O(3), O(3), O(3), O(3), 1},
          {2, 3, O(2), O(0), O(1), O(2), 0},  // drawn at the span's first draw: that records nothing
          {3, 1, O(2), O(2), O(2), O(2), 2},
          {4, 0, {}, {}, {}, {}, 5}}},
        {"empty span",
         {4, 2},
         {{1, 0, {}, {}, {}, {}, 0},
          {2, 0, {}, {}, {}, {}, 0},
          {3, 0, {}, {}, {}, {}, 0},
          {4, 0, {}, {}, {}, {}, 0}}},
    };
    // The range {1, 4} lists value 4 even though it is never drawn.
    for (const Case& c : cases)
        EXPECT_EQ(omissionStatistics(series, c.span, {1, 4}).values, c.expected) << c.name;
}

// Over a one-number history the omission table's columns are the values, so both must agree.
TEST(DissectionOmissions, AgreeWithTheOmissionTable) {
    // Each draw holds a single value from 1…6, so the number omission table's column s lines up
    // with value s. Value 7 of the range {1, 7} is never drawn, so its column covers the case with
    // no recorded omission.
    Values series;
    for (int i = 0; i < 60; ++i) series.push_back(1 + (i * i * 7 + i / 3) % 6);  // 1…6, 6 rarely
    series.push_back(6);
    DrawStore store;
    std::vector<std::vector<int>> draws;
    // Issue numbers start at 2020001 and rise by one, so draw i+1 of the store holds series[i].
    for (std::size_t i = 0; i < series.size(); ++i)
        draws.push_back({2020001 + static_cast<int>(i), series[i]});
    testing::fillStore(store, draws);
    const TypeParams params{1, 0, 1, 7, 1, 16, false};
    // The three spans cover the whole history, an inner stretch and a single draw.
    for (DrawSpan span : {DrawSpan{1, 61}, DrawSpan{12, 50}, DrawSpan{30, 30}}) {
        const OmissionTable table = buildNumberOmissionTable(store, params, span.first, span.last, 0);
        const OmissionStatistics ours = omissionStatistics(series, span, {1, 7});
        // ASSERT stops the test before indexing if the two column counts differ.
        ASSERT_EQ(ours.values.size(), table.statistics.size());
        for (std::size_t s = 0; s < ours.values.size(); ++s) {
            const ValueOmissions& v = ours.values[s];
            const OmissionColumnStatistics& t = table.statistics[s];
            const std::string where = std::to_string(span.first) + ".." + std::to_string(span.last) +
                                      " value " + std::to_string(v.value);
            EXPECT_EQ(v.occurrences, t.occurrences) << where;
            // The table writes kNoOmission where the statistics hold no value, so each absent
            // optional is mapped to it before comparing.
            EXPECT_EQ(v.maxOmission.value_or(kNoOmission), t.maxOmission) << where;
            EXPECT_EQ(v.averageOmission.value_or(kNoOmission), t.averageOmission) << where;
            EXPECT_EQ(v.lastOmission.value_or(kNoOmission), t.lastOmission) << where;
            EXPECT_EQ(v.currentOmission, t.currentOmission) << where;
            EXPECT_EQ(omissionMeasure(v, OmissionMeasure::Max), t.maxOmission) << where;
            EXPECT_EQ(omissionMeasure(v, OmissionMeasure::Average), t.averageOmission) << where;
            EXPECT_EQ(omissionMeasure(v, OmissionMeasure::Last), t.lastOmission) << where;
            // The Min measure has no table column; it falls back to kNoRecordedOmission, and min
            // and max are recorded or absent together.
            EXPECT_EQ(omissionMeasure(v, OmissionMeasure::Min), v.minOmission.value_or(kNoRecordedOmission))
                << where;
            EXPECT_EQ(v.minOmission.has_value(), v.maxOmission.has_value()) << where;
            if (v.minOmission) {
                EXPECT_LE(*v.minOmission, *v.maxOmission) << where;
            }
        }
    }
}

// A value without a recorded omission counts as the omission tables count it: 9999 for every measure but
// the current omission.
TEST(DissectionOmissions, OrdersByTheMeasuresTheOmissionTablesShow) {
    using O = std::optional<int>;
    // Traced for Max ascending: 2 and 5 tie at 2 and keep value order, then come 1 at 3, 3 at 4,
    // and the never-drawn 4 last. Descending puts 4 first. Current reads the stored 7 for value 4.
    const std::vector<ValueOmissions> values{{1, 2, O(3), O(1), O(2), O(3), 1},
                                             {2, 4, O(2), O(0), O(1), O(2), 0},
                                             {3, 1, O(4), O(4), O(4), O(4), 2},
                                             {4, 0, {}, {}, {}, {}, 7},
                                             {5, 1, O(2), O(2), O(2), O(2), 3}};
    auto valuesOf = [](const std::vector<ValueOmissions>& v) {
        std::vector<int64_t> out;
        for (const ValueOmissions& o : v) out.push_back(o.value);
        return out;
    };
    struct Case {
        OmissionMeasure measure;
        ValueOrder order;
        std::vector<int64_t> values;
    };
    // ByValue ignores the measure, and the Value measure sorts on the value itself.
    const Case cases[] = {
        {OmissionMeasure::Max, ValueOrder::Ascending, {2, 5, 1, 3, 4}},
        {OmissionMeasure::Max, ValueOrder::Descending, {4, 3, 1, 2, 5}},
        {OmissionMeasure::Min, ValueOrder::Ascending, {2, 1, 5, 3, 4}},
        {OmissionMeasure::Current, ValueOrder::Ascending, {2, 1, 3, 5, 4}},
        {OmissionMeasure::Value, ValueOrder::Descending, {5, 4, 3, 2, 1}},
        {OmissionMeasure::Average, ValueOrder::ByValue, {1, 2, 3, 4, 5}},
    };
    // The failure message names the measure through the caption table, indexed by the enum's
    // integer.
    for (const Case& c : cases)
        EXPECT_EQ(valuesOf(orderedOmissions(values, c.measure, c.order)), c.values)
            << kOmissionMeasureCaptions[static_cast<int>(c.measure)] << " " << static_cast<int>(c.order);
}

// pageCount never goes below 1, even with no items. pageSlice clamps the page into 0…pages−1 and
// returns its start and length. For example, 163 items in pages of 25 make 7 pages, and page 9
// falls back to page 6, starting at 150 with the remaining 13.
TEST(DissectionStatisticsPages, SlicesOfTheValues) {
    struct Case {
        int items, size, page;
        int pages;
        PageSlice slice;
    };
    const Case cases[] = {
        {0, 25, 0, 1, {0, 0}},     {25, 25, 0, 1, {0, 25}},
        {26, 25, 1, 2, {25, 1}},   {163, 25, 9, 7, {150, 13}},  // a page past the end shows the last one
        {163, 25, -1, 7, {0, 25}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pageCount(c.items, c.size), c.pages) << c.items;
        EXPECT_EQ(pageSlice(c.items, c.size, c.page), c.slice) << c.items << " page " << c.page;
    }
}

// For whole values, the step is the smallest of 1, 2 or 5 times a power of ten that keeps the
// largest value within ten steps. For example, 163 would need seventeen steps of 10, so it takes
// 20, and 3493 takes 500. A largest value of 0 still gets step 1.
TEST(DissectionBarChart, TickSteps) {
    struct Case {
        double largest;
        bool whole;
        double step;
    };
    const Case cases[] = {{0, true, 1},      {10, true, 1},    {11, true, 2},     {20, true, 2},
                          {21, true, 5},     {163, true, 20},  {3493, true, 500}, {100, false, 10},
                          {0.5, false, 0.1}, {3.7, false, 0.5}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(barChartStep(c.largest, c.whole), c.step) << c.largest;
}

// Two series over two slots: the first slot holds 10 and 5, and the second holds an absent value
// labelled "-" and a zero. Each value carries its own label text.
BarChartModel twoSeriesModel() {
    BarChartModel m;
    m.title = "和值的测试";
    m.xCaption = "指标取值";
    m.yCaption = "遗漏";
    m.series = {{"最大遗漏", kRed}, {"本次遗漏", kBlue}};
    m.slots = {{"第1分区<100..120>;", {{10.0, "10"}, {5.0, "5"}}}, {"7", {{std::nullopt, "-"}, {0.0, "0"}}}};
    return m;
}

// The largest value is 10, so the axis ends exactly at 10 and that bar reaches the plot's top.
// Bars are laid out slot by slot, and series by series within each slot, giving four rects.
TEST(DissectionBarChart, BarsRiseInProportionAndAbsentValuesDrawNone) {
    const BarChartModel m = twoSeriesModel();
    const BarChartGeometry g = layoutDissectionBars(m, 400, 300);
    EXPECT_EQ(g.ticks * g.step, 10);
    ASSERT_EQ(g.bars.size(), 4u);
    const Rect& tall = g.bars[0].rect;
    const Rect& half = g.bars[1].rect;
    EXPECT_EQ(tall.top, g.plot.top);  // the largest value reaches the top tick
    // The one-pixel tolerance allows for rounding the half-height bar.
    EXPECT_NEAR(half.height() * 2, tall.height(), 1);
    EXPECT_LE(tall.right, half.left + 1);  // side by side inside the slot
    // The absent value is flagged as not present, and the zero value also ends up with no height.
    EXPECT_FALSE(g.bars[2].present);
    EXPECT_EQ(g.bars[2].rect.height(), 0);
    EXPECT_EQ(g.bars[3].rect.height(), 0);
    for (const auto& bar : g.bars) {
        EXPECT_GE(bar.rect.left, g.plot.left);
        EXPECT_LE(bar.rect.right, g.plot.right);
    }

    // Painting uses the same model and size. The log records each drawn text in quotes, so every
    // caption, legend entry and value label is searched with its quotes.
    testing::RecordingSurface surface(400, 300);
    paintDissectionBars(surface, m, 400, 300);
    const std::string log = surface.logText();
    for (const char* text : {"\"和值的测试\"", "\"指标取值\"", "\"遗漏\"", "\"最大遗漏\"", "\"本次遗漏\"",
                             "\"10\"", "\"5\"", "\"-\"", "\"0\""})
        EXPECT_NE(log.find(text), std::string::npos) << text;
    // 108 pixels of caption fit a slot of 164: it stays on one line.
    EXPECT_NE(log.find("\"第1分区<100..120>;\""), std::string::npos);
    // Only the present, non-zero bars are filled in their series colours.
    int redFills = 0, blueFills = 0;
    // Fills are told apart by the colour code at the end of each fill line.
    for (const std::string& line : surface.linesStartingWith("fill ")) {
        if (line.ends_with(" 0000FF")) ++redFills;
        if (line.ends_with(" FF0000")) ++blueFills;
    }
    EXPECT_EQ(redFills, 1 + 1);  // the bar and its legend square
    EXPECT_EQ(blueFills, 1 + 1);
}

// At 200 pixels the slot no longer fits the caption, so it is split where the bounds begin and
// drawn as two separate texts.
TEST(DissectionBarChart, NarrowSlotsBreakZoneCaptionsBeforeTheBounds) {
    BarChartModel m = twoSeriesModel();
    testing::RecordingSurface surface(200, 300);
    paintDissectionBars(surface, m, 200, 300);
    const std::string log = surface.logText();
    EXPECT_NE(log.find("\"第1分区\""), std::string::npos);
    EXPECT_NE(log.find("\"<100..120>;\""), std::string::npos);
    // An empty chart still draws its frame.
    m.slots.clear();
    testing::RecordingSurface empty(200, 300);
    paintDissectionBars(empty, m, 200, 300);
    // The title is drawn even when there are no slots at all.
    EXPECT_NE(empty.logText().find("\"和值的测试\""), std::string::npos);
}

}  // namespace
}  // namespace qorvel
