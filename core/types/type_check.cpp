#include "core/types/type_check.h"

#include <string>

namespace qorvel {
namespace {

bool within(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

Status checkTypeParams(const TypeParams& p) {
    const std::string prefix = "彩种参数无效: ";
    const std::string limit = std::to_string(kMaxLotteryNumber);
    if (!within(p.mainCount, 1, kMaxMainCount))
        return Failure{prefix + "主号个数必须在1到" + std::to_string(kMaxMainCount) + "之间"};
    if (!within(p.specialCount, 0, kMaxSpecialCount))
        return Failure{prefix + "特别号个数必须在0到" + std::to_string(kMaxSpecialCount) + "之间"};
    if (!within(p.mainFrom, 1, kMaxLotteryNumber) || !within(p.mainTo, p.mainFrom, kMaxLotteryNumber))
        return Failure{prefix + "主号范围必须满足 1 <= 起点 <= 终点 <= " + limit};
    const bool specialRangeUsed = p.specialCount > 0;
    if (specialRangeUsed && (!within(p.specialFrom, 1, kMaxLotteryNumber) ||
                             !within(p.specialTo, p.specialFrom, kMaxLotteryNumber)))
        return Failure{prefix + "特别号范围必须满足 1 <= 起点 <= 终点 <= " + limit};
    return {};
}

}  // namespace qorvel
