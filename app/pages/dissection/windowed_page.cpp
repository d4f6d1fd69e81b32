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
    sb->setRange(0, 0);
}

int DissectionWindowedPage::firstItem() const {
    return sb->value();
}

void DissectionWindowedPage::opened() {
    autoScroll->stop();
    restart();
}

void DissectionWindowedPage::refresh() {
    const bool newest = sb->value() == sb->maximum();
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
        const QSignalBlocker block(sb);
        const int kept = sb->value();
        sb->setRange(0, last);
        sb->setPageStep(std::max(1, windowLength()));
        sb->setValue(newest ? last : std::clamp(kept, 0, last));
    }
    im->redraw();
}

}  // namespace qorvel
