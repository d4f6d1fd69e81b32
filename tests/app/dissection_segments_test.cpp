// The dissection's segment trend and single-value omission sub-pages: their place among the sub-pages, the
// controls that cut the segments and choose the value, the scroll window and the forecast row. With
// QORVEL_GRAB_DIR set it saves 1024 x 768 pictures of both for z_hz on the bundled sample.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include "app/app_state.h"
#include "app/main_window.h"
#include "app/pages/dissection/dissection_page.h"
#include "app/pages/dissection/omission_trend_page.h"
#include "app/pages/dissection/segment_page.h"
#include "app/pages/dissection/value_omission_page.h"
#include "app/pages/indicators/indicators_page.h"
#include "tests/app/app_test_support.h"
#include "tests/app/dissection_test_support.h"
#include "ui/drawing_host.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

using dissection::dissect;
using dissection::Program;
using dissection::subPage;
using dissection::subPageControl;
using dissection::subPages;

// Ten draws of the fixture series over the issues 2020001 … 2020010 of sampleDraws(10).
const std::vector<int32_t> kSeries{3, 5, 5, 2, 8, 8, 8, 1, 4, 6};

// Opens the dissection without choosing a sub-page; callers switch to the one they check.
void openSeries(const std::vector<int32_t>& series, int32_t min, int32_t max) {
    DissectionInput input;
    input.series = series;
    input.seriesMin = min;
    input.seriesMax = max;
    input.title = "测试值";
    dissectionPage->openDissection(input);
}

// A plain copy of a segment's issue, count and value that QList can compare and QFETCH can carry.
struct Expected {
    int32_t issue;
    int count;
    int32_t value;
};

QList<Expected> segmentsOf(const DissectionSegmentPage* page) {
    QList<Expected> out;
    for (const Segment& s : page->segments()) out.append({s.issue, s.count, s.value});
    return out;
}

// QCOMPARE on QList<Expected> needs this to compare the elements.
bool operator==(const Expected& a, const Expected& b) {
    return a.issue == b.issue && a.count == b.count && a.value == b.value;
}

QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

}  // namespace

// Declares the list type to Qt's meta-type system, which QTest::addColumn requires.
Q_DECLARE_METATYPE(QList<Expected>)

class DissectionSegmentsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { quietOffscreenWarnings(); }
    void subPagesSitAroundTheOmissionTrend();
    void controlsRecutTheSegments_data();
    void controlsRecutTheSegments();
    void windowStartsAtTheNewestSegments();
    void valueComboAndOmissions();
    void forecastRowHasNoDrawnValue();
    void sampleHistoryDrawsQuickly();
    void screenshots();
};

void DissectionSegmentsTest::subPagesSitAroundTheOmissionTrend() {
    Program program(sampleDraws(10));
    openSeries(kSeries, 1, 8);
    QTabWidget* tabs = subPages();
    const int omissionTrend = tabs->indexOf(subPage<DissectionOmissionTrendPage>("ts_ylzs"));
    // The segment page sits just before the omission trend page and the value omission page just
    // after it.
    QCOMPARE(tabs->indexOf(subPage<DissectionSegmentPage>("ts_fdzs")), omissionTrend - 1);
    QCOMPARE(tabs->indexOf(subPage<DissectionValueOmissionPage>("ts_dgyl")), omissionTrend + 1);
    QCOMPARE(subPage<DissectionSegmentPage>("ts_fdzs")->objectName(), QStringLiteral("ts_fdzs"));
    QCOMPARE(subPage<DissectionValueOmissionPage>("ts_dgyl")->objectName(), QStringLiteral("ts_dgyl"));
    const QList<QPair<QWidget*, QString>> pages{
        {subPage<DissectionSegmentPage>("ts_fdzs"), QStringLiteral("按期数分段走势")},
        {subPage<DissectionValueOmissionPage>("ts_dgyl"), QStringLiteral("单个取值遗漏走势")}};
    // Each page shows its tab name and makes the status read the series title joined with that
    // name.
    for (const auto& [page, name] : pages) {
        tabs->setCurrentWidget(page);
        QCOMPARE(tabs->tabText(tabs->currentIndex()), name);
        QCOMPARE(dissectionPage->statusText(), QStringLiteral("测试值的") + name);
    }
    DissectionSegmentPage* segments = subPage<DissectionSegmentPage>("ts_fdzs");
    // Default cut: five draws per segment, offset 1, the segment sum.
    QCOMPARE(control<QComboBox>(segments, "cb_fdzs_length")->currentText(), QStringLiteral("5"));
    QCOMPARE(control<QComboBox>(segments, "cb_fdzs_offset")->currentText(), QStringLiteral("1"));
    QCOMPARE(control<QComboBox>(segments, "cb_fdzs_content")->currentText(), QStringLiteral("区段总和"));
}

// With kSeries the defaults sum 3+5+5+2+8 = 23 and 8+8+1+4+6 = 27; length 4 gives the averages 3,5
// → 4, 5,2,8,8 → 23/4 shown as 6 and 8,1,4,6 → 19/4 shown as 5; offset 2 ends the cuts at 2020001,
// 2020005 and 2020009, so the newest draw is in no listed segment; offset -1 puts the short
// segment last, with minima 2, 1 and 4.
void DissectionSegmentsTest::controlsRecutTheSegments_data() {
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QList<Expected>>("segments");
    QTest::addColumn<QString>("title");
    QTest::newRow("defaults") << "5"
                              << "1"
                              << "区段总和" << QList<Expected>{{2020005, 5, 23}, {2020010, 5, 27}}
                              << "测试值每5期分段的区段总和";
    QTest::newRow("length 4") << "4"
                              << "1"
                              << "区段平均值"
                              << QList<Expected>{{2020002, 2, 4}, {2020006, 4, 6}, {2020010, 4, 5}}
                              << "测试值每4期分段的区段平均值";
    QTest::newRow("offset 2") << "4"
                              << "2"
                              << "相同个数"
                              << QList<Expected>{{2020001, 1, 0}, {2020005, 4, 2}, {2020009, 4, 2}}
                              << "测试值每4期分段的相同个数";
    QTest::newRow("offset -1") << "4"
                               << "-1"
                               << "区段最小值"
                               << QList<Expected>{{2020004, 4, 2}, {2020008, 4, 1}, {2020010, 2, 4}}
                               << "测试值每4期分段的区段最小值";
}

// Each combo change recuts the segments, so the last one set decides what is compared.
void DissectionSegmentsTest::controlsRecutTheSegments() {
    QFETCH(QString, length);
    QFETCH(QString, offset);
    QFETCH(QString, content);
    QFETCH(QList<Expected>, segments);
    QFETCH(QString, title);
    Program program(sampleDraws(10));
    openSeries(kSeries, 1, 8);
    DissectionSegmentPage* page = subPage<DissectionSegmentPage>("ts_fdzs");
    subPages()->setCurrentWidget(page);
    control<QComboBox>(page, "cb_fdzs_length")->setCurrentText(length);
    control<QComboBox>(page, "cb_fdzs_offset")->setCurrentText(offset);
    control<QComboBox>(page, "cb_fdzs_content")->setCurrentText(content);
    QCOMPARE(segmentsOf(page), segments);
    QCOMPARE(fromUtf8(page->chartTitle()), title);
}

// 60 draws in pairs make 30 segments: the window of 20 opens on the newest and the bar reaches back to the
// oldest; a new cut returns to the newest.
void DissectionSegmentsTest::windowStartsAtTheNewestSegments() {
    Program program(sampleDraws(60));
    std::vector<int32_t> series;
    // Values 0..6 repeat, all inside the range given to openSeries.
    for (int i = 0; i < 60; ++i) series.push_back(i % 7);
    openSeries(series, 0, 6);
    DissectionSegmentPage* page = subPage<DissectionSegmentPage>("ts_fdzs");
    auto* lengthBox = control<QComboBox>(page, "cb_fdzs_length");
    auto* im = control<DrawingHost>(page, "im_fdzs");
    auto* sb = control<QScrollBar>(page, "sb_fdzs");
    subPages()->setCurrentWidget(page);
    lengthBox->setCurrentText("2");
    QCOMPARE(int(page->segments().size()), 30);
    // 30 segments with a window of 20 leave ten scroll steps, and the window opens at step 10, the
    // newest.
    QCOMPARE(sb->maximum(), 10);
    QCOMPARE(page->firstItem(), 10);
    // The first picture() settles any render still due; after the scroll exactly one new render
    // follows.
    im->picture();
    const int renders = im->renderCount();
    sb->setValue(0);
    im->picture();
    QCOMPARE(im->renderCount(), renders + 1);
    QCOMPARE(page->firstItem(), 0);
    // Changing the content moves the window back to the newest segments.
    control<QComboBox>(page, "cb_fdzs_content")->setCurrentText("区段最大值");
    QCOMPARE(page->firstItem(), 10);
    // Sixty draws cut by 50 make two segments, which fit in the window, so the bar has no range.
    lengthBox->setCurrentText("50");
    QCOMPARE(sb->maximum(), 0);
    QCOMPARE(page->firstItem(), 0);
}

void DissectionSegmentsTest::valueComboAndOmissions() {
    Program program(sampleDraws(10));
    openSeries(kSeries, 1, 8);
    DissectionValueOmissionPage* page = subPage<DissectionValueOmissionPage>("ts_dgyl");
    auto* valueBox = control<QComboBox>(page, "cb_dgyl_value");
    subPages()->setCurrentWidget(page);
    // The combo lists every value of the range 1..8 and starts on the newest draw's value, 6.
    QCOMPARE(itemsOf(valueBox), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    QCOMPARE(valueBox->currentText(), QStringLiteral("6"));  // the newest draw's value
    QCOMPARE(page->entries(), (std::vector<ValueOmission>{{2020010, 9, 9}}));

    // 5 is drawn at 2020002 after one draw without it and again at 2020003 after none; the last
    // entry counts the seven draws 2020004 … 2020010 without it.
    valueBox->setCurrentText("5");
    QCOMPARE(page->entries(),
             (std::vector<ValueOmission>{{2020002, 1, 1}, {2020003, 0, 1}, {2020010, 7, 7}}));
    // 7 is never drawn, so a single entry at the newest issue carries all ten draws.
    valueBox->setCurrentText("7");
    QCOMPARE(page->entries(), (std::vector<ValueOmission>{{2020010, 10, 10}}));
    control<DrawingHost>(page, "im_dgyl")->picture();

    // A new series refills the combo; equal ends widen by the main-number count.
    openSeries(std::vector<int32_t>(10, 4), 4, 4);
    QCOMPARE(itemsOf(valueBox), (QStringList{"4", "5", "6", "7", "8", "9"}));
    QCOMPARE(valueBox->currentText(), QStringLiteral("4"));
    // Every draw is 4, so the newest entry counts no draws without it.
    QCOMPARE(page->entries().back(), (ValueOmission{2020010, 0, 0}));

    // A range too wide to list offers the values drawn.
    std::vector<int32_t> wide = kSeries;
    wide[0] = 250000;
    openSeries(wide, 0, 300000);
    QCOMPARE(itemsOf(valueBox), (QStringList{"1", "2", "4", "5", "6", "8", "250000"}));
}

// The forecast row (issue 9999999) at the end of the history: its value is not a drawn one, so it cuts no
// segment and is no occurrence; the value page ends with the omission the value carries into it.
void DissectionSegmentsTest::forecastRowHasNoDrawnValue() {
    Program program(sampleDraws(10));
    DrawStore& store = workspace().mainStore;
    // Appends a record and sets its field 0 to the forecast issue; the series gets an eleventh
    // value, 5, to match it.
    store.append();
    store.setField(0, kForecastIssue);
    std::vector<int32_t> series = kSeries;
    series.push_back(5);
    openSeries(series, 1, 8);
    subPages()->setCurrentWidget(subPage<DissectionSegmentPage>("ts_fdzs"));
    subPageControl<QComboBox>("ts_fdzs", "cb_fdzs_length")->setCurrentText("4");
    // The cut is the one of the ten drawn values: 3+5 = 8, 5+2+8+8 = 23 and 8+1+4+6 = 19, with
    // nothing from the forecast value.
    QCOMPARE(segmentsOf(subPage<DissectionSegmentPage>("ts_fdzs")),
             (QList<Expected>{{2020002, 2, 8}, {2020006, 4, 23}, {2020010, 4, 19}}));
    DissectionValueOmissionPage* page = subPage<DissectionValueOmissionPage>("ts_dgyl");
    auto* valueBox = control<QComboBox>(page, "cb_dgyl_value");
    subPages()->setCurrentWidget(page);
    QCOMPARE(valueBox->currentText(), QStringLiteral("6"));
    // 6 was drawn at 2020010, so the forecast entry counts no draws without it.
    QCOMPARE(page->entries(), (std::vector<ValueOmission>{{2020010, 9, 9}, {kForecastIssue, 0, 9}}));
    valueBox->setCurrentText("5");
    QCOMPARE(page->entries().back(), (ValueOmission{kForecastIssue, 7, 7}));
    // Deletes the appended forecast record from the shared main store.
    store.last();
    (void)store.deleteCurrent(false);
}

// Prints how long switching to each sub-page and a scroll step (the mean of ten) take for z_hz over the
// bundled sample.
void DissectionSegmentsTest::sampleHistoryDrawsQuickly() {
    Program program(sampleHistory());
    mainWindow->resize(1024, 768);
    mainWindow->openPage(PageId::indicators);
    dissect("z_hz");
    QApplication::processEvents();
    QVERIFY(program.platform.messages.texts().isEmpty());
    for (DissectionWindowedPage* page : std::initializer_list<DissectionWindowedPage*>{
             subPage<DissectionSegmentPage>("ts_fdzs"), subPage<DissectionValueOmissionPage>("ts_dgyl")}) {
        // Strips the "ts_" prefix so the chart and bar names can be built from it.
        const QString name = page->objectName().mid(3);  // fdzs, dgyl
        auto* chart = control<DrawingHost>(page, "im_" + name);
        auto* bar = control<QScrollBar>(page, "sb_" + name);
        QElapsedTimer timer;
        timer.start();
        subPages()->setCurrentWidget(page);
        chart->picture();
        const qint64 shown = timer.elapsed();
        qInfo("switch to %s: %lld ms", qPrintable(page->pageName()), shown);
        constexpr int kSteps = 10;
        timer.restart();
        for (int step = 0; step < kSteps; ++step) {
            // Each step moves the window one item back, towards older items, and forces a redraw.
            bar->setValue(bar->value() - 1);
            chart->picture();
        }
        const qint64 scrolled = timer.elapsed();
        qInfo("one scroll step of %s: %.1f ms", qPrintable(page->pageName()), double(scrolled) / kSteps);
        // Loose bounds: they catch a quadratic pass over the history, not a busy machine. Showing the page
        // recomputes every item; a scroll step only redraws the window.
        QVERIFY2(shown < 500, qPrintable(QStringLiteral("%1 ms").arg(shown)));
        QVERIFY2(scrolled < 500, qPrintable(QStringLiteral("%1 ms for %2 steps").arg(scrolled).arg(kSteps)));
    }
}

void DissectionSegmentsTest::screenshots() {
    const QString shots = qEnvironmentVariable("QORVEL_GRAB_DIR");
    // Skips before loading the sample, unlike the property test, which times the page first.
    if (shots.isEmpty()) QSKIP("QORVEL_GRAB_DIR not set");
    Program program(sampleHistory());
    mainWindow->resize(1024, 768);
    mainWindow->openPage(PageId::indicators);
    dissect("z_hz");
    subPages()->setCurrentWidget(subPage<DissectionSegmentPage>("ts_fdzs"));
    QApplication::processEvents();
    mainWindow->grab().save(shots + "/zbpxz_hz_ts_fdzs.png");
    // Recutting by ten with another content gives a second picture of the same page.
    subPageControl<QComboBox>("ts_fdzs", "cb_fdzs_length")->setCurrentText("10");
    subPageControl<QComboBox>("ts_fdzs", "cb_fdzs_content")->setCurrentText("区段平均振幅");
    QApplication::processEvents();
    mainWindow->grab().save(shots + "/zbpxz_hz_ts_fdzs_amplitude.png");
    subPages()->setCurrentWidget(subPage<DissectionValueOmissionPage>("ts_dgyl"));
    subPageControl<QComboBox>("ts_dgyl", "cb_dgyl_value")->setCurrentText("100");
    QApplication::processEvents();
    mainWindow->grab().save(shots + "/zbpxz_hz_ts_dgyl.png");
}

QTEST_MAIN(DissectionSegmentsTest)
#include "dissection_segments_test.moc"
