// Mutated copies of the files the filter page and the online update read: the removal list (滤除组号),
// the main, special and dual result files and the online-update document. Whatever a mutant holds, the
// reader either refuses it with a message and changes nothing, or takes it as it is and keeps every
// number inside the range its owner can hold. A few hundred mutants a kind run in well under a second.
#include "tests/core/mutation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/combos/dual_match.h"
#include "core/combos/result_file.h"
#include "core/combos/result_ops.h"
#include "core/combos/special_filter.h"
#include "core/draws/online_update.h"
#include "core/text/file_io.h"
#include "core/text/gbk.h"
#include "core/text/number_text.h"
#include "tests/core/draws/history_fixture.h"

namespace qorvel {
namespace {

using testing::Mutator;
using testing::TempDir;

// Each test loops this many times. With its fixed Mutator seed, the same mutants come back on
// every run.
constexpr int kMutants = 400;

// Six tickets of six two-digit numbers, as the page saves them.
constexpr const char* kMainResults =
    "01 02 03 04 05 06 \r\n07 08 09 10 11 12 \r\n03 09 15 21 27 33 \r\n"
    "02 04 06 08 10 12 \r\n05 10 15 20 25 30 \r\n13 17 19 23 29 31 \r\n";
// Each line holds six main numbers followed by one special number, matching the 6 and 1 passed to
// loadDualResults.
constexpr const char* kDualResults =
    "01 02 03 04 05 06 07 \r\n08 09 10 11 12 13 16 \r\n21 22 23 24 25 26 01 \r\n";
// Two numbers per line, loaded with a count of 2.
constexpr const char* kSpecialResults = "01 02 \r\n03 16 \r\n07 09 \r\n";

// Counts the lines holding anything besides spaces, tabs and carriage returns; a successful load
// must yield exactly one ticket for each of them, and blank lines yield none.
std::size_t ticketLines(std::string_view text) {
    std::size_t lines = 0;
    for (const std::string& line : readGbkLines(text))
        if (line.find_first_not_of(" \t\r") != std::string::npos) ++lines;
    return lines;
}

// A refusal must name where it stopped (the " 第" part) and end with the text saying nothing was
// loaded.
bool refusedWithALineNumber(const Status& status) {
    return status.error().find(" 第") != std::string::npos && status.error().ends_with("未载入任何组号");
}

TEST(Mutation, ResultFilesAreLoadedAsTheyAreOrRefusedWhole) {
    TempDir dir;
    Mutator mutator(24);
    for (int run = 0; run < kMutants; ++run) {
        const std::string main = mutator.mutate(kMainResults);
        ASSERT_TRUE(testing::succeeded(writeFileAtomically(dir / "main.txt", main)));
        ResultSet results;
        // A single preloaded ticket shows a refusal left the set alone, since the count must stay
        // 1. On success the count equals the mutant's ticket lines, so a load replaces this ticket
        // rather than adding to it.
        results.appendNumbers(std::vector<int32_t>{1, 2, 3, 4, 5, 6}.data(), 6);
        const Status loaded = loadMainResults(dir / "main.txt", 6, results);
        if (!loaded) {
            EXPECT_TRUE(refusedWithALineNumber(loaded)) << loaded.error();
            EXPECT_EQ(results.count(), 1) << main;
            continue;
        }
        EXPECT_EQ(static_cast<std::size_t>(results.count()), ticketLines(main)) << main;
        for (int k = 1; k <= results.count(); ++k)
            for (int i = 0; i < 6; ++i) EXPECT_LE(results.slot(k).bytes[i], kMaxResultNumber) << main;
    }
}

TEST(Mutation, SpecialAndDualResultFilesAreLoadedAsTheyAreOrRefusedWhole) {
    TempDir dir;
    Mutator mutator(5);
    for (int run = 0; run < kMutants; ++run) {
        const std::string special = mutator.mutate(kSpecialResults);
        ASSERT_TRUE(testing::succeeded(writeFileAtomically(dir / "special.txt", special)));
        SpecialResultSet groups;
        const Status loadedSpecial = loadSpecialResults(dir / "special.txt", 2, groups);
        if (!loadedSpecial) {
            EXPECT_TRUE(refusedWithALineNumber(loadedSpecial)) << loadedSpecial.error();
            EXPECT_EQ(groups.count(), 0);
        } else {
            EXPECT_EQ(static_cast<std::size_t>(groups.count()), ticketLines(special)) << special;
            for (int k = 1; k <= groups.count(); ++k)
                for (int32_t v : groups.numbers(k, 2))
                    EXPECT_TRUE(v >= 0 && v <= kMaxResultNumber) << special;
        }

        const std::string dual = mutator.mutate(kDualResults);
        ASSERT_TRUE(testing::succeeded(writeFileAtomically(dir / "dual.txt", dual)));
        DualResultSet tickets;
        const Status loadedDual = loadDualResults(dir / "dual.txt", 6, 1, tickets);
        if (!loadedDual) {
            EXPECT_TRUE(refusedWithALineNumber(loadedDual)) << loadedDual.error();
            EXPECT_EQ(tickets.count(), 0);
            continue;
        }
        EXPECT_EQ(static_cast<std::size_t>(tickets.count()), ticketLines(dual)) << dual;
        for (const DualTicket& t : tickets.tickets()) {
            for (int32_t v : t.main) EXPECT_TRUE(v >= 0 && v <= kMaxResultNumber) << dual;
            for (int32_t v : t.special) EXPECT_TRUE(v >= 0 && v <= kMaxResultNumber) << dual;
        }
    }
}

TEST(Mutation, TheRemovalListRemovesListedTicketsOrNothing) {
    Mutator mutator(22);
    std::vector<std::vector<int32_t>> tickets;
    // Parses each saved line of kMainResults with six numbers. The trailing space before each line
    // end must parse, since the result is dereferenced unchecked.
    for (const std::string& line : readGbkLines(kMainResults)) tickets.push_back(*parseResultLine(line, 6));
    for (int run = 0; run < kMutants; ++run) {
        ResultSet results;
        for (const auto& t : tickets) results.appendNumbers(t.data(), 6);
        // The unmutated list names the first and third tickets plus one that is not held, so
        // mutants may add, lose or alter matches.
        const std::string list = mutator.mutate("01 02 03 04 05 06\n03 09 15 21 27 33\n40 41 42 43 44 45");
        const RemovalOutcome outcome = removeListedCombinations(results, readGbkLines(list), 6);
        // A non-empty message means the whole list was refused: nothing may be removed and all six
        // tickets stay.
        if (!outcome.message.empty()) {
            EXPECT_TRUE(outcome.message.starts_with("第")) << outcome.message;
            EXPECT_EQ(outcome.removed, 0);
            EXPECT_EQ(results.count(), static_cast<int>(tickets.size()));
            continue;
        }
        // Every ticket is either kept or counted as removed; none vanish and none are added.
        EXPECT_EQ(results.count() + outcome.removed, static_cast<int>(tickets.size())) << list;
        // What is left is the original tickets in their order, none of them marked.
        std::size_t next = 0;
        for (int k = 1; k <= results.count(); ++k) {
            const std::vector<int32_t> kept(results.slot(k).bytes.begin(), results.slot(k).bytes.begin() + 6);
            while (next < tickets.size() && tickets[next] != kept) ++next;
            ASSERT_LT(next++, tickets.size()) << list;
            EXPECT_EQ(results.slot(k).hits(6), 0);
        }
    }
}

std::string updateDocument() {
    // Each setting line has the form key:value:key.
    std::string text = "打开网页:是:打开网页\r\n20提示:新数据:20提示\r\n公共提示:好运:公共提示\r\n";
    text += "20下载地址:http://example.invalid/a.zip$:20下载地址\r\n";
    for (int n = 1; n <= 6; ++n) {
        // Six draw lines for issues 2020001..2020006. Draw n holds n, n+4, …, n+20 and the special
        // number n % 16 + 1; for n = 6 that is 6, 10, 14, 18, 22, 26 and 7, all inside the ranges
        // checked below.
        text += drawLineKey(n) + std::to_string(2020000 + n);
        for (int x : {n, n + 4, n + 8, n + 12, n + 16, n + 20, n % 16 + 1}) text += twoDigitText(x);
        text += "\r\n";
    }
    return text;
}

// After any document the history stays sorted by issue, without repeats, and every draw it gained holds
// numbers inside the type's ranges.
TEST(Mutation, TheOnlineUpdateAddsOnlySoundDrawsFromAnyDocument) {
    // The document is converted to GBK before mutation, so the edits hit GBK bytes, as in a
    // downloaded file.
    const std::string document = utf8ToGbk(updateDocument());
    Mutator mutator(2020);
    for (int run = 0; run < kMutants; ++run) {
        // The history starts with the first two issues the document also lists, so an unmutated
        // document overlaps it.
        testing::HistoryFixture h({{2020001, 1, 5, 9, 13, 17, 21, 2}, {2020002, 2, 6, 10, 14, 18, 22, 3}});
        MemorySettingsStore settings;
        const std::string mutant = mutator.mutate(document);
        const OnlineUpdateResult result = applyUpdateDocument(h.ws, mutant, &settings);
        const DrawStore& store = h.ws.mainStore;
        // The store grows by exactly the number of draws the update reports as added.
        EXPECT_EQ(store.count(), 2 + result.added);
        for (int r = 1; r <= store.count(); ++r) {
            const DrawFields& f = store.row(r).fields;
            if (r > 1) {
                // Strictly increasing issues mean the rows are sorted and no issue appears twice.
                EXPECT_LT(store.row(r - 1).fields[0], f[0]) << mutant;
            }
            // Issue numbers stay at 1 or above and below kCandidateIssue.
            EXPECT_TRUE(f[0] >= 1 && f[0] < kCandidateIssue) << mutant;
            for (int i = 1; i <= 6; ++i) EXPECT_TRUE(f[i] >= 1 && f[i] <= 33) << mutant;
            EXPECT_TRUE(f[7] >= 1 && f[7] <= 16) << mutant;
        }
        EXPECT_EQ(h.fileDraws(7), h.draws(7));
    }
}

}  // namespace
}  // namespace qorvel
