#include "app/pages/trend/combination/combination_tabs.h"

#include <QTabWidget>

#include "app/pages/trend/combination/group_view.h"
#include "app/pages/trend/combination/mosaic_view.h"
#include "app/pages/trend/combination/pattern_table_view.h"
#include "app/pages/trend/combination/pattern_trend_view.h"

namespace qorvel {

namespace {
constexpr const char* kPrecedingTab = "ts_kzxl1";  // 扩展系列一
}  // namespace

void addCombinationTabs(TrendPage* page, QTabWidget* subPages) {
    struct Tab {
        QWidget* view;
        const char* name;
        const char* caption;
    };
    const Tab tabs[] = {
        {new GroupView(page, subPages), "ts_zbzhfx", "指标组合"},
        {new PatternTrendView(page, subPages), "ts_zbzhxt", "形态走势"},
        {new PatternTableView(page, subPages), "ts_xttb", "形态图表"},
        {new MosaicView(page, subPages), "ts_zbpt", "指标拼图"},
    };
    QWidget* preceding = subPages->findChild<QWidget*>(kPrecedingTab);
    int at =
        preceding && subPages->indexOf(preceding) >= 0 ? subPages->indexOf(preceding) + 1 : subPages->count();
    for (const Tab& t : tabs) {
        t.view->setObjectName(t.name);
        subPages->insertTab(at++, t.view, QString::fromUtf8(t.caption));
    }
}

}  // namespace qorvel
