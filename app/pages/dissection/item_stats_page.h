// 分项统计: how many of the counted draws fall in each category of the series values — odd/even,
// prime/composite, the zones of the value range or the remainders by k — as counts or percentages.
#pragma once

#include "app/pages/dissection/statistics_page.h"

class QRadioButton;

namespace qorvel {

class DissectionItemStatsPage : public DissectionStatisticsPage {
  public:
    DissectionItemStatsPage(const DissectionState& state, QWidget* parent);

    ItemGrouping grouping() const;
    // The zone count or divisor of the chosen grouping.
    int parameter() const;
    const ItemStatistics& statistics() const { return stats_; }

  protected:
    void recompute() override;
    BarChartModel buildModel() override;

  private:
    QRadioButton* oddEvenRadio_ = nullptr;         // 奇偶
    QRadioButton* primeCompositeRadio_ = nullptr;  // 质合
    QRadioButton* zonesRadio_ = nullptr;           // 分区 n
    QComboBox* zoneCountBox_ = nullptr;
    QRadioButton* remainderRadio_ = nullptr;  // 除 k
    QComboBox* divisorBox_ = nullptr;

    ItemStatistics stats_;
};

}  // namespace qorvel
