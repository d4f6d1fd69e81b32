// The trend analysis page as a whole: its sub-pages in tab order, the shared view menu (display modes,
// automatic scrolling, "过滤条件"), and the regular data tables.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "app/app_state.h"
#include "app/pages/trend/data_tables_view.h"
#include "app/pages/trend/distribution_view.h"
#include "app/pages/trend/indicator_trend_view.h"
#include "core/analysis/trend/data_tables.h"
#include "tests/app/trend_test_support.h"
#include "ui/cell_grid.h"
#include "ui/drawing_host.h"

using namespace qorvel;
using namespace qorvel::testing;

class TrendPageTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        quietOffscreenWarnings();
        // Loaded once and reused, so each test starts its own program on the same history.
        sample_ = sampleHistory();
    }
    void theSubPagesComeInTabOrder();
    void theViewMenuOffersModesScrollingAndConditions();
    void leavingASubPageStopsItsScrolling();
    void automaticScrollingNeverQueuesRedraws_data();
    void automaticScrollingNeverQueuesRedraws();
    void theDataTablesShowEveryDraw();
    void anEmptyHistoryShowsOnlyHeaders();

  private:
    DrawRows sample_;
};

void TrendPageTest::theSubPagesComeInTabOrder() {
    auto program = trend::startOn(sample_);
    const QStringList expected = {"行列式",       "指标走势",     "常规数据表", "主号分布图",
                                  "主号遗漏图表", "尾数遗漏图表", "转换法杀号"};
    QTabWidget* pages = trend::subPages();
    // The comparison uses >= because only the first seven tabs are checked and later tabs may
    // follow.
    QVERIFY(pages->count() >= expected.size());
    for (int i = 0; i < expected.size(); ++i) QCOMPARE(pages->tabText(i), expected[i]);
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("ts_zbzs"));
}

void TrendPageTest::theViewMenuOffersModesScrollingAndConditions() {
    auto program = trend::startOn(sample_);
    // Expected caption and starting check state of one entry in the view menu.
    struct Entry {
        const char* name;
        const char* caption;
        bool checked;
    };
    const Entry entries[] = {{"mi_xsms0", "球+数字", true},         {"mi_xsms1", "球", false},
                             {"mi_xsms2", "方块+数字", false},      {"mi_xsms3", "方块", false},
                             {"mi_scrolldown", "向下滚动", true},   {"mi_scrollup", "向上滚动", false},
                             {"mi_speed0", "慢速", true},           {"mi_speed1", "中速", false},
                             {"mi_speed2", "快速", false},          {"mi_speed3", "特快", false},
                             {"mi_startscroll", "开始滚动", false}, {"mi_stopscroll", "停止滚动", false},
                             {"mi_glcond", "过滤条件", false}};
    for (const Entry& e : entries) {
        QAction* a = trend::viewMenuEntry(e.name);
        QCOMPARE(a->text(), QString::fromUtf8(e.caption));
        QCOMPARE(a->isChecked(), e.checked);
    }
    // Speed entry k sets the timer interval in milliseconds: mi_speed0 gives 1000 and mi_speed3
    // gives 200, so a higher index scrolls faster.
    const int speeds[] = {1000, 800, 500, 200};
    for (int k = 0; k < 4; ++k) {
        trend::viewMenuEntry(QStringLiteral("mi_speed%1").arg(k))->trigger();
        QCOMPARE(trend::scrollTimer()->interval(), speeds[k]);
    }
    trend::viewMenuEntry("mi_xsms2")->trigger();
    // The mode captioned 方块+数字 turns ballMode off while numberOnMark stays on.
    QVERIFY(!trendPage->ballMode());
    QVERIFY(trendPage->numberOnMark());
    QStringList selection;
    for (QAction* a : control<QMenu>(trendPage, "pm_selection")->actions()) selection << a->text();
    QCOMPARE(selection, (QStringList{"清除选号区", "将选号导入到预测区", "清除预测区"}));

    // "过滤条件" opens the self-set condition dialog of the filter page.
    bool opened = false;
    // The handler rejects the dialog, so its modal loop ends and trigger() returns; `opened`
    // proves the dialog was really shown.
    whenModalShown([&](QDialog* dialog) {
        opened = true;
        dialog->reject();
    });
    trend::viewMenuEntry("mi_glcond")->trigger();
    QVERIFY(opened);
}

void TrendPageTest::leavingASubPageStopsItsScrolling() {
    auto program = trend::startOn(sample_);
    QAction* start = trend::viewMenuEntry("mi_startscroll");
    start->trigger();
    QVERIFY(trend::scrollTimer()->isActive());
    // Switching to ts_cgsjb stops the running timer, and so does pageClosed after a restart.
    trend::subPages()->setCurrentWidget(control<QWidget>(trendPage, "ts_cgsjb"));
    QVERIFY(!trend::scrollTimer()->isActive());
    start->trigger();
    trendPage->pageClosed();
    QVERIFY(!trend::scrollTimer()->isActive());
}

void TrendPageTest::automaticScrollingNeverQueuesRedraws_data() {
    QTest::addColumn<QString>("subPage");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("direction");
    // Both rows scroll up, and the test expects the bar value to fall by one per tick.
    QTest::newRow("指标走势") << "ts_zbzs"
                              << "i_zbzs"
                              << "sb_zbzs_h"
                              << "mi_scrollup";
    QTest::newRow("主号分布图") << "ts_fbt"
                                << "i_fbd"
                                << "sb_fbd_v"
                                << "mi_scrollup";
}

// Ticks far faster than the picture can be drawn: every tick moves the window one step, the picture is
// drawn at most once per tick and never more often than the window shows it, and once scrolling stops
// nothing is left to draw but the last position.
void TrendPageTest::automaticScrollingNeverQueuesRedraws() {
    QFETCH(QString, subPage);
    QFETCH(QString, host);
    QFETCH(QString, bar);
    QFETCH(QString, direction);
    auto program = trend::startOn(sample_);
    // The window must be shown and exposed for paints to happen, so that renderCount reflects real
    // drawing.
    mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow));
    QWidget* page = trend::showSubPage(subPage.toUtf8().constData());
    auto* picture = control<DrawingHost>(page, host);
    auto* scroll = control<QScrollBar>(page, bar);
    // Starting 100 below the maximum leaves room for the at least 40 one-step moves upward; the
    // short wait lets the paint of this position finish before counting starts.
    scroll->setValue(scroll->maximum() - 100);
    QTest::qWait(20);
    mainAction(direction.toUtf8().constData())->trigger();
    QTimer* timer = trend::scrollTimer();
    int ticks = 0;
    // The picture is the connection's context, so the counter is dropped together with it.
    connect(timer, &QTimer::timeout, picture, [&ticks] { ++ticks; });
    const int startValue = scroll->value();
    const int rendersBefore = picture->renderCount();
    trend::viewMenuEntry("mi_startscroll")->trigger();
    // The interval is cut to 1 ms only after scrolling starts, so ticks arrive faster than the
    // picture can be drawn.
    timer->setInterval(1);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 40, 5000);
    trend::viewMenuEntry("mi_stopscroll")->trigger();
    const int renders = picture->renderCount() - rendersBefore;
    // Exactly one step per tick: after 40 ticks the bar is 40 below startValue.
    QCOMPARE(startValue - scroll->value(), ticks);
    QVERIFY2(renders <= ticks, qPrintable(QString("%1 renders for %2 ticks").arg(renders).arg(ticks)));
    // Nothing queued: at most the one pending paint of the last position follows.
    const int afterStop = picture->renderCount();
    QTest::qWait(100);
    QVERIFY(picture->renderCount() <= afterStop + 1);
    // After an explicit picture() call the count must hold still for 50 ms, showing that no redraw
    // is left pending.
    picture->picture();
    const int settled = picture->renderCount();
    QTest::qWait(50);
    QCOMPARE(picture->renderCount(), settled);
}

void TrendPageTest::theDataTablesShowEveryDraw() {
    auto program = trend::startOn(sample_);
    auto* view = static_cast<DataTablesView*>(trend::showSubPage("ts_cgsjb"));
    trend::grabIfAsked(view, "fxd_cgsjb");
    for (int k = 0; k < 3; ++k) {
        // The view numbers its tables from 0, while buildDataTable takes 1..3.
        const DataTable expected = buildDataTable(workspace(), k + 1);
        const DataTable& shown = view->table(k);
        QCOMPARE(shown.header, expected.header);
        QCOMPARE(shown.rows.size(), sample_.size());
        QCOMPARE(shown.rows.back(), expected.rows.back());
        CellGrid* grid = view->grid(k);
        QCOMPARE(grid->rowCount(), static_cast<int>(sample_.size()));
        // Each grid opens with its cursor on the last draw.
        QCOMPARE(grid->currentRow(), grid->rowCount() - 1);
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("期数"));
    }
    control<QTabWidget>(view, "pc_sjb")->setCurrentIndex(2);
    trend::grabIfAsked(view, "fxd_cgsjb3");
    // "刷新" after a new draw shows it.
    std::vector<int> next = {2099001, 1, 2, 3, 4, 5, 6, 7};
    DrawStore& store = workspace().mainStore;
    // A record is appended and its eight fields are set directly: the issue in field 0, then seven
    // numbers. The view shows it only after b_sjb_refresh is clicked.
    store.append();
    for (int f = 0; f < static_cast<int>(next.size()); ++f) store.setField(f, next[f]);
    clickControl(view, "b_sjb_refresh");
    QCOMPARE(view->table(0).rows.back().front(), std::string("2099001"));
}

void TrendPageTest::anEmptyHistoryShowsOnlyHeaders() {
    auto program = trend::startOn(DrawRows{});
    QCOMPARE(workspace().mainStore.count(), 0);
    // The fastest speed gives a 200 ms interval, so the 300 ms wait below covers at least one
    // tick.
    trend::viewMenuEntry("mi_speed3")->trigger();
    for (const char* name : {"ts_zbzs", "ts_cgsjb", "ts_fbt", "ts_zhyltb", "ts_wsyltb"}) {
        QWidget* page = trend::showSubPage(name);
        page->grab();  // every picture drawn once
        trend::viewMenuEntry("mi_startscroll")->trigger();
        QTest::qWait(300);  // one tick finds nothing to scroll and ends the scrolling
        QVERIFY2(!trend::scrollTimer()->isActive(), name);
    }
    auto* tables = static_cast<DataTablesView*>(trend::showSubPage("ts_cgsjb"));
    // With no draws the grid has no rows but keeps its header.
    QCOMPARE(tables->grid(0)->rowCount(), 0);
    QCOMPARE(tables->grid(0)->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("期数"));
    QVERIFY(program->platform.messages.texts().isEmpty());
}

QTEST_MAIN(TrendPageTest)
#include "trend_page_test.moc"
