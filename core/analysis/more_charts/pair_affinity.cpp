/*
 * Turns a "近" or "自定义" choice into a range of store rows. It then counts how often each pair of
 * main numbers shares a draw in that range and sorts the pairs into 相生 and 相克 lists by two limits.
 * pairAffinity fills the count table and both lists in one pass, and PairAffinity's accessors read
 * them back. pairCellTable wraps those accessors in a lambda that holds a reference, so its table
 * is usable only while the affinity lives.
 */
#include "core/analysis/more_charts/pair_affinity.h"

#include <algorithm>
#include <optional>

#include "core/text/number_text.h"

namespace qorvel {

namespace {

// Guards every index into the 50 × 50 count table; a value outside 0 … 49, such as one from a
// damaged draw, is skipped rather than written out of range.
bool countable(int n) {
    return n >= 0 && n <= kPairHighestNumber;
}

}  // namespace

int nearChoiceDraws(std::string_view choice, int drawCount) {
    const std::string_view text = trimBlanks(choice);
    if (text == kAllDrawsChoice) return drawCount;
    const std::optional<int> n = parseWholeNumber(text);
    // A negative or unparsable text yields −1, which nearDrawsRange turns into an empty range.
    return n && *n >= 0 ? *n : -1;
}

PairDrawRange nearDrawsRange(const DrawStore& store, std::string_view choice) {
    // Capping at the store size lets a long choice cover the whole history: "50" on 120 draws
    // gives rows 71 … 120, and "300" gives rows 1 … 120.
    const int n = std::min(nearChoiceDraws(choice, store.count()), store.count());
    // Covers −1 from an invalid choice, "0" and an empty store alike.
    if (n <= 0) return {};
    return {store.count() - n + 1, store.count()};
}

PairDrawRange customDrawsRange(const DrawStore& store, int fromIssue, int toIssue) {
    const int from = store.keyRowOfIssue(fromIssue);
    const int to = store.keyRowOfIssue(toIssue);
    // Rows are 1-based and 0 means the issue was not found, so a missing issue and a reversed
    // range both give the empty default.
    if (from == 0 || to == 0 || to < from) return {};
    return {from, to};
}

std::string customRangeText(int fromPosition, int toPosition) {
    // Both ends count, so positions 10 and 19 give "共10期".
    return "共" + std::to_string(toPosition - fromPosition + 1) + "期";
}

PairKind pairKind(int count, int affineLimit, int hostileLimit) {
    // Both comparisons are strict. With the defaults 5 and 1, a count of 6 is affine, 0 is
    // hostile, and 1 … 5 are neutral.
    if (count > affineLimit) return PairKind::Affine;
    if (count < hostileLimit) return PairKind::Hostile;
    return PairKind::Neutral;
}

std::string pairListLine(int a, int b, int count) {
    return twoDigitText(a) + ":" + twoDigitText(b) + "==>" + std::to_string(count) + "次";
}

std::string affineCountText(int lines) {
    return "相生[" + std::to_string(lines) + "]";
}
std::string hostileCountText(int lines) {
    return "相克[" + std::to_string(lines) + "]";
}

int PairAffinity::countOf(int a, int b) const {
    if (!countable(a) || !countable(b)) return 0;
    return count[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
}

std::string PairAffinity::cellText(int a, int b) const {
    // The counting loop also fills the diagonal, so it is blanked here together with everything
    // outside 1 … highest.
    if (a == b || a < 1 || b < 1 || a > highest || b > highest) return {};
    return std::to_string(countOf(a, b));
}

PairKind PairAffinity::kindOf(int a, int b) const {
    if (a == b || a < 1 || b < 1 || a > highest || b > highest) return PairKind::Neutral;
    return pairKind(countOf(a, b), affineLimit, hostileLimit);
}

PairAffinity pairAffinity(const DrawStore& store, const TypeParams& params, PairDrawRange range,
                          int affineLimit, int hostileLimit) {
    PairAffinity result;
    result.highest = std::clamp(params.mainTo, 0, kPairHighestNumber);
    result.affineLimit = affineLimit;
    result.hostileLimit = hostileLimit;
    // Clamping to the store means an oversized range reads only existing rows. When last < first
    // the loop does not run and draws stays 0.
    const int first = std::max(range.first, 1);
    const int last = std::min(range.last, store.count());
    // Field 0 is not a main number, so the main numbers sit in fields 1 … mainCount; the cap keeps
    // those indexes inside the record.
    const int mainCount = std::clamp(params.mainCount, 0, kDrawFields - 1);
    // Every ordered pair of positions, a position with itself included, so count[a][b] and count[b][a]
    // both gain one for each draw holding a and b.
    for (int r = last; r >= first; --r) {
        const DrawFields& fields = store.row(r).fields;
        for (int i = 1; i <= mainCount; ++i) {
            if (!countable(fields[static_cast<std::size_t>(i)])) continue;
            for (int j = 1; j <= mainCount; ++j) {
                if (!countable(fields[static_cast<std::size_t>(j)])) continue;
                ++result.count[static_cast<std::size_t>(fields[static_cast<std::size_t>(i)])]
                              [static_cast<std::size_t>(fields[static_cast<std::size_t>(j)])];
            }
        }
        // Counts every row read, including one whose numbers were all skipped.
        ++result.draws;
    }
    // Walking b outward and a below it lists each unordered pair once, although the table holds it
    // twice, in the order the lists promise. Numbers above highest are counted but never listed.
    for (int b = 1; b <= result.highest; ++b) {
        for (int a = 1; a < b; ++a) {
            const int n = result.countOf(a, b);
            switch (pairKind(n, affineLimit, hostileLimit)) {
                case PairKind::Affine:
                    result.affine.push_back(pairListLine(a, b, n));
                    break;
                case PairKind::Hostile:
                    result.hostile.push_back(pairListLine(a, b, n));
                    break;
                case PairKind::Neutral:
                    break;
            }
        }
    }
    return result;
}

CellTable pairCellTable(const PairAffinity& affinity) {
    constexpr Colour kAffineBackground = rgbColour(255, 0, 0);
    constexpr Colour kHostileBackground = rgbColour(0, 128, 0);
    constexpr Colour kNeutralBackground = rgbColour(209, 254, 254);
    CellTable cells;
    cells.rows = cells.columns = affinity.highest;
    for (int n = 1; n <= affinity.highest; ++n) cells.columnCaptions.push_back(std::to_string(n));
    cells.rowCaptions = cells.columnCaptions;
    cells.captionBackground = rgbColour(255, 203, 179);
    cells.centred = true;
    // The lambda captures the affinity by reference, which is why the affinity must outlive the
    // returned table.
    cells.cell = [&affinity](int row, int column) {
        const int a = row + 1, b = column + 1;
        const PairKind kind = affinity.kindOf(a, b);
        const Colour background = kind == PairKind::Affine    ? kAffineBackground
                                  : kind == PairKind::Hostile ? kHostileBackground
                                                              : kNeutralBackground;
        return TableCell{affinity.cellText(a, b), background, kBlack};
    };
    return cells;
}

}  // namespace qorvel
