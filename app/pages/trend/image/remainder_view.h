// RemainderView: the sub-page 主号余数图 — the remainder of each main-number position by 3, 4 or 5, one
// small chart per position stacked top to bottom.
#pragma once

#include "app/pages/trend/image/image_view.h"

class QRadioButton;

namespace qorvel {

class RemainderView : public ImageView {
  public:
    explicit RemainderView(QWidget* parent = nullptr);

    int modulus() const;

  protected:
    int seriesLength() const override;
    void render(DrawSurface& surface, int width, int height) override;

  private:
    QRadioButton* byThreeRadio_ = nullptr;  // "除三余数"
    QRadioButton* byFourRadio_ = nullptr;   // "除四余数"
    QRadioButton* byFiveRadio_ = nullptr;   // "除五余数"
};

}  // namespace qorvel
