/*
 * Builds the association table from the main history. Each draw that passes the position,
 * issue-tail and indicator filters becomes a row holding its issue, numbers and indicator values,
 * beside the same for the draw after it. Each row has two halves of H = W + M + 1 columns: issue,
 * W numbers, M indicators. cell, the export, the column series and the cell table all use that
 * layout. Building moves the store cursor to each examined draw so the evaluator sees it as
 * current.
 */
#include "core/analysis/more_charts/association.h"

#include <algorithm>
#include <limits>

#include "core/analysis/trend/data_tables.h"
#include "core/engine/derived_series.h"
#include "core/engine/evaluation_memo.h"
#include "core/engine/formula_evaluator.h"
#include "core/text/number_text.h"

namespace qorvel {

namespace {

// Returns true only when every filter position not at kAnyValue matches the draw.
bool positionsMatch(const DrawRecord& draw, const AssociationFilter& filter, const TypeParams& params) {
    const int width = params.mainCount + params.specialCount;
    for (int k = 1; k <= kAssociationPositions; ++k) {
        const int v = filter.positions[static_cast<std::size_t>(k - 1)];
        if (v == kAnyValue) continue;
        // With 主号不对位, each set position up to mainCount may equal any of the main numbers,
        // wherever it sits.
        if (filter.anyMainPosition && params.mainCount >= k) {
            bool found = false;
            for (int i = 1; i <= params.mainCount; ++i)
                found = found || draw.fields[static_cast<std::size_t>(i)] == v;
            if (!found) return false;
        } else if (k > width || draw.fields[static_cast<std::size_t>(k)] != v) {
            return false;
        }
    }
    return true;
}

// Field 0 holds the issue and fields 1..width the numbers, main then special.
AssociationSide sideOf(const DrawRecord& draw, int width) {
    AssociationSide side;
    side.issue = draw.fields[0];
    for (int i = 1; i <= width; ++i) side.numbers.push_back(draw.fields[static_cast<std::size_t>(i)]);
    return side;
}

// A failed evaluation yields nothing, which the table shows as an empty cell.
std::optional<int32_t> evaluated(FormulaEvaluator& evaluator, const std::string& formula) {
    int32_t value = 0;
    if (!evaluator.evaluate(formula, value)) return std::nullopt;
    return value;
}

}  // namespace

// Column layout: offset 0 is the issue, 1..W the numbers and W + 1..W + M the indicators, repeated
// from column H. For example, with W 7 and M 2, H is 10 and column 12 is the second number of the
// following draw.
std::string AssociationTable::cell(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0 || column >= columnCount()) return {};
    const AssociationRow& r = rows[static_cast<std::size_t>(row)];
    const bool nextHalf = column >= half();
    // A row without a following draw gives empty texts across its whole right half.
    const AssociationSide* side = nextHalf ? (r.next ? &*r.next : nullptr) : &r.current;
    if (!side) return {};
    const int offset = column - (nextHalf ? half() : 0);
    if (offset == 0) return std::to_string(side->issue);
    // Numbers go through twoDigitText; issues and indicator values are plain decimal.
    if (offset <= width) return twoDigitText(side->numbers[static_cast<std::size_t>(offset - 1)]);
    const std::optional<int32_t>& value = side->values[static_cast<std::size_t>(offset - 1 - width)];
    return value ? std::to_string(*value) : std::string();
}

std::vector<std::string> AssociationTable::cells(int row) const {
    std::vector<std::string> out;
    for (int c = 0; c < columnCount(); ++c) out.push_back(cell(row, c));
    return out;
}

AssociationTable buildAssociationTable(Workspace& ws, const AssociationFilter& filter,
                                       const PassProgress& progress) {
    AssociationTable table;
    const TypeParams& params = ws.params;
    table.width = params.mainCount + params.specialCount;
    table.indicators = static_cast<int>(filter.indicators.size());
    std::vector<std::string> captions = numberCaptions(ws);
    // Captions are cut or padded to exactly W, so the header has 2H entries.
    captions.resize(static_cast<std::size_t>(table.width));
    for (const char* issueCaption : {"本期期号", "下期期号"}) {
        table.header.push_back(issueCaption);
        table.header.insert(table.header.end(), captions.begin(), captions.end());
        for (int k = 1; k <= table.indicators; ++k) table.header.push_back("指标" + std::to_string(k));
    }

    std::vector<std::string> formulas;
    for (const AssociationIndicator& indicator : filter.indicators)
        formulas.emplace_back(trimBlanks(indicator.formula));

    DrawStore& store = ws.mainStore;
    // Held for the whole function, so the cursor comes back on every return, the stopped one
    // included.
    CursorReturn back(store);
    HistoryPass pass(ws);
    FormulaEvaluator evaluator(ws);
    const int count = store.count();
    for (int r = 1; r <= count; ++r) {
        // Progress is reported every kPassProgressRows rows but never at the last row. A false
        // reply abandons all rows so far and returns a table with only stopped set.
        if (progress && r % kPassProgressRows == 0 && r < count && !progress(r, count)) {
            AssociationTable stopped;
            stopped.stopped = true;
            return stopped;
        }
        const DrawRecord& draw = store.row(r);
        if (!positionsMatch(draw, filter, params)) continue;
        // The issue's last digit is fields[0] % 10.
        if (filter.issueTail != kAnyValue && draw.fields[0] % 10 != filter.issueTail) continue;
        AssociationSide current = sideOf(draw, table.width);
        // The evaluator reads the draw at the cursor, so the cursor must be on r before the
        // formulas run.
        store.setCursor(r);
        bool matches = true;
        // Evaluation stops at the first indicator that fails or falls outside its allowed values.
        // Such a row is dropped, so every kept row has one value per indicator.
        for (std::size_t k = 0; k < formulas.size() && matches; ++k) {
            const std::optional<int32_t> value = evaluated(evaluator, formulas[k]);
            const AssociationIndicator& indicator = filter.indicators[k];
            // binary_search needs allowed sorted ascending.
            matches = value && (!indicator.restricted || std::binary_search(indicator.allowed.begin(),
                                                                            indicator.allowed.end(), *value));
            current.values.push_back(value);
        }
        if (!matches) continue;
        AssociationRow row{std::move(current), std::nullopt};
        // Only the newest draw has no follower. The follower's indicators are evaluated without
        // restriction and may fail, leaving empty cells.
        if (r < count) {
            AssociationSide next = sideOf(store.row(r + 1), table.width);
            store.setCursor(r + 1);
            for (const std::string& formula : formulas) next.values.push_back(evaluated(evaluator, formula));
            row.next = std::move(next);
            ++table.withNext;
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::string associationCountText(const AssociationTable& table) {
    return "本期系列一共有" + std::to_string(table.rows.size()) + "条;" + "下期系列一共有" +
           std::to_string(table.withNext) + "条";
}

std::vector<std::string> associationExportLines(const AssociationTable& table, bool withSpecial) {
    const int h = table.half();
    // Covers the issue plus seven or six cells of the right half; cell() returns empty text past
    // the table, so each line still gets its blanks.
    const int last = h + (withSpecial ? kExportCellsWithSpecial : kExportCellsWithoutSpecial) - 1;
    std::vector<std::string> lines;
    for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) {
        // Only a row for the newest draw lacks a follower, and it comes last, so this break ends
        // the export there.
        if (table.cell(r, h).empty()) break;
        std::string line;
        for (int c = h; c <= last; ++c) line += table.cell(r, c) + " ";
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<DissectionInput> associationColumnSeries(const AssociationTable& table, int column,
                                                       int mainCount) {
    const int h = table.half();
    // Columns 0 and H are the two issue columns.
    if (column <= 0 || column >= table.columnCount() || column == h) return std::nullopt;
    const bool nextHalf = column > h;
    const int offset = column - (nextHalf ? h : 0) - 1;  // 0..W-1 a number, W.. an indicator
    DissectionInput input;
    for (const AssociationRow& row : table.rows) {
        const AssociationSide* side = nextHalf ? (row.next ? &*row.next : nullptr) : &row.current;
        if (!side) continue;
        std::optional<int32_t> value;
        if (offset < table.width)
            value = side->numbers[static_cast<std::size_t>(offset)];
        else
            value = side->values[static_cast<std::size_t>(offset - table.width)];
        // Failed indicator values are skipped, so the series can be shorter than the rows.
        if (!value) continue;
        input.series.push_back(*value);
        input.issues.push_back(side->issue);
    }
    if (input.series.empty()) return std::nullopt;
    input.seriesMin = *std::min_element(input.series.begin(), input.series.end());
    input.seriesMax = *std::max_element(input.series.begin(), input.series.end());
    // A constant column still gets a range the charts can lay out.
    if (input.seriesMin == input.seriesMax) input.seriesMax = input.seriesMin + mainCount - 1;
    input.title = table.header[static_cast<std::size_t>(column)];
    // The dissection opens kDissectionLeadDraws values before the end of the series, never before
    // value 1.
    input.cursorRow = std::max(1, static_cast<int>(input.series.size()) - kDissectionLeadDraws);
    return input;
}

// Captures the table by reference through its cell callback.
CellTable associationCellTable(const AssociationTable& table) {
    constexpr Colour kIssueBackground = rgbColour(210, 250, 186);
    constexpr Colour kOddBackground = rgbColour(138, 237, 156);
    constexpr Colour kEvenBackground = rgbColour(162, 222, 223);
    CellTable cells;
    cells.rows = static_cast<int>(table.rows.size());
    cells.columns = table.columnCount();
    cells.columnCaptions = table.header;
    cells.centred = true;
    cells.cell = [&table](int row, int c) {
        const int h = table.half();
        const bool issueColumn = c == 0 || c == h;
        // Within a half, odd places take one green and even places the other; for example, column
        // H + 3 is place 3 and odd. Issue columns are drawn in red.
        const Colour background = issueColumn                    ? kIssueBackground
                                  : (c < h ? c : c - h) % 2 == 1 ? kOddBackground
                                                                 : kEvenBackground;
        return TableCell{table.cell(row, c), background, issueColumn ? kRed : kBlack};
    };
    return cells;
}

}  // namespace qorvel
