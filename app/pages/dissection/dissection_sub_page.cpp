/*
 * Builds the issue-range combo pairs the sub-pages use, with omissionDefaultFromRow choosing the
 * start preset, and fills them with the shared state's issues as texts.
 */
#include "app/pages/dissection/dissection_sub_page.h"

#include "core/analysis/trend/omission_table.h"
#include "ui/issue_range_picker.h"

namespace qorvel {

IssueRangePicker* DissectionSubPage::makeIssueRange(QWidget* parent, const QString& fromName,
                                                    const QString& toName) {
    return new IssueRangePicker(parent, fromName, toName, omissionDefaultFromRow);
}

void DissectionSubPage::fillIssueRange(IssueRangePicker* range) const {
    range->fill(issueTexts(state_.issues));
}

}  // namespace qorvel
