/*
 * Counts how often each value occurred over the span in recompute. Each build then orders the
 * counts, cuts the current page out of them and keeps it in shown_ before turning it into the bar
 * chart.
 */
#include "app/pages/dissection/count_chart_page.h"

#include <QHBoxLayout>

#include "core/analysis/dissection/dissection_statistics_charts.h"

namespace qorvel {

DissectionCountChartPage::DissectionCountChartPage(const DissectionState& state, QWidget* parent)
    : DissectionStatisticsPage(state, QStringLiteral("出现次数统计图"), QStringLiteral("cxcs"), parent) {
    addCountPercentChoice();
    addSortButtons(true);
    addPaging();
    controls()->addStretch(1);
}

void DissectionCountChartPage::recompute() {
    stats_ = occurrenceStatistics(state_.input.series, span(), state_.range);
    // The number of pages follows from the number of counted values and kCountChartPageSize.
    setItemCount(static_cast<int>(stats_.values.size()), kCountChartPageSize);
}

BarChartModel DissectionCountChartPage::buildModel() {
    const std::vector<ValueCount> ordered = orderedCounts(stats_.values, order());
    const PageSlice slice = currentSlice();
    shown_.assign(ordered.begin() + slice.first, ordered.begin() + slice.first + slice.size);
    return occurrenceChart(shown_, stats_.draws, stats_.outside, percentages(),
                           state_.input.title + "的出现次数统计图", spanCaption());
}

}  // namespace qorvel
