// The statistics page "统计区": presetting the range bar, "近" and "自定义" ranges, the bar chart options,
// the remainder box of the itemised sheets, invalid texts and the cold/hot dialog.
#include "app/pages/statistics/statistics_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include "app/app_state.h"
#include "app/main_window.h"
#include "app/page_table.h"
#include "app/pages/statistics/bar_chart.h"
#include "app/pages/statistics/item_sheets.h"
#include "tests/app/app_test_support.h"
#include "ui/drawing_host.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

// 30 draws: the first main number cycles through 1, 2, 3; the others are always 8 12 20 25 33; the
// special number is 1 + row mod 16. Numbers such as 7 never appear.
DrawRows cyclingDraws(int count = 30) {
    DrawRows rows;
    for (int r = 0; r < count; ++r) rows.push_back({2020001 + r, 1 + r % 3, 8, 12, 20, 25, 33, 1 + r % 16});
    return rows;
}

// A started program with the statistics page open; the start's own messages are dropped first.
struct StatisticsProgram : StartedProgram {
    explicit StatisticsProgram(const DrawRows& rows) : StartedProgram(withHistory(rows)) {
        platform.messages.messages.clear();
        mainWindow->openPage(PageId::statistics);
        // Lay the page out so the chart has its size and the buttons can be clicked.
        QCoreApplication::processEvents();
    }
};

// The text shown after a row's caption in the itemised sheets (empty when the row is not shown).
QString itemValue(const char* group, const char* caption) {
    const QString name = QString::fromUtf8(group) + "/" + QString::fromUtf8(caption);
    if (auto* label = statisticsPage->findChild<QLabel*>(name)) return label->text();
    if (auto* box = statisticsPage->findChild<QLineEdit*>(name)) return box->text();
    return {};
}

void chooseCountItem(const QString& item) {
    QComboBox* box = control<QComboBox>(statisticsPage, "combo_fxtj_nearqs");
    box->setCurrentIndex(box->findText(item));
    Q_EMIT box->activated(box->currentIndex());
}

void chooseIssue(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
}

// The sheet "号码统计柱状图".
StatisticsBarChart* barChart() {
    return pagePart<StatisticsBarChart>(statisticsPage, "ts_jzd");
}

bool hasRed(const QImage& image) {
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (image.pixelColor(x, y) == QColor(255, 0, 0)) return true;
    return false;
}

}  // namespace

class StatisticsPageTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { quietOffscreenWarnings(); }
    void showingThePagePresetsTheRangeBar();
    void allDrawsOfAShortHistory();
    void customRangeCountsItsDraws();
    void customRangeBackwardsCountsNothing();
    void chartOptionsRedrawWithoutCounting();
    void remainderBoxShowsItsRows_data();
    void remainderBoxShowsItsRows();
    void invalidCountTextStopsTheCount();
    void coldHotDialogRefreshesTheLine();
    void sampleHistoryPictures();
};

void StatisticsPageTest::showingThePagePresetsTheRangeBar() {
    StatisticsProgram program(cyclingDraws());
    auto* fromBox = control<QComboBox>(statisticsPage, "cb_fxtj_from");
    StatisticsBarChart* sheet = barChart();
    QCOMPARE(fromBox->count(), 30);
    QCOMPARE(fromBox->currentText(), QStringLiteral("2020001"));  // fewer than 100 draws
    QCOMPARE(control<QComboBox>(statisticsPage, "cb_fxtj_to")->currentText(), QStringLiteral("2020030"));
    QVERIFY(!fromBox->isEnabled());
    QCOMPARE(control<QScrollBar>(statisticsPage, "sb_fxtj")->maximum(), 30);
    QCOMPARE(control<QComboBox>(statisticsPage, "combo_fxtj_nearqs")->currentText(), QStringLiteral("100"));
    QCOMPARE(control<QTabWidget>(statisticsPage, "pc_tjq")->currentWidget(), static_cast<QWidget*>(sheet));
    // The page counts at once: "近" 100 of 30 draws counts all 30.
    QCOMPARE(statisticsPage->result().range.count, 30);
    QCOMPARE(statisticsPage->result().endIssue, 2020030);
    QVERIFY(hasRed(control<DrawingHost>(sheet, "i_hmtjjzd")->picture()));
    QVERIFY(control<QLabel>(sheet, "l_coldhot")->text().startsWith(QStringLiteral("主区冷号:")));
    QVERIFY(control<QLabel>(sheet, "l_f_coldhot")->isHidden());
    QVERIFY(control<QRadioButton>(sheet, "rb_lhtj")->isHidden());
    QVERIFY(program.platform.messages.texts().isEmpty());
}

void StatisticsPageTest::allDrawsOfAShortHistory() {
    StatisticsProgram program(cyclingDraws());
    auto* combo_fxtj_nearqs = control<QComboBox>(statisticsPage, "combo_fxtj_nearqs");
    auto* countBar = control<QScrollBar>(statisticsPage, "sb_fxtj");
    chooseCountItem(QStringLiteral("10"));
    QCOMPARE(countBar->value(), 10);
    QCOMPARE(statisticsPage->result().range.count, 10);
    chooseCountItem(QStringLiteral("所有"));
    QCOMPARE(countBar->value(), 30);
    QCOMPARE(combo_fxtj_nearqs->currentText(), QStringLiteral("所有"));
    const StatisticsResult& r = statisticsPage->result();
    QCOMPARE(r.range.count, 30);
    QCOMPARE(r.main.byNumber[0].count, 10);    // 1 in rows 1, 4, …, 28
    QCOMPARE(r.main.byNumber[0].omission, 2);  // last drawn two draws before the end
    QCOMPARE(r.main.byNumber[7].count, 30);    // 8 in every draw
    QCOMPARE(r.main.byNumber[6].count, 0);     // 7 never drawn: count 0 and omission 0
    QCOMPARE(r.main.byNumber[6].omission, 0);
    QCOMPARE(itemValue("奇偶", "奇数个数:"),
             QStringLiteral("80"));  // 1 and 3 ten times each, 25 and 33 always
    QCOMPARE(statisticsPage->findChild<QLabel*>(QStringLiteral("奇偶/奇数个数:%"))->text(),
             QStringLiteral("44.4%"));

    // Moving the scroll bar writes its position into the count box and counts again.
    countBar->setValue(15);
    QCOMPARE(combo_fxtj_nearqs->currentText(), QStringLiteral("15"));
    QCOMPARE(statisticsPage->result().range.count, 15);
}

void StatisticsPageTest::customRangeCountsItsDraws() {
    StatisticsProgram program(cyclingDraws());
    auto* fromBox = control<QComboBox>(statisticsPage, "cb_fxtj_from");
    auto* toBox = control<QComboBox>(statisticsPage, "cb_fxtj_to");
    auto* countLabel = control<QLabel>(statisticsPage, "l_tjq");
    control<QRadioButton>(statisticsPage, "rb_fxtj_self")->setChecked(true);
    QVERIFY(fromBox->isEnabled());
    QVERIFY(!control<QComboBox>(statisticsPage, "combo_fxtj_nearqs")->isEnabled());
    QVERIFY(!control<QScrollBar>(statisticsPage, "sb_fxtj")->isEnabled());
    chooseIssue(fromBox, 9);
    chooseIssue(toBox, 18);
    QCOMPARE(countLabel->text(), QStringLiteral("共10期"));
    QCOMPARE(statisticsPage->result().range.count, 10);
    QCOMPARE(statisticsPage->result().endIssue, 2020019);
    QCOMPARE(itemValue("和值", "最大和值:"), QStringLiteral("101"));

    // A typed issue between draws is bounded by the draws inside it; back to "近" clears the label.
    toBox->setEditText(QStringLiteral("2020045"));
    Q_EMIT toBox->lineEdit()->editingFinished();
    QCOMPARE(countLabel->text(), QStringLiteral("共21期"));
    control<QRadioButton>(statisticsPage, "rb_fxtj_nearqs")->setChecked(true);
    QVERIFY(countLabel->text().isEmpty());
    QVERIFY(!toBox->isEnabled());
    QVERIFY(program.platform.messages.texts().isEmpty());
}

void StatisticsPageTest::customRangeBackwardsCountsNothing() {
    StatisticsProgram program(cyclingDraws());
    control<QRadioButton>(statisticsPage, "rb_fxtj_self")->setChecked(true);
    chooseIssue(control<QComboBox>(statisticsPage, "cb_fxtj_from"), 20);
    chooseIssue(control<QComboBox>(statisticsPage, "cb_fxtj_to"), 10);
    QCOMPARE(control<QLabel>(statisticsPage, "l_tjq")->text(), QStringLiteral("共-9期"));
    QCOMPARE(statisticsPage->result().range.count, 0);
    for (const NumberStatistic& s : statisticsPage->result().main.byNumber) QCOMPARE(s.count, 0);
    QCOMPARE(itemValue("奇偶", "奇数个数:"), QStringLiteral("0"));
    QCOMPARE(itemValue("尾数", "平均每期尾数个数:"), QStringLiteral("0.0个"));
    QVERIFY(program.platform.messages.texts().isEmpty());
}

void StatisticsPageTest::chartOptionsRedrawWithoutCounting() {
    StatisticsProgram program(cyclingDraws());
    StatisticsBarChart* sheet = barChart();
    auto* byCountRadio = control<QRadioButton>(sheet, "rb_aappcs");
    DrawingHost* chart = control<DrawingHost>(sheet, "i_hmtjjzd");
    chart->picture();
    const QImage before = chart->picture();
    const int renders = chart->renderCount();
    const StatisticsResult* counted = &statisticsPage->result();
    const int counts = statisticsPage->result().main.byNumber[0].count;
    QTest::mouseClick(byCountRadio, Qt::LeftButton);
    QVERIFY(byCountRadio->isChecked());
    QCOMPARE(sheet->order(), BarOrder::ByCount);
    const QImage byCount = chart->picture();
    QCOMPARE(chart->renderCount(), renders + 1);
    QVERIFY(byCount != before);
    // Without either bar nothing red or blue is left but the legend.
    control<QCheckBox>(sheet, "cb_appcs")->setChecked(false);
    control<QCheckBox>(sheet, "cb_conccs")->setChecked(false);
    const QImage none = chart->picture();
    QVERIFY(none != byCount);
    QCOMPARE(&statisticsPage->result(), counted);
    QCOMPARE(statisticsPage->result().main.byNumber[0].count, counts);
}

void StatisticsPageTest::remainderBoxShowsItsRows_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("除五余数") << 2
                              << QStringList{"除五余零数:", "除五余一数:", "除五余二数:", "除五余三数:",
                                             "除五余四数:"}
                              << QStringList{"除三余零数:", "除四余零数:"};
    QTest::newRow("除三余数") << 0 << QStringList{"除三余零数:", "除三余一数:", "除三余二数:"}
                              << QStringList{"除三余三数:", "除五余三数:", "除五余四数:"};
}

void StatisticsPageTest::remainderBoxShowsItsRows() {
    QFETCH(int, index);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    StatisticsProgram program(cyclingDraws());
    auto* divisorBox = control<QComboBox>(statisticsPage, "cb_ys");
    divisorBox->setCurrentIndex(2);
    divisorBox->setCurrentIndex(index);
    QCOMPARE(pagePart<StatisticsItemSheets>(statisticsPage, "itemSheets")->divisor(), 3 + index);
    for (const QString& caption : shown)
        QVERIFY2(!itemValue("余数", qPrintable(caption)).isEmpty(), qPrintable(caption));
    for (const QString& caption : hidden)
        QVERIFY2(itemValue("余数", qPrintable(caption)).isEmpty(), qPrintable(caption));
    QCOMPARE(divisorBox->currentIndex(), index);  // the box survives the sheets' rebuild
    QVERIFY(divisorBox->parentWidget());
}

void StatisticsPageTest::invalidCountTextStopsTheCount() {
    StatisticsProgram program(cyclingDraws());
    auto* combo_fxtj_nearqs = control<QComboBox>(statisticsPage, "combo_fxtj_nearqs");
    chooseCountItem(QStringLiteral("20"));
    combo_fxtj_nearqs->setEditText(QStringLiteral("2x"));
    Q_EMIT combo_fxtj_nearqs->lineEdit()->editingFinished();
    QCOMPARE(program.platform.messages.texts(), QStringList{invalidNumberMessage(QStringLiteral("2x"))});
    QCOMPARE(statisticsPage->result().range.count, 20);

    program.platform.messages.messages.clear();
    control<QRadioButton>(statisticsPage, "rb_fxtj_self")->setChecked(true);
    control<QComboBox>(statisticsPage, "cb_fxtj_from")->setEditText(QStringLiteral("abc"));
    QVERIFY(!statisticsPage->recompute());
    QCOMPARE(program.platform.messages.texts(), QStringList{invalidNumberMessage(QStringLiteral("abc"))});
}

void StatisticsPageTest::coldHotDialogRefreshesTheLine() {
    StatisticsProgram program(cyclingDraws());
    StatisticsBarChart* sheet = barChart();
    auto* coldHotButton = control<QPushButton>(sheet, "b_coldhotset");
    auto* coldHotLine = control<QLabel>(sheet, "l_coldhot");
    const QString before = coldHotLine->text();
    // Over the last 3 draws 1, 2, 3 appear once and the five fixed numbers three times: with cold at most
    // once and hot from 3 on, 1, 2 and 3 join the cold numbers and no number is warm.
    whenModalShown([](QDialog* dialog) {
        control<QLineEdit>(dialog, "e_qsfield")->setText("3");
        control<QLineEdit>(dialog, "e_cold")->setText("1");
        control<QLineEdit>(dialog, "e_hot")->setText("3");
        control<QPushButton>(dialog, "b_ok")->click();
        if (dialog->isVisible()) dialog->reject();
    });
    QTest::mouseClick(coldHotButton, Qt::LeftButton);
    const QString after = coldHotLine->text();
    QVERIFY2(after != before, qPrintable(after));
    QVERIFY2(after.startsWith(QStringLiteral("主区冷号:01  02  03  04  05  ")), qPrintable(after));
    QVERIFY2(after.endsWith(QStringLiteral(";  主区温号:;  红码热号:08  12  20  25  33  ")),
             qPrintable(after));
    QCOMPARE(workspace().coldHot.mainPeriod, 3);

    // Cancelling changes nothing.
    whenModalShown([](QDialog* dialog) {
        control<QLineEdit>(dialog, "e_qsfield")->setText("30");
        control<QPushButton>(dialog, "b_cancel")->click();
    });
    QTest::mouseClick(coldHotButton, Qt::LeftButton);
    QCOMPARE(coldHotLine->text(), after);
    QCOMPARE(workspace().coldHot.mainPeriod, 3);
}

// On the bundled sample: "所有" is counted quickly, and with QORVEL_GRAB_DIR set each sheet is saved at
// 1024 × 768 to look at.
void StatisticsPageTest::sampleHistoryPictures() {
    const DrawRows history = sampleHistory();
    StatisticsProgram program(history);
    auto* sheetTabs = control<QTabWidget>(statisticsPage, "pc_tjq");
    QElapsedTimer timer;
    timer.start();
    chooseCountItem(QStringLiteral("所有"));
    qInfo("开始统计 over all %d draws: %lld ms", static_cast<int>(history.size()), timer.elapsed());
    QCOMPARE(statisticsPage->result().range.count, static_cast<int>(history.size()));
    QVERIFY(program.platform.messages.texts().isEmpty());

    const QString shots = qEnvironmentVariable("QORVEL_GRAB_DIR");
    if (shots.isEmpty()) return;
    mainWindow->resize(1024, 768);
    QCoreApplication::processEvents();
    chooseCountItem(QStringLiteral("100"));
    const char* names[] = {"tjq_chart", "tjq_items1", "tjq_items2"};
    for (int i = 0; i < sheetTabs->count(); ++i) {
        sheetTabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        mainWindow->grab().save(shots + "/" + names[i] + ".png");
    }
    sheetTabs->setCurrentIndex(0);
    QTest::mouseClick(control<QRadioButton>(barChart(), "rb_aconccs"), Qt::LeftButton);
    mainWindow->grab().save(shots + "/tjq_chart_by_omission.png");
}

QTEST_MAIN(StatisticsPageTest)
#include "statistics_page_test.moc"
