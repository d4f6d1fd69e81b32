#include "ui/issue_range_picker.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>

#include "core/workspace/draw_store.h"

namespace qorvel {

IssueRangePicker::IssueRangePicker(QWidget* parent, const QString& fromName, const QString& toName,
                                   FromRow fromRow)
    : QObject(parent), fromRow_(std::move(fromRow)) {
    from_ = new QComboBox(parent);
    from_->setObjectName(fromName);
    to_ = new QComboBox(parent);
    to_->setObjectName(toName);
}

void IssueRangePicker::list(const QStringList& issues) {
    for (QComboBox* combo : {from_, to_}) {
        combo->clear();
        combo->addItems(issues);
    }
}

void IssueRangePicker::fill(const QStringList& issues) {
    const QSignalBlocker blockFrom(from_), blockTo(to_);
    list(issues);
    const int count = static_cast<int>(issues.size());
    if (count == 0) return;
    from_->setCurrentIndex(std::clamp(fromRow_(count), 1, count) - 1);
    to_->setCurrentIndex(count - 1);
}

void IssueRangePicker::refill(const QStringList& issues) {
    const QString from = from_->currentText();
    const bool toLast = to_->count() == 0 || to_->currentIndex() == to_->count() - 1;
    const QString to = to_->currentText();
    fill(issues);
    const QSignalBlocker blockFrom(from_), blockTo(to_);
    if (const int at = from_->findText(from); at >= 0) from_->setCurrentIndex(at);
    if (const int at = to_->findText(to); !toLast && at >= 0) to_->setCurrentIndex(at);
}

int IssueRangePicker::fromRow() const {
    return std::max(0, from_->currentIndex()) + 1;
}

int IssueRangePicker::toRow() const {
    return std::max(0, to_->currentIndex()) + 1;
}

QStringList issueTexts(const DrawStore& store) {
    QStringList issues;
    issues.reserve(store.count());
    for (int r = 1; r <= store.count(); ++r) issues << QString::number(store.row(r).fields[0]);
    return issues;
}

QStringList issueTexts(const std::vector<int32_t>& issues) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(issues.size()));
    for (int32_t issue : issues) texts << QString::number(issue);
    return texts;
}

}  // namespace qorvel
