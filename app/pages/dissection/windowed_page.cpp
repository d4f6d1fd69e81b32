#include "app/pages/dissection/windowed_page.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "ui/auto_scroll.h"
#include "ui/drawing_host.h"

namespace qorvel {

DissectionWindowedPage::DissectionWindowedPage(const DissectionState& state, const QString& caption,
                                               const QString& name, QWidget* parent)
    : DissectionChartWindow(state, caption, name, parent) {
    scrollBar_->setRange(0, 0);
}

int DissectionWindowedPage::firstItem() const {
    return scrollBar_->value();
}

void DissectionWindowedPage::opened() {
    autoScroll_->stop();
    restart();
}

void DissectionWindowedPage::refresh() {
    const bool newest = scrollBar_->value() == scrollBar_->maximum();
    recompute();
    placeWindow(newest);
}

void DissectionWindowedPage::restart() {
    recompute();
    placeWindow(true);
}

void DissectionWindowedPage::placeWindow(bool newest) {
    const int last = std::max(0, itemCount() - windowLength());
    {
        const QSignalBlocker block(scrollBar_);
        const int kept = scrollBar_->value();
        scrollBar_->setRange(0, last);
        scrollBar_->setPageStep(std::max(1, windowLength()));
        scrollBar_->setValue(newest ? last : std::clamp(kept, 0, last));
    }
    picture_->redraw();
}

}  // namespace qorvel
