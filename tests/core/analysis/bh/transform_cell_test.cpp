// A cell of the data-transformation grid: text columns on white in their colours, number columns shaded
// by zone with a ball and a bold number where the row holds the number, and the light grid lines.
#include "analysis/bh/transform_cell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/recording_surface.h"

namespace qorvel {
namespace {

TEST(TransformCell, PaintsEachKindOfCell) {
    struct Case {
        const char* name;
        TransformCell cell;
        std::string fill;
        std::string text;  // empty: no text drawn
        bool ball;
    };
    const Rect box{0, 0, 22, 22};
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

}  // namespace
}  // namespace qorvel
