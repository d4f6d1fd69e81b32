/*
 * Shows whether each draw of the window is odd, prime or big, as three 0/1 charts stacked in
 * thirds. recompute derives the three series, and the middle value shown in the label, from the
 * series range.
 */
#include "app/pages/dissection/feature_page.h"

#include <QHBoxLayout>
#include <QLabel>

#include "ui/label_width.h"

namespace qorvel {

DissectionFeaturePage::DissectionFeaturePage(const DissectionState& state, QWidget* parent)
    : DissectionChartPage(state, QStringLiteral("特征图"), QStringLiteral("tzt"), parent) {
    middleLabel_ = new QLabel(this);
    middleLabel_->setObjectName("l_tzt_middle");
    letTextOverflow(middleLabel_);
    controls()->addSpacing(16);
    controls()->addWidget(middleLabel_);
    controls()->addStretch(1);
}

void DissectionFeaturePage::recompute() {
    // The middle value comes from the widened range and is handed to every featureSeries call.
    middle_ = featureMiddle(state_.range);
    oddEven_ = featureSeries(state_.input.series, FeatureKind::OddEven, middle_);
    prime_ = featureSeries(state_.input.series, FeatureKind::PrimeComposite, middle_);
    big_ = featureSeries(state_.input.series, FeatureKind::BigSmall, middle_);
    // The label is set here, so it follows the range on both opened() and refresh().
    middleLabel_->setText(QStringLiteral("中间值是:") + QString::number(middle_));
}

// Values 0 and 1 on a 0…2 axis so the value labels of the upper row stay inside each chart.
void DissectionFeaturePage::draw(DrawSurface& surface, int width, int height) {
    const std::string& title = state_.input.title;
    chart(surface, width, height, oddEven_, title + "的奇偶(1:奇 0:偶)", PairLayout::UpperThird, 0, 2);
    chart(surface, width, height, prime_, title + "的质合(1:质 0:合)", PairLayout::MiddleThird, 0, 2);
    chart(surface, width, height, big_, title + "的大小(1:大 0:小)", PairLayout::LowerThird, 0, 2);
}

}  // namespace qorvel
