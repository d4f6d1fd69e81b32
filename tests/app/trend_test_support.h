// Shared set-up of the trend analysis page's widget tests: a started program on a history (mostly the
// bundled 双色球 sample, sampleHistory()) with the main window at 1024 x 768, and screenshots on request
// (QORVEL_GRAB_DIR=/some/folder saves each sub-page there as a PNG; unset, nothing is written).
#pragma once

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/main_window.h"
#include "app/pages/trend/trend_page.h"
#include "tests/app/app_test_support.h"

namespace qorvel::testing::trend {

using testing::withHistory;

inline std::unique_ptr<StartedProgram> startOn(const DrawRows& rows, const QByteArray& saved = {}) {
    auto program = std::make_unique<StartedProgram>(withHistory(rows, saved));
    // The main window opens maximized on the (small) offscreen screen; the tests look at it at 1024 x 768.
    mainWindow->setWindowState(Qt::WindowNoState);
    mainWindow->resize(1024, 768);
    QTest::qWait(20);
    // The offscreen screen is smaller than the program asks for; that notice is not under test here.
    program->platform.messages.messages.clear();
    return program;
}

// The page control pc_fxd of the sub-pages.
inline QTabWidget* subPages() {
    return control<QTabWidget>(trendPage, "pc_fxd");
}

// The popup menu pm_view the table and chart views share, and one of its entries ("mi_startscroll", …).
inline QMenu* viewMenu() {
    return control<QMenu>(trendPage, "pm_view");
}
inline QAction* viewMenuEntry(const QString& name) {
    return control<QAction>(viewMenu(), name);
}

// The timer of the automatic scrolling; it runs while the page scrolls.
inline QTimer* scrollTimer() {
    return control<QTimer>(trendPage, "t_scroll");
}

// Shows the sub-page `name` of pc_fxd and returns it.
inline QWidget* showSubPage(const char* name) {
    QWidget* page = control<QWidget>(trendPage, name);
    subPages()->setCurrentWidget(page);
    QTest::qWait(10);
    return page;
}

inline void grabIfAsked(QWidget* widget, const QString& name) {
    const QByteArray dir = qgetenv("QORVEL_GRAB_DIR");
    if (dir.isEmpty()) return;
    QWidget* window = widget->window();
    window->resize(1024, 768);
    QTest::qWait(20);
    window->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

}  // namespace qorvel::testing::trend
