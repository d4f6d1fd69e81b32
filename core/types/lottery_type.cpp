#include "core/types/lottery_type.h"

#include "core/text/file_io.h"
#include "core/text/gbk.h"

namespace qorvel {
namespace {

void putText(std::string& rec, std::size_t offset, const std::string& utf8) {
    std::string gbk = truncateGbk(utf8ToGbk(utf8), kTypeTextBytes);
    rec[offset] = static_cast<char>(gbk.size());
    gbk.copy(&rec[offset + 1], gbk.size());
}

std::string getText(std::string_view rec, std::size_t offset) {
    std::size_t len = static_cast<unsigned char>(rec[offset]);
    if (len > kTypeTextBytes) len = kTypeTextBytes;
    return gbkToUtf8(rec.substr(offset + 1, len));
}

uint8_t byteAt(std::string_view rec, std::size_t offset) {
    return static_cast<uint8_t>(rec[offset]);
}

}  // namespace

int ZoneBounds::zoneOf(int n, int x) const {
    const auto& b = bounds[n];
    for (std::size_t k = 1; k < b.size(); ++k)
        if (x > b[k - 1] && x <= b[k]) return static_cast<int>(k);
    return 0;
}

LotteryType defaultLotteryType(int slot) {
    LotteryType t;
    t.name = "自定义彩种" + std::to_string(slot);
    return t;
}

LotteryTypeTable defaultLotteryTypeTable() {
    LotteryTypeTable table;
    for (int n = 0; n < kTypeSlots; ++n) table.slots[n] = defaultLotteryType(n);
    return table;
}

std::string encodeTypeRecord(const LotteryType& type, uint8_t startType) {
    std::string rec(kTypeRecordBytes, '\0');
    rec[0] = static_cast<char>(startType);
    putText(rec, 1, type.name);
    const uint8_t numbers[] = {type.mainCount,   type.mainFrom,  type.mainTo,     type.specialCount,
                               type.specialFrom, type.specialTo, type.hasSpecial, type.typeKind};
    for (int i = 0; i < 8; ++i) rec[52 + i] = static_cast<char>(numbers[i]);
    putText(rec, 60, type.mainLabel);
    putText(rec, 111, type.specialLabel);
    return rec;
}

LotteryType decodeTypeRecord(std::string_view rec) {
    LotteryType t;
    t.name = getText(rec, 1);
    t.mainCount = byteAt(rec, 52);
    t.mainFrom = byteAt(rec, 53);
    t.mainTo = byteAt(rec, 54);
    t.specialCount = byteAt(rec, 55);
    t.specialFrom = byteAt(rec, 56);
    t.specialTo = byteAt(rec, 57);
    t.hasSpecial = byteAt(rec, 58);
    t.typeKind = byteAt(rec, 59);
    t.mainLabel = getText(rec, 60);
    t.specialLabel = getText(rec, 111);
    return t;
}

Result<LotteryTypeTable> loadLotteryTypes(const std::filesystem::path& file) {
    LotteryTypeTable table = defaultLotteryTypeTable();
    auto present = readFileIfPresent(file);
    if (!present) return Failure{present.error()};
    if (!*present) {
        if (Status saved = saveLotteryTypes(file, table); !saved) return Failure{saved.error()};
        return table;
    }
    const std::string* bytes = &**present;
    std::size_t records = std::min<std::size_t>(bytes->size() / kTypeRecordBytes, kTypeSlots);
    for (std::size_t n = 0; n < records; ++n)
        table.slots[n] =
            decodeTypeRecord(std::string_view(*bytes).substr(n * kTypeRecordBytes, kTypeRecordBytes));
    if (records > 0) table.startType = static_cast<uint8_t>((*bytes)[0]);
    return table;
}

Status saveLotteryTypes(const std::filesystem::path& file, const LotteryTypeTable& table) {
    std::string bytes;
    bytes.reserve(kTypeSlots * kTypeRecordBytes);
    for (const auto& slot : table.slots) bytes += encodeTypeRecord(slot, table.startType);
    return writeFileAtomically(file, bytes);
}

TypeParams typeParamsFrom(const LotteryType& type, bool forTypeChange) {
    TypeParams p;
    p.mainCount = type.mainCount;
    p.mainFrom = type.mainFrom;
    p.mainTo = type.mainTo;
    p.specialFrom = type.specialFrom;
    p.specialTo = type.specialTo;
    p.specialCount = (forTypeChange && type.hasSpecial == 0) ? 0 : type.specialCount;
    p.hasSpecial = type.hasSpecial == 1;
    return p;
}

void applyLabelRule(LotteryType& type) {
    if (type.name == "双色球") {
        type.mainLabel = "红号";
        type.specialLabel = "蓝号";
    } else if (type.name == "超级大乐透") {
        type.mainLabel = "主号";
        type.specialLabel = "副号";
    } else {
        type.mainLabel = "主号";
        type.specialLabel = "特别号";
    }
}

ZoneBounds buildZoneBounds(int mainTo) {
    ZoneBounds z;
    for (int n = kMinZoneCount; n <= kMaxZoneCount; ++n) {
        const int base = mainTo / n;
        const int rest = mainTo % n;
        std::vector<int> b(n + 1, 0);
        for (int k = 1; k <= n; ++k) b[k] = b[k - 1] + base + ((n - k < rest) ? 1 : 0);
        z.bounds[n] = std::move(b);
    }
    return z;
}

}  // namespace qorvel
