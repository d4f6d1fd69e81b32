// Random formulas built from the language's pieces and from stray bytes: evaluation always ends, leaves
// the cursor on its draw and the history unchanged, gives the same result twice, and fails only with one
// of the evaluator's own texts.
#include <gtest/gtest.h>

#include <random>
#include <string_view>

#include "core/draws/draw_text.h"
#include "tests/core/engine/evaluator_test_support.h"

namespace qorvel::testing {
namespace {

// Each of the million formulas is evaluated twice. The fixed seed below makes every run draw the
// same formulas and rows, so a failure reproduces from the formula printed with it.
constexpr int kRandomFormulas = 1000000;
// The piece count is drawn uniformly from 0 up to this, so empty formulas are tested too.
constexpr int kMaxPieces = 24;
// Only 40 draws are loaded, which keeps each evaluation cheap and lets offsets such as [-99] run
// past both ends of the history.
constexpr int kHistoryDraws = 40;

// The pieces mix real tokens, unknown names and functions, lone brackets and commas, huge numbers,
// a space, a tab, stray high bytes and a multibyte character. Concatenating them at random gives
// unbalanced and malformed text as well as valid formulas.
const char* const kPieces[] = {
    "z_hz",  "z_num1", "z_num7", "test",   "xyz",     "c_cz_1",     "max(",        "min(",
    "mid(",  "abs(",   "if(",    "getzf(", "getylz(", "getylzzf(",  "getzfylz(",   "getzb(",
    "nope(", "(",      "(",      ")",      ")",       "[",          "]",           "[-1]",
    "[1]",   "[-3]",   "[+2]",   "[-99]",  ",",       ",",          "+",           "-",
    "*",     "/",      "%",      "!",      "&",       "#",          ">",           "<",
    "=",     "0",      "1",      "7",      "42",      "2147483647", "99999999999", " ",
    "a",     "_",      "|",      ":",      "\x80",    "\xff",       "\t",          "中",
};

// Accepts one of the fixed error texts, or any text that ends with the unknown-function suffix.
bool isEvaluatorText(const std::string& e) {
    namespace fe = formula_error;
    for (const char* t :
         {fe::kEmpty, fe::kNumberThenCharacter, fe::kAfterOperator, fe::kAfterOpenGroup, fe::kUnmatchedClose,
          fe::kOffsetUnclosed, fe::kOffsetNotInteger, fe::kFunctionBody, fe::kAfterFunction,
          fe::kDivisionByZero, fe::kTruncationRight, fe::kOutOfRange, fe::kBadStart, fe::kTooDeep})
        if (e == t) return true;
    const std::string_view suffix = fe::kUnknownFunctionSuffix;
    // The size must be strictly greater than the suffix, so the suffix alone, with no name in
    // front, is rejected.
    return e.size() > suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0;
}

TEST(RandomFormulas, EndCleanlyAndLeaveTheHistoryAsItWas) {
    Workspace ws;
    auto draws = sampleSsqDraws();
    ASSERT_GE(draws.size(), static_cast<std::size_t>(kHistoryDraws));
    draws.resize(kHistoryDraws);
    loadDrawsIntoStore(ws.mainStore, draws);
    // These are the serialized bytes of the store before any evaluation. Comparing them at the end
    // shows that a million evaluations wrote nothing to any row.
    const std::string before = ws.mainStore.fileBytes();

    std::mt19937 rng(20240601);
    std::uniform_int_distribution<int> pieceCount(0, kMaxPieces);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    std::uniform_int_distribution<int> row(1, kHistoryDraws);
    for (int i = 0; i < kRandomFormulas; ++i) {
        std::string formula;
        for (int n = pieceCount(rng); n > 0; --n) formula += kPieces[piece(rng)];
        const int r = row(rng);
        // Each formula starts at a random row, so offsets and series functions meet both ends of
        // the history.
        ws.mainStore.setCursor(r);
        auto first = evaluateAt(ws, formula);
        ASSERT_EQ(ws.mainStore.cursor(), r) << formula;
        // The second run uses a new evaluator at the same cursor. Equal ok, value and error show
        // that nothing left by the first run changes the result.
        auto second = evaluateAt(ws, formula);
        ASSERT_EQ(first.ok, second.ok) << formula;
        ASSERT_EQ(first.value, second.value) << formula;
        ASSERT_EQ(first.error, second.error) << formula;
        if (!first.ok) {
            ASSERT_TRUE(isEvaluatorText(first.error)) << formula << " -> " << first.error;
        }
    }
    EXPECT_EQ(ws.mainStore.fileBytes(), before);
    EXPECT_EQ(ws.mainStore.count(), kHistoryDraws);
}

}  // namespace
}  // namespace qorvel::testing
