// The direct computation of the filter's indicator values against the indicator engine and the formula
// evaluator, over many tickets and several histories. The filter relies on the two giving identical
// values; a code the engine does not know yet (−999) is reported and the test skipped.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "core/combos/candidate_check.h"
#include "core/combos/fast_formula.h"
#include "core/draws/draw_text.h"
#include "core/engine/formula.h"
#include "core/engine/indicators.h"
#include "core/text/file_io.h"
#include "tests/core/combos/combo_test_support.h"
#include "tests/core/test_support.h"

namespace qorvel {
namespace {

// One row of the DirectAgainstEngine suite. It sets the game shape (n main numbers of
// 1..maxNumber, then specials of 1..specialTo), names the sample file, says how many leading draws
// to keep and gives draw text to append. name becomes the test-name suffix.
struct HistoryCase {
    const char* name;
    const char* sample;  // file below the sample folder, or "" for no history
    int n, maxNumber, specials, specialTo;
    int keepDraws;          // 0: all
    const char* tail = "";  // draws appended after the sample, as history text
};

// Draws of a damaged store: numbers anywhere in 32 bits, so sums, differences and distances against them
// leave 32 bits unless they are taken wider.
constexpr const char* kDamagedDraws =
    "2099001 2147483647 -2147483648 2000000000 -2000000000 1 33 16\n"
    "2099002 -2147483648 2147483647 -1 0 2147483647 2147483647 -5\n"
    "2099003 -2147483648 5 9 12 20 30 1\n";

// The full ssq sample, its first three draws and its first draw alone, no history at all, a
// five-number game with two specials, and the full ssq sample followed by kDamagedDraws.
const HistoryCase kHistories[] = {
    {"ssq_all", "ssq.txt", 6, 33, 1, 16, 0}, {"ssq_three", "ssq.txt", 6, 33, 1, 16, 3},
    {"ssq_one", "ssq.txt", 6, 33, 1, 16, 1}, {"empty", "", 6, 33, 1, 16, 0},
    {"dlt_all", "dlt.txt", 5, 35, 2, 12, 0}, {"ssq_damaged", "ssq.txt", 6, 33, 1, 16, 0, kDamagedDraws},
};

// Params and zone bounds always follow h. Draws are loaded only when a sample is named, so "empty"
// keeps the store a fresh Workspace starts with. The tail is appended after keepDraws has
// truncated the sample, so the damaged draws are never cut off.
std::unique_ptr<Workspace> workspaceFor(const HistoryCase& h) {
    auto ws = std::make_unique<Workspace>();
    ws->params.mainCount = h.n;
    ws->params.mainTo = h.maxNumber;
    ws->params.specialCount = h.specials;
    ws->params.specialTo = h.specialTo;
    ws->zones = buildZoneBounds(h.maxNumber);
    ws->coldHot = ColdHotSettings{};
    if (*h.sample) {
        auto bytes = readFileBytes(std::string(QORVEL_SAMPLE_DIR) + "/" + h.sample);
        // A file that cannot be read is parsed as empty text through value_or("").
        auto draws = parseDrawText(bytes.value_or(""), ws->params)->draws;
        if (h.keepDraws > 0) draws.resize(static_cast<std::size_t>(h.keepDraws));
        const Result<ParsedDrawText> tail = parseDrawText(h.tail, ws->params);
        for (const DrawFields& d : tail->draws) draws.push_back(d);
        loadDrawsIntoStore(ws->mainStore, draws);
    }
    return ws;
}

// Gives count tickets plus two fixed ones, count + 2 in all. Each random ticket is the first n
// entries of 1..maxNumber after a fresh shuffle, so no number repeats within a ticket. The fixed
// seed makes every run see the same tickets. The last two are the extremes: for n = 6, maxNumber =
// 33, they are 1..6 and 33, 32, 31, 30, 29, 28.
std::vector<Ticket> sampleTickets(int n, int maxNumber, int count) {
    std::mt19937 random(20240611);
    std::vector<Ticket> out;
    std::vector<int32_t> all;
    for (int v = 1; v <= maxNumber; ++v) all.push_back(v);
    for (int k = 0; k < count; ++k) {
        std::shuffle(all.begin(), all.end(), random);
        out.push_back(makeTicket(all.data(), n));
    }
    std::vector<int32_t> low, high;
    for (int i = 0; i < n; ++i) {
        low.push_back(i + 1);
        high.push_back(maxNumber - i);
    }
    out.push_back(makeTicket(low.data(), n));
    out.push_back(makeTicket(high.data(), n));
    return out;
}

// Places the ticket as the store's last row the way the filter does, runs f, removes the row.
template <typename F>
auto withCandidateRow(Workspace& ws, const Ticket& t, F f) {
    // The count grows first, so mutableRow(draws + 1) addresses the new last row. The row is
    // cleared so no fields from an earlier candidate remain beyond t.count. The cursor is pointed
    // at the row before f runs, and the count is restored afterwards.
    const int draws = ws.mainStore.count();
    ws.mainStore.setCount(draws + 1);
    DrawRecord& row = ws.mainStore.mutableRow(draws + 1);
    row = DrawRecord{};
    row.fields[0] = kCandidateIssue;
    for (int i = 0; i < t.count; ++i) row.fields[i + 1] = t.n[i];
    ws.mainStore.setCursor(draws + 1);
    auto result = f();
    ws.mainStore.setCount(draws);
    return result;
}

// Space-separated numbers, each followed by a space, used only in failure messages.
std::string text(const Ticket& t) {
    std::string s;
    for (int i = 0; i < t.count; ++i) s += std::to_string(t.n[i]) + " ";
    return s;
}

class DirectAgainstEngine : public ::testing::TestWithParam<HistoryCase> {};

// The context is built once from the history without any candidate, and each compiled direct form
// is read against it. The engine instead sees the candidate appended as a real row. This runs for
// 302 tickets and every condition code.
TEST_P(DirectAgainstEngine, EveryConditionCodeGivesTheEngineValue) {
    const HistoryCase& h = GetParam();
    auto ws = workspaceFor(h);
    HistoryContext context;
    context.build(ws->mainStore, ws->params, ws->zones, ws->coldHot);
    std::set<std::string> unknownToEngine;
    int mismatches = 0;
    for (const Ticket& t : sampleTickets(h.n, h.maxNumber, 300)) {
        for (const ConditionInfo& info : conditionTable()) {
            // Codes whose isRange() holds are left out of the comparison.
            if (info.isRange()) continue;
            auto direct = compileDirect(info.indicatorCode, context);
            // Every remaining code must compile, or this history case stops here.
            ASSERT_TRUE(direct) << info.indicatorCode;
            const int32_t mine = directValue(*direct, t, context);
            const int32_t engine =
                withCandidateRow(*ws, t, [&] { return indicatorValue(*ws, info.indicatorCode); });
            // A code the engine answers with kUnknownIndicator while the direct form gives a value
            // is collected rather than counted. If both sides give kUnknownIndicator, they compare
            // equal and pass.
            if (engine == kUnknownIndicator && mine != kUnknownIndicator) {
                unknownToEngine.insert(info.indicatorCode);
                continue;
            }
            // mismatches grows only when the values differ, and only the first 20 differences
            // produce a message.
            if (mine != engine && ++mismatches <= 20)
                ADD_FAILURE() << info.indicatorCode << " for " << text(t) << ": direct " << mine
                              << ", engine " << engine;
        }
    }
    if (!unknownToEngine.empty()) {
        std::string names;
        for (const auto& c : unknownToEngine) names += c + " ";
        GTEST_SKIP() << "the indicator engine does not know yet: " << names;
    }
}

TEST_P(DirectAgainstEngine, SimpleFormulasGiveTheEvaluatorValue) {
    const HistoryCase& h = GetParam();
    auto ws = workspaceFor(h);
    HistoryContext context;
    context.build(ws->mainStore, ws->params, ws->zones, ws->coldHot);
    // Arithmetic, comparison and the = and # forms. Each is compiled once per history, then
    // checked on 102 tickets.
    const char* formulas[] = {"z_hz%3",          "z_num1+z_num2*2", "z_ac>5",
                              "z_hzyl/7-z_cmgs", "xc61%4=1",        "100-z_ylhz#0"};
    for (const char* f : formulas) {
        auto direct = DirectFormula::compile(f, context);
        ASSERT_TRUE(direct) << f;
        for (const Ticket& t : sampleTickets(h.n, h.maxNumber, 100)) {
            const auto mine = direct->value(t, context);
            ASSERT_TRUE(mine);
            int32_t engine = 0;
            // engine is captured by reference and filled inside the lambda, and the lambda returns
            // only the success flag.
            const bool ok = withCandidateRow(*ws, t, [&] { return evaluateFormula(*ws, f, engine); });
            ASSERT_TRUE(ok) << f;
            EXPECT_EQ(*mine, engine) << f << " for " << text(t);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Histories, DirectAgainstEngine, ::testing::ValuesIn(kHistories),
                         [](const auto& info) { return std::string(info.param.name); });

// Both paths of CheckCandidate over a whole (reduced) space: the same survivors in the same order.
TEST(DirectAgainstStore, RunsKeepTheSameTickets) {
    // One filter runs twice with the same conditions, changing only evaluationPath. The survivors
    // must match exactly, including their order.
    auto ws = workspaceFor(kHistories[0]);
    ComboFilter filter(*ws);
    ConditionSet& c = filter.conditions;
    c.candidates.fill(false);
    for (int v = 1; v <= 33; v += 2) c.candidates[v] = true;  // 17 odd numbers: 12,376 tickets
    // With 2 and 20 there are nineteen candidate numbers, and six of nineteen is 27,132
    // combinations.
    c.candidates[2] = c.candidates[20] = true;
    // Ids paired with their initial value lists. The empty lists are filled by the loops below,
    // for example id 25 accepting 60..140.
    const std::pair<int, std::vector<int32_t>> lists[] = {
        {25, {}},    {2, {4, 5, 6}},  {15, {6, 7, 8, 9, 10}},
        {6, {0, 1}}, {39, {1, 2, 3}}, {131, {}},
        {121, {}},   {27, {}},        {128, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {49, {}},
    };
    for (const auto& [id, values] : lists) {
        c.setEnabled(id, true);
        c.lists[id].values = values;
    }
    for (int v = 60; v <= 140; ++v) c.lists[25].values.push_back(v);
    for (int v = 0; v <= 60; ++v) c.lists[131].values.push_back(v);
    for (int v = 0; v <= 20; ++v) c.lists[121].values.push_back(v);
    for (int v = 0; v <= 60; ++v) c.lists[27].values.push_back(v);
    for (int v = 0; v <= 40; ++v) c.lists[49].values.push_back(v);
    c.lists[6].tolerant = c.lists[39].tolerant = true;
    c.totalTolerance = {true, 0, 1};
    c.customOn = true;
    c.customs = {{"z_hz%3", {0, 1}, false}, {"max(z_num1,z_num2)", {1, 3, 5, 7, 9}, true}};

    RunRequest request;
    request.saveUndoSnapshot = false;
    filter.evaluationPath = EvaluationPath::Direct;
    ASSERT_EQ(filter.startRun(request).status, RunStatus::Completed);
    // Copied out before the second run so that the two lists can be compared.
    const auto direct = testing::ticketsOf(filter.results, 6);
    filter.evaluationPath = EvaluationPath::ThroughStore;
    ASSERT_EQ(filter.startRun(request).status, RunStatus::Completed);
    const auto store = testing::ticketsOf(filter.results, 6);
    // Without this, two empty result lists would also compare equal.
    EXPECT_FALSE(direct.empty());
    EXPECT_EQ(direct, store);
}

}  // namespace
}  // namespace qorvel
