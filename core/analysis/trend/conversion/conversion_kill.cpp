/*
 * Builds the conversion kill sheet. Each draw's row is written first, using the kills worked out
 * at the draw before it. The draw's value is then pushed into a cascade only as deep as the
 * highest wanted level, the run of equal values at each level is updated, and levels whose run is
 * exactly 2 or 3 become wanted targets for killsAt. After the loop, the last kills form the
 * forecast row, followed by a row with the hit rate.
 */
#include "core/analysis/trend/conversion/conversion_kill.h"

#include <algorithm>
#include <map>

#include "core/analysis/trend/conversion/conversion_cascade.h"
#include "core/analysis/trend/conversion/conversion_table.h"
#include "core/text/number_text.h"
#include "core/workspace/draw_store.h"
#include "core/workspace/workspace.h"

namespace qorvel {
namespace {

// Only a run of exactly 3 or exactly 2 asks for a kill; a longer run asks for nothing.
constexpr int kAbsoluteRun = 3;  // 绝杀
constexpr int kNormalRun = 2;    // 普杀
// Progress is reported on rows 0, 64, 128 … and on the last row.
constexpr int kProgressStep = 64;

// The kills worked out at one row: per kind, the killed values with their counts and the levels.
struct Kills {
    // Each map sends a killed value to the number of levels that kill it; the map's order makes
    // the text list values in ascending order.
    std::map<int32_t, int> absolute, normal;
    std::vector<int> absoluteLevels, normalLevels;
    bool empty() const { return absolute.empty() && normal.empty(); }
    bool kills(int32_t v) const { return absolute.count(v) || normal.count(v); }
};

std::string killValuesText(const std::map<int32_t, int>& values) {
    std::string text;
    // {3 → 2, 7 → 1} gives "3(2),7(1),", with a trailing comma.
    for (const auto& [v, count] : values) text += std::to_string(v) + "(" + std::to_string(count) + "),";
    return text;
}

std::string levelsText(const std::vector<int>& levels) {
    std::string text;
    for (int k : levels) text += std::to_string(k) + ",";
    return text;
}

// One wanted level of a row: its current value is the target the imagined next value must not repeat.
struct Wanted {
    int level;
    int32_t target;
    bool absolute;
};

Kills killsAt(const ConversionCascade& cascade, const std::vector<Wanted>& wanted) {
    Kills kills;
    if (wanted.empty()) return kills;
    // The deepest wanted level, so that one imagined row per candidate covers every wanted level.
    const int top = std::max_element(wanted.begin(), wanted.end(), [](const Wanted& a, const Wanted& b) {
                        return a.level < b.level;
                    })->level;
    // One imagined row per candidate value serves every wanted level; the first candidate that reaches a
    // level's target is that level's kill, 0 when none does.
    std::vector<int32_t> found(wanted.size(), -1);
    std::size_t open = wanted.size();
    std::vector<int32_t> imagined;
    // The loop stops as soon as every wanted level has its candidate.
    for (int32_t v = 0; v <= kConversionValueMax && open > 0; ++v) {
        cascade.imagine(v, top, imagined);
        for (std::size_t w = 0; w < wanted.size(); ++w)
            if (found[w] < 0 && imagined[static_cast<std::size_t>(wanted[w].level)] == wanted[w].target) {
                found[w] = v;
                --open;
            }
    }
    for (std::size_t w = 0; w < wanted.size(); ++w) {
        // A level that no candidate 0…40 reaches still kills, and it kills 0.
        const int32_t v = std::max(found[w], 0);
        if (wanted[w].absolute) {
            ++kills.absolute[v];
            kills.absoluteLevels.push_back(wanted[w].level);
        } else {
            ++kills.normal[v];
            kills.normalLevels.push_back(wanted[w].level);
        }
    }
    return kills;
}

void writeKills(KillSheetRow& row, const Kills& k) {
    row.kills = "绝杀：" + killValuesText(k.absolute) + "普杀：" + killValuesText(k.normal);
    row.positions = "绝杀位置：" + levelsText(k.absoluteLevels) + "普杀位置：" + levelsText(k.normalLevels);
}

}  // namespace

std::string killRateText(int correct, int draws) {
    // The division truncates: 2 of 3 gives "66%", and no draws gives "0%".
    return std::to_string(draws > 0 ? correct * 100 / draws : 0) + "%";
}

KillSheet buildKillSheet(Workspace& ws, const KillRange& range, const KillProgress& progress) {
    KillSheet sheet;
    const DrawStore& store = ws.mainStore;
    // Rows are clamped to the store, and an empty range returns a sheet with only its header.
    const int first = std::max(range.firstRow, 1), last = std::min(range.lastRow, store.count());
    sheet.header = {"期数", "开奖号",   ws.specialLabel(), conversionCaption(ws, range.code),
                    "杀号", "是否正确", "杀号位置"};
    if (first > last) return sheet;
    // Levels are clamped to 1…200; when hi < lo, no level is wanted and no row gets kills.
    const int lo = std::max(range.firstLevel, 1), hi = std::min(range.lastLevel, kConversionLevels);
    const std::vector<int32_t> values = indicatorValues(ws, range.code, first, last);
    ConversionCascade cascade(std::max(hi, 0));
    // Runs are indexed by level, so index 0 is unused.
    std::vector<int> runs(static_cast<std::size_t>(std::max(hi, 0)) + 1, 0);
    sheet.draws = last - first + 1;
    Kills previous;
    for (int i = 0; i < sheet.draws; ++i) {
        const DrawRecord& draw = store.row(first + i);
        KillSheetRow row;
        row.issue = conversionIssueText(draw.fields[0]);
        row.numbers = conversionNumbersText(draw, ws.params, false);
        for (int s = 1; s <= ws.params.specialCount; ++s)
            row.special += twoDigitText(draw.fields[static_cast<std::size_t>(ws.params.mainCount + s)]) + " ";
        row.value = std::to_string(values[static_cast<std::size_t>(i)]);
        // The first row has no earlier kills, so it is never highlighted and never counts as
        // correct.
        if (i > 0) {
            writeKills(row, previous);
            // A draw is correct when its value is none of the kills made at the draw before it.
            row.highlighted = !previous.kills(values[static_cast<std::size_t>(i)]);
            if (row.highlighted) {
                row.correct = kKillCorrect;
                ++sheet.correctRows;
            }
        }
        sheet.rows.push_back(std::move(row));

        // The push comes after the row is written, so the row is judged by the kills of the
        // previous cascade state.
        cascade.push(values[static_cast<std::size_t>(i)]);
        std::vector<Wanted> wanted;
        for (int k = lo; k <= hi; ++k) {
            // The run counts how many consecutive rows, ending at this one, hold the same value at
            // level k; values 4, 4, 4 give runs 1, 2, 3, so a normal kill is wanted at the second
            // row and an absolute kill at the third.
            const int32_t x = cascade.at(i, k);
            runs[static_cast<std::size_t>(k)] =
                i > 0 && cascade.at(i - 1, k) == x ? runs[static_cast<std::size_t>(k)] + 1 : 1;
            const int run = runs[static_cast<std::size_t>(k)];
            if (run == kAbsoluteRun || run == kNormalRun) wanted.push_back({k, x, run == kAbsoluteRun});
        }
        // These kills apply to the next draw, or to the forecast row after the last one.
        previous = killsAt(cascade, wanted);
        if (progress && (i % kProgressStep == 0 || i + 1 == sheet.draws)) progress(i + 1, sheet.draws);
    }
    KillSheetRow forecast;
    forecast.issue = "预测期";
    writeKills(forecast, previous);
    sheet.rows.push_back(std::move(forecast));
    KillSheetRow rate;
    rate.issue = "正确率";
    // The rate divides by every draw in the range, the first one included.
    rate.correct = killRateText(sheet.correctRows, sheet.draws);
    sheet.rows.push_back(std::move(rate));
    return sheet;
}

}  // namespace qorvel
