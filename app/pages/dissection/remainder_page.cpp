/*
 * Charts the series value mod k for each modulus of a chosen group, one chart per modulus. The
 * group combo's index selects an entry of remainderGroups(). recompute() turns each modulus into a
 * shown series, and draw() stacks the charts in thirds for a three-modulus group or in halves for
 * a two-modulus group. A combo change recomputes and redraws at once.
 */
#include "app/pages/dissection/remainder_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "ui/drawing_host.h"

namespace qorvel {

namespace {

struct RemainderGroup {
    const char* caption;
    std::vector<int> divisors;
};

// Built once, on first use. The combo items are added in this order, so a combo index is an index
// into this list.
const std::vector<RemainderGroup>& remainderGroups() {
    static const std::vector<RemainderGroup> groups{
        {"除三、除四、除五余数", {3, 4, 5}}, {"除六、除七余数", {6, 7}},
        {"除八、除九余数", {8, 9}},          {"除十、除十一余数", {10, 11}},
        {"除十二、除十三余数", {12, 13}},    {"除十四、除十五余数", {14, 15}},
        {"除十六、除十七余数", {16, 17}},    {"除十八、除十九余数", {18, 19}},
    };
    return groups;
}

}  // namespace

DissectionRemainderPage::DissectionRemainderPage(const DissectionState& state, QWidget* parent)
    : DissectionChartPage(state, QStringLiteral("余数走势图"), QStringLiteral("yszs"), parent) {
    divisorGroupBox_ = new QComboBox(this);
    divisorGroupBox_->setObjectName("cb_yszs_group");
    for (const RemainderGroup& g : remainderGroups()) divisorGroupBox_->addItem(QString::fromUtf8(g.caption));
    controls()->addWidget(divisorGroupBox_);
    controls()->addStretch(1);
    connect(divisorGroupBox_, &QComboBox::currentIndexChanged, this, [this] {
        recompute();
        picture_->redraw();
    });
}

std::vector<int> DissectionRemainderPage::divisors() const {
    // An empty combo reports -1, which falls back to the first group.
    const int index = std::max(0, divisorGroupBox_->currentIndex());
    return remainderGroups()[static_cast<std::size_t>(index)].divisors;
}

void DissectionRemainderPage::recompute() {
    remainders_.clear();
    for (int k : divisors()) remainders_.push_back(shownSeries(state_.input.series, ChartKind::Remainder, k));
}

// Each remainder chart spans 0 … k so every remainder of the modulus has its line.
void DissectionRemainderPage::draw(DrawSurface& surface, int width, int height) {
    const std::vector<int> ks = divisors();
    // Three moduli use upper, middle and lower thirds; two use upper and lower halves, and the
    // third entry is then unused.
    const bool triple = ks.size() == 3;
    const PairLayout layouts[3] = {triple ? PairLayout::UpperThird : PairLayout::UpperHalf,
                                   triple ? PairLayout::MiddleThird : PairLayout::LowerHalf,
                                   PairLayout::LowerThird};
    // Bounded by both sizes, so a recompute that produced fewer series than the group has moduli
    // never reads past remainders_.
    for (std::size_t i = 0; i < ks.size() && i < remainders_.size(); ++i) {
        const std::string title = state_.input.title + "除" + std::to_string(ks[i]) + "余数";
        chart(surface, width, height, remainders_[i], title, layouts[i], 0, ks[i]);
    }
}

}  // namespace qorvel
