#include "app/handover.h"

#include <QLineEdit>
#include <QTabWidget>

#include "app/dialogs/tdsh/u_selfsh_set.h"
#include "app/dialogs/zh/u_list_picker.h"
#include "app/page_table.h"
#include "app/pages/u_zbpx.h"
#include "app/pages/u_zbpxz.h"
#include "app/pages/u_zh.h"
#include "app/pages/zh/zh_value_pickers.h"
#include "app/u_main.h"
#include "ui/platform.h"

namespace qorvel::handover {
namespace {

// The display name under which the indicator management page dissects the special numbers; their
// dissection tab is captioned "蓝号分析" instead of "指标剖析".
constexpr const char* kSpecialNumbersName = "蓝号";

void openFilterPage() {
    if (f_main) f_main->openPage(PageId::zh);
}

// The dissection tab becomes visible and active, captioned for what it shows; the status line names the
// indicator.
void showDissectionTab(const QString& name) {
    if (!f_main) return;
    const bool special = name == QString::fromUtf8(kSpecialNumbersName);
    f_main->openPage(PageId::zbpxz);
    const int tab = f_main->pc_main->indexOf(f_main->tabSheet(PageId::zbpxz));
    f_main->pc_main->setTabText(tab, special ? QStringLiteral("蓝号分析") : QStringLiteral("指标剖析"));
    f_main->setStatusText(name + QStringLiteral("的分析"));
}

}  // namespace

bool filterRunning(QWidget* parent, const char* busyMessage) {
    if (!f_zh || !f_zh->running()) return false;
    showMessage(QString::fromUtf8(busyMessage), parent);
    return true;
}

bool addforselfcond(const std::vector<int>& numbers) {
    return f_zh && f_zh->addforselfcond(numbers);
}

bool addforselfcond_ws(const std::vector<int>& digits) {
    return f_zh && f_zh->addforselfcond_ws(digits);
}

bool addforselfzb(const QString& formula, int rangeStart, int rangeEnd, int currentValue) {
    return f_zh && f_zh->addforselfzb(formula, rangeStart, rangeEnd, currentValue);
}

bool addforspecialzb(const QString& formula, int rangeStart, int rangeEnd, int currentValue) {
    return f_zh && f_zh->addforspecialzb(formula, rangeStart, rangeEnd, currentValue);
}

AddResult appendSelfSetCondition(const SelfSetCondition& condition, const std::string& listLine) {
    if (!f_zh) return {};
    return f_zh->appendSelfSetCondition(condition, listLine);
}

AddResult appendCustomCondition(CustomList list, const CustomIndicatorCondition& condition,
                                const std::string& listLine) {
    if (!f_zh) return {};
    return f_zh->appendCustomCondition(list, condition, listLine);
}

bool placeFormulaInFilter(const QString& formula) {
    if (!f_zh) return false;
    openFilterPage();
    f_zh->placeFormulaInFilter(formula);
    return true;
}

std::optional<std::vector<int32_t>> pickValues(QWidget& owner, const ValuePickerRequest& request) {
    return listPickerOf(owner).choose(request);
}

bool placeFormulaInFilterSwitchedOn(const QString& formula) {
    if (!placeFormulaInFilter(formula)) return false;
    f_zh->switchOnCustomConditions();
    return true;
}

void OpenDissection(const DissectionInput& input, DissectionWindow where, QWidget* parent) {
    if (where == DissectionWindow::Modal) {
        showDissectionModally(input, parent);
        return;
    }
    if (!f_zbpxz) return;
    showDissectionTab(QString::fromStdString(input.name));
    f_zbpxz->OpenDissection(input);
    f_zbpxz->show();
}

bool dissectIndicator(const QString& code, const QString& name) {
    return f_zbpx && f_zbpx->dissect(code, name, /*existing=*/true);
}

bool dissectIndicator(const QString& code, const QString& name, int from, int to) {
    return f_zbpx && f_zbpx->dissectExistingIndicator(code, name, from, to);
}

bool dissectFormula(const QString& formula, const QString& name) {
    return f_zbpx && f_zbpx->dissect(formula, name, /*existing=*/false);
}

std::optional<std::string> chooseIndicator(QWidget* parent, const QString& title) {
    Tf_selfsh_set dialog(parent);
    dialog.setWindowTitle(title);
    const std::optional<CustomKillChoice> choice = dialog.choose();
    if (!choice) return std::nullopt;
    return choice->target;
}

}  // namespace qorvel::handover
