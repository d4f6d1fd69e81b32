// 余数走势图: the series value mod k over the window for a group of two or three moduli, one chart each.
#pragma once

#include <array>

#include "app/pages/dissection/chart_page.h"

namespace qorvel {

class DissectionRemainderPage : public DissectionChartPage {
  public:
    DissectionRemainderPage(const DissectionState& state, QWidget* parent);

    // The moduli of the chosen group.
    std::vector<int> divisors() const;

  protected:
    void recompute() override;
    void draw(DrawSurface& surface, int width, int height) override;

  private:
    QComboBox* divisorGroupBox_ = nullptr;

    std::vector<std::vector<int32_t>> remainders_;
};

}  // namespace qorvel
