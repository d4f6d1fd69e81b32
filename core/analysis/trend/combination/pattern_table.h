// 形态图表: for every draw of a range the two or three indicators' values and, per pattern column, the
// label of the ordered value of kinds 0, 2, 4, 6, 8, 10 and 12.
#pragma once

#include <string>
#include <vector>

#include "core/workspace/workspace.h"

namespace qorvel {

inline constexpr int kTablePresetDraws = 100;  // the ranges open on the 100th-last draw … the last

// The row a table's range starts at by default: the 100th-last draw, or the first.
int tableDefaultFromRow(int drawCount);

// The draw's numbers as one text: main numbers two-digit separated by single blanks, then `separator`
// and the special numbers likewise (nothing after the main numbers when the type has none).
std::string rowNumbersText(const Workspace& ws, int row, const std::string& separator);

struct ComboTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::string error;  // "公式有误:" + the evaluator's text: the rows end before the failing draw
};

// Rows fromRow…toRow (1-based, inclusive; none when fromRow > toRow). The cursor is returned.
ComboTable buildPatternTable(Workspace& ws, const std::vector<std::string>& indicators, int fromRow,
                             int toRow);

}  // namespace qorvel
