/*
 * Wires the frame that every image sub-page shares. A ChartFrame owns the drawing host, the scroll
 * bar and the window combo, and this class stacks them under a control bar and forwards their
 * accessors. The frame asks seriesLength for its range and requests a redraw when it moves, and
 * the host's renderer calls the subclass's render. A non-spontaneous show goes through refresh and
 * seriesChanged, which rebuild the data, re-range the scroll bar and redraw.
 */
#include "app/pages/trend/image/image_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/pages/trend/chart_frame.h"
#include "core/analysis/trend/image_series.h"
#include "ui/drawing_host.h"

namespace qorvel {

ImageView::ImageView(const QString& group, QWidget* parent) : QWidget(parent) {
    bar_ = new QHBoxLayout;
    bar_->setContentsMargins(0, 0, 0, 0);
    frame_ = new ChartFrame(
        this, group, kOmissionTrendWindow, [this] { return seriesLength(); }, [this] { host()->redraw(); });
    // These lambdas dispatch virtually only when they are called, which is after the subclass is
    // fully built. That is why they reach its overrides even though they are set up in the base
    // constructor.
    host()->setRenderer([this](DrawSurface& s, int w, int h) { render(s, w, h); });
    // The host's popup holds "保存图片…".
    host()->setPopupMenu(new QMenu(this));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addLayout(bar_);
    column->addWidget(host(), 1);
    column->addWidget(scrollBar());
}

DrawingHost* ImageView::host() const {
    return frame_->host();
}

QScrollBar* ImageView::scrollBar() const {
    return frame_->scrollBar();
}

QComboBox* ImageView::windowBox() const {
    return frame_->windowBox();
}

void ImageView::addWindowChoice(QBoxLayout* into) {
    (into ? into : bar_)->addWidget(frame_->makeWindowChoice());
}

int ImageView::firstShown() const {
    return frame_->firstShown();
}

int ImageView::windowLength() const {
    return frame_->windowLength();
}

void ImageView::refresh() {
    seriesChanged();
}

void ImageView::seriesChanged() {
    // A hidden view does nothing here: its next non-spontaneous show runs refresh, which rebuilds
    // anyway.
    if (!isVisible()) return;
    rebuild();
    frame_->rangeScrollBar(true);
    host()->redraw();
}

void ImageView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window coming back from the task bar shows the same data; a sub-page being selected rebuilds.
    if (!event->spontaneous()) refresh();
}

}  // namespace qorvel
