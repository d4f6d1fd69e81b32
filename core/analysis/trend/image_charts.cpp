/*
 * Draws the trend charts onto a surface through one shared ChartAxes record: the per-position
 * remainder charts stacked down the picture, the main-number gap chart, the spread chart, and the
 * value/amplitude pairs of the omission and extension views. Each drawer turns its window into the
 * rows that exist with shownDraws. placeChart or ChartAxes::chartPair then sets the record's
 * ranges, labels and origin, the axes are drawn, and rows and values are mapped to pixels through
 * that same record. The axes must therefore be placed before any point is drawn. Values are
 * clamped to the axis range before plotting, and a forecast last row is passed on as such to the
 * point and box drawing.
 */
#include "core/analysis/trend/image_charts.h"

#include <algorithm>
#include <cmath>

#include "core/text/number_text.h"

namespace qorvel {
namespace {

// This string is only measured, so that every issue label gets the same size.
constexpr const char* kSampleIssue = "2006001";
constexpr int kAxisMarginPx = 60;   // axis length = picture width - margin
constexpr int kOriginGapPx = 10;    // between the widest y label and the y axis
constexpr int kFullTopPx = 20;      // a chart over the whole picture: axis top
constexpr int kFullBottomPx = 40;   // and room under the axis for the issue labels
constexpr int kStackTitlePx = 24;   // a stacked chart: room for its title above the axis
constexpr int kStackGapPx = 8;      // under a stacked chart without issue labels
constexpr int kStackIssuesPx = 24;  // under the last stacked chart, which carries the issue labels
constexpr int kValueLabelGapPx = 5;
constexpr int kNumberLabelGapPx = 3;
// Every third draw carries an issue label, and the x major tick matches that spacing.
constexpr int kIssueLabelEvery = 3;
constexpr int kGapYStep = 2;  // 间隔分析 labels every second number: 3, 5, …
constexpr Colour kGapPairColour = kRed;

struct YAxis {
    int from = 0, to = 0, minor = 1, major = 1;
    std::vector<std::string> labels;  // one per labelled tick from the first above the origin
};

// The draws of a window that exist in the history, 1-based and inclusive; empty when last < first.
struct Shown {
    int first = 1, last = 0;
    int count() const { return std::max(0, last - first + 1); }
};

Shown shownDraws(int total, int first, int length) {
    Shown s;
    // first is kept inside 1…total, and the window is cut at the last draw. Total 100, first 95
    // and length 10 give 95…100, six draws; an empty history gives 1…0, which holds none.
    s.first = std::clamp(first, 1, std::max(total, 1));
    s.last = std::min(total, s.first + std::max(length, 0) - 1);
    return s;
}

bool isForecastRow(const DrawStore& store, int row) {
    // Only the last row can be the forecast row.
    return row == store.count() && store.row(row).fields[0] == kForecastIssue;
}

// Issue labels of the labelled x ticks: tick k stands at draw xFrom + 3k.
std::vector<std::string> issueLabels(const DrawStore& store, int xFrom, const Shown& shown) {
    std::vector<std::string> labels;
    // Example: xFrom 49 with draws 50…100 labels rows 52, 55, …, 100. A labelled row before
    // shown.first gets an empty label, so the ticks stay in step.
    for (int row = xFrom + kIssueLabelEvery; row <= shown.last; row += kIssueLabelEvery)
        labels.push_back(row >= shown.first ? std::to_string(store.row(row).fields[0]) : std::string());
    return labels;
}

// Sets the record up for one chart: x over `steps` draws from xFrom, y as given, the axes between
// axisTop and originY, the issue labels under the labelled x ticks.
void placeChart(ChartAxes& a, DrawSurface& s, int width, int axisTop, int originY, int xFrom, int steps,
                const std::vector<std::string>& issues, const YAxis& y) {
    const Font font;
    a.xMinor = 1;
    a.xMajor = kIssueLabelEvery;
    a.xFrom = xFrom;
    a.xTo = xFrom + steps;
    a.yFrom = y.from;
    a.yTo = y.to;
    a.yMinor = y.minor;
    a.yMajor = y.major;
    // The record is shared by successive charts, so the previous chart's labels are cleared first.
    // x labels take slots 1… and y labels take the slots after kCoordinateYLabelBase, each capped
    // at its maximum count.
    for (auto& label : a.labels) label.clear();
    const int xLabels = std::min<int>(static_cast<int>(issues.size()), kCoordinateMaxXLabels);
    for (int k = 1; k <= xLabels; ++k) a.labels[k] = issues[k - 1];
    a.xLabelCount = static_cast<std::uint16_t>(xLabels);
    const int yLabels = std::min<int>(static_cast<int>(y.labels.size()), kCoordinateMaxYLabels);
    const TextSize issueSize = s.measureText(kSampleIssue, font);
    a.issueLabelWidth = issueSize.width;
    a.issueLabelHeight = issueSize.height;
    a.yLabelWidth = 0;
    a.yLabelHeight = issueSize.height;
    for (int k = 1; k <= yLabels; ++k) {
        a.labels[kCoordinateYLabelBase + k] = y.labels[k - 1];
        a.yLabelWidth = std::max(a.yLabelWidth, s.measureText(y.labels[k - 1], font).width);
    }
    a.yLabelCount = static_cast<std::uint16_t>(yLabels);
    // The origin sits right of the widest y label, so a longer label shifts the whole chart right.
    a.originX = a.yLabelWidth + kOriginGapPx;
    a.originY = originY;
    // Width and height never fall below 1, so a picture smaller than the margins still gives a
    // positive axis.
    a.width = static_cast<float>(std::max(width - kAxisMarginPx, 1));
    a.height = static_cast<float>(std::max(originY - axisTop, 1));
    a.update();
}

void textCentredAbove(DrawSurface& s, Point p, const std::string& text, const Font& font) {
    const TextSize size = s.measureText(text, font);
    // The text is centred over the point, with its bottom kValueLabelGapPx above the top of the
    // point's disc.
    s.text({p.x - size.width / 2, p.y - kCoordinatePointRadius - kValueLabelGapPx - size.height}, text, font);
}

void textCentredAt(DrawSurface& s, Point centre, const std::string& text, const Font& font) {
    const TextSize size = s.measureText(text, font);
    s.text({centre.x - size.width / 2, centre.y - size.height / 2}, text, font);
}

int roundEven(double v) {
    // Under the default rounding mode, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<int>(std::nearbyint(v));
}

// Values outside the axis range are drawn at its edge, so nothing lands over a title or a neighbour.
int64_t clampToAxis(const ChartAxes& a, int64_t value) {
    // Using min and max allows an axis whose from value lies above its to value.
    return std::clamp(value, std::min(a.yFrom, a.yTo), std::max(a.yFrom, a.yTo));
}

std::vector<SeriesPoint> windowOf(const std::vector<int32_t>& issues, const std::vector<int32_t>& values,
                                  const Shown& shown) {
    std::vector<SeriesPoint> points;
    // Row i of the window is element i − 1, so issues and values must reach at least shown.last.
    for (int i = shown.first; i <= shown.last; ++i)
        points.push_back({issues[static_cast<std::size_t>(i - 1)], values[static_cast<std::size_t>(i - 1)]});
    return points;
}

// The top of a value chart: the largest value, at least one above the bottom so the axis has a height.
int chartTop(const std::vector<int32_t>& values, int bottom) {
    // Example: values {0, 0} over bottom 0 give a top of 1, while {3, 7} give 7.
    int top = bottom + 1;
    for (int32_t v : values) top = std::max(top, static_cast<int>(v));
    return top;
}

}  // namespace

int lastWindowStart(int total, int length) {
    // Gives the start of a window of `length` draws that ends at the last draw: 100 draws with
    // length 30 give 71. A length below 1 counts as 1, and the start never falls below 1.
    return std::max(1, total - std::max(length, 1) + 1);
}

void drawRemainderCharts(DrawSurface& surface, int width, int height, ChartAxes& axes,
                         const RemainderChartOptions& options) {
    // The picture is cleared before any early return, so a missing store leaves a white surface.
    surface.fill({0, 0, width, height}, kWhite);
    if (!options.store || !options.params) return;
    const DrawStore& store = *options.store;
    const int modulus = options.modulus;
    const std::vector<std::vector<int>> values = positionRemainders(store, *options.params, modulus);
    const int positions = static_cast<int>(values.size());
    if (positions == 0 || modulus < 1) return;
    const Shown shown = shownDraws(store.count(), options.window.first, options.window.length);
    // The axis reaches one unit above the largest remainder so the value written over a top point stays
    // under the chart's title.
    YAxis y{0, modulus, 1, 1, {}};
    // The labels run from 1 to modulus − 1: modulus 3 gives labels 1 and 2 and leaves the top
    // tick, 3, bare.
    for (int v = 1; v < modulus; ++v) y.labels.push_back(std::to_string(v));
    const Font font;
    const Pen linePen{kBlack, 1, PenStyle::Solid};
    for (int k = 0; k < positions; ++k) {
        const bool last = k + 1 == positions;
        // Both band edges are computed from k, so the bands stay adjacent without rounding gaps:
        // 600 px over 7 positions gives 0…85, 85…171, and so on.
        const int areaTop = k * height / positions;
        const int areaBottom = (k + 1) * height / positions;
        // Only the lowest chart carries issue labels, so it keeps more room below its axis.
        placeChart(axes, surface, width, areaTop + kStackTitlePx,
                   areaBottom - (last ? kStackIssuesPx : kStackGapPx), shown.first, shown.count(),
                   last ? issueLabels(store, shown.first, shown) : std::vector<std::string>{}, y);
        axes.drawAxes(surface, "主号" + std::to_string(k + 1));
        const std::vector<int>& position = values[static_cast<std::size_t>(k)];
        // position is 0-based while rows are 1-based, so the value of row − 1 is position[row −
        // 2]. The segments are drawn before the points, so the points are painted over the lines.
        for (int row = shown.first + 1; row <= shown.last; ++row)
            surface.line(axes.pointPixel(row - 1, position[row - 2]), axes.pointPixel(row, position[row - 1]),
                         linePen);
        for (int row = shown.first; row <= shown.last; ++row) {
            const int v = position[static_cast<std::size_t>(row - 1)];
            const Point p =
                axes.plotPoint(surface, row, v, kCoordinatePointRadius, isForecastRow(store, row));
            textCentredAbove(surface, p, std::to_string(v), font);
        }
    }
}

std::vector<int> gapPositions(int pair, int mainCount) {
    std::vector<int> positions;
    // Pair 0 shows all positions, highest first. Any other pair picks item pair − 1 of
    // gapPairItems and returns the higher position first. A pair out of range, or one naming a
    // position beyond mainCount, yields nothing to draw.
    if (pair == 0) {
        for (int k = mainCount; k >= 1; --k) positions.push_back(k);
        return positions;
    }
    const auto& items = gapPairItems();
    if (pair < 0 || pair > static_cast<int>(items.size())) return positions;
    const auto [a, b] = items[static_cast<std::size_t>(pair - 1)];
    if (a > mainCount || b > mainCount) return positions;
    return {std::max(a, b), std::min(a, b)};
}

void drawGapChart(DrawSurface& surface, int width, int height, ChartAxes& axes,
                  const GapChartOptions& options) {
    surface.fill({0, 0, width, height}, kWhite);
    if (!options.store || !options.params) return;
    const DrawStore& store = *options.store;
    const TypeParams& params = *options.params;
    const int pair = options.pair;
    const Shown shown = shownDraws(store.count(), options.window.first, options.window.length);
    // y runs from 1 to mainTo (at least 2), labelled every second number: mainTo 33 gives 3, 5, …,
    // 33.
    YAxis y{1, std::max(params.mainTo, 2), 1, kGapYStep, {}};
    for (int v = y.from + kGapYStep; v <= y.to; v += kGapYStep) y.labels.push_back(std::to_string(v));
    // One free step on each side keeps the first and last bars off the axis and inside the picture.
    const int xFrom = shown.first - 1;
    placeChart(axes, surface, width, kFullTopPx, height - kFullBottomPx, xFrom, shown.count() + 1,
               issueLabels(store, xFrom, shown), y);
    // The caption is 全部显示 for pair 0; otherwise it is the item's two positions joined by an
    // underscore.
    const std::string caption =
        pair == 0 ? std::string("全部显示")
                  : std::to_string(gapPairItems()[static_cast<std::size_t>(pair - 1)].first) + "_" +
                        std::to_string(gapPairItems()[static_cast<std::size_t>(pair - 1)].second);
    axes.drawAxes(surface, "主号间隔（" + caption + "）");

    const std::vector<int> positions = gapPositions(pair, params.mainCount);
    Font white;
    white.colour = kWhite;
    const Font black;
    for (int row = shown.first; row <= shown.last; ++row) {
        const GapRow g = gapRow(store, params, row);
        const int x = axes.pointPixel(row, y.from).x;
        if (isForecastRow(store, row)) axes.drawForecastBox(surface, x);
        auto yOf = [&](int position) {
            return axes.pointPixel(row, clampToAxis(axes, g.numbers[static_cast<std::size_t>(position - 1)]))
                .y;
        };
        auto colourOf = [&](int position) {
            if (pair != 0) return kGapPairColour;
            const GapColour c = gapPositionColour(position);
            return rgbColour(c.r, c.g, c.b);
        };
        // A row with fewer numbers than mainCount draws nothing, since positions index up to
        // mainCount.
        if (static_cast<int>(g.numbers.size()) < params.mainCount) continue;
        if (options.marking == GapMarking::Gaps) {
            // Highest position first: each lower bar covers the part below its own number, so bar k shows
            // the segment between numbers k − 1 and k, where its gap is written.
            for (std::size_t i = 0; i < positions.size(); ++i) {
                // Example: position 6 at 30 and position 5 at 22. Bar 6 reaches from 30 down to
                // the axis, then bar 5 covers it up to 22, leaving 22…30 of bar 6 visible; 8 is
                // written halfway between.
                const int k = positions[i];
                const int top = yOf(k);
                surface.rectangle({x - kGapBarWidth / 2, top, x + kGapBarWidth / 2, axes.originY},
                                  Pen{kWhite, 1, PenStyle::Solid}, Brush{colourOf(k), false});
                // The lowest position has no number below it, so it gets no gap text.
                if (i + 1 == positions.size()) continue;
                const int below = positions[i + 1];
                // Numbers of a damaged draw can lie anywhere in 32 bits, and so can their gap.
                const int64_t gap = int64_t{g.numbers[static_cast<std::size_t>(k - 1)]} -
                                    g.numbers[static_cast<std::size_t>(below - 1)];
                textCentredAt(surface, {x, (top + yOf(below)) / 2}, std::to_string(gap), white);
            }
            continue;
        }
        // In line mode, a vertical segment joins each position's number to the next higher
        // position's number, coloured by the higher position.
        for (std::size_t i = 0; i + 1 < positions.size(); ++i)
            surface.line({x, yOf(positions[i + 1])}, {x, yOf(positions[i])},
                         Pen{colourOf(positions[i]), kGapLineWidth, PenStyle::Solid});
        // With fewer than two positions there is nothing to join, and no points are drawn either.
        if (positions.size() < 2) continue;
        for (int k : positions) {
            const int number = g.numbers[static_cast<std::size_t>(k - 1)];
            const Point p = axes.plotPoint(surface, row, clampToAxis(axes, number), kCoordinatePointRadius);
            const std::string text = twoDigitText(number);
            const TextSize size = surface.measureText(text, black);
            // Each two-digit label sits right of its disc, vertically centred on it.
            surface.text({p.x + kCoordinatePointRadius + kNumberLabelGapPx, p.y - size.height / 2}, text,
                         black);
        }
    }
}

void drawSpreadChart(DrawSurface& surface, int width, int height, ChartAxes& axes,
                     const SpreadChartOptions& options) {
    surface.fill({0, 0, width, height}, kWhite);
    if (!options.store || !options.params) return;
    const DrawStore& store = *options.store;
    const Shown shown = shownDraws(store.count(), options.window.first, options.window.length);
    // spreadAxis supplies the whole y axis for the mode. Unlike the gap chart, this x range has no
    // free steps at its sides.
    const SpreadAxis spread = spreadAxis(options.mode);
    const YAxis y{spread.yFrom, spread.yTo, spread.minorStep, spread.majorStep, spread.labels};
    placeChart(axes, surface, width, kFullTopPx, height - kFullBottomPx, shown.first, shown.count(),
               issueLabels(store, shown.first, shown), y);
    axes.drawAxes(surface, options.title);
    if (spread.referenceAbove >= 0) {
        // A dashed red line is drawn referenceAbove units over the origin, across the axis width;
        // a negative value means no line.
        const int ry = axes.originY - roundEven(spread.referenceAbove * axes.yScale);
        surface.line({axes.originX, ry}, {axes.originX + roundEven(axes.width), ry},
                     Pen{kRed, 1, PenStyle::Dash});
    }
    std::vector<SpreadPoint> points;
    for (int row = shown.first; row <= shown.last; ++row)
        points.push_back(spreadPoint(store, *options.params, row, options.mode));
    auto pixel = [&](std::size_t i) {
        return axes.pointPixel(shown.first + static_cast<int>(i), clampToAxis(axes, points[i].plotted));
    };
    const Pen linePen{kBlack, 1, PenStyle::Solid};
    for (std::size_t i = 1; i < points.size(); ++i) surface.line(pixel(i - 1), pixel(i), linePen);
    const Font font;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int row = shown.first + static_cast<int>(i);
        const Point p = axes.plotPoint(surface, row, clampToAxis(axes, points[i].plotted),
                                       kCoordinatePointRadius, isForecastRow(store, row));
        // The first point of the window carries no label.
        if (i > 0) textCentredAbove(surface, p, points[i].label, font);
    }
}

void drawOmissionTrend(DrawSurface& surface, int width, int height, ChartAxes& axes,
                       const OmissionTrendOptions& options) {
    // A missing entry list is charted as empty.
    static const std::vector<OmissionEntry> kNoEntries;
    const std::vector<OmissionEntry>& entries = options.entries ? *options.entries : kNoEntries;
    std::vector<int32_t> issues, omissions, amplitudes;
    for (const OmissionEntry& e : entries) {
        issues.push_back(e.issue);
        omissions.push_back(e.omission);
        amplitudes.push_back(e.amplitude);
    }
    // The window length is fixed at kOmissionTrendWindow.
    const Shown shown = shownDraws(static_cast<int>(entries.size()), options.first, kOmissionTrendWindow);
    // Each axis top comes from every entry, not just the shown ones, so moving the window keeps
    // the scale. Omissions fill the upper half and amplitudes the lower half.
    axes.chartPair(surface, {.imageWidth = width,
                             .imageHeight = height,
                             .yMin = 0,
                             .yMax = chartTop(omissions, 0),
                             .title = omissionTrendTitle(options.number),
                             .layout = PairLayout::UpperHalf,
                             .points = windowOf(issues, omissions, shown),
                             .firstIndex = shown.first});
    axes.chartPair(surface, {.imageWidth = width,
                             .imageHeight = height,
                             .yMin = 0,
                             .yMax = chartTop(amplitudes, 0),
                             .title = omissionAmplitudeTitle(options.number),
                             .layout = PairLayout::LowerHalf,
                             .points = windowOf(issues, amplitudes, shown),
                             .firstIndex = shown.first});
}

std::string extensionValueTitle(const std::string& code) {
    return code;
}
std::string extensionAmplitudeTitle(const std::string& code) {
    return code + "的振幅";
}

void drawExtensionCharts(DrawSurface& surface, int width, int height, ChartAxes& axes,
                         const ExtensionChartOptions& options) {
    static const ValueSeries kNoSeries;
    const ValueSeries& series = options.series ? *options.series : kNoSeries;
    // The window is measured on values, so issues and amplitudes must be at least as long.
    const Shown shown =
        shownDraws(static_cast<int>(series.values.size()), options.window.first, options.window.length);
    int lowest = 0;
    // The value chart starts at the smallest value of the whole series (0 when the series is
    // empty), while amplitudes start at 0.
    if (!series.values.empty()) lowest = *std::min_element(series.values.begin(), series.values.end());
    axes.chartPair(surface, {.imageWidth = width,
                             .imageHeight = height,
                             .yMin = lowest,
                             .yMax = chartTop(series.values, lowest),
                             .title = extensionValueTitle(options.title),
                             .layout = PairLayout::UpperHalf,
                             .points = windowOf(series.issues, series.values, shown),
                             .firstIndex = shown.first});
    axes.chartPair(surface, {.imageWidth = width,
                             .imageHeight = height,
                             .yMin = 0,
                             .yMax = chartTop(series.amplitudes, 0),
                             .title = extensionAmplitudeTitle(options.title),
                             .layout = PairLayout::LowerHalf,
                             .points = windowOf(series.issues, series.amplitudes, shown),
                             .firstIndex = shown.first});
}

}  // namespace qorvel
