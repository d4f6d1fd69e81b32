// Runs split between threads: every thread count gives the results, their order, the pass count and the
// prize counts of a run on one thread.
#include <gtest/gtest.h>

#include <tuple>

#include "core/combos/combo_filter.h"
#include "core/combos/dual_match.h"
#include "core/combos/result_ops.h"
#include "core/combos/work_shares.h"
#include "tests/core/combos/combo_test_support.h"

namespace qorvel {
namespace {

using testing::makeWorkspace;
using testing::plainConditions;
using testing::ticketsOf;
using Tickets = std::vector<std::vector<int>>;

// Five draws, each an issue number, six main numbers of 1..33 and one special. runWith's prize
// check takes the second draw's main numbers, 03 05 12 18 27 33, as the winning ticket.
const std::vector<std::vector<int>> kHistory = {
    {2021001, 1, 5, 10, 15, 20, 25, 4}, {2021002, 3, 5, 12, 18, 27, 33, 7},
    {2021003, 2, 7, 12, 19, 27, 30, 9}, {2021004, 4, 8, 11, 16, 22, 29, 1},
    {2021005, 6, 9, 13, 21, 26, 31, 3},
};

// Compared with the defaulted ==, so two runs agree only if their tickets from before and after
// the prize check, their pass counts and their per-level prize counts are all equal element by
// element.
struct Outcome {
    Tickets tickets;
    int passCount = 0;
    std::vector<int> prize;
    bool operator==(const Outcome&) const = default;
};

// A standard-like set: sums, odd counts, a self-set group and a custom formula over the history; bankers
// and numbers out of play shape the space each thread starts in.
ConditionSet conditionsFor(const std::string& formula, const std::vector<int>& bankers = {},
                           const std::vector<int>& outOfPlay = {}) {
    ConditionSet c = plainConditions(33);
    // A number listed both as a banker and as out of play ends up a banker that is no candidate.
    // In BankersAndGaps that number is 31.
    for (int b : bankers) c.bankers[b] = true;
    for (int x : outOfPlay) c.candidates[x] = false;
    c.setEnabled(25, true);  // 和值
    // The first run keeps sums 80..130 inclusive, which is 51 values.
    for (int v = 80; v <= 130; ++v) c.lists[25].values.push_back(v);
    c.setEnabled(2, true);  // 奇数个数
    c.lists[2].values = {2, 3, 4};
    c.selfSetOn = true;
    c.selfSets = {{{1, 5, 12, 27, 33}, {0, 1, 2}, false}};
    if (!formula.empty()) {
        c.customOn = true;
        c.customs = {{formula, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false}};
    }
    return c;
}

// Each call builds its own workspace and filter, so no state carries over from one thread count to
// the next. Undo snapshots are off for every run.
Outcome runWith(int threads, const ConditionSet& conditions, bool thenContinue) {
    auto ws = makeWorkspace(6, 33, kHistory);
    ComboFilter filter(*ws);
    filter.conditions = conditions;
    RunRequest request;
    request.saveUndoSnapshot = false;
    request.threads = threads;
    RunOutcome outcome = filter.startRun(request);
    EXPECT_EQ(outcome.status, RunStatus::Completed);
    if (thenContinue) {
        // The continued run keeps a narrower sum: its survivors come in the order the moves leave.
        filter.conditions.lists[25].values = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110};
        outcome = filter.continueRun(request);
        EXPECT_EQ(outcome.status, RunStatus::Completed);
    }
    // The tickets are read before the prize check. The check is given the same thread count and
    // may reorder filter.results.
    Outcome result{ticketsOf(filter.results, 6), outcome.passCount, {}};
    result.prize = mainPrizeCheck(filter.results, 6, {3, 5, 12, 18, 27, 33}, threads);
    result.tickets.push_back({});  // marks where the prize check's reordering begins
    // The results are read a second time after the check, so a reordering by the check that
    // depends on the thread count shows up in the comparison.
    for (const auto& t : ticketsOf(filter.results, 6)) result.tickets.push_back(t);
    return result;
}

// leastPassing is a floor on the one-thread pass count, so a case whose conditions keep almost
// nothing cannot pass trivially. BankersAndGaps lowers it to 100 for its narrowed number space.
struct ThreadCase {
    const char* name;
    std::string formula;
    bool thenContinue;
    std::vector<int> bankers = {};
    std::vector<int> outOfPlay = {};
    int leastPassing = 1000;
};

class ThreadedRun : public ::testing::TestWithParam<ThreadCase> {};

TEST_P(ThreadedRun, EveryThreadCountGivesTheOneThreadOutcome) {
    const ThreadCase& c = GetParam();
    const ConditionSet conditions = conditionsFor(c.formula, c.bankers, c.outOfPlay);
    const Outcome single = runWith(1, conditions, c.thenContinue);
    ASSERT_GT(single.passCount, c.leastPassing);
    // Each thread count must reproduce the whole one-thread Outcome, including the order of
    // tickets, not just the same set of tickets.
    for (int threads : {2, 3, 7}) EXPECT_EQ(runWith(threads, conditions, c.thenContinue), single) << threads;
}

// The name field of each case gives its instantiation its name.
INSTANTIATE_TEST_SUITE_P(
    Runs, ThreadedRun,
    ::testing::Values(ThreadCase{"StandardConditions", "", false},
                      ThreadCase{"HistoryFormula", "getylz(z_hz)%10", false},
                      ThreadCase{"ContinuedRun", "z_num1+z_num2", true},
                      // Bankers among the candidates, some numbers out of play and a
                      // banker that is no candidate.
                      ThreadCase{"BankersAndGaps", "", false, {5, 12, 31}, {2, 13, 14, 30, 31}, 100}),
    [](const ::testing::TestParamInfo<ThreadCase>& info) { return std::string(info.param.name); });

TEST(ThreadedRun, ACancelStopsEveryWorkerAndKeepsTheResults) {
    auto ws = makeWorkspace(6, 33, kHistory);
    ComboFilter filter(*ws);
    filter.conditions = plainConditions(33);
    // Candidates 1..10 allow at most C(10,6) = 210 tickets for the first run, which is not
    // cancelled.
    filter.conditions.candidates.fill(false);
    for (int v = 1; v <= 10; ++v) filter.conditions.candidates[v] = true;
    RunRequest request;
    request.saveUndoSnapshot = false;
    request.threads = 3;
    ASSERT_EQ(filter.startRun(request).status, RunStatus::Completed);
    const Tickets before = ticketsOf(filter.results, 6);

    filter.conditions = conditionsFor("getylz(z_hz)");
    // A progress callback that returns false asks the run to stop. The cancelled run must leave
    // the previous run's results exactly as they were.
    request.progress = [](const RunProgress&) { return false; };
    EXPECT_EQ(filter.startRun(request).status, RunStatus::Cancelled);
    EXPECT_EQ(ticketsOf(filter.results, 6), before);
}

// p main tickets and q specials, told apart by their numbers.
std::pair<ResultSet, SpecialResultSet> dualInputs(int p, int q) {
    // Main ticket i starts with i%33+1, (i/33)%33+1 and i/1089+1, followed by 20 25 30. Those
    // three leading fields together fix i, so each index gives a different ticket. For example, i
    // = 2211 gives 1 2 3 20 25 30, the winning main numbers used below.
    ResultSet mains;
    for (int i = 0; i < p; ++i) {
        const int32_t numbers[6] = {i % 33 + 1, i / 33 % 33 + 1, i / 1089 + 1, 20, 25, 30};
        mains.appendNumbers(numbers, 6);
    }
    SpecialResultSet specials;
    for (int j = 0; j < q; ++j) specials.appendNumbers({j % 16 + 1});
    return {std::move(mains), std::move(specials)};
}

TEST(ThreadedDual, MatchingAndThePrizeCheckGiveTheOneThreadTickets) {
    using Case = std::tuple<MatchMode, int, int>;
    for (const auto& [mode, p, q] :
         {Case{MatchMode::AllPairs, 250, 200}, Case{MatchMode::Sequential, 40000, 7}}) {
        const auto [mains, specials] = dualInputs(p, q);
        auto outcomeWith = [&](int threads) {
            // The generator is reseeded with 5 inside the lambda, so any random choice made by
            // match repeats for every thread count.
            std::mt19937 random(5);
            DualResultSet dual;
            const MatchOutcome matched = match(mode, mains, 6, specials, 1, "蓝号", random, dual, threads);
            EXPECT_FALSE(matched.refused) << matched.message;
            // The winning ticket is main numbers 1 2 3 20 25 30 with special 4, so every generated
            // main shares 20 25 30 with it.
            const auto perLevel = dualPrizeCheck(DualPrizeTable::SixOf33PlusOne, dual.tickets(),
                                                 {1, 2, 3, 20, 25, 30}, {4}, threads);
            return std::pair{dual.tickets(), perLevel};
        };
        const auto single = outcomeWith(1);
        ASSERT_EQ(single.first.size(), static_cast<std::size_t>(mode == MatchMode::AllPairs ? p * q : p));
        EXPECT_GT(single.second[1], 0) << "some tickets win, so the order after the check is tested";
        for (int threads : {2, 3, 7}) {
            const auto split = outcomeWith(threads);
            EXPECT_EQ(split.second, single.second) << threads;
            ASSERT_EQ(split.first.size(), single.first.size()) << threads;
            for (std::size_t k = 0; k < split.first.size(); ++k) {
                const DualTicket& a = split.first[k];
                const DualTicket& b = single.first[k];
                // Each ticket must agree in main numbers, special and prize level at the same
                // position, so a difference in order also fails.
                ASSERT_TRUE(a.main == b.main && a.special == b.special && a.level == b.level)
                    << threads << " threads, ticket " << k;
            }
        }
    }
}

TEST(WorkShares, SharesCoverTheItemsInOrder) {
    for (int threads : {1, 2, 3, 7}) {
        int64_t next = 0;
        for (int k = 0; k < threads; ++k) {
            // Each share must start where the previous one ended and must not run backwards, and
            // the last share must end at 1000003. That count is not a multiple of 2, 3 or 7, so
            // with those thread counts the shares cannot all be the same size.
            const auto [first, last] = shareOf(k, threads, 1000003);
            EXPECT_EQ(first, next);
            EXPECT_LE(first, last);
            next = last;
        }
        EXPECT_EQ(next, 1000003);
    }
    EXPECT_EQ(threadsFor(4, 10), 1);  // too few items for a second thread
    // Three requested threads over 2^20 items are granted as asked. A request for 0 threads still
    // yields at least one.
    EXPECT_EQ(threadsFor(3, int64_t{1} << 20), 3);
    EXPECT_GE(threadsFor(0, int64_t{1} << 20), 1);
}

}  // namespace
}  // namespace qorvel
