// The dissection's value omission table (遗漏分布图表) and data distribution picture (数据分布图): their
// place among the sub-pages, the table against a small series, ordering, selection row, display mode and
// line chart, the too-wide range and the distribution bounds' messages. With QORVEL_GRAB_DIR set it saves
// 1024 x 768 pictures of both sub-pages for z_hz on the bundled sample and for getylz(getzf(z_hz)).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include "app/app_state.h"
#include "app/main_window.h"
#include "app/pages/dissection/dissection_page.h"
#include "app/pages/dissection/distribution_page.h"
#include "app/pages/dissection/omission_page.h"
#include "app/pages/indicators/indicators_page.h"
#include "core/analysis/dissection/dissection_distribution.h"
#include "core/analysis/trend/omission_cells.h"
#include "tests/app/app_test_support.h"
#include "tests/app/dissection_test_support.h"
#include "ui/cell_grid.h"
#include "ui/drawing_host.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

using dissection::dissect;
using dissection::Program;
using dissection::subPage;
using dissection::subPageControl;
using dissection::subPages;

// Five draws over the values −2…2: 1 never drawn, −1 only in the last draw.
const std::vector<int32_t> kSeries = {0, -2, 0, 2, -1};

// The title becomes the prefix of the status label's text. The bounds give the value columns, one
// per value from min to max.
void openSeries(const std::vector<int32_t>& series, int32_t min, int32_t max) {
    DissectionInput input;
    input.series = series;
    input.seriesMin = min;
    input.seriesMax = max;
    input.title = "测试序列";
    input.cursorRow = 1;
    dissectionPage->openDissection(input);
}

// processEvents lets the sub-page build and lay out its grid before the test reads it.
DissectionOmissionPage* showTable() {
    mainWindow->openPage(PageId::dissection);
    subPages()->setCurrentWidget(subPage<DissectionOmissionPage>("ts_ylfb"));
    QApplication::processEvents();
    return subPage<DissectionOmissionPage>("ts_ylfb");
}

// Grabs only the cell's rectangle after scrolling it into view, so images of one cell can be
// compared before and after a change of mode.
QImage cellImage(CellGrid* grid, int row, int col) {
    const QModelIndex index = grid->model()->index(row, col);
    grid->scrollTo(index);
    QApplication::processEvents();
    return grid->viewport()->grab(grid->visualRect(index)).toImage();
}

void pressCell(CellGrid* grid, int row, int col, Qt::MouseButton button = Qt::LeftButton) {
    const QModelIndex index = grid->model()->index(row, col);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), button, Qt::NoModifier, grid->visualRect(index).center());
}

// Captions of every header column, in order, including 期号 and 指标取值.
QStringList headerTexts(CellGrid* grid) {
    QStringList texts;
    for (int c = 0; c < grid->columnCount(); ++c) texts << grid->horizontalHeaderItem(c)->text();
    return texts;
}

}  // namespace

class DissectionOmissionTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { quietOffscreenWarnings(); }
    void subPagesTakeTheirPlaces();
    void tableFollowsTheSeries();
    void selectionRowAndDisplayMode();
    void lineJoinsTheDrawnCells();
    void tooWideRangeShowsTheMessage();
    void distributionBounds_data();
    void distributionBounds();
    void screenshots();
};

void DissectionOmissionTest::subPagesTakeTheirPlaces() {
    Program program(sampleDraws(5));
    openSeries(kSeries, -2, 2);
    // The table sub-page sits after 均值走势图, the distribution right after it, and 田野走势图 after both.
    const int table = subPages()->indexOf(subPage<DissectionOmissionPage>("ts_ylfb"));
    QCOMPARE(subPages()->tabText(table - 1), QStringLiteral("均值走势图"));
    QCOMPARE(subPages()->indexOf(subPage<DissectionDistributionPage>("ts_sjfb")), table + 1);
    QCOMPARE(subPages()->tabText(table + 2), QStringLiteral("田野走势图"));
    for (const char* name : {"遗漏分布图表", "数据分布图"}) {
        const int index = name == QStringLiteral("遗漏分布图表") ? table : table + 1;
        subPages()->setCurrentIndex(index);
        QCOMPARE(subPages()->tabText(index), QString::fromUtf8(name));
        // The status label joins the series title with the caption of the shown sub-page.
        QCOMPARE(control<QLabel>(dissectionPage, "l_status")->text(),
                 QStringLiteral("测试序列的") + QString::fromUtf8(name));
    }
    QVERIFY(program.platform.messages.texts().isEmpty());
}

void DissectionOmissionTest::tableFollowsTheSeries() {
    Program program(sampleDraws(5));
    openSeries(kSeries, -2, 2);
    DissectionOmissionPage* page = showTable();
    CellGrid* grid = control<CellGrid>(page, "sg_ylfb");
    QVERIFY(grid->isVisible());
    // Values -2 to 2 give five value columns between 期号 and 指标取值. Non-negative values are padded
    // to two digits; negative ones keep their sign.
    QCOMPARE(headerTexts(grid), (QStringList{"期号", "-2", "-1", "00", "01", "02", "指标取值"}));
    // Five data rows, one per draw, followed by six further rows.
    QCOMPARE(grid->rowCount(), 5 + 1 + 5);
    QCOMPARE(page->table().rows.back().issueText, std::string("2020005"));
    // Statistics run from the range's minimum, so index = value - min: value 1 is index 3 and -1
    // is index 1. Value 1 never occurs, so its current omission spans all 5 draws.
    QCOMPARE(page->table().statistics[3].occurrences, 0);  // 1 is never drawn
    QCOMPARE(page->table().statistics[3].currentOmission, 5);
    QCOMPARE(page->table().statistics[1].currentOmission, 0);  // −1 drawn in the last draw
    // The range starts afresh at its first draw.
    control<QComboBox>(page, "cb_ylfb_startfrom")->setCurrentIndex(3);
    QCOMPARE(page->table().rows.size(), std::size_t{2});
    QCOMPARE(page->table().cellText(page->table().rows[0].cells[0]), std::string("1"));
    // 按除3余数 groups the negative values by their non-negative remainders.
    control<QComboBox>(page, "cb_ylfb_sortaccofq")->setCurrentIndex(3);
    // Remainders mod 3 taken non-negative: 0 → 0, -2 and 1 → 1, -1 and 2 → 2. Grouped by
    // remainder, this gives 00, -2, 01, -1, 02.
    QCOMPARE(headerTexts(grid), (QStringList{"期号", "00", "-2", "01", "-1", "02", "指标取值"}));
    QVERIFY(program.platform.messages.texts().isEmpty());
}

void DissectionOmissionTest::selectionRowAndDisplayMode() {
    Program program(sampleDraws(5));
    openSeries(kSeries, -2, 2);
    DissectionOmissionPage* page = showTable();
    auto* popupMenu = control<QMenu>(page, "pm_ylfb");
    CellGrid* grid = control<CellGrid>(page, "sg_ylfb");
    const int selectionRow = omissionSelectionRow(page->table());
    // Value columns follow 期号, so column = value - min + 1: -1 is column 2 and 2 is column 5. A
    // second press takes a value back out.
    pressCell(grid, selectionRow, 2);  // −1
    pressCell(grid, selectionRow, 5);  // 2
    QCOMPARE(page->selection(), (std::set<int>{-1, 2}));
    pressCell(grid, selectionRow, 2);
    QCOMPARE(page->selection(), (std::set<int>{2}));
    pressCell(grid, 1, 2);  // a data row is not the selection
    QCOMPARE(page->selection(), (std::set<int>{2}));
    control<QAction>(popupMenu, "mi_ylfb_clear")->trigger();
    QVERIFY(page->selection().empty());

    // The display mode changes the drawn marks only: row 0's drawn 0 (column 3), not its omissions.
    const QImage ballDrawn = cellImage(grid, 0, 3), ballOmission = cellImage(grid, 0, 4);
    control<QAction>(popupMenu, "mi_xsms3")->trigger();
    QCOMPARE(page->displayMode(), 3);
    QVERIFY(cellImage(grid, 0, 3) != ballDrawn);
    QCOMPARE(cellImage(grid, 0, 4), ballOmission);
    control<QAction>(popupMenu, "mi_xsms0")->trigger();
    QCOMPARE(cellImage(grid, 0, 3), ballDrawn);
    // A new series forgets the selection made on the old one.
    pressCell(grid, selectionRow, 1);
    openSeries(kSeries, -2, 2);
    QVERIFY(page->selection().empty());
}

void DissectionOmissionTest::lineJoinsTheDrawnCells() {
    Program program(sampleDraws(5));
    openSeries(kSeries, -2, 2);
    DissectionOmissionPage* page = showTable();
    CellGrid* grid = control<CellGrid>(page, "sg_ylfb");
    grid->scrollToTop();
    QApplication::processEvents();
    // Draw 1 is drawn in column 3 (value 0), draw 2 in column 1 (−2): the line passes the midpoint.
    const QPoint a = grid->visualRect(grid->model()->index(0, 3)).center();
    const QPoint b = grid->visualRect(grid->model()->index(1, 1)).center();
    // The line's midpoint between the two drawn cell centres is sampled. Counting as red means red
    // above 150 with green and blue below 100.
    const QPoint middle = (a + b) / 2;
    auto reddish = [&] {
        const QColor c = grid->viewport()->grab().toImage().pixelColor(middle);
        return c.red() > 150 && c.green() < 100 && c.blue() < 100;
    };
    QVERIFY(!reddish());
    control<QCheckBox>(page, "cb_ylfb_line")->setChecked(true);
    QVERIFY(reddish());
    // The type filter hiding the even values hides 0 and −2, and their joining line with them.
    control<QComboBox>(page, "cb_ylfb_specshow")->setCurrentIndex(1);
    QVERIFY(!reddish());
}

// A range too wide for columns says so in the page, once and without a box, and offers the value fields its
// message asks for; a narrower range typed there gives the table of those values.
void DissectionOmissionTest::tooWideRangeShowsTheMessage() {
    Program program(sampleDraws(5));
    // Values 0 to 200 make 201 columns. The refusal is shown in the page label, never as a message
    // box.
    openSeries({0, 200, 7, 3, 9}, 0, 200);
    DissectionOmissionPage* page = showTable();
    // Leaving for the first sub-page and coming back must not raise a box either.
    subPages()->setCurrentIndex(0);  // leaving and coming back shows no box either
    page = showTable();
    auto* grid = control<CellGrid>(page, "sg_ylfb");
    auto* message = control<QLabel>(page, "l_ylfb_message");
    auto* range = control<QWidget>(page, "w_ylfb_range");
    auto* lowest = control<QLineEdit>(page, "e_ylfb_min");
    auto* highest = control<QLineEdit>(page, "e_ylfb_max");
    QVERIFY(program.platform.messages.texts().isEmpty());
    QVERIFY(page->tooWide());
    QVERIFY(!grid->isVisible());
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), QString::fromUtf8(kValueRangeTooWide));
    QVERIFY(range->isVisible());
    QCOMPARE(lowest->text(), QStringLiteral("0"));
    QCOMPARE(highest->text(), QStringLiteral("200"));

    struct Choice {
        const char* min;
        const char* max;
        const char* message;  // nullptr: the table is shown
        int columns;
    };
    // 3 to 9 gives seven columns, and 100 to 200 gives 101. The test expects a refusal for 0 to
    // 150 (151 values), for an empty maximum, and for a minimum above the maximum.
    const Choice choices[] = {
        {"3", "9", nullptr, 7},           {"9", "3", "取值最小值不能大于最大值", 0},
        {"0", "", kValueRangeTooWide, 0}, {"0", "150", kValueRangeTooWide, 0},
        {"100", "200", nullptr, 101},
    };
    for (const Choice& c : choices) {
        lowest->setText(QString::fromUtf8(c.min));
        highest->setText(QString::fromUtf8(c.max));
        QTest::mouseClick(control<QPushButton>(page, "b_ylfb_refresh"), Qt::LeftButton);
        QCOMPARE(page->tooWide(), c.message != nullptr);
        QCOMPARE(grid->isVisible(), c.message == nullptr);
        if (c.message) QCOMPARE(message->text(), QString::fromUtf8(c.message));
        // A shown table adds 期号 and 指标取值 to the value columns; a refusal leaves no columns.
        QCOMPARE(grid->columnCount(), c.columns > 0 ? c.columns + 2 : 0);
    }
    QVERIFY(program.platform.messages.texts().isEmpty());

    // A range of 101 values is still a table, without the value fields.
    openSeries({0, 100, 7, 3, 9}, 0, 100);
    showTable();
    QVERIFY(program.platform.messages.texts().isEmpty());
    QVERIFY(grid->isVisible());
    QVERIFY(!range->isVisible());
    QCOMPARE(grid->columnCount(), 101 + 2);
}

void DissectionOmissionTest::distributionBounds_data() {
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("message");
    QTest::newRow("within") << "-2"
                            << "2"
                            << "";
    // A span of 100 (-50 to 50) is allowed; -50 to 51 is refused. Empty fields and a minimum above
    // the maximum each have their own message.
    QTest::newRow("span of 100") << "-50"
                                 << "50"
                                 << "";
    QTest::newRow("span of 101") << "-50"
                                 << "51" << QString::fromUtf8(kDistributionSpanTooWide);
    QTest::newRow("min above max") << "3"
                                   << "-1" << QString::fromUtf8(kDistributionMinAboveMax);
    QTest::newRow("empty min") << ""
                               << "2" << QString::fromUtf8(kDistributionBoundsEmpty);
    QTest::newRow("empty max") << "0"
                               << "" << QString::fromUtf8(kDistributionBoundsEmpty);
}

void DissectionOmissionTest::distributionBounds() {
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, message);
    Program program(sampleDraws(5));
    openSeries(kSeries, -2, 2);
    mainWindow->openPage(PageId::dissection);
    DissectionDistributionPage* page = subPage<DissectionDistributionPage>("ts_sjfb");
    auto* updateButton = control<QPushButton>(page, "b_sjfb_update");
    auto* maxField = control<QLineEdit>(page, "e_sjfb_max");
    auto* minField = control<QLineEdit>(page, "e_sjfb_min");
    auto* im = control<DrawingHost>(page, "im_sjfb");
    subPages()->setCurrentWidget(page);
    // Both fields start at the series' minimum and maximum.
    QCOMPARE(minField->text(), QStringLiteral("-2"));
    QCOMPARE(maxField->text(), QStringLiteral("2"));
    const QImage series = im->picture();
    minField->setText(min);
    maxField->setText(max);
    QTest::mouseClick(updateButton, Qt::LeftButton);
    // A refusal raises exactly its one message, and the page keeps the same text in boundsError.
    // Accepted bounds raise none and take the typed values.
    QCOMPARE(program.platform.messages.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(fromUtf8(page->boundsError()), message);
    if (message.isEmpty()) {
        QCOMPARE(page->bounds(), (DistributionBounds{min.toInt(), max.toInt()}));
    } else {
        // A refusal leaves no chart of the earlier bounds behind.
        QVERIFY(im->picture() != series);
        minField->setText("-2");
        maxField->setText("2");
        QTest::mouseClick(updateButton, Qt::LeftButton);
        // Restoring -2 and 2 draws exactly the first picture again, so the chart depends only on
        // the bounds.
        QCOMPARE(im->picture(), series);
    }
}

void DissectionOmissionTest::screenshots() {
    const QString shots = qEnvironmentVariable("QORVEL_GRAB_DIR");
    // The test runs only when QORVEL_GRAB_DIR names a folder. Each picture is saved there as
    // prefix_objectName.png.
    if (shots.isEmpty()) QSKIP("QORVEL_GRAB_DIR not set");
    Program program(sampleHistory());
    mainWindow->openPage(PageId::indicators);
    auto grabBoth = [&](const QString& prefix) {
        for (QWidget* page :
             std::initializer_list<QWidget*>{subPage<DissectionOmissionPage>("ts_ylfb"),
                                             subPage<DissectionDistributionPage>("ts_sjfb")}) {
            subPages()->setCurrentWidget(page);
            QApplication::processEvents();
            mainWindow->grab().save(shots + "/" + prefix + "_" + page->objectName() + ".png");
        }
    };
    dissect("z_hz");
    QApplication::processEvents();
    grabBoth("zbpxz_hz");
    DissectionDistributionPage* distribution = subPage<DissectionDistributionPage>("ts_sjfb");
    // Bounds of 70 to 130 are applied, then every distribution style is saved, with files numbered
    // from 1.
    control<QLineEdit>(distribution, "e_sjfb_min")->setText("70");
    control<QLineEdit>(distribution, "e_sjfb_max")->setText("130");
    control<QPushButton>(distribution, "b_sjfb_update")->click();
    for (int style = 0; style < kDistributionStyles; ++style) {
        control<QComboBox>(distribution, "cb_sjfb_style")->setCurrentIndex(style);
        QApplication::processEvents();
        mainWindow->grab().save(shots +
                                QStringLiteral("/zbpxz_hz_ts_sjfb_70_130_style%1.png").arg(style + 1));
    }
    dissect("getylz(getzf(z_hz))");
    QApplication::processEvents();
    grabBoth("zbpxz_formula");
    // The joining line is turned on and the ordering set to index 2 before the table is saved.
    subPageControl<QCheckBox>("ts_ylfb", "cb_ylfb_line")->setChecked(true);
    subPageControl<QComboBox>("ts_ylfb", "cb_ylfb_sortaccofq")->setCurrentIndex(2);
    subPages()->setCurrentWidget(subPage<DissectionOmissionPage>("ts_ylfb"));
    QApplication::processEvents();
    mainWindow->grab().save(shots + "/zbpxz_formula_ts_ylfb_line_oddeven.png");
    // A narrow range shows the table itself.
    dissect("z_num1");
    QApplication::processEvents();
    grabBoth("zbpxz_num1");
    // The type filter is set to index 1 and the column width to the entry reading 40.
    subPageControl<QComboBox>("ts_ylfb", "cb_ylfb_specshow")->setCurrentIndex(1);
    subPageControl<QComboBox>("ts_ylfb", "cb_ylfb_width")
        ->setCurrentIndex(subPageControl<QComboBox>("ts_ylfb", "cb_ylfb_width")->findText("40"));
    subPages()->setCurrentWidget(subPage<DissectionOmissionPage>("ts_ylfb"));
    QApplication::processEvents();
    mainWindow->grab().save(shots + "/zbpxz_num1_ts_ylfb_odd_wide.png");
}

QTEST_MAIN(DissectionOmissionTest)
#include "dissection_omission_test.moc"
