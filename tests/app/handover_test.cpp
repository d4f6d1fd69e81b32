// The surface through which one page acts on another: custom-indicator conditions land in the list the
// type uses, a self-set condition keeps the line its builder wrote, a formula is placed in front of the
// filter page, the busy check speaks only while a run works, and a formula is dissected under its name.
#include "app/handover.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "app/main_window.h"
#include "app/pages/dissection/dissection_page.h"
#include "app/pages/filter/filter_page.h"
#include "core/types/lottery_type.h"
#include "tests/app/app_test_support.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

constexpr int kDraws = 30;

// Slot 0 as a six-of-33 game with `specials` special numbers of 1..12 (1..16 for one), and a history of
// that shape.
std::function<void(const TestHome&)> typeWithSpecials(int specials) {
    return [specials](const TestHome& home) {
        QDir().mkpath(home.file("database"));
        LotteryTypeTable table = defaultLotteryTypeTable();
        LotteryType& slot = table.slots[0];
        if (specials != 1) {
            slot.specialCount = static_cast<uint8_t>(specials);
            slot.specialTo = 12;
        }
        QVERIFY(saveLotteryTypes(home.file("database/cps.typ").toStdString(), table).ok());
        DrawRows rows = sampleDraws(kDraws);
        for (std::vector<int>& row : rows) {
            row.resize(7);
            for (int k = 0; k < specials; ++k) row.push_back(1 + (row[0] + k) % 12);
        }
        writeDrawFile(home.file("database/basedata0.rec"), rows);
    };
}

QStringList listLines(const char* name) {
    auto* list = control<QListWidget>(filterPage, name);
    QStringList out;
    for (int r = 0; r < list->count(); ++r) out << list->item(r)->text();
    return out;
}

// The custom-indicator lists of the filter page with their switches.
struct CustomListControls {
    const char* list;
    const char* switchBox;
};
constexpr CustomListControls kCustomLists[] = {
    {"lb_selfzb", "cb_selfzb"}, {"lb_lhselfzb", "cb_lhselfzb"}, {"lb_fqselfzb", "cb_fqselfzb"}};

}  // namespace

class HandoverTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { quietOffscreenWarnings(); }
    void customConditionLandsInTheTypesList_data();
    void customConditionLandsInTheTypesList();
    void selfSetConditionKeepsItsLine();
    void formulaIsPlacedInFrontOfTheFilter();
    void busyCheckSpeaksOnlyWhileARunWorks();
    void formulaIsDissectedUnderItsName();
};

void HandoverTest::customConditionLandsInTheTypesList_data() {
    QTest::addColumn<int>("specials");
    QTest::addColumn<bool>("special");
    QTest::addColumn<QString>("list");  // empty: nothing is added anywhere
    QTest::newRow("main list") << 1 << false << "lb_selfzb";
    QTest::newRow("one special: 蓝号过滤") << 1 << true << "lb_lhselfzb";
    QTest::newRow("two specials: 副区过滤") << 2 << true << "lb_fqselfzb";
    QTest::newRow("two specials, main list") << 2 << false << "lb_selfzb";
    QTest::newRow("three specials: no list") << 3 << true << "";
}

void HandoverTest::customConditionLandsInTheTypesList() {
    QFETCH(int, specials);
    QFETCH(bool, special);
    QFETCH(QString, list);
    StartedProgram program(typeWithSpecials(specials));
    program.platform.messages.messages.clear();
    const CustomIndicatorCondition condition{"z_hz%7", {1, 3}, true};
    const AddResult added = handover::appendCustomCondition(
        special ? handover::CustomList::Special : handover::CustomList::Main, condition);

    QCOMPARE(added.added, !list.isEmpty());
    QCOMPARE(QString::fromStdString(added.message), QString());
    QCOMPARE(program.platform.messages.texts(), QStringList());
    for (const CustomListControls& custom : kCustomLists) {
        const bool target = list == QLatin1String(custom.list);
        QCOMPARE(listLines(custom.list),
                 target ? QStringList{QString::fromStdString(customLine(condition))} : QStringList());
        QCOMPARE(control<QCheckBox>(filterPage, custom.switchBox)->isChecked(), target);
    }
}

// The kill page hands over its forecast with a line of its own; the list shows that line.
void HandoverTest::selfSetConditionKeepsItsLine() {
    StartedProgram program(typeWithSpecials(1));
    const SelfSetCondition condition{{1, 2, 3}, {0, 1}, false};
    QVERIFY(handover::appendSelfSetCondition(condition, "杀号预测").added);
    QVERIFY(handover::appendSelfSetCondition(condition).added);
    QCOMPARE(listLines("lb_selfcond"),
             (QStringList{QStringLiteral("杀号预测"), QString::fromStdString(selfSetLine(condition))}));
    QVERIFY(control<QCheckBox>(filterPage, "cb_selfcond")->isChecked());
}

void HandoverTest::formulaIsPlacedInFrontOfTheFilter() {
    StartedProgram program(typeWithSpecials(1));
    mainWindow->openPage(PageId::trend);
    auto* conditionPages = control<QTabWidget>(filterPage, "pc_zhcondpages");
    conditionPages->setCurrentIndex(0);
    QVERIFY(handover::placeFormulaInFilter(QStringLiteral("z_hz+z_ac")));

    QCOMPARE(pageTabs()->currentWidget(), mainWindow->tabSheet(PageId::filter));
    QCOMPARE(control<QLineEdit>(filterPage, "e_selfzb")->text(), QStringLiteral("z_hz+z_ac"));
    QCOMPARE(conditionPages->currentWidget(), control<QWidget>(filterPage, "ts_zh_selfzb"));
    QVERIFY(control<QTabWidget>(filterPage, "pc_zh")->currentWidget()->isAncestorOf(conditionPages));
    // Placing is not adding: the list stays as it was.
    QCOMPARE(listLines("lb_selfzb"), QStringList());
}

void HandoverTest::busyCheckSpeaksOnlyWhileARunWorks() {
    StartedProgram program(typeWithSpecials(1));
    program.platform.messages.messages.clear();
    QVERIFY(!handover::filterRunning(mainWindow, handover::kBusyBeforeHandOver));
    QCOMPARE(program.platform.messages.texts(), QStringList());

    // Every main number a candidate: a run long enough to be asked while it works.
    std::vector<int> all;
    for (int n = 1; n <= 33; ++n) all.push_back(n);
    filterPage->setCandidates(all);
    QTest::mouseClick(control<QPushButton>(filterPage, "b_filter"), Qt::LeftButton);
    QVERIFY(filterPage->running());
    QVERIFY(handover::filterRunning(mainWindow, handover::kBusyBeforeHandOver));
    QVERIFY(handover::filterRunning(mainWindow, handover::kBusyBeforeAssistant));
    QCOMPARE(program.platform.messages.texts(),
             (QStringList{QString::fromUtf8(handover::kBusyBeforeHandOver),
                          QString::fromUtf8(handover::kBusyBeforeAssistant)}));

    QTest::mouseClick(control<QPushButton>(filterPage, "b_cancelfilter"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([] { return !filterPage->running(); }, 120000));
    program.platform.messages.messages.clear();
    QVERIFY(!handover::filterRunning(mainWindow, handover::kBusyBeforeHandOver));
    QCOMPARE(program.platform.messages.texts(), QStringList());
}

// The indicator management page starts on an existing indicator; handing it a formula must not let the
// switch to the formula option rename it "自定义指标".
void HandoverTest::formulaIsDissectedUnderItsName() {
    StartedProgram program(typeWithSpecials(1));
    QVERIFY(handover::dissectFormula(QStringLiteral("z_hz%7"), QStringLiteral("和值除七")));
    QCOMPARE(dissectionPage->input().formula, std::string("z_hz%7"));
    QCOMPARE(QString::fromStdString(dissectionPage->input().name), QStringLiteral("和值除七"));
    QCOMPARE(mainWindow->statusText(), QStringLiteral("和值除七的分析"));
    QCOMPARE(pageTabs()->currentWidget(), mainWindow->tabSheet(PageId::dissection));

    QVERIFY(handover::dissectIndicator(QStringLiteral("z_hz"), QStringLiteral("和值")));
    QCOMPARE(dissectionPage->input().formula, std::string("z_hz"));
    QCOMPARE(QString::fromStdString(dissectionPage->input().name), QStringLiteral("和值"));
}

QTEST_MAIN(HandoverTest)
#include "handover_test.moc"
