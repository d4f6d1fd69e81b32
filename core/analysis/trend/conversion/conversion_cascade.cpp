/*
 * Computes the conversion levels of an indicator's history row by row. push appends a value and
 * then, level by level, finds the value's place in that level's most-recent-first list, moves it
 * to the front and passes the place on as the next level's value. All rows live in one flat rows ×
 * (levels + 1) array. imagine repeats the same walk for a candidate value without changing the
 * lists, and valueReaching tries the candidates 0…40 in order, which the free functions use to
 * answer which next value would give a wanted conversion.
 */
#include "core/analysis/trend/conversion/conversion_cascade.h"

#include <algorithm>

namespace qorvel {

ConversionCascade::ConversionCascade(int levels)
    : levels_(std::clamp(levels, 0, kConversionLevels)), recent_(static_cast<std::size_t>(levels_)) {}

int32_t ConversionCascade::placeOf(const std::vector<int32_t>& recent, int32_t x) {
    const auto it = std::find(recent.begin(), recent.end(), x);
    return static_cast<int32_t>(it - recent.begin());
}

void ConversionCascade::push(int32_t value) {
    cells_.push_back(value);
    int32_t x = value;
    for (int k = 0; k < levels_; ++k) {
        std::vector<int32_t>& recent = recent_[static_cast<std::size_t>(k)];
        const int32_t place = placeOf(recent, x);
        // The value moves to the front of its level's list.
        if (place == static_cast<int32_t>(recent.size())) recent.push_back(x);
        std::rotate(recent.begin(), recent.begin() + place, recent.begin() + place + 1);
        cells_.push_back(place);
        // The place found at level k is the value that level k + 1 looks up.
        x = place;
    }
    ++rows_;
}

// It uses the lists as they stand after the last pushed row, and maxLevel is clamped to the
// cascade's depth.
void ConversionCascade::imagine(int32_t v, int maxLevel, std::vector<int32_t>& out) const {
    maxLevel = std::clamp(maxLevel, 0, levels_);
    out.resize(static_cast<std::size_t>(maxLevel) + 1);
    out[0] = v;
    for (int k = 1; k <= maxLevel; ++k)
        out[static_cast<std::size_t>(k)] =
            placeOf(recent_[static_cast<std::size_t>(k - 1)], out[static_cast<std::size_t>(k - 1)]);
}

std::optional<int32_t> ConversionCascade::valueReaching(int level, int32_t target) const {
    if (level < 0 || level > levels_) return std::nullopt;
    std::vector<int32_t> imagined;
    // The first candidate wins, so when several values reach the target the smallest is returned.
    for (int32_t v = 0; v <= kConversionValueMax; ++v) {
        imagine(v, level, imagined);
        if (imagined[static_cast<std::size_t>(level)] == target) return v;
    }
    return std::nullopt;
}

int32_t nextValueFor(const ConversionCascade& cascade, int level, int32_t target) {
    // A target no candidate reaches gives 0, the same as a real answer of 0.
    return cascade.valueReaching(level, target).value_or(0);
}

std::vector<int32_t> correspondingValues(const ConversionCascade& cascade, int level,
                                         const std::vector<int32_t>& wanted) {
    std::vector<int32_t> out;
    for (int32_t t : wanted)
        if (const auto v = cascade.valueReaching(level, t)) out.push_back(*v);
    return out;
}

}  // namespace qorvel
