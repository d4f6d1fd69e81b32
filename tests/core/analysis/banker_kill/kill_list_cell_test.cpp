// The list cell of a kill or banker grid: the listed values token by token on the row's background, a
// value drawn on the row's draw in red, and no token started past the cell's right padding.
#include "core/analysis/banker_kill/kill_list_cell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/views/recording_surface.h"

namespace qorvel {
namespace {

// A header row and one draw row whose draw held 12: order, issue, numbers, one formula, then the list.
KillGrid listGrid(const std::string& list) {
    KillGrid grid;
    grid.rows = 2;
    grid.columns = 5;
    grid.firstFormulaColumn = 3;
    grid.listColumn = 4;
    grid.cells.resize(10);
    grid.at(1, 4).text = list;
    grid.rowKinds = {KillRowKind::Header, KillRowKind::Draw};
    grid.testedValues = {{}, {12}};
    return grid;
}

TEST(KillListCell, OnlyTheListColumnOfDrawRows) {
    const KillGrid grid = listGrid("05");
    EXPECT_TRUE(isKillListCell(grid, 1, 4));
    EXPECT_FALSE(isKillListCell(grid, 0, 4));  // the header row
    EXPECT_FALSE(isKillListCell(grid, 1, 3));
    EXPECT_FALSE(isKillListCell(grid, 2, 4));  // past the last row
}

TEST(KillListCell, PaintsTokensInTheirColours) {
    struct Case {
        const char* name;
        Rect cell;
        bool selected;
        std::vector<std::string> log;
    } cases[] = {
        {"drawn value red, spaces keep their width",
         {10, 20, 110, 40},
         false,
         {"fill 10,20,110,40 FFFFFF", "text 13,24 \"05\" MS Sans Serif/8/000000",
          "text 37,24 \"12\" MS Sans Serif/8/0000FF", "text 55,24 \"33\" MS Sans Serif/8/000000"}},
        {"selected row green",
         {0, 0, 100, 20},
         true,
         {"fill 0,0,100,20 91F88B", "text 3,4 \"05\" MS Sans Serif/8/000000",
          "text 27,4 \"12\" MS Sans Serif/8/0000FF", "text 45,4 \"33\" MS Sans Serif/8/000000"}},
        {"no token starts past the padding",
         {0, 0, 30, 20},
         false,
         {"fill 0,0,30,20 FFFFFF", "text 3,4 \"05\" MS Sans Serif/8/000000"}},
    };
    const KillGrid grid = listGrid("05  12 33");
    for (const Case& c : cases) {
        testing::RecordingSurface surface(200, 100);
        paintKillListCell(surface, {&grid, 1, c.selected, c.cell, Font{}});
        EXPECT_EQ(surface.log(), c.log) << c.name;
    }
}

}  // namespace
}  // namespace qorvel
