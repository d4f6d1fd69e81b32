// The dissection's statistics sub-pages driven through their controls: counts by category over the last
// draws or an issue range, the occurrence chart's sorting and pages, and the omission chart's measures.
// With QORVEL_GRAB_DIR set it saves 1024 x 768 pictures of the three sub-pages for z_hz on the sample.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "app/app_state.h"
#include "app/main_window.h"
#include "app/pages/dissection/count_chart_page.h"
#include "app/pages/dissection/dissection_page.h"
#include "app/pages/dissection/field_page.h"
#include "app/pages/dissection/item_stats_page.h"
#include "app/pages/dissection/omission_count_page.h"
#include "app/pages/dissection/omission_trend_page.h"
#include "app/pages/dissection/segment_page.h"
#include "app/pages/indicators/indicators_page.h"
#include "tests/app/app_test_support.h"
#include "tests/app/dissection_test_support.h"
#include "ui/drawing_host.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

// Twelve draws, issues 2020001…2020012: 6 three times, 1 twice, 5 never.
const std::vector<int32_t> kSeries{3, 8, 1, 6, 6, 2, 9, 4, 7, 6, 1, 10};

using dissection::dissect;
using dissection::Program;
using dissection::subPage;
using dissection::subPageControl;
using dissection::subPages;

// Opens the fixed twelve-value series directly, with no formula or name, over the range 1 … max.
// The sample draws give the page its issue numbers.
void openSeries(int32_t max) {
    DissectionInput input;
    input.series = kSeries;
    input.seriesMin = 1;
    input.seriesMax = max;
    input.title = "测试";
    dissectionPage->openDissection(input);
}

// Slot labels in chart order, one per slot.
QStringList slotLabels(const BarChartModel& m) {
    QStringList labels;
    for (const BarSlot& slot : m.slots) labels << fromUtf8(slot.label);
    return labels;
}

// The text over the first bar of every slot.
QStringList barTexts(const BarChartModel& m) {
    // Only the first bar of each slot is read, so this suits one-series charts and the first
    // series of others.
    QStringList texts;
    for (const BarSlot& slot : m.slots) texts << fromUtf8(slot.bars.front().text);
    return texts;
}

// Every bar text of each slot with that label, in series order. For the omission chart that is the
// five measures.
QStringList slotTexts(const BarChartModel& m, const QString& label) {
    QStringList texts;
    for (const BarSlot& slot : m.slots)
        if (fromUtf8(slot.label) == label)
            for (const BarValue& bar : slot.bars) texts << fromUtf8(bar.text);
    return texts;
}

}  // namespace

// Each test builds its own Program, so page choices such as sorting or ranges do not carry over
// between slots.
class DissectionStatisticsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { quietOffscreenWarnings(); }
    void subPagesFollowTheFieldChart();
    void itemStatistics_data();
    void itemStatistics();
    void customRangeCountsTheChosenIssues();
    void occurrenceChartSortsAndPages();
    void omissionChartMeasures();
    void unusualSeries();
    void sampleHistoryDrawsQuickly();
    void screenshots();
};

// The three statistics sub-pages sit right after the field chart in this order, and the segment
// chart follows them.
void DissectionStatisticsTest::subPagesFollowTheFieldChart() {
    Program program(sampleDraws(12));
    openSeries(10);
    QTabWidget* tabs = subPages();
    // Positions are checked relative to the field chart, not as fixed indexes.
    const int field = tabs->indexOf(subPage<DissectionFieldPage>("ts_tyd"));
    const QList<QPair<QWidget*, QString>> pages = {
        {subPage<DissectionItemStatsPage>("ts_fxtj"), "分项统计"},
        {subPage<DissectionCountChartPage>("ts_cxcs"), "出现次数统计图"},
        {subPage<DissectionOmissionCountPage>("ts_ylcs"), "遗漏次数统计图"}};
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(tabs->indexOf(pages[i].first), field + 1 + i);
        QCOMPARE(tabs->tabText(field + 1 + i), pages[i].second);
        tabs->setCurrentWidget(pages[i].first);
        QCOMPARE(dissectionPage->statusText(), QStringLiteral("测试的") + pages[i].second);
        QCOMPARE(pages[i].first->objectName(), QStringList({"ts_fxtj", "ts_cxcs", "ts_ylcs"})[i]);
    }
    QCOMPARE(tabs->indexOf(subPage<DissectionSegmentPage>("ts_fdzs")), field + 4);
}

// near is the text picked in cb_fxtj_nearqs. parameter is the zone count or divisor, unused by the
// other groupings. labels and texts are the expected slots and first-bar texts.
void DissectionStatisticsTest::itemStatistics_data() {
    QTest::addColumn<QString>("near");
    QTest::addColumn<QString>("grouping");  // object name of the radio
    QTest::addColumn<int>("parameter");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("texts");
    // Last five draws: 4, 7, 6, 1, 10.
    QTest::newRow("odd/even, all") << "所有"
                                   << "rb_fxtj_jo" << 0 << false << QStringList{"奇", "偶"}
                                   << QStringList{"5", "7"};
    QTest::newRow("odd/even, last 5, percent")
        << "5"
        << "rb_fxtj_jo" << 0 << true << QStringList{"奇", "偶"} << QStringList{"40.0%", "60.0%"};
    // 1 counts with the primes here: 7 and 1 give 2, and 4, 6, 10 give 3.
    QTest::newRow("prime/composite, last 5")
        << "5"
        << "rb_fxtj_zh" << 0 << false << QStringList{"质", "合"} << QStringList{"2", "3"};
    // Ten values in three zones: 3, 3 and 4 wide, with the last zone taking the remainder. Last
    // five: 1 in zone 1, 4 and 6 in zone 2, 7 and 10 in zone 3.
    QTest::newRow("three zones of 1..10, last 5")
        << "5"
        << "rb_fxtj_fq" << 3 << false << QStringList{"第1分区<1..3>;", "第2分区<4..6>;", "第3分区<7..10>;"}
        << QStringList{"1", "2", "2"};
    // 4 % 4 = 0, 1 % 4 = 1, 6 and 10 give 2, and 7 gives 3.
    QTest::newRow("remainders by 4, last 5")
        << "5"
        << "rb_fxtj_ys" << 4 << false << QStringList{"除4余0", "除4余1", "除4余2", "除4余3"}
        << QStringList{"1", "1", "2", "1"};
    // Asking for 100 draws when there are only 12 counts all 12. The percentages are 2, 3, 5 and 2
    // of 12, to one decimal place.
    QTest::newRow("remainders by 4, all, percent")
        << "100"
        << "rb_fxtj_ys" << 4 << true << QStringList{"除4余0", "除4余1", "除4余2", "除4余3"}
        << QStringList{"16.7%", "25.0%", "41.7%", "16.7%"};  // 8 4 | 1 9 1 | 6 6 2 6 10 | 3 7
}

void DissectionStatisticsTest::itemStatistics() {
    QFETCH(QString, near);
    QFETCH(QString, grouping);
    QFETCH(int, parameter);
    QFETCH(bool, percent);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, texts);
    Program program(sampleDraws(12));
    openSeries(10);
    DissectionItemStatsPage* page = subPage<DissectionItemStatsPage>("ts_fxtj");
    subPages()->setCurrentWidget(page);
    control<QComboBox>(page, "cb_fxtj_nearqs")->setCurrentText(near);
    // Sets the zone count or divisor before checking the grouping radio, so the grouping starts
    // with the wanted parameter.
    if (grouping == "rb_fxtj_fq")
        control<QComboBox>(page, "cb_fxtj_fq")->setCurrentText(QString::number(parameter));
    if (grouping == "rb_fxtj_ys")
        control<QComboBox>(page, "cb_fxtj_ys")->setCurrentText(QString::number(parameter));
    control<QRadioButton>(page, grouping)->setChecked(true);
    // rb_fxtj_bl shows percentages and rb_fxtj_cs shows counts.
    control<QRadioButton>(page, percent ? "rb_fxtj_bl" : "rb_fxtj_cs")->setChecked(true);
    QCOMPARE(slotLabels(page->model()), labels);
    QCOMPARE(barTexts(page->model()), texts);
    QVERIFY(fromUtf8(page->model().title).startsWith(QStringLiteral("测试的分项统计（")));
    // Only the percentage mode gives the axis ticks a % suffix.
    QCOMPARE(fromUtf8(page->model().tickSuffix), percent ? QStringLiteral("%") : QString());
}

void DissectionStatisticsTest::customRangeCountsTheChosenIssues() {
    Program program(sampleDraws(12));
    openSeries(10);
    DissectionItemStatsPage* page = subPage<DissectionItemStatsPage>("ts_fxtj");
    auto* fromBox = control<QComboBox>(page, "cb_fxtj_from");
    auto* toBox = control<QComboBox>(page, "cb_fxtj_to");
    auto* countLabel = control<QLabel>(page, "l_fxtj_count");
    subPages()->setCurrentWidget(page);
    control<QRadioButton>(page, "rb_fxtj_ys")->setChecked(true);
    control<QComboBox>(page, "cb_fxtj_ys")->setCurrentText("4");
    // The issue lists stay off until the custom range is chosen, and then the near-draws combo
    // turns off.
    QVERIFY(!fromBox->isEnabled());
    control<QRadioButton>(page, "rb_fxtj_self")->setChecked(true);
    QVERIFY(fromBox->isEnabled());
    QVERIFY(!control<QComboBox>(page, "cb_fxtj_nearqs")->isEnabled());
    // Both issue lists hold every issue; fewer than 100 draws start the range at the first.
    QCOMPARE(fromBox->count(), 12);
    QCOMPARE(fromBox->currentText(), QStringLiteral("2020001"));
    QCOMPARE(toBox->currentText(), QStringLiteral("2020012"));
    // Indexes 1 … 3 are issues 2020002 … 2020004 with values 8, 1, 6, remainders 0, 1, 2 by 4.
    fromBox->setCurrentIndex(1);
    toBox->setCurrentIndex(3);  // 8, 1, 6
    QCOMPARE(countLabel->text(), QStringLiteral("共3期"));
    QCOMPARE(barTexts(page->model()), (QStringList{"1", "1", "1", "0"}));
    QCOMPARE(fromUtf8(page->model().title),
             QStringLiteral("测试的分项统计（除4余数，2020002期至2020004期，共3期）"));
    // A start after the end counts nothing.
    fromBox->setCurrentIndex(5);
    toBox->setCurrentIndex(2);
    QCOMPARE(countLabel->text(), QStringLiteral("共-2期"));
    QCOMPARE(barTexts(page->model()), (QStringList{"0", "0", "0", "0"}));
    // Percentages over zero counted draws show 0.0%.
    control<QRadioButton>(page, "rb_fxtj_bl")->setChecked(true);
    QCOMPARE(barTexts(page->model()), (QStringList{"0.0%", "0.0%", "0.0%", "0.0%"}));
    // Back to the last draws: the label clears and the issue lists are off again.
    control<QRadioButton>(page, "rb_fxtj_near")->setChecked(true);
    // Leaving the custom range empties the count label.
    QVERIFY(countLabel->text().isEmpty());
    QVERIFY(!toBox->isEnabled());
}

void DissectionStatisticsTest::occurrenceChartSortsAndPages() {
    Program program(sampleDraws(12));
    // 30 values at 25 slots a page: 1 … 25 on page 1 and 26 … 30 on page 2.
    openSeries(30);  // values 1…30: two pages
    DissectionCountChartPage* page = subPage<DissectionCountChartPage>("ts_cxcs");
    auto* lastButton = control<QPushButton>(page, "b_cxcs_last");
    auto* nextButton = control<QPushButton>(page, "b_cxcs_next");
    auto* pageLabel = control<QLabel>(page, "l_cxcs_page");
    subPages()->setCurrentWidget(page);
    QCOMPARE(pageLabel->text(), QStringLiteral("第1/2页"));
    QCOMPARE(slotLabels(page->model()).first(), QStringLiteral("1"));
    QCOMPARE(slotLabels(page->model()).last(), QStringLiteral("25"));
    // On the first page the previous button is off, and on the last page both next and last are
    // off.
    QVERIFY(!control<QPushButton>(page, "b_cxcs_prev")->isEnabled());
    QTest::mouseClick(nextButton, Qt::LeftButton);
    QCOMPARE(slotLabels(page->model()), (QStringList{"26", "27", "28", "29", "30"}));
    QCOMPARE(pageLabel->text(), QStringLiteral("第2/2页"));
    QVERIFY(!nextButton->isEnabled() && !lastButton->isEnabled());
    // Sorting starts again at the first page; equal counts stay in value order.
    QTest::mouseClick(control<QPushButton>(page, "b_cxcs_desc"), Qt::LeftButton);
    QCOMPARE(page->page(), 0);
    QCOMPARE(slotLabels(page->model()).mid(0, 10),
             (QStringList{"6", "1", "2", "3", "4", "7", "8", "9", "10", "5"}));
    QCOMPARE(barTexts(page->model()).mid(0, 3), (QStringList{"3", "2", "1"}));
    control<QRadioButton>(page, "rb_cxcs_bl")->setChecked(true);
    // 3, 2 and 1 of 12 draws.
    QCOMPARE(barTexts(page->model()).mid(0, 3), (QStringList{"25.0%", "16.7%", "8.3%"}));
    // Ascending puts the zero counts first in value order: 5, 11, 12 … 30.
    QTest::mouseClick(control<QPushButton>(page, "b_cxcs_asc"), Qt::LeftButton);
    QCOMPARE(slotLabels(page->model()).mid(0, 3), (QStringList{"5", "11", "12"}));
    // The last page holds places 26 … 30 of 30: 8, 9, 10, then 1 and 6.
    QTest::mouseClick(lastButton, Qt::LeftButton);
    QCOMPARE(slotLabels(page->model()).mid(3), (QStringList{"1", "6"}));  // the most frequent come last
    // Value order brings back 1 as the first slot on the page shown.
    QTest::mouseClick(control<QPushButton>(page, "b_cxcs_value"), Qt::LeftButton);
    QCOMPARE(slotLabels(page->model()).first(), QStringLiteral("1"));
    // The last five draws leave most values at zero.
    control<QComboBox>(page, "cb_cxcs_nearqs")->setCurrentText("5");
    QCOMPARE(slotTexts(page->model(), "6"), (QStringList{"20.0%"}));
    QCOMPARE(slotTexts(page->model(), "3"), (QStringList{"0.0%"}));
}

void DissectionStatisticsTest::omissionChartMeasures() {
    Program program(sampleDraws(12));
    openSeries(10);
    DissectionOmissionCountPage* page = subPage<DissectionOmissionCountPage>("ts_ylcs");
    auto* sortBox = control<QComboBox>(page, "cb_ylcs_sort");
    subPages()->setCurrentWidget(page);
    // Ten values fit on one page.
    QCOMPARE(control<QLabel>(page, "l_ylcs_page")->text(), QStringLiteral("第1/1页"));
    QCOMPARE(slotLabels(page->model()), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    QStringList legend;
    // Five series per value, in a fixed order: max, min, average, last and current omission.
    for (const BarSeries& s : page->model().series) legend << fromUtf8(s.caption);
    QCOMPARE(legend, (QStringList{"最大遗漏", "最小遗漏", "平均遗漏", "上次遗漏", "本次遗漏"}));
    // 6 at draws 4, 5, 10: omissions 3, 0, 4 over three occurrences, two draws since.
    QCOMPARE(slotTexts(page->model(), "6"), (QStringList{"4", "0", "2", "4", "2"}));
    // 1 at draws 3 and 11: 2 and 7, average 4.5 to even.
    QCOMPARE(slotTexts(page->model(), "1"), (QStringList{"7", "2", "4", "7", "1"}));
    // 5 never drawn: nothing recorded, shown as the omission tables show it, every draw current.
    QCOMPARE(slotTexts(page->model(), "5"), (QStringList{"9999", "9999", "9999", "9999", "12"}));
    // The combo indexes follow OmissionMeasure. The current omissions are 12 for 5, 11 for 3, 10
    // for 8, down to 0 for 10, drawn last.
    sortBox->setCurrentIndex(static_cast<int>(OmissionMeasure::Current));
    QTest::mouseClick(control<QPushButton>(page, "b_ylcs_desc"), Qt::LeftButton);
    QCOMPARE(slotLabels(page->model()), (QStringList{"5", "3", "8", "2", "9", "4", "7", "6", "1", "10"}));
    // Sorted, the chart follows a new measure at once. 5, never drawn, and 3, drawn only at the first draw
    // counted (which records no omission), count 9999 and come first in descending order.
    sortBox->setCurrentIndex(static_cast<int>(OmissionMeasure::Min));
    // Minimum omission: 10 first drawn at draw 12 records 11, 7 records 8, and so on down to 6
    // with its 0. The tie between 3 and 5 at 9999 keeps value order.
    QCOMPARE(slotLabels(page->model()), (QStringList{"3", "5", "10", "7", "4", "9", "2", "1", "8", "6"}));
    QCOMPARE(slotTexts(page->model(), "3"), (QStringList{"9999", "9999", "9999", "9999", "11"}));
    QTest::mouseClick(control<QPushButton>(page, "b_ylcs_asc"), Qt::LeftButton);
    // Ascending reverses the measure order, and the 9999 ties still keep value order: 3 before 5.
    QCOMPARE(slotLabels(page->model()), (QStringList{"6", "8", "1", "2", "9", "4", "7", "10", "3", "5"}));
    // The last five draws (4, 7, 6, 1, 10): 3 was not drawn in them.
    sortBox->setCurrentIndex(static_cast<int>(OmissionMeasure::Value));
    // Only draws 8 … 12 count: 1 at draw 11 records 3 omissions from the window start and stands
    // at 1, and 3 stands at 5.
    control<QComboBox>(page, "cb_ylcs_nearqs")->setCurrentText("5");
    QCOMPARE(slotTexts(page->model(), "3"), (QStringList{"9999", "9999", "9999", "9999", "5"}));
    QCOMPARE(slotTexts(page->model(), "1"), (QStringList{"3", "3", "3", "3", "1"}));
    // The title names the issue range the last five draws cover.
    QVERIFY(fromUtf8(page->model().title).contains(QStringLiteral("2020008期至2020012期，共5期")));
}

// An empty series and one whose range spans every int are counted without trouble.
void DissectionStatisticsTest::unusualSeries() {
    Program program(sampleDraws(12));
    DissectionInput input;
    input.title = "空";
    input.seriesMin = 1;
    input.seriesMax = 3;
    // An empty series over the range 1 … 3.
    dissectionPage->openDissection(input);
    for (DissectionStatisticsPage* page : std::initializer_list<DissectionStatisticsPage*>{
             subPage<DissectionItemStatsPage>("ts_fxtj"), subPage<DissectionCountChartPage>("ts_cxcs"),
             subPage<DissectionOmissionCountPage>("ts_ylcs")}) {
        // Strips the ts_ prefix so the page's control names can be built from it.
        const QString name = page->objectName().mid(3);  // fxtj, cxcs, ylcs
        subPages()->setCurrentWidget(page);
        control<QRadioButton>(page, "rb_" + name + "_self")->setChecked(true);
        // The custom range over no issues counts nothing, yet the title and the picture are still
        // produced.
        QCOMPARE(page->span().count(), 0);
        QVERIFY(fromUtf8(page->model().title).endsWith(QStringLiteral("共0期）")));
        QVERIFY(!control<DrawingHost>(page, "im_" + name)->picture().isNull());
    }
    // The item page's default odd/even grouping gives two zero bars.
    QCOMPARE(barTexts(subPage<DissectionItemStatsPage>("ts_fxtj")->model()), (QStringList{"0", "0"}));
    // The count chart lists every value of the handed-over range, drawn or not.
    QCOMPARE(slotLabels(subPage<DissectionCountChartPage>("ts_cxcs")->model()), (QStringList{"1", "2", "3"}));
    // Never drawn with no draws at all: 9999 for the four recorded measures and 0 current.
    QCOMPARE(slotTexts(subPage<DissectionOmissionCountPage>("ts_ylcs")->model(), "2"),
             (QStringList{"9999", "9999", "9999", "9999", "0"}));

    // A range spanning every int, where max - min + 1 exceeds int32.
    input.series = {5, -7, 5};
    input.seriesMin = INT32_MIN;
    input.seriesMax = INT32_MAX;
    dissectionPage->openDissection(input);
    subPages()->setCurrentWidget(subPage<DissectionCountChartPage>("ts_cxcs"));
    // Over this range only the values actually drawn get slots, in value order, and not every int
    // of the range.
    QCOMPARE(slotLabels(subPage<DissectionCountChartPage>("ts_cxcs")->model()), (QStringList{"-7", "5"}));
    QCOMPARE(barTexts(subPage<DissectionCountChartPage>("ts_cxcs")->model()), (QStringList{"1", "2"}));
    subPages()->setCurrentWidget(subPage<DissectionItemStatsPage>("ts_fxtj"));
    // Two zones over the whole int range: -7 falls in the first and both 5s in the second.
    subPageControl<QRadioButton>("ts_fxtj", "rb_fxtj_fq")->setChecked(true);
    subPageControl<QComboBox>("ts_fxtj", "cb_fxtj_fq")->setCurrentText("2");
    QCOMPARE(barTexts(subPage<DissectionItemStatsPage>("ts_fxtj")->model()), (QStringList{"1", "2"}));
    QVERIFY(!subPageControl<DrawingHost>("ts_fxtj", "im_fxtj")->picture().isNull());
}

void DissectionStatisticsTest::sampleHistoryDrawsQuickly() {
    Program program(sampleHistory());
    mainWindow->resize(1024, 768);
    mainWindow->openPage(PageId::indicators);
    dissect("z_hz");
    QApplication::processEvents();
    QVERIFY(program.platform.messages.texts().isEmpty());
    for (DissectionStatisticsPage* page : std::initializer_list<DissectionStatisticsPage*>{
             subPage<DissectionItemStatsPage>("ts_fxtj"), subPage<DissectionCountChartPage>("ts_cxcs"),
             subPage<DissectionOmissionCountPage>("ts_ylcs")}) {
        const QString name = page->objectName().mid(3);  // fxtj, cxcs, ylcs
        auto* chart = control<DrawingHost>(page, "im_" + name);
        QElapsedTimer timer;
        timer.start();
        // The timer covers both the switch and the first picture.
        subPages()->setCurrentWidget(page);
        chart->picture();
        const qint64 shown = timer.elapsed();
        // 所有 widens the count to the whole history, timed as a second span from `shown`.
        control<QComboBox>(page, "cb_" + name + "_nearqs")->setCurrentText(QStringLiteral("所有"));
        chart->picture();
        qInfo("%s: shown in %lld ms, all %d draws counted and drawn in %lld ms", qPrintable(page->pageName()),
              shown, page->span().count(), timer.elapsed() - shown);
        // With 所有 the span counts exactly the series' draws.
        QCOMPARE(page->span().count(), static_cast<int>(dissectionPage->input().series.size()));
        // A loose bound: it catches a quadratic pass over the history, not a busy machine.
        QVERIFY(timer.elapsed() < 500);
    }
}

void DissectionStatisticsTest::screenshots() {
    const QString shots = qEnvironmentVariable("QORVEL_GRAB_DIR");
    if (shots.isEmpty()) QSKIP("QORVEL_GRAB_DIR not set");
    Program program(sampleHistory());
    mainWindow->resize(1024, 768);
    mainWindow->openPage(PageId::indicators);
    dissect("z_hz");
    QApplication::processEvents();
    // Processes pending events before grabbing, so the picture shows the latest state.
    auto grab = [&](const char* name) {
        QApplication::processEvents();
        mainWindow->grab().save(shots + "/zbpxz_hz_" + name + ".png");
    };
    DissectionItemStatsPage* items = subPage<DissectionItemStatsPage>("ts_fxtj");
    subPages()->setCurrentWidget(items);
    grab("fxtj");
    // The zone count is set before the zone radio is checked, so the picture shows seven zones.
    control<QComboBox>(items, "cb_fxtj_fq")->setCurrentText("7");
    control<QRadioButton>(items, "rb_fxtj_fq")->setChecked(true);
    control<QRadioButton>(items, "rb_fxtj_bl")->setChecked(true);
    grab("fxtj_zones_percent");
    subPages()->setCurrentWidget(subPage<DissectionCountChartPage>("ts_cxcs"));
    grab("cxcs");
    QTest::mouseClick(subPageControl<QPushButton>("ts_cxcs", "b_cxcs_desc"), Qt::LeftButton);
    subPageControl<QRadioButton>("ts_cxcs", "rb_cxcs_bl")->setChecked(true);
    grab("cxcs_desc_percent");
    subPages()->setCurrentWidget(subPage<DissectionOmissionCountPage>("ts_ylcs"));
    grab("ylcs");
    subPageControl<QComboBox>("ts_ylcs", "cb_ylcs_nearqs")->setCurrentText(QStringLiteral("所有"));
    // Two clicks on next, with all draws counted, move the chart to page 3.
    subPageControl<QPushButton>("ts_ylcs", "b_ylcs_next")->click();
    subPageControl<QPushButton>("ts_ylcs", "b_ylcs_next")->click();
    grab("ylcs_all_page3");
    // Sorting by maximum omission, descending, for the last picture.
    subPageControl<QComboBox>("ts_ylcs", "cb_ylcs_sort")
        ->setCurrentIndex(static_cast<int>(OmissionMeasure::Max));
    QTest::mouseClick(subPageControl<QPushButton>("ts_ylcs", "b_ylcs_desc"), Qt::LeftButton);
    grab("ylcs_max_desc");
}

QTEST_MAIN(DissectionStatisticsTest)
#include "dissection_statistics_test.moc"
