// 遗漏次数统计图: per value of the series range its longest, shortest, average, last and current omission
// over the counted draws, in value order or sorted by one of them, a page of values at a time.
#pragma once

#include "app/pages/dissection/statistics_page.h"

namespace qorvel {

class DissectionOmissionCountPage : public DissectionStatisticsPage {
  public:
    DissectionOmissionCountPage(const DissectionState& state, QWidget* parent);

    OmissionMeasure sortMeasure() const;
    const OmissionStatistics& statistics() const { return stats_; }
    const std::vector<ValueOmissions>& shownValues() const { return shown_; }

  protected:
    void recompute() override;
    BarChartModel buildModel() override;

  private:
    QComboBox* sortMeasureBox_ = nullptr;   // the measure the sort buttons sort by
    QPushButton* recountButton_ = nullptr;  // 重新统计

    OmissionStatistics stats_;
    std::vector<ValueOmissions> shown_;
};

}  // namespace qorvel
