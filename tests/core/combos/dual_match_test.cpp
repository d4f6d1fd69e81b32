/*
 * Tests pairing main results with special results into a dual set in sequential, random and
 * all-pairs modes, with the size cap and refusal messages. It also covers random dual tickets
 * drawn inside the type's ranges, the display grid, and saving, loading and editing dual result
 * files. The main sets give each ticket a distinct pair of leading numbers, and the special sets
 * hold the one-number tickets 1..q, so the position of each entry in a result shows how it was
 * paired. A refused call must leave the dual set as it was, while a successful one replaces its
 * content.
 */
#include "core/combos/dual_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/text/file_io.h"
#include "tests/core/test_support.h"

namespace qorvel {
namespace {

// p main tickets told apart by their first two numbers: ticket i (from 0) holds i % 200 + 1, i / 200 + 1.
ResultSet mainSet(int p) {
    // Every i gives a different leading pair, e.g. i = 0 → 1, 1; i = 199 → 200, 1; i = 201 → 2, 2.
    // The last four numbers are zeros.
    ResultSet set;
    for (int i = 0; i < p; ++i) {
        const int32_t numbers[6] = {i % 200 + 1, i / 200 + 1, 0, 0, 0, 0};
        set.appendNumbers(numbers, 6);
    }
    return set;
}

// q = 0 gives an empty set, which drives the no-special cases.
SpecialResultSet specialSet(int q) {
    SpecialResultSet set;
    for (int j = 1; j <= q; ++j) set.appendNumbers({j});
    return set;
}

// Dual tickets are read from 1, not 0.
std::vector<int> firstSpecials(const DualResultSet& dual) {
    std::vector<int> out;
    for (int k = 1; k <= dual.count(); ++k) out.push_back(dual.at(k).special.at(0));
    return out;
}

struct MatchCase {
    const char* name;
    MatchMode mode;
    int p, q;
    std::string message;  // "" when the match succeeds
    int count;            // tickets afterwards (the 3 kept ones after a refusal)
};

class Matching : public ::testing::TestWithParam<MatchCase> {};

// dual starts with three tickets. After a refusal the count stays 3. After a success only the new
// pairs remain, so sequential with p = 5 gives 5, not 8. statusText is empty whenever the match is
// refused.
TEST_P(Matching, SizesLimitAndMessages) {
    const MatchCase& c = GetParam();
    const ResultSet mains = mainSet(c.p);
    const SpecialResultSet specials = specialSet(c.q);
    DualResultSet dual;
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(dual.append({{1, 2, 3, 4, 5, 6}, {1}, 0}));
    std::mt19937 random(7);
    // Mains carry 6 numbers and specials carry 1. The label passed here is the word kNoBlue starts
    // with.
    const MatchOutcome out = match(c.mode, mains, 6, specials, 1, "蓝号", random, dual);
    EXPECT_EQ(out.refused, !c.message.empty());
    EXPECT_EQ(out.message, c.message);
    EXPECT_EQ(dual.count(), c.count);
    EXPECT_EQ(out.count, c.count);
    EXPECT_EQ(out.statusText, c.message.empty() ? dualStatusText(c.count) : "");
}

const std::string kNoBlue = "蓝号没有过滤结果，请先得出蓝号过滤结果";

// Sequential gives p tickets and AllPairs gives p × q: 3 × 2 = 6, and 250 × 200 = 50,000 is
// accepted while 300 × 200 = 60,000 is refused. Sequential refuses 50,001 mains even with one
// special. The checks run in a fixed order: the limit comes before empty specials, and no main
// comes before no special.
INSTANTIATE_TEST_SUITE_P(
    Cases, Matching,
    ::testing::Values(
        MatchCase{"sequential", MatchMode::Sequential, 5, 2, "", 5},
        MatchCase{"random", MatchMode::Random, 7, 3, "", 7},
        MatchCase{"allPairs", MatchMode::AllPairs, 3, 2, "", 6},
        MatchCase{"allPairsOverLimit", MatchMode::AllPairs, 300, 200, kDualLimitMessage, 3},
        MatchCase{"sequentialSameSets", MatchMode::Sequential, 300, 200, "", 300},
        MatchCase{"allPairsAtLimit", MatchMode::AllPairs, 250, 200, "", 50000},
        MatchCase{"sequentialAtLimit", MatchMode::Sequential, 50000, 1, "", 50000},
        MatchCase{"sequentialOverLimit", MatchMode::Sequential, 50001, 1, kDualLimitMessage, 3},
        MatchCase{"limitBeforeEmptySpecials", MatchMode::Random, 50001, 0, kDualLimitMessage, 3},
        MatchCase{"noMain", MatchMode::AllPairs, 0, 4, kNoMainResultsMessage, 3},
        MatchCase{"noMainBeforeNoSpecial", MatchMode::Sequential, 0, 0, kNoMainResultsMessage, 3},
        MatchCase{"noSpecial", MatchMode::Sequential, 4, 0, kNoBlue, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Sequential cycles the specials, so ticket k gets ((k - 1) % q) + 1. AllPairs goes main by main:
// ticket k holds main (k + 1) / 2 and special 2 - k % 2, so k = 3 gives main 2, special 1.
TEST(MatchPairs, EachModePairsAsItSays) {
    const ResultSet mains = mainSet(5);
    const SpecialResultSet specials = specialSet(2);
    DualResultSet dual;
    std::mt19937 random(3);

    match(MatchMode::Sequential, mains, 6, specials, 1, "蓝号", random, dual);
    EXPECT_EQ(firstSpecials(dual), (std::vector<int>{1, 2, 1, 2, 1}));
    // mainSet's ticket k - 1 starts k, 1.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(dual.at(k).main, (std::vector<int32_t>{k, 1, 0, 0, 0, 0}));

    match(MatchMode::AllPairs, mains, 6, specials, 1, "蓝号", random, dual);
    // Ten, not fifteen: the second call replaced the first call's five tickets.
    ASSERT_EQ(dual.count(), 10);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(dual.at(k).main.front(), (k + 1) / 2) << k;
        EXPECT_EQ(dual.at(k).special, (std::vector<int32_t>{2 - k % 2})) << k;
    }

    const SpecialResultSet many = specialSet(6);
    const ResultSet lots = mainSet(600);
    match(MatchMode::Random, lots, 6, many, 1, "蓝号", random, dual);
    ASSERT_EQ(dual.count(), 600);
    std::set<int> seen;
    for (int k = 1; k <= 600; ++k) {
        EXPECT_EQ(dual.at(k).main.front(), (k - 1) % 200 + 1) << "main tickets keep their order";
        seen.insert(dual.at(k).special.at(0));
    }
    // With the fixed seed, 600 draws from six specials reach all six.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6})) << "every special is drawn, none outside the set";
}

TEST(MatchPairs, TwoSpecialNumbersAreCopiedTogether) {
    const ResultSet mains = mainSet(2);
    SpecialResultSet specials;
    specials.appendNumbers({3, 9});
    DualResultSet dual;
    std::mt19937 random(1);
    // mainSet stores six numbers per ticket, but main count 5 is passed here, so each dual main
    // keeps 5.
    match(MatchMode::Sequential, mains, 5, specials, 2, "副号", random, dual);
    ASSERT_EQ(dual.count(), 2);
    EXPECT_EQ(dual.at(2).main.size(), 5u);
    EXPECT_EQ(dual.at(2).special, (std::vector<int32_t>{3, 9}));
}

struct RandomCase {
    const char* name;
    TypeParams params;
    std::optional<int> count;
    int expected;
    std::string message;
};

TypeParams typeOf(int n, int from, int to, int m, int sfrom, int sto) {
    TypeParams p;
    p.mainCount = n;
    p.mainFrom = from;
    p.mainTo = to;
    p.specialCount = m;
    p.specialFrom = sfrom;
    p.specialTo = sto;
    return p;
}

class RandomTickets : public ::testing::TestWithParam<RandomCase> {};

// dual starts with one ticket. The overLimit refusal keeps it, so expected is 1 there, while a
// success replaces it.
TEST_P(RandomTickets, StayInTheRangesWithoutRepeats) {
    const RandomCase& c = GetParam();
    DualResultSet dual;
    ASSERT_TRUE(dual.append({{1, 2, 3, 4, 5, 6}, {1}, 0}));
    std::mt19937 random(11);
    const MatchOutcome out = randomDualTickets(c.count, c.params, random, dual);
    EXPECT_EQ(out.message, c.message);
    ASSERT_EQ(dual.count(), c.expected);
    if (!c.message.empty()) return;
    EXPECT_EQ(out.statusText, dualStatusText(c.expected));
    std::set<std::vector<int32_t>> distinct;
    for (const DualTicket& t : dual.tickets()) {
        ASSERT_EQ(static_cast<int>(t.main.size()), c.params.mainCount);
        ASSERT_EQ(static_cast<int>(t.special.size()), c.params.specialCount);
        // greater_equal finds any adjacent pair that is not strictly increasing, so one check
        // covers both order and repeats.
        EXPECT_TRUE(std::adjacent_find(t.main.begin(), t.main.end(), std::greater_equal<>()) == t.main.end())
            << "ascending, no repeats";
        EXPECT_TRUE(std::adjacent_find(t.special.begin(), t.special.end(), std::greater_equal<>()) ==
                    t.special.end());
        EXPECT_GE(t.main.front(), c.params.mainFrom);
        EXPECT_LE(t.main.back(), c.params.mainTo);
        if (!t.special.empty()) {
            EXPECT_GE(t.special.front(), c.params.specialFrom);
            EXPECT_LE(t.special.back(), c.params.specialTo);
        }
        distinct.insert(t.main);
    }
    // Only with at least 50 tickets and more numbers in range than a ticket holds. Seven of 1..7
    // has a single possible main ticket.
    if (c.expected >= 50 && c.params.mainTo - c.params.mainFrom + 1 > c.params.mainCount) {
        EXPECT_GT(distinct.size(), 1u) << "the tickets are not all the same";
    }
}

// nullopt gives the default count of 10. Two specials from 3..4 can only be 3, 4. A zero count
// still replaces the starting ticket.
INSTANTIATE_TEST_SUITE_P(
    Cases, RandomTickets,
    ::testing::Values(RandomCase{"defaultCount", typeOf(6, 1, 33, 1, 1, 16), std::nullopt, 10, ""},
                      RandomCase{"twoSpecials", typeOf(5, 1, 35, 2, 1, 12), 500, 500, ""},
                      RandomCase{"narrowSpecialRange", typeOf(5, 1, 35, 2, 3, 4), 50, 50, ""},
                      RandomCase{"wholeMainRange", typeOf(7, 1, 7, 1, 1, 16), 50, 50, ""},
                      RandomCase{"zero", typeOf(6, 1, 33, 1, 1, 16), 0, 0, ""},
                      RandomCase{"overLimit", typeOf(6, 1, 33, 1, 1, 16), 50001, 1, kDualLimitMessage}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DualGrid, HeadersFollowTheLabelsAndTheLevelColumn) {
    DualResultSet dual;
    ASSERT_TRUE(dual.append({{1, 2, 3, 4, 5}, {3, 9}, 8}));
    // The headers are 序号, the main label numbered from 1, the special label numbered from 1, and
    // with the last argument true a level column. Numbers show as two digits, and level 8 shows as
    // 八等奖.
    DualResultGrid grid = dualResultGrid(dual, 5, 2, "主号", "副号", true);
    EXPECT_EQ(grid.headers, (std::vector<std::string>{"序号", "主号1", "主号2", "主号3", "主号4", "主号5",
                                                      "副号1", "副号2", "中奖情况"}));
    EXPECT_EQ(grid.rows[0],
              (std::vector<std::string>{"第1条", "01", "02", "03", "04", "05", "03", "09", "八等奖"}));
    grid = dualResultGrid(dual, 5, 1, "红号", "蓝号", false);
    EXPECT_EQ(grid.headers.back(), "蓝号");
    // 1 + 5 + 1 columns: without the level column, the last header is the special label.
    EXPECT_EQ(grid.headers.size(), 7u);
}

TEST(DualResultFiles, RoundTripEditsAndTheLimit) {
    testing::TempDir dir;
    DualResultSet dual;
    ASSERT_TRUE(dual.append({{1, 2, 3, 4, 5, 6}, {16}, 0}));
    ASSERT_TRUE(dual.append({{7, 8, 9, 10, 11, 33}, {1}, 3}));
    EXPECT_TRUE(testing::succeeded(saveDualResults(dir / "dual.txt", dual, 6, 1)));
    // Main then special numbers, each two-digit and followed by a space, with CRLF after each
    // ticket.
    EXPECT_EQ(readFileBytes(dir / "dual.txt").value_or(""),
              "01 02 03 04 05 06 16 \r\n07 08 09 10 11 33 01 \r\n");
    DualResultSet loaded;
    EXPECT_TRUE(testing::succeeded(loadDualResults(dir / "dual.txt", 6, 1, loaded)));
    ASSERT_EQ(loaded.count(), 2);
    EXPECT_EQ(loaded.at(2).main, dual.at(2).main);
    EXPECT_EQ(loaded.at(2).special, dual.at(2).special);
    EXPECT_EQ(dualPrintLines(loaded).size(), 2u);

    // Only two tickets exist, so index 3 gets the select-row message. Successful edits return an
    // empty string.
    EXPECT_EQ(loaded.remove(3), kSelectRowToDeleteMessage);
    EXPECT_EQ(loaded.replace(1, {{2, 3, 4, 5, 6, 7}, {2}, 0}), "");
    EXPECT_EQ(loaded.remove(2), "");
    EXPECT_EQ(loaded.at(1).special, (std::vector<int32_t>{2}));

    std::string big;
    // i runs from 0 through kMaxDualTickets, which is one line over the limit.
    for (int i = 0; i <= kMaxDualTickets; ++i) big += "01 02 03 04 05 06 07 \n";
    ASSERT_TRUE(testing::succeeded(writeFileAtomically(dir / "big.txt", big)));
    EXPECT_EQ(loadDualResults(dir / "big.txt", 6, 1, loaded).error(), kDualLimitMessage);
    EXPECT_EQ(loaded.count(), 1) << "a refused load keeps the set";
    // Fills the set up to kMaxDualTickets, from the one ticket left after the refused load.
    for (int i = loaded.count(); i < kMaxDualTickets; ++i) ASSERT_TRUE(loaded.append({{1}, {1}, 0}));
    EXPECT_FALSE(loaded.append({{1}, {1}, 0})) << "the set holds at most 50,000 tickets";
}

}  // namespace
}  // namespace qorvel
