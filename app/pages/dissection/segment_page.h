// 按期数分段走势: the history cut into segments of the chosen length, moved by the position offset, with one
// statistic per segment charted for a window of up to 20 segments.
#pragma once

#include <vector>

#include "app/pages/dissection/windowed_page.h"
#include "core/analysis/dissection/dissection_segments.h"

class QComboBox;

namespace qorvel {

class DissectionSegmentPage : public DissectionWindowedPage {
  public:
    DissectionSegmentPage(const DissectionState& state, QWidget* parent);

    int segmentLength() const;
    int segmentOffset() const;
    SegmentContent content() const;
    const std::vector<Segment>& segments() const { return segments_; }
    std::string chartTitle() const;

  protected:
    int itemCount() const override { return static_cast<int>(segments_.size()); }
    int windowLength() const override { return kSegmentChartWindow; }
    void recompute() override;
    void draw(DrawSurface& surface, int width, int height) override;

  private:
    QComboBox* segmentLengthBox_ = nullptr;  // segment length, 50 … 2
    QComboBox* offsetBox_ = nullptr;         // position offset, 10 … −10
    QComboBox* contentBox_ = nullptr;        // 区段总和 … 相同个数

    std::vector<Segment> segments_;
};

}  // namespace qorvel
