/*
 * Gives the chart sub-pages a window of draws: the combo sets its length and the scroll bar's
 * value is its first draw. Sub-classes supply recompute and draw; opened and refresh recompute
 * before placing the window, and chart hands the window's points to the axes.
 */
#include "app/pages/dissection/chart_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QScrollBar>
#include <algorithm>

#include "ui/auto_scroll.h"
#include "ui/drawing_host.h"

namespace qorvel {

DissectionChartPage::DissectionChartPage(const DissectionState& state, const QString& caption,
                                         const QString& name, QWidget* parent)
    : DissectionChartWindow(state, caption, name, parent) {
    windowBox_ = new QComboBox(this);
    windowBox_->setObjectName("cb_" + name + "_qs");
    // Items for 36, 41, … 66 draws, each carrying its draw count as the item data that windowDraws
    // reads.
    for (int n = kFewestWindowDraws; n <= kMostWindowDraws; n += kWindowDrawsStep)
        windowBox_->addItem(QStringLiteral("显示%1期").arg(n), n);
    controls()->addWidget(windowBox_);
    connect(windowBox_, &QComboBox::currentIndexChanged, this, [this] { placeWindow(true); });
}

int DissectionChartPage::windowDraws() const {
    return windowBox_->currentData().toInt();
}

int DissectionChartPage::firstDraw() const {
    return scrollBar_->value();
}

int DissectionChartPage::lastDraw() const {
    // Clamped to the series' count so that a window near the end, or one longer than the series,
    // stops at the last draw.
    return std::min(state_.count(), firstDraw() + windowDraws() - 1);
}

void DissectionChartPage::opened() {
    autoScroll_->stop();
    recompute();
    placeWindow(false);
    // placeWindow(false) has already set the range for the new series, so this start taken from
    // the cursor row is not clamped to the previous series' range.
    scrollBar_->setValue(openingFirstDraw(state_.input.cursorRow, state_.count(), windowDraws()));
}

void DissectionChartPage::refresh() {
    recompute();
    placeWindow(true);
}

void DissectionChartPage::placeWindow(bool keepFirst) {
    const int kept = scrollBar_->value();
    // Example: 100 draws and a 36-draw window give 65 as the last possible first draw; a series
    // shorter than the window still gets 1.
    const int last = std::max(1, state_.count() - windowDraws() + 1);
    scrollBar_->setRange(1, last);
    scrollBar_->setPageStep(windowDraws());
    if (keepFirst) scrollBar_->setValue(std::clamp(kept, 1, last));
    picture_->redraw();
}

std::vector<SeriesPoint> DissectionChartPage::windowPoints(const std::vector<int32_t>& values) const {
    std::vector<SeriesPoint> points;
    for (int i = firstDraw(); i <= lastDraw() && i <= static_cast<int>(values.size()); ++i)
        points.push_back(
            {state_.issues[static_cast<std::size_t>(i - 1)], values[static_cast<std::size_t>(i - 1)]});
    return points;
}

void DissectionChartPage::chart(DrawSurface& surface, int width, int height,
                                const std::vector<int32_t>& values, const std::string& title,
                                PairLayout layout, int64_t yMin, int64_t yMax) {
    if (values.empty()) return;
    axes_.chartPair(surface, {.imageWidth = width,
                              .imageHeight = height,
                              .yMin = yMin,
                              .yMax = std::max(yMax, yMin + 1),
                              .title = title,
                              .layout = layout,
                              .points = windowPoints(values),
                              .firstIndex = firstDraw()});
}

}  // namespace qorvel
