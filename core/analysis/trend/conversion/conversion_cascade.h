// ConversionCascade: the conversions (转换) of one indicator's history. Conversion k of a row is the number
// of different values conversion k − 1 went through since it last had its current value (every different
// value above it when it never had); conversion 0 is the indicator's value. That count is the value's
// place in a list of the values seen, most recent first, so each level keeps such a list and a new row
// costs its place in each list rather than a walk back over the rows.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace qorvel {

constexpr int kConversionLevels = 200;
constexpr int kConversionValueMax = 40;  // the candidate indicator values tried for a wanted conversion

class ConversionCascade {
  public:
    explicit ConversionCascade(int levels);

    int levels() const { return levels_; }
    int rows() const { return rows_; }
    // Appends a row whose indicator value is `value` and computes its conversions.
    void push(int32_t value);
    // Level 0 (the value) … levels() of row r (0-based).
    int32_t at(int row, int level) const {
        return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(levels_ + 1) +
                      static_cast<std::size_t>(level)];
    }

    // Levels 0…maxLevel of an imagined row after the last one whose value is v.
    void imagine(int32_t v, int maxLevel, std::vector<int32_t>& out) const;
    // The first v of 0…40 whose imagined row has `target` at `level`; nothing when none has.
    std::optional<int32_t> valueReaching(int level, int32_t target) const;

  private:
    // The place of x in a most-recent-first list (its size when x is not in it).
    static int32_t placeOf(const std::vector<int32_t>& recent, int32_t x);

    int levels_;
    int rows_ = 0;
    std::vector<int32_t> cells_;                // rows × (levels + 1)
    std::vector<std::vector<int32_t>> recent_;  // per level 0…levels − 1: its values, most recent first
};

// nextValueFor(k, i, target) for the row the cascade ends with: the value reaching `target` at level k,
// 0 when none does.
int32_t nextValueFor(const ConversionCascade& cascade, int level, int32_t target);

// "计算对应值": for each wanted value in turn, the smallest indicator value whose imagined next row has it at
// `level`; a wanted value no indicator value reaches adds nothing.
std::vector<int32_t> correspondingValues(const ConversionCascade& cascade, int level,
                                         const std::vector<int32_t>& wanted);

}  // namespace qorvel
