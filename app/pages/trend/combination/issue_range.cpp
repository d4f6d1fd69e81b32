#include "app/pages/trend/combination/issue_range.h"

#include <QComboBox>

#include "core/analysis/trend/combination/pattern_table.h"
#include "app/app_state.h"

namespace qorvel {

void fillIssueRange(QComboBox* from, QComboBox* to) {
    const DrawStore& store = workspace().mainStore;
    const int count = store.count();
    const QString oldFrom = from->currentText();
    const QString oldTo = to->currentText();
    const bool toLast = to->count() == 0 || to->currentIndex() == to->count() - 1;
    const QSignalBlocker quietFrom(from), quietTo(to);
    from->clear();
    to->clear();
    QStringList issues;
    issues.reserve(count);
    for (int r = 1; r <= count; ++r) issues << QString::number(store.row(r).fields[0]);
    from->addItems(issues);
    to->addItems(issues);
    if (count == 0) return;
    const int fromAt = oldFrom.isEmpty() ? -1 : from->findText(oldFrom);
    from->setCurrentIndex(fromAt >= 0 ? fromAt : tableDefaultFromRow(count) - 1);
    const int toAt = to->findText(oldTo);
    to->setCurrentIndex(!toLast && toAt >= 0 ? toAt : count - 1);
}

std::pair<int, int> chosenRows(const QComboBox* from, const QComboBox* to) {
    return {from->currentIndex() + 1, to->currentIndex() + 1};
}

}  // namespace qorvel
