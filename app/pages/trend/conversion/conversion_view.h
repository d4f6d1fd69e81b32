// ConversionView: the sub-page "转换法杀号" of the trend analysis page, with its two tabs "转换表" (the
// conversions of one indicator's history and the tools on one column) and "转换法杀号" (the kill sheet).
#pragma once

#include "app/pages/trend/trend_sub_page.h"

class QTabWidget;

namespace qorvel {

class ConversionTableTab;
class ConversionKillTab;

class ConversionView : public TrendSubPage {
  public:
    ConversionView(TrendPage* page, QWidget* parent);

    // The tab in front is built again from the history.
    void refresh() override;

  private:
    QTabWidget* tabs_ = nullptr;
    ConversionTableTab* tableTab_ = nullptr;
    ConversionKillTab* killTab_ = nullptr;
};

}  // namespace qorvel
