#include "engine/formula.h"

#include "engine/tgs.h"
#include "engine/tgs_memo.h"

namespace qorvel {

bool evaluateFormula(Workspace& ws, std::string_view formula, int32_t& value, std::string* error) {
    const int row = ws.MainStore.RecNo();
    const bool memoize = worthMemoizing(formula);
    if (memoize) {
        MemoOutcome known;
        if (findMemoOutcome(ws, formula, row, known)) {
            value = known.value;
            if (!known.ok && error) *error = *known.error;
            return known.ok;
        }
    }
    tgs evaluator(ws);
    const bool ok = evaluator.evaluate(formula, value);
    if (!ok && error) *error = evaluator.errorText();
    if (memoize) storeMemoOutcome(ws, formula, row, value, ok, evaluator.errorText());
    return ok;
}

std::string formulaFault(Workspace& ws, std::string_view formula) {
    t_s_dm& store = ws.MainStore;
    int row = store.Count();
    while (row >= 1 && store.Row(row).fields[0] >= kCandidateIssue) --row;
    if (row < 1) return {};
    const int cursor = store.RecNo();
    store.SetRecNo(row);
    int32_t value = 0;
    std::string error;
    const bool ok = evaluateFormula(ws, formula, value, &error);
    store.SetRecNo(cursor);
    return ok ? std::string() : kFormulaFaultPrefix + error;
}

}  // namespace qorvel
