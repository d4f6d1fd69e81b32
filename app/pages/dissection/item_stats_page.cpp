/*
 * Counts the counted draws of the series by a grouping chosen with four radio buttons; two of them
 * take a parameter from their own combo. recompute gathers itemStatistics over the span, grouping
 * and range, and buildModel turns the result into a bar chart of counts or percentages. Turning on
 * any radio refreshes. A combo change refreshes only while its own radio is chosen, since grouping
 * and parameter are read from the widgets at each recompute.
 */
#include "app/pages/dissection/item_stats_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "core/analysis/dissection/dissection_statistics_charts.h"
#include "ui/widget_making.h"

namespace qorvel {

DissectionItemStatsPage::DissectionItemStatsPage(const DissectionState& state, QWidget* parent)
    : DissectionStatisticsPage(state, QStringLiteral("分项统计"), QStringLiteral("fxtj"), parent) {
    addCountPercentChoice();
    auto* groups = new QButtonGroup(this);
    // Items run from `from` to `to` with the value as data, so `preset - from` is the preset's
    // index: with from 2 and preset 4, index 2.
    auto combo = [&](const char* name, int from, int to, int preset) {
        QComboBox* box = makeCombo(this, name);
        for (int v = from; v <= to; ++v) box->addItem(QString::number(v), v);
        box->setCurrentIndex(preset - from);
        return box;
    };
    oddEvenRadio_ = makeRadio(this, "rb_fxtj_jo", "奇偶", groups);
    primeCompositeRadio_ = makeRadio(this, "rb_fxtj_zh", "质合", groups);
    zonesRadio_ = makeRadio(this, "rb_fxtj_fq", "分区", groups);
    zoneCountBox_ = combo("cb_fxtj_fq", kMinItemZones, kMaxItemZones, kDefaultItemZones);
    remainderRadio_ = makeRadio(this, "rb_fxtj_ys", "除", groups);
    divisorBox_ = combo("cb_fxtj_ys", kMinItemDivisor, kMaxItemDivisor, kDefaultItemDivisor);
    // The default is checked before the connections below, so construction does not trigger a
    // refresh.
    oddEvenRadio_->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{oddEvenRadio_, primeCompositeRadio_, zonesRadio_,
                                                      zoneCountBox_, remainderRadio_, divisorBox_})
        controls()->addWidget(w);
    controls()->addWidget(new QLabel(QStringLiteral("余数"), this));
    controls()->addStretch(1);

    // buttonToggled fires for the button turned off and for the one turned on; acting only on `on`
    // gives one refresh per change.
    connect(groups, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on) refresh();
    });
    // A zone count changed while another grouping is chosen alters nothing shown, so no recount.
    connect(zoneCountBox_, &QComboBox::currentIndexChanged, this, [this] {
        if (zonesRadio_->isChecked()) refresh();
    });
    connect(divisorBox_, &QComboBox::currentIndexChanged, this, [this] {
        if (remainderRadio_->isChecked()) refresh();
    });
}

ItemGrouping DissectionItemStatsPage::grouping() const {
    if (primeCompositeRadio_->isChecked()) return ItemGrouping::PrimeComposite;
    if (zonesRadio_->isChecked()) return ItemGrouping::Zones;
    if (remainderRadio_->isChecked()) return ItemGrouping::Remainders;
    // Odd/even is the fall-through when none of the other three radios is checked.
    return ItemGrouping::OddEven;
}

int DissectionItemStatsPage::parameter() const {
    if (zonesRadio_->isChecked()) return zoneCountBox_->currentData().toInt();
    if (remainderRadio_->isChecked()) return divisorBox_->currentData().toInt();
    // Odd/even and prime/composite take no parameter, so they get 0.
    return 0;
}

void DissectionItemStatsPage::recompute() {
    stats_ = itemStatistics(state_.input.series, span(), grouping(), parameter(), state_.range);
}

BarChartModel DissectionItemStatsPage::buildModel() {
    // The zone count shown is the one counted: a narrow range has fewer zones than asked for.
    const int shownParameter = grouping() == ItemGrouping::Zones
                                   ? static_cast<int>(valueZoneBounds(state_.range, parameter()).size()) - 1
                                   : parameter();
    return itemStatisticsChart(stats_, percentages(), state_.input.title + "的分项统计",
                               itemGroupingCaption(grouping(), shownParameter), spanCaption());
}

}  // namespace qorvel
