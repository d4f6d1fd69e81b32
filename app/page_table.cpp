/*
 * Holds the page table as one constant array with a row per page. Each row carries the tab and
 * menu names and captions, a menu group, a status text, and a PageWindow whose four function
 * pointers create, find and forget the page's global instance. pageTable hands out the whole
 * array, and pageInfo finds a row by its id.
 */
#include "app/page_table.h"

#include "app/page.h"
#include "app/pages/banker_kill/banker_kill_page.h"
#include "app/pages/dissection/dissection_page.h"
#include "app/pages/filter/filter_page.h"
#include "app/pages/indicators/indicators_page.h"
#include "app/pages/more_charts/more_charts_page.h"
#include "app/pages/settings/settings_page.h"
#include "app/pages/statistics/statistics_page.h"
#include "app/pages/trend/trend_page.h"

namespace qorvel {
namespace {

// Instantiated once per page class and its global pointer. The lambdas capture nothing, because
// they reach the instance through the template argument, so they convert to the plain function
// pointers PageWindow holds. create stores the new page in the global before returning it. forget
// only clears the pointer and deletes nothing.
template <class P, P*& instance>
constexpr PageWindow windowOf() {
    return {[]() -> QWidget* {
                instance = new P();
                return instance;
            },
            []() -> QWidget* { return instance; }, []() -> Page* { return instance; },
            [] { instance = nullptr; }};
}

// Menu group of the dissection row, which has no menu entry of its own: its menu name and caption
// are empty.
constexpr int kOpenedByAnotherPage = -1;

constexpr PageInfo kPages[] = {
    {PageId::trend, "ts_fxd", " 综合分析", "n_fxd", "综合分析", 1, "综合分析", true,
     windowOf<TrendPage, trendPage>()},
    {PageId::moreCharts, "ts_moredb", "更多图表", "n_moredb", "更多图表", 1, "更多图表", true,
     windowOf<MoreChartsPage, moreChartsPage>()},
    {PageId::filter, "ts_zh", "超强组号", "n_zh", "超强组号", 0, "超强组号", false,
     windowOf<FilterPage, filterPage>()},
    {PageId::indicators, "ts_zbpx", "指标管理", "n_zbpx", "指标管理", 3, "指标管理", false,
     windowOf<IndicatorsPage, indicatorsPage>()},
    {PageId::dissection, "ts_zbpxz", "指标剖析", "", "", kOpenedByAnotherPage, "", false,
     windowOf<DissectionPage, dissectionPage>()},
    {PageId::bankerKill, "ts_tdsh", "定胆杀号", "n_tdsh", "定胆杀号", 4, "定胆杀号", true,
     windowOf<BankerKillPage, bankerKillPage>()},
    {PageId::statistics, "ts_tjq", "统计区", "n_tjq", "统计区", 2, "统计区", true,
     windowOf<StatisticsPage, statisticsPage>()},
    {PageId::settings, "ts_set", "设置", "n_set", "设置", 6, "设置", false,
     windowOf<SettingsPage, settingsPage>()},
};

}  // namespace

std::span<const PageInfo> pageTable() {
    return kPages;
}

const PageInfo& pageInfo(PageId id) {
    for (const PageInfo& info : kPages)
        if (info.id == id) return info;
    // Reached only for an id with no row, and then it falls back to the first row (trend). Each of
    // the eight PageId values has a row above, so the loop always finds its row.
    return kPages[0];
}

}  // namespace qorvel
