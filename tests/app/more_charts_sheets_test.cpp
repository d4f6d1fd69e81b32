// The chart sheets "特性分布", "扩展图表" and "田野走势图" of the more-charts page: each draws the newest
// draws above its selection row, a view change starts again from the newest draws, clicks highlight a
// row or mark the selection row, the scroll bars and the scroll timer move the window, and the field chart
// follows its style files. With QORVEL_GRAB_DIR set it saves a 1024 x 768 picture of each sheet.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "app/app_state.h"
#include "app/main_window.h"
#include "app/pages/more_charts/chart_page.h"
#include "app/pages/more_charts/more_charts_page.h"
#include "core/text/file_io.h"
#include "tests/app/app_test_support.h"
#include "tests/app/trend_test_support.h"
#include "ui/drawing_host.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

QTabWidget* sheets() {
    return control<QTabWidget>(moreChartsPage, "pc_moredb");
}

MoreChartsChartPage* openSheet(MoreChartsChartPage* (*pick)()) {
    mainWindow->openPage(PageId::moreCharts);
    MoreChartsChartPage* page = pick();
    sheets()->setCurrentWidget(page);
    QApplication::processEvents();
    return page;
}
MoreChartsChartPage* whfb() {
    return pagePart<MoreChartsChartPage>(moreChartsPage, "ts_whfb");
}
MoreChartsChartPage* extend() {
    return pagePart<MoreChartsChartPage>(moreChartsPage, "ts_extend");
}
MoreChartsChartPage* tyzsd() {
    return pagePart<MoreChartsChartPage>(moreChartsPage, "ts_tyzsd");
}

// The picture, the scroll bars and "刷新" of a sheet are named after it: i_whfb, sb_whfb_v, sb_whfb_h,
// b_whfb_refresh for ts_whfb.
QString sheetName(MoreChartsChartPage* page) {
    return page->objectName().mid(3);
}
DrawingHost* picture(MoreChartsChartPage* page) {
    return control<DrawingHost>(page, "i_" + sheetName(page));
}
QScrollBar* verticalBar(MoreChartsChartPage* page) {
    return control<QScrollBar>(page, "sb_" + sheetName(page) + "_v");
}
QScrollBar* horizontalBar(MoreChartsChartPage* page) {
    return control<QScrollBar>(page, "sb_" + sheetName(page) + "_h");
}
QPushButton* refreshButton(MoreChartsChartPage* page) {
    return control<QPushButton>(page, "b_" + sheetName(page) + "_refresh");
}

int selectionRow(const OwnerDrawnGrid& grid) {
    for (int row = grid.fixedRows; row < grid.drawnRows; ++row)
        if (grid.cellText(0, row) == kChartSelectionCaption) return row;
    return -1;
}

// Clicks the middle of cell (col, row) as the user sees it.
void clickCell(MoreChartsChartPage* page, int col, int row, Qt::MouseButton button = Qt::LeftButton) {
    const OwnerDrawnGrid& grid = page->grid();
    const GridCell& c = grid.cell(col, row);
    int x = grid.bounds.left + c.left + c.width / 2;
    if (col >= grid.frozenCols) x -= grid.scrollX;
    const int y = grid.bounds.top + c.top + c.height / 2;
    QTest::mouseClick(picture(page), button, Qt::NoModifier, QPoint(x, y));
    QApplication::processEvents();
}

QAction* menuAction(MoreChartsChartPage* page, const char* name) {
    return control<QAction>(control<QMenu>(page, "pm_zsd"), name);
}

}  // namespace

class MoreChartsSheetsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { quietOffscreenWarnings(); }
    void eachSheetShowsTheNewestDrawsAboveTheSelectionRow();
    void aViewChangeStartsFromTheNewestDraws();
    void clicksHighlightARowOrMarkTheSelectionRow();
    void scrollBarsAndTheTimerMoveTheWindow();
    void theFieldChartFollowsItsStyleFiles();
    void unreadableFieldFilesAreReportedAndLeftAlone();
    void screenshot();
};

void MoreChartsSheetsTest::eachSheetShowsTheNewestDrawsAboveTheSelectionRow() {
    const DrawRows rows = sampleDraws(80);
    auto program = trend::startOn(rows);
    struct Case {
        MoreChartsChartPage* (*pick)();
        const char* tab;
        int zones, drawnCols;
    } cases[] = {{whfb, "特性分布", 7, 77}, {extend, "扩展图表", 7, 51}, {tyzsd, "田野走势图", 7, 49}};
    for (const Case& c : cases) {
        MoreChartsChartPage* page = openSheet(c.pick);
        QCOMPARE(sheets()->tabText(sheets()->currentIndex()), QString::fromUtf8(c.tab));
        QVERIFY(picture(page)->renderCount() > 0);
        const OwnerDrawnGrid& grid = page->grid();
        QCOMPARE(grid.zoneCount, c.zones);
        QCOMPARE(grid.drawnCols, c.drawnCols);
        const int sel = selectionRow(grid);
        QCOMPARE(sel, grid.fixedRows + grid.visibleRows - 1);
        QCOMPARE(grid.cellText(0, sel - 1), std::to_string(rows.back()[0]));
        QCOMPARE(verticalBar(page)->maximum(), 80);
        QCOMPARE(verticalBar(page)->value(), grid.topRow);
        // Every draw in view carries one mark per zone.
        for (int z = 0; z < grid.zoneCount; ++z) {
            int marks = 0;
            for (int col = grid.zones[z].first; col <= grid.zones[z].last; ++col)
                marks += grid.cell(col, sel - 1).tag;
            QCOMPARE(marks, 1);
        }
    }
    // The tab order of the page.
    QCOMPARE(sheets()->indexOf(whfb()), 3);
    QCOMPARE(sheets()->indexOf(tyzsd()), 5);
}

void MoreChartsSheetsTest::aViewChangeStartsFromTheNewestDraws() {
    auto program = trend::startOn(sampleDraws(80));
    struct Case {
        MoreChartsChartPage* (*pick)();
        std::function<void(MoreChartsChartPage*)> change;
        int drawnCols;
    } cases[] = {
        {whfb, [](MoreChartsChartPage* p) { control<QRadioButton>(p, "rb_whfb_jo")->setChecked(true); }, 21},
        {whfb, [](MoreChartsChartPage* p) { control<QRadioButton>(p, "rb_whfb_zh")->setChecked(true); }, 21},
        {extend, [](MoreChartsChartPage* p) { control<QRadioButton>(p, "rb_extend_hz")->setChecked(true); },
         11},
        {extend, [](MoreChartsChartPage* p) { control<QRadioButton>(p, "rb_extend_fq")->setChecked(true); },
         23},
        {extend, [](MoreChartsChartPage* p) { control<QComboBox>(p, "cb_extend_fq")->setCurrentText("5"); },
         37},
    };
    for (const Case& c : cases) {
        MoreChartsChartPage* page = openSheet(c.pick);
        const int newest = page->grid().topRow;
        verticalBar(page)->setValue(5);
        QCOMPARE(page->grid().topRow, 5);
        const int sel = selectionRow(page->grid());
        clickCell(page, 0, page->grid().fixedRows);  // a highlighted row
        QVERIFY(page->grid().selectedRow > 0);
        c.change(page);
        QCOMPARE(page->grid().drawnCols, c.drawnCols);
        QCOMPARE(page->grid().topRow, newest);
        QCOMPARE(page->grid().selectedRow, 0);
        QCOMPARE(verticalBar(page)->value(), newest);
        QCOMPARE(selectionRow(page->grid()),
                 sel == -1 ? page->grid().fixedRows + page->grid().visibleRows - 1 : sel);
    }
    // "刷新" keeps the window where it is.
    MoreChartsChartPage* page = openSheet(extend);
    verticalBar(page)->setValue(7);
    refreshButton(page)->click();
    QCOMPARE(page->grid().topRow, 7);
}

void MoreChartsSheetsTest::clicksHighlightARowOrMarkTheSelectionRow() {
    auto program = trend::startOn(sampleDraws(80));
    MoreChartsChartPage* page = openSheet(whfb);
    const OwnerDrawnGrid& grid = page->grid();
    clickCell(page, 5, grid.fixedRows + 3);
    QCOMPARE(grid.selectedRow, grid.topRow + 3);
    QCOMPARE(grid.cell(5, grid.fixedRows + 3).background, kGridHighlightColour);
    clickCell(page, 5, 0);  // a header row is never highlighted
    QVERIFY(grid.selectedRow < grid.topRow);

    const int sel = selectionRow(grid);
    clickCell(page, 4, sel);  // tail 3 of the first position
    QCOMPARE(grid.cell(4, sel).tag, 1);
    QCOMPARE(grid.cellText(4, sel), std::string("3"));
    clickCell(page, 12, sel);  // the hidden gap column is outside every zone: nothing changes
    clickCell(page, 6, sel);   // tail 5 takes over in the zone
    QCOMPARE(grid.cell(4, sel).tag, 0);
    QCOMPARE(grid.cell(6, sel).tag, 1);
    QCOMPARE(grid.cell(6, sel).mark.tile, 0);
    QCOMPARE(grid.cellText(0, sel), std::string(kChartSelectionCaption));
    // The selection row is kept across redraws and linked from the newest draw.
    refreshButton(page)->click();
    QCOMPARE(grid.cell(6, sel).tag, 1);
    int linked = 0;
    for (int col = grid.zones[0].first; col <= grid.zones[0].last; ++col)
        if (grid.cell(col, sel - 1).linkOn) linked = grid.cell(col, sel - 1).linkTarget == &grid.cell(6, sel);
    QCOMPARE(linked, 1);
    menuAction(page, "mi_clearselection")->trigger();
    QCOMPARE(grid.cell(6, sel).tag, 0);

    // 扩展图表 marks the offset in the zone; 和值分布 without text.
    page = openSheet(extend);
    const int esel = selectionRow(page->grid());
    clickCell(page, 2 + 7 + 3, esel);
    QCOMPARE(page->grid().cellText(12, esel), std::string("3"));
    QCOMPARE(page->grid().cell(12, esel).mark.tile, 1);
    control<QRadioButton>(page, "rb_extend_hz")->setChecked(true);
    clickCell(page, 5, selectionRow(page->grid()));
    QCOMPARE(page->grid().cell(5, selectionRow(page->grid())).tag, 1);
    QCOMPARE(page->grid().cellText(5, selectionRow(page->grid())), std::string());
}

void MoreChartsSheetsTest::scrollBarsAndTheTimerMoveTheWindow() {
    const DrawRows rows = sampleDraws(80);
    auto program = trend::startOn(rows);
    MoreChartsChartPage* page = openSheet(whfb);
    const OwnerDrawnGrid& grid = page->grid();
    verticalBar(page)->setValue(10);
    QCOMPARE(grid.topRow, 10);
    QCOMPARE(grid.cellText(0, grid.fixedRows), std::to_string(rows[9][0]));
    QCOMPARE(selectionRow(grid), -1);  // scrolled out of view
    QCOMPARE(verticalBar(page)->pageStep(), 10);

    // The tail view of seven positions is wider than the image.
    QVERIFY(grid.totalWidth > picture(page)->width());
    QCOMPARE(horizontalBar(page)->minimum(), 1);
    QCOMPARE(horizontalBar(page)->maximum(), grid.totalWidth - picture(page)->width() + 30);
    horizontalBar(page)->setValue(40);
    QCOMPARE(grid.scrollX, 40);

    QVERIFY(menuAction(page, "mi_stopscroll")->isChecked());
    menuAction(page, "mi_speed3")->trigger();
    auto* timer = control<QTimer>(page, "t_zsd");
    QCOMPARE(timer->interval(), 300);
    menuAction(page, "mi_startscroll")->trigger();
    QVERIFY(timer->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(grid.topRow > 10, 2000);
    menuAction(page, "mi_scrollup")->trigger();
    const int before = grid.topRow;
    QTRY_VERIFY_WITH_TIMEOUT(grid.topRow < before, 2000);
    // Another sheet shown: the next tick stops the timer.
    sheets()->setCurrentWidget(extend());
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 2000);
    QVERIFY(menuAction(page, "mi_stopscroll")->isChecked());
}

void MoreChartsSheetsTest::theFieldChartFollowsItsStyleFiles() {
    auto program = trend::startOn(sampleDraws(40));
    const Workspace& ws = workspace();
    // Style 1 has a matrix of its own, of three columns and two rows.
    QVERIFY(writeFileAtomically(ws.file("save\\mb_tyd1.jz"),
                                joinGbkLines({"小矩阵", "3", "2", "1 2 3", "4 5 99"}))
                .ok());
    MoreChartsChartPage* page = openSheet(tyzsd);
    auto* matrixColumnsBox = control<QComboBox>(page, "cb_tyzsd_jz_c");
    auto* styleBox = control<QComboBox>(page, "cb_tyzsd_style");
    auto* styleNameField = control<QLineEdit>(page, "e_tyzsd_qm");
    QVERIFY(std::filesystem::exists(ws.file("save\\tyzsdstyle.txt")));
    QVERIFY(std::filesystem::exists(ws.file("save\\mb_tyd0.jz")));
    QCOMPARE(styleBox->count(), 10);
    QCOMPARE(styleNameField->text(), QString::fromUtf8("田野走势图1"));
    QCOMPARE(matrixColumnsBox->currentText(), QStringLiteral("6"));
    QVERIFY(styleNameField->isReadOnly());

    verticalBar(page)->setValue(3);
    styleBox->setCurrentIndex(1);
    const OwnerDrawnGrid& grid = page->grid();
    QCOMPARE(styleNameField->text(), QString::fromUtf8("小矩阵"));
    QCOMPARE(matrixColumnsBox->currentText(), QStringLiteral("3"));
    QCOMPARE(control<QComboBox>(page, "cb_tyzsd_jz_r")->currentText(), QStringLiteral("2"));
    QCOMPARE(grid.fixedRows, 3);
    QCOMPARE(grid.drawnCols, 7 * 4);
    QCOMPARE(grid.cellText(3, 2), std::string());  // the empty matrix cell
    QCOMPARE(grid.cellText(2, 2), std::string("05"));
    QVERIFY(grid.topRow != 3);  // a new style starts from the newest draws

    control<QCheckBox>(page, "cb_tyzsd_wh")->setChecked(true);
    QVERIFY(grid.cellText(1, 0).ends_with("尾"));
    // Showing the page again goes back to the first style.
    mainWindow->openPage(PageId::moreCharts);
    moreChartsPage->pageShown();
    QCOMPARE(styleBox->currentIndex(), 0);
    QCOMPARE(page->settings().field.cols, 6);
}

// Folders stand where the style list and the first field matrix belong: they exist but cannot be read,
// so the page says so, works with the defaults for now and leaves both as they are.
void MoreChartsSheetsTest::unreadableFieldFilesAreReportedAndLeftAlone() {
    StartedProgram program([](const TestHome& home) {
        withHistory(sampleDraws(40))(home);
        QDir().mkpath(home.file("save/tyzsdstyle.txt/kept"));
        QDir().mkpath(home.file("save/mb_tyd0.jz/kept"));
    });
    const Workspace& ws = workspace();
    MoreChartsChartPage* page = openSheet(tyzsd);
    const QStringList texts = program.platform.messages.texts();
    for (const char* file : {"save\\tyzsdstyle.txt", "save\\mb_tyd0.jz"}) {
        const QString expected =
            QString::fromUtf8("无法读取文件 ") + QString::fromStdString(ws.file(file).string());
        QVERIFY2(texts.contains(expected), qPrintable(texts.join('\n')));
    }
    QCOMPARE(control<QComboBox>(page, "cb_tyzsd_style")->count(), 10);
    QCOMPARE(control<QLineEdit>(page, "e_tyzsd_qm")->text(), QString::fromUtf8("田野走势图1"));
    QCOMPARE(control<QComboBox>(page, "cb_tyzsd_jz_c")->currentText(), QStringLiteral("6"));
    QVERIFY(QDir(program.home.file("save/tyzsdstyle.txt/kept")).exists());
    QVERIFY(QDir(program.home.file("save/mb_tyd0.jz/kept")).exists());
}

void MoreChartsSheetsTest::screenshot() {
    const QString shots = qEnvironmentVariable("QORVEL_GRAB_DIR");
    if (shots.isEmpty()) QSKIP("QORVEL_GRAB_DIR not set");
    auto program = trend::startOn(sampleHistory());
    struct Shot {
        MoreChartsChartPage* (*pick)();
        const char* file;
    } shots_[] = {{whfb, "/moredb_whfb.png"}, {extend, "/moredb_extend.png"}, {tyzsd, "/moredb_tyzsd.png"}};
    for (const Shot& s : shots_) {
        MoreChartsChartPage* page = openSheet(s.pick);
        clickCell(page, page->grid().zones[0].first + 1, selectionRow(page->grid()));
        QApplication::processEvents();
        QVERIFY(mainWindow->grab().save(shots + s.file));
    }
}

QTEST_MAIN(MoreChartsSheetsTest)
#include "more_charts_sheets_test.moc"
