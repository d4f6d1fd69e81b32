// The segment statistics and single-value omissions of the dissection page, and the segment chart's labels.
#include "core/analysis/dissection/dissection_segments.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <regex>

#include "tests/core/views/recording_surface.h"

namespace qorvel {
namespace {

using Values = std::vector<int32_t>;

// Ten draws, issues 1001 … 1010.
const Values kSeries{3, 5, 5, 2, 8, 8, 8, 1, 4, 6};

// Consecutive issue numbers, so index i holds from + i.
Values issuesOf(int count, int from = 1001) {
    Values issues;
    for (int i = 0; i < count; ++i) issues.push_back(from + i);
    return issues;
}

// The history with a forecast row after it: its value must never count as drawn.
Values withForecast(Values series, int32_t forecastValue) {
    // series is taken by value, so the caller's vector is left as it was.
    series.push_back(forecastValue);
    return series;
}

// Issues for `drawn` draws followed by kForecastIssue, lining up with a series built by
// withForecast.
Values forecastIssues(int drawn) {
    Values issues = issuesOf(drawn);
    issues.push_back(kForecastIssue);
    return issues;
}

struct DrawnText {
    int x, y;
    std::string text;
};

// Pulls x, y and the quoted text out of each recorded "text " entry; entries of any other shape
// are skipped.
std::vector<DrawnText> textsOf(const testing::RecordingSurface& surface) {
    static const std::regex pattern(R"re(text (-?\d+),(-?\d+) "(.*)" .*)re");
    std::vector<DrawnText> texts;
    for (const std::string& line : surface.linesStartingWith("text ")) {
        std::smatch m;
        if (std::regex_match(line, m, pattern)) texts.push_back({std::stoi(m[1]), std::stoi(m[2]), m[3]});
    }
    return texts;
}

// Returns the first entry drawn with exactly this text, or nullptr when none was drawn.
const DrawnText* findText(const std::vector<DrawnText>& texts, const std::string& text) {
    for (const DrawnText& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

// first is the 0-based index of a segment's oldest draw, and count is its number of draws.
struct Cut {
    int first, count;
};

// length, offset and content go straight to segmentSeries; cuts and values list the expected
// segments oldest first.
struct SegmentCase {
    const char* name;
    int length, offset;
    SegmentContent content;
    std::vector<Cut> cuts;  // oldest first
    Values values;
};

class SegmentSeriesTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentSeriesTest, CutsAndStatistics) {
    const SegmentCase& c = GetParam();
    const Values issues = issuesOf(static_cast<int>(kSeries.size()));
    const std::vector<Segment> segments = segmentSeries(kSeries, issues, c.length, c.offset, c.content);
    ASSERT_EQ(segments.size(), c.cuts.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(segments[i].first, c.cuts[i].first);
        EXPECT_EQ(segments[i].count, c.cuts[i].count);
        // Labelled with the issue of its newest draw.
        EXPECT_EQ(segments[i].issue, issues[static_cast<std::size_t>(c.cuts[i].first + c.cuts[i].count - 1)]);
        // With offset 0 the newest segment would end at draw 11, past the ten draws, so it holds
        // only draws 8 to 10: 1 + 4 + 6 = 11. Offset −3 is one length below offset 1 and cuts
        // alike. Amplitude averages the gaps between neighbours: 5, 2, 8, 8 gives (3 + 6 + 0) / 3
        // = 3. Length 0 is held to 2 and cuts five pairs.
        EXPECT_EQ(segments[i].value, c.values[i]);
    }
}

// 3 5 | 5 2 8 8 | 8 1 4 6 with length 4 and offset 1: segment k ends at draw 10 − (offset − 1) − 4(k − 1).
INSTANTIATE_TEST_SUITE_P(
    Dissection, SegmentSeriesTest,
    ::testing::Values(
        SegmentCase{"Sum", 4, 1, SegmentContent::Sum, {{0, 2}, {2, 4}, {6, 4}}, {8, 23, 19}},
        // 4, 5.75 and 4.75 round to whole values, halves to even.
        SegmentCase{
            "AverageRoundsToWholeValues", 4, 1, SegmentContent::Average, {{0, 2}, {2, 4}, {6, 4}}, {4, 6, 5}},
        SegmentCase{"Max", 4, 1, SegmentContent::Max, {{0, 2}, {2, 4}, {6, 4}}, {5, 8, 8}},
        SegmentCase{"Min", 4, 1, SegmentContent::Min, {{0, 2}, {2, 4}, {6, 4}}, {3, 2, 1}},
        // 2, 3 (9 / 3) and 4 (12 / 3) between neighbouring draws inside the segment.
        SegmentCase{"AmplitudeInsideTheSegment",
                    4,
                    1,
                    SegmentContent::AverageAmplitude,
                    {{0, 2}, {2, 4}, {6, 4}},
                    {2, 3, 4}},
        // The second 8 adds 2; a third would add 1.
        SegmentCase{"Repeats", 4, 1, SegmentContent::Repeats, {{0, 2}, {2, 4}, {6, 4}}, {0, 2, 0}},
        SegmentCase{"RepeatsOfThree", 5, 2, SegmentContent::Repeats, {{0, 4}, {4, 5}}, {2, 3}},
        // Offset 2 leaves the newest draw out of every segment.
        SegmentCase{"OffsetTwo", 4, 2, SegmentContent::Repeats, {{0, 1}, {1, 4}, {5, 4}}, {0, 2, 2}},
        // Offset 0 makes the newest segment one draw short.
        SegmentCase{"OffsetZero", 4, 0, SegmentContent::Sum, {{0, 3}, {3, 4}, {7, 3}}, {13, 26, 11}},
        // A segment wholly after the newest draw is dropped.
        SegmentCase{"OffsetsOneLengthApartCutAlike",
                    4,
                    -3,
                    SegmentContent::Sum,
                    {{0, 2}, {2, 4}, {6, 4}},
                    {8, 23, 19}},
        SegmentCase{"OffsetBeyondTheLength", 4, 10, SegmentContent::Sum, {{0, 1}}, {3}},
        SegmentCase{"OneDrawHasNoAmplitude", 4, 10, SegmentContent::AverageAmplitude, {{0, 1}}, {0}},
        SegmentCase{"LongerThanTheHistory", 20, 1, SegmentContent::Sum, {{0, 10}}, {50}},
        SegmentCase{"OffsetBeyondTheHistory", 50, 11, SegmentContent::Max, {}, {}},
        // A length outside 2…50 is kept inside, never divided by.
        SegmentCase{"LengthZeroCutsPairs",
                    0,
                    1,
                    SegmentContent::Min,
                    {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}},
                    {3, 2, 8, 1, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

// The forecast row's value, 99 here, must change no segment: the series with it cuts like the
// history alone. An empty series, or one holding only the forecast row, gives no segments.
TEST(DissectionSegments, ForecastRowNegativeAndHugeValues) {
    const Values issues = issuesOf(static_cast<int>(kSeries.size()));
    for (SegmentContent content : {SegmentContent::Sum, SegmentContent::Average, SegmentContent::Repeats}) {
        EXPECT_EQ(segmentSeries(withForecast(kSeries, 99), forecastIssues(10), 4, 1, content),
                  segmentSeries(kSeries, issues, 4, 1, content));
    }
    EXPECT_TRUE(segmentSeries({}, {}, 5, 1, SegmentContent::Sum).empty());
    EXPECT_TRUE(segmentSeries({7}, {kForecastIssue}, 5, 1, SegmentContent::Sum).empty());
    // Values at the ends of 32 bits still chart inside the picture.
    const std::vector<Segment> huge = segmentSeries({2147483647, 2147483647, -2147483647, -2147483647},
                                                    issuesOf(4), 2, 1, SegmentContent::Max);
    ASSERT_EQ(huge.size(), 2u);
    EXPECT_EQ(huge[0].value, 2147483647);
    EXPECT_EQ(huge[1].value, -2147483647);
    // The value labels of the two extreme segments must lie between the picture's top edge and the
    // x axis, the larger one above.
    testing::RecordingSurface surface(600, 300);
    ChartAxes axes;
    drawSegmentChart(
        surface, 600, 300, axes,
        {.segments = &huge, .inTenths = false, .first = 0, .shown = kSegmentChartWindow, .title = "t"});
    const auto texts = textsOf(surface);
    const DrawnText* top = findText(texts, "2147483647");
    const DrawnText* bottom = findText(texts, "-2147483647");
    ASSERT_TRUE(top && bottom);
    EXPECT_GE(top->y, 0);
    EXPECT_LT(top->y, bottom->y);
    EXPECT_LT(bottom->y, axes.originY);
    // −1 −2 average −1.5, which rounds to the even −2.
    EXPECT_EQ(segmentSeries({-1, -2}, issuesOf(2), 2, 1, SegmentContent::Average)[0].value, -2);
}

// Lengths run from kLongestSegment down to kShortestSegment and include kDefaultSegmentLength.
TEST(DissectionSegments, ChoicesLabelsAndTenths) {
    const std::vector<int> lengths = segmentLengthChoices();
    EXPECT_EQ(lengths.front(), kLongestSegment);
    EXPECT_EQ(lengths.back(), kShortestSegment);
    EXPECT_TRUE(std::is_sorted(lengths.rbegin(), lengths.rend()));
    EXPECT_NE(std::find(lengths.begin(), lengths.end(), kDefaultSegmentLength), lengths.end());

    // The Segment fields are first, count, issue and value, so this labels issue 2024001 with its
    // five draws.
    EXPECT_EQ(segmentLabel({0, 5, 2024001, 0}), "2024001(共5期)");
    // tenthsText reads its value as tenths and prints one decimal place. −3 keeps its minus sign
    // even though its whole part is 0.
    const std::map<int32_t, std::string> tenths{
        {124, "12.4"}, {-3, "-0.3"}, {70, "7.0"}, {0, "0.0"}, {-125, "-12.5"}};
    for (const auto& [value, text] : tenths) EXPECT_EQ(tenthsText(value), text) << value;
}

// Each expected entry starts with its issue, then the number of draws missed before it.
struct OmissionCase {
    const char* name;
    Values series, issues;
    int32_t value;
    std::vector<ValueOmission> entries;
};

class ValueOmissionTest : public ::testing::TestWithParam<OmissionCase> {};

// Each occurrence gets an entry with the misses since the previous one, and a final entry holds
// the current omission at the newest issue. For 5, drawn at 1002 and 1003, that gives 1, then 0,
// then 7 for draws 1004 to 1010. An occurrence at the newest draw is itself the last entry.
TEST_P(ValueOmissionTest, EntriesOldestFirst) {
    const OmissionCase& c = GetParam();
    EXPECT_EQ(valueOmissionHistory(c.series, c.issues, c.value), c.entries);
}

INSTANTIATE_TEST_SUITE_P(
    Dissection, ValueOmissionTest,
    ::testing::Values(
        OmissionCase{"CurrentOmissionEndsTheList",
                     kSeries,
                     issuesOf(10),
                     5,
                     {{1002, 1, 1}, {1003, 0, 1}, {1010, 7, 7}}},
        OmissionCase{"RunOfOccurrences",
                     kSeries,
                     issuesOf(10),
                     8,
                     {{1005, 4, 4}, {1006, 0, 4}, {1007, 0, 0}, {1010, 3, 3}}},
        OmissionCase{"DrawnAtTheFirstDraw", kSeries, issuesOf(10), 3, {{1001, 0, 0}, {1010, 9, 9}}},
        OmissionCase{"NeverDrawn", kSeries, issuesOf(10), 7, {{1010, 10, 10}}},
        OmissionCase{"DrawnOnceAtTheNewestDraw", kSeries, issuesOf(10), 6, {{1010, 9, 9}}},
        OmissionCase{"EmptyHistory", {}, {}, 3, {}},
        // The forecast row's value is not drawn; its entry is the omission the value carries into it.
        OmissionCase{"ForecastValueIsNotAnOccurrence",
                     withForecast(kSeries, 5),
                     forecastIssues(10),
                     5,
                     {{1002, 1, 1}, {1003, 0, 1}, {kForecastIssue, 7, 7}}},
        OmissionCase{"ForecastAfterAnOccurrence",
                     withForecast(kSeries, 6),
                     forecastIssues(10),
                     6,
                     {{1010, 9, 9}, {kForecastIssue, 0, 9}}}),
    [](const auto& info) { return std::string(info.param.name); });

// valueChoices lists every value between the bounds, given in either order. A range too wide to
// list falls back to the distinct drawn values in ascending order, with 40 listed once.
TEST(DissectionSegments, ValueChoicesAndTitles) {
    EXPECT_EQ(valueChoices(kSeries, issuesOf(10), 2, 5), (Values{2, 3, 4, 5}));
    EXPECT_EQ(valueChoices(kSeries, issuesOf(10), 5, 2), (Values{2, 3, 4, 5}));
    // A range too wide to list offers the values drawn, the forecast row's left out.
    EXPECT_EQ(valueChoices(withForecast({40, -7, 40, 90000}, 12), forecastIssues(4), -10, 100000),
              (Values{-7, 40, 90000}));
    EXPECT_EQ(valueOmissionTitle("和值", 12), "和值取值12的遗漏走势");
    EXPECT_EQ(valueOmissionChangeTitle("和值", -1), "和值取值-1的遗漏振幅走势");
}

// The chart draws a title and, for each segment in the window of `shown` segments starting at
// `first`, an issue label, a draw-count label and its value.
TEST(DissectionSegmentChart, EveryShownSegmentIsLabelledUnderItsPoint) {
    const std::vector<Segment> segments = segmentSeries(kSeries, issuesOf(10), 4, 2, SegmentContent::Sum);
    testing::RecordingSurface surface(800, 400);
    ChartAxes axes;
    drawSegmentChart(surface, 800, 400, axes,
                     {.segments = &segments,
                      .inTenths = false,
                      .first = 1,
                      .shown = 2,
                      .title = "和值每4期分段的区段总和"});
    const auto texts = textsOf(surface);
    ASSERT_NE(findText(texts, "和值每4期分段的区段总和"), nullptr);
    // Window: segments 1 and 2 (newest issues 1005 and 1009, four draws each, sums 20 and 21).
    EXPECT_EQ(findText(texts, "1001"), nullptr);
    for (const char* label : {"1005", "1009", "(共4期)", "20", "21"})
        EXPECT_NE(findText(texts, label), nullptr) << label;
    // The label sits under the axis, the value above it, both centred on the point.
    const DrawnText* issue = findText(texts, "1009");
    // "21" is also a label of the y axis; the point's value stands right of the axis.
    const auto valueText = std::find_if(
        texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == "21" && t.x > axes.originX; });
    ASSERT_TRUE(issue && valueText != texts.end());
    const DrawnText* value = &*valueText;
    EXPECT_GT(issue->y, axes.originY);
    EXPECT_LT(value->y, axes.originY);
    const Point point = axes.pointPixel(2, 210);
    // A text's x is its left edge, so adding half its fixed width gives its centre. That centre
    // must lie within a pixel of the point.
    EXPECT_NEAR(issue->x + testing::RecordingSurface::fixedTextSize("1009", kDefaultFontSize).width / 2,
                point.x, 1);
    EXPECT_NEAR(value->x + testing::RecordingSurface::fixedTextSize("21", kDefaultFontSize).width / 2,
                point.x, 1);
}

// Forty draws in pairs give twenty segments. Each shown segment's seven-character issue label is
// collected with its y. At 1600 wide all labels share one row; at 500 neighbours must alternate
// between two rows.
TEST(DissectionSegmentChart, CrowdedLabelsAlternateBetweenTwoRows) {
    Values series(40, 1), issues = issuesOf(40, 2024001);
    const std::vector<Segment> segments = segmentSeries(series, issues, 2, 1, SegmentContent::Sum);
    std::map<int, std::vector<int>> rowsByWidth;
    for (int width : {1600, 500}) {
        testing::RecordingSurface surface(width, 400);
        ChartAxes axes;
        drawSegmentChart(surface, width, 400, axes,
                         {.segments = &segments,
                          .inTenths = false,
                          .first = 0,
                          .shown = kSegmentChartWindow,
                          .title = "t"});
        for (const DrawnText& t : textsOf(surface))
            if (t.text.size() == 7 && t.text.rfind("2024", 0) == 0) rowsByWidth[width].push_back(t.y);
        // Crowding moves labels to another row but drops none: one issue label per shown segment.
        ASSERT_EQ(rowsByWidth[width].size(), std::size_t(kSegmentChartWindow));
    }
    const auto& wide = rowsByWidth[1600];
    const auto& narrow = rowsByWidth[500];
    EXPECT_TRUE(std::all_of(wide.begin(), wide.end(), [&](int y) { return y == wide.front(); }));
    EXPECT_NE(narrow[0], narrow[1]);
    EXPECT_EQ(narrow[0], narrow[2]);
    EXPECT_EQ(narrow[1], narrow[3]);
}

}  // namespace
}  // namespace qorvel
