// The three chart views of the more-charts page: where each view marks a draw, the sum bins, the field
// matrix (default files, column lookup, damaged files), the selection row and the clipping of views wider
// than the grid.
#include "core/analysis/more_charts/chart_sheets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/text/file_io.h"
#include "tests/core/engine/engine_test_support.h"
#include "tests/core/test_support.h"
#include "tests/core/unreadable.h"
#include "tests/core/views/recording_surface.h"

namespace qorvel {
namespace {

// Size of the recording surface every chart is drawn on.
constexpr int kWidth = 1000, kHeight = 600;

class MoreChartsSheetsTest : public ::testing::Test {
  protected:
    // Points the program folder at the temporary directory so any chart files are created there.
    // It also sizes the grid kChartColumns × kChartRows before drawing.
    void use(const std::vector<std::vector<int>>& draws, TypeParams params = {}) {
        ws = testing::workspaceWith(draws, params);
        ws->programFolder = dir.path();
        grid.create(kChartColumns, kChartRows);
    }
    void draw(const ChartSettings& s) {
        testing::RecordingSurface surface(kWidth, kHeight);
        drawChart(grid, *ws, s, surface, kWidth, kHeight);
    }
    // The grid row of the newest draw when the history is shorter than the window.
    int rowOfDraw(int k) const { return grid.fixedRows + k; }
    // Drawn columns whose cell in the row carries a nonzero tag, which are the cells a view has
    // marked.
    std::vector<int> markedColumns(int row) const {
        std::vector<int> cols;
        for (int col = 0; col < grid.drawnCols; ++col)
            if (grid.cell(col, row).tag) cols.push_back(col);
        return cols;
    }
    // Field view over the default 6 × 6 matrix named 田野走势图1. tail switches on 尾号分析.
    ChartSettings fieldSettings(bool tail = false) {
        ChartSettings s;
        s.view = ChartView::Field;
        s.fieldTail = tail;
        s.field = parseFieldMatrix(defaultFieldMatrixLines("田野走势图1"));
        return s;
    }

    testing::TempDir dir;
    std::unique_ptr<Workspace> ws;
    OwnerDrawnGrid grid;
};

// Sums up to 40 fall in bin 0 and 41..60 in bin 1. After that each 20 sums share a bin (61..80 →
// 2, 101..120 → 4, 141..160 → 6), and anything above 160 is bin 7.
TEST(MoreChartsChartBins, SumsFallIntoTheirBins) {
    struct Case {
        int sum, bin;
    } cases[] = {{0, 0},   {40, 0},  {41, 1},  {60, 1},  {61, 2},  {100, 3},
                 {101, 4}, {140, 5}, {141, 6}, {160, 6}, {161, 7}, {300, 7}};
    for (const Case& c : cases) EXPECT_EQ(sumBin(c.sum), c.bin) << c.sum;
}

// The default matrix holds 1..36 row by row, six to a row, so a value's column is its place in its
// row: 8 → 1, 31 → 0, 36 → 5. Values outside the matrix, such as 40 and 0, go to the last column,
// 5.
TEST(MoreChartsChartBins, TheDefaultMatrixPlacesNumbersByColumn) {
    const FieldMatrix m = parseFieldMatrix(defaultFieldMatrixLines("x"));
    EXPECT_EQ(m.cols, 6);
    EXPECT_EQ(m.rows, 6);
    struct Case {
        int v, column;
    } cases[] = {{1, 0}, {8, 1}, {6, 5}, {31, 0}, {36, 5}, {40, 5}, {0, 5}};
    for (const Case& c : cases) EXPECT_EQ(fieldColumn(m, c.v), c.column) << c.v;
}

TEST_F(MoreChartsSheetsTest, EachViewMarksTheDrawWhereItBelongs) {
    // Sum 8 + 13 + 17 + 20 + 25 + 33 = 116.
    use({{2020001, 8, 13, 17, 20, 25, 33, 12}});
    struct Case {
        ChartView view;
        int zone, offset;
        std::string text;
    } cases[] = {
        {ChartView::Tail, 0, 8, "8"},
        {ChartView::Tail, 6, 2, "2"},  // the special number 12
        {ChartView::OddEven, 0, 1, "偶"},
        {ChartView::OddEven, 1, 0, "奇"},
        {ChartView::PrimeComposite, 0, 1, "合"},
        {ChartView::PrimeComposite, 1, 0, "质"},
        {ChartView::Counts, 1, 4, "4"},      // odd: 13 17 25 33
        {ChartView::Counts, 2, 2, "2"},      // prime: 13 17
        {ChartView::ZoneCounts, 2, 2, "2"},  // 25 and 33 in the third of three zones of 1 … 33
        {ChartView::Sum, 0, 4, ""},          // 116 → "101-120"
        {ChartView::Field, 0, 1, "8"},
        {ChartView::Field, 6, 5, "12"},
    };
    // Each view is drawn into a freshly reset grid. Exactly one cell of the draw's row in the zone
    // is tagged, at the offset the value selects, with a picture mark and the expected text.
    // Column 0 holds the issue, and the row below is the selection row.
    for (const Case& c : cases) {
        ChartSettings s = c.view == ChartView::Field ? fieldSettings() : ChartSettings{};
        s.view = c.view;
        grid.reset();
        draw(s);
        const int row = rowOfDraw(0);
        ASSERT_LT(c.zone, grid.zoneCount);
        const GridZone zone = grid.zones[c.zone];
        int marked = 0;
        for (int col = zone.first; col <= zone.last; ++col) marked += grid.cell(col, row).tag;
        EXPECT_EQ(marked, 1) << static_cast<int>(c.view) << " zone " << c.zone;
        const GridCell& cell = grid.cell(zone.first + c.offset, row);
        EXPECT_EQ(cell.tag, 1) << static_cast<int>(c.view) << " zone " << c.zone;
        EXPECT_EQ(cell.mark.kind, kMarkPicture);
        EXPECT_EQ(cell.text, c.text) << static_cast<int>(c.view) << " zone " << c.zone;
        EXPECT_EQ(grid.cellText(0, row), "2020001");
        EXPECT_EQ(grid.cellText(0, row + 1), kChartSelectionCaption);
    }
}

TEST_F(MoreChartsSheetsTest, LayoutOfTheViews) {
    use({{2020001, 8, 13, 17, 20, 25, 33, 12}});
    struct Case {
        ChartView view;
        int zones, drawnCols, firstZoneFirst, secondZoneFirst, fixedRows, frozenCols;
    } cases[] = {
        {ChartView::Tail, 7, 77, 1, 12, 2, 1},  {ChartView::OddEven, 7, 21, 1, 4, 2, 1},
        {ChartView::Counts, 7, 51, 2, 9, 2, 2}, {ChartView::ZoneCounts, 3, 23, 2, 9, 2, 2},
        {ChartView::Sum, 1, 11, 3, -1, 2, 2},   {ChartView::Field, 7, 49, 1, 8, 7, 1},
    };
    // Zones follow the frozen columns. Tail zones take 10 + 1 columns with the hidden gap, so 7 ×
    // 11 = 77 and the second starts at 12. Odd/even zones take 2 + 1, giving 21. Field zones take
    // 6 + 1, and the field header has 1 + 6 = 7 rows.
    for (const Case& c : cases) {
        ChartSettings s = c.view == ChartView::Field ? fieldSettings() : ChartSettings{};
        s.view = c.view;
        grid.reset();
        draw(s);
        EXPECT_EQ(grid.zoneCount, c.zones) << static_cast<int>(c.view);
        EXPECT_EQ(grid.drawnCols, c.drawnCols) << static_cast<int>(c.view);
        EXPECT_EQ(grid.zones[0].first, c.firstZoneFirst) << static_cast<int>(c.view);
        if (c.secondZoneFirst > 0) {
            EXPECT_EQ(grid.zones[1].first, c.secondZoneFirst) << static_cast<int>(c.view);
            // The column between two per-position zones is a hidden gap.
            if (c.frozenCols == 1) {
                EXPECT_EQ(grid.cell(c.secondZoneFirst - 1, 3).visible, 0);
            }
        }
        EXPECT_EQ(grid.fixedRows, c.fixedRows);
        EXPECT_EQ(grid.frozenCols, c.frozenCols);
    }
    // The field chart shows the matrix in its header rows, row by row.
    EXPECT_EQ(grid.cellText(1, 1), "01");
    EXPECT_EQ(grid.cellText(2, 1), "02");
    EXPECT_EQ(grid.cellText(1, 2), "07");
    // 36 sits in the sixth row and column of the matrix, one header row and one issue column in.
    EXPECT_EQ(grid.cellText(6, 6), "36");
}

TEST_F(MoreChartsSheetsTest, TheFieldChartPlotsByTheMatrix) {
    // 8 lies in the second column of 1 … 36, 36 in the sixth and 40 in none, so in the last.
    use({{2020001, 8, 36, 40, 1, 2, 3, 7}});
    draw(fieldSettings());
    const int row = rowOfDraw(0);
    // Zones start at 1 + 7k, so 8 → 1 + 1 = 2 and 36 → 8 + 5 = 13. 40 falls back to the last
    // column, 15 + 5 = 20, and the special 7, first in the matrix's second row, → 43.
    EXPECT_EQ(markedColumns(row), (std::vector<int>{2, 13, 20, 22, 30, 38, 43}));
    EXPECT_EQ(grid.cellText(20, row), "40");
    // With "尾号分析" 36 becomes 6 (sixth column) and 40 becomes 0 (in no column).
    grid.reset();
    draw(fieldSettings(true));
    EXPECT_EQ(grid.cellText(20, row), "0");
    EXPECT_EQ(grid.cellText(13, row), "6");
    EXPECT_EQ(grid.cellText(0, 0), "");
}

TEST_F(MoreChartsSheetsTest, MarksOfNeighbouringRowsAreLinked) {
    use({{2020001, 1, 2, 3, 4, 5, 6, 7}, {2020002, 11, 12, 13, 14, 15, 16, 8}});
    draw(ChartSettings{});
    const GridCell& top = grid.cell(2, rowOfDraw(0));  // tail 1 of position 1
    // Tail 1 of position 1 is marked in both rows (1 and 11), and the upper mark links to the
    // lower one.
    EXPECT_EQ(top.linkOn, 1);
    EXPECT_EQ(top.linkTarget, &grid.cell(2, rowOfDraw(1)));
    // Nothing is marked in the selection row, so the newest draw links to nothing.
    EXPECT_EQ(grid.cell(2, rowOfDraw(1)).linkOn, 0);
}

TEST_F(MoreChartsSheetsTest, ALongHistoryEndsInTheRowAboveTheSelectionRow) {
    std::vector<std::vector<int>> draws;
    for (int k = 0; k < 60; ++k) draws.push_back({2020001 + k, 1, 2, 3, 4, 5, 6, 7});
    use(draws);
    ws->mainStore.setCursor(10);
    draw(ChartSettings{});
    // visibleRows includes the selection row. 60 draws plus it make 61 rows, so scrolling to the
    // end sets topRow to 61 - visibleRows + 1, where topRow 1 shows the first draw.
    const int last = grid.fixedRows + grid.visibleRows - 1;
    EXPECT_EQ(grid.cellText(0, last), kChartSelectionCaption);
    EXPECT_EQ(grid.cellText(0, last - 1), "2020060");
    EXPECT_EQ(grid.topRow, 60 - grid.visibleRows + 2);
    EXPECT_EQ(ws->mainStore.cursor(), 10);  // the cursor is back where it was
    // A set topRow is kept.
    grid.topRow = 5;
    draw(ChartSettings{});
    // topRow 5 puts the fifth draw in the first row below the header.
    EXPECT_EQ(grid.cellText(0, grid.fixedRows), "2020005");
}

TEST_F(MoreChartsSheetsTest, TheSelectionRowTogglesOneMarkPerZoneAndSurvivesRedraws) {
    use({{2020001, 1, 2, 3, 4, 5, 6, 7}});
    ChartSettings s;
    s.view = ChartView::OddEven;
    draw(s);
    // With one draw, the selection row follows it directly.
    const int sel = rowOfDraw(1);
    ASSERT_EQ(grid.cellText(0, sel), kChartSelectionCaption);
    EXPECT_FALSE(toggleChartSelection(grid, s, 3, sel));  // the hidden gap after zone 0
    ASSERT_TRUE(toggleChartSelection(grid, s, 1, sel));
    EXPECT_EQ(grid.cellText(1, sel), "奇");
    ASSERT_TRUE(toggleChartSelection(grid, s, 2, sel));  // the other column of the zone takes over
    EXPECT_EQ(markedColumns(sel), std::vector<int>{2});
    EXPECT_EQ(grid.cellText(2, sel), "偶");
    // Column 5 lies in the second zone, so it is marked alongside column 2.
    ASSERT_TRUE(toggleChartSelection(grid, s, 5, sel));
    draw(s);
    EXPECT_EQ(markedColumns(sel), (std::vector<int>{2, 5}));
    ASSERT_TRUE(toggleChartSelection(grid, s, 2, sel));  // a marked cell is released
    draw(s);
    EXPECT_EQ(markedColumns(sel), std::vector<int>{5});
    // Clearing removes every selection mark, and the redraw shows none.
    clearChartSelection(grid);
    draw(s);
    EXPECT_TRUE(markedColumns(sel).empty());
}

TEST_F(MoreChartsSheetsTest, ClearingASelectionRowOutOfViewClearsTheSpareRow) {
    std::vector<std::vector<int>> draws;
    for (int k = 0; k < 60; ++k) draws.push_back({2020001 + k, 1, 2, 3, 4, 5, 6, 7});
    use(draws);
    ChartSettings s;
    draw(s);
    // While the view ends at the newest draws, the selection row is the last visible row.
    const int sel = grid.fixedRows + grid.visibleRows - 1;
    ASSERT_TRUE(toggleChartSelection(grid, s, 4, sel));
    // Scrolled to the top, the selection row is out of view when it is cleared. Setting topRow
    // back to 0 makes the redraw scroll to the newest draws again, where the cleared row must show
    // no mark.
    grid.topRow = 1;
    draw(s);
    clearChartSelection(grid);
    grid.topRow = 0;
    draw(s);
    EXPECT_TRUE(markedColumns(sel).empty());
}

TEST_F(MoreChartsSheetsTest, ViewsWiderThanTheGridAreClipped) {
    TypeParams nine;
    nine.mainCount = 7;
    nine.specialCount = 2;
    use({{2020001, 1, 12, 13, 24, 25, 26, 33, 9, 8}}, nine);
    draw(ChartSettings{});  // nine tail zones need 99 columns
    EXPECT_EQ(grid.drawnCols, kChartColumns);
    EXPECT_EQ(grid.zoneCount, 9);
    // Zone 8 starts at 1 + 8 × 11 = 89 and is cut at the grid's last column.
    EXPECT_EQ(grid.zones[8].first, 89);
    EXPECT_EQ(grid.zones[8].last, kChartColumns - 1);
    // Tail 8 of the last position lies beyond the grid and is not marked.
    EXPECT_EQ(markedColumns(rowOfDraw(0)).back(), 78 + 9);  // tail 9 of the eighth position
    ChartSettings field = fieldSettings();
    field.field = parseFieldMatrix({"wide", "10", "10"});
    grid.reset();
    draw(field);  // 9 × 11 columns
    EXPECT_EQ(grid.drawnCols, kChartColumns);
    EXPECT_EQ(grid.fixedRows, 11);
}

TEST_F(MoreChartsSheetsTest, ACountOfSevenGoesToTheLastValueColumn) {
    TypeParams seven;
    seven.mainCount = 7;
    use({{2020001, 1, 3, 5, 7, 9, 11, 13, 2}}, seven);
    ChartSettings counts;
    counts.view = ChartView::Counts;
    draw(counts);
    // All seven main numbers are odd. Zone 1 is the odd count, and the count of 7 is marked in its
    // last column with the text 7.
    const GridZone odd = grid.zones[1];
    EXPECT_EQ(grid.cell(odd.last, rowOfDraw(0)).tag, 1);
    EXPECT_EQ(grid.cellText(odd.last, rowOfDraw(0)), "7");
}

TEST_F(MoreChartsSheetsTest, MissingFilesAreWrittenWithTheirDefaults) {
    use({});
    // Loading a missing style list writes the ten default names to save\tyzsdstyle.txt and returns
    // them.
    const std::vector<std::string> styles = loadFieldStyles(*ws).value_or({});
    ASSERT_EQ(styles.size(), 10u);
    EXPECT_EQ(styles[0], "田野走势图1");
    EXPECT_EQ(styles[9], "田野走势图10");
    EXPECT_TRUE(std::filesystem::exists(ws->file("save\\tyzsdstyle.txt")));

    // A missing matrix 3 is written as mb_tyd3.jz under the given name with the default 6 × 6
    // values, nine GBK lines in all.
    const FieldMatrix m = loadFieldMatrix(*ws, 3, "田野走势图4").value_or({});
    const auto bytes = readFileBytes(ws->file("save\\mb_tyd3.jz"));
    ASSERT_TRUE(bytes);
    const std::vector<std::string> lines = readGbkLines(*bytes);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "田野走势图4");
    EXPECT_EQ(lines[1], "6");
    EXPECT_EQ(lines[2], "6");
    EXPECT_EQ(lines[3], "01 02 03 04 05 06 ");
    EXPECT_EQ(lines[8], "31 32 33 34 35 36 ");
    EXPECT_EQ(m.name, "田野走势图4");
    EXPECT_EQ(m.cells[1][1], 8);

    // An existing file is read as it stands, not overwritten.
    ASSERT_TRUE(testing::succeeded(
        writeFileAtomically(ws->file("save\\tyzsdstyle.txt"), joinGbkLines({"甲", "乙"}))));
    // An existing list is read as written, here two names.
    EXPECT_EQ(loadFieldStyles(*ws).value_or({}), (std::vector<std::string>{"甲", "乙"}));
    ASSERT_TRUE(testing::succeeded(
        writeFileAtomically(ws->file("save\\mb_tyd0.jz"), joinGbkLines({"二行", "2", "2", "5 6", "7 8"}))));
    // The name stored in the file wins over the one passed in.
    const FieldMatrix small = loadFieldMatrix(*ws, 0, "ignored").value_or({});
    EXPECT_EQ(small.name, "二行");
    EXPECT_EQ(small.cells[0][1], 7);
}

// A style list or matrix that exists but cannot be read is reported and left alone: only a missing one is
// written with the defaults.
TEST_F(MoreChartsSheetsTest, UnreadableStyleAndMatrixFilesAreReportedAndLeftAlone) {
    // Each kind of unreadable file gets a fresh folder. Both loads report 无法读取文件 with the path,
    // and neither file is replaced by defaults.
    for (testing::Unreadable kind : testing::kUnreadableKinds) {
        testing::TempDir folder;
        use({});
        // use() points programFolder at the fixture's directory, and this overrides it so each
        // kind starts from an empty folder.
        ws->programFolder = folder.path();
        const auto styles = ws->file("save\\tyzsdstyle.txt");
        const auto matrix = ws->file("save\\mb_tyd2.jz");
        testing::makeUnreadable(styles, kind);
        testing::makeUnreadable(matrix, kind);
        EXPECT_EQ(loadFieldStyles(*ws).error(), "无法读取文件 " + styles.string());
        EXPECT_EQ(loadFieldMatrix(*ws, 2, "田野走势图3").error(), "无法读取文件 " + matrix.string());
        EXPECT_TRUE(testing::stillUnreadable(styles, kind));
        EXPECT_TRUE(testing::stillUnreadable(matrix, kind));
    }
}

TEST_F(MoreChartsSheetsTest, DamagedMatrixFilesLoadWhatTheyCan) {
    use({{2020001, 8, 36, 40, 1, 2, 3, 7}});
    struct Case {
        std::vector<std::string> lines;
        int cols, rows;
        int v01;  // matrix[0][1], kFieldEmpty when missing
    } cases[] = {
        {{}, 6, 6, kFieldEmpty},
        {{"name only"}, 6, 6, kFieldEmpty},
        {{"zero", "0", "0", "1"}, 1, 1, kFieldEmpty},
        {{"negative", "-3", "2", "1 2"}, 1, 2, 2},
        {{"huge", "12", "11", "1 2 3 4 5 6 7 8 9 10 11 12", "13"}, 10, 10, 13},
        {{"short", "3", "3", "1 2 3", "4"}, 3, 3, 4},
        {{"text", "3", "x"}, 3, 6, kFieldEmpty},
        {{"big value", "1", "2", "1", "999"}, 1, 2, kFieldEmpty},
    };
    // Sizes are clamped to 1..10 (0 and -3 → 1, 12 and 11 → 10), and a size that is missing or not
    // a number falls back to 6. Whatever the damage, drawing still marks seven cells.
    for (const Case& c : cases) {
        const FieldMatrix m = parseFieldMatrix(c.lines);
        EXPECT_EQ(m.cols, c.cols) << (c.lines.empty() ? "" : c.lines[0]);
        EXPECT_EQ(m.rows, c.rows) << (c.lines.empty() ? "" : c.lines[0]);
        EXPECT_EQ(m.cells[0][1], c.v01) << (c.lines.empty() ? "" : c.lines[0]);
        ChartSettings s;
        s.view = ChartView::Field;
        s.field = m;
        grid.reset();
        draw(s);
        EXPECT_EQ(markedColumns(rowOfDraw(0)).size(), 7u);
    }
}

TEST_F(MoreChartsSheetsTest, AnEmptyHistoryShowsOnlyTheSelectionRow) {
    use({});
    // Without draws, the first row below the header is the selection row, and nothing in it is
    // marked.
    for (ChartView v : {ChartView::Tail, ChartView::Counts, ChartView::Sum, ChartView::Field}) {
        ChartSettings s = v == ChartView::Field ? fieldSettings() : ChartSettings{};
        s.view = v;
        grid.reset();
        draw(s);
        EXPECT_EQ(grid.cellText(0, grid.fixedRows), kChartSelectionCaption);
        EXPECT_TRUE(markedColumns(grid.fixedRows).empty());
    }
}

}  // namespace
}  // namespace qorvel
