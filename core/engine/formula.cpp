/*
 * Answers a formula text at the cursor row from the open memo when the text calls a function and
 * the memo holds it. Otherwise it runs a fresh FormulaEvaluator and records the outcome, failures
 * with their text. formulaFault tries a text at the newest row whose first field is below
 * kCandidateIssue.
 */
#include "core/engine/formula.h"

#include "core/engine/evaluation_memo.h"
#include "core/engine/formula_evaluator.h"

namespace qorvel {

bool evaluateFormula(Workspace& ws, std::string_view formula, int32_t& value, std::string* error) {
    // Read before evaluating, so the outcome is stored under the row the evaluation started on.
    const int row = ws.mainStore.cursor();
    const bool memoize = worthMemoizing(formula);
    if (memoize) {
        MemoOutcome known;
        if (findMemoOutcome(ws, formula, row, known)) {
            value = known.value;
            if (!known.ok && error) *error = *known.error;
            return known.ok;
        }
    }
    FormulaEvaluator evaluator(ws);
    const bool ok = evaluator.evaluate(formula, value);
    if (!ok && error) *error = evaluator.errorText();
    if (memoize) storeMemoOutcome(ws, formula, row, value, ok, evaluator.errorText());
    return ok;
}

std::string formulaFault(Workspace& ws, std::string_view formula) {
    DrawStore& store = ws.mainStore;
    int row = store.count();
    while (row >= 1 && store.row(row).fields[0] >= kCandidateIssue) --row;
    if (row < 1) return {};
    const int cursor = store.cursor();
    store.setCursor(row);
    int32_t value = 0;
    std::string error;
    const bool ok = evaluateFormula(ws, formula, value, &error);
    store.setCursor(cursor);
    return ok ? std::string() : kFormulaFaultPrefix + error;
}

}  // namespace qorvel
