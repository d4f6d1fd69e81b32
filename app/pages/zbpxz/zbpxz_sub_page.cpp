#include "app/pages/zbpxz/zbpxz_sub_page.h"

#include "core/analysis/fxd/omission_table.h"
#include "ui/issue_range_picker.h"

namespace qorvel {

IssueRangePicker* ZbpxzSubPage::makeIssueRange(QWidget* parent, const QString& fromName,
                                               const QString& toName) {
    return new IssueRangePicker(parent, fromName, toName, omissionDefaultFromRow);
}

void ZbpxzSubPage::fillIssueRange(IssueRangePicker* range) const {
    range->fill(issueTexts(state_.issues));
}

}  // namespace qorvel
