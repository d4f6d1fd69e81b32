// Every sub-page of the trend analysis page (and every tab inside one) on a history of no draw, one draw and
// two draws: shown, drawn and refreshed through its own update buttons, the page neither stops the program
// nor grows past the small screen, and an empty history gives no message.
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "tests/app/app_test_support.h"
#include "tests/app/trend_test_support.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

// The captions of the buttons that recompute what a sub-page shows.
const QStringList kRefreshCaptions = {QStringLiteral("更新"), QStringLiteral("刷新")};

// The nearest tab widget above `w`.
const QTabWidget* enclosingTabs(const QWidget* w) {
    for (const QObject* p = w->parent(); p; p = p->parent())
        if (const auto* tabs = qobject_cast<const QTabWidget*>(p)) return tabs;
    return nullptr;
}

// Draws every tab of `tabs` (and of the tab widgets inside each) after clicking its refresh buttons; the
// object names of the tabs visited are added to `visited`.
void visitTabs(QTabWidget* tabs, QStringList& visited) {
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QWidget* page = tabs->widget(i);
        QTest::qWait(5);
        for (QPushButton* button : page->findChildren<QPushButton*>())
            if (button->isVisible() && button->isEnabled() && kRefreshCaptions.contains(button->text()))
                button->click();
        QVERIFY2(!page->grab().isNull(), qPrintable(page->objectName()));
        visited << page->objectName();
        for (QTabWidget* inner : page->findChildren<QTabWidget*>())
            if (enclosingTabs(inner) == tabs) visitTabs(inner, visited);
    }
}

}  // namespace

class TrendShortHistoryTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void everySubPageShowsAShortHistory_data();
    void everySubPageShowsAShortHistory();
};

void TrendShortHistoryTest::everySubPageShowsAShortHistory_data() {
    QTest::addColumn<int>("draws");
    QTest::newRow("no draw") << 0;
    QTest::newRow("one draw") << 1;
    QTest::newRow("two draws") << 2;
}

void TrendShortHistoryTest::everySubPageShowsAShortHistory() {
    QFETCH(int, draws);
    auto program = trend::startOn(sampleHistory(draws));
    QCOMPARE(workspace().mainStore.count(), draws);
    QStringList visited;
    visitTabs(control<QTabWidget>(trendPage, "pc_fxd"), visited);
    for (const char* name : {"ts_hns", "ts_zhb1", "ts_zbzhfx", "ts_zbzhxt", "ts_xttb", "ts_zbpt"})
        QVERIFY2(visited.contains(QLatin1String(name)), name);
    QVERIFY2(mainWindow->width() <= 1024 && mainWindow->height() <= 768,
             qPrintable(QStringLiteral("%1 x %2").arg(mainWindow->width()).arg(mainWindow->height())));
    if (draws == 0)
        QVERIFY2(program->platform.messages.texts().isEmpty(),
                 qPrintable(program->platform.messages.texts().join(" | ")));
}

QTEST_MAIN(TrendShortHistoryTest)
#include "trend_short_history_test.moc"
