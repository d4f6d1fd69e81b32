/*
 * Computes the statistics sub-pages over a span of draws of one series. spanValues cuts the span
 * out of the series, and the item, occurrence and omission computations each count only those
 * values. countItems puts values into caption rows, and valueZoneBounds supplies the zone rows.
 * Occurrences and omissions both list the values that tallyValues returns over the given range, so
 * their lists match. The ordering and page helpers then pick what one chart page shows.
 */
#include "core/analysis/dissection/dissection_statistics.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

#include "core/analysis/dissection/value_tally.h"
#include "core/engine/indicators.h"
#include "core/engine/segment_statistic.h"
#include "core/types/lottery_type.h"
#include "core/views/view_text.h"

namespace qorvel {
namespace {

// The span's values, oldest first.
std::vector<int32_t> spanValues(const std::vector<int32_t>& series, DrawSpan span) {
    // Clips the span to the series: span 95…120 over 100 draws takes draws 95…100, which are
    // indices 94…99.
    const int first = std::max(span.first, 1);
    const int last = std::min(span.last, static_cast<int>(series.size()));
    if (first > last) return {};
    return {series.begin() + (first - 1), series.begin() + last};
}

// Only values above 1 can be composite, so 0 and negative values are neither prime nor composite.
bool isComposite(int64_t v) {
    return v > 1 && !isPrime(static_cast<int>(v));
}

// What `category` returns for a value counted in no row at all.
constexpr int kCountedNowhere = -2;

// Counts every value into the row `category` returns (-1: no row, counted as "其它"; kCountedNowhere: not
// counted).
template <class Category>
ItemStatistics countItems(const std::vector<int32_t>& values, std::vector<std::string> captions,
                          Category&& category) {
    // Every caption gets a row even when nothing falls in it. Any row index other than
    // kCountedNowhere that lies outside the captions (such as −1) goes to the "其它" row, which is
    // appended only when it is non-zero.
    ItemStatistics stats;
    stats.draws = static_cast<int>(values.size());
    for (std::string& caption : captions) stats.rows.push_back({std::move(caption), 0});
    int other = 0;
    for (int32_t v : values) {
        const int row = category(v);
        if (row == kCountedNowhere) continue;
        if (row >= 0 && row < static_cast<int>(stats.rows.size()))
            ++stats.rows[static_cast<std::size_t>(row)].count;
        else
            ++other;
    }
    if (other > 0) stats.rows.push_back({kOtherItemCaption, other});
    return stats;
}

// Counts the integers in min…max in 64 bits so that a full 32-bit range cannot overflow. A range
// with max below min gives 0.
int64_t rangeSize(SeriesRange range) {
    return std::max<int64_t>(0, static_cast<int64_t>(range.max) - range.min + 1);
}

}  // namespace

// With 100 draws, n = 30 gives 71…100, and n = 0 or 150 gives 1…100; with no draws the span is the
// empty {1, 0}.
DrawSpan lastDrawsSpan(int drawCount, int n) {
    if (drawCount < 1) return {1, 0};
    const int take = (n < 1 || n > drawCount) ? drawCount : n;
    return {drawCount - take + 1, drawCount};
}

// With 100 draws, −5…200 gives 1…100 and 60…50 gives the empty {1, 0}.
DrawSpan drawsBetween(int fromDraw, int toDraw, int drawCount) {
    const int first = std::max(fromDraw, 1), last = std::min(toDraw, drawCount);
    if (first > last) return {1, 0};
    return {first, last};
}

std::string ItemStatistics::percent(const ItemRow& row) const {
    return percentText(row.count, draws);
}

std::vector<int64_t> valueZoneBounds(SeriesRange range, int zones) {
    const int64_t size = rangeSize(range);
    const int64_t n = std::max(zones, 1);
    // Every bound starts at min − 1, which is entry 0 and the base the fallback split adds zone
    // sizes onto.
    std::vector<int64_t> bounds(static_cast<std::size_t>(n) + 1, static_cast<int64_t>(range.min) - 1);
    // The table is used only when the size fits an int, there are at least as many values as
    // zones, and the zone count lies within the table's limits.
    if (size <= INT_MAX && size >= n && n >= kMinZoneCount && n <= kMaxZoneCount) {
        // The zone table's own rule, laid over the value range.
        const ZoneBounds zoneTable = buildZoneBounds(static_cast<int>(size));
        const std::vector<int>& table = zoneTable.forCount(static_cast<int>(n));
        // Adding min − 1 shifts the table's bounds, which count from 1, onto the value range.
        for (std::size_t k = 1; k < bounds.size(); ++k) bounds[k] = bounds[0] + table[k];
    } else {
        // One zone, a range too wide for the table or narrower than the zones (whose first zones stay empty):
        // the same quotient split.
        const int64_t base = size / n, rest = size % n;
        // Zone k gets one extra value when n − k < rest, so the last rest zones are the larger
        // ones. Range 1…2 with 3 zones gives base 0 and rest 2, and so bounds 0, 0, 1, 2: zone 1
        // stays empty.
        for (int64_t k = 1; k <= n; ++k)
            bounds[static_cast<std::size_t>(k)] =
                bounds[static_cast<std::size_t>(k - 1)] + base + (n - k < rest ? 1 : 0);
    }
    return bounds;
}

std::string zoneCaption(int zone, int64_t low, int64_t high) {
    return "第" + std::to_string(zone) + "分区<" + std::to_string(low) + ".." + std::to_string(high) + ">;";
}

ItemStatistics itemStatistics(const std::vector<int32_t>& series, DrawSpan span, ItemGrouping grouping,
                              int parameter, SeriesRange range) {
    const std::vector<int32_t> values = spanValues(series, span);
    switch (grouping) {
        case ItemGrouping::OddEven:
            // The remainder truncates toward zero: −3 % 2 is −1, so −3 counts as odd and −4 as
            // even.
            return countItems(values, {"奇", "偶"}, [](int32_t v) { return v % 2 != 0 ? 0 : 1; });
        case ItemGrouping::PrimeComposite:
            return countItems(values, {"质", "合"}, [](int32_t v) {
                return isPrime(v) ? 0 : isComposite(v) ? 1 : -1;
            });
        case ItemGrouping::Zones: {
            const std::vector<int64_t> bounds =
                valueZoneBounds(range, std::clamp(parameter, kMinItemZones, kMaxItemZones));
            std::vector<std::string> captions;
            for (std::size_t j = 1; j < bounds.size(); ++j)
                captions.push_back(zoneCaption(static_cast<int>(j), bounds[j - 1] + 1, bounds[j]));
            return countItems(values, std::move(captions), [&](int32_t v) {
                // Values outside min…max are dropped and add no "其它" row. lower_bound finds the
                // first upper bound that is at least v: with bounds 0, 3, 6, 10, v = 4 finds 6 at
                // index 2 and falls in row 1, and v = 3 falls in row 0.
                if (v <= bounds.front() || v > bounds.back()) return kCountedNowhere;
                return static_cast<int>(std::lower_bound(bounds.begin() + 1, bounds.end(), int64_t{v}) -
                                        bounds.begin()) -
                       1;
            });
        }
        case ItemGrouping::Remainders: {
            const int k = std::clamp(parameter, kMinItemDivisor, kMaxItemDivisor);
            std::vector<std::string> captions;
            for (int r = 0; r < k; ++r)
                captions.push_back("除" + std::to_string(k) + "余" + std::to_string(r));
            // Keeps remainders non-negative: for v = −7 and k = 3, −7 % 3 is −1, plus 3 gives 2,
            // so the value counts under "除3余2".
            return countItems(values, std::move(captions), [k](int32_t v) { return (v % k + k) % k; });
        }
    }
    // Reached only by a grouping outside the listed cases, which gives empty statistics.
    return {};
}

OccurrenceStatistics occurrenceStatistics(const std::vector<int32_t>& series, DrawSpan span,
                                          SeriesRange range) {
    const std::vector<int32_t> values = spanValues(series, span);
    const ValueTallies tallies = tallyValues(values, range.min, range.max, kMaxListedValues);
    OccurrenceStatistics stats;
    stats.draws = static_cast<int>(values.size());
    stats.outside = tallies.outside;
    for (const ValueTally& t : tallies.values) stats.values.push_back({t.value, t.count});
    return stats;
}

std::vector<ValueCount> orderedCounts(const std::vector<ValueCount>& values, ValueOrder order) {
    std::vector<ValueCount> sorted = values;
    // ByValue returns an unchanged copy. Because the sort is stable, equal counts keep the
    // incoming ascending value order.
    if (order == ValueOrder::ByValue) return sorted;
    std::stable_sort(sorted.begin(), sorted.end(), [order](const ValueCount& a, const ValueCount& b) {
        return order == ValueOrder::Ascending ? a.count < b.count : a.count > b.count;
    });
    return sorted;
}

OmissionStatistics omissionStatistics(const std::vector<int32_t>& series, DrawSpan span, SeriesRange range) {
    const std::vector<int32_t> values = spanValues(series, span);
    const ValueTallies tallies = tallyValues(values, range.min, range.max, kMaxListedValues);
    OmissionStatistics stats;
    stats.draws = static_cast<int>(values.size());
    struct Walk {
        int lastSeen = -1;  // position in the span of the previous occurrence
        int recorded = 0;
        int64_t sum = 0;
    };
    std::vector<Walk> walks(tallies.values.size());
    // Maps each listed value to its slot. Drawn values without a slot, outside the listed range,
    // are skipped by the walk.
    std::unordered_map<int64_t, std::size_t> slot;
    for (std::size_t i = 0; i < tallies.values.size(); ++i) {
        slot.emplace(tallies.values[i].value, i);
        ValueOmissions v;
        v.value = tallies.values[i].value;
        stats.values.push_back(v);
    }
    for (int p = 0; p < stats.draws; ++p) {
        const auto it = slot.find(values[static_cast<std::size_t>(p)]);
        if (it == slot.end()) continue;
        ValueOmissions& v = stats.values[it->second];
        Walk& w = walks[it->second];
        ++v.occurrences;
        // An occurrence at the span's first draw records nothing. A first occurrence later on
        // finds lastSeen = −1 and records p, the number of draws before it. For occurrences at 2,
        // 3 and 7 the omissions are 2, 0 and 3.
        if (p > 0) {
            // Draws missed since the previous occurrence, or since the span began.
            const int omission = p - w.lastSeen - 1;
            v.lastOmission = omission;
            v.maxOmission = std::max(v.maxOmission.value_or(omission), omission);
            v.minOmission = std::min(v.minOmission.value_or(omission), omission);
            w.sum += omission;
            ++w.recorded;
        }
        w.lastSeen = p;
    }
    for (std::size_t i = 0; i < stats.values.size(); ++i) {
        ValueOmissions& v = stats.values[i];
        if (walks[i].recorded > 0)
            v.averageOmission = static_cast<int>(roundHalfToEven(walks[i].sum, v.occurrences));
        // A value never drawn keeps lastSeen = −1 and so gets the whole span; a value drawn at the
        // span's last draw gets 0.
        v.currentOmission = stats.draws - 1 - walks[i].lastSeen;
    }
    return stats;
}

// Absent measures count as kNoRecordedOmission, so values that recorded no omission sort as the
// largest.
int64_t omissionMeasure(const ValueOmissions& v, OmissionMeasure measure) {
    switch (measure) {
        case OmissionMeasure::Value:
            return v.value;
        case OmissionMeasure::Max:
            return v.maxOmission.value_or(kNoRecordedOmission);
        case OmissionMeasure::Min:
            return v.minOmission.value_or(kNoRecordedOmission);
        case OmissionMeasure::Average:
            return v.averageOmission.value_or(kNoRecordedOmission);
        case OmissionMeasure::Last:
            return v.lastOmission.value_or(kNoRecordedOmission);
        case OmissionMeasure::Current:
            return v.currentOmission;
    }
    return 0;
}

std::vector<ValueOmissions> orderedOmissions(const std::vector<ValueOmissions>& values,
                                             OmissionMeasure measure, ValueOrder order) {
    std::vector<ValueOmissions> sorted = values;
    if (order == ValueOrder::ByValue) return sorted;
    // The sort is stable, so ties keep the incoming order, which is ascending by value for lists
    // from omissionStatistics.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const ValueOmissions& a, const ValueOmissions& b) {
        const int64_t x = omissionMeasure(a, measure), y = omissionMeasure(b, measure);
        return order == ValueOrder::Ascending ? x < y : x > y;
    });
    return sorted;
}

int pageCount(int items, int pageSize) {
    if (pageSize < 1 || items < 1) return 1;
    // Rounds up: 26 items at 25 per page make 2 pages.
    return (items + pageSize - 1) / pageSize;
}

PageSlice pageSlice(int items, int pageSize, int page) {
    if (pageSize < 1 || items < 1) return {0, 0};
    // An out-of-range page is pulled onto the last page: 26 items at 25 per page, page 5, gives
    // first 25 and size 1.
    const int p = std::clamp(page, 0, pageCount(items, pageSize) - 1);
    const int first = p * pageSize;
    return {first, std::min(pageSize, items - first)};
}

}  // namespace qorvel
