#include "app/handover.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

#include "app/app_state.h"
#include "app/page_table.h"
#include "app/pages/u_zbpx.h"
#include "app/pages/u_zbpxz.h"
#include "app/pages/u_zh.h"
#include "app/pages/zh/zh_blue_tab.h"
#include "app/pages/zh/zh_custom_tab.h"
#include "app/pages/zh/zh_selfset_tab.h"
#include "app/pages/zh/zh_zone_tab.h"
#include "app/u_main.h"
#include "ui/platform.h"

namespace qorvel::handover {
namespace {

// Makes every tab page on the way from `w` up to its window the current one, so `w` is in front.
void bringToFront(QWidget* w) {
    for (QWidget* child = w; child && child->parentWidget(); child = child->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(child->parentWidget()->parentWidget());
        if (tabs && tabs->indexOf(child) >= 0) tabs->setCurrentWidget(child);
    }
}

void openFilterPage() {
    if (f_main) f_main->openPage(PageId::zh);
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
    return f_zh->selfSetTab()->append(condition, listLine);
}

AddResult appendCustomCondition(CustomList list, const CustomIndicatorCondition& condition,
                                const std::string& listLine) {
    if (!f_zh) return {};
    ZhCustomTab* tab = nullptr;
    if (list == CustomList::Main) {
        tab = f_zh->customTab();
    } else {
        const int specials = workspace().params.SpecialCount;
        if (specials == 1) tab = f_zh->blueTab()->customTab();
        if (specials == 2) tab = f_zh->zoneTab()->customTab();
    }
    if (!tab) return {};
    return tab->append(condition, listLine);
}

bool placeFormulaInFilter(const QString& formula) {
    if (!f_zh) return false;
    openFilterPage();
    ZhCustomTab* tab = f_zh->customTab();
    tab->e_selfzb->setText(formula);
    bringToFront(tab);
    return true;
}

bool placeFormulaInFilterSwitchedOn(const QString& formula) {
    if (!placeFormulaInFilter(formula)) return false;
    QCheckBox* box = f_zh->customTab()->switchBox;
    if (!box->isChecked()) box->click();
    return true;
}

void OpenDissection(const DissectionInput& input, DissectionWindow where, QWidget* parent) {
    if (where == DissectionWindow::Modal) {
        showDissectionModally(input, parent);
        return;
    }
    if (f_zbpx) f_zbpx->handOver(input, QString::fromStdString(input.name));
}

bool dissectIndicator(const QString& code, const QString& name) {
    return f_zbpx && f_zbpx->dissect(code, name, /*existing=*/true);
}

bool dissectIndicator(const QString& code, const QString& name, int from, int to) {
    if (!f_zbpx) return false;
    f_zbpx->dissectExistingIndicator(code, name, from, to);
    return true;
}

bool dissectFormula(const QString& formula, const QString& name) {
    return f_zbpx && f_zbpx->dissect(formula, name, /*existing=*/false);
}

}  // namespace qorvel::handover
