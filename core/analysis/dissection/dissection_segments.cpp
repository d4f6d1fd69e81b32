/*
 * Produces the segment chart and the single-value omission data. segmentSeries cuts the drawn
 * values into fixed-length segments, counting back from the newest draw, and reduces each segment
 * to one statistic. drawSegmentChart lays those segments out as a point chart: it sets the y axis
 * with setYAxis and places two-line labels below the x axis. valueOmissionHistory and valueChoices
 * serve the value view. Every entry point first trims a trailing forecast row with drawnCount, and
 * clips to the shorter of series and issues, so indexing stays inside both.
 */
#include "core/analysis/dissection/dissection_segments.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <span>

#include "core/engine/segment_statistic.h"

namespace qorvel {

namespace {

constexpr int kCoarseLengthStep = 5;
constexpr int kFineLengthsFrom = 9;
constexpr int kTenths = 10;
constexpr int kFewValues = 10;    // below this range every whole value is labelled
constexpr int kManyValues = 100;  // above it minor ticks are as sparse as labelled ones
constexpr int kMaxYLabels = 10;
constexpr int kAxisMarginPx = 60;
constexpr int kOriginGapPx = 10;
constexpr int kAxisTopPx = 40;  // room for the title and the top point's value
constexpr int kLabelGapPx = 5;
constexpr int kLabelSpacingPx = 6;  // least room between two labels of one row
constexpr int kBottomMarginPx = 6;
constexpr int kValueLabelGapPx = 5;

// A tenth of INT32_MAX halved, so ten times a whole value fits an int, and so does the sum of two
// such chart values, which the y midpoint in drawSegmentChart adds.
constexpr int64_t kLargestChartValue = std::numeric_limits<int32_t>::max() / (2 * kTenths);

// Rounds toward negative infinity: floorDiv(−7, 10) is −1 where plain division gives 0. ceilDiv
// negates around it, so ceilDiv(7, 10) is 1 and ceilDiv(−7, 10) is 0.
int floorDiv(int64_t a, int b) {
    int64_t q = a / b;
    if (a % b != 0 && a < 0) --q;
    return static_cast<int>(q);
}

int ceilDiv(int64_t a, int b) {
    return -floorDiv(-a, b);
}

// Ticks and labels of the y axis for whole values yMin … yMax, counted in tenths, as the value charts
// label theirs.
void setYAxis(ChartAxes& axes, int yMin, int yMax) {
    // Example: yMin 3, yMax 40 gives range 37 and step 4, so majors every 40 tenths, minors every
    // 10 and ten labels 7, 11, … 43. Range 5 instead labels each whole value yMin + 1 … yMax.
    const int range = yMax - yMin;
    const int step = range / kFewValues + 1;
    axes.yFrom = kTenths * yMin;
    axes.yTo = kTenths * yMax;
    axes.yMajor = range < kFewValues ? kTenths : kTenths * step;
    axes.yMinor = range > kManyValues ? kTenths * step : kTenths;
    // Every label slot is emptied first so labels from an earlier, wider axis do not stay behind.
    for (int k = 1; k <= kCoordinateMaxYLabels; ++k) axes.labels[kCoordinateYLabelBase + k].clear();
    const int count = range < kFewValues ? range : kMaxYLabels;
    const int labelStep = range < kFewValues ? 1 : step;
    for (int k = 1; k <= count; ++k)
        axes.labels[kCoordinateYLabelBase + k] = std::to_string(yMin + k * labelStep);
    axes.yLabelCount = static_cast<std::uint16_t>(count);
}

std::string countText(int count) {
    return "(共" + std::to_string(count) + "期)";
}

}  // namespace

std::vector<int> segmentLengthChoices() {
    std::vector<int> lengths;
    // Lengths above 9 step by five from the longest; 9 down to the shortest step by one.
    for (int n = kLongestSegment; n > kFineLengthsFrom; n -= kCoarseLengthStep) lengths.push_back(n);
    for (int n = kFineLengthsFrom; n >= kShortestSegment; --n) lengths.push_back(n);
    return lengths;
}

const std::vector<std::string>& segmentContentNames() {
    static const std::vector<std::string> names{"区段总和",   "区段平均值",   "区段最大值",
                                                "区段最小值", "区段平均振幅", "相同个数"};
    return names;
}

int drawnCount(const std::vector<int32_t>& issues) {
    const int count = static_cast<int>(issues.size());
    return count > 0 && issues.back() == kForecastIssue ? count - 1 : count;
}

std::vector<Segment> segmentSeries(const std::vector<int32_t>& series, const std::vector<int32_t>& issues,
                                   int length, int offset, SegmentContent content) {
    // Clipped to the series too, so a shorter series never reads past its end.
    const int64_t drawn = std::min(drawnCount(issues), static_cast<int>(series.size()));
    const int64_t n = std::clamp(length, kShortestSegment, kLongestSegment);
    const std::string& kind = segmentContentNames()[static_cast<std::size_t>(content)];
    std::vector<Segment> segments;
    // Segment k ends at row drawn − (offset − 1) − (k − 1) × n and holds n rows, both clipped to the history.
    for (int64_t end = drawn - (static_cast<int64_t>(offset) - 1); end >= 1; end -= n) {
        // Example with 12 drawn draws and length 5: offset 1 gives draws 8–12, 3–7 and 1–2; offset
        // 3 gives 6–10 and 1–5, leaving 11–12 out; offset −1 gives 10–12, 5–9 and 1–4.
        const int64_t first = std::max<int64_t>(1, end - n + 1);
        const int64_t last = std::min(drawn, end);
        // Happens when a negative offset puts a whole segment past the newest draw, as with offset
        // −10 and length 2.
        if (first > last) continue;
        const std::span<const int32_t> values(series.data() + first - 1,
                                              static_cast<std::size_t>(last - first + 1));
        segments.push_back({static_cast<int>(first - 1), static_cast<int>(last - first + 1),
                            issues[static_cast<std::size_t>(last - 1)], segmentStatistic(kind, values)});
    }
    // Built newest first, so reversing gives oldest first.
    std::reverse(segments.begin(), segments.end());
    return segments;
}

std::string segmentLabel(const Segment& segment) {
    return std::to_string(segment.issue) + countText(segment.count);
}

std::string tenthsText(int32_t tenths) {
    // The magnitude is taken in 64 bits so INT32_MIN has a positive magnitude. The sign is written
    // separately so −3 prints "-0.3" rather than losing the sign in the zero whole part.
    const int64_t magnitude = std::llabs(static_cast<int64_t>(tenths));
    return (tenths < 0 ? "-" : "") + std::to_string(magnitude / kTenths) + "." +
           std::to_string(magnitude % kTenths);
}

void drawSegmentChart(DrawSurface& surface, int width, int height, ChartAxes& axes,
                      const SegmentChartOptions& options) {
    surface.fill({0, 0, width, height}, kWhite);
    // The picture is cleared before this check, so an empty or missing list leaves a blank white
    // chart.
    if (!options.segments || options.segments->empty()) return;
    const std::vector<Segment>& segments = *options.segments;
    const bool tenths = options.inTenths;
    const int total = static_cast<int>(segments.size());
    // The window start is forced into the list and at least one segment is shown; last stops at
    // the list end.
    const int first = std::clamp(options.first, 0, total - 1);
    const int last = std::min(total, first + std::max(options.shown, 1));  // one past
    const int count = last - first;
    const Font font;

    // The y range spans every segment, in whole values; one more on top keeps the top value's label in.
    const auto [low, high] =
        std::minmax_element(segments.begin(), segments.end(),
                            [](const Segment& a, const Segment& b) { return a.value < b.value; });
    // Average values already arrive in tenths; every other statistic is scaled by ten to match the
    // axis units.
    const int scale = tenths ? 1 : kTenths;  // statistic → chart units (tenths)
    auto chartValue = [&](int i) {
        const int64_t v = static_cast<int64_t>(segments[static_cast<std::size_t>(i)].value) * scale;
        return static_cast<int>(std::clamp(v, -kLargestChartValue * kTenths, kLargestChartValue * kTenths));
    };
    // Values 30…400 in tenths (3…40 whole) give yMin 3; 23…87 tenths give yMin 2.
    const int yMin =
        floorDiv(std::max<int64_t>(low->value * int64_t{scale}, -kLargestChartValue * kTenths), kTenths);
    // The top clamp stops one whole value short of the limit so the added 1 still fits. The max
    // keeps yMax above yMin when that clamp cuts below the low value. Tenths 23…87 give ceil 9 and
    // so yMax 10.
    const int yMax =
        std::max(ceilDiv(std::min<int64_t>(high->value * int64_t{scale}, (kLargestChartValue - 1) * kTenths),
                         kTenths),
                 yMin) +
        1;
    setYAxis(axes, yMin, yMax);

    // The origin sits right of the widest y label, so widths are measured after setYAxis has
    // written them.
    axes.yLabelWidth = 0;
    for (int k = 1; k <= axes.yLabelCount; ++k)
        axes.yLabelWidth = std::max(axes.yLabelWidth,
                                    surface.measureText(axes.labels[kCoordinateYLabelBase + k], font).width);
    const TextSize issueSize =
        surface.measureText(segmentLabel(segments[static_cast<std::size_t>(first)]), font);
    axes.issueLabelHeight = issueSize.height;

    // Segment k of the window (1-based) sits on x tick k; the ticks leave one free step at either end.
    axes.xMinor = 1;
    axes.xMajor = 1;
    axes.xFrom = 0;
    axes.xTo = count + 1;
    axes.xLabelCount = 0;  // the two-line labels are written below
    // The 60 px margin is taken from the width; 1 px is the floor for tiny pictures.
    axes.width = static_cast<float>(std::max(width - kAxisMarginPx, 1));
    axes.originX = axes.yLabelWidth + kOriginGapPx;
    const float spacing = axes.width / static_cast<float>(count + 1);
    int labelWidth = 0;
    for (int i = first; i < last; ++i) {
        const Segment& s = segments[static_cast<std::size_t>(i)];
        labelWidth = std::max({labelWidth, surface.measureText(std::to_string(s.issue), font).width,
                               surface.measureText(countText(s.count), font).width});
    }
    // Labels switch to two rows when the widest issue or count text plus 6 px spacing is wider
    // than the gap between ticks.
    const int rows = static_cast<float>(labelWidth + kLabelSpacingPx) > spacing ? 2 : 1;
    const int lineHeight = issueSize.height;
    // Each label row is two text lines, issue and count, so the origin rises by two line heights
    // per row.
    axes.originY = height - kBottomMarginPx - kLabelGapPx - rows * 2 * lineHeight;
    axes.height = static_cast<float>(std::max(axes.originY - kAxisTopPx, 1));
    axes.drawAxes(surface, options.title);

    // A dashed guide across the middle of the y range.
    const int middleY = axes.pointPixel(0, (axes.yFrom + axes.yTo) / 2).y;
    surface.line({axes.originX, middleY}, {axes.originX + static_cast<int>(axes.width), middleY},
                 Pen{kPurple, 1, PenStyle::Dash});
    const Pen linePen{kBlack, 1, PenStyle::Solid};
    // Lines join point k − 1 to point k of the window and are drawn before the points.
    for (int i = first + 1; i < last; ++i)
        surface.line(axes.pointPixel(i - first, chartValue(i - 1)),
                     axes.pointPixel(i - first + 1, chartValue(i)), linePen);
    for (int i = first; i < last; ++i) {
        const Segment& s = segments[static_cast<std::size_t>(i)];
        const int k = i - first + 1;
        const Point p = axes.plotPoint(surface, k, chartValue(i), kCoordinatePointRadius);
        const std::string value = tenths ? tenthsText(s.value) : std::to_string(s.value);
        const TextSize valueSize = surface.measureText(value, font);
        surface.text(
            {p.x - valueSize.width / 2, p.y - kCoordinatePointRadius - kValueLabelGapPx - valueSize.height},
            value, font);
        // In two-row layout, even window positions drop their labels by one full row of two lines.
        const int top = axes.originY + kLabelGapPx + (rows == 2 && k % 2 == 0 ? 2 * lineHeight : 0);
        const std::string issue = std::to_string(s.issue);
        const std::string days = countText(s.count);
        surface.text({p.x - surface.measureText(issue, font).width / 2, top}, issue, font);
        surface.text({p.x - surface.measureText(days, font).width / 2, top + lineHeight}, days, font);
    }
}

std::vector<ValueOmission> valueOmissionHistory(const std::vector<int32_t>& series,
                                                const std::vector<int32_t>& issues, int32_t value) {
    // A forecast row is present exactly when drawnCount dropped a trailing entry.
    const bool forecast = drawnCount(issues) < static_cast<int>(issues.size());
    const int drawn = std::min(drawnCount(issues), static_cast<int>(series.size()));
    std::vector<ValueOmission> entries;
    int previous = -1;  // index of the previous occurrence
    for (int i = 0; i < drawn; ++i) {
        if (series[static_cast<std::size_t>(i)] != value) continue;
        // The omission is the number of draws between occurrences. For the first occurrence,
        // previous −1 makes it the count of draws before it.
        entries.push_back({issues[static_cast<std::size_t>(i)], i - previous - 1, 0});
        previous = i;
    }
    // With values 5, 2, 5, 7 and value 5, entries are 0 and 1 for the two occurrences, then 1
    // under draw 4's issue. A value never drawn in 4 draws yields one entry of 4, and no draws and
    // no forecast yield none.
    if (forecast)
        entries.push_back({kForecastIssue, drawn - previous - 1, 0});
    else if (drawn > 0 && previous != drawn - 1)
        entries.push_back({issues[static_cast<std::size_t>(drawn - 1)], drawn - previous - 1, 0});
    // Changes are absolute, starting from 0, so the example above gets changes 0, 1, 0.
    int32_t before = 0;
    for (ValueOmission& e : entries) {
        e.change = std::abs(e.omission - before);
        before = e.omission;
    }
    return entries;
}

std::string valueOmissionTitle(const std::string& title, int32_t value) {
    return title + "取值" + std::to_string(value) + "的遗漏走势";
}

std::string valueOmissionChangeTitle(const std::string& title, int32_t value) {
    return title + "取值" + std::to_string(value) + "的遗漏振幅走势";
}

std::vector<int32_t> valueChoices(const std::vector<int32_t>& series, const std::vector<int32_t>& issues,
                                  int32_t min, int32_t max) {
    std::vector<int32_t> values;
    // Reversed bounds are swapped. The width is taken in 64 bits and the loop runs in 64 bits so
    // bounds near the int32 limits do not overflow.
    if (max < min) std::swap(min, max);
    if (static_cast<int64_t>(max) - min < kMostValueChoices) {
        for (int64_t v = min; v <= max; ++v) values.push_back(static_cast<int32_t>(v));
        return values;
    }
    const int drawn = std::min(drawnCount(issues), static_cast<int>(series.size()));
    // A set dedups and sorts the drawn values; the forecast row is excluded by drawn.
    const std::set<int32_t> held(series.begin(), series.begin() + drawn);
    return {held.begin(), held.end()};
}

}  // namespace qorvel
