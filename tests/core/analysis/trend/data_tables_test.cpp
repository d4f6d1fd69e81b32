// The three regular data tables on a three-draw history.
#include "core/analysis/trend/data_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "core/engine/indicators.h"
#include "tests/core/engine/engine_test_support.h"

namespace qorvel {
namespace {

// The slot labels supply the column captions, so main columns read "红号1"… and the special column
// reads "蓝号".
class DataTables : public ::testing::Test {
  protected:
    void SetUp() override {
        ws = testing::workspaceWith({{2020001, 1, 2, 3, 11, 21, 33, 5},
                                     {2020002, 2, 4, 10, 12, 22, 32, 5},
                                     {2020003, 5, 6, 8, 9, 10, 20, 16}});
        ws->types.slots[0].mainLabel = "红号";
        ws->types.slots[0].specialLabel = "蓝号";
    }
    // The cell of row r (0-based) under a caption.
    std::string cell(const DataTable& t, int r, const std::string& caption) {
        for (std::size_t c = 0; c < t.header.size(); ++c)
            if (t.header[c] == caption) return t.rows[r][c];
        ADD_FAILURE() << "no column " << caption;
        return {};
    }
    std::unique_ptr<Workspace> ws;
};

// Draw 2 holds 2, 4, 10, 12, 22, 32. Its span is 32 − 2 = 30, its gaps are 2, 6, 2, 10, 10, and
// its sum is 82, which leaves 1 on dividing by 3. Its tail sum is 2+4+0+2+2+2 = 12, leaving 0.
// Every one of its numbers is one away from a number of draw 1, while draw 3 has only 5 and 9 next
// to draw 2's numbers. Only 02 repeats from the draw before.
TEST_F(DataTables, TableOneCells) {
    const DataTable t = buildDataTable(*ws, 1);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(t.header.begin(), t.header.begin() + 9),
              (std::vector<std::string>{"期数", "红号1", "红号2", "红号3", "红号4", "红号5", "红号6", "蓝号",
                                        "跨度"}));
    EXPECT_EQ(t.rows[0][1], "01");
    struct Case {
        int row;
        const char *caption, *text;
    } cases[] = {
        {1, "跨度", "30"},
        {1, "主区奇偶比", "0:6"},
        {1, "主区奇数号", ""},
        {1, "主区偶数号", "02,04,10,12,22,32,"},
        {1, "主区质合比", "1:5"},
        {1, "主区质数号", "02,"},
        {0, "主区质数号", "01,02,03,11,"},  // 1 counts as prime
        {1, "主区连续号", ""},
        {0, "主区连续号", "01,02,03"},
        {2, "主区连续号", "05,06 | 08,09,10"},
        {0, "主区同尾号", "01,11,21 | 03,33"},
        {1, "主区同尾号", "02,12,22,32"},
        {1, "主区邻位间距", "02,06,02,10,10,"},
        {1, "和值", "82"},
        {1, "和值012路", "1"},
        {1, "尾和", "12"},
        {1, "尾和012路", "0"},
        {0, "邻位号", ""},
        {1, "邻位号", "02,04,10,12,22,32,"},
        {2, "邻位号", "05,09,"},
        {1, "重复号数", "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(cell(t, c.row, c.caption), c.text) << c.row << " " << c.caption;
}

// A damaged history can hold any 32-bit numbers; spans, sums and gaps of them leave 32 bits and are shown
// whole, and numbers that only look like neighbours after wrapping round are not listed.
TEST(DataTableOfDamagedDraws, SpansSumsAndGapsDoNotWrap) {
    // The span is the last main number minus the first in stored order, 6 − (−2147483648) =
    // 2147483654. The sum is 2147483656, and its digit sum 46 leaves 1 on dividing by 3. The gaps
    // are each number minus the one before it, so 5 − 2147483647 gives −2147483642.
    constexpr int kLeast = std::numeric_limits<int32_t>::min();
    constexpr int kMost = std::numeric_limits<int32_t>::max();
    auto ws = testing::workspaceWith(
        {{2020001, kLeast, 0, kMost - 1, kMost, 5, 6, 1}, {2020002, kLeast, 10, 20, 30, 40, 50, 2}});
    const DataTable t = buildDataTable(*ws, 1);
    const std::string gaps = "2147483648,2147483646,01,-2147483642,01,";
    struct Case {
        int row;
        const char* caption;
        std::string text;
    } cases[] = {
        {0, "跨度", "2147483654"},
        {0, "和值", "2147483656"},
        {0, "和值012路", "1"},
        {0, "主区邻位间距", gaps},
        {0, "主区连续号", "2147483646,2147483647 | 05,06"},
        {1, "邻位号", ""},
    };
    for (const auto& c : cases) {
        // A caption missing from the header makes column equal the header size, which the next
        // assertion catches before indexing.
        const auto column = std::find(t.header.begin(), t.header.end(), c.caption) - t.header.begin();
        ASSERT_LT(column, static_cast<long>(t.header.size())) << c.caption;
        EXPECT_EQ(t.rows[c.row][column], c.text) << c.row << " " << c.caption;
    }
}

// Draw 1 holds 1, 2, 3, 11, 21, 33. Split into thirds of 1–33, they give 4:1:1. Their remainders
// by 3 are 1, 2, 0, 2, 0, 0, so remainders 0, 1 and 2 count 3:1:2.
TEST_F(DataTables, TableTwoRatios) {
    const DataTable t = buildDataTable(*ws, 2);
    const std::pair<const char*, const char*> cases[] = {
        {"小大比", "4:2"},           {"三区比", "4:1:1"},     {"五区比", "3:1:0:1:1"},
        {"七区比", "3:0:1:0:1:0:1"}, {"除三余数比", "3:1:2"}, {"除四余数比", "0:3:1:2"},
        {"除五余数比", "0:3:1:2:0"},
    };
    for (auto [caption, text] : cases) EXPECT_EQ(cell(t, 0, caption), text) << caption;
}

TEST_F(DataTables, TableThreeTemperaturesBeforeAndAfterTheDraw) {
    ws->coldHot = ColdHotSettings{1, 0, 1, 1, 0, 1};  // a window of one draw: drawn = hot, else cold
    const DataTable t = buildDataTable(*ws, 3);
    EXPECT_EQ(cell(t, 0, "冷温热比"), "0:0:6");  // the first draw by its own classification
    EXPECT_EQ(cell(t, 1, "冷温热比"), "5:0:1");  // only 02 came in the draw before
    EXPECT_EQ(cell(t, 1, "本期开奖热号"), "02,");
    EXPECT_EQ(cell(t, 1, "本期开奖冷号"), "04,10,12,22,32,");
    EXPECT_EQ(cell(t, 1, "本期开奖温号"), "");
    // The next-draw text classifies every main number for the draw after this row: this row's
    // numbers become hot and the rest cold.
    const std::string next = cell(t, 1, "下期冷温热号");
    EXPECT_EQ(next.rfind("冷号：01,03,05,", 0), 0u) << next;
    EXPECT_TRUE(next.ends_with(" 温号： 热号：02,04,10,12,22,32,")) << next;
    // Draw 2's special 5 repeats draw 1's, so it is hot; draw 3's 16 did not come in draw 2 and is
    // cold.
    EXPECT_EQ(cell(t, 1, "蓝号冷温热比"), "0:0:1");
    EXPECT_EQ(cell(t, 2, "蓝号本期开奖冷号"), "16,");
}

TEST_F(DataTables, SpecialColumnsOfTableThreeWithoutSpecialNumbers) {
    // Without a special number there is no special column, so the ratio sits right after issue and
    // six mains at index 7. The special ratio then reads 0:0:0, and a table number past three
    // yields an empty header.
    ws->params = TypeParams{6, 0, 1, 33, 1, 16, false};
    const DataTable t = buildDataTable(*ws, 3);
    EXPECT_EQ(t.header[7], "冷温热比");  // no special number column
    EXPECT_EQ(cell(t, 0, "蓝号冷温热比"), "0:0:0");
    EXPECT_TRUE(buildDataTable(*ws, 4).header.empty());
}

TEST(DataTableTemperatures, AgreeWithTheTemperatureIndicatorsAfterTheFirstDraw) {
    auto ws = testing::sampleWorkspace(300);
    const DataTable t = buildDataTable(*ws, 3);
    std::size_t column = 0;
    while (t.header[column] != "冷温热比") ++column;
    // Draw 1 is skipped because it is classified by its own numbers. Row r − 1 of the table is
    // draw r, compared with the temperature indicators evaluated at that cursor.
    for (int r = 2; r <= ws->mainStore.count(); ++r) {
        ws->mainStore.setCursor(r);
        const std::string expected = std::to_string(indicatorValue(*ws, "z_lwr_lmgs")) + ":" +
                                     std::to_string(indicatorValue(*ws, "z_lwr_wmgs")) + ":" +
                                     std::to_string(indicatorValue(*ws, "z_lwr_rmgs"));
        ASSERT_EQ(t.rows[r - 1][column], expected) << "draw " << r;
    }
}

}  // namespace
}  // namespace qorvel
