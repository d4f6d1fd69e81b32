#include "app/pages/trend/chart_frame.h"

#include <QComboBox>
#include <QScrollBar>
#include <algorithm>

#include "core/analysis/trend/image_charts.h"
#include "core/analysis/trend/image_series.h"
#include "ui/drawing_host.h"

namespace qorvel {

ChartFrame::ChartFrame(QWidget* owner, const QString& group, int defaultLength, SeriesLength seriesLength,
                       std::function<void()> moved)
    : QObject(owner),
      owner_(owner),
      group_(group),
      defaultLength_(defaultLength),
      seriesLength_(std::move(seriesLength)),
      moved_(std::move(moved)) {
    host_ = new DrawingHost(owner);
    host_->setObjectName("i_" + group);
    host_->setCrosshairEnabled(true);
    scrollBar_ = new QScrollBar(Qt::Horizontal, owner);
    scrollBar_->setObjectName("sb_" + group);
    scrollBar_->setRange(1, 1);
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this] { moved_(); });
    connect(host_, &DrawingHost::wheelStepped, scrollBar_,
            [this](int steps) { scrollBar_->setValue(scrollBar_->value() + steps); });
}

QComboBox* ChartFrame::makeWindowChoice() {
    windowBox_ = new QComboBox(owner_);
    windowBox_->setObjectName("cb_" + group_ + "_qs");
    for (int n : kWindowChoices) windowBox_->addItem(QStringLiteral("显示%1期").arg(n), n);
    connect(windowBox_, &QComboBox::currentIndexChanged, this, [this] {
        rangeScrollBar(false);
        moved_();
    });
    return windowBox_;
}

int ChartFrame::firstShown() const {
    return scrollBar_->value();
}

int ChartFrame::windowLength() const {
    return windowBox_ ? windowBox_->currentData().toInt() : defaultLength_;
}

// The scroll bar offers every start that keeps the window full. A window at its newest draws stays there
// when its length changes; otherwise the first draw stays where it was, as far as it can.
void ChartFrame::rangeScrollBar(bool newest) {
    const int last = lastWindowStart(seriesLength_(), windowLength());
    const bool atEnd = newest || scrollBar_->value() >= scrollBar_->maximum();
    const QSignalBlocker quiet(scrollBar_);
    scrollBar_->setRange(1, last);
    scrollBar_->setPageStep(windowLength());
    scrollBar_->setValue(atEnd ? last : std::min(scrollBar_->value(), last));
}

bool ChartFrame::scrollStep(int direction) {
    const int before = scrollBar_->value();
    scrollBar_->setValue(before + direction);
    return scrollBar_->value() != before;
}

}  // namespace qorvel
