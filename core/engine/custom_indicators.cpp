/*
 * Loads and saves the custom-indicator lines and computes the data behind a dissection. A saved
 * line is split into formula and name, or built from them with a fixed gap; the file is read and
 * written through the text helpers. computeDissectionSeries moves the cursor over every row,
 * evaluates the expression there, writes the result into the value column and tells the
 * HistoryPass, so memoised formulas that read that column drop their stale rows. dissectionRange
 * then takes the typed bounds or the computed extremes and widens a range of one value.
 */
#include "core/engine/custom_indicators.h"

#include <algorithm>

#include "core/engine/evaluation_memo.h"
#include "core/engine/formula_evaluator.h"
#include "core/text/file_io.h"
#include "core/text/number_text.h"

namespace qorvel {

CustomIndicator splitIndicatorLine(std::string_view line) {
    line = trimBlanks(line);
    std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return {std::string(line), {}};
    return {std::string(line.substr(0, space)), std::string(trimBlanks(line.substr(space + 1)))};
}

std::string indicatorLine(std::string_view formula, std::string_view name) {
    std::string line(trimBlanks(formula));
    // Because the whole line is trimmed afterwards, an empty name leaves no trailing gap: ("a+b",
    // "") gives "a+b".
    line.append(kCustomIndicatorGap, ' ');
    line += trimBlanks(name);
    return std::string(trimBlanks(line));
}

Result<std::vector<std::string>> loadIndicatorLines(const std::filesystem::path& folder) {
    auto bytes = readFileIfPresent(programPath(folder, kCustomIndicatorFile));
    if (!bytes) return Failure{bytes.error()};
    // The outer optional is the read status and the inner one whether the file exists, so a
    // missing file gives an empty list rather than a failure.
    if (!*bytes) return std::vector<std::string>{};
    return readGbkLines(**bytes);
}

Status saveIndicatorLines(const std::filesystem::path& folder, const std::vector<std::string>& lines) {
    return writeFileAtomically(programPath(folder, kCustomIndicatorFile), joinGbkLines(lines));
}

DissectionSeries computeDissectionSeries(Workspace& ws, std::string_view expression,
                                         const PassProgress& progress) {
    DissectionSeries out;
    DrawStore& store = ws.mainStore;
    const int count = store.count();
    const int startRow = store.cursor();
    // A formula may read the value column ("test") of earlier draws, which this pass rewrites as it goes;
    // the old column is kept so a stopped pass can put it back.
    std::vector<int32_t> oldValues;
    // The old column is copied only when a progress callback exists, because only a stop made by
    // that callback restores it.
    if (progress) {
        oldValues.reserve(static_cast<std::size_t>(count));
        for (int r = 1; r <= count; ++r) oldValues.push_back(store.row(r).value);
    }
    // The pass keeps one memo across all rows, or joins a pass memo that is already open.
    HistoryPass pass(ws);
    FormulaEvaluator evaluator(ws);
    for (int r = 1; r <= count; ++r) {
        store.setCursor(r);
        int32_t value = 0;
        if (!evaluator.evaluate(expression, value)) {
            out.error = evaluator.errorText();
            out.failedRow = r;
            return out;
        }
        store.setValue(value);
        // The memos of texts that read the value column forget row r and the rows before it within
        // their forward reach.
        pass.valueColumnChangedFrom(r);
        out.lowest = std::min(out.lowest, value);
        out.highest = std::max(out.highest, value);
        // The callback is never asked at the last row. Only rows 1..r are restored, because later
        // rows have not been written yet.
        if (progress && r % kPassProgressRows == 0 && r < count && !progress(r, count)) {
            for (int k = 1; k <= r; ++k)
                store.mutableRow(k).value = oldValues[static_cast<std::size_t>(k - 1)];
            store.setCursor(startRow);
            DissectionSeries stopped;
            stopped.stopped = true;
            return stopped;
        }
    }
    // With 100 draws the cursor ends at 64; with 20 draws it ends at 1.
    if (count > 0) store.setCursor(std::max(1, count - kDissectionCursorBack));
    out.ok = true;
    return out;
}

DissectionRange widenedRange(int32_t low, int32_t high, int mainCount) {
    // For example, low = high = 5 with mainCount 10 gives 5..14.
    return DissectionRange{low, low == high ? low + mainCount - 1 : high};
}

std::optional<DissectionRange> dissectionRange(const DissectionSeries& series, std::string_view fromText,
                                               std::string_view toText, int mainCount) {
    std::string_view from = trimBlanks(fromText);
    std::string_view to = trimBlanks(toText);
    if (!from.empty() && !to.empty()) {
        auto low = parseWholeNumber(from);
        auto high = parseWholeNumber(to);
        // A reversed pair is returned as it is.
        if (!low || !high) return std::nullopt;
        return widenedRange(*low, *high, mainCount);
    }
    return widenedRange(series.lowest, series.highest, mainCount);
}

}  // namespace qorvel
