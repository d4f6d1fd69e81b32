// The one surface through which a page acts on another page: the filter page's entry points and direct
// appends, the dissection hand-overs, the dialogs one page lends another and the check that no filter run
// is working. Pages include this header, never another page's header or folder.
#pragma once
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/combos/filter_conditions.h"
#include "core/combos/value_criteria.h"
#include "core/engine/dissection_input.h"

class QWidget;

namespace qorvel::handover {

// ---- the filter page "超强组号" ----

// True, after showing `busyMessage` over `parent`, while a filter run works on its thread; every hand-over
// to the filter page and every pass over the shared history asks this first.
[[nodiscard]] bool filterRunning(QWidget* parent, const char* busyMessage);
// The texts of that check: before a hand-over to the filter, before a filter assistant's pass.
inline constexpr const char* kBusyBeforeHandOver = "正在过滤，请等过滤结束后再转至过滤";
inline constexpr const char* kBusyBeforeAssistant = "正在过滤，请等过滤结束后再使用过滤助手";

// The filter page's own entry points: the self-set dialog with `numbers` ticked, the tail-set dialog with
// `digits` ticked, the check-list picker over rangeStart..rangeEnd for `formula` (main list) or for the
// special list of the type. Each appends on OK, confirms it and ticks its list's switch, without bringing
// the filter page to the front; false when cancelled, refused or when there is no filter page.
bool addSelfSetThroughDialog(const std::vector<int>& numbers = {});
bool addTailSetThroughDialog(const std::vector<int>& digits = {});
bool addCustomThroughPicker(const QString& formula, int rangeStart, int rangeEnd, int currentValue);
bool addSpecialCustomThroughPicker(const QString& formula, int rangeStart, int rangeEnd, int currentValue);

// Direct appends without a dialog. `listLine` is the line the list shows; empty lets the list write it.
AddResult appendSelfSetCondition(const SelfSetCondition& condition, const std::string& listLine = {});
// The custom-indicator list a condition goes to: the main list, or the special tab the type uses ("蓝号过滤"
// with one special number, "副区过滤" with two).
enum class CustomList { Main, Special };
// With more special numbers than two there is no special list: nothing is added and the result carries
// no message, as there is nothing the user could change.
AddResult appendCustomCondition(CustomList list, const CustomIndicatorCondition& condition,
                                const std::string& listLine = {});
// Opens the filter page, writes `formula` into the main custom tab's formula field and brings that tab to
// the front. False when there is no filter page.
bool placeFormulaInFilter(const QString& formula);
// The same, and ticks the custom-indicator switch as a click on it would, so the formula is filtered once
// the user has chosen its values there.
bool placeFormulaInFilterSwitchedOn(const QString& formula);

// The check-list value picker "取值选择" of the filter page, lent to another page: opens it over
// `owner` (one picker per owner, reused) for `request`; the chosen values, nothing when cancelled.
[[nodiscard]] std::optional<std::vector<int32_t>> pickValues(QWidget& owner,
                                                             const ValuePickerRequest& request);

// ---- the dissection page "指标剖析" ----

// Where a dissection is shown: in the main window's tab, or in a modal window over `parent`.
enum class DissectionWindow { Tab, Modal };
// Hands a series to the dissection page; its cursor row is the one in `input`.
void openDissection(const DissectionInput& input, DissectionWindow where = DissectionWindow::Tab,
                    QWidget* parent = nullptr);
// Dissects an indicator of the catalogue or a formula through the indicator management page "指标管理", as
// if the user had chosen it there: the page evaluates it, works out the range (from..to when given) and
// opens the dissection tab. False when the evaluation failed or was stopped (the page said why).
bool dissectIndicator(const QString& code, const QString& name);
bool dissectIndicator(const QString& code, const QString& name, int from, int to);
bool dissectFormula(const QString& formula, const QString& name);

// ---- the banker and kill page "定胆杀号" ----

// The indicator chooser of the custom kill settings, lent to another page under the caption `title`: an
// indicator code or a formula of the user's; nothing when cancelled.
[[nodiscard]] std::optional<std::string> chooseIndicator(QWidget* parent, const QString& title);

}  // namespace qorvel::handover
