#include "app/pages/dissection/value_omission_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "ui/drawing_host.h"

namespace qorvel {

DissectionValueOmissionPage::DissectionValueOmissionPage(const DissectionState& state, QWidget* parent)
    : DissectionWindowedPage(state, QStringLiteral("单个取值遗漏走势"), QStringLiteral("dgyl"), parent) {
    valueBox_ = new QComboBox(this);
    valueBox_->setObjectName("cb_dgyl_value");
    valueBox_->setMinimumContentsLength(6);
    controls()->addWidget(new QLabel(QStringLiteral("取值:"), this));
    controls()->addWidget(valueBox_);
    controls()->addStretch(1);
    connect(valueBox_, &QComboBox::currentIndexChanged, this, [this] { restart(); });
}

void DissectionValueOmissionPage::opened() {
    fillValues();
    DissectionWindowedPage::opened();
}

// The preset is the newest drawn value, the one whose omission history matters next.
void DissectionValueOmissionPage::fillValues() {
    const QSignalBlocker block(valueBox_);
    valueBox_->clear();
    for (int32_t v : valueChoices(state_.input.series, state_.issues, state_.range.min, state_.range.max))
        valueBox_->addItem(QString::number(v), v);
    const int drawn = std::min(drawnCount(state_.issues), state_.count());
    const int newest =
        drawn > 0 ? valueBox_->findData(state_.input.series[static_cast<std::size_t>(drawn - 1)]) : -1;
    valueBox_->setCurrentIndex(newest >= 0 ? newest : 0);
}

int32_t DissectionValueOmissionPage::chosenValue() const {
    return valueBox_->currentData().toInt();
}

void DissectionValueOmissionPage::recompute() {
    entries_.clear();
    topOmission_ = topChange_ = 0;
    if (valueBox_->count() == 0) return;
    entries_ = valueOmissionHistory(state_.input.series, state_.issues, chosenValue());
    for (const ValueOmission& e : entries_) {
        topOmission_ = std::max(topOmission_, e.omission);
        topChange_ = std::max(topChange_, e.change);
    }
}

// Both charts keep the y range of all entries so scrolling does not rescale them.
void DissectionValueOmissionPage::draw(DrawSurface& surface, int width, int height) {
    if (entries_.empty()) return;
    const int first = firstItem();
    const int last = std::min(itemCount(), first + windowLength());
    std::vector<SeriesPoint> omissions, changes;
    for (int i = first; i < last; ++i) {
        const ValueOmission& e = entries_[static_cast<std::size_t>(i)];
        omissions.push_back({e.issue, e.omission});
        changes.push_back({e.issue, e.change});
    }
    const std::string& title = state_.input.title;
    const int32_t v = chosenValue();
    axes_.chartPair(surface, {.imageWidth = width,
                              .imageHeight = height,
                              .yMin = 0,
                              .yMax = topOmission_ + 1,
                              .title = valueOmissionTitle(title, v),
                              .layout = PairLayout::UpperHalf,
                              .points = std::move(omissions),
                              .firstIndex = first});
    axes_.chartPair(surface, {.imageWidth = width,
                              .imageHeight = height,
                              .yMin = 0,
                              .yMax = topChange_ + 1,
                              .title = valueOmissionChangeTitle(title, v),
                              .layout = PairLayout::LowerHalf,
                              .points = std::move(changes),
                              .firstIndex = first});
}

}  // namespace qorvel
