// The sheet "相生相克" of the more-charts page: the grid and the two lists follow the range (the newest
// draws by combo or scroll bar, or two issues) and the limits, the range controls open by their radio,
// and "过滤条件" hands over to the combination filtering page. With QORVEL_GRAB_DIR set it saves a
// 1024 x 768 picture of the sheet on the bundled sample.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include "app/app_state.h"
#include "app/main_window.h"
#include "app/pages/more_charts/more_charts_page.h"
#include "app/pages/more_charts/pair_page.h"
#include "tests/app/app_test_support.h"
#include "tests/app/trend_test_support.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

// Opens the page, fetches the sheet "ts_xsxk" and makes it the current tab of "pc_moredb", so
// every test acts on the sheet as the user would see it.
MoreChartsPairPage* openSheet() {
    mainWindow->openPage(PageId::moreCharts);
    auto* page = pagePart<MoreChartsPairPage>(moreChartsPage, "ts_xsxk");
    control<QTabWidget>(moreChartsPage, "pc_moredb")->setCurrentWidget(page);
    return page;
}

// Pair counts of rows first … last (0-based, inclusive), made here from the rows themselves.
struct Pairs {
    // Sized 34 so that the numbers 1 … 33 index the array directly. Row and column 0 stay unused,
    // and the whole array starts at zero.
    int count[34][34] = {};
};

// Counts only columns 1 … 6 of each row, so the issue in column 0 and the special number in column
// 7 are ignored. Each ordered pair of distinct positions adds one, so a row holding 1 and 6 adds
// one to both count[1][6] and count[6][1], which keeps the counts symmetric. If first > last the
// loop never runs and every count stays 0.
Pairs countPairs(const DrawRows& rows, int first, int last) {
    Pairs p;
    for (int r = first; r <= last; ++r)
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j)
                if (i != j) ++p.count[rows[r][i]][rows[r][j]];
    return p;
}

// The lines of 相生 (affine) or 相克 for the counts and limits, in the order b = 2 … 33, a = 1 … b − 1.
QStringList expectedLines(const Pairs& p, bool affine, int affineLimit, int hostileLimit) {
    QStringList lines;
    for (int b = 1; b <= 33; ++b)
        for (int a = 1; a < b; ++a) {
            // Only the upper triangle (a < b) is read, which gives 33 * 32 / 2 = 528 candidate
            // pairs.
            const int n = p.count[a][b];
            // With the default limits 5 and 1, a pair drawn together 6 times is 相生, 0 times is 相克,
            // and 1 … 5 times falls in neither list. A 相生 pair is never also 相克. One line reads,
            // for example, "03:17==>6次".
            const bool isAffine = n > affineLimit;
            if (affine ? isAffine : (!isAffine && n < hostileLimit))
                lines << QStringLiteral("%1:%2==>%3次")
                             .arg(a, 2, 10, QChar('0'))
                             .arg(b, 2, 10, QChar('0'))
                             .arg(n);
        }
    return lines;
}

// Keeps the list's own order, so QCOMPARE against expectedLines checks the order as well as the
// content.
QStringList itemsOf(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

// The lists, their labels and the grid against counts made in the test.
void compareWith(MoreChartsPairPage* page, const Pairs& p, int affineLimit, int hostileLimit) {
    // Both lists are rebuilt from the same counts and limits, so a pair that moves from one list
    // to the other shows up in both comparisons.
    const QStringList affine = expectedLines(p, true, affineLimit, hostileLimit);
    const QStringList hostile = expectedLines(p, false, affineLimit, hostileLimit);
    QCOMPARE(itemsOf(control<QListWidget>(page, "lb_xsxk_xs")), affine);
    QCOMPARE(itemsOf(control<QListWidget>(page, "lb_xsxk_xk")), hostile);
    QCOMPARE(control<QLabel>(page, "affineCountLabel")->text(),
             QStringLiteral("相生[%1]").arg(affine.size()));
    QCOMPARE(control<QLabel>(page, "hostileCountLabel")->text(),
             QStringLiteral("相克[%1]").arg(hostile.size()));
    // The grid holds number a at row a − 1 and column b − 1.
    const QAbstractItemModel* model = control<QTableView>(page, "sg_xsxk")->model();
    QCOMPARE(model->rowCount(), 33);
    QCOMPARE(model->columnCount(), 33);
    // Includes the mirrored cells (1, 6) and (6, 1), plus (33, 2) below the diagonal, so both
    // halves of the grid are checked against count[a][b].
    for (auto [a, b] : {std::pair{1, 6}, {6, 1}, {3, 17}, {12, 33}, {33, 2}})
        QCOMPARE(model->index(a - 1, b - 1).data().toString(), QString::number(p.count[a][b]));
    // Cell (4, 4) is number 5 paired with itself; it shows no text rather than "0".
    QCOMPARE(model->index(4, 4).data().toString(), QString());
}

}  // namespace

class MoreChartsPairTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // QtTest runs this once, before the first test slot.
    void initTestCase() { quietOffscreenWarnings(); }
    void theNewestDrawsFollowComboAndScrollBar();
    void theLimitsSortThePairs();
    void aCustomRangeRunsBetweenTwoIssues();
    void aShortHistoryStartsAtItsFirstIssue();
    void theCellsAreColouredByTheLimits();
    void theFilterButtonOpensTheSelfSetCondition();
    void screenshot();
};

void MoreChartsPairTest::theNewestDrawsFollowComboAndScrollBar() {
    // With 120 draws the default "50" counts rows 70 … 119, and the scroll bar runs 1 … 120, one
    // step per draw.
    const DrawRows rows = sampleDraws(120);
    auto program = trend::startOn(rows);
    MoreChartsPairPage* page = openSheet();
    auto* recentDrawsBox = control<QComboBox>(page, "combo_xsxk_nearqs");
    auto* scrollBar = control<QScrollBar>(page, "sb_xsxk");
    QVERIFY(control<QRadioButton>(page, "rb_xsxk_nearqs")->isChecked());
    QCOMPARE(recentDrawsBox->currentText(), QStringLiteral("50"));
    QCOMPARE(recentDrawsBox->count(), 18);
    QCOMPARE(recentDrawsBox->itemText(17), QStringLiteral("所有"));
    QCOMPARE(scrollBar->minimum(), 1);
    QCOMPARE(scrollBar->maximum(), 120);
    QCOMPARE(scrollBar->value(), 50);
    QCOMPARE(scrollBar->pageStep(), 10);
    // In the "近" mode the range label stays empty.
    QCOMPARE(control<QLabel>(page, "l_xsxk")->text(), QString());
    compareWith(page, countPairs(rows, 70, 119), 5, 1);

    // The cases run in turn, each on the state the one before left. For example, the single step
    // reaches 38 only because the bar was put to 37 just before. first is 120 − barPosition: 10 →
    // 110, 37 → 83, 38 → 82, 1 → 119. "所有" and "300" both clamp the bar to 120 and count from row
    // 0, while the combo keeps its own text.
    struct Case {
        const char* what;
        std::function<void()> change;
        QString comboText;
        int barPosition;
        int first;  // the oldest row counted; the newest is always the last
    } cases[] = {
        {"combo 10", [&] { recentDrawsBox->setCurrentText("10"); }, "10", 10, 110},
        {"scroll bar to 37", [&] { scrollBar->setValue(37); }, "37", 37, 83},
        {"one step on the bar", [&] { scrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd); }, "38",
         38, 82},
        {"所有", [&] { recentDrawsBox->setCurrentText("所有"); }, "所有", 120, 0},
        {"more than the history", [&] { recentDrawsBox->setCurrentText("300"); }, "300", 120, 0},
        {"the bar to its start", [&] { scrollBar->setValue(1); }, "1", 1, 119},
    };
    for (const Case& c : cases) {
        c.change();
        QVERIFY2(recentDrawsBox->currentText() == c.comboText, c.what);
        QVERIFY2(scrollBar->value() == c.barPosition, c.what);
        compareWith(page, countPairs(rows, c.first, 119), 5, 1);
    }
    // Text that is no count counts nothing: every pair lies below the 相克 limit.
    recentDrawsBox->setCurrentText("abc");
    // All 528 pairs have count 0, which is below the 相克 limit of 1.
    QCOMPARE(control<QListWidget>(page, "lb_xsxk_xs")->count(), 0);
    QCOMPARE(control<QListWidget>(page, "lb_xsxk_xk")->count(), 33 * 32 / 2);
    // None of these changes may raise a message to the user.
    QCOMPARE(program->platform.messages.texts(), QStringList());
}

void MoreChartsPairTest::theLimitsSortThePairs() {
    const DrawRows rows = sampleHistory(200);
    auto program = trend::startOn(rows);
    MoreChartsPairPage* page = openSheet();
    auto* hostileLimitBox = control<QComboBox>(page, "cb_xsxk_xk");
    auto* affineLimitBox = control<QComboBox>(page, "cb_xsxk_xs");
    // The affine limit box offers 1001 entries; the defaults 5 and 1 are checked next.
    QCOMPARE(affineLimitBox->count(), 1001);
    QCOMPARE(affineLimitBox->currentText(), QStringLiteral("5"));
    QCOMPARE(hostileLimitBox->currentText(), QStringLiteral("1"));
    const int last = static_cast<int>(rows.size()) - 1;
    const Pairs p = countPairs(rows, last - 49, last);
    compareWith(page, p, 5, 1);
    // Guards against a sample where both lists are empty, which would let the comparisons pass
    // without checking anything.
    QVERIFY(control<QListWidget>(page, "lb_xsxk_xs")->count() > 0);
    QVERIFY(control<QListWidget>(page, "lb_xsxk_xk")->count() > 0);
    // For {3, 2}, 相生 means n > 3 and 相克 means n < 2. For {8, 0}, no n < 0 exists, so 相克 is empty.
    // For {0, 4}, every n > 0 is 相生, so only n = 0 is 相克. The boxes are set one after the other,
    // and the comparison runs only after both are set.
    for (auto [xs, xk] : {std::pair{3, 2}, {8, 0}, {0, 4}}) {
        affineLimitBox->setCurrentText(QString::number(xs));
        hostileLimitBox->setCurrentText(QString::number(xk));
        compareWith(page, p, xs, xk);
    }
}

void MoreChartsPairTest::aCustomRangeRunsBetweenTwoIssues() {
    const DrawRows rows = sampleDraws(150);
    auto program = trend::startOn(rows);
    MoreChartsPairPage* page = openSheet();
    auto* fromBox = control<QComboBox>(page, "cb_xsxk_from");
    auto* toBox = control<QComboBox>(page, "cb_xsxk_to");
    auto* recentDrawsBox = control<QComboBox>(page, "combo_xsxk_nearqs");
    auto* rangeLabel = control<QLabel>(page, "l_xsxk");
    auto* scrollBar = control<QScrollBar>(page, "sb_xsxk");
    QCOMPARE(fromBox->count(), 150);
    // The issue boxes list every issue, oldest first.
    QCOMPARE(fromBox->itemText(0), QString::number(rows[0][0]));
    // 150 − 100 = 50.
    QCOMPARE(fromBox->currentIndex(), 50);  // the 100th-last issue
    QCOMPARE(toBox->currentIndex(), 149);
    // Under the "近" radio the issue boxes are disabled and the combo and scroll bar are enabled.
    // The "self" radio swaps this.
    QVERIFY(!fromBox->isEnabled() && !toBox->isEnabled());
    QVERIFY(recentDrawsBox->isEnabled() && scrollBar->isEnabled());

    control<QRadioButton>(page, "rb_xsxk_self")->click();
    QVERIFY(fromBox->isEnabled() && toBox->isEnabled());
    QVERIFY(!recentDrawsBox->isEnabled() && !scrollBar->isEnabled());
    // Counts rows 50 … 149 inclusive: 149 − 50 + 1 = 100.
    QCOMPARE(rangeLabel->text(), QStringLiteral("共100期"));
    compareWith(page, countPairs(rows, 50, 149), 5, 1);

    fromBox->setCurrentIndex(60);
    // 149 − 60 + 1 = 90. Once "to" is set to 69, the count is 69 − 60 + 1 = 10.
    QCOMPARE(rangeLabel->text(), QStringLiteral("共90期"));
    toBox->setCurrentIndex(69);
    QCOMPARE(rangeLabel->text(), QStringLiteral("共10期"));
    compareWith(page, countPairs(rows, 60, 69), 5, 1);
    toBox->setCurrentIndex(60);
    QCOMPARE(rangeLabel->text(), QStringLiteral("共1期"));
    compareWith(page, countPairs(rows, 60, 60), 5, 1);

    // "to" before "from": nothing is counted.
    toBox->setCurrentIndex(55);
    // 55 − 60 + 1 = −4. The label shows this value as it is, no row is counted, and all 528 pairs
    // fall under 相克.
    QCOMPARE(rangeLabel->text(), QStringLiteral("共-4期"));
    QCOMPARE(control<QListWidget>(page, "lb_xsxk_xs")->count(), 0);
    QCOMPARE(control<QListWidget>(page, "lb_xsxk_xk")->count(), 33 * 32 / 2);
    // Cell (0, 5) is the pair 1 and 6, which shows "0" here rather than an empty cell.
    QCOMPARE(control<QTableView>(page, "sg_xsxk")->model()->index(0, 5).data().toString(),
             QStringLiteral("0"));

    // Back to "近": the label empties and the newest 50 draws count again.
    control<QRadioButton>(page, "rb_xsxk_nearqs")->click();
    QCOMPARE(rangeLabel->text(), QString());
    // The newest 50 of 150 rows are rows 100 … 149.
    compareWith(page, countPairs(rows, 100, 149), 5, 1);
    // Showing the page again presets the issues again.
    mainWindow->openPage(PageId::moreCharts);
    // The boxes were left at 60 and 55, so these values show that the page reset them.
    QCOMPARE(fromBox->currentIndex(), 50);
    QCOMPARE(toBox->currentIndex(), 149);
}

void MoreChartsPairTest::aShortHistoryStartsAtItsFirstIssue() {
    const DrawRows rows = sampleDraws(30);
    auto program = trend::startOn(rows);
    MoreChartsPairPage* page = openSheet();
    auto* scrollBar = control<QScrollBar>(page, "sb_xsxk");
    // 100 issues back would lie before the first draw, so "from" starts at index 0 instead.
    QCOMPARE(control<QComboBox>(page, "cb_xsxk_from")->currentIndex(), 0);
    QCOMPARE(control<QComboBox>(page, "cb_xsxk_to")->currentIndex(), 29);
    QCOMPARE(scrollBar->maximum(), 30);
    // The bar is clamped to the history size, while the combo keeps its text "50".
    QCOMPARE(scrollBar->value(), 30);  // "50" is beyond the history
    QCOMPARE(control<QComboBox>(page, "combo_xsxk_nearqs")->currentText(), QStringLiteral("50"));
    compareWith(page, countPairs(rows, 0, 29), 5, 1);
    control<QRadioButton>(page, "rb_xsxk_self")->click();
    QCOMPARE(control<QLabel>(page, "l_xsxk")->text(), QStringLiteral("共30期"));
    compareWith(page, countPairs(rows, 0, 29), 5, 1);
}

void MoreChartsPairTest::theCellsAreColouredByTheLimits() {
    const DrawRows rows = sampleDraws(60);
    auto program = trend::startOn(rows);
    MoreChartsPairPage* page = openSheet();
    auto* grid = control<QTableView>(page, "sg_xsxk");
    control<QComboBox>(page, "combo_xsxk_nearqs")->setCurrentText("所有");
    control<QComboBox>(page, "cb_xsxk_xs")->setCurrentText("3");
    control<QComboBox>(page, "cb_xsxk_xk")->setCurrentText("2");
    // "所有" counts all 60 rows, under the limits 3 and 2.
    const Pairs p = countPairs(rows, 0, 59);
    const QAbstractItemModel* model = grid->model();
    bool seen[3] = {};
    for (int a = 1; a <= 33; ++a)
        for (int b = 1; b <= 33; ++b) {
            const QColor background = model->index(a - 1, b - 1).data(Qt::BackgroundRole).value<QColor>();
            const int n = p.count[a][b];
            // Diagonal cells always get the light background. Otherwise the 相生 test (n > 3) comes
            // before the 相克 test (n < 2), and counts 2 … 3 keep the light background.
            const QColor expected = a == b  ? QColor(209, 254, 254)
                                    : n > 3 ? QColor(255, 0, 0)
                                    : n < 2 ? QColor(0, 128, 0)
                                            : QColor(209, 254, 254);
            QCOMPARE(background, expected);
            // seen marks red, green and light off the diagonal, in that order.
            if (a != b) seen[n > 3 ? 0 : n < 2 ? 1 : 2] = true;
        }
    // Makes sure the sample reaches each colour branch, so no branch goes untested.
    QVERIFY(seen[0] && seen[1] && seen[2]);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("1"));
    QCOMPARE(model->headerData(32, Qt::Vertical).toString(), QStringLiteral("33"));
    // Only the vertical header of row 5 (number 6) is checked for its background colour.
    QCOMPARE(model->headerData(5, Qt::Vertical, Qt::BackgroundRole).value<QColor>(), QColor(255, 203, 179));
    // Square cells; cell (1, 1) is the current one.
    QCOMPARE(grid->rowHeight(3), grid->columnWidth(3));
    QCOMPARE(grid->currentIndex(), model->index(0, 0));
}

void MoreChartsPairTest::theFilterButtonOpensTheSelfSetCondition() {
    auto program = trend::startOn(sampleDraws(20));
    MoreChartsPairPage* page = openSheet();
    QString opened;
    // The handler is installed before the click because the dialog appears during the click. It
    // records the dialog's name, then rejects the dialog so the click returns.
    whenModalShown([&](QDialog* dialog) {
        opened = dialog->objectName();
        dialog->reject();
    });
    control<QPushButton>(page, "b_xsxk_filter")->click();
    QCOMPARE(opened, QStringLiteral("f_selfcond"));
    // Opening the dialog may not raise any message.
    QCOMPARE(program->platform.messages.texts(), QStringList());
}

void MoreChartsPairTest::screenshot() {
    const QString shots = qEnvironmentVariable("QORVEL_GRAB_DIR");
    // The screenshot test is skipped, not failed, when no folder is given.
    if (shots.isEmpty()) QSKIP("QORVEL_GRAB_DIR not set");
    auto program = trend::startOn(sampleHistory());
    openSheet();
    // Lets pending layout and painting run before the window is grabbed.
    QApplication::processEvents();
    // Fails if the picture cannot be written, for example when the folder does not exist.
    QVERIFY(mainWindow->grab().save(shots + "/moredb_pair.png"));
}

// Creates the QApplication and runs the slots in declaration order.
QTEST_MAIN(MoreChartsPairTest)
#include "more_charts_pair_test.moc"
