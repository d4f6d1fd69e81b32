/*
 * Shows, for each value of the series range, its omission measures over the counted draws, a page
 * at a time. recompute counts the statistics and tells the paging how many values there are.
 * buildModel orders all values by the chosen measure and order, then copies only the current
 * page's slice into shown_, which the chart and shownValues read. A measure change rebuilds the
 * chart without recounting.
 */
#include "app/pages/dissection/omission_count_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/analysis/dissection/dissection_statistics_charts.h"

namespace qorvel {

DissectionOmissionCountPage::DissectionOmissionCountPage(const DissectionState& state, QWidget* parent)
    : DissectionStatisticsPage(state, QStringLiteral("遗漏次数统计图"), QStringLiteral("ylcs"), parent) {
    sortMeasureBox_ = new QComboBox(this);
    sortMeasureBox_->setObjectName("cb_ylcs_sort");
    for (const char* caption : kOmissionMeasureCaptions) sortMeasureBox_->addItem(QString::fromUtf8(caption));
    controls()->addWidget(new QLabel(QStringLiteral("排序依据"), this));
    controls()->addWidget(sortMeasureBox_);
    addSortButtons(false);
    addPaging();
    controls()->addStretch(1);
    recountButton_ = new QPushButton(QStringLiteral("重新统计"), this);
    recountButton_->setObjectName("b_ylcs_tj");
    controls()->addWidget(recountButton_);
    connect(recountButton_, &QPushButton::clicked, this, [this] { refresh(); });
    // A sorted chart follows the measure at once; in value order the measure waits for a sort button.
    connect(sortMeasureBox_, &QComboBox::currentIndexChanged, this, [this] {
        if (order() != ValueOrder::ByValue) rebuild();
    });
}

OmissionMeasure DissectionOmissionCountPage::sortMeasure() const {
    // The index follows the order of kOmissionMeasureCaptions and is cast straight to
    // OmissionMeasure; -1 from an empty combo is clamped to 0.
    return static_cast<OmissionMeasure>(std::max(0, sortMeasureBox_->currentIndex()));
}

void DissectionOmissionCountPage::recompute() {
    stats_ = omissionStatistics(state_.input.series, span(), state_.range);
    // The paging needs the total before buildModel asks for the current slice.
    setItemCount(static_cast<int>(stats_.values.size()), kOmissionChartPageSize);
}

BarChartModel DissectionOmissionCountPage::buildModel() {
    // Ordering happens on every build, so a new measure or order needs only a rebuild, not a
    // recount.
    const std::vector<ValueOmissions> ordered = orderedOmissions(stats_.values, sortMeasure(), order());
    const PageSlice slice = currentSlice();
    // The slice indexes the ordered list: a slice with first 20 and size 20 copies entries 20 to
    // 39.
    shown_.assign(ordered.begin() + slice.first, ordered.begin() + slice.first + slice.size);
    return omissionChart(shown_, state_.input.title + "的遗漏次数统计图", spanCaption());
}

}  // namespace qorvel
