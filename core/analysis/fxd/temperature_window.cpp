/*
 * Classifies every number as cold, warm or hot by how often it appeared among the latest draws up
 * to a row. The two rule builders pick the main fields or the special fields together with their
 * own period and thresholds from the settings.
 */
#include "analysis/fxd/temperature_window.h"

#include <algorithm>

namespace qorvel {
namespace {

constexpr int kByteMask = 0xFF;
constexpr int kCountCap = 255;

}  // namespace

TemperatureRule mainTemperatureRule(const TypeParams& p, const ColdHotSettings& s) {
    // Main numbers sit in fields 1..MainCount.
    return {1, p.MainCount, p.MainTo, s.qs, s.coldcs, s.hotcs};
}

TemperatureRule specialTemperatureRule(const TypeParams& p, const ColdHotSettings& s) {
    // Special numbers follow the main ones, in fields MainCount + 1..MainCount + SpecialCount.
    return {p.MainCount + 1, p.MainCount + p.SpecialCount, p.SpecialTo, s.f_qs, s.f_coldcs, s.f_hotcs};
}

std::vector<Temperature> temperaturesAt(const t_s_dm& store, const TemperatureRule& rule, int endRow) {
    const int size = std::max(rule.maxNumber, 0);
    std::vector<int> counts(static_cast<std::size_t>(size) + 1, 0);
    const int first = std::max(rule.firstField, 1), last = std::min(rule.lastField, kDrawFields - 1);
    // Only the low byte of the period counts, so a period of 300 counts 44 draws.
    const int draws = rule.period & kByteMask;
    // Walks back from endRow, capped at the history size, until `draws` rows are counted or row 1
    // is passed.
    for (int d = 0, r = std::min(endRow, store.Count()); d < draws && r >= 1; ++d, --r)
        for (int f = first; f <= last; ++f) {
            const int n = store.Row(r).fields[f];
            // Counts stop at 255, and numbers outside 1..maxNumber are skipped.
            if (n >= 1 && n <= size && counts[n] < kCountCap) ++counts[n];
        }
    std::vector<Temperature> kinds(counts.size(), Temperature::Cold);
    // A count up to cold is Cold, below hot Warm, else Hot; with cold 1 and hot 4, counts 1, 3 and
    // 4 give Cold, Warm and Hot. Index 0 stays Cold.
    for (int n = 1; n <= size; ++n)
        kinds[n] = counts[n] <= rule.cold ? Temperature::Cold
                   : counts[n] < rule.hot ? Temperature::Warm
                                          : Temperature::Hot;
    return kinds;
}

}  // namespace qorvel
