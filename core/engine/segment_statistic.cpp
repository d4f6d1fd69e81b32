/*
 * Computes one statistic of the value column over a run of draws, given either as a list of values
 * or collected from a DrawStore by walking back from one issue. Means use half-to-even rounding,
 * and sums wrap to 32 bits.
 */
#include "core/engine/segment_statistic.h"

#include <algorithm>
#include <map>
#include <vector>

namespace qorvel {
namespace {

int32_t wrap(int64_t v) {
    // Keeps the low 32 bits as a signed value, so a sum beyond the int32 range wraps around.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

}  // namespace

int64_t roundHalfToEven(int64_t num, int64_t den) {
    int64_t q = num / den;
    const int64_t r = num % den;
    const int64_t twice = 2 * (r < 0 ? -r : r);
    const int64_t away = num < 0 ? -1 : 1;
    // Division truncates toward zero and r takes num's sign, so doubling |r| against den decides
    // the rounding: 7/2 gives q 3 and twice 2 == den with q odd, so 4; 5/2 stays 2; −7/2 gives −4.
    if (twice > den || (twice == den && q % 2 != 0)) q += away;
    return q;
}

int32_t segmentStatistic(std::string_view kind, std::span<const int32_t> values) {
    if (values.empty()) return 0;
    const int64_t count = static_cast<int64_t>(values.size());
    int64_t sum = 0;
    for (int32_t v : values) sum += v;
    if (kind == kSegmentSum) return wrap(sum);
    if (kind == kSegmentMean) return wrap(roundHalfToEven(sum, count));
    if (kind == kSegmentMaximum) return *std::max_element(values.begin(), values.end());
    if (kind == kSegmentMinimum) return *std::min_element(values.begin(), values.end());
    if (kind == kSegmentMeanAmplitude) {
        // Fewer than two values have no neighbouring differences.
        if (count < 2) return 0;
        int64_t amplitudes = 0;
        for (std::size_t i = 1; i < values.size(); ++i) {
            const int64_t d = static_cast<int64_t>(values[i]) - values[i - 1];
            amplitudes += d < 0 ? -d : d;
        }
        // Mean of absolute neighbour differences: values 3, 8, 6 give (5 + 2) / 2 = 3.5, which
        // rounds to 4.
        return wrap(roundHalfToEven(amplitudes, count - 1));
    }
    if (kind == kSegmentRepeats) {
        // Every draw whose value occurs more than once in the run counts.
        std::map<int32_t, int32_t> occurrences;
        for (int32_t v : values) ++occurrences[v];
        int32_t repeats = 0;
        for (const auto& [value, n] : occurrences)
            if (n > 1) repeats += n;
        return repeats;
    }
    return 0;
}

int32_t segmentStatistic(const DrawStore& store, std::string_view kind, int32_t fromIssue, int32_t toIssue) {
    int r = store.keyRowOfIssue(fromIssue);
    if (r == 0) return 0;
    std::vector<int32_t> values{store.row(r).value};
    // Steps to earlier rows while the issue is not below toIssue and the row just taken was not
    // toIssue's. For issues 100..105, from 105 to 103 it collects 105, 104 and 103.
    for (--r; r >= 1 && store.row(r).fields[0] >= toIssue && store.row(r + 1).fields[0] != toIssue; --r)
        values.push_back(store.row(r).value);
    return segmentStatistic(kind, values);
}

}  // namespace qorvel
