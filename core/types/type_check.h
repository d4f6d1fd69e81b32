// The shapes of game the program supports. Every source of a type (the type file, the type dialog, the
// command line) goes through the one check here, so a type the kernels cannot handle never reaches them.
#pragma once

#include "core/text/result.h"
#include "core/types/lottery_type.h"

namespace qorvel {

// A draw row has room for 7 main and 7 special numbers, and the number tables, pictures and range editors
// stop at 49.
constexpr int kMaxMainCount = 7;
constexpr int kMaxSpecialCount = 7;
constexpr int kMaxLotteryNumber = 49;

// Whether the parameters describe a supported game: 1 to 7 main numbers, 0 to 7 special numbers, and
// 1 <= from <= to <= 49 for the main range and, when there are special numbers, for the special range.
// The failure names the first rule broken.
Status checkTypeParams(const TypeParams& params);

}  // namespace qorvel
