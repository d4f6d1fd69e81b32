/*
 * Draws a window of a dissection series together with its chosen moving averages on one coordinate
 * chart. The chart axes object is laid out from the window's points and then maps each (draw
 * index, tenths) pair to a pixel. Each selected span's average is then drawn over it as coloured
 * segments. The window is given by a 1-based first draw and a length, and is cut to the series.
 */
#include "core/analysis/dissection/dissection_average_chart.h"

#include <algorithm>
#include <utility>

#include "core/analysis/dissection/dissection_series.h"

namespace qorvel {

namespace {

constexpr int kAveragePenWidth = 2;

}  // namespace

Colour averageColour(int spanIndex) {
    static constexpr Colour colours[] = {kGreen, kPurple, rgbColour(255, 140, 0), kRed, kBlue};
    // An index past the five colours takes the last one, and a negative index takes the first.
    return colours[std::clamp(spanIndex, 0, static_cast<int>(std::size(colours)) - 1)];
}

// The frame comes from the coordinate chart of the series itself; without the regular line that chart is
// drawn on a scratch bitmap only to place the axes, which are then drawn alone.
void drawAverageChart(DrawSurface& surface, int width, int height, ChartAxes& axes,
                      const AverageChartInput& in) {
    if (!in.series || !in.issues || in.series->empty()) return;
    const int count = static_cast<int>(in.series->size());
    // The window's start is clamped into 1…count and its end is cut at the last draw. For example,
    // 40 draws with first 30 and a length of 36 give draws 30…40.
    const int first = std::clamp(in.first, 1, count);
    const int last = std::min(count, first + in.draws - 1);
    std::vector<SeriesPoint> points;
    // Issues are indexed like the series, so `issues` must hold at least as many entries as the
    // series.
    for (int i = first; i <= last; ++i)
        points.push_back(
            {(*in.issues)[static_cast<std::size_t>(i - 1)], (*in.series)[static_cast<std::size_t>(i - 1)]});
    ChartPairOptions chart{.imageWidth = width,
                           .imageHeight = height,
                           .yMin = in.yMin,
                           .yMax = in.yMax,
                           .title = in.title,
                           .layout = PairLayout::Full,
                           .points = std::move(points),
                           .firstIndex = first};
    if (in.regular) {
        axes.chartPair(surface, chart);
    } else {
        auto scratch = surface.createBitmap(width, height);
        axes.chartPair(*scratch, chart);
        surface.fill({0, 0, width, height}, kWhite);
        axes.drawAxes(surface, in.title);
    }
    for (std::size_t s = 0; s < kAverageSpans.size(); ++s) {
        if (!in.spans[s]) continue;
        const AverageSeries avg = movingAverage(*in.series, kAverageSpans[s]);
        const Pen pen{averageColour(static_cast<int>(s)), kAveragePenWidth, PenStyle::Solid};
        // Segment i joins draw i-1 to draw i at their averaged tenths. Average arrays are indexed
        // by draw - 1, and a segment is skipped where either end has no average.
        for (int i = first + 1; i <= last; ++i) {
            const auto a = static_cast<std::size_t>(i - 2), b = static_cast<std::size_t>(i - 1);
            if (!avg.present[a] || !avg.present[b]) continue;
            surface.line(axes.pointPixel(i - 1, avg.tenths[a]), axes.pointPixel(i, avg.tenths[b]), pen);
        }
    }
}

}  // namespace qorvel
