/*
 * Draws two charts over the window, the omission values of the series in the upper half and their
 * amplitudes in the lower half. recompute derives both series from the whole series, and draw
 * reads the window out of them by draw number. The y maximum is either one above the window's
 * largest value or the value chosen in the combo. Switching the axis mode or the limit changes no
 * data, so it only redraws.
 */
#include "app/pages/dissection/omission_trend_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <algorithm>

#include "ui/drawing_host.h"

namespace qorvel {

namespace {

// The limit preselected in the combo.
constexpr int kDefaultYLimit = 50;
// The combo steps from kMinYLimit to kMaxYLimit by this amount.
constexpr int kYLimitStep = 10;

}  // namespace

DissectionOmissionTrendPage::DissectionOmissionTrendPage(const DissectionState& state, QWidget* parent)
    : DissectionChartPage(state, QStringLiteral("遗漏值走势"), QStringLiteral("ylzs"), parent) {
    auto* group = new QButtonGroup(this);
    dynamicAxisRadio_ = new QRadioButton(QStringLiteral("动态坐标"), this);
    dynamicAxisRadio_->setObjectName("rb_ylzs_dynamic");
    limitedAxisRadio_ = new QRadioButton(QStringLiteral("限制y轴最大值"), this);
    limitedAxisRadio_->setObjectName("rb_ylzs_limit");
    group->addButton(dynamicAxisRadio_);
    group->addButton(limitedAxisRadio_);
    dynamicAxisRadio_->setChecked(true);
    yMaxBox_ = new QComboBox(this);
    yMaxBox_->setObjectName("cb_ylzs_y_max");
    for (int v = kMinYLimit; v <= kMaxYLimit; v += kYLimitStep) yMaxBox_->addItem(QString::number(v), v);
    yMaxBox_->setCurrentText(QString::number(kDefaultYLimit));
    controls()->addWidget(dynamicAxisRadio_);
    controls()->addWidget(limitedAxisRadio_);
    controls()->addWidget(yMaxBox_);
    controls()->addStretch(1);
    // Both the button turned off and the one turned on signal; reacting to `on` redraws once.
    connect(group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on) picture_->redraw();
    });
    connect(yMaxBox_, &QComboBox::currentIndexChanged, this, [this] { picture_->redraw(); });
}

void DissectionOmissionTrendPage::recompute() {
    // Computed over the whole series, so a change of window needs no recompute, only the indices
    // read by yMaxFor and chart.
    omissions_ = omissionSeries(state_.input.series);
    amplitudes_ = amplitudeSeries(omissions_);
}

// Dynamic: one above the window's largest value; limited: the chosen maximum.
int32_t DissectionOmissionTrendPage::yMaxFor(const std::vector<int32_t>& values) const {
    if (limitedAxisRadio_->isChecked()) return yMaxBox_->currentData().toInt();
    // Starting at 0 keeps the axis maximum at least 1.
    int32_t top = 0;
    // firstDraw and lastDraw are 1-based, hence i - 1.
    for (int i = firstDraw(); i <= lastDraw(); ++i)
        top = std::max(top, values[static_cast<std::size_t>(i - 1)]);
    // One above the top value: a window whose largest omission is 17 gets a maximum of 18.
    return top + 1;
}

void DissectionOmissionTrendPage::draw(DrawSurface& surface, int width, int height) {
    // Before the first recompute there is nothing to draw.
    if (omissions_.empty()) return;
    const std::string& title = state_.input.title;
    // Both charts receive the full width and height, and PairLayout places each in its half; 0 is
    // the lower end of the y axis.
    chart(surface, width, height, omissions_, title + "的遗漏值", PairLayout::UpperHalf, 0,
          yMaxFor(omissions_));
    chart(surface, width, height, amplitudes_, title + "的遗漏值振幅", PairLayout::LowerHalf, 0,
          yMaxFor(amplitudes_));
}

}  // namespace qorvel
