// The pattern table: its columns and captions with and without tail analysis, the drawn numbers and gap
// texts of a draw, the class digit of a value for every class choice, and the hidden gap column.
#include "core/analysis/more_charts/pattern_table.h"

#include <gtest/gtest.h>

#include "tests/core/engine/engine_test_support.h"

namespace qorvel {
namespace {

using Kind = PatternClassKind;
using Strings = std::vector<std::string>;

// Every test except the numbering ones reads the same three draws: six main numbers, whose text
// and class examples use the range 1 … 33 and B2 = 16, plus two further values. Under the default
// parameters only the first of those is a special number, shown as "-07"; with two specials the
// eighth value joins it as "08".
class PatternTableTest : public ::testing::Test {
  protected:
    void SetUp() override { ws = workspace({}); }
    std::unique_ptr<Workspace> workspace(TypeParams params) {
        // Any TypeParams give the same three draws; the labels on slot 0 are what make the
        // captions read 红号 and 蓝号.
        auto w = testing::workspaceWith({{2020001, 1, 5, 6, 12, 20, 33, 7, 8},
                                         {2020002, 2, 9, 16, 17, 24, 30, 16, 3},
                                         {2020003, 3, 4, 10, 19, 27, 31, 11, 14}},
                                        params);
        w->types.slots[0].mainLabel = "红号";
        w->types.slots[0].specialLabel = "蓝号";
        return w;
    }
    // The divisor only matters for RemainderBy, so most cases leave it at kPatternDivisorFrom.
    static PatternTableOptions options(Kind kind, bool tails, int divisor = kPatternDivisorFrom) {
        PatternTableOptions o;
        o.kind = kind;
        o.tails = tails;
        o.divisor = divisor;
        return o;
    }
    std::unique_ptr<Workspace> ws;
};

TEST_F(PatternTableTest, ColumnsAndCaptions) {
    TypeParams twoSpecials;
    twoSpecials.specialCount = 2;
    const auto wsTwo = workspace(twoSpecials);
    struct Case {
        const char* what;
        const Workspace* ws;
        bool tails;
        Strings header;
    } cases[] = {
        {"without tails: the main numbers and their gaps",
         ws.get(),
         false,
         {"期号", "开奖号码", "红号1", "红号2", "红号3", "红号4", "红号5", "红号6", "间隔数", "红号间1",
          "红号间2", "红号间3", "红号间4", "红号间5", "红号间6"}},
        {"with tails the single special number gets a column",
         ws.get(),
         true,
         {"期号", "开奖号码", "红号1尾", "红号2尾", "红号3尾", "红号4尾", "红号5尾", "红号6尾", "蓝号尾",
          "间隔数的尾", "红号间1尾", "红号间2尾", "红号间3尾", "红号间4尾", "红号间5尾", "红号间6尾"}},
        {"two special numbers are numbered",
         wsTwo.get(),
         true,
         {"期号", "开奖号码", "红号1尾", "红号2尾", "红号3尾", "红号4尾", "红号5尾", "红号6尾", "蓝号1尾",
          "蓝号2尾", "间隔数的尾", "红号间1尾", "红号间2尾", "红号间3尾", "红号间4尾", "红号间5尾",
          "红号间6尾"}},
        {"two special numbers without tails: no columns of their own",
         wsTwo.get(),
         false,
         {"期号", "开奖号码", "红号1", "红号2", "红号3", "红号4", "红号5", "红号6", "间隔数", "红号间1",
          "红号间2", "红号间3", "红号间4", "红号间5", "红号间6"}},
    };
    for (const Case& c : cases) {
        const PatternTable t = buildPatternTable(*c.ws, options(Kind::BigSmall, c.tails));
        EXPECT_EQ(t.header, c.header) << c.what;
        // The columns are the issue, the draw text and the gap text, then p number class columns
        // and n gap class columns. With six mains and one special and tails on, that is 7 + 6 + 3
        // = 16.
        const int n = c.ws->params.mainCount, p = n + (c.tails ? c.ws->params.specialCount : 0);
        EXPECT_EQ(t.columnCount(), p + n + 3) << c.what;
        // 间隔数 is three 3-byte UTF-8 characters, so the first 9 bytes match both "间隔数" and "间隔数的尾".
        EXPECT_EQ(t.header[static_cast<std::size_t>(t.gapColumn())].substr(0, 9), "间隔数") << c.what;
        ASSERT_EQ(t.rows.size(), 3u) << c.what;
        for (const Strings& row : t.rows) EXPECT_EQ(static_cast<int>(row.size()), t.columnCount()) << c.what;
        // Column 1 holds the draw text, column 2 the first class digit, the gap column the gap
        // text, and the last column the last gap class; one past the end is not a class column.
        EXPECT_FALSE(t.isClassColumn(1));
        EXPECT_TRUE(t.isClassColumn(2));
        EXPECT_FALSE(t.isClassColumn(t.gapColumn()));
        EXPECT_TRUE(t.isClassColumn(t.columnCount() - 1));
        EXPECT_FALSE(t.isClassColumn(t.columnCount()));
    }
    const PatternTable t = buildPatternTable(*wsTwo, options(Kind::BigSmall, true));
    // In the draw text the special numbers follow the main ones with a leading '-', and every
    // entry carries a trailing blank.
    EXPECT_EQ(t.cell(0, 1), "01 05 06 12 20 33 -07 08 ");
}

TEST_F(PatternTableTest, RowsOfTheDrawsOldestFirst) {
    // The cursor is moved off its start so that the check at the end of the test shows the table
    // build leaves it alone.
    ws->mainStore.setCursor(2);
    const PatternTable plain = buildPatternTable(*ws, options(Kind::BigSmall, false));
    // BigSmall splits at B2 = 16: 1, 5, 6 and 12 give 0, while 20 and 33 give 1. All six gaps, 3 0
    // 5 7 12 0, are at most 16, so they give 0.
    EXPECT_EQ(plain.rows[0], (Strings{"2020001", "01 05 06 12 20 33 -07 ", "0", "0", "0", "0", "1", "1",
                                      "03 00 05 07 12 00 ", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(plain.cell(1, 0), "2020002");
    EXPECT_EQ(plain.cell(2, 0), "2020003");
    EXPECT_EQ(plain.cell(2, 8), "00 05 08 07 03 04 ");
    // With tails a class is taken from the last digit: tails of 0 … 4 give 0 and tails of 5 … 9
    // give 1. So 1 5 6 12 20 33 become 0 1 1 0 0 0, and the special 7 becomes 1.
    const PatternTable tails = buildPatternTable(*ws, options(Kind::BigSmall, true));
    // The special number's class column, then the gaps' tails: 3 0 5 7 2 0.
    EXPECT_EQ(tails.rows[0], (Strings{"2020001", "01 05 06 12 20 33 -07 ", "0", "1", "1", "0", "0", "0", "1",
                                      "3  0  5  7  2  0  ", "0", "0", "1", "1", "0", "0"}));
    EXPECT_EQ(tails.cell(1, 8), "1");  // special number 16, tail 6
    // A row past the last draw reads as an empty cell.
    EXPECT_EQ(tails.cell(3, 0), "");
    // Reading the history leaves the cursor where it was.
    EXPECT_EQ(ws->mainStore.cursor(), 2);
}

// Hiding gaps blanks only the gap text; the captions and every class digit, the gap classes
// included, stay as they are.
TEST_F(PatternTableTest, HiddenGapsEmptyOnlyTheGapColumn) {
    for (bool tails : {false, true}) {
        PatternTableOptions o = options(Kind::OddEven, tails);
        const PatternTable shown = buildPatternTable(*ws, o);
        o.hideGaps = true;
        const PatternTable hidden = buildPatternTable(*ws, o);
        ASSERT_EQ(hidden.header, shown.header);
        for (std::size_t r = 0; r < shown.rows.size(); ++r)
            for (int c = 0; c < shown.columnCount(); ++c)
                EXPECT_EQ(hidden.cell(static_cast<int>(r), c),
                          c == shown.gapColumn() ? "" : shown.cell(static_cast<int>(r), c))
                    << "tails " << tails << " row " << r << " column " << c;
    }
}

// Numbers are sorted ascending; each gap is next − previous − 1. The wrap-around gap is (to −
// last) + (first − from). For 0 … 9 with 1 2 3 that is 6 + 1 = 7, and for a lone 7 in 1 … 33 it is
// 26 + 6 = 32.
TEST_F(PatternTableTest, GapsOfTheMainNumbers) {
    struct Case {
        const char* what;
        std::vector<int> numbers;
        int from, to;
        std::vector<int64_t> gaps;
    } cases[] = {
        {"the wrap-around gap of 01 … 33 is 33 + 1 − 33 − 1",
         {1, 5, 6, 12, 20, 33},
         1,
         33,
         {3, 0, 5, 7, 12, 0}},
        {"the wrap-around gap runs over the ends", {3, 4, 10, 19, 27, 31}, 1, 33, {0, 5, 8, 7, 3, 4}},
        {"a range starting at 0", {1, 2, 3}, 0, 9, {0, 0, 7}},
        {"numbers out of order are taken in ascending order",
         {12, 1, 6, 33, 20, 5},
         1,
         33,
         {3, 0, 5, 7, 12, 0}},
        {"one number: only the wrap-around gap", {7}, 1, 33, {32}},
        {"no number: no gap", {}, 1, 33, {}},
        {"the gaps of a damaged record need more than 32 bits",
         {-2000000000, 2000000000},
         1,
         33,
         {3999999999, -3999999968}},
    };
    // Gaps come back as int64_t, so ±2e9 inputs yield 3999999999 without overflow.
    for (const Case& c : cases) EXPECT_EQ(patternGaps(c.numbers, c.from, c.to), c.gaps) << c.what;
}

TEST_F(PatternTableTest, ADamagedRecordShowsItsWholeGaps) {
    // One lost byte makes numbers of ±2,000,000,000: the first gap is 2e9 + 2e9 − 1, the four equal
    // neighbours give −1 each, and the wrap-around gap is 33 + (−2e9) − 2e9 − 1.
    const auto damaged = testing::workspaceWith(
        {{2020001, -2000000000, 2000000000, 2000000000, 2000000000, 2000000000, 2000000000, 7, 8}});
    // With tails the gap text keeps the last digit with its sign: 3999999999 gives 9, −1 stays −1,
    // and −3999999968 gives −8. These are printed one-digit wide with two blanks.
    struct Case {
        bool tails;
        std::string gapText;
        Strings gapClasses;  // remainders by 7, truncating below zero
    } cases[] = {
        {false, "3999999999 -1 -1 -1 -1 -3999999968 ", {"2", "-1", "-1", "-1", "-1", "-6"}},
        {true, "9  -1  -1  -1  -1  -8  ", {"2", "-1", "-1", "-1", "-1", "-1"}},
    };
    for (const Case& c : cases) {
        const PatternTable t = buildPatternTable(*damaged, options(Kind::RemainderBy, c.tails, 7));
        ASSERT_EQ(t.rows.size(), 1u);
        EXPECT_EQ(t.cell(0, t.gapColumn()), c.gapText) << "tails " << c.tails;
        Strings classes;
        // The gap class columns are the mainCount columns right after the gap column.
        for (int g = 1; g <= t.mainCount; ++g) classes.push_back(t.cell(0, t.gapColumn() + g));
        EXPECT_EQ(classes, c.gapClasses) << "tails " << c.tails;
    }
}

// The cases pin the class rules. ThreeZones splits at 11 and 22, or by tails 0–2, 3–5 and 6–9.
// OddEven gives 0 for odd, and PrimeComposite gives 0 for prime. The remainders are value mod k,
// taken on the tail when tails are on, so 14 by 3 with tails gives 4 mod 3 = 1.
TEST_F(PatternTableTest, ClassOfAValue) {
    // 1 … 33: B2 = 16, B31 = 11, B32 = 22.
    const Thresholds bounds = indicatorThresholds(ws->params, ws->zones);
    ASSERT_EQ(bounds.B2, 16);
    struct Case {
        Kind kind;
        int divisor;
        bool tails;
        std::vector<std::pair<int, int>> valueClass;
    } cases[] = {
        {Kind::BigSmall, 6, false, {{16, 0}, {17, 1}, {1, 0}, {33, 1}}},
        {Kind::BigSmall, 6, true, {{16, 1}, {20, 0}, {14, 0}, {15, 1}}},
        {Kind::ThreeZones, 6, false, {{11, 0}, {12, 1}, {22, 1}, {23, 2}}},
        {Kind::ThreeZones, 6, true, {{12, 0}, {13, 1}, {25, 1}, {26, 2}, {30, 0}}},
        {Kind::OddEven, 6, false, {{7, 0}, {8, 1}}},
        {Kind::OddEven, 6, true, {{17, 0}, {20, 1}}},
        {Kind::PrimeComposite, 6, false, {{2, 0}, {9, 1}, {13, 0}, {12, 1}}},
        {Kind::PrimeComposite, 6, true, {{12, 0}, {19, 1}, {10, 1}, {23, 0}}},
        {Kind::Remainder3, 6, false, {{14, 2}, {0, 0}}},
        {Kind::Remainder3, 6, true, {{14, 1}, {29, 0}}},
        {Kind::Remainder4, 6, false, {{14, 2}, {27, 3}}},
        {Kind::Remainder4, 6, true, {{14, 0}, {27, 3}}},
        {Kind::Remainder5, 6, false, {{14, 4}, {30, 0}}},
        {Kind::Remainder5, 6, true, {{14, 4}, {31, 1}}},
        {Kind::RemainderBy, 7, false, {{30, 2}, {6, 6}}},
        {Kind::RemainderBy, 7, true, {{30, 0}, {29, 2}}},
        {Kind::RemainderBy, 9, false, {{28, 1}}},
        {Kind::RemainderBy, 9, true, {{28, 8}}},
        {Kind::RemainderBy, 10, false, {{33, 3}}},
        // A damaged negative value keeps the truncating remainder, so it cannot pass for a real class.
        {Kind::RemainderBy, 6, false, {{33, 3}, {-1, -1}, {-13, -1}}},
        {Kind::Remainder3, 6, true, {{-14, -1}}},
        // Parity needs no class of its own below zero: −7 is odd and −8 even, with the tail or without.
        {Kind::OddEven, 6, false, {{-7, 0}, {-8, 1}, {-1, 0}}},
        {Kind::OddEven, 6, true, {{-17, 0}, {-20, 1}}},
    };
    for (const Case& c : cases)
        for (const auto& [value, expected] : c.valueClass)
            EXPECT_EQ(patternClass(value, options(c.kind, c.tails, c.divisor), bounds), expected)
                << "kind " << static_cast<int>(c.kind) << " divisor " << c.divisor << " tails " << c.tails
                << " value " << value;
}

// Column 7 is the sixth main number, 33. Remainder3 divides by 3 whatever the divisor field holds.
TEST_F(PatternTableTest, TheDivisorCountsOnlyWithRemainderBy) {
    const PatternTable by3 = buildPatternTable(*ws, options(Kind::Remainder3, false, 9));
    EXPECT_EQ(by3.cell(0, 7), "0");  // 33 mod 3
    const PatternTable by9 = buildPatternTable(*ws, options(Kind::RemainderBy, false, 9));
    EXPECT_EQ(by9.cell(0, 7), "6");  // 33 mod 9
}

// Without draws the header is still complete, and any cell lookup returns an empty string.
TEST_F(PatternTableTest, AnEmptyHistoryHasTheCaptionsOnly) {
    auto empty = testing::workspaceWith({});
    const PatternTable t = buildPatternTable(*empty, options(Kind::BigSmall, true));
    EXPECT_TRUE(t.rows.empty());
    EXPECT_EQ(static_cast<int>(t.header.size()), t.columnCount());
    EXPECT_EQ(t.cell(0, 0), "");
}

}  // namespace
}  // namespace qorvel
