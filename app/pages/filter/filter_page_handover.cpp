// The filter page's side of the hand-over surface: the entry points through which other pages add
// conditions with a dialog or a picker, the direct appends, and the placing of a formula.
#include <QTabWidget>

#include "app/app_state.h"
#include "app/pages/filter/condition_pages.h"
#include "app/pages/filter/custom_indicator_tab.h"
#include "app/pages/filter/filter_page.h"
#include "app/pages/filter/self_set_tab.h"
#include "app/pages/filter/tail_set_tab.h"
#include "ui/platform.h"

namespace qorvel {
namespace {

const char* const kBlueCustomExportedMessage =
    "过滤设置成功。该项过滤设置是在超强组号的蓝号过滤自定义指标中实现的，可在超强组号的蓝号过滤自定义指标的列"
    "表框中查看。";
const char* const kZoneCustomExportedMessage =
    "过滤设置成功。该项过滤设置是在超强组号的副区过滤自定义指标中实现的，可在超强组号的副区过滤自定义指标的列"
    "表框中查看。";

}  // namespace

bool FilterPage::addSelfSetThroughDialog(const std::vector<int>& numbers) {
    SelfSetTab& tab = conditionPages_->selfSetTab();
    const auto added = tab.addThroughDialog(numbers);
    if (!added) return false;
    showMessage(QString::fromStdString(selfSetExportedMessage(*added)), this);
    tab.switchListOn();
    return true;
}

bool FilterPage::addTailSetThroughDialog(const std::vector<int>& digits) {
    TailSetTab& tab = conditionPages_->tailSetTab();
    const auto added = tab.addThroughDialog(digits);
    if (!added) return false;
    showMessage(QString::fromStdString(tailSetExportedMessage(*added)), this);
    tab.switchListOn();
    return true;
}

bool FilterPage::addCustomThroughPicker(const QString& formula, int rangeStart, int rangeEnd,
                                        int currentValue) {
    const auto added =
        conditionPages_->customTab().addThroughPicker(formula, rangeStart, rangeEnd, currentValue);
    if (!added) return false;
    showMessage(QString::fromStdString(customExportedMessage(*added)), this);
    return true;
}

bool FilterPage::addSpecialCustomThroughPicker(const QString& formula, int rangeStart, int rangeEnd,
                                               int currentValue) {
    CustomIndicatorTab* tab = specialZones_.customTab();
    if (!tab) return false;
    const auto added = tab->addThroughPicker(formula, rangeStart, rangeEnd, currentValue);
    if (!added) return false;
    const bool blue = workspace().params.specialCount == 1;
    showMessage(QString::fromUtf8(blue ? kBlueCustomExportedMessage : kZoneCustomExportedMessage), this);
    return true;
}

AddResult FilterPage::appendSelfSetCondition(const SelfSetCondition& condition, const std::string& listLine) {
    return conditionPages_->selfSetTab().append(condition, listLine);
}

AddResult FilterPage::appendCustomCondition(handover::CustomList list,
                                            const CustomIndicatorCondition& condition,
                                            const std::string& listLine) {
    CustomIndicatorTab* tab =
        list == handover::CustomList::Special ? specialZones_.customTab() : &conditionPages_->customTab();
    return tab ? tab->append(condition, listLine) : AddResult{};
}

void FilterPage::placeFormulaInFilter(const QString& formula) {
    CustomIndicatorTab* customTab = &conditionPages_->customTab();
    customTab->setFormula(formula);
    // Every tab page on the way up to the window becomes the current one, so the formula field is in front.
    for (QWidget* child = customTab; child && child->parentWidget(); child = child->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(child->parentWidget()->parentWidget());
        if (tabs && tabs->indexOf(child) >= 0) tabs->setCurrentWidget(child);
    }
}

void FilterPage::switchOnCustomConditions() {
    conditionPages_->customTab().clickSwitchOn();
}

}  // namespace qorvel
