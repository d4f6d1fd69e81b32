// The dissection page's 特性图表: the property table of a small series, its selection row and display
// modes, the component chooser "组件" that changes the table's columns and the zone viewer "取值范围及分区".
// With QORVEL_GRAB_DIR set it saves 1024 x 768 pictures of the sub-page for z_hz on the bundled sample and of
// the two dialogs.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "app/app_state.h"
#include "app/dialogs/dissection/component_dialog.h"
#include "app/dialogs/dissection/zone_viewer_dialog.h"
#include "app/main_window.h"
#include "app/pages/dissection/dissection_page.h"
#include "app/pages/dissection/property_page.h"
#include "app/pages/indicators/indicators_page.h"
#include "core/analysis/dissection/dissection_export.h"
#include "core/draws/forecast_row.h"
#include "tests/app/app_test_support.h"
#include "tests/app/dissection_test_support.h"
#include "ui/cell_grid.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

using dissection::dissect;
using dissection::Program;
using dissection::subPage;
using dissection::subPageControl;
using dissection::subPages;

QStringList items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

QStringList tableNames() {
    QStringList out;
    for (const NumberClassEntry& e : workspace().numberClasses.entries) out << fromUtf8(e.name);
    return out;
}

// Requires exactly one exact match; a failing QVERIFY2 marks the test failed and returns from this
// helper only, so the caller goes on with the list's current item unchanged.
void selectItem(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    list->setCurrentItem(found.first());
}

// Shows the property sub-page for a hand-made series over the current history.
DissectionPropertyPage* showProperties(const std::vector<int32_t>& series, int32_t min, int32_t max) {
    // Switching to the property sub-page by its object name and processing events lets pending
    // work from the switch finish before the caller reads the table or the grid.
    DissectionInput input;
    input.series = series;
    input.seriesMin = min;
    input.seriesMax = max;
    input.title = "测试";
    mainWindow->openPage(PageId::dissection);
    dissectionPage->openDissection(input);
    subPages()->setCurrentWidget(subPage<DissectionPropertyPage>("ts_txtb"));
    QApplication::processEvents();
    return subPage<DissectionPropertyPage>("ts_txtb");
}

// Scrolls first because the visual rectangle of a cell outside the viewport lies outside it, and a
// click at its centre would miss the grid.
QPoint cellCentre(CellGrid* grid, int row, int col) {
    grid->scrollTo(grid->model()->index(row, col));
    return grid->visualRect(grid->model()->index(row, col)).center();
}

// Grabs only that cell's rectangle of the viewport, so two pictures differ only through the cell's
// own drawing; it does not scroll, so callers use cells in view such as row 0.
QImage cellPicture(CellGrid* grid, int row, int col) {
    const QRect r = grid->visualRect(grid->model()->index(row, col));
    return grid->viewport()->grab(r).toImage();
}

// Splitting on '\n' keeps empty strings for blank lines, which is why the expected lists hold ""
// between zone settings.
QStringList memoLines(ZoneViewerDialog& d) {
    return control<QPlainTextEdit>(&d, "m_zones")->toPlainText().split('\n');
}

}  // namespace

class DissectionPropertyTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { quietOffscreenWarnings(); }
    void chooserMovesComponentsAndRebuildsTheTable();
    void zoneViewerListsTheZones();
    void zoneViewerRefusals_data();
    void zoneViewerRefusals();
    void tableOfASmallSeries();
    void selectionRowAndDisplayModes();
    void componentsChangeTheColumns();
    void screenshots();
};

// The first dialog lives in an inner block so it is closed and destroyed before the rebuilt table
// is checked.
void DissectionPropertyTest::chooserMovesComponentsAndRebuildsTheTable() {
    // Each test builds its own Program over a fixed number of sample draws, so the number class
    // table starts from its default components every time.
    Program program(sampleDraws(10));
    {
        ComponentDialog dialog(mainWindow);
        auto* used = control<QListWidget>(&dialog, "lb_used");
        auto* available = control<QListWidget>(&dialog, "lb_available");
        // The default table: the eight components in use, in table order, with the rest available.
        QCOMPARE(items(used),
                 (QStringList{"尾号", "奇偶", "质合", "小大", "三区", "四区", "除三余数", "除四余数"}));
        QCOMPARE(items(available).first(), QStringLiteral("五区"));
        QCOMPARE(items(available).last(), QStringLiteral("除十五余数"));
        // Using a component appends it to the end of the used list and takes it out of the
        // available list.
        selectItem(available, "十二区");
        control<QPushButton>(&dialog, "b_use")->click();
        QCOMPARE(items(used).last(), QStringLiteral("十二区"));
        QVERIFY(!items(available).contains("十二区"));
        // A released component goes to the front of the available list here, not to the end.
        selectItem(used, "尾号");
        control<QPushButton>(&dialog, "b_release")->click();
        QCOMPARE(items(available).first(), QStringLiteral("尾号"));
        // The table is only rebuilt when the dialog closes.
        QCOMPARE(tableNames().first(), QStringLiteral("尾号"));
        control<QPushButton>(&dialog, "b_close")->click();
    }
    QCOMPARE(tableNames(),
             (QStringList{"奇偶", "质合", "小大", "三区", "四区", "除三余数", "除四余数", "十二区"}));
    // The last component's first class is the count of classes before it plus one: 2+2+2+3+4+3+4 =
    // 20 classes for the seven earlier components, so 十二区 starts at 21.
    QCOMPARE(int(workspace().numberClasses.entries.back().firstClass), 2 + 2 + 2 + 3 + 4 + 3 + 4 + 1);

    // The last component in use cannot go; closing by the window keeps the choice too.
    workspace().numberClasses = buildNumberClassTable({"小大", "五区"});
    ComponentDialog dialog(mainWindow);
    dialog.show();
    auto* used = control<QListWidget>(&dialog, "lb_used");
    auto* release = control<QPushButton>(&dialog, "b_release");
    // The first click releases 小大 at row 0; the second finds only 五区 left and must leave it in
    // use.
    used->setCurrentRow(0);
    release->click();
    release->click();
    QCOMPARE(items(used), QStringList{"五区"});
    selectItem(control<QListWidget>(&dialog, "lb_available"), "除九余数");
    control<QPushButton>(&dialog, "b_use")->click();
    // Closing by the window, not by b_close, still writes the choice back to the table.
    dialog.close();
    QCOMPARE(tableNames(), (QStringList{"五区", "除九余数"}));
}

void DissectionPropertyTest::zoneViewerListsTheZones() {
    Program program(sampleDraws(10));
    // The dialog takes the range 1..16, which fills the two edits and drives the zones it lists on
    // opening.
    ZoneViewerDialog dialog(1, 16, mainWindow);
    auto* from = control<QLineEdit>(&dialog, "e_from");
    auto* to = control<QLineEdit>(&dialog, "e_to");
    auto* zones = control<QComboBox>(&dialog, "cb_zones");
    QCOMPARE(from->text(), QStringLiteral("1"));
    QCOMPARE(to->text(), QStringLiteral("16"));
    QVERIFY(control<QRadioButton>(&dialog, "rb_common")->isChecked());
    // The zone-count combo runs from 2 to 1000 and starts at 20.
    QCOMPARE(zones->currentText(), QStringLiteral("20"));
    QCOMPARE(zones->itemText(0), QStringLiteral("2"));
    QCOMPARE(zones->itemText(zones->count() - 1), QStringLiteral("1000"));
    // Opened already listing the common zones of its range.
    const QStringList common = memoLines(dialog);
    // Sixteen values in three zones give 5, 5 and 6: the last zone takes the remainder, <11..16>.
    QCOMPARE(common.mid(0, 5),
             (QStringList{"(2分区的分区设定)", "第1分区<1..8>;  第2分区<9..16>;  ", "", "(3分区的分区设定)",
                          "第1分区<1..5>;  第2分区<6..10>;  第3分区<11..16>;  "}));
    // For the range 1..16 the common settings stop at 15 zones.
    QVERIFY(common.contains("(15分区的分区设定)"));
    QVERIFY(!common.contains("(16分区的分区设定)"));

    // The edits accept a negative bound and surrounding spaces; -3..4 is eight values, so four
    // zones of two each.
    from->setText("-3");
    to->setText(" 4 ");
    control<QRadioButton>(&dialog, "rb_given")->setChecked(true);
    zones->setCurrentText("4");
    // A real mouse click on b_apply, unlike click(), goes through the widget's event handling.
    QTest::mouseClick(control<QPushButton>(&dialog, "b_apply"), Qt::LeftButton);
    QCOMPARE(memoLines(dialog),
             (QStringList{"(4分区的分区设定)",
                          "第1分区<-3..-2>;  第2分区<-1..0>;  第3分区<1..2>;  第4分区<3..4>;  ", ""}));
    // A successful apply shows no message box text.
    QVERIFY(program.platform.messages.texts().isEmpty());
}

// Each row pairs bad bounds with the exact message text the dialog must show.
void DissectionPropertyTest::zoneViewerRefusals_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "16" << QString::fromUtf8(kBoundsEmpty);
    QTest::newRow("reversed") << "17"
                              << "16" << QString::fromUtf8(kBoundsReversed);
    QTest::newRow("no number") << "1"
                               << "1x" << QString::fromUtf8(kBoundsNotNumbers);
}

// A refused apply shows one message and leaves the zone memo as it was on opening.
void DissectionPropertyTest::zoneViewerRefusals() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    Program program(sampleDraws(10));
    ZoneViewerDialog dialog(1, 16, mainWindow);
    auto* memo = control<QPlainTextEdit>(&dialog, "m_zones");
    // Captured after construction, so it holds the common zones listed for 1..16.
    const QString before = memo->toPlainText();
    control<QLineEdit>(&dialog, "e_from")->setText(from);
    control<QLineEdit>(&dialog, "e_to")->setText(to);
    control<QPushButton>(&dialog, "b_apply")->click();
    QCOMPARE(program.platform.messages.texts(), QStringList{message});
    QCOMPARE(memo->toPlainText(), before);
}

void DissectionPropertyTest::tableOfASmallSeries() {
    // Four sample draws plus the forecast fields written to the main store give the five records
    // that match the five series values.
    Program program(sampleDraws(4));
    writeForecastFields(workspace().mainStore, workspace().params.mainCount, {1, 2, 3, 4, 5, 6}, {});
    DissectionPropertyPage* page = showProperties({7, 12, 7, 3, 16}, 1, 16);
    auto* fromBox = control<QComboBox>(page, "cb_txtb_from");
    auto* grid = control<CellGrid>(page, "sg_txtb");
    QCOMPARE(subPages()->indexOf(page), 1);
    QCOMPARE(subPages()->tabText(1), QStringLiteral("特性图表"));
    QCOMPARE(dissectionPage->statusText(), QStringLiteral("测试的特性图表"));
    // The range combos start at the first draw's issue and at the forecast issue.
    QCOMPARE(fromBox->currentText(), QStringLiteral("2020001"));
    QCOMPARE(control<QComboBox>(page, "cb_txtb_to")->currentText(), QStringLiteral("9999999"));

    const PropertyTable& t = page->table();
    // Thirty class columns: 10 for 尾号 plus 2+2+2+3+4+3+4 for the other seven default components.
    QCOMPARE(grid->columnCount(), kPropertyFixedColumns + 30);
    // The grid has one row more than the table's five.
    QCOMPARE(grid->rowCount(), 5 + 1);
    QCOMPARE(QString::fromStdString(t.rows.back().issueText), QStringLiteral("预测区"));
    // 16 over 1..16: tail 6, even, composite, large, third of three zones, fourth of four.
    const std::vector<int> last{6, 1, 1, 1, 2, 3, 1, 0};
    // Beyond the existing comment, the last two entries are 16 mod 3 = 1 and 16 mod 4 = 0.
    QVERIFY(t.rows.back().classes == last);

    // A shorter range shows its own draws only.
    fromBox->setCurrentIndex(2);
    QCOMPARE(grid->rowCount(), 3 + 1);
    QCOMPARE(page->table().rows.front().value, 7);
    QCOMPARE(page->table().rows.front().draw, 3);
    // The width combo resizes only the class columns; the issue column keeps its width.
    const int issueWidth = grid->columnWidth(0);
    control<QComboBox>(page, "cb_txtb_width")->setCurrentText("40");
    QCOMPARE(grid->columnWidth(kPropertyFixedColumns), 40);
    QCOMPARE(grid->columnWidth(grid->columnCount() - 1), 40);
    QCOMPARE(grid->columnWidth(0), issueWidth);

    // The zone viewer opens on the series range.
    QString from, to;
    // The handler is registered before the click because the dialog runs modally and the click
    // returns only after it closes.
    whenModalShown([&](QDialog* dialog) {
        from = control<QLineEdit>(dialog, "e_from")->text();
        to = control<QLineEdit>(dialog, "e_to")->text();
        control<QPushButton>(dialog, "b_close")->click();
    });
    control<QPushButton>(page, "b_txtb_fq")->click();
    QCOMPARE(from, QStringLiteral("1"));
    QCOMPARE(to, QStringLiteral("16"));
}

void DissectionPropertyTest::selectionRowAndDisplayModes() {
    Program program(sampleDraws(5));
    DissectionPropertyPage* page = showProperties({7, 12, 7, 3, 16}, 1, 16);
    auto* popupMenu = control<QMenu>(page, "pm_txtb");
    CellGrid* grid = control<CellGrid>(page, "sg_txtb");
    // Grid column of class 1 of component 1 offset past the fixed columns; selection() is indexed
    // by class column, hence the subtraction below.
    const int even = kPropertyFixedColumns + page->table().columnOf(1, 1);
    const int selection = page->selectionRow();
    // A click on a class cell of the selection row selects exactly that class.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, selection, even));
    QVERIFY(page->selection()[static_cast<std::size_t>(even - kPropertyFixedColumns)]);
    QCOMPARE(std::count(page->selection().begin(), page->selection().end(), true), 1);
    // A data row or the issue column takes no selection; a second click releases the class.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, selection - 1, even + 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, selection, 0));
    QCOMPARE(std::count(page->selection().begin(), page->selection().end(), true), 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, selection, even));
    QCOMPARE(std::count(page->selection().begin(), page->selection().end(), true), 0);
    // Selects the class again so that mi_clearselection has something to clear.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, selection, even));
    popupMenu->findChild<QAction*>("mi_clearselection")->trigger();
    QCOMPARE(std::count(page->selection().begin(), page->selection().end(), true), 0);

    // The popup switches the marks: row 0 (value 7) is odd, so its 奇 cell carries the mark.
    const int odd = even - 1;
    // A right click on a cell opens the page's popup menu.
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cellCentre(grid, 0, odd));
    QVERIFY(popupMenu->isVisible());
    popupMenu->hide();
    std::vector<QImage> pictures;
    // Each of the four mi_xsms actions sets the display mode with its own number; the mark cell of
    // row 0 is grabbed in each mode.
    for (int mode = 0; mode < 4; ++mode) {
        popupMenu->findChild<QAction*>(QStringLiteral("mi_xsms%1").arg(mode))->trigger();
        QCOMPARE(page->displayMode(), mode);
        QApplication::processEvents();
        pictures.push_back(cellPicture(grid, 0, odd));
    }
    // Every pair of modes must draw the marked cell differently.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            QVERIFY2(pictures[a] != pictures[b], qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
    // A cell without the value's class shows its omission, the same in every mode.
    popupMenu->findChild<QAction*>("mi_xsms0")->trigger();
    // Row 0's value 7 is not in the even class, so this cell holds no mark.
    const QImage missBall = cellPicture(grid, 0, even);
    popupMenu->findChild<QAction*>("mi_xsms3")->trigger();
    QCOMPARE(cellPicture(grid, 0, even), missBall);
}

// Selects the first class column before changing components, to show the selection is reset
// afterwards.
void DissectionPropertyTest::componentsChangeTheColumns() {
    Program program(sampleDraws(5));
    DissectionPropertyPage* page = showProperties({7, 12, 7, 3, 16}, 1, 16);
    auto* grid = control<CellGrid>(page, "sg_txtb");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      cellCentre(grid, page->selectionRow(), kPropertyFixedColumns));
    // Releasing six of the eight defaults leaves 小大 and 除四余数; 十五区 is then added at the end.
    whenModalShown([](QDialog* dialog) {
        auto* used = control<QListWidget>(dialog, "lb_used");
        for (const char* name : {"尾号", "奇偶", "质合", "三区", "四区", "除三余数"}) {
            selectItem(used, name);
            control<QPushButton>(dialog, "b_release")->click();
        }
        selectItem(control<QListWidget>(dialog, "lb_available"), "十五区");
        control<QPushButton>(dialog, "b_use")->click();
        control<QPushButton>(dialog, "b_close")->click();
    });
    control<QPushButton>(page, "b_txtb_zj")->click();
    QCOMPARE(tableNames(), (QStringList{"小大", "除四余数", "十五区"}));
    const PropertyTable& t = page->table();
    // 2 + 4 + 15 class columns for 小大, 除四余数 and 十五区.
    QCOMPARE(grid->columnCount(), kPropertyFixedColumns + 2 + 4 + 15);
    QCOMPARE(int(t.components.size()), 3);
    QCOMPARE(QString::fromStdString(t.components[2].name), QStringLiteral("十五区"));
    // 16 in fifteen zones of 1..16: the last two values share the last zone.
    QCOMPARE(t.rows.back().classes[2], 14);
    // Row 3 holds the value 3, which falls in zone index 2 since each of the first zones holds one
    // value.
    QCOMPARE(t.rows[3].classes[2], 2);
    // The old selection does not carry over to other classes.
    QCOMPARE(std::count(page->selection().begin(), page->selection().end(), true), 0);
    // The selection is resized to the new columns, one flag per class column.
    QCOMPARE(page->selection().size(), t.columns.size());
}

// The timing and row-count checks run even when no picture folder is set; only the grabs are
// skipped.
void DissectionPropertyTest::screenshots() {
    const QString shots = qEnvironmentVariable("QORVEL_GRAB_DIR");
    Program program(sampleHistory());
    mainWindow->openPage(PageId::indicators);
    dissect("z_hz");
    QElapsedTimer timer;
    timer.start();
    subPages()->setCurrentWidget(subPage<DissectionPropertyPage>("ts_txtb"));
    subPageControl<CellGrid>("ts_txtb", "sg_txtb")->viewport()->repaint();
    // The time covers switching to the sub-page and one forced repaint of the grid.
    qInfo("特性图表 over %d draws shown: %lld ms",
          dissectionPage->input().series.size() > 0 ? int(dissectionPage->input().series.size()) : 0,
          timer.elapsed());
    // On the bundled sample the table for z_hz holds 100 rows.
    QCOMPARE(subPage<DissectionPropertyPage>("ts_txtb")->table().rows.size(), std::size_t(100));
    if (shots.isEmpty()) QSKIP("QORVEL_GRAB_DIR not set");
    QApplication::processEvents();
    mainWindow->grab().save(shots + "/zbpxz_hz_txtb.png");
    // Each handler is registered before its button click, since the dialog runs modally; accept()
    // closes it so the click returns.
    whenModalShown([&](QDialog* dialog) {
        dialog->grab().save(shots + "/zbpxz_component_dialog.png");
        dialog->accept();
    });
    subPageControl<QPushButton>("ts_txtb", "b_txtb_zj")->click();
    whenModalShown([&](QDialog* dialog) {
        dialog->grab().save(shots + "/zbpxz_zone_viewer.png");
        dialog->accept();
    });
    subPageControl<QPushButton>("ts_txtb", "b_txtb_fq")->click();
}

QTEST_MAIN(DissectionPropertyTest)
#include "dissection_property_test.moc"
