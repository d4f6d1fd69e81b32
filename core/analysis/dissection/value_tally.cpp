/*
 * Counts how often each value of a series occurs and how many draws have passed since it last did,
 * in one pass. Each value's record lives in an ordered map, so the result comes out in ascending
 * value order.
 */
#include "core/analysis/dissection/value_tally.h"

#include <map>

namespace qorvel {

ValueTallies tallyValues(const std::vector<int32_t>& series, int64_t low, int64_t high, int maxListed) {
    struct Seen {
        int count = 0;
        int last = -1;
    };
    // Every value is listed only for a non-empty range no wider than maxListed; for example low 1,
    // high 33 and maxListed 49 lists all 33 values, zero counts included.
    const bool everyValue = high >= low && high - low + 1 <= maxListed;
    std::map<int64_t, Seen> seen;
    ValueTallies result;
    const int draws = static_cast<int>(series.size());
    for (int r = 0; r < draws; ++r) {
        const int64_t v = series[static_cast<std::size_t>(r)];
        if (everyValue && (v < low || v > high)) {
            ++result.outside;
            continue;
        }
        Seen& s = seen[v];
        ++s.count;
        s.last = r;
    }
    if (everyValue)
        for (int64_t v = low; v <= high; ++v) seen.try_emplace(v);
    for (const auto& [value, s] : seen)
        result.values.push_back({value, s.count, s.last < 0 ? draws : draws - 1 - s.last});
    return result;
}

}  // namespace qorvel
