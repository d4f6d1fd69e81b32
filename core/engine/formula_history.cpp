/*
 * Evaluates one formula with the cursor on each row of ws.mainStore in turn, collecting each row's
 * value and any failure with its row. A single FormulaEvaluator serves every row, HistoryPass is
 * held for the whole loop, and CursorReturn puts the cursor back on every return.
 */
#include "core/engine/formula_history.h"

#include "core/engine/derived_series.h"
#include "core/engine/evaluation_memo.h"
#include "core/engine/formula_evaluator.h"

namespace qorvel {

HistoryValues evaluateAtEveryDraw(Workspace& ws, std::string_view formula, const PassProgress& progress,
                                  bool stopAtFirstFailure) {
    HistoryValues out;
    DrawStore& store = ws.mainStore;
    CursorReturn back(store);
    HistoryPass pass(ws);
    FormulaEvaluator evaluator(ws);
    const int count = store.count();
    out.values.reserve(static_cast<std::size_t>(count));
    for (int r = 1; r <= count; ++r) {
        store.setCursor(r);
        int32_t value = 0;
        const bool ok = evaluator.evaluate(formula, value);
        out.values.push_back(value);
        if (!ok) {
            out.failures.push_back({r, evaluator.errorText()});
            if (stopAtFirstFailure) break;
        }
        // Reports only at multiples of kPassProgressRows and never after the last row: with count
        // 130 the callback runs at rows 64 and 128.
        if (progress && r % kPassProgressRows == 0 && r < count && !progress(r, count)) {
            return HistoryValues{{}, {}, true};
        }
    }
    return out;
}

}  // namespace qorvel
