/*
 * Owns the special-zone state of the filter page and its three tabs. The condition sets, the
 * special result set and the dual result set are created and reset in the constructor. The tabs
 * exist only after addTabs, so startAfresh, customTab and the visibility and caption calls need
 * addTabs to have run first. startAfresh resets the state and then makes every tab redraw from it.
 */
#include "app/pages/filter/special_zones.h"

#include <QTabWidget>

#include "app/app_state.h"
#include "app/pages/filter/dual_zone_tab.h"
#include "app/pages/filter/single_special_tab.h"
#include "app/pages/filter/special_zone_tab.h"
#include "core/combos/dual_match.h"
#include "core/combos/special_conditions.h"
#include "core/combos/special_filter.h"
#include "ui/platform.h"

namespace qorvel {

// Keeping the members in unique_ptr lets the header use incomplete types. The destructor is
// therefore defined in this file, where the types are complete.
SpecialZones::SpecialZones()
    : conditions_(std::make_unique<SpecialConditionFiles>()),
      results_(std::make_unique<SpecialResultSet>()),
      dualResults_(std::make_unique<DualResultSet>()) {
    conditions_->blue.reset();
    conditions_->zone.reset(workspace().params);
}

SpecialZones::~SpecialZones() = default;

void SpecialZones::addTabs(FilterPage& page, QTabWidget* tabs) {
    tabs_ = tabs;
    blueTab_ = new SingleSpecialTab(page, tabs);
    tabs->addTab(blueTab_, fromUtf8(workspace().specialLabel()) + QStringLiteral("过滤"));
    zoneTab_ = new SpecialZoneTab(page, tabs);
    tabs->addTab(zoneTab_, QStringLiteral("副区过滤"));
    dualTab_ = new DualZoneTab(page, tabs);
    tabs->addTab(dualTab_, QStringLiteral("双区匹配"));
}

void SpecialZones::startAfresh() {
    conditions_->blue.reset();
    conditions_->zone.reset(workspace().params);
    results_->clear();
    dualResults_->clear();
    // refreshForType runs before refresh, so the type-dependent layout is in place before the
    // values are written into it.
    blueTab_->refreshForType();
    blueTab_->refresh();
    blueTab_->showResults();
    zoneTab_->refresh();
    zoneTab_->showResults();
    dualTab_->showNewSet();
}

CustomIndicatorTab* SpecialZones::customTab() const {
    switch (workspace().params.specialCount) {
        case 1:
            return blueTab_->customTab();
        case 2:
            return zoneTab_->customTab();
        default:
            return nullptr;
    }
}

QWidget* SpecialZones::tab(FilterSpecialTab tab) const {
    switch (tab) {
        case FilterSpecialTab::SpecialFilter:
            return zoneTab_;
        case FilterSpecialTab::SingleSpecialFilter:
            return blueTab_;
        case FilterSpecialTab::DualZoneMatch:
            return dualTab_;
    }
    // This is reached only for a value outside the three enumerators.
    return nullptr;
}

void SpecialZones::setTabVisible(FilterSpecialTab tab, bool visible) {
    QWidget* page = this->tab(tab);
    // A tab that is not in tabs_ has index -1 and is left alone.
    const int index = page ? tabs_->indexOf(page) : -1;
    if (index >= 0) tabs_->setTabVisible(index, visible);
}

bool SpecialZones::tabVisible(FilterSpecialTab tab) const {
    QWidget* page = this->tab(tab);
    const int index = page ? tabs_->indexOf(page) : -1;
    return index >= 0 && tabs_->isTabVisible(index);
}

void SpecialZones::applyTabVisibility(const SpecialTabVisibility& visibility) {
    // The rules hold references into visibility, and an unset optional skips its tab. For example,
    // only dualZoneMatch set to false hides just the match tab.
    const std::pair<const std::optional<bool>&, FilterSpecialTab> tabRules[] = {
        {visibility.specialFilter, FilterSpecialTab::SpecialFilter},
        {visibility.singleSpecialFilter, FilterSpecialTab::SingleSpecialFilter},
        {visibility.dualZoneMatch, FilterSpecialTab::DualZoneMatch},
    };
    for (const auto& [visible, tab] : tabRules)
        if (visible) setTabVisible(tab, *visible);
}

void SpecialZones::setSingleSpecialCaption(const QString& caption) {
    tabs_->setTabText(tabs_->indexOf(blueTab_), caption);
}

}  // namespace qorvel
