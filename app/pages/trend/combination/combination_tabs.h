// The four indicator-combination sub-pages of the trend analysis page (指标组合, 形态走势, 形态图表,
// 指标拼图), each in its own file.
#pragma once

class QTabWidget;

namespace qorvel {

class TrendPage;

// Inserts the four sub-pages into the page's tab control right after 扩展系列一 (at the end when that
// sub-page is missing), in their tab order.
void addCombinationTabs(TrendPage* page, QTabWidget* subPages);

}  // namespace qorvel
