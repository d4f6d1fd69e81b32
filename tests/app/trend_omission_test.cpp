// The omission table sub-pages: the preset range, the ordering by category, the selection row with its
// import into the forecast row and back, and the tail table's selection states.
#include <QComboBox>
#include <QScrollBar>

#include "app/app_state.h"
#include "app/pages/trend/omission_view.h"
#include "tests/app/trend_test_support.h"
#include "ui/cell_grid.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

// Casts without a check, so only the omission sub-page names ts_zhyltb and ts_wsyltb are passed to
// it in this file.
OmissionView* omissionView(const char* name) {
    return static_cast<OmissionView*>(trend::showSubPage(name));
}

// The table's grid, named after its sub-page: sg_zhyltb or sg_wsyltb.
CellGrid* tableGrid(OmissionView* view) {
    // mid(3) drops the first three characters of the view's object name, so "ts_zhyltb" becomes
    // "zhyltb" and the grid looked up is "sg_zhyltb".
    return control<CellGrid>(view, "sg_" + view->objectName().mid(3));
}

void pressCell(OmissionView* view, int row, int col, Qt::MouseButton button = Qt::LeftButton) {
    CellGrid* grid = tableGrid(view);
    // The cell is scrolled into view before its rectangle is taken, so the click lands on the
    // cell's centre in viewport coordinates even when the row lies below the visible part.
    const QModelIndex index = grid->model()->index(row, col);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), button, Qt::NoModifier, grid->visualRect(index).center());
}

// The grid column of number (tail) n in the current ordering.
int columnOf(OmissionView* view, int n) {
    // The index is offset by one because grid column 0 is not a number column. Under the odd/even
    // ordering, number 1 sits at index 16 and so in column 17. A number missing from the ordering
    // gives numbers.size() + 1.
    const std::vector<int>& numbers = view->table().ordering.numbers;
    return static_cast<int>(std::find(numbers.begin(), numbers.end(), n) - numbers.begin()) + 1;
}

}  // namespace

class TrendOmissionTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        quietOffscreenWarnings();
        // The sample is loaded once and shared, so each test starts its own program on the same
        // history.
        sample_ = sampleHistory();
    }
    void theMainTableOpensOnTheLastHundredDraws();
    void anOrderingRearrangesTheColumns();
    void theSelectionRowGoesIntoTheForecastRowAndBack();
    void tailSelectionsCycleAndAreClearedByARightClick();

  private:
    DrawRows sample_;
};

void TrendOmissionTest::theMainTableOpensOnTheLastHundredDraws() {
    auto program = trend::startOn(sample_);
    OmissionView* view = omissionView("ts_zhyltb");
    CellGrid* grid = tableGrid(view);
    auto* cb_startfrom = control<QComboBox>(view, "cb_zhyltb_startfrom");
    trend::grabIfAsked(view, "fxd_zhyltb");
    const int count = static_cast<int>(sample_.size());
    // The start combo shows the issue (field 0) of the draw 100 places before the end, so the
    // sample must hold at least 100 draws.
    QCOMPARE(cb_startfrom->currentText(), QString::number(sample_[count - 100][0]));
    QCOMPARE(control<QComboBox>(view, "cb_zhyltb_to")->currentText(), QString::number(sample_.back()[0]));
    QCOMPARE(view->table().rows.size(), std::size_t{100});
    // The 33 number columns plus two more, 35 in all.
    QCOMPARE(grid->columnCount(), 33 + 2);
    QCOMPARE(grid->rowCount(), 100 + 1 + 5);
    // The cursor starts on the last of the 100 draw rows (index 99), in the first number column.
    QCOMPARE(grid->currentRow(), 99);
    QCOMPARE(grid->currentColumn(), 1);
    QCOMPARE(view->table().header().front(), std::string("期号"));
    QCOMPARE(view->table().header().back(), std::string("开奖号码"));
    // The number columns share the width left by the issue and draw columns.
    QVERIFY(grid->columnWidth(1) >= 18);
    int total = 0;
    for (int c = 0; c < grid->columnCount(); ++c) total += grid->columnWidth(c);
    QVERIFY(total <= grid->viewport()->width());

    // Automatic scrolling moves the top row.
    grid->scrollToTop();
    // Each successful step moves the top row down by one, so two steps from the top leave row 2 at
    // the top.
    QVERIFY(view->scrollStep(1));
    QVERIFY(view->scrollStep(1));
    QCOMPARE(grid->rowAt(0), 2);

    // A shorter range from the combos.
    cb_startfrom->setCurrentIndex(count - 10);
    QCOMPARE(view->table().rows.size(), std::size_t{10});
}

void TrendOmissionTest::anOrderingRearrangesTheColumns() {
    auto program = trend::startOn(sample_);
    OmissionView* view = omissionView("ts_zhyltb");
    control<QComboBox>(view, "cb_sortaccofq")->setCurrentIndex(2);  // 按奇偶
    std::vector<int> expected;
    // The evens 02..32 (16 numbers) come first, then the odds 01..33 (17 numbers).
    for (int n = 2; n <= 32; n += 2) expected.push_back(n);
    for (int n = 1; n <= 33; n += 2) expected.push_back(n);
    QCOMPARE(view->table().ordering.numbers, expected);
    // Header index 1 is the first number column, written with two digits.
    QCOMPARE(view->table().header()[1], std::string("02"));
}

void TrendOmissionTest::theSelectionRowGoesIntoTheForecastRowAndBack() {
    auto program = trend::startOn(sample_);
    OmissionView* view = omissionView("ts_zhyltb");
    auto* cb_to = control<QComboBox>(view, "cb_zhyltb_to");
    const int row = view->selectionRow();
    for (int n : {1, 5, 9, 13, 17}) pressCell(view, row, columnOf(view, n));
    view->importSelection();
    // Five red numbers are refused with a message asking for six, and nothing is added to the
    // store.
    QCOMPARE(program->platform.messages.texts(), QStringList{QStringLiteral("选号区红号个数应为6个")});
    const int count = static_cast<int>(sample_.size());
    QCOMPARE(workspace().mainStore.count(), count);

    pressCell(view, row, columnOf(view, 33));
    // A second press on a selected cell releases it, so 9 drops out.
    pressCell(view, row, columnOf(view, 9));  // released again
    pressCell(view, row, columnOf(view, 21));
    // The result is ascending, whatever the press order: 33 was pressed before 21.
    QCOMPARE(view->selectedMainNumbers(), (std::vector<int>{1, 5, 13, 17, 21, 33}));
    view->importSelection();
    // The import appends one record to the store, adds one item to the "to" combo and shows it as
    // 9999999. The table's last row then reads 预测区, with each number zero-padded and followed by a
    // space.
    QCOMPARE(workspace().mainStore.count(), count + 1);
    QCOMPARE(cb_to->currentText(), QStringLiteral("9999999"));
    QCOMPARE(cb_to->count(), count + 1);
    QCOMPARE(view->table().rows.back().issueText, std::string("预测区"));
    QCOMPARE(view->table().rows.back().numbersText, std::string("01 05 13 17 21 33 "));

    view->clearForecast();
    // Clearing removes that record, and the combo and the last table row return to the last real
    // draw.
    QCOMPARE(workspace().mainStore.count(), count);
    QCOMPARE(cb_to->count(), count);
    QCOMPARE(cb_to->currentText(), QString::number(sample_.back()[0]));
    QCOMPARE(view->table().rows.back().issue, sample_.back()[0]);
}

void TrendOmissionTest::tailSelectionsCycleAndAreClearedByARightClick() {
    auto program = trend::startOn(sample_);
    OmissionView* view = omissionView("ts_wsyltb");
    // Ten tail columns plus two more.
    QCOMPARE(tableGrid(view)->columnCount(), 10 + 2);
    QCOMPARE(control<QComboBox>(view, "cb_ws_fq")->currentText(), QStringLiteral("2"));
    const int row = view->selectionRow();
    const int col = columnOf(view, 7);
    // Each left click moves a tail through the states 1, 2, 3 and back to 0, a cycle of four.
    for (int expected : {1, 2, 3, 0, 1}) {
        pressCell(view, row, col);
        QCOMPARE(view->tailStates()[7], expected);
    }
    // Tail 3 is given a state so the right click can be seen clearing more than the cell it hits.
    pressCell(view, row, columnOf(view, 3));
    trend::grabIfAsked(view, "fxd_wsyltb");
    pressCell(view, row, col, Qt::RightButton);
    QCOMPARE(view->tailStates()[7], 0);
    QCOMPARE(view->tailStates()[3], 0);
    QVERIFY(view->selectedMainNumbers().empty());
}

QTEST_MAIN(TrendOmissionTest)
#include "trend_omission_test.moc"
