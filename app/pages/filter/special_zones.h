// SpecialZones: the special-zone half of the filter page — the conditions of the two special filter tabs,
// the special result set they fill, the dual result set the matching builds from it and the main result
// set, the random source of the matching, and the three tabs that show them: the special label + "过滤",
// "副区过滤" and "双区匹配". Which of the tabs are shown follows the type.
#pragma once

#include <memory>
#include <random>

#include "core/types/special_tabs.h"

class QString;
class QTabWidget;
class QWidget;

namespace qorvel {

class CustomIndicatorTab;
class DualResultSet;
class DualZoneTab;
class FilterPage;
class SingleSpecialTab;
class SpecialResultSet;
class SpecialZoneTab;
struct SpecialConditionFiles;

// The tabs of the page whose visibility follows the special-number count of the type.
enum class FilterSpecialTab { SpecialFilter /*副区过滤*/, SingleSpecialFilter, DualZoneMatch /*双区匹配*/ };

class SpecialZones {
  public:
    // Every special condition starts off and empty.
    SpecialZones();
    ~SpecialZones();

    // Creates the three tabs over the page's state and appends them to `tabs`, in the order above.
    void addTabs(FilterPage& page, QTabWidget* tabs);

    SpecialConditionFiles& conditions() { return *conditions_; }
    SpecialResultSet& results() { return *results_; }
    DualResultSet& dualResults() { return *dualResults_; }
    std::mt19937& random() { return random_; }

    // The special range changes with the type: the conditions and results start afresh and every tab
    // shows them.
    void startAfresh();
    // The custom-indicator tab of the special zone the type filters: "蓝号过滤" with one special number,
    // "副区过滤" with two; nullptr with more.
    CustomIndicatorTab* customTab() const;

    void setTabVisible(FilterSpecialTab tab, bool visible);
    bool tabVisible(FilterSpecialTab tab) const;
    // Shows and hides the tabs as the rule for a type says (unset entries stay as they are).
    void applyTabVisibility(const SpecialTabVisibility& visibility);
    // The caption of the single-special-number tab: the special label + "过滤".
    void setSingleSpecialCaption(const QString& caption);

  private:
    QWidget* tab(FilterSpecialTab tab) const;

    std::unique_ptr<SpecialConditionFiles> conditions_;
    std::unique_ptr<SpecialResultSet> results_;
    std::unique_ptr<DualResultSet> dualResults_;
    std::mt19937 random_{std::random_device{}()};
    QTabWidget* tabs_ = nullptr;
    SingleSpecialTab* blueTab_ = nullptr;
    SpecialZoneTab* zoneTab_ = nullptr;
    DualZoneTab* dualTab_ = nullptr;
};

}  // namespace qorvel
