// The run of the banker and kill pages: whole grids on a five-draw history, the count and list columns of
// every page, the forecast row's life in the store, and the export and memo built on a grid.
#include "core/killbanker/kill_run.h"

#include <gtest/gtest.h>

#include "core/draws/draw_text.h"
#include "core/draws/forecast_row.h"
#include "core/engine/formula_evaluator.h"
#include "core/killbanker/forecast_scope.h"
#include "core/text/file_io.h"
#include "tests/core/test_support.h"

namespace qorvel {
namespace {

using testing::fillStore;

// Special numbers 07 03 09 01 07; tails of the fourth draw 5 0 5 0 5 0.
const std::vector<std::vector<int>> kFiveDraws = {
    {2020001, 1, 2, 3, 4, 5, 6, 7},      {2020002, 2, 4, 6, 8, 10, 12, 3}, {2020003, 1, 2, 3, 4, 5, 6, 9},
    {2020004, 5, 10, 15, 20, 25, 30, 1}, {2020005, 3, 4, 5, 6, 7, 8, 7},
};

// The fixture holds the five draws above. run builds a request from the page, formulas, start
// issue, list display and target; start 0 begins at the first draw. It expects no error and
// returns the grid.
class KillRun : public ::testing::Test {
  protected:
    void SetUp() override { fillStore(ws.mainStore, kFiveDraws); }

    KillGrid run(KillPage page, std::vector<std::string> formulas, int start = 0,
                 ListDisplay display = ListDisplay::Regular, std::string target = {}) {
        KillRunRequest request;
        request.page = page;
        request.formulas = std::move(formulas);
        request.startIssue = start;
        request.display = display;
        request.target = std::move(target);
        KillRunResult result = runKillPage(ws, request);
        EXPECT_EQ(result.error, "");
        return result.grid;
    }
    // Collects the text of every cell in one row, so whole rows can be compared at once.
    static std::vector<std::string> row(const KillGrid& g, int r) {
        std::vector<std::string> cells;
        for (int c = 0; c < g.columns; ++c) cells.push_back(g.at(r, c).text);
        return cells;
    }
    Workspace ws;
};

// Starting at 2020003 gives three draw rows, the forecast row, a repeated header and the rate row:
// 7 rows in all. Formula 1 reads the previous draw's special number, so it gives 03 on 2020003.
TEST_F(KillRun, SpecialKillGridCellByCell) {
    // Formula 3 has a syntax error: −1 on every row, right on every row, one message at the end.
    const KillGrid g = run(KillPage::SpecialKill, {"[-1]f_num1", "7", "1+2*"}, 2020003);
    using Row = std::vector<std::string>;
    const Row header{"序号",  "期号",     "副区号码",       "公式1",         "公式2",
                     "公式3", "杀号列表", "杀错的公式个数", "杀错的公式序号"};
    ASSERT_EQ(g.rows, 7);
    EXPECT_EQ(row(g, 0), header);
    EXPECT_EQ(row(g, 1),
              (Row{"1", "2020003", "09 ", "03    正确", "07    正确", "-1    正确", " 03 07", "0", ""}));
    EXPECT_EQ(row(g, 2),
              (Row{"2", "2020004", "01 ", "09    正确", "07    正确", "-1    正确", " 07 09", "0", ""}));
    // Formula 2's value 7 equals special 07, so the kill is wrong. The wrong count is 1 and its
    // formula index is "02".
    EXPECT_EQ(row(g, 3), (Row{"3", "2020005", "07 ", "01    正确", "07", "-1    正确", " 01 07", "1", "02"}));
    // The forecast row has no order or numbers. [-1]f_num1 reads the last draw's special 07, and
    // equal values show once in the list.
    EXPECT_EQ(row(g, 4), (Row{"", "预测期", "", "07", "07", "-1", " 07", "", ""}));
    EXPECT_EQ(row(g, 5), header);
    // Formula 2 is right on 2 of 3 draws, giving 66.7.
    EXPECT_EQ(row(g, 6), (Row{"", "正确率", "", "100", "66.7", "100", "", "", ""}));
    EXPECT_EQ(g.endMessage, "第3条公式有误：运算符号后只能接指标或数据或括号");
    EXPECT_EQ(g.rightCounts, (std::vector<int>{3, 2, 3}));
    EXPECT_EQ(g.rowKinds[4], KillRowKind::Forecast);
    EXPECT_EQ(g.rowKinds[6], KillRowKind::Rate);
    EXPECT_EQ(g.at(3, 4).role, KillCellRole::FormulaOther);
    EXPECT_EQ(g.at(3, 3).role, KillCellRole::FormulaRight);
    // wasDrawn checks a value against the numbers of a grid row; row 3 is 2020005, whose special
    // number is 7.
    EXPECT_TRUE(g.wasDrawn(3, 7));
    EXPECT_FALSE(g.wasDrawn(3, 1));
}

// Each case holds the texts from the list column to the last column on the first draw. Special
// kill has three such columns, the other pages five. When every formula is right, the columns
// after the count are empty.
TEST_F(KillRun, CountColumnsOfThePages) {
    struct Case {
        const char* name;
        KillPage page;
        std::vector<std::string> formulas;
        std::vector<std::string> trailing;  // list column and after, first draw (01..06 + 07)
    } cases[] = {
        {"main kill, some wrong",
         KillPage::MainKill,
         {"1", "2", "3", "40", "50", "2"},
         {" 01 02 03 40", "4", "01 02 03 06", "3", "01 02 03"}},
        {"main kill, all right", KillPage::MainKill, {"40", "7"}, {" 07 40", "0", "", "", ""}},
        {"banker, some right",
         KillPage::MainBanker,
         {"9", "2", "1", "2"},
         {" 01 02 09", "3", "02 03 04", "2", "01 02"}},
        {"banker, all right", KillPage::MainBanker, {"1", "2"}, {" 01 02", "2", "", "", ""}},
        {"banker, none right", KillPage::MainBanker, {"9", "107"}, {" 09", "0", "", "0", ""}},
        {"special banker", KillPage::SpecialBanker, {"7", "8"}, {" 07 08", "1", "01", "1", "07"}},
        {"special kill", KillPage::SpecialKill, {"7", "8"}, {" 07 08", "1", "01"}},
    };
    for (const auto& c : cases) {
        const KillGrid g = run(c.page, c.formulas);
        std::vector<std::string> trailing;
        for (int col = g.listColumn; col < g.columns; ++col) trailing.push_back(g.at(1, col).text);
        EXPECT_EQ(trailing, c.trailing) << c.name;
        // The list column's header is chosen by the page's banker flag.
        EXPECT_EQ(g.at(0, g.listColumn).text, killPageInfo(c.page).banker ? "提胆列表" : "杀号列表")
            << c.name;
    }
}

TEST_F(KillRun, BankerCellsCarryTheRightMarkWhenTheNumberWasDrawn) {
    // Value 7 on a draw with special number 07: wrong on the kill page, right on the banker page.
    EXPECT_EQ(run(KillPage::SpecialKill, {"7"}).at(1, 3).text, "07");
    EXPECT_EQ(run(KillPage::SpecialBanker, {"7"}).at(1, 3).text, "07    正确");
    // Two-digit text pads only one-character values; values outside 0..99 are never found.
    const KillGrid g = run(KillPage::MainBanker, {"0-1", "107", "5"});
    // Negative and three-digit values are shown as they are, without padding or a right mark.
    EXPECT_EQ(g.at(1, 3).text, "-1");
    EXPECT_EQ(g.at(1, 4).text, "107");
    EXPECT_EQ(g.at(1, 5).text, "05    正确");
}

// Eight formulas put the list in column 11. The regular list is ascending with a leading space.
// The frequency orders end with a space and order by count: 9 appears three times, 3 twice and 12
// once.
TEST_F(KillRun, ListDisplaysOrderByFrequencyThenValue) {
    const std::vector<std::string> formulas{"9", "3", "9", "12", "3", "9", "50", "0"};
    struct Case {
        ListDisplay display;
        const char* list;
    } cases[] = {{ListDisplay::Regular, " 03 09 12"},
                 {ListDisplay::FrequencyAscending, "12 03 09 "},
                 {ListDisplay::FrequencyDescending, "09 03 12 "}};
    for (const auto& c : cases)
        EXPECT_EQ(run(KillPage::MainKill, formulas, 0, c.display).at(1, 11).text, c.list);
}

TEST_F(KillRun, TailKillTestsTheTailsOfTheMainNumbers) {
    // Starting at 2020004, the numbers cell shows the draw's tails padded to two digits. The value
    // 1 is no drawn tail, so it is right; 0 and 5 are drawn tails, so they are wrong; 12 can match
    // no tail, so it is right.
    const KillGrid g = run(KillPage::TailKill, {"1", "0", "5", "12"}, 2020004);
    EXPECT_EQ(g.at(0, 2).text, "主区号码");
    EXPECT_EQ(g.at(1, 2).text, "05 00 05 00 05 00 ");
    EXPECT_EQ(g.at(1, 3).text, "01    正确");
    EXPECT_EQ(g.at(1, 4).text, "00");
    EXPECT_EQ(g.at(1, 5).text, "05");
    EXPECT_EQ(g.at(1, 6).text, "12    正确");
    // The list holds 0..9 only; the wrong columns follow the special kill page.
    EXPECT_EQ(g.at(1, 7).text, " 00 01 05");
    // Two formulas are wrong, formulas 2 and 3.
    EXPECT_EQ(g.at(1, 8).text, "2");
    EXPECT_EQ(g.at(1, 9).text, "02 03");
    // The page has only the list and the two wrong columns after the formulas.
    EXPECT_EQ(g.columns, 10);
}

TEST_F(KillRun, CustomKillComparesWithTheTargetValue) {
    const KillGrid g =
        run(KillPage::CustomKill, {"[-1]z_hw", "1", "xyz(1)"}, 2020004, ListDisplay::Regular, "z_hw");
    using Row = std::vector<std::string>;
    EXPECT_EQ(g.columns, 10);
    EXPECT_EQ(row(g, 0), (Row{"序号", "期号", "开奖号码", "指标z_hw", "公式1", "公式2", "公式3", "杀z_hw列表",
                              "杀错的公式个数", "杀错的公式序号"}));
    // Sums 105 and 33: tails 5 and 3; a failed formula's cell is empty and counts as −1.
    EXPECT_EQ(g.at(1, 2).text, "05  10  15  20  25  30  :01  ");
    EXPECT_EQ(g.at(1, 3).text, "5");
    EXPECT_EQ(g.at(1, 4).text, "1    正确");
    EXPECT_EQ(g.at(1, 6).text, "    正确");
    EXPECT_EQ(g.at(1, 7).text, "  1 ");
    // On 2020005, [-1]z_hw reads 2020004's sum tail 5, which differs from the target 3, so it is
    // right.
    EXPECT_EQ(g.at(2, 4).text, "5    正确");
    EXPECT_EQ(g.at(3, 1).text, "预测期");
    // The forecast row has no target value.
    EXPECT_EQ(g.at(3, 3).text, "");
    EXPECT_EQ(g.at(3, 4).text, "3");
    // Custom list values are padded to width three with a trailing space. The failed formula's −1
    // is never listed.
    EXPECT_EQ(g.at(3, 7).text, "  1   3 ");
    EXPECT_EQ(g.endMessage, "第3条公式有误：xyz函数不存在");
}

TEST_F(KillRun, CustomKillWithoutSpecialNumbersStillShowsTheSeparator) {
    // With no special numbers, the numbers cell still ends with ":". The list is in column 5 and
    // the wrong count in column 6: z_num1 on 2020005 is 3, not 1.
    ws.params.specialCount = 0;
    const KillGrid g = run(KillPage::CustomKill, {"1"}, 2020005, ListDisplay::Regular, "z_num1");
    EXPECT_EQ(g.at(1, 2).text, "03  04  05  06  07  08  :");
    EXPECT_EQ(g.at(1, 5).text, "  1 ");
    EXPECT_EQ(g.at(1, 6).text, "0");
}

TEST_F(KillRun, TheForecastRowLivesOnlyForTheRun) {
    // A forecast row already in the store is replaced for the run and gone afterwards.
    writeForecastFields(ws.mainStore, 6, {1, 2, 3, 4, 5, 6}, {7});
    // field(0) reads at the cursor, so the check at the end proves that the run restored cursor
    // row 3.
    ws.mainStore.setCursor(3);
    std::vector<int> rowsSeen;
    KillRunRequest request;
    request.page = KillPage::MainKill;
    request.formulas = {"z_num1"};
    request.progress = [&](int r, int rows) {
        rowsSeen.push_back(r * 10 + rows);
        return true;
    };
    const KillRunResult result = runKillPage(ws, request);
    ASSERT_EQ(result.error, "");
    // The forecast row of the run is all zero: z_num1 is 0 there.
    EXPECT_EQ(result.grid.at(6, 3).text, "00");
    EXPECT_EQ(result.grid.drawCount, 5);
    EXPECT_EQ(ws.mainStore.count(), 5);
    EXPECT_EQ(ws.mainStore.field(0), 2020003);
    // Each call is encoded as r*10 + rows: the row reached, out of 6 rows (five draws and the
    // forecast).
    EXPECT_EQ(rowsSeen, (std::vector<int>{16, 26, 36, 46, 56, 66}));
}

// The progress callback returns false on its second call. The run then reports that it stopped,
// with no error and an empty grid. The store's row count and cursor are back as they were.
TEST_F(KillRun, AStoppedRunLeavesNoGridAndTheStoreAsItWas) {
    ws.mainStore.setCursor(3);
    KillRunRequest request;
    request.page = KillPage::MainKill;
    request.formulas = {"getylz(getylz(z_num1))"};
    int calls = 0;
    request.progress = [&](int r, int) {
        ++calls;
        return r < 2;
    };
    const KillRunResult result = runKillPage(ws, request);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.grid.rows, 0);
    EXPECT_TRUE(result.grid.cells.empty());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ws.mainStore.count(), 5);
    EXPECT_EQ(ws.mainStore.field(0), 2020003);
}

// Each formula is evaluated directly with the cursor at each draw and at the forecast row, then
// compared with formulaValues, which is indexed by grid row. A failed evaluation is expected to
// give −1.
TEST_F(KillRun, NestedDerivedFormulasGiveTheValuesOfAPlainEvaluationAtEveryRow) {
    // The run keeps one memo for all its rows; the forecast row it appends must not see stale values.
    const std::vector<std::string> formulas = {"getylz(getzf(z_num1))", "getzf(getylz([-1]z_hz))",
                                               "getylzzf(f_num1)"};
    const KillGrid g = run(KillPage::CustomKill, formulas, 0, ListDisplay::Regular, "z_num1");
    ForecastRowScope forecast(ws.mainStore);
    FormulaEvaluator evaluator(ws);
    for (int r = 1; r <= g.drawCount + 1; ++r) {
        ws.mainStore.setCursor(r <= g.drawCount ? r : forecast.row());
        for (std::size_t j = 0; j < formulas.size(); ++j) {
            int32_t expected = 0;
            if (!evaluator.evaluate(formulas[j], expected)) expected = -1;
            EXPECT_EQ(g.formulaValues[static_cast<std::size_t>(r)][j], expected)
                << formulas[j] << " at row " << r;
        }
    }
}

TEST_F(KillRun, StartingAtTheLastIssueGivesOneDrawRow) {
    // Starting at the last issue gives one draw row, the forecast row, the repeated header and the
    // rate row: 5 rows.
    const KillGrid g = run(KillPage::MainKill, {"[-1]z_hw"}, 2020005);
    EXPECT_EQ(g.rows, 5);
    EXPECT_EQ(g.at(1, 1).text, "2020005");
    EXPECT_EQ(g.at(2, 1).text, "预测期");
    EXPECT_EQ(g.at(4, 1).text, "正确率");
}

TEST_F(KillRun, RefusedRunsChangeNothing) {
    struct Case {
        std::vector<std::string> formulas;
        int start;
        const char* error;
    } cases[] = {{{"1"}, 2019001, "起始期不存在: 2019001"},
                 {{}, 0, "公式个数无效"},
                 {std::vector<std::string>(61, "1"), 0, "公式个数无效"}};
    // Each refused request (a missing start issue, no formulas, 61 formulas) must leave the
    // store's row count and cursor unchanged.
    for (const auto& c : cases) {
        KillRunRequest request;
        request.formulas = c.formulas;
        request.startIssue = c.start;
        ws.mainStore.setCursor(2);
        EXPECT_EQ(runKillPage(ws, request).error, c.error);
        EXPECT_EQ(ws.mainStore.count(), 5);
        EXPECT_EQ(ws.mainStore.cursor(), 2);
    }
    // A workspace with no draws is refused with its own message.
    Workspace empty;
    KillRunRequest request;
    request.formulas = {"1"};
    EXPECT_EQ(runKillPage(empty, request).error, "没有开奖数据");
}

// Ten equal formulas are all right or all wrong on each draw, so every wrong count is 0 or 10 and
// every formula cell matches the first.
TEST(KillRunSample, EqualFormulasAgreeOnEveryRow) {
    Workspace ws;
    loadDrawsIntoStore(ws.mainStore, testing::sampleSsqDraws());
    KillRunRequest request;
    request.formulas.assign(10, "[-1]z_hw");
    const KillRunResult result = runKillPage(ws, request);
    ASSERT_EQ(result.error, "");
    const KillGrid& g = result.grid;
    for (int r = 1; r <= g.drawCount; ++r) {
        const std::string& wrong = g.at(r, g.listColumn + 1).text;
        ASSERT_TRUE(wrong == "0" || wrong == "10") << "row " << r << ": " << wrong;
        for (int j = 1; j < 10; ++j) ASSERT_EQ(g.at(r, 3 + j).text, g.at(r, 3).text);
    }
}

// The rate is right/tested as a percentage with one decimal, rounded half up: 1/16 = 6.25 gives
// 6.3 and 1/80 = 1.25 gives 1.3. 17/20 = 85.0 drops its zero, and 0/0 gives "0".
TEST(SuccessRateText, RoundsHalfUpWithoutATrailingZero) {
    struct Case {
        int right, tested;
        const char* text;
    } cases[] = {{3, 3, "100"},  {0, 7, "0"},    {1, 16, "6.3"}, {2, 3, "66.7"}, {1, 3, "33.3"},
                 {1, 8, "12.5"}, {1, 80, "1.3"}, {17, 20, "85"}, {0, 0, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(successRateText(c.right, c.tested), c.text) << c.right << "/" << c.tested;
}

TEST_F(KillRun, MemoAndExportReadTheGrid) {
    // Starting at 2020004, row 1 is that draw and row 3 is the forecast. On row 1, [-1]f_num1
    // gives 2020003's special number 09, and on row 3 it gives the last draw's 07.
    const KillGrid g = run(KillPage::SpecialKill, {"[-1]f_num1", "17", "3", "3"}, 2020004);
    int lo = 0, hi = 0;
    memoRange(KillPage::SpecialKill, ws.params, lo, hi);
    EXPECT_EQ(hi, 16);
    // 17 lies above the special zone; equal values show once.
    EXPECT_EQ(rowMemoText(g, 1, lo, hi), "03  09");
    EXPECT_EQ(rowMemoText(g, 3, lo, hi), "03  07");
    // Row 4 is the repeated header, so it gives no memo text.
    EXPECT_EQ(rowMemoText(g, 4, lo, hi), "");

    testing::TempDir dir;
    const auto file = (dir / "out").string();
    // The export adds ".txt" and writes a header, then one line per draw row and one for the
    // forecast row, each value in a fixed-width column. The rate row is not written.
    ASSERT_TRUE(testing::succeeded(exportKillData(file, g)));
    const auto bytes = readFileBytes(file + ".txt");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(readGbkLines(*bytes),
              (std::vector<std::string>{
                  " 期 数 公式01 公式02 公式03 公式04 ", "2020004  09     17     03     03     ",
                  "2020005  01     17     03     03     ", "预测期   07     17     03     03     "}));
}

// The five plain draws are left alone; only the row written by writeForecastFields is removed.
TEST(ForecastScope, DropsATemporaryLastRowOnly) {
    Workspace ws;
    fillStore(ws.mainStore, kFiveDraws);
    dropTemporaryLastRow(ws.mainStore);
    EXPECT_EQ(ws.mainStore.count(), 5);
    writeForecastFields(ws.mainStore, 6, {1}, {});
    ASSERT_EQ(ws.mainStore.count(), 6);
    dropTemporaryLastRow(ws.mainStore);
    EXPECT_EQ(ws.mainStore.count(), 5);
}

}  // namespace
}  // namespace qorvel

namespace qorvel {
namespace {

// One draw gives header row 0, draw row 1, forecast row 2, header row 3 and rate row 4. Header
// rows keep their background even when selected. Value 1 was drawn, so it is a wrong kill and gets
// the other-formula colour; 9 was not drawn, so it gets the right colour.
TEST(KillColours, BackgroundByRowAndTextByRole) {
    Workspace ws;
    testing::fillStore(ws.mainStore, {{2020001, 1, 2, 3, 4, 5, 6, 7}});
    KillRunRequest request;
    request.formulas = {"1", "9"};
    const KillGrid g = runKillPage(ws, request).grid;
    struct Case {
        int row, column;
        bool selected;
        KillRgb background, text;
    } cases[] = {
        {0, 3, false, kKillHeaderBackground, kKillBlack},
        {3, 0, true, kKillHeaderBackground, kKillBlack},
        {1, 0, false, kKillRowBackground, kKillOrderText},
        {1, 1, true, kKillSelectedBackground, kKillIssueText},
        {1, 2, false, kKillRowBackground, kKillNumbersText},
        {1, 3, false, kKillRowBackground, kKillOtherFormulaText},
        {1, 4, false, kKillRowBackground, kKillRightText},
        {1, 5, false, kKillRowBackground, kKillBlack},
        {4, 3, false, kKillRateBackground, kKillOtherFormulaText},
        {2, 1, false, kKillRowBackground, kKillIssueText},
    };
    for (const auto& c : cases) {
        const KillCellColours colours = killCellColours(g, c.row, c.column, c.selected);
        EXPECT_EQ(colours.background, c.background) << c.row << "," << c.column;
        EXPECT_EQ(colours.text, c.text) << c.row << "," << c.column;
    }
    EXPECT_TRUE(g.wasDrawn(1, 1));
    EXPECT_FALSE(g.wasDrawn(1, 9));
}

}  // namespace
}  // namespace qorvel
