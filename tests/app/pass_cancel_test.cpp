// Long history passes started from the pages stop on Esc with nothing changed: the trend chart keeps its
// previous picture and the kill page its previous grid; the draws and the cursor stay as they were.
#include <QComboBox>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

#include "app/app_state.h"
#include "app/main_window.h"
#include "app/pages/banker_kill/banker_kill_page.h"
#include "app/pages/banker_kill/banker_kill_sub_page.h"
#include "app/pages/trend/indicator_trend_view.h"
#include "app/pages/trend/trend_page.h"
#include "tests/app/app_test_support.h"
#include "tests/app/trend_test_support.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

constexpr int kDraws = 640;

std::unique_ptr<StartedProgram> startOnLongHistory() {
    auto program = trend::startOn(sampleDraws(kDraws));
    program->platform.messages.messages.clear();
    return program;
}

}  // namespace

class PassCancelTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { quietOffscreenWarnings(); }
    void aStoppedTrendChartKeepsItsPicture();
    void aStoppedKillRunKeepsItsGrid();
};

void PassCancelTest::aStoppedTrendChartKeepsItsPicture() {
    auto program = startOnLongHistory();
    auto* view = control<IndicatorTrendView>(trendPage, "ts_zbzs");
    auto* tv_zbzs = control<QTreeWidget>(view, "tv_zbzs");
    const std::string before = view->indicatorChart().title;
    const int points = view->indicatorChart().lastIndex;
    DrawStore& store = workspace().mainStore;
    store.setCursor(100);
    {
        EscapeOnPassProgress escape;
        QTreeWidgetItem* second = tv_zbzs->topLevelItem(0)->child(1);
        tv_zbzs->setCurrentItem(second);
        QVERIFY(escape.shown);
        QCOMPARE(escape.label, QStringLiteral("正在计算指标值，请稍候..."));
    }
    QCOMPARE(view->indicatorChart().title, before);
    QCOMPARE(view->indicatorChart().lastIndex, points);
    QCOMPARE(program->platform.messages.texts(), QStringList());
    QCOMPARE(store.count(), kDraws);
    QCOMPARE(store.cursor(), 100);
}

void PassCancelTest::aStoppedKillRunKeepsItsGrid() {
    auto program = startOnLongHistory();
    mainWindow->openPage(PageId::bankerKill);
    BankerKillSubPage* page = bankerKillPage->subPage(KillPage::MainKill);
    auto* grid = control<QTableView>(page, "sg_hmsh");
    auto* startIssues = control<QComboBox>(page, "cb_hmsh_qsq");
    page->run();
    const int rows = grid->model()->rowCount();
    QCOMPARE(rows, kDraws + 4);  // the draws, the forecast row, the header again and the rates
    const QString lastCell = grid->model()->index(rows - 1, 3).data().toString();
    DrawStore& store = workspace().mainStore;
    store.setCursor(200);
    program->platform.messages.messages.clear();
    {
        EscapeOnPassProgress escape;
        // A new start issue runs the page again.
        startIssues->setCurrentIndex(startIssues->count() - 10);
        QVERIFY(escape.shown);
        QCOMPARE(escape.label, QStringLiteral("正在计算公式，请稍候..."));
    }
    QCOMPARE(grid->model()->rowCount(), rows);
    QCOMPARE(grid->model()->index(rows - 1, 3).data().toString(), lastCell);
    QCOMPARE(program->platform.messages.texts(), QStringList());
    QCOMPARE(store.count(), kDraws);
    QCOMPARE(store.cursor(), 200);
}

QTEST_MAIN(PassCancelTest)
#include "pass_cancel_test.moc"
