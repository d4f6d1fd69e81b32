// The program the dissection page's tests start: the given draws as the history, the main window at
// 1024 x 768 and the start-up notices dropped; a formula dissected as the user does it; the page's page
// control and sub-pages found by their object names.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "app/main_window.h"
#include "app/pages/dissection/dissection_page.h"
#include "app/pages/indicators/indicators_page.h"
#include "tests/app/app_test_support.h"
#include "tests/app/trend_test_support.h"

namespace qorvel::testing::dissection {

struct Program : StartedProgram {
    explicit Program(const DrawRows& rows) : StartedProgram(trend::withHistory(rows)) {
        mainWindow->resize(1024, 768);
        platform.messages.messages.clear();
    }
};

// Dissects a typed formula through the indicator management page, as the user does.
inline void dissect(const QString& formula) {
    control<QRadioButton>(indicatorsPage, "rb_selfzb")->setChecked(true);
    control<QLineEdit>(indicatorsPage, "e_selfzb")->setText(formula);
    QTest::mouseClick(control<QPushButton>(indicatorsPage, "b_ok"), Qt::LeftButton);
}

// The dissection page's page control "pc_zbpxz".
inline QTabWidget* subPages() {
    return control<QTabWidget>(dissectionPage, "pc_zbpxz");
}

// The dissection page's sub-page with this tab name ("ts_ftc", "ts_ylfb", ...).
template <class T>
T* subPage(const char* name) {
    return pagePart<T>(dissectionPage, name);
}

// The control `name` on the sub-page with tab name `page` ("ts_ftc", "rb_ftc_ws").
template <class T>
T* subPageControl(const char* page, const char* name) {
    return control<T>(control<QWidget>(dissectionPage, page), name);
}

}  // namespace qorvel::testing::dissection
