// Formula evaluation entry point used by the indicator engine's expression codes, the filter and the
// pages: evaluates a formula at the cursor of ws.mainStore with a fresh evaluator (FormulaEvaluator).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/workspace/workspace.h"

namespace qorvel {

// Every report of a formula the evaluator refused starts with this text.
inline constexpr const char* kFormulaFaultPrefix = "公式有误:";

// True on success with the result in value; on failure error receives the evaluator's error text and
// value the accumulator reached before the failing step (an empty formula leaves value untouched).
// Inside a running evaluation or a history pass, a text with a function call evaluated again at the same
// draw gives the outcome of its first evaluation without recomputing it (see evaluation_memo.h).
[[nodiscard]] bool evaluateFormula(Workspace& ws, std::string_view formula, int32_t& value,
                                   std::string* error = nullptr);

// The check a formula passes before a page stores it: evaluated at the newest real draw of ws.mainStore
// (the forecast and candidate rows left aside), it must not fail. Returns "公式有误:" followed by the
// evaluator's text, or an empty text when the formula evaluates or the history holds no draw to try it
// on. The cursor is where it was.
[[nodiscard]] std::string formulaFault(Workspace& ws, std::string_view formula);

}  // namespace qorvel
