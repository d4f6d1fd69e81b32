#include "app/program_session.h"

#include <QApplication>

#include "app/dialogs/cold_hot_dialog.h"
#include "app/dialogs/custom_indicator_dialog.h"
#include "app/dialogs/data_transform_dialog.h"
#include "app/dialogs/draw_edit_dialog.h"
#include "app/dialogs/draw_maintenance_window.h"
#include "app/dialogs/filter/batch_filter_dialog.h"
#include "app/dialogs/filter/report_choice_dialog.h"
#include "app/dialogs/filter/result_dialogs.h"
#include "app/dialogs/filter/self_set_dialog.h"
#include "app/dialogs/filter/tail_set_dialog.h"
#include "app/dialogs/formula_assist_dialog.h"
#include "app/dialogs/graphical_entry_dialog.h"
#include "app/dialogs/issue_choice_dialog.h"
#include "app/dialogs/lottery_type_dialog.h"
#include "app/dialogs/page_size_dialog.h"
#include "app/dialogs/update_notice.h"
#include "app/main_window.h"
#include "app/page_table.h"
#include "app/splash_window.h"
#include "app/wait_notice.h"
#include "ui/qsettings_store.h"

namespace qorvel {

ProgramSession::ProgramSession() {
    state_.settings = std::make_unique<QSettingsStore>();
    previousState_ = installAppState(&state_);
}

ProgramSession::~ProgramSession() {
    // Later windows may be docked into earlier ones, so they go first; a window its parent already took
    // with it is skipped.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) delete it->data();
    delete splashWindow;
    splashWindow = nullptr;
    mainWindow = nullptr;
    for (const PageInfo& info : pageTable()) info.window.forget();
    drawMaintenanceWindow = nullptr;
    selfSetDialog = nullptr;
    coldHotDialog = nullptr;
    updateNotice = nullptr;
    drawEditDialog = nullptr;
    waitNotice = nullptr;
    formulaAssistDialog = nullptr;
    customIndicatorDialog = nullptr;
    graphicalEntryDialog = nullptr;
    lotteryTypeDialog = nullptr;
    tailSetDialog = nullptr;
    reportChoiceDialog = nullptr;
    issueChoiceDialog = nullptr;
    batchFilterDialog = nullptr;
    pageSizeDialog = nullptr;
    dataTransformDialog = nullptr;
    removalListDialog = nullptr;
    installAppState(previousState_);
}

template <class Window>
Window* ProgramSession::create(Window*& instance) {
    instance = new Window();
    windows_.emplace_back(instance);
    return instance;
}

void ProgramSession::start(bool showMainWindow) {
    splashWindow = new SplashWindow();
    splashWindow->showNow();
    QApplication::setApplicationName("Qorvel");
    create(mainWindow);
    createOtherWindows();
    delete splashWindow;
    splashWindow = nullptr;
    if (showMainWindow) mainWindow->show();
}

// Every window is created once, after the main window has loaded the types, the history and the
// settings: first the pages of the page table, then the other windows in the program's fixed order.
void ProgramSession::createOtherWindows() {
    for (const PageInfo& info : pageTable()) {
        QWidget* page = info.window.create();
        page->setObjectName(QStringLiteral("f_") + QString::fromUtf8(info.tabName).mid(3));
        windows_.emplace_back(page);
    }
    create(drawMaintenanceWindow)->setObjectName("f_gxsjq");
    create(selfSetDialog);
    create(coldHotDialog);
    create(updateNotice);
    create(drawEditDialog)->setObjectName("f_xgzh");
    create(waitNotice);
    create(formulaAssistDialog);
    create(customIndicatorDialog);
    create(graphicalEntryDialog);
    create(lotteryTypeDialog);
    create(tailSetDialog);
    create(reportChoiceDialog);
    create(issueChoiceDialog);
    create(batchFilterDialog);
    create(pageSizeDialog);
    create(dataTransformDialog)->setObjectName("f_bh");
    create(removalListDialog);
}

}  // namespace qorvel
