// SpreadView: the sub-page 离中量 — the mean, the standard deviation or the coefficient of variation of
// every draw's main numbers.
#pragma once

#include "app/pages/trend/image/image_view.h"
#include "core/analysis/trend/image_series.h"

class QRadioButton;

namespace qorvel {

class SpreadView : public ImageView {
  public:
    explicit SpreadView(QWidget* parent = nullptr);

    SpreadMode mode() const;

  protected:
    int seriesLength() const override;
    void render(DrawSurface& surface, int width, int height) override;

  private:
    QRadioButton* meanRadio_ = nullptr;       // "平均量"
    QRadioButton* deviationRadio_ = nullptr;  // "标准差"
    QRadioButton* variationRadio_ = nullptr;  // "离散系数"
};

}  // namespace qorvel
