// MoreChartsPage: the more charts page, docked into the tab "更多图表". Its page control holds the sheets
// built so far: "综合形态", "关联分析", "相生相克" and the chart sheets "特性分布", "扩展图表" and
// "田野走势图".
#pragma once

#include <QWidget>

#include "app/page.h"

class QTabWidget;

namespace qorvel {

class MoreChartsAssociationPage;
class MoreChartsChartPage;
class MoreChartsPairPage;
class MoreChartsPatternPage;

class MoreChartsPage : public QWidget, public Page {
  public:
    explicit MoreChartsPage(QWidget* parent = nullptr);

    // The issue combos of 相生相克 are filled again, the field chart returns to its first style; the first
    // sheet is selected and filled again.
    void pageShown() override;
    void pageClosed() override;
    void typeChanged(bool reloaded) override;
    void historyChanged() override;

  private:
    QTabWidget* sheetTabs_ = nullptr;
    MoreChartsPatternPage* patternSheet_ = nullptr;
    MoreChartsAssociationPage* associationSheet_ = nullptr;
    MoreChartsPairPage* pairSheet_ = nullptr;
    MoreChartsChartPage* featureChartSheet_ = nullptr;
    MoreChartsChartPage* extendedChartSheet_ = nullptr;
    MoreChartsChartPage* fieldChartSheet_ = nullptr;

    // Rebuilds the shown sheet.
    void refreshShown();
};

inline MoreChartsPage* moreChartsPage = nullptr;

}  // namespace qorvel
