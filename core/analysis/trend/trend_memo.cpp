#include "core/analysis/trend/trend_memo.h"

namespace qorvel {
namespace {

RunLengths lengthsOf(const RunStats& runs) {
    return {runs.current, runs.max, runs.min};
}

std::string chartLine(const std::string& title, const TrendChart& chart, const IndexRange& range) {
    if (range.from > range.to) return trendMemoLine(title, 0, 0, {}, {}, {});
    const ValueRange values = chart.rangeMinMax(range.from, range.to);
    return trendMemoLine(title, values.min, values.max, lengthsOf(chart.repeatRuns(range.from, range.to)),
                         lengthsOf(chart.riseRuns(range.from, range.to)),
                         lengthsOf(chart.fallRuns(range.from, range.to)));
}

}  // namespace

TrendChart trendChartOf(const std::vector<int32_t>& issues, const std::vector<int32_t>& values) {
    TrendChart chart;
    chart.resize(static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        chart.series[i + 1] = {i < issues.size() ? issues[i] : 0, values[i]};
    return chart;
}

std::array<std::string, 3> trendMemoLines(const TrendSeries& series, const IndexRange& range) {
    const TrendChart indicator = trendChartOf(series.issues, series.values);
    const TrendChart feature = trendChartOf(series.issues, series.features);
    const bool empty = range.from > range.to;
    return {chartLine(series.indicatorTitle, indicator, range),
            chartLine(series.featureTitle, feature, range),
            trendMemoRangeLine(empty ? 0 : indicator.at(range.from).issue,
                               empty ? 0 : indicator.at(range.to).issue)};
}

}  // namespace qorvel
