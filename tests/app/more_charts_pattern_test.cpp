// The sheet "综合形态" of the more-charts page: it is the first sheet and is filled when the page opens,
// it is rebuilt when a class radio, a check box or (under "除") the divisor changes, class cells carry
// their class colour, and "隐掉间隔数" empties the gap column and narrows it to nothing. With
// QORVEL_GRAB_DIR set it saves a 1024 x 768 picture of the sheet on the bundled sample.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include "app/app_state.h"
#include "app/main_window.h"
#include "app/pages/more_charts/association_page.h"
#include "app/pages/more_charts/more_charts_page.h"
#include "app/pages/more_charts/pattern_page.h"
#include "tests/app/app_test_support.h"
#include "tests/app/trend_test_support.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

// Only opens the page. The sheet becomes current without setting the tab here, as
// theFirstSheetIsFilledWhenThePageOpens checks.
MoreChartsPatternPage* openSheet() {
    mainWindow->openPage(PageId::moreCharts);
    return pagePart<MoreChartsPatternPage>(moreChartsPage, "ts_zhxt");
}

// Reads the display text through the grid's model, not from the widget.
QString cellText(MoreChartsPatternPage* page, int row, int column) {
    return control<QTableView>(page, "sg_zhxt")->model()->index(row, column).data().toString();
}

QString header(MoreChartsPatternPage* page, int column) {
    return control<QTableView>(page, "sg_zhxt")->model()->headerData(column, Qt::Horizontal).toString();
}

QColor colour(MoreChartsPatternPage* page, int row, int column, int role) {
    return control<QTableView>(page, "sg_zhxt")->model()->index(row, column).data(role).value<QColor>();
}

// Pads to two digits, for example 5 → "05", as the numbers column shows them.
QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QChar('0'));
}

}  // namespace

class MoreChartsPatternTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { quietOffscreenWarnings(); }
    void theFirstSheetIsFilledWhenThePageOpens();
    void theClassRadiosRebuild_data();
    void theClassRadiosRebuild();
    void theDivisorCountsOnlyUnderRemainderBy();
    void tailAnalysisAddsTheSpecialColumn();
    void cellColours();
    void hiddenGaps();
    void screenshot();
};

void MoreChartsPatternTest::theFirstSheetIsFilledWhenThePageOpens() {
    const DrawRows rows = sampleDraws(40);
    auto program = trend::startOn(rows);
    // The cursor is set to 12 and another sheet is made current first. This shows that opening the
    // page returns to the first sheet and leaves the history's cursor alone.
    workspace().mainStore.setCursor(12);
    auto* sheets = control<QTabWidget>(moreChartsPage, "pc_moredb");
    sheets->setCurrentWidget(control<QWidget>(moreChartsPage, "ts_glfx"));
    MoreChartsPatternPage* page = openSheet();
    auto* table = control<QTableView>(page, "sg_zhxt");
    QCOMPARE(sheets->currentWidget(), page);
    QCOMPARE(sheets->tabText(0), QStringLiteral("综合形态"));
    QCOMPARE(sheets->tabText(1), QStringLiteral("关联分析"));
    // The defaults: "大小", divisor 6, with tail analysis, gaps shown.
    QVERIFY(control<QRadioButton>(page, "rb_zhxt_dx")->isChecked());
    QCOMPARE(control<QComboBox>(page, "cb_zhxt_cnys")->currentText(), QStringLiteral("6"));
    QCOMPARE(control<QComboBox>(page, "cb_zhxt_cnys")->count(), 5);
    QVERIFY(control<QCheckBox>(page, "cb_zhxt_whfx")->isChecked());
    QVERIFY(!control<QCheckBox>(page, "cb_zhxt_hide")->isChecked());

    QAbstractItemModel* model = table->model();
    QCOMPARE(model->rowCount(), 40);
    // 16 columns with tail analysis on; tailAnalysisAddsTheSpecialColumn shows 15 with it off.
    QCOMPARE(model->columnCount(), 7 + 6 + 3);
    QCOMPARE(header(page, 0), QStringLiteral("期号"));
    QCOMPARE(header(page, 1), QStringLiteral("开奖号码"));
    QCOMPARE(header(page, 9), QStringLiteral("间隔数的尾"));
    QCOMPARE(cellText(page, 0, 0), QString::number(rows[0][0]));
    QCOMPARE(cellText(page, 39, 0), QString::number(rows[39][0]));
    QString drawn;
    // Six numbers, each followed by a space, then "-" and the special number, for example "01 05
    // 06 12 20 33 -07 ".
    for (int i = 1; i <= 6; ++i) drawn += twoDigits(rows[5][i]) + " ";
    drawn += "-" + twoDigits(rows[5][7]) + " ";
    QCOMPARE(cellText(page, 5, 1), drawn);
    // The last row, column 1 is selected; the history's cursor stays.
    QCOMPARE(table->currentIndex().row(), 39);
    QCOMPARE(table->currentIndex().column(), 1);
    QCOMPARE(workspace().mainStore.cursor(), 12);
    QCOMPARE(program->platform.messages.texts(), QStringList());
}

void MoreChartsPatternTest::theClassRadiosRebuild_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<bool>("tails");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    // The class of a number 1 … 33 (B2 = 16, B31 = 11, B32 = 22) and of its tail.
    QTest::newRow("大小") << "rb_zhxt_dx" << false << 17 << "1";
    QTest::newRow("大小 16") << "rb_zhxt_dx" << false << 16 << "0";
    QTest::newRow("大小 tail") << "rb_zhxt_dx" << true << 16 << "1";
    QTest::newRow("大中小") << "rb_zhxt_dzx" << false << 12 << "1";
    QTest::newRow("大中小 tail") << "rb_zhxt_dzx" << true << 12 << "0";
    QTest::newRow("奇偶") << "rb_zhxt_jo" << false << 7 << "0";
    QTest::newRow("质合") << "rb_zhxt_zh" << false << 12 << "1";
    QTest::newRow("质合 tail") << "rb_zhxt_zh" << true << 12 << "0";
    QTest::newRow("除三余数") << "rb_zhxt_c3" << false << 14 << "2";
    QTest::newRow("除四余数 tail") << "rb_zhxt_c4" << true << 14 << "0";
    QTest::newRow("除五余数") << "rb_zhxt_c5" << false << 14 << "4";
    QTest::newRow("除 6") << "rb_zhxt_cs" << false << 33 << "3";
}

void MoreChartsPatternTest::theClassRadiosRebuild() {
    QFETCH(QString, radio);
    QFETCH(bool, tails);
    QFETCH(int, number);
    QFETCH(QString, expected);
    // The first draw holding the number, and its place there.
    const DrawRows rows = sampleDraws(40);
    auto program = trend::startOn(rows);
    MoreChartsPatternPage* page = openSheet();
    // The class column of a number is 1 + its position, since column 0 holds the issue and column
    // 1 the numbers.
    int row = -1, position = -1;
    // The outer loop stops after the first row that holds the number.
    for (int r = 0; r < static_cast<int>(rows.size()) && row < 0; ++r)
        for (int i = 1; i <= 6; ++i)
            if (rows[r][i] == number) row = r, position = i;
    // Fails if the 40-draw sample never draws the number.
    QVERIFY(row >= 0);
    // The tail box is set before the radio is clicked, so the click rebuilds the sheet with both
    // settings in place.
    control<QCheckBox>(page, "cb_zhxt_whfx")->setChecked(tails);
    QTest::mouseClick(control<QRadioButton>(page, radio), Qt::LeftButton);
    QVERIFY(control<QRadioButton>(page, radio)->isChecked());
    QCOMPARE(header(page, 1 + position), QString::fromStdString(workspace().mainLabel()) +
                                             QString::number(position) +
                                             (tails ? QStringLiteral("尾") : QString()));
    QCOMPARE(cellText(page, row, 1 + position), expected);
    // After the rebuild the current row is still the last draw.
    QCOMPARE(control<QTableView>(page, "sg_zhxt")->currentIndex().row(), 39);
}

void MoreChartsPatternTest::theDivisorCountsOnlyUnderRemainderBy() {
    // A single draw with 33 in sixth place. With tails off, column 7 holds the class of 33 itself.
    auto program = trend::startOn({{2020001, 1, 5, 6, 12, 20, 33, 7}});
    MoreChartsPatternPage* page = openSheet();
    auto* divisorBox = control<QComboBox>(page, "cb_zhxt_cnys");
    control<QCheckBox>(page, "cb_zhxt_whfx")->setChecked(false);
    const int lastNumber = 7;                                      // the class column of 33
    QCOMPARE(cellText(page, 0, lastNumber), QStringLiteral("1"));  // 大小
    divisorBox->setCurrentText("9");
    // The divisor is ignored while "大小" is checked.
    QCOMPARE(cellText(page, 0, lastNumber), QStringLiteral("1"));  // not under "除": still 大小
    control<QRadioButton>(page, "rb_zhxt_cs")->click();
    QCOMPARE(cellText(page, 0, lastNumber), QStringLiteral("6"));  // 33 mod 9
    divisorBox->setCurrentText("10");
    // 33 mod 10 = 3.
    QCOMPARE(cellText(page, 0, lastNumber), QStringLiteral("3"));
    divisorBox->setCurrentText("7");
    // 33 mod 7 = 5.
    QCOMPARE(cellText(page, 0, lastNumber), QStringLiteral("5"));
}

void MoreChartsPatternTest::tailAnalysisAddsTheSpecialColumn() {
    auto program = trend::startOn({{2020001, 1, 5, 6, 12, 20, 33, 16}});
    MoreChartsPatternPage* page = openSheet();
    auto* table = control<QTableView>(page, "sg_zhxt");
    const QString label = QString::fromStdString(workspace().mainLabel());
    const QString special = QString::fromStdString(workspace().specialLabel());
    // With tails on there are 16 columns, and column 8 holds the class of the special number's
    // tail.
    QCOMPARE(table->model()->columnCount(), 16);
    QCOMPARE(header(page, 8), special + QStringLiteral("尾"));
    QCOMPARE(cellText(page, 0, 8), QStringLiteral("1"));  // tail 6 of 16
    // The gap column with tails on holds each gap's last digit followed by two spaces. The gaps
    // shown below with tails off end in 3, 0, 5, 7, 2 and 0.
    QCOMPARE(cellText(page, 0, 9), QStringLiteral("3  0  5  7  2  0  "));
    QCOMPARE(header(page, 10), label + QStringLiteral("间1尾"));
    // Turning tails off drops the special column, so the gaps move to column 8. The gap-class
    // headers then lose "尾", and the sixth of them is column 14.
    control<QCheckBox>(page, "cb_zhxt_whfx")->click();
    QCOMPARE(table->model()->columnCount(), 15);
    QCOMPARE(header(page, 8), QStringLiteral("间隔数"));
    QCOMPARE(cellText(page, 0, 8), QStringLiteral("03 00 05 07 12 00 "));
    QCOMPARE(header(page, 14), label + QStringLiteral("间6"));
}

void MoreChartsPatternTest::cellColours() {
    auto program = trend::startOn({{2020001, 1, 5, 6, 12, 20, 33, 16}});
    MoreChartsPatternPage* page = openSheet();
    control<QRadioButton>(page, "rb_zhxt_c5")->click();
    // Class cells: tails 1 5 6 2 0 3 | 6 mod 5 → 1 0 1 2 0 3 | 1.
    const int expected[] = {1, 0, 1, 2, 0, 3, 1};
    for (int k = 0; k < 7; ++k) {
        const int c = 2 + k;
        QCOMPARE(cellText(page, 0, c), QString::number(expected[k]));
        // Each class cell takes the entry of ClassColours at its class, with black text.
        const RgbColour fill = ClassColours[static_cast<std::size_t>(expected[k])];
        QCOMPARE(colour(page, 0, c, Qt::BackgroundRole), QColor(fill.r, fill.g, fill.b));
        QCOMPARE(colour(page, 0, c, Qt::ForegroundRole), QColor(Qt::black));
    }
    // Column 3 holds class 0 and column 7 holds class 3, so these two pin ClassColours[0] and
    // ClassColours[3].
    QCOMPARE(colour(page, 0, 3, Qt::BackgroundRole), QColor(166, 202, 240));
    QCOMPARE(colour(page, 0, 7, Qt::BackgroundRole), QColor(0, 128, 0));
    // The issue, the numbers and the gaps on white, the issue in blue.
    for (int c : {0, 1, 9}) QCOMPARE(colour(page, 0, c, Qt::BackgroundRole), QColor(Qt::white));
    QCOMPARE(colour(page, 0, 0, Qt::ForegroundRole), QColor(Qt::blue));
    QCOMPARE(colour(page, 0, 1, Qt::ForegroundRole), QColor(Qt::black));
    // Only the horizontal-centre bit is checked, so other alignment flags may be set as well.
    QCOMPARE(control<QTableView>(page, "sg_zhxt")->model()->index(0, 4).data(Qt::TextAlignmentRole).toInt() &
                 Qt::AlignHCenter,
             int(Qt::AlignHCenter));
}

void MoreChartsPatternTest::hiddenGaps() {
    auto program = trend::startOn(sampleDraws(10));
    MoreChartsPatternPage* page = openSheet();
    auto* hideGapsCheck = control<QCheckBox>(page, "cb_zhxt_hide");
    auto* table = control<QTableView>(page, "sg_zhxt");
    const int gap = 9;
    // When shown, the gap column is as wide as the numbers column, and a class column is narrower
    // but not zero.
    const int shownWidth = table->columnWidth(gap);
    QVERIFY(shownWidth > 0);
    QCOMPARE(table->columnWidth(1), shownWidth);
    QVERIFY(table->columnWidth(2) > 0);
    QVERIFY(table->columnWidth(2) < shownWidth);
    // Kept so that hiding can be shown to leave the neighbouring class column unchanged.
    const QString gapClass = cellText(page, 3, gap + 1);
    hideGapsCheck->click();
    QCOMPARE(table->columnWidth(gap), 0);
    for (int r = 0; r < 10; ++r) QCOMPARE(cellText(page, r, gap), QString());
    QCOMPARE(header(page, gap), QStringLiteral("间隔数的尾"));
    QCOMPARE(cellText(page, 3, gap + 1), gapClass);  // the gaps' classes stay
    // Without tail analysis the gap column moves one place to the left and stays hidden.
    control<QCheckBox>(page, "cb_zhxt_whfx")->click();
    // With tails off, column 8 holds the gaps and stays at width 0. Column 9, now a class column,
    // takes a class column's width.
    QCOMPARE(table->columnWidth(gap - 1), 0);
    QCOMPARE(table->columnWidth(gap), table->columnWidth(2));
    hideGapsCheck->click();
    // Unhiding restores the width the column had when shown and refills its text.
    QCOMPARE(table->columnWidth(gap - 1), shownWidth);
    QVERIFY(!cellText(page, 0, gap - 1).isEmpty());
}

void MoreChartsPatternTest::screenshot() {
    const QString shots = qEnvironmentVariable("QORVEL_GRAB_DIR");
    if (shots.isEmpty()) QSKIP("QORVEL_GRAB_DIR not set");
    auto program = trend::startOn(sampleHistory());
    MoreChartsPatternPage* page = openSheet();
    // The picture shows the three-class view.
    control<QRadioButton>(page, "rb_zhxt_dzx")->click();
    QApplication::processEvents();
    // Fails if the picture cannot be written.
    QVERIFY(mainWindow->grab().save(shots + "/moredb_pattern.png"));
}

// Creates the QApplication and runs the slots in declaration order.
QTEST_MAIN(MoreChartsPatternTest)
#include "more_charts_pattern_test.moc"
