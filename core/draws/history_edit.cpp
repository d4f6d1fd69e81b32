#include "draws/history_edit.h"

#include <algorithm>

namespace qorvel {

int effectiveSpecialCount(const TypeParams& params) {
    return params.HasSpecial ? std::max(0, params.SpecialCount) : 0;
}

std::string historyLockedMessage(const Workspace& ws) {
    return ws.dataTransformed ? kTransformedHistoryMessage : std::string();
}

std::optional<RangeFault> findRangeFault(const TypeParams& params, const DrawFields& draw, int specials) {
    const int mains = params.MainCount;
    if (specials < 0 || specials > effectiveSpecialCount(params)) specials = effectiveSpecialCount(params);
    for (int f = 1; f <= mains + specials && f < kDrawFields; ++f) {
        const bool special = f > mains;
        const int from = special ? params.SpecialFrom : params.MainFrom;
        const int to = special ? params.SpecialTo : params.MainTo;
        if (draw[f] < from || draw[f] > to) return RangeFault{special, draw[f], from, to};
    }
    return std::nullopt;
}

std::string rangeFaultMessage(const Workspace& ws, const RangeFault& fault) {
    const std::string& label = fault.special ? ws.SpecialLabel() : ws.MainLabel();
    return label + "必须在" + std::to_string(fault.from) + "到" + std::to_string(fault.to) + "之间";
}

void sortMainNumbers(DrawFields& draw, int mainCount) {
    const int mains = std::clamp(mainCount, 0, kDrawFields - 1);
    std::sort(draw.begin() + 1, draw.begin() + 1 + mains);
}

bool hasRepeatedMainNumber(const TypeParams& params, const DrawFields& draw) {
    const int mains = std::min(params.MainCount, kDrawFields - 1);
    for (int i = 1; i <= mains; ++i)
        for (int j = i + 1; j <= mains; ++j)
            if (draw[i] == draw[j]) return true;
    return false;
}

bool isRealDrawIssue(int issue) {
    return issue > 0 && issue < kCandidateIssue;
}

std::string drawNumbersFault(const Workspace& ws, const DrawFields& draw, int specials) {
    if (auto fault = findRangeFault(ws.params, draw, specials)) return rangeFaultMessage(ws, *fault);
    if (hasRepeatedMainNumber(ws.params, draw)) return kRepeatedNumbersMessage;
    return {};
}

namespace {

std::optional<RangeFault> storedRecordFault(const TypeParams& params, const DrawFields& draw) {
    if (auto fault = findRangeFault(params, draw, 0)) return fault;
    const int mains = params.MainCount;
    const int specials = effectiveSpecialCount(params);
    for (int f = mains + 1; f <= mains + specials && f < kDrawFields; ++f) {
        if (draw[f] == 0) continue;
        if (draw[f] < params.SpecialFrom || draw[f] > params.SpecialTo)
            return RangeFault{true, draw[f], params.SpecialFrom, params.SpecialTo};
    }
    return std::nullopt;
}

}  // namespace

OutOfRangeRecords findOutOfRangeRecords(const t_s_dm& store, const TypeParams& params) {
    OutOfRangeRecords found;
    for (int r = 1; r <= store.Count(); ++r) {
        const DrawFields& draw = store.Row(r).fields;
        if (draw[0] == kForecastIssue || draw[0] == kCandidateIssue) continue;
        const auto fault = storedRecordFault(params, draw);
        if (!fault) continue;
        if (found.count++ == 0) {
            found.firstIssue = draw[0];
            found.firstFault = *fault;
        }
    }
    return found;
}

std::string outOfRangeRecordsWarning(const Workspace& ws) {
    const OutOfRangeRecords found = findOutOfRangeRecords(ws.MainStore, ws.params);
    if (found.count == 0) return {};
    return "数据文件 " + ws.MainStore.FileName().filename().string() + " 有 " + std::to_string(found.count) +
           " 条记录的号码超出本彩种的范围，第一条为期号 " + std::to_string(found.firstIssue) + "：" +
           rangeFaultMessage(ws, found.firstFault) + "。这些记录已按原样读入，请在数据维护中修改或删除。";
}

int lastRealDrawRow(const t_s_dm& store) {
    int r = store.Count();
    while (r >= 1 && (store.Row(r).fields[0] == kForecastIssue || store.Row(r).fields[0] == kCandidateIssue))
        --r;
    return r;
}

void appendDrawRow(t_s_dm& store, const DrawFields& fields) {
    store.Append();
    DrawRecord& row = store.MutableRow(store.RecNo());
    row.fields = fields;
    row.value = 0;
}

StoreSnapshot::StoreSnapshot(const t_s_dm& store) : current_(store.RecNo()) {
    rows_.reserve(static_cast<std::size_t>(store.Count()));
    for (int r = 1; r <= store.Count(); ++r) rows_.push_back(store.Row(r));
}

void StoreSnapshot::restore(t_s_dm& store) const {
    (void)store.Clear(false);
    for (const DrawRecord& row : rows_) {
        store.Append();
        store.MutableRow(store.RecNo()) = row;
    }
    store.SetRecNo(current_);
}

Status saveOrRestore(t_s_dm& store, const StoreSnapshot& before) {
    Status saved = store.SortAndSave();
    if (!saved) before.restore(store);
    return saved;
}

}  // namespace qorvel
