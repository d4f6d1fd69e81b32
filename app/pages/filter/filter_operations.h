// The "过滤操作" button of the filter page and its menu: reset, save and load a condition file, the
// condition report, the fixed condition files and undo ("恢复操作"), the report marked against a past draw
// ("条件对错") and the batch filter.
#pragma once

#include <QObject>

#include "core/combos/condition_file.h"

class QAction;
class QMenu;
class QPushButton;
class QWidget;

namespace qorvel {

class FilterPage;

class FilterOperations : public QObject {
  public:
    explicit FilterOperations(FilterPage& page);

    // The button "过滤操作" that opens the menu; the page places it among its start buttons.
    QPushButton* menuButton() const { return b_glcz; }

    void saveConditions();
    void loadConditions();
    void showConditions();
    void markConditions();
    void batchFilter();

  private:
    QPushButton* b_glcz = nullptr;  // "过滤操作"
    QMenu* pm_glcz = nullptr;

    // The entries, named as their object names.
    QAction* n_reset = nullptr;
    QAction* n_savecond = nullptr;
    QAction* n_loadcond = nullptr;
    QAction* n_showcond = nullptr;
    QAction* n_loadcgset = nullptr;    // 恢复操作 ▸ 载入常规过滤条件
    QAction* n_savecgset = nullptr;    // 恢复操作 ▸ 覆盖常规过滤条件
    QAction* n_loadexitset = nullptr;  // 恢复操作 ▸ 载入上次退出前的过滤条件
    QAction* n_undo = nullptr;         // 恢复操作 ▸ 恢复上一次过滤条件
    QAction* n_condright = nullptr;    // 条件对错
    QAction* n_batchfilter = nullptr;  // 批量过滤

    QAction* entry(QMenu* menu, const char* name, const char* caption, void (FilterOperations::*handler)());
    // Shows a fixed-file operation's message and the conditions it may have loaded.
    void afterFixedFile(const Result<ConditionLoad>& load);
    void openReport(const std::vector<std::string>& lines);

    FilterPage& page_;
};

}  // namespace qorvel
