// The data-transformation grid: which cell shows what (draw rows, the selection row, the captions) and
// how a cell is painted — text columns on white in their colours, number columns shaded by zone with a
// ball and a bold number where the row holds the number, and the light grid lines.
#include "core/analysis/data_transform/transform_cell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/engine/engine_test_support.h"
#include "tests/core/views/recording_surface.h"

namespace qorvel {
namespace {

// Each case paints one cell on a fresh recording surface and reads the log back. The first entry
// must be the background fill, text and ball entries come between, and the last two must be the
// grid lines, so any drawing step placed after the grid lines fails every case.
TEST(TransformCell, PaintsEachKindOfCell) {
    // fill and text are whole log entries in the recording surface's format; ball only says
    // whether any entry starts with "ball ".
    struct Case {
        const char* name;
        TransformCell cell;
        std::string fill;
        std::string text;  // empty: no text drawn
        bool ball;
    };
    const Rect box{0, 0, 22, 22};
    // Text columns are 60 wide with text at 3,5; number cells are 22 square with a bold number at
    // 5,5. The odd-zone cell has its own shade, while the even-zone selection cell and the undrawn
    // zone-0 cell share one fill.
    const Case cases[] = {
        {"issue",
         {{0, 0, 60, 22}, {}, TransformColumn::Issue, "2020001"},
         "fill 0,0,60,22 FFFFFF",
         "text 3,5 \"2020001\" MS Sans Serif/8/FF0000",
         false},
        {"draw text",
         {{0, 0, 60, 22}, {}, TransformColumn::DrawText, "01 02"},
         "fill 0,0,60,22 FFFFFF",
         "text 3,5 \"01 02\" MS Sans Serif/8/008000",
         false},
        {"drawn number, odd zone",
         {box, {}, TransformColumn::Number, "05", 1, true, false},
         "fill 0,0,22,22 F7DBFF",
         "text 5,5 \"05\" MS Sans Serif/8/D8FEFC/bold",
         true},
        {"chosen on the selection row",
         {box, {}, TransformColumn::Number, "05", 2, true, true},
         "fill 0,0,22,22 FFEFE7",
         "text 5,5 \"05\" MS Sans Serif/8/FFFFFF/bold",
         true},
        {"number not drawn",
         {box, {}, TransformColumn::Number, "", 0, false, false},
         "fill 0,0,22,22 FFEFE7",
         "",
         false},
    };
    for (const Case& c : cases) {
        testing::RecordingSurface surface(100, 100);
        paintTransformCell(surface, c.cell);
        const std::vector<std::string>& log = surface.log();
        // A fill and two grid lines make at least three entries, which also keeps the log.size() -
        // 2 index below in range.
        ASSERT_GE(log.size(), 3U) << c.name;
        EXPECT_EQ(log.front(), c.fill) << c.name;
        EXPECT_EQ(!surface.linesStartingWith("ball ").empty(), c.ball) << c.name;
        const std::vector<std::string> texts = surface.linesStartingWith("text ");
        EXPECT_EQ(texts, c.text.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.text})
            << c.name;
        // The grid lines come last, over everything else.
        const Rect& r = c.cell.cell;
        const std::string right = std::to_string(r.right - 1), bottom = std::to_string(r.bottom - 1);
        EXPECT_EQ(log[log.size() - 2], "line 0," + bottom + " " + right + "," + bottom + " DCDCDC/1/solid")
            << c.name;
        EXPECT_EQ(log.back(), "line " + right + ",0 " + right + "," + bottom + " DCDCDC/1/solid") << c.name;
    }
}

// Two draws of six-of-33 and the selection row with 33 chosen.
TEST(TransformGrid, DrawRowsThenTheSelectionRow) {
    // The row at issue 9999999 shows a caption in its issue cell instead of its number.
    const auto ws =
        testing::workspaceWith({{2020001, 1, 2, 3, 11, 21, 33, 5}, {9999999, 4, 5, 6, 7, 8, 9, 1}});
    const TransformGrid grid = transformGrid(*ws, 3, false);
    // Selection flags are indexed by the number itself, so only number 33 is chosen.
    SelectionFlags selection{};
    selection[33] = true;
    ASSERT_EQ(grid.numberCount(), 33);
    ASSERT_EQ(grid.selectionRow(), 2);
    struct Case {
        int row, column;
        TransformColumn kind;
        std::string text;
        bool ball;
    } cases[] = {
        {0, 0, TransformColumn::Issue, "2020001", false}, {1, 0, TransformColumn::Issue, "预测区", false},
        {2, 0, TransformColumn::Issue, "选号区", false},  {0, 1, TransformColumn::Number, "01", true},
        {0, 4, TransformColumn::Number, "", false},       {0, 33, TransformColumn::Number, "33", true},
        {2, 1, TransformColumn::Number, "", false},       {2, 33, TransformColumn::Number, "33", true},
        {2, 34, TransformColumn::DrawText, "", false},
    };
    // Column 0 is the issue column, 1 to 33 are the numbers and 34 is the draw text. A draw row
    // shows a number and its ball only where the row holds it, which is why 4 is blank in row 0.
    // The selection row shows only chosen numbers.
    for (const Case& c : cases) {
        const TransformCell cell = grid.cell(c.row, c.column, selection);
        EXPECT_EQ(cell.column, c.kind) << c.row << "," << c.column;
        EXPECT_EQ(cell.text, c.text) << c.row << "," << c.column;
        EXPECT_EQ(cell.ball, c.ball) << c.row << "," << c.column;
        if (c.kind == TransformColumn::Number) {
            EXPECT_EQ(cell.selectionRow, c.row == 2) << c.row << "," << c.column;
        }
    }
    EXPECT_EQ(grid.cell(0, 1, selection).zone, 1);
    EXPECT_EQ(grid.cell(0, 33, selection).zone, 3);
    // The table keeps the grid's three rows. Its 35 columns are the issue column, 33 numbers and
    // the draw text, and its cells agree with grid.cell for the same selection.
    const CellTable table = transformCellTable(grid, selection);
    EXPECT_EQ(table.rows, 3);
    EXPECT_EQ(table.columns, 35);
    EXPECT_EQ(table.columnCaptions.front(), "期号");
    EXPECT_EQ(table.columnCaptions[33], "33");
    EXPECT_EQ(table.cell(2, 33).text, "33");
}

}  // namespace
}  // namespace qorvel
