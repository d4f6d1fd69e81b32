/*
 * Creates the five image sub-pages with the tab control as their parent, names them and appends
 * them as tabs.
 */
#include "app/pages/trend/image_views.h"

#include <QTabWidget>

#include "app/pages/trend/image/extension_view.h"
#include "app/pages/trend/image/gap_view.h"
#include "app/pages/trend/image/omission_trend_view.h"
#include "app/pages/trend/image/remainder_view.h"
#include "app/pages/trend/image/spread_view.h"

namespace qorvel {

void addImageViewTabs(QTabWidget* subPages) {
    struct Tab {
        QWidget* view;
        const char* name;
        const char* caption;
    };
    // The array order is the tab order; each view is parented to the tab control when it is
    // created.
    const Tab tabs[] = {
        {new ExtensionView(subPages), "ts_kzxl1", "扩展系列一"},
        {new RemainderView(subPages), "ts_zhysz", "主号余数图"},
        {new GapView(subPages), "ts_jgfx", "间隔分析"},
        {new OmissionTrendView(subPages), "ts_zhylzs", "主号遗漏走势"},
        {new SpreadView(subPages), "ts_lzl", "离中量"},
    };
    for (const Tab& t : tabs) {
        // The object name is set before the tab is added, so the view can be found by name once it
        // is in the tabs.
        t.view->setObjectName(t.name);
        subPages->addTab(t.view, QString::fromUtf8(t.caption));
    }
}

}  // namespace qorvel
