/*
 * Charts one statistic per segment of the history. segmentSeries() cuts the series into segments
 * of the chosen length, moved by the chosen offset, and computes the chosen content for each
 * segment. Changing any of the three combos calls restart() on the windowed base page. draw()
 * hands the segments, the base page's firstItem() and a window of kSegmentChartWindow to
 * drawSegmentChart().
 */
#include "app/pages/dissection/segment_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "ui/drawing_host.h"

namespace qorvel {

DissectionSegmentPage::DissectionSegmentPage(const DissectionState& state, QWidget* parent)
    : DissectionWindowedPage(state, QStringLiteral("按期数分段走势"), QStringLiteral("fdzs"), parent) {
    segmentLengthBox_ = new QComboBox(this);
    segmentLengthBox_->setObjectName("cb_fdzs_length");
    // Each item stores its length as data, and segmentLength() reads that data rather than the
    // text.
    for (int n : segmentLengthChoices()) segmentLengthBox_->addItem(QString::number(n), n);
    segmentLengthBox_->setCurrentIndex(segmentLengthBox_->findData(kDefaultSegmentLength));
    offsetBox_ = new QComboBox(this);
    offsetBox_->setObjectName("cb_fdzs_offset");
    // Offsets are listed from the largest down to the smallest, so a combo index alone does not
    // give the offset; segmentOffset() reads the item data.
    for (int o = kLargestSegmentOffset; o >= kSmallestSegmentOffset; --o)
        offsetBox_->addItem(QString::number(o), o);
    offsetBox_->setCurrentIndex(offsetBox_->findData(kDefaultSegmentOffset));
    contentBox_ = new QComboBox(this);
    contentBox_->setObjectName("cb_fdzs_content");
    for (const std::string& name : segmentContentNames()) contentBox_->addItem(QString::fromStdString(name));
    controls()->addWidget(new QLabel(QStringLiteral("每段期数:"), this));
    controls()->addWidget(segmentLengthBox_);
    controls()->addWidget(new QLabel(QStringLiteral("位置偏移:"), this));
    controls()->addWidget(offsetBox_);
    controls()->addWidget(new QLabel(QStringLiteral("显示内容:"), this));
    controls()->addWidget(contentBox_);
    controls()->addStretch(1);
    // Any of the three settings changes the segments, so each one restarts the page.
    for (QComboBox* combo : {segmentLengthBox_, offsetBox_, contentBox_})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { restart(); });
}

int DissectionSegmentPage::segmentLength() const {
    return segmentLengthBox_->currentData().toInt();
}

int DissectionSegmentPage::segmentOffset() const {
    return offsetBox_->currentData().toInt();
}

SegmentContent DissectionSegmentPage::content() const {
    // The combo index is the SegmentContent value, because items were added in
    // segmentContentNames() order; an empty combo gives the first content.
    return static_cast<SegmentContent>(std::max(0, contentBox_->currentIndex()));
}

// For example, a title T with length 10 gives T + "每10期分段的" + the content caption.
std::string DissectionSegmentPage::chartTitle() const {
    return state_.input.title + "每" + std::to_string(segmentLength()) + "期分段的" +
           contentBox_->currentText().toStdString();
}

void DissectionSegmentPage::recompute() {
    segments_ =
        segmentSeries(state_.input.series, state_.issues, segmentLength(), segmentOffset(), content());
}

void DissectionSegmentPage::draw(DrawSurface& surface, int width, int height) {
    // The chart starts at the base page's first item and shows up to kSegmentChartWindow segments.
    drawSegmentChart(surface, width, height, axes_,
                     {.segments = &segments_,
                      .inTenths = false,
                      .first = firstItem(),
                      .shown = kSegmentChartWindow,
                      .title = chartTitle()});
}

}  // namespace qorvel
