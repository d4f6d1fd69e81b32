/*
 * Lays out and draws a trend chart of one integer value per draw and computes statistics over that
 * series. rescale turns the y range and the window width into steps, scales and tick counts, which
 * mapPoint and every draw pass read, so it must run again after yMin, yMax, pointCount or plotRect
 * change. draw renders title, grid, axes, frame, polyline, markers and forecast box, in that
 * order, into a bitmap of outerRect's size and copies it onto the target. The window is startIndex
 * and pointCount over points 1..lastIndex; the navigation methods move it, and the run and
 * omission helpers read the series through valueAt.
 */
#include "core/views/trend_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace qorvel {
namespace {

constexpr const char* kForecastLabel = "预测区";
// Sample issue text whose measured width decides in draw whether full issue labels fit between
// labelled ticks.
constexpr const char* kWidestIssue = "2008001";
constexpr std::int32_t kWidestIssueNumber = 2008001;
constexpr int kShortIssueDigits = 4;
constexpr int kLabelGapPx = 6;  // room an issue label needs beside its neighbours
constexpr int kTextGapPx = 5;   // gap between an axis and its labels, or a title and the plot
constexpr int kMinorTickPx = 5;
constexpr int kMajorTickPx = 10;
constexpr int kAxisPenWidth = 2;
constexpr int kHollowMarkerPenWidth = 2;
constexpr int kValueGapPx = 2;
// Start values of a range search, set so the first value replaces both; an empty range returns
// them unchanged, with max below min.
constexpr int kRangeStartMax = -9999999;
constexpr int kRangeStartMin = 9999999;
constexpr int kRunStartMin = 99999;

struct StepRow {
    int maxSpan;
    int labelStep;
    int tickStep;
};
// Rows are searched in order and the first whose maxSpan is at least the span wins: a span of 75
// gives labels every 10 and ticks every 2. A span over 2000 falls through to kWideLabelStep and
// kWideTickStep.
constexpr StepRow kYSteps[] = {
    {20, 1, 1}, {50, 5, 1}, {100, 10, 2}, {200, 20, 4}, {500, 50, 10}, {2000, 100, 50},
};
constexpr int kWideLabelStep = 500;
constexpr int kWideTickStep = 250;

constexpr int kFewPoints = 20;
constexpr int kSomePoints = 150;

// Rounds up, and gives 0 for a non-positive count or step: ceilDiv(76, 10) is 8.
int ceilDiv(int a, int b) {
    if (a <= 0 || b <= 0) return 0;
    return a / b + (a % b != 0 ? 1 : 0);
}

int truncated(float v) {
    return static_cast<int>(v);
}

// A run counts neighbouring pairs that extend it, not values: rises over 3, 4, 5, 2 close a run of
// 2 at the 2 and leave a current run of 0, so max 2 and min 0. The open run at the end counts
// towards max and min too; min starts high so the first run replaces it.
template <class Extends>
RunStats runs(const TrendChart& chart, int from, int to, Extends extends) {
    // Clamped to the stored points so valueAt is only asked for indices 1..lastIndex.
    from = std::max(from, 1);
    to = std::min(to, chart.lastIndex);
    RunStats stats{0, 0, kRunStartMin};
    int run = 0;
    for (int i = from + 1; i <= to; ++i) {
        if (extends(chart.valueAt(i - 1), chart.valueAt(i))) {
            ++run;
        } else {
            stats.max = std::max(stats.max, run);
            stats.min = std::min(stats.min, run);
            run = 0;
        }
    }
    stats.current = run;
    stats.max = std::max(stats.max, run);
    stats.min = std::min(stats.min, run);
    return stats;
}

}  // namespace

// Slot 0 stays unused so indices run 1..count; a negative count is treated as 0.
void TrendChart::resize(int count) {
    count = std::max(count, 0);
    series.assign(static_cast<size_t>(count) + 1, SeriesPoint{});
    lastIndex = count;
}

SeriesPoint TrendChart::at(int index) const {
    // Checks the vector size as well, since series and lastIndex are public and can be changed
    // separately.
    if (index < 1 || index > lastIndex || index >= static_cast<int>(series.size())) return {};
    return series[index];
}

void TrendChart::chooseSteps() {
    const int span = yMax - yMin;
    yLabelStep = kWideLabelStep;
    yTickStep = kWideTickStep;
    for (const StepRow& row : kYSteps) {
        if (span <= row.maxSpan) {
            yLabelStep = row.labelStep;
            yTickStep = row.tickStep;
            break;
        }
    }
    // The default 61 points give an issue label at every third point.
    xLabelStep = pointCount <= kFewPoints ? 1 : pointCount <= kSomePoints ? 3 : 5;
    xTickStep = 1;
}

void TrendChart::rescale() {
    chooseSteps();
    const int span = yMax - yMin;
    // A flat or inverted range and a one-point window would divide by zero; they are drawn as if one
    // unit and one step wide instead.
    const int spanDivisor = std::max(span, 1);
    const int stepDivisor = std::max(pointCount - 1, 1);
    yScale = static_cast<float>(plotRect.bottom - plotRect.top) / static_cast<float>(spanDivisor);
    yTickPixels = static_cast<float>(yTickStep) * yScale;
    xScale = static_cast<float>(plotRect.right - plotRect.left) / static_cast<float>(stepDivisor);
    // Counts include both ends: a span of 75 with label step 10 gives ceilDiv(76, 10) = 8 labels.
    yLabelCount = ceilDiv(span + 1, yLabelStep);
    xLabelCount = ceilDiv(pointCount, xLabelStep);
    yTickCount = ceilDiv(span + 1, yTickStep);
    xTickCount = ceilDiv(pointCount, xTickStep);
}

// With startIndex 10, xScale 12.5 and index 13 the x offset is 37 after truncation; y grows upward
// from plotRect.bottom.
Point TrendChart::mapPoint(int index, int value) const {
    return {truncated(static_cast<float>(index - startIndex) * xScale) + plotRect.left,
            plotRect.bottom - truncated(static_cast<float>(value - yMin) * yScale)};
}

std::string TrendChart::issueLabel(std::int32_t issue, bool shortened) {
    // Shortening keeps the last four digits, so 12345 becomes 2345; shorter issues stay whole.
    if (issue == kForecastIssue) return kForecastLabel;
    std::string text = std::to_string(issue);
    if (shortened && static_cast<int>(text.size()) > kShortIssueDigits)
        text = text.substr(text.size() - kShortIssueDigits);
    return text;
}

// With outerRect 400 wide, a 40-pixel label centred at x 10 starts at 0 rather than -10, and one
// centred at 395 starts at 360.
int TrendChart::textLeft(int centreX, int textWidth) const {
    // Labels at the ends of the axis would be cut by the chart's own bitmap; they are moved inside it.
    return std::clamp(centreX - textWidth / 2, 0, std::max(outerRect.width() - textWidth, 0));
}

std::string TrendChart::valueText(int value) const {
    // Only values 1..100 can have text labels; an empty name gives an empty string, which the
    // callers skip.
    if (labelMode && value >= 1 && value <= kTrendLabelCount) return labels[value];
    return std::to_string(value);
}

void TrendChart::drawTitle(DrawSurface& s, const Font& font) const {
    if (title.empty()) return;
    const TextSize size = s.measureText(title, font);
    const int x = plotRect.left + (plotRect.right - plotRect.left - size.width) / 2;
    // With issue labels above the plot (xLabelPos 2) the title moves up one more text row so the
    // two do not overlap.
    const int y = xLabelPos == 1 ? plotRect.top - size.height - kTextGapPx
                                 : plotRect.top - 2 * size.height - 2 * kTextGapPx;
    s.text({x, y}, title, font);
}

void TrendChart::drawGrid(DrawSurface& s) const {
    if (!showGrid) return;
    const Pen pen{gridColor, 1, PenStyle::Solid};
    // Starts at k 2 so no grid line lies on the left axis; horizontal lines start above yMin for
    // the same reason.
    for (int k = 2; k <= xTickCount; ++k) {
        const int x = truncated(static_cast<float>(k - 1) * xScale) + plotRect.left;
        s.line({x, plotRect.top}, {x, plotRect.bottom}, pen);
    }
    for (int v = yMin + 1; v <= yMax; ++v) {
        // Lines follow multiples of yTickStep in value, not offsets from yMin: with yMin 3 and
        // step 2 they sit at 4, 6 and 8.
        if (v % yTickStep != 0) continue;
        const int y = plotRect.bottom - truncated(static_cast<float>(v - yMin) * yScale);
        s.line({plotRect.left, y}, {plotRect.right, y}, pen);
    }
}

// With many points even shortened issue labels are wider than the room between two major ticks; then only
// every n-th tick is labelled, so the labels stay readable instead of printing over one another.
int TrendChart::labelEvery(DrawSurface& s, const Font& font, bool shortLabels) const {
    // A widest label of 40 pixels plus the 6-pixel gap over a room of 3 × 12.5 = 37.5 gives
    // ceil(1.23) = 2, so every second major tick is labelled.
    const int widest = s.measureText(issueLabel(kWidestIssueNumber, shortLabels), font).width + kLabelGapPx;
    const float room = static_cast<float>(xLabelStep) * xScale;
    // A zero or negative scale cannot space labels, so every tick is then labelled.
    if (room <= 0.0F) return 1;
    return std::max(1, static_cast<int>(std::ceil(static_cast<float>(widest) / room)));
}

void TrendChart::drawAxes(DrawSurface& s, const Font& font, bool shortLabels) const {
    if (!showAxes) return;
    const Pen pen{axisColor, kAxisPenWidth, PenStyle::Solid};
    const int left = plotRect.left;
    const int bottom = plotRect.bottom;
    s.line({left, bottom}, {plotRect.right, bottom}, pen);
    s.line({left, plotRect.top}, {left, bottom}, pen);
    for (int k = 2; k <= xTickCount; ++k) {
        const int x = truncated(static_cast<float>(k - 1) * xScale) + left;
        s.line({x, bottom}, {x, bottom - kMinorTickPx}, pen);
    }
    Font xFont = font;
    xFont.colour = xLabelColor;
    const int every = labelEvery(s, xFont, shortLabels);
    for (int k = 2; k <= xLabelCount; ++k) {
        // Major tick k lies (k - 1) × xLabelStep points from the window start; the point on the
        // left axis gets no tick or label.
        const int x = truncated(static_cast<float>((k - 1) * xLabelStep) * xScale) + left;
        s.line({x, bottom}, {x, bottom - kMajorTickPx}, pen);
        const int index = (k - 1) * xLabelStep + startIndex;
        // Ticks past the last stored point stay unlabelled, and (k - 2) % every keeps the first
        // labelled tick and then each every-th one.
        if (index > lastIndex || (k - 2) % every != 0) continue;
        const std::string label = issueLabel(at(index).issue, shortLabels);
        const TextSize size = s.measureText(label, xFont);
        const int y = xLabelPos == 1 ? bottom + kTextGapPx : plotRect.top - size.height - kTextGapPx;
        s.text({textLeft(x, size.width), y}, label, xFont);
    }
    Font yFont = font;
    yFont.colour = yLabelColor;
    for (int v = yMin + 1; v <= yMax; ++v) {
        const int y = bottom - truncated(static_cast<float>(v - yMin) * yScale);
        // A value can get both a minor and a major tick; the longer major tick is drawn over the
        // minor one.
        if (v % yTickStep == 0) s.line({left, y}, {left + kMinorTickPx, y}, pen);
        if (v % yLabelStep != 0) continue;
        s.line({left, y}, {left + kMajorTickPx, y}, pen);
        const std::string label = valueText(v);
        if (label.empty()) continue;
        const TextSize size = s.measureText(label, yFont);
        s.text({left - kTextGapPx - size.width, y - size.height / 2}, label, yFont);
    }
}

void TrendChart::drawFrame(DrawSurface& s) const {
    const Pen pen{axisColor, kAxisPenWidth, PenStyle::Solid};
    const Rect& r = plotRect;
    s.line({r.left, r.top}, {r.right, r.top}, pen);
    s.line({r.right, r.top}, {r.right, r.bottom}, pen);
    s.line({r.left, r.bottom}, {r.right, r.bottom}, pen);
    s.line({r.left, r.top}, {r.left, r.bottom}, pen);
}

int TrendChart::lastVisible() const {
    return std::min(lastIndex, startIndex + pointCount - 1);
}

void TrendChart::drawLine(DrawSurface& s) const {
    const Pen pen{lineColor, 1, PenStyle::Solid};
    const int last = lastVisible();
    // Each segment joins point i to i + 1, so the loop stops one before the last visible index.
    for (int i = std::max(startIndex, 1); i < last; ++i)
        s.line(mapPoint(i, valueAt(i)), mapPoint(i + 1, valueAt(i + 1)), pen);
}

void TrendChart::drawMarkers(DrawSurface& s, const Font& font) const {
    const int last = lastVisible();
    Font valueFont = font;
    valueFont.colour = valueColor;
    for (int i = std::max(startIndex, 1); i <= last; ++i) {
        const int value = valueAt(i);
        const Point p = mapPoint(i, value);
        const Rect box{p.x - markerSize, p.y - markerSize, p.x + markerSize, p.y + markerSize};
        const Pen solid{markerColor, 1, PenStyle::Solid};
        const Pen hollow{markerColor, kHollowMarkerPenWidth, PenStyle::Solid};
        // A markerStyle outside 1..4 draws no marker but still draws the value text.
        switch (markerStyle) {
            case kMarkerFilledCircle:
                s.ellipse(box, solid, Brush{markerColor, false});
                break;
            case kMarkerFilledSquare:
                s.rectangle(box, solid, Brush{markerColor, false});
                break;
            case kMarkerHollowCircle:
                s.ellipse(box, hollow, Brush{kWhite, false});
                break;
            case kMarkerHollowSquare:
                s.rectangle(box, hollow, Brush{kWhite, false});
                break;
            default:
                break;
        }
        if (!showValues) continue;
        const std::string text = valueText(value);
        if (text.empty()) continue;
        const TextSize size = s.measureText(text, valueFont);
        // The value sits kValueGapPx above the marker's top edge and is kept inside the bitmap by
        // textLeft.
        s.text({textLeft(p.x, size.width), p.y - markerSize - kValueGapPx - size.height}, text, valueFont);
    }
}

void TrendChart::drawForecastBox(DrawSurface& s) const {
    // Drawn only when the window reaches the last stored point and that point carries the forecast
    // issue; the box is one x step wide, centred on it.
    if (lastIndex < 1 || startIndex + pointCount <= lastIndex) return;
    if (at(lastIndex).issue != kForecastIssue) return;
    const int x = mapPoint(lastIndex, valueAt(lastIndex)).x;
    const int half = truncated(xScale / 2);
    s.rectangle({x - half, plotRect.top, x + half, plotRect.bottom}, Pen{kRed, 1, PenStyle::Dot},
                Brush{kWhite, true});
}

void TrendChart::draw(DrawSurface& surface) const {
    if (!enabled || outerRect.width() <= 0 || outerRect.height() <= 0) return;
    // Drawing goes to an off-screen bitmap of outerRect's size, which is why plotRect is relative
    // to outerRect.
    std::unique_ptr<DrawSurface> bitmap = surface.createBitmap(outerRect.width(), outerRect.height());
    DrawSurface& s = *bitmap;
    const Font font;
    const int widest = s.measureText(kWidestIssue, font).width;
    // Issue labels are shortened when the room between labelled ticks, less the gap, is narrower
    // than a full label.
    const bool shortLabels =
        static_cast<float>(xLabelStep) * xScale - kLabelGapPx < static_cast<float>(widest);
    Font titleFont = font;
    titleFont.colour = axisColor;
    // The grid comes before the axes and frame so they are drawn over it, and the line before the
    // markers so the markers cover its joints.
    drawTitle(s, titleFont);
    drawGrid(s);
    drawAxes(s, font, shortLabels);
    drawFrame(s);
    drawLine(s);
    drawMarkers(s, font);
    drawForecastBox(s);
    surface.copyFrom(s, {0, 0, outerRect.width(), outerRect.height()}, outerRect, CopyMode::Copy);
}

void TrendChart::setCategoryLabels(const std::vector<std::string>& names) {
    // Names past the 100th are ignored; labels beyond the given names are cleared so earlier ones
    // do not show.
    const int count = std::min(static_cast<int>(names.size()), kTrendLabelCount);
    labelMode = 1;
    categoryCount = count;
    for (int v = 1; v <= kTrendLabelCount; ++v) labels[v] = v <= count ? names[v - 1] : std::string();
    // A y range of 0 .. n + 1 leaves an empty row below the first category and above the last.
    yMin = 0;
    yMax = count + 1;
}

void TrendChart::positionNewest() {
    // With lastIndex 100 and 61 points the window starts at 40.
    if (startIndex == 0) startIndex = std::max(1, lastIndex - pointCount + 1);
}

void TrendChart::chooseYRange(int mainCount) {
    ValueRange range;
    if (displayMode == kDisplayCompact) {
        // An unset start is read as the newest window, as positionNewest would set it, without
        // changing startIndex.
        const int start = startIndex != 0 ? startIndex : std::max(1, lastIndex - pointCount + 1);
        range = rangeMinMax(start, std::min(lastIndex, start + pointCount - 1));
        // A flat window would have span 0 and is widened upward: all values 3 with mainCount 5
        // give 3..7.
        if (range.min == range.max) range.max += mainCount - 1;
    } else {
        range = rangeMinMax(1, lastIndex);
        // Limited mode keeps the history's minimum but caps the top at yMaxLimit.
        if (displayMode == kDisplayLimited) range.max = yMaxLimit;
    }
    yMax = range.max;
    yMin = range.min;
}

bool TrendChart::zoomIn() {
    // Narrows the window by five points from the left and keeps its right end; refused when the
    // start would pass lastIndex or one point or fewer would remain.
    if (lastIndex < startIndex + kTrendZoomStep || pointCount - kTrendZoomStep <= 1) return false;
    pointCount -= kTrendZoomStep;
    startIndex += kTrendZoomStep;
    return true;
}

bool TrendChart::zoomOut() {
    // Widens the window by five points to the left; refused unless the new start stays above 1, so
    // a start of 6 cannot zoom out.
    if (startIndex - kTrendZoomStep <= 1) return false;
    pointCount += kTrendZoomStep;
    startIndex -= kTrendZoomStep;
    return true;
}

bool TrendChart::extendTo(int points) {
    // Needs at least two points and a history at least that long: start 40, 61 points and points
    // 80 give a start of 21.
    if (points <= 1 || lastIndex < points) return false;
    // Keeps the window's last point where it is; a window wider than the history before it starts at the
    // first draw instead of before it.
    startIndex = std::max(1, startIndex + pointCount - points);
    pointCount = points;
    return true;
}

ValueRange TrendChart::rangeMinMax(int from, int to) const {
    ValueRange range{kRangeStartMax, kRangeStartMin};
    for (int i = std::max(from, 1); i <= std::min(to, lastIndex); ++i) {
        range.max = std::max(range.max, valueAt(i));
        range.min = std::min(range.min, valueAt(i));
    }
    return range;
}

RunStats TrendChart::repeatRuns(int from, int to) const {
    return runs(*this, from, to, [](int previous, int value) { return value == previous; });
}

RunStats TrendChart::riseRuns(int from, int to) const {
    return runs(*this, from, to, [](int previous, int value) { return value > previous; });
}

RunStats TrendChart::fallRuns(int from, int to) const {
    // A value equal to the previous one extends a fall run as well as a lower one.
    return runs(*this, from, to, [](int previous, int value) { return value <= previous; });
}

int TrendChart::amplitudeAt(int index) const {
    // The first point has no predecessor and returns its own value.
    if (index >= 2) return std::abs(valueAt(index - 1) - valueAt(index));
    return valueAt(index);
}

// Counts the draws since the value last occurred: values 7, 3, 5, 2, 7 give 3 at index 5. A value
// not seen before gives index - 1, every earlier draw; an index below 1 gives 0.
int TrendChart::omissionAt(int index) const {
    if (index < 1) return 0;
    const int value = valueAt(index);
    int count = 0;
    for (int j = index - 1; j >= 1; --j) {
        if (valueAt(j) == value) return count;
        ++count;
    }
    return index - 1;
}

int TrendChart::omissionAmplitudeAt(int index) const {
    // The change in omission from the previous draw; at index 1 this is the omission itself, which
    // is 0.
    if (index > 1) return std::abs(omissionAt(index) - omissionAt(index - 1));
    return omissionAt(index);
}

}  // namespace qorvel
