/*
 * Tests the operations on combination result sets: removing combinations listed as text lines,
 * scoring a set against a drawn main group, ranking two-zone tickets by prize level, and printing
 * rows to a text file. makeSet and rowsOf convert between plain integer rows and a ResultSet, so
 * each test can compare a whole set as nested vectors. Some tests call the same function twice on
 * one set, so the order the first call leaves becomes the input of the second.
 */
#include "core/combos/result_ops.h"

#include <gtest/gtest.h>

#include "core/text/file_io.h"
#include "core/text/gbk.h"
#include "tests/core/test_support.h"

namespace qorvel {
namespace {

using Rows = std::vector<std::vector<int32_t>>;

// Appends the rows in turn, so slot k (counted from 1) holds the k-th row.
ResultSet makeSet(const Rows& rows) {
    ResultSet set;
    for (const auto& r : rows) set.appendNumbers(r.data(), static_cast<int>(r.size()));
    return set;
}

// Reads slots 1 through count() and keeps only the first mainCount bytes of each, so the
// comparison ignores anything else a slot holds.
Rows rowsOf(const ResultSet& set, int mainCount) {
    Rows rows;
    for (int k = 1; k <= set.count(); ++k) {
        std::vector<int32_t> r;
        for (int i = 0; i < mainCount; ++i) r.push_back(set.slot(k).bytes[i]);
        rows.push_back(r);
    }
    return rows;
}

const Rows kTickets = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {2, 3, 4, 5, 6, 7}};

struct RemovalCase {
    const char* name;
    std::vector<std::string> list;
    std::string message;
    Rows left;
};

class Removal : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(Removal, RemovesMatchesOrReportsTheBadLine) {
    const RemovalCase& c = GetParam();
    ResultSet set = makeSet(kTickets);
    set.slot(1).setHits(6, 3);  // a stale hit count must not survive
    // Each listed line is matched against the six main numbers of every slot, and a matching slot
    // is dropped.
    const RemovalOutcome out = removeListedCombinations(set, c.list, 6);
    EXPECT_EQ(out.message, c.message);
    EXPECT_EQ(rowsOf(set, 6), c.left);
    // The loop condition skips the hit checks when an error is expected, because a rejected list
    // leaves the rows untouched and the cleared hit counts are only promised after a successful
    // removal.
    for (int k = 1; k <= set.count() && c.message.empty(); ++k) EXPECT_EQ(set.slot(k).hits(6), 0) << k;
}

// Every error case expects kTickets back whole, so one bad line rejects the entire list, even when
// an earlier line was valid and matched, as in doubleSpaceOnSecondLine. Leading and trailing
// spaces and a final empty line are accepted. An empty line between entries, a line with too few
// numbers or a doubled space is reported by its 1-based line number.
INSTANTIATE_TEST_SUITE_P(
    Lists, Removal,
    ::testing::Values(RemovalCase{"middle", {"01 02 03 04 05 07"}, "", {kTickets[0], kTickets[2]}},
                      RemovalCase{"firstAndLastWithTrailingBlank",
                                  {" 02 03 04 05 06 07 ", "01 02 03 04 05 06", ""},
                                  "",
                                  {kTickets[1]}},
                      RemovalCase{"noMatchKeepsAll", {"01 02 03 04 05 08"}, "", kTickets},
                      RemovalCase{"shortLine", {"01 02 03 04 05"}, "第1行号码组有误，请正确填入", kTickets},
                      RemovalCase{"doubleSpaceOnSecondLine",
                                  {"01 02 03 04 05 07", "01  02 03 04 05 06"},
                                  "第2行号码组有误，请正确填入",
                                  kTickets},
                      RemovalCase{"blankLineInside",
                                  {"01 02 03 04 05 07", "", "02 03 04 05 06 07"},
                                  "第2行号码组有误，请正确填入",
                                  kTickets}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MainPrizeCheck, SortsByHitsKeepingOrderAndResortsOnASecondCheck) {
    // Hits against {1,2,3,4,20,21}: 4, 2, 2, 3, 0.
    ResultSet set = makeSet({{1, 2, 3, 4, 5, 6},
                             {1, 2, 14, 15, 16, 17},
                             {1, 2, 7, 8, 9, 10},
                             {1, 2, 3, 11, 12, 13},
                             {7, 8, 9, 10, 11, 12}});
    // The result has mainCount + 1 counters indexed by hit count: one ticket with 0 hits, two with
    // 2, one with 3 and one with 4 give {1,0,2,1,1,0,0}.
    EXPECT_EQ(mainPrizeCheck(set, 6, {1, 2, 3, 4, 20, 21}), (std::vector<int>{1, 0, 2, 1, 1, 0, 0}));
    // Rows are reordered by hits, most first. The two 2-hit rows keep their input order, so the
    // sort is stable.
    EXPECT_EQ(rowsOf(set, 6), (Rows{{1, 2, 3, 4, 5, 6},
                                    {1, 2, 3, 11, 12, 13},
                                    {1, 2, 14, 15, 16, 17},
                                    {1, 2, 7, 8, 9, 10},
                                    {7, 8, 9, 10, 11, 12}}));
    // Slot 2 now holds {1,2,3,11,12,13}, and its recorded hit count for six numbers is 3.
    EXPECT_EQ(set.slot(2).hits(6), 3);
    // Against {7..12}: 0, 2, 0, 4, 6.
    EXPECT_EQ(mainPrizeCheck(set, 6, {7, 8, 9, 10, 11, 12}), (std::vector<int>{2, 0, 1, 0, 1, 0, 1}));
    // The 0-hit rows keep the order the first check left, {1..6} before {1,2,14,...}, so a second
    // check re-sorts from the current order.
    EXPECT_EQ(rowsOf(set, 6), (Rows{{7, 8, 9, 10, 11, 12},
                                    {1, 2, 7, 8, 9, 10},
                                    {1, 2, 3, 11, 12, 13},
                                    {1, 2, 3, 4, 5, 6},
                                    {1, 2, 14, 15, 16, 17}}));
}

TEST(MainPrizeCheck, EmptySetGivesAllZeroCounts) {
    ResultSet set;
    // An empty set still yields mainCount + 1 counters, all zero.
    EXPECT_EQ(mainPrizeCheck(set, 5, {1, 2, 3, 4, 5}), (std::vector<int>(6, 0)));
}

struct LevelCase {
    int i, j, level;
};

TEST(DualPrize, LevelTableFirstMatchWins) {
    // Main/special splits are listed in table order, and several share a level. For example, 4+0
    // and 3+2 both give 6, and 3+0, 2+1, 1+2 and 0+2 all give 8. A split not in the table, such as
    // 2+0, gives 0.
    const LevelCase cases[] = {{5, 2, 1}, {5, 1, 2}, {5, 0, 3}, {4, 2, 4}, {4, 1, 5}, {4, 0, 6},
                               {3, 2, 6}, {3, 1, 7}, {2, 2, 7}, {3, 0, 8}, {2, 1, 8}, {1, 2, 8},
                               {0, 2, 8}, {2, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(dualPrizeLevel(c.i, c.j), c.level) << c.i << "+" << c.j;
    // Levels 1 to 8 map to prize names, and 0 maps to the no-prize text.
    EXPECT_EQ(dualLevelText(1), "一等奖");
    EXPECT_EQ(dualLevelText(8), "八等奖");
    EXPECT_EQ(dualLevelText(0), "未中奖");
}

TEST(DualPrize, SetsLevelsSortsByLevelAndSummarises) {
    // The first ticket starts at level 5 to show that the check overwrites any earlier level. The
    // last ticket's specials are in reverse order, yet they still count as two hits and reach
    // level 8.
    std::vector<DualTicket> tickets = {{{6, 7, 8, 9, 10}, {3, 4}, 5},       // 0 + 0
                                       {{1, 2, 3, 4, 5}, {1, 2}, 0},        // 5 + 2
                                       {{1, 2, 20, 21, 22}, {5, 6}, 0},     // 2 + 0
                                       {{30, 31, 32, 33, 34}, {2, 1}, 0}};  // 0 + 2
    // The per-level counts are returned for the summary, while each ticket's level is written into
    // the ticket itself.
    const auto perLevel = dualPrizeCheck(tickets, {1, 2, 3, 4, 5}, {1, 2});
    std::vector<std::vector<int32_t>> mains;
    std::vector<int> levels;
    for (const auto& t : tickets) {
        mains.push_back(t.main);
        levels.push_back(t.level);
    }
    // Tickets are reordered by level with winners first and level 0 last. The two losing tickets
    // keep their input order, {6..10} before {1,2,20,...}.
    EXPECT_EQ(levels, (std::vector<int>{1, 8, 0, 0}));
    EXPECT_EQ(mains, (Rows{{1, 2, 3, 4, 5}, {30, 31, 32, 33, 34}, {6, 7, 8, 9, 10}, {1, 2, 20, 21, 22}}));
    // The summary gives a count for each of levels 1 to 8 and then the no-prize count, separated
    // by semicolons.
    EXPECT_EQ(dualPrizeSummary(perLevel),
              "一等奖:1个;二等奖:0个;三等奖:0个;四等奖:0个;五等奖:0个;六等奖:0个;七等奖:0个;八等奖:1个;"
              "未中奖:2个");
}

TEST(DualPrize, MoreThanFiveMainNumbersCountTheirHitsFromTheTop) {
    // Six of 33 with one special: all six and the special rank first among the levels one special allows.
    std::vector<DualTicket> tickets = {{{1, 2, 3, 4, 5, 6}, {9}, 0},        // 6 + 1 ranks as 5 + 1
                                       {{1, 2, 3, 4, 5, 7}, {9}, 0},        // 5 + 1 ranks as 4 + 1
                                       {{1, 2, 3, 4, 5, 6}, {8}, 0},        // 6 + 0 ranks as 5 + 0
                                       {{1, 20, 21, 22, 23, 24}, {9}, 0}};  // 1 + 1 ranks as 0 + 1
    // Without a table argument, the levels follow the table checked in LevelTableFirstMatchWins,
    // with each six-number ticket ranked one main hit lower. After the level sort, the order is
    // 6+1 (level 2), 6+0 (level 3), 5+1 (level 5) and 1+1 (level 0).
    dualPrizeCheck(tickets, {1, 2, 3, 4, 5, 6}, {9});
    std::vector<int> levels;
    for (const auto& t : tickets) levels.push_back(t.level);
    EXPECT_EQ(levels, (std::vector<int>{2, 3, 5, 0}));
}

TEST(DualPrize, SixOf33PlusOneUsesItsOwnTable) {
    TypeParams ssq;
    // The comma operator chains the six assignments into one statement. Changing only mainTo or
    // only specialCount below is enough to fall back to FivePlusTwo.
    ssq.mainCount = 6, ssq.mainFrom = 1, ssq.mainTo = 33, ssq.specialCount = 1, ssq.specialFrom = 1,
    ssq.specialTo = 16;
    ASSERT_EQ(dualPrizeTableFor(ssq), DualPrizeTable::SixOf33PlusOne);
    TypeParams other = ssq;
    other.mainTo = 35;
    EXPECT_EQ(dualPrizeTableFor(other), DualPrizeTable::FivePlusTwo);
    other = ssq;
    other.specialCount = 2;
    EXPECT_EQ(dualPrizeTableFor(other), DualPrizeTable::FivePlusTwo);

    // Under this table, every split with the special hit wins at least level 6. Without the
    // special, only 4 or more main hits win.
    const LevelCase cases[] = {{6, 1, 1}, {6, 0, 2}, {5, 1, 3}, {5, 0, 4}, {4, 1, 4}, {4, 0, 5}, {3, 1, 5},
                               {2, 1, 6}, {1, 1, 6}, {0, 1, 6}, {3, 0, 0}, {2, 0, 0}, {0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(dualPrizeLevel(DualPrizeTable::SixOf33PlusOne, c.i, c.j), c.level) << c.i << "+" << c.j;

    // A 2 + 1 ticket wins the sixth prize; the summary lists the six levels the game pays.
    std::vector<DualTicket> tickets = {{{1, 2, 20, 21, 22, 23}, {9}, 0}, {{1, 2, 3, 4, 5, 6}, {9}, 0}};
    // After the sort, tickets[0] is the 6+1 ticket at level 1 and tickets[1] is the 2+1 ticket at
    // level 6, the reverse of the input order.
    const auto perLevel = dualPrizeCheck(DualPrizeTable::SixOf33PlusOne, tickets, {1, 2, 3, 4, 5, 6}, {9});
    EXPECT_EQ(tickets[0].level, 1);
    EXPECT_EQ(tickets[1].level, 6);
    // With this table, the summary stops after level 6, before the no-prize count.
    EXPECT_EQ(dualPrizeSummary(perLevel, DualPrizeTable::SixOf33PlusOne),
              "一等奖:1个;二等奖:0个;三等奖:0个;四等奖:0个;五等奖:0个;六等奖:1个;未中奖:0个");
}

TEST(PrintFile, LabelColumnsNumbersAndGbkFile) {
    // The header line always names seven columns, even though these rows hold only three numbers.
    const auto lines = printLines({{1, 2, 33}, {4, 5, 6}}, true);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "记录号          红号一  红号二  红号三  红号四  红号五  红号六  红号七");
    // Each row starts with a 1-based record label padded to a fixed width. Each number follows as
    // two zero-padded digits, right-aligned in an eight-character column.
    EXPECT_EQ(lines[1],
              "第1条       "
              "      01      02      33");
    // Passing false produces no header line.
    EXPECT_EQ(printLines({{7}}, false), (std::vector<std::string>{"第1条             07"}));

    testing::TempDir dir;
    // writePrintFile writes a fixed file name inside the directory. Reading that file back with
    // readGbkLines must give exactly the same lines.
    ASSERT_TRUE(testing::succeeded(writePrintFile(dir.path(), lines)));
    const auto bytes = readFileBytes(dir.path() / "temppadnote.txt");
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(readGbkLines(*bytes), lines);
}

}  // namespace
}  // namespace qorvel
