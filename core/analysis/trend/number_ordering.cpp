/*
 * Sorts the numbers from..to into the groups of an ordering kind, placing the groups one after
 * another, and derives each position's colour zone and the cb_specshow test. remainderGroup serves
 * both the remainder orderings and the road filters, so a negative number falls in the same group
 * in both. groupOf returns 0 … groupCount − 1 for every kind, and orderNumbersByCategory relies on
 * that to place each number exactly once.
 */
#include "core/analysis/trend/number_ordering.h"

#include <algorithm>

#include "core/engine/indicators.h"

namespace qorvel {
namespace {

constexpr int kRoads = 3;

// n mod k kept within 0 … k − 1, so a negative value (an indicator can be negative) falls into one of the
// groups as a positive one does.
int remainderGroup(int n, int k) {
    // The C++ remainder takes the sign of n: −7 % 3 is −1, which is lifted here to 2.
    const int r = n % k;
    return r < 0 ? r + k : r;
}

// The group of n under an ordering kind.
int groupOf(int kind, int n) {
    if (kind == 1) return isPrime(n) ? 0 : 1;
    if (kind == 2) return n % 2 == 0 ? 0 : 1;
    if (kind >= kFirstRemainderKind && kind < kOrderingKinds) return remainderGroup(n, kind);
    return 0;
}

int groupCount(int kind) {
    if (kind == 1 || kind == 2) return 2;
    if (kind >= kFirstRemainderKind && kind < kOrderingKinds) return kind;
    return 1;
}

}  // namespace

std::string orderingCaption(int kind) {
    if (kind == 1) return "按质合";
    if (kind == 2) return "按奇偶";
    if (kind >= kFirstRemainderKind && kind < kOrderingKinds) return "按除" + std::to_string(kind) + "余数";
    return "常规顺序";
}

const std::array<const char*, kSpecShowKinds>& specShowCaptions() {
    static const std::array<const char*, kSpecShowKinds> captions = {"显示全部",   "显示奇数号", "显示偶数号",
                                                                     "显示质数号", "显示合数号", "显示0路号",
                                                                     "显示1路号",  "显示2路号"};
    return captions;
}

int NumberOrdering::numberAtPosition(int p) const {
    return (p >= 1 && p <= static_cast<int>(numbers.size())) ? numbers[p - 1] : 0;
}

NumberOrdering orderNumbersByCategory(int kind, int from, int to) {
    NumberOrdering ordering;
    const int groups = groupCount(kind);
    // The code scans from..to once per group, so the cost is groups × range size. For kind 3 over
    // 1…7, group 0 gives 3 6, group 1 gives 1 4 7, group 2 gives 2 5, and groupEnds becomes 2 5 7.
    for (int g = 0; g < groups; ++g) {
        const std::size_t before = ordering.numbers.size();
        for (int n = from; n <= to; ++n)
            if (groupOf(kind, n) == g) ordering.numbers.push_back(n);
        // An empty group adds no end, so zone indices count only non-empty groups; from > to
        // leaves both vectors empty.
        if (ordering.numbers.size() > before)
            ordering.groupEnds.push_back(static_cast<int>(ordering.numbers.size()));
    }
    return ordering;
}

std::vector<int> columnZones(const NumberOrdering& ordering, int kind, int parts) {
    const int count = static_cast<int>(ordering.numbers.size());
    std::vector<int> zones(static_cast<std::size_t>(count), 0);
    if (groupCount(kind) == 1) {
        // The clamp keeps parts between 1 and the count, so the division never sees zero; an empty
        // ordering yields no zones.
        parts = std::clamp(parts, 1, std::max(count, 1));
        const int base = count / parts, rest = count % parts;
        int position = 0;
        for (int z = 0; z < parts; ++z) {
            // The last `rest` zones take one extra position: count 10 in 3 parts gives sizes 3, 3,
            // 4.
            const int size = base + (parts - 1 - z < rest ? 1 : 0);
            for (int i = 0; i < size && position < count; ++i) zones[position++] = z;
        }
        return zones;
    }
    int zone = 0;
    // Positions ascend, so zone only moves forward and ends at the first group whose cumulative
    // end exceeds p.
    for (int p = 0; p < count; ++p) {
        while (zone < static_cast<int>(ordering.groupEnds.size()) && p >= ordering.groupEnds[zone]) ++zone;
        zones[p] = zone;
    }
    return zones;
}

bool passesSpecShow(int filter, int n) {
    switch (filter) {
        case 1:
            return n % 2 != 0;
        case 2:
            return n % 2 == 0;
        case 3:
            return isPrime(n);
        case 4:
            return !isPrime(n);
        case 5:
        case 6:
        case 7:
            // Filters 5, 6 and 7 select roads 0, 1 and 2.
            return remainderGroup(n, kRoads) == filter - 5;
        default:
            return true;
    }
}

}  // namespace qorvel
