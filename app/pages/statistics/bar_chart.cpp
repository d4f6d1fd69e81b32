/*
 * Bar chart sheet of the statistics page. A DrawingHost paints the chart through render, from a
 * StatisticsResult the page owns and hands over with showResult. The zone, order and bar options
 * only trigger a redraw of that stored result, so nothing is counted again. The cold/hot labels
 * are set from the result and rebuilt from the workspace after the cold/hot dialog reports a
 * change.
 */
#include "app/pages/statistics/bar_chart.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/dialogs/cold_hot_dialog.h"
#include "core/analysis/statistics/bar_chart_painter.h"
#include "ui/drawing_host.h"
#include "ui/widget_making.h"

namespace qorvel {
StatisticsBarChart::StatisticsBarChart(std::function<int()> rangeEnd, QWidget* parent)
    : QWidget(parent), rangeEnd_(std::move(rangeEnd)) {
    setObjectName("ts_jzd");
    chartPicture_ = named(new DrawingHost(this), "i_hmtjjzd");
    chartPicture_->setCrosshairEnabled(false);
    // Each repaint of the host calls render with the current size, so option changes only need
    // redraw().
    chartPicture_->setRenderer([this](DrawSurface& s, int w, int h) { render(s, w, h); });

    mainColdHotLabel_ = named(new QLabel(this), "l_coldhot");
    specialColdHotLabel_ = named(new QLabel(this), "l_f_coldhot");
    for (QLabel* line : {mainColdHotLabel_, specialColdHotLabel_}) {
        line->setWordWrap(true);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    // The special zone's line is filled like the main one but never shown.
    specialColdHotLabel_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(buildOptionBar());
    layout->addWidget(chartPicture_, 1);
    layout->addWidget(mainColdHotLabel_);
    layout->addWidget(specialColdHotLabel_);
}

QWidget* StatisticsBarChart::buildOptionBar() {
    auto* bar = new QWidget(this);
    mainZoneRadio_ = makeRadio(bar, "rb_hhtj", QStringLiteral("主号统计"));
    specialZoneRadio_ = makeRadio(bar, "rb_lhtj", QStringLiteral("副号统计"));
    byNumberRadio_ = makeRadio(bar, "rb_ahm", QStringLiteral("按号码显示"));
    byCountRadio_ = makeRadio(bar, "rb_aappcs", QStringLiteral("按出现次数顺序"));
    byOmissionRadio_ = makeRadio(bar, "rb_aconccs", QStringLiteral("按遗漏次数顺序"));
    countsCheck_ = makeCheck(bar, "cb_appcs", QStringLiteral("出现次数"));
    omissionsCheck_ = makeCheck(bar, "cb_conccs", QStringLiteral("遗漏次数"));
    mainColdHotButton_ = makeButton(bar, "b_coldhotset", QStringLiteral("主号冷热号设置 "));
    specialColdHotButton_ = makeButton(bar, "b_f_coldhotset", QStringLiteral("副号冷热设置 "));
    // The special zone's chart and settings exist but stay hidden: the page shows the main zone only.
    specialZoneRadio_->hide();
    specialColdHotButton_->hide();

    // Two groups keep the zone radios and the order radios exclusive from each other, so one of
    // each can be checked.
    auto* zone = new QButtonGroup(bar);
    zone->addButton(mainZoneRadio_);
    zone->addButton(specialZoneRadio_);
    auto* order = new QButtonGroup(bar);
    for (QRadioButton* rb : {byNumberRadio_, byCountRadio_, byOmissionRadio_}) order->addButton(rb);
    mainZoneRadio_->setChecked(true);
    byNumberRadio_->setChecked(true);
    countsCheck_->setChecked(true);
    omissionsCheck_->setChecked(true);

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{mainZoneRadio_, specialZoneRadio_}) row->addWidget(w);
    row->addSpacing(16);
    for (QWidget* w : std::initializer_list<QWidget*>{byNumberRadio_, byCountRadio_, byOmissionRadio_})
        row->addWidget(w);
    row->addSpacing(16);
    row->addWidget(countsCheck_);
    row->addWidget(omissionsCheck_);
    row->addStretch();
    row->addWidget(mainColdHotButton_);
    row->addWidget(specialColdHotButton_);

    // Every option redraws from the counts already made; nothing is counted again.
    for (QRadioButton* rb :
         {mainZoneRadio_, specialZoneRadio_, byNumberRadio_, byCountRadio_, byOmissionRadio_})
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            // Moving within an exclusive group emits toggled twice, off for the old radio and on
            // for the new one. Reacting only to "on" redraws once.
            if (on) chartPicture_->redraw();
        });
    for (QCheckBox* cb : {countsCheck_, omissionsCheck_})
        connect(cb, &QCheckBox::toggled, chartPicture_, &DrawingHost::redraw);
    connect(mainColdHotButton_, &QPushButton::clicked, this, [this] { editColdHot(true); });
    connect(specialColdHotButton_, &QPushButton::clicked, this, [this] { editColdHot(false); });
    return bar;
}

// Falls back to ByNumber when neither of the other order radios is checked.
BarOrder StatisticsBarChart::order() const {
    if (byCountRadio_->isChecked()) return BarOrder::ByCount;
    if (byOmissionRadio_->isChecked()) return BarOrder::ByOmission;
    return BarOrder::ByNumber;
}

// Reads the radio, so while the special radio stays hidden and unchecked this is always true.
bool StatisticsBarChart::chartsMainZone() const {
    return !specialZoneRadio_->isChecked();
}

// Dereferences `result` at once, so it must not be null; the pointer is kept for every later
// render.
void StatisticsBarChart::showResult(const StatisticsResult* result) {
    result_ = result;
    mainColdHotLabel_->setText(fromUtf8(result->mainColdHotLine));
    specialColdHotLabel_->setText(fromUtf8(result->specialColdHotLine));
    chartPicture_->redraw();
}

void StatisticsBarChart::refreshColdHotLines() {
    const ColdHotLists& lists = workspace().coldHotLists;
    mainColdHotLabel_->setText(fromUtf8(mainColdHotLine(lists)));
    specialColdHotLabel_->setText(fromUtf8(specialColdHotLine(lists)));
}

void StatisticsBarChart::render(DrawSurface& surface, int width, int height) const {
    if (!result_) return;  // the chart stays blank until the first count
    // The zone is picked on each render from the radios, so switching zones needs only a redraw.
    const ZoneStatistics& zone = chartsMainZone() ? result_->main : result_->special;
    paintBarChart(
        surface,
        layoutBarChart(zone, order(), countsCheck_->isChecked(), omissionsCheck_->isChecked(), width, height),
        width, height);
}

// The dialog rebuilds at the issue rangeEnd_() gives. The lines are refreshed only when editZone
// returns true, and nothing happens while the dialog is not set.
void StatisticsBarChart::editColdHot(bool mainZone) {
    if (!coldHotDialog) return;
    if (coldHotDialog->editZone(mainZone, rangeEnd_())) refreshColdHotLines();
}

}  // namespace qorvel
