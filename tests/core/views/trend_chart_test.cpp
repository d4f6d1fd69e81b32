// The trend chart: step choice, scaling and mapping, the drawing steps (issue labels, forecast box, text
// labels, markers), the y range of the display modes, window navigation, run statistics and the derived
// values of a series.
#include "core/views/trend_chart.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/core/views/recording_surface.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

// A chart over `values`, issues from `firstIssue` upwards; the last point becomes the forecast row when
// `forecast` is set.
TrendChart chartOf(const std::vector<int>& values, int firstIssue = 2009001, bool forecast = false) {
    TrendChart chart;
    // Rows are filled from 1, not 0: values[0] goes to row 1 and the last value to row
    // values.size(), each with the next issue number, e.g. firstIssue 2009001 and three values
    // give issues 2009001 to 2009003.
    chart.resize(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i)
        chart.series[i + 1] = {firstIssue + static_cast<int>(i), values[i]};
    // Only the issue of the last row is replaced and its value stays; the empty check keeps the
    // write away from row 0.
    if (forecast && !values.empty()) chart.series[values.size()].issue = kForecastIssue;
    return chart;
}

std::vector<int> ramp(int count, int from) {
    std::vector<int> values(count);
    // Values cycle through seven steps from `from`, e.g. ramp(10, 1) gives 1 2 3 4 5 6 7 1 2 3, so
    // the y range 0 to 8 that the tests set holds every point.
    for (int i = 0; i < count; ++i) values[i] = from + i % 7;
    return values;
}

std::vector<std::string> texts(const RecordingSurface& s) {
    std::vector<std::string> found;
    for (const auto& line : s.linesStartingWith("text ")) {
        // Each text line carries its string in double quotes; the label is what lies between the
        // first quote and the next one.
        const auto open = line.find('"');
        found.push_back(line.substr(open + 1, line.find('"', open + 1) - open - 1));
    }
    return found;
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Positions the chart in a 20-pixel frame inside an outer rectangle `width` wide.
void place(TrendChart& chart, int width, int height = 240) {
    // The plot sits 20 pixels in from the outer left and right, 10 from the top and 32 from the
    // bottom: width 380 gives outer {10, 10, 390, 250} and plot {30, 20, 370, 218}.
    chart.outerRect = {10, 10, 10 + width, 10 + height};
    chart.plotRect = {30, 20, width - 10, height - 22};
}

}  // namespace

TEST(TrendDefaults, ANewChartIsAnUnpositionedSixtyOnePointWindow) {
    const TrendChart chart;
    EXPECT_EQ(chart.startIndex, 0);
    EXPECT_EQ(chart.pointCount, 61);
    EXPECT_EQ(chart.markerSize, 4);
    EXPECT_EQ(chart.markerStyle, kMarkerHollowCircle);
    EXPECT_EQ(chart.xTickStep, 1);
    EXPECT_EQ(chart.xLabelPos, 1);
    EXPECT_EQ(chart.labelMode, 0);
    EXPECT_EQ(chart.statMode, 0);
    EXPECT_EQ(chart.displayMode, kDisplayNormal);
    // Summing lets one check cover all four switches; with values of 0 or 1, a total of 4 means
    // each one is on.
    EXPECT_EQ(chart.showAxes + chart.showGrid + chart.showValues + chart.enabled, 4);
    EXPECT_EQ(chart.markerColor, kBlue);
    EXPECT_EQ(chart.gridColor, rgbColour(230, 230, 230));
    for (Colour c :
         {chart.yLabelColor, chart.xLabelColor, chart.valueColor, chart.lineColor, chart.axisColor})
        EXPECT_EQ(c, kBlack);
}

TEST(TrendSteps, YStepsFollowTheSpanAndXLabelsThePointCount) {
    struct Case {
        int span, labelStep, tickStep;
    };
    // Each row gives a span and the steps expected for it; the steps change just past 20, 50, 100,
    // 200, 500 and 2000, e.g. span 51 jumps from a label every 5 to every 10 and from ticks every
    // 1 to every 2.
    const Case cases[] = {
        {0, 1, 1},     {20, 1, 1},     {21, 5, 1},      {24, 5, 1},       {50, 5, 1},
        {51, 10, 2},   {100, 10, 2},   {101, 20, 4},    {200, 20, 4},     {201, 50, 10},
        {500, 50, 10}, {501, 100, 50}, {2000, 100, 50}, {2001, 500, 250},
    };
    for (const Case& c : cases) {
        TrendChart chart;
        // A non-zero yMin shows that the choice depends on yMax - yMin, not on yMax.
        chart.yMin = 7;
        chart.yMax = 7 + c.span;
        chart.chooseSteps();
        EXPECT_EQ(chart.yLabelStep, c.labelStep) << "span " << c.span;
        EXPECT_EQ(chart.yTickStep, c.tickStep) << "span " << c.span;
    }
    // Pairs of point count and label step: 1 up to 20 points, 3 from 21 to 150, 5 from 151; the x
    // tick step stays 1 in every case.
    const std::pair<int, int> xCases[] = {{2, 1}, {20, 1}, {21, 3}, {40, 3}, {150, 3}, {151, 5}};
    for (auto [points, step] : xCases) {
        TrendChart chart;
        chart.pointCount = points;
        chart.chooseSteps();
        EXPECT_EQ(chart.xLabelStep, step) << points << " points";
        EXPECT_EQ(chart.xTickStep, 1);
    }
}

TEST(TrendScale, RescaleCountsTicksAndLabelsAndMapPointTruncates) {
    TrendChart chart = chartOf(ramp(61, 3));
    chart.plotRect = {30, 20, 630, 220};
    chart.startIndex = 1;
    chart.yMin = 3;
    chart.yMax = 27;  // span 24
    chart.rescale();
    EXPECT_EQ(chart.yLabelStep, 5);
    EXPECT_EQ(chart.yTickStep, 1);
    // Counts follow span / step + 1: 24 / 5 + 1 = 5 labels and 24 / 1 + 1 = 25 ticks on y, and (61
    // - 1) / 3 + 1 = 21 labels on x.
    EXPECT_EQ(chart.yLabelCount, 5);
    EXPECT_EQ(chart.yTickCount, 25);
    EXPECT_EQ(chart.xLabelStep, 3);
    EXPECT_EQ(chart.xLabelCount, 21);
    EXPECT_EQ(chart.xTickCount, 61);
    // The 600-pixel plot width over 60 gaps gives 10 pixels a point; the 200-pixel height over the
    // span 24 gives the y scale.
    EXPECT_FLOAT_EQ(chart.xScale, 10.0f);
    EXPECT_FLOAT_EQ(chart.yScale, 200.0f / 24.0f);
    EXPECT_EQ(chart.mapPoint(1, 3), (Point{30, 220}));
    EXPECT_EQ(chart.mapPoint(61, 27), (Point{630, 20}));
    // x = 30 + (4 - 1) * 10 = 60; y = 220 - 58.
    EXPECT_EQ(chart.mapPoint(4, 10), (Point{60, 162}));  // 7 * 8.33 = 58.3 truncated
    // A value under yMin maps below the plot bottom: (2 - 3) * 8.33 becomes -8, so y = 220 + 8.
    EXPECT_EQ(chart.mapPoint(1, 2), (Point{30, 228}));   // -8.3 truncates toward zero
}

TEST(TrendScale, AFlatRangeOrAOnePointWindowStaysFinite) {
    TrendChart chart = chartOf({5, 5, 5});
    chart.plotRect = {30, 20, 330, 220};
    chart.startIndex = 1;
    chart.pointCount = 1;
    chart.yMin = chart.yMax = 5;
    chart.rescale();
    // With span 0 and one point, the expected scales are the full plot height 200 and width 300,
    // as if each divisor were 1.
    EXPECT_FLOAT_EQ(chart.yScale, 200.0f);
    EXPECT_FLOAT_EQ(chart.xScale, 300.0f);
    EXPECT_EQ(chart.mapPoint(1, 5), (Point{30, 220}));
    RecordingSurface surface(400, 300);
    place(chart, 380);
    chart.draw(surface);  // must not loop or crash
    // The default marker style is a hollow circle, so a drawn point shows up as an ellipse line.
    EXPECT_FALSE(surface.linesStartingWith("ellipse ").empty());
}

TEST(TrendDraw, IssueLabelsAreShortenedToFourDigitsWhenTheyDoNotFit) {
    struct Case {
        int width;
        const char* firstLabel;
    };
    // 40 points: a label every third point, the first one at point 4 = issue 2009001.
    const Case cases[] = {{320, "9001"}, {1100, "2009001"}};
    for (const Case& c : cases) {
        TrendChart chart = chartOf(ramp(40, 1), 2008998);
        chart.pointCount = 40;
        chart.startIndex = 1;
        // The plot width is c.width - 40: 280 pixels for 39 gaps in the narrow case and 1060 in
        // the wide one.
        place(chart, c.width);
        chart.yMin = 0;
        chart.yMax = 8;
        chart.rescale();
        ASSERT_EQ(chart.xLabelStep, 3);
        RecordingSurface surface(c.width + 20, 260);
        chart.draw(surface);
        const auto drawn = texts(surface);
        EXPECT_TRUE(contains(drawn, c.firstLabel)) << c.width;
        // Each width must show only one form: no full issue in the narrow chart and no shortened
        // one in the wide chart.
        EXPECT_FALSE(contains(drawn, c.width < 500 ? "2009001" : "9001")) << c.width;
    }
    EXPECT_EQ(TrendChart::issueLabel(2009001, true), "9001");
    // The forecast issue keeps its fixed text even when shortening is asked for.
    EXPECT_EQ(TrendChart::issueLabel(kForecastIssue, true), "预测区");
}

TEST(TrendDraw, ManyPointsThinTheIssueLabelsSoNoneOverprintsItsNeighbour) {
    struct Case {
        int points;
        int width;
        int labels;  // issue labels drawn
    };
    // 500 points step 5 put 99 major ticks into 660 pixels, 6.6 pixels apart, where a shortened label
    // needs 30: the first tick and every fifth after it get a label. 150 points step 3 in a wide chart
    // leave room for every label, as before.
    const Case cases[] = {{500, 700, 20}, {150, 1700, 49}};
    for (const Case& c : cases) {
        TrendChart chart = chartOf(ramp(c.points, 1), 2008001);
        chart.pointCount = c.points;
        chart.startIndex = 1;
        place(chart, c.width);
        chart.yMin = 0;
        chart.yMax = 8;
        chart.rescale();
        RecordingSurface surface(c.width + 20, 260);
        chart.draw(surface);
        std::vector<int> lefts;
        int labelWidth = 0;
        for (const std::string& line : surface.linesStartingWith("text ")) {
            // Unlike texts(), this takes the label up to the last quote of the line.
            const std::string label = line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1);
            // Only labels of four or more digits are issue labels; the y labels here are single
            // digits and are skipped.
            if (label.size() < 4 || label.find_first_not_of("0123456789") != std::string::npos) continue;
            // The left x is the number after "text " up to the first comma.
            lefts.push_back(std::stoi(line.substr(5, line.find(',') - 5)));
            // Every issue label in one chart has the same length, so the last width stands for all
            // of them.
            labelWidth = RecordingSurface::fixedTextSize(label, 8).width;
        }
        EXPECT_EQ(static_cast<int>(lefts.size()), c.labels) << c.points;
        // Neighbouring left edges at least one label width apart mean that no label overlaps the
        // next.
        for (std::size_t i = 1; i < lefts.size(); ++i)
            EXPECT_GE(lefts[i] - lefts[i - 1], labelWidth) << c.points << " label " << i;
    }
}

TEST(TrendDraw, TheForecastRowIsLabelledAndBoxedOnlyWhenInTheWindow) {
    struct Case {
        const char* name;
        int points;
        bool boxed;
    };
    const Case cases[] = {{"window reaches the forecast row", 40, true},
                          {"window stops before it", 39, false}};
    for (const Case& c : cases) {
        // Row 40 is the forecast row: 40 points from row 1 reach it, and 39 stop at row 39.
        TrendChart chart = chartOf(ramp(40, 1), 2009001, true);
        chart.pointCount = c.points;
        chart.startIndex = 1;
        place(chart, 1100);
        chart.yMin = 0;
        chart.yMax = 8;
        chart.rescale();
        RecordingSurface surface(1200, 260);
        chart.draw(surface);
        const int x = chart.mapPoint(40, 0).x;
        // The expected box is one point step wide, half a step each side of the forecast point
        // (1060 / 39 = 27.2 pixels gives a half of 13), and spans the full plot height with a
        // 1-pixel blue dotted pen and no fill.
        const int half = static_cast<int>(chart.xScale / 2);
        const std::string box = "rect " + std::to_string(x - half) + "," +
                                std::to_string(chart.plotRect.top) + "," + std::to_string(x + half) + "," +
                                std::to_string(chart.plotRect.bottom) + " pen=0000FF/1/dot brush=none";
        EXPECT_EQ(contains(surface.linesStartingWith("rect "), box), c.boxed) << c.name;
        EXPECT_EQ(contains(texts(surface), "预测区"), c.boxed) << c.name;
    }
}

TEST(TrendDraw, CategoryLabelsReplaceNumbersOnTheYAxisAndAboveThePoints) {
    // The odd/even feature of 4, 7, 7, 2 is 1, 2, 2, 1 ("偶", "奇").
    TrendChart chart = chartOf({1, 2, 2, 1});
    chart.setCategoryLabels({"偶", "奇"});
    // Two labels switch the chart to label mode 1 and widen the y range to 0 .. 3, one past each
    // category value.
    EXPECT_EQ(chart.labelMode, 1);
    EXPECT_EQ(chart.categoryCount, 2);
    EXPECT_EQ(chart.yMin, 0);
    EXPECT_EQ(chart.yMax, 3);
    chart.pointCount = 4;
    chart.startIndex = 1;
    place(chart, 400);
    chart.rescale();
    RecordingSurface surface(420, 260);
    chart.draw(surface);
    const auto drawn = texts(surface);
    // Each category name appears once as a y label and once above each of its two points.
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "偶"), 1 + 2);  // one y label, two value labels
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "奇"), 1 + 2);
    // Names replace numbers: neither the value 1 nor the range end 3 is written.
    EXPECT_FALSE(contains(drawn, "1"));
    EXPECT_FALSE(contains(drawn, "3"));
    // v = 3 has no label but still gets its major tick.
    const int y3 = chart.mapPoint(1, 3).y;
    // The major tick runs from the plot's left edge at x 30 for 10 pixels, with a 2-pixel black
    // solid pen.
    EXPECT_TRUE(contains(surface.linesStartingWith("line "),
                         "line 30," + std::to_string(y3) + " 40," + std::to_string(y3) + " 000000/2/solid"));
}

TEST(TrendDraw, MarkerStylesChooseShapeFillAndPen) {
    struct Case {
        std::uint8_t style;
        const char* shape;
        const char* penAndBrush;
    };
    // Filled styles use a 1-pixel pen and a brush in the marker colour; hollow styles use a
    // 2-pixel pen and a white brush.
    const Case cases[] = {
        {kMarkerFilledCircle, "ellipse ", "pen=FF0000/1/solid brush=FF0000"},
        {kMarkerFilledSquare, "rect ", "pen=FF0000/1/solid brush=FF0000"},
        {kMarkerHollowCircle, "ellipse ", "pen=FF0000/2/solid brush=FFFFFF"},
        {kMarkerHollowSquare, "rect ", "pen=FF0000/2/solid brush=FFFFFF"},
    };
    for (const Case& c : cases) {
        TrendChart chart = chartOf({3, 5});
        chart.markerStyle = c.style;
        chart.pointCount = 2;
        chart.startIndex = 1;
        place(chart, 300);
        chart.yMin = 0;
        chart.yMax = 10;
        chart.rescale();
        RecordingSurface surface(320, 260);
        chart.draw(surface);
        const Point p = chart.mapPoint(2, 5);
        // The expected shape spans markerSize 4 on each side of the mapped point, an 8-by-8 box.
        const std::string expected = std::string(c.shape) + std::to_string(p.x - 4) + "," +
                                     std::to_string(p.y - 4) + "," + std::to_string(p.x + 4) + "," +
                                     std::to_string(p.y + 4) + " " + c.penAndBrush;
        EXPECT_TRUE(contains(surface.linesStartingWith(c.shape), expected)) << surface.logText();
    }
}

TEST(TrendDraw, ADisabledChartDrawsNothing) {
    TrendChart chart = chartOf({1, 2, 3});
    chart.enabled = 0;
    place(chart, 300);
    RecordingSurface surface(320, 260);
    chart.draw(surface);
    // A disabled chart must leave the log empty, without even a background fill.
    EXPECT_TRUE(surface.log().empty());
}

TEST(TrendRange, DisplayModesChooseTheYRange) {
    struct Case {
        const char* name;
        std::uint8_t mode;
        int startIndex;
        ValueRange expected;
    };
    // Values 5 9 2 7 7 7; a three-point window.
    const Case cases[] = {
        {"normal: all draws", kDisplayNormal, 4, {9, 2}},
        {"compact: the window", kDisplayCompact, 2, {9, 2}},
        {"compact, flat window raised by main count - 1", kDisplayCompact, 4, {12, 7}},
        {"compact before positioning uses the newest window", kDisplayCompact, 0, {12, 7}},
        {"limited maximum", kDisplayLimited, 4, {20, 2}},
    };
    // Normal mode takes rows 1 to 6 whatever the start, giving 9 and 2; compact at start 2 takes
    // rows 2 to 4 (9, 2, 7); at start 4 rows 4 to 6 are all 7, and the argument 6 lifts the top by
    // 5 to 12; limited mode takes its top from yMaxLimit 20.
    for (const Case& c : cases) {
        TrendChart chart = chartOf({5, 9, 2, 7, 7, 7});
        chart.pointCount = 3;
        chart.startIndex = c.startIndex;
        chart.displayMode = c.mode;
        chart.yMaxLimit = 20;
        chart.chooseYRange(6);
        EXPECT_EQ((ValueRange{chart.yMax, chart.yMin}), c.expected) << c.name;
    }
    // An empty row range (first 1 above last 0) yields the sentinel pair, with the maximum far
    // below any value and the minimum far above.
    EXPECT_EQ(chartOf({}).rangeMinMax(1, 0), (ValueRange{-9999999, 9999999}));
}

TEST(TrendWindow, ZoomAndExtendMoveTheWindowWithinItsLimits) {
    enum Op { In, Out, Extend };
    struct Case {
        const char* name;
        Op op;
        int start, points, last, extendTo;
        bool changed;
        int newStart, newPoints;
    };
    // Zoom steps are 5: zoom out moves the start back 5 and adds 5 points, and zoom in does the
    // reverse; a move that would start before row 2, run past the last row or leave one point is
    // refused.
    const Case cases[] = {
        {"zoom out at 6 does nothing", Out, 6, 61, 100, 0, false, 6, 61},
        {"zoom out at 7", Out, 7, 61, 100, 0, true, 2, 66},
        {"zoom in", In, 10, 61, 100, 0, true, 15, 56},
        {"zoom in past the end", In, 98, 61, 100, 0, false, 98, 61},
        {"zoom in to one point", In, 10, 6, 100, 0, false, 10, 6},
        {"extend to 60", Extend, 40, 61, 100, 60, true, 41, 60},
        {"extend to 1", Extend, 40, 61, 100, 1, false, 40, 61},
        {"extend past the history", Extend, 40, 61, 100, 200, false, 40, 61},
        {"extend before the first draw starts at 1", Extend, 5, 61, 100, 80, true, 1, 80},
    };
    for (const Case& c : cases) {
        TrendChart chart;
        chart.resize(c.last);
        chart.startIndex = c.start;
        chart.pointCount = c.points;
        // Extending keeps the last shown row, e.g. start 40 with 61 points ends at row 100, so 60
        // points start at 41; a count of 1 or one beyond the history is refused, and a start that
        // would fall before row 1 becomes 1.
        const bool changed = c.op == In    ? chart.zoomIn()
                             : c.op == Out ? chart.zoomOut()
                                           : chart.extendTo(c.extendTo);
        EXPECT_EQ(changed, c.changed) << c.name;
        EXPECT_EQ(chart.startIndex, c.newStart) << c.name;
        EXPECT_EQ(chart.pointCount, c.newPoints) << c.name;
    }
    // The window's end lands on the last row, 100 - 61 + 1 = 40; with 30 or 61 rows the window
    // already reaches row 1.
    const std::pair<int, int> newest[] = {{100, 40}, {30, 1}, {61, 1}};
    for (auto [last, start] : newest) {
        TrendChart chart;
        chart.resize(last);
        chart.positionNewest();
        EXPECT_EQ(chart.startIndex, start) << last;
    }
}

TEST(TrendStatistics, RunLengths) {
    enum Kind { Repeat, Rise, Fall };
    struct Case {
        const char* name;
        Kind kind;
        std::vector<int> values;
        RunStats expected;
    };
    const Case cases[] = {
        {"falling counts equal values", Fall, {5, 5, 4, 6}, {0, 2, 0}},
        {"rising", Rise, {5, 5, 4, 6}, {1, 1, 0}},
        {"repeats", Repeat, {5, 5, 4, 6}, {0, 1, 0}},
        {"one long repeat", Repeat, {3, 3, 3}, {2, 2, 2}},
        {"steady rise", Rise, {1, 2, 3, 4}, {3, 3, 3}},
        {"a single value", Fall, {8}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const TrendChart chart = chartOf(c.values);
        const int last = static_cast<int>(c.values.size());
        // All three kinds scan rows 1 to the last row of the same chart, and the three RunStats
        // fields are compared together.
        const RunStats got = c.kind == Repeat ? chart.repeatRuns(1, last)
                             : c.kind == Rise ? chart.riseRuns(1, last)
                                              : chart.fallRuns(1, last);
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(TrendStatistics, DerivedValues) {
    struct Case {
        std::vector<int> values;
        int index;
        int amplitude, omission, omissionAmplitude;
    };
    // Amplitude is the distance from the previous value, e.g. |1 - 3| = 2 at point 4 of 1 2 3 1;
    // omission counts the points since the value last appeared; the omission amplitude is the
    // distance between this omission and the previous one, e.g. 3 and 3 give 0.
    const Case cases[] = {
        {{1, 2, 1}, 3, 1, 1, 0},                                    // 1 was last seen two points back
        {{1, 2}, 2, 1, 1, 1},                                       // never seen before: index - 1
        {{4, 4}, 2, 0, 0, 0},          {{1, 2, 3, 1}, 4, 2, 2, 0},  // omission at 3 is 2 as well
        {{4, 7, 7, 2}, 1, 4, 0, 0},     // the first point: its own value, no omission
        {{9, 3, 5, 7, 9}, 5, 2, 3, 0},  // omissions 0 1 2 3 3
    };
    for (const Case& c : cases) {
        const TrendChart chart = chartOf(c.values);
        EXPECT_EQ(chart.amplitudeAt(c.index), c.amplitude) << c.index;
        EXPECT_EQ(chart.omissionAt(c.index), c.omission) << c.index;
        EXPECT_EQ(chart.omissionAmplitudeAt(c.index), c.omissionAmplitude) << c.index;
    }
    EXPECT_EQ(chartOf({1, 2}).omissionAt(0), 0);  // before the series: nothing to count, no crash
}
