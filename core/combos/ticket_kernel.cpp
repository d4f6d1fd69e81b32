/*
 * Builds, once per run, the HistoryContext that lets a candidate ticket's indicator values be read
 * from tables, and provides the shape helpers that both the candidate and the history use.
 * HistoryContext::build does four things in order. It reads the last draw, fills the per-number
 * weight tables, and scans every draw once to collect global omissions, the last draw's omission
 * sum and the derived series. It then counts recent appearances to split numbers into cold, warm
 * and hot. OmissionTable turns each collected series into an answer to "how many draws since this
 * value last occurred". makeTicket puts a ticket's numbers in ascending order with their bit set
 * and sum.
 */
#include "core/combos/ticket_kernel.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "core/engine/derived_series.h"
#include "core/engine/indicators.h"

namespace qorvel {
namespace {

// Stands in for the distance to a nearest number when there is none to compare with, so spread and
// skew never exceed 255; a one-number draw has a spread of 255.
constexpr int32_t kNoSecondNumberSpread = 255;
// A series whose values span more than this gets the sorted sparse list instead of a dense table.
constexpr int64_t kLargestOmissionTable = 1 << 16;  // values a dense omission table covers

// Numbers outside 0..63 have no bit, so they drop out of every mask; bitOf(64) is 0.
uint64_t bitOf(int32_t v) {
    return (v >= 0 && v < kNumberTableSize) ? (uint64_t{1} << v) : 0;
}

// A damaged history can hold any 32-bit numbers, so sums and differences are taken in 64 bits and brought
// back to 32 bits the way the indicator engine wraps its values.
int32_t wrapped(int64_t v) {
    // Keeps the low 32 bits of the 64-bit value, so 2^31 comes back as −2^31.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

// The difference is taken in 64 bits so extreme pairs such as INT32_MIN and INT32_MAX cannot
// overflow.
int64_t distance(int32_t a, int32_t b) {
    const int64_t d = int64_t{a} - b;
    return d < 0 ? -d : d;
}

int32_t tailSum(const int32_t* v, int count) {
    int32_t s = 0;
    // The C++ remainder keeps the sign of the number, so a negative number adds a negative tail
    // (−13 gives −3).
    for (int i = 0; i < count; ++i) s += v[i] % 10;
    return s;
}

int32_t plainSum(const int32_t* v, int count) {
    int64_t s = 0;
    for (int i = 0; i < count; ++i) s += v[i];
    return wrapped(s);
}

// Fills the per-number weight tables from the type's thresholds.
void fillWeights(HistoryContext& c) {
    // Applies a rule to every index 0..63 of one table, including numbers outside the type's
    // range.
    auto set = [&](WeightTable t, auto rule) {
        auto& table = c.weights[static_cast<int>(t)];
        for (int v = 0; v < kNumberTableSize; ++v) table[v] = rule(v);
    };
    // build has already given zoneBounds3 at least four entries, so [1] and [2] are the two inner
    // bounds.
    const int b31 = c.zoneBounds3[1], b32 = c.zoneBounds3[2];
    set(WeightTable::Identity, [](int v) { return v; });
    set(WeightTable::Tail, [](int v) { return v % 10; });
    set(WeightTable::Odd, [](int v) { return v % 2 ? v : 0; });
    set(WeightTable::Even, [](int v) { return v % 2 ? 0 : v; });
    set(WeightTable::Prime, [](int v) { return isPrime(v) ? v : 0; });
    set(WeightTable::NotPrime, [](int v) { return isPrime(v) ? 0 : v; });
    set(WeightTable::HighTail, [](int v) { return v % 10 >= 5 ? v % 10 : 0; });
    set(WeightTable::BigHalf, [&](int v) { return v > c.smallBigBound ? v : 0; });
    set(WeightTable::SmallHalf, [&](int v) { return v > c.smallBigBound ? 0 : v; });
    set(WeightTable::Zone3Small, [&](int v) { return v <= b31 ? v : 0; });
    set(WeightTable::Zone3Middle, [&](int v) { return v > b31 && v <= b32 ? v : 0; });
    set(WeightTable::Zone3Big, [&](int v) { return v > b32 ? v : 0; });
    set(WeightTable::Mod3, [](int v) { return v % 3; });
    set(WeightTable::Mod4, [](int v) { return v % 4; });
    set(WeightTable::Mod5, [](int v) { return v % 5; });
    set(WeightTable::Route0, [](int v) { return v % 3 == 0 ? v : 0; });
    set(WeightTable::Route1, [](int v) { return v % 3 == 1 ? v : 0; });
    set(WeightTable::Route2, [](int v) { return v % 3 == 2 ? v : 0; });
}

// The last row before `before` whose main numbers hold v, 0 when none does; for the numbers of a damaged
// draw, which the per-number tables do not cover.
int32_t lastRowHolding(const DrawStore& store, int mainCount, int before, int32_t v) {
    // Walks back from the row before `before` toward row 1; falling through to 0 makes the
    // omission count from the start of the history.
    for (int r = before - 1; r >= 1; --r) {
        // Field 0 is not a main number; the main numbers begin at field 1.
        const int32_t* f = store.row(r).fields.data() + 1;
        if (std::find(f, f + mainCount, v) != f + mainCount) return r;
    }
    return 0;
}

// Global omissions, the last draw's omission sum and the derived series of every draw.
void scanHistory(HistoryContext& c, const DrawStore& store) {
    const int n = c.mainCount;
    // The latest row seen so far that holds each number, with 0 meaning not yet seen.
    std::array<int32_t, kNumberTableSize> lastContaining{};
    std::array<std::vector<int32_t>, kMaxTicketNumbers + 1> positions;
    std::array<std::vector<int32_t>, static_cast<int>(DrawSeries::Count)> series;
    const int32_t* before = nullptr;
    c.previousOmissionSum = 0;
    for (int r = 1; r <= c.draws; ++r) {
        const int32_t* f = store.row(r).fields.data() + 1;
        // The omission sum is needed only for the last draw, T.
        if (r == c.draws) {
            for (int i = 0; i < n; ++i) {
                const int32_t v = f[i];
                // lastContaining is updated only after this row, so it still names the last row
                // before T; with T = 10 and a number last seen in row 7, the omission is 9 − 7 =
                // 2, and a number never seen gives 9.
                const int32_t last =
                    (v >= 0 && v < kNumberTableSize) ? lastContaining[v] : lastRowHolding(store, n, r, v);
                c.previousOmissionSum += (r - 1) - last;
            }
        }
        // Every position from 1 to 7 is recorded whatever N is; positions past N take whatever
        // those fields hold.
        for (int k = 1; k <= kMaxTicketNumbers; ++k) positions[k].push_back(f[k - 1]);
        const int32_t sum = plainSum(f, n);
        const int32_t tails = tailSum(f, n);
        // The first draw has no draw before it, so its skew is 0.
        series[int(DrawSeries::Skew)].push_back(before ? skewOf(f, n, before, n) : 0);
        series[int(DrawSeries::Spread)].push_back(spreadOf(f, n));
        series[int(DrawSeries::Average)].push_back(averageOf(sum, n));
        series[int(DrawSeries::Sum)].push_back(sum);
        series[int(DrawSeries::TailSum)].push_back(tails);
        series[int(DrawSeries::SumTail)].push_back(sum % 10);
        for (int i = 0; i < n; ++i)
            if (f[i] >= 0 && f[i] < kNumberTableSize) lastContaining[f[i]] = r;
        before = f;
    }
    auto& omissions = c.weights[static_cast<int>(WeightTable::GlobalOmission)];
    // Counted against T itself, matching OmissionTable: with T = 10, a number last seen in row 7
    // gets 3 and one never seen gets 10.
    for (int v = 0; v < kNumberTableSize; ++v) omissions[v] = c.draws - lastContaining[v];
    for (int k = 1; k <= kMaxTicketNumbers; ++k) c.positionOmission[k].build(positions[k]);
    for (int s = 0; s < static_cast<int>(DrawSeries::Count); ++s) c.seriesOmission[s].build(series[s]);
}

// Cold, warm and hot numbers by their appearances in the last qs draws.
void classifyTemperature(HistoryContext& c, const DrawStore& store, const ColdHotSettings& s) {
    std::array<int, kNumberTableSize> counts{};
    // Only the low 8 bits of the period count, so a period of 300 becomes 44.
    const int period = s.mainPeriod & 0xFF;
    // Stops at row 1 when the history is shorter than the period.
    for (int d = 0, r = c.draws; d < period && r >= 1; ++d, --r) {
        const auto& f = store.row(r).fields;
        for (int i = 1; i <= c.mainCount; ++i)
            if (f[i] >= 1 && f[i] <= c.mainTo && f[i] < kNumberTableSize && counts[f[i]] < 255)
                ++counts[f[i]];
    }
    c.coldMask = c.warmMask = c.hotMask = 0;
    for (int v = 1; v <= c.mainTo && v < kNumberTableSize; ++v) {
        // With a cold limit of 1 and a hot limit of 4, counts of 0 or 1 are cold, 2 or 3 are warm,
        // and 4 or more are hot; number 0 is never classed.
        if (counts[v] <= s.mainColdLimit)
            c.coldMask |= bitOf(v);
        else if (counts[v] < s.mainHotLimit)
            c.warmMask |= bitOf(v);
        else
            c.hotMask |= bitOf(v);
    }
}

}  // namespace

Ticket makeTicket(const int32_t* numbers, int count) {
    Ticket t;
    // Counts outside 0..7 are clamped, so a negative count gives an empty ticket.
    t.count = std::clamp(count, 0, kMaxTicketNumbers);
    // The enumeration of a run hands its numbers over from the highest down: reversed, they are in order.
    bool descending = true;
    // Only strictly falling numbers take the fast path; equal neighbours fall through to the sort,
    // and a single number counts as falling.
    for (int i = 1; i < t.count && descending; ++i) descending = numbers[i - 1] > numbers[i];
    if (descending) {
        for (int i = 0; i < t.count; ++i) {
            const int32_t v = numbers[t.count - 1 - i];
            t.n[i] = v;
            t.mask |= bitOf(v);
            t.sum += v;
        }
        return t;
    }
    // Insertion sort: at most seven numbers, usually already in order.
    for (int i = 0; i < t.count; ++i) {
        const int32_t v = numbers[i];
        int j = i;
        // Shifts larger numbers one place right until v's slot is found; equal numbers stay in
        // input order.
        for (; j > 0 && t.n[j - 1] > v; --j) t.n[j] = t.n[j - 1];
        t.n[j] = v;
        t.mask |= bitOf(v);
        t.sum += v;
    }
    return t;
}

void OmissionTable::build(const std::vector<int32_t>& series) {
    // draws_ is the series length, so for an empty series `of` answers 0 for every value.
    draws_ = static_cast<int32_t>(series.size());
    lastIndex_.clear();
    sparse_.clear();
    low_ = 0;
    if (series.empty()) return;
    const auto [lo, hi] = std::minmax_element(series.begin(), series.end());
    low_ = *lo;
    // Taken in 64 bits because hi − lo can exceed 32 bits.
    const int64_t span = int64_t{*hi} - *lo + 1;
    if (span > kLargestOmissionTable) {
        // Values of a sane history span a few hundred; a damaged one can hold values anywhere in 32 bits,
        // which a sorted list of the values that occur still answers exactly.
        for (int32_t i = 0; i < draws_; ++i) sparse_.emplace_back(series[i], i + 1);
        // Sorting by value and then by index puts each value's latest index at the end of its run.
        std::sort(sparse_.begin(), sparse_.end());
        // Keep the last index of each value: the final entry of its run.
        auto kept = sparse_.begin();
        for (auto it = sparse_.begin(); it != sparse_.end(); ++it)
            if (std::next(it) == sparse_.end() || std::next(it)->first != it->first) *kept++ = *it;
        sparse_.erase(kept, sparse_.end());
        return;
    }
    // For the series {5, 3, 5}, low_ is 3, lastIndex_ is {2, 0, 3}, and of(5) = 0, of(3) = 1,
    // of(4) = 3 (never occurred).
    lastIndex_.assign(static_cast<std::size_t>(span), 0);
    for (int32_t i = 0; i < draws_; ++i)
        lastIndex_[static_cast<std::size_t>(int64_t{series[i]} - low_)] = i + 1;
}

int32_t OmissionTable::sparseOf(int32_t value) const {
    // Every stored index is at least 1, so searching with index 0 lands on the value's own entry
    // when it is present.
    const auto it = std::lower_bound(sparse_.begin(), sparse_.end(), std::pair<int32_t, int32_t>{value, 0});
    return it != sparse_.end() && it->first == value ? draws_ - it->second : draws_;
}

int32_t OmissionTable::of(int32_t value) const {
    // sparse_ holds entries only when build chose the wide-span path.
    if (!sparse_.empty()) return sparseOf(value);
    const int64_t slot = int64_t{value} - low_;
    if (slot < 0 || slot >= static_cast<int64_t>(lastIndex_.size())) return draws_;
    return draws_ - lastIndex_[static_cast<std::size_t>(slot)];
}

// The largest of each number's distances to its nearest other number; {1, 2, 10} gives nearest
// distances 1, 1, 8 and a spread of 8.
int32_t spreadOf(const int32_t* v, int count) {
    int64_t result = 0;
    for (int i = 0; i < count; ++i) {
        int64_t nearest = kNoSecondNumberSpread;
        for (int j = 0; j < count; ++j)
            if (j != i) nearest = std::min(nearest, distance(v[i], v[j]));
        result = std::max(result, nearest);
    }
    return static_cast<int32_t>(result);
}

// The largest of each number's distances to its nearest number of the previous draw; {3, 20}
// against {1, 18} gives 2. An empty previous draw gives 255.
int32_t skewOf(const int32_t* v, int count, const int32_t* previous, int previousCount) {
    int64_t result = 0;
    for (int i = 0; i < count; ++i) {
        int64_t nearest = kNoSecondNumberSpread;
        for (int j = 0; j < previousCount; ++j) nearest = std::min(nearest, distance(v[i], previous[j]));
        result = std::max(result, nearest);
    }
    return static_cast<int32_t>(result);
}

int32_t averageOf(int32_t sum, int count) {
    if (count <= 0) return 0;
    // trunc(sum / count + 0.5) in exact integer arithmetic; twice the sum may leave 32 bits.
    return wrapped((2 * int64_t{sum} + count) / (2 * int64_t{count}));
}

void HistoryContext::build(const DrawStore& store, const TypeParams& params, const ZoneBounds& zones,
                           const ColdHotSettings& coldHot) {
    draws = store.count();
    // N is clamped to 1..7 whatever the type says.
    mainCount = std::clamp(params.mainCount, 1, kMaxTicketNumbers);
    mainFrom = params.mainFrom;
    mainTo = params.mainTo;
    zoneBounds3 = zones.forCount(3);
    // Without configured third bounds, the range is split evenly; a maximum of 33 gives 0, 11, 22,
    // 33.
    if (zoneBounds3.size() < 4) zoneBounds3 = {0, mainTo / 3, 2 * mainTo / 3, mainTo};
    const auto& two = zones.forCount(2);
    // Without configured halves, a maximum of 33 gives a bound of 16.
    smallBigBound = two.size() >= 2 ? two[1] : mainTo / 2;
    bigCountThreshold = (mainTo - mainFrom + 1) / 2;

    previous.fill(0);
    previousMask = 0;
    // With no draws, previous stays all zeros, so each previousDistance[v] is just v.
    if (draws >= 1) previous = store.row(draws).fields;
    for (int i = 1; i <= mainCount && draws >= 1; ++i) previousMask |= bitOf(previous[i]);
    for (int v = 0; v < kNumberTableSize; ++v) {
        int64_t nearest = kNoSecondNumberSpread;
        for (int i = 1; i <= mainCount; ++i) nearest = std::min(nearest, distance(v, previous[i]));
        previousDistance[v] = static_cast<int32_t>(nearest);
    }
    previousSum = plainSum(previous.data() + 1, mainCount);
    previousTailSum = tailSum(previous.data() + 1, mainCount);

    // fillWeights reads zoneBounds3 and smallBigBound, so it must follow their setup above.
    fillWeights(*this);
    scanHistory(*this, store);
    classifyTemperature(*this, store, coldHot);
}

}  // namespace qorvel
