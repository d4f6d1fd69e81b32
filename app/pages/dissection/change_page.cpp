/*
 * Builds the three-chart page. recompute derives the change and tail series from the handed-over
 * series, and draw stacks the series, its changes and its tails in the upper, middle and lower
 * thirds over the same window of draws.
 */
#include "app/pages/dissection/change_page.h"

#include <QHBoxLayout>

namespace qorvel {

DissectionChangePage::DissectionChangePage(const DissectionState& state, QWidget* parent)
    : DissectionChartPage(state, QStringLiteral("变化量及尾数图"), QStringLiteral("blws"), parent) {
    controls()->addStretch(1);
}

void DissectionChangePage::recompute() {
    changes_ = changeSeries(state_.input.series);
    tails_ = shownSeries(state_.input.series, ChartKind::Tail, kMinRemainderDivisor);
}

// Each chart keeps the y range of its whole series so scrolling does not rescale it.
void DissectionChangePage::draw(DrawSurface& surface, int width, int height) {
    const std::string& title = state_.input.title;
    const SeriesRange values = seriesExtremes(state_.input.series, state_.mainCount);
    const SeriesRange changes = seriesExtremes(changes_, state_.mainCount);
    const SeriesRange tails = seriesExtremes(tails_, state_.mainCount);
    // yMax is one above the largest value, so a series whose values run 3…9 is charted on 3…10.
    chart(surface, width, height, state_.input.series, title, PairLayout::UpperThird, values.min,
          int64_t{values.max} + 1);
    chart(surface, width, height, changes_, title + "的变化量", PairLayout::MiddleThird, changes.min,
          int64_t{changes.max} + 1);
    chart(surface, width, height, tails_, title + "的尾数", PairLayout::LowerThird, tails.min,
          int64_t{tails.max} + 1);
}

}  // namespace qorvel
