// The two issue combos of a combination table ("from" and "to"): every issue of the history, oldest
// first, preset to the 100th-last issue and the last.
#pragma once

#include <utility>

class QComboBox;

namespace qorvel {

// Lists the history's issues in both combos. A choice still offered is kept, except that a range that
// ended at the last draw still ends there; new combos open on the default range.
void fillIssueRange(QComboBox* from, QComboBox* to);

// The 1-based rows the combos have chosen (1 and 0 when the history is empty).
std::pair<int, int> chosenRows(const QComboBox* from, const QComboBox* to);

}  // namespace qorvel
