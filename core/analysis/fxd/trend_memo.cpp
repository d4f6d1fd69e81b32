/*
 * Turns a trend series into three memo lines. The first two give the value range and the current,
 * longest and shortest repeat, rise and fall runs of the indicator and feature charts; the third
 * gives the issues at both ends of the range. Each chart is rebuilt from the series' vectors every
 * time.
 */
#include "analysis/fxd/trend_memo.h"

namespace qorvel {
namespace {

RunLengths lengthsOf(const RunStats& runs) {
    return {runs.current, runs.max, runs.min};
}

std::string chartLine(const std::string& title, const t_s_zsd& chart, const IndexRange& range) {
    // An empty range (from > to) writes a line of zeros without querying the chart.
    if (range.from > range.to) return trendMemoLine(title, 0, 0, {}, {}, {});
    const ValueRange values = chart.RangeMinMax(range.from, range.to);
    return trendMemoLine(title, values.min, values.max, lengthsOf(chart.RepeatRuns(range.from, range.to)),
                         lengthsOf(chart.RiseRuns(range.from, range.to)),
                         lengthsOf(chart.FallRuns(range.from, range.to)));
}

}  // namespace

t_s_zsd trendChartOf(const std::vector<int32_t>& issues, const std::vector<int32_t>& values) {
    t_s_zsd chart;
    chart.Resize(static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        chart.series[i + 1] = {i < issues.size() ? issues[i] : 0, values[i]};
    return chart;
}

std::array<std::string, 3> trendMemoLines(const TrendSeries& series, const IndexRange& range) {
    const t_s_zsd indicator = trendChartOf(series.issues, series.values);
    const t_s_zsd feature = trendChartOf(series.issues, series.features);
    // The issue bounds come from the indicator chart; an empty range writes 0 to 0.
    const bool empty = range.from > range.to;
    return {chartLine(series.indicatorTitle, indicator, range),
            chartLine(series.featureTitle, feature, range),
            trendMemoRangeLine(empty ? 0 : indicator.At(range.from).issue,
                               empty ? 0 : indicator.At(range.to).issue)};
}

}  // namespace qorvel
