/*
 * Builds the pattern table for a range of draws: one row per draw with its issue, its numbers,
 * each indicator formula's value and, for every pattern column, the label of that column's kind.
 * The labels are made once per column, and each row's kind values are worked out from the values
 * at that draw and at the two draws before it. The two earlier rows' values are kept as a sliding
 * window, so each formula is evaluated only once per draw after the first two seed rows.
 * Evaluation moves the store's cursor, which the CursorReturn guard hands back when the function
 * ends.
 */
#include "core/analysis/trend/combination/pattern_table.h"

#include <algorithm>
#include <array>

#include "core/analysis/trend/combination/pattern_kinds.h"
#include "core/draws/draw_text.h"
#include "core/engine/composite_codes.h"
#include "core/engine/derived_series.h"
#include "core/engine/evaluation_memo.h"
#include "core/engine/formula.h"
#include "core/text/number_text.h"

namespace qorvel {

namespace {

// One caption per indicator, taken in the order the formulas are given.
constexpr std::array<const char*, 3> kIndicatorCaptions = {"指标一", "指标二", "指标三"};
constexpr std::array<const char*, 7> kPatternColumns = {"奇偶",  "质合",   "尾数大小", "尾数大中小",
                                                        "012路", "复隔中", "邻孤传"};
// Column c reads kind c × 2, so column 0 reads kind 0 and column 3 reads kind 6.
constexpr int kKindsPerColumn = 2;  // the columns show kinds 0, 2, …, 12

}  // namespace

// For 250 draws this gives max(1, 250 − 100 + 1) = 151; for 40 draws, max(1, −59) = 1.
int tableDefaultFromRow(int drawCount) {
    return std::max(1, drawCount - kTablePresetDraws + 1);
}

std::string rowNumbersText(const Workspace& ws, int row, const std::string& separator) {
    return drawNumbersText(ws.mainStore.row(row).fields, ws.params.mainCount, ws.params.specialCount,
                           {.after = "", .beforeSpecials = separator});
}

ComboTable buildPatternTable(Workspace& ws, const std::vector<std::string>& indicators, int fromRow,
                             int toRow) {
    ComboTable t;
    const int n = static_cast<int>(indicators.size());
    t.header = {"期数", "开奖号码"};
    for (int i = 0; i < n; ++i) t.header.push_back(kIndicatorCaptions[static_cast<std::size_t>(i)]);
    t.header.insert(t.header.end(), kPatternColumns.begin(), kPatternColumns.end());

    DrawStore& store = ws.mainStore;
    // The range is clamped to the store's rows, and a range left empty yields a table that has
    // only its header.
    fromRow = std::max(fromRow, 1);
    toRow = std::min(toRow, store.count());
    if (fromRow > toRow) return t;
    CursorReturn back(store);
    HistoryPass pass(ws);
    // The values at a row; the previous draws' values feed the kinds that compare with them, the first
    // draw of the history standing in for the draws before it, as the engine's codes do.
    auto valuesAt = [&](int row, std::string* error) {
        // Rows 0 and below read row 1, so for fromRow 1 both seed windows hold the first draw's
        // values.
        store.setCursor(std::max(row, 1));
        std::vector<int32_t> values;
        for (const std::string& formula : indicators) {
            int32_t v = 0;
            // A failure is reported only when an error string is given: the seed calls pass null,
            // so a failing formula there still adds the value left in v, which starts at 0.
            if (!evaluateFormula(ws, formula, v, error) && error) return std::vector<int32_t>{};
            values.push_back(v);
        }
        return values;
    };
    // The labels of each column's kind, made once for the whole range.
    std::vector<std::vector<std::string>> labels;
    for (std::size_t c = 0; c < kPatternColumns.size(); ++c)
        labels.push_back(patternLabels(static_cast<int>(c) * kKindsPerColumn, n));
    // Two rows back and one row back are seeded before the loop so that the first listed row
    // already has its two predecessors.
    std::vector<int32_t> twoBack = valuesAt(fromRow - 2, nullptr);
    std::vector<int32_t> previous = valuesAt(fromRow - 1, nullptr);
    for (int r = fromRow; r <= toRow; ++r) {
        std::string error;
        const std::vector<int32_t> values = valuesAt(r, &error);
        // A failing formula stops the table: the rows already built stay, and the error carries
        // the fault prefix.
        if (!error.empty()) {
            t.error = kFormulaFaultPrefix + error;
            break;
        }
        // fields[0] holds the issue; the numbers follow with "|" before the specials.
        std::vector<std::string> row = {std::to_string(store.row(r).fields[0]), rowNumbersText(ws, r, "|")};
        for (int32_t v : values) row.push_back(std::to_string(v));
        for (std::size_t c = 0; c < kPatternColumns.size(); ++c) {
            const int32_t value =
                patternValue(static_cast<int>(c) * kKindsPerColumn, values, previous, twoBack);
            // A kind value with no label, negative or past the column's list, is shown as its
            // number.
            const bool listed = value >= 0 && value < static_cast<int32_t>(labels[c].size());
            row.push_back(listed ? labels[c][static_cast<std::size_t>(value)] : std::to_string(value));
        }
        t.rows.push_back(std::move(row));
        // The window shifts by one: previous becomes twoBack, and this row's values become
        // previous.
        twoBack = std::move(previous);
        previous = values;
    }
    return t;
}

}  // namespace qorvel
