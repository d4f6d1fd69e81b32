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
#include "ui/drawing_host.h"
#include "ui/widget_making.h"
#include "core/analysis/statistics/bar_chart_painter.h"

namespace qorvel {
StatisticsBarChart::StatisticsBarChart(std::function<int()> rangeEnd, QWidget* parent)
    : QWidget(parent), rangeEnd_(std::move(rangeEnd)) {
    setObjectName("ts_jzd");
    i_hmtjjzd = named(new DrawingHost(this), "i_hmtjjzd");
    i_hmtjjzd->setCrosshairEnabled(false);
    i_hmtjjzd->setRenderer([this](DrawSurface& s, int w, int h) { render(s, w, h); });

    l_coldhot = named(new QLabel(this), "l_coldhot");
    l_f_coldhot = named(new QLabel(this), "l_f_coldhot");
    for (QLabel* line : {l_coldhot, l_f_coldhot}) {
        line->setWordWrap(true);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    l_f_coldhot->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(buildOptionBar());
    layout->addWidget(i_hmtjjzd, 1);
    layout->addWidget(l_coldhot);
    layout->addWidget(l_f_coldhot);
}

QWidget* StatisticsBarChart::buildOptionBar() {
    auto* bar = new QWidget(this);
    rb_hhtj = makeRadio(bar, "rb_hhtj", QStringLiteral("主号统计"));
    rb_lhtj = makeRadio(bar, "rb_lhtj", QStringLiteral("副号统计"));
    rb_ahm = makeRadio(bar, "rb_ahm", QStringLiteral("按号码显示"));
    rb_aappcs = makeRadio(bar, "rb_aappcs", QStringLiteral("按出现次数顺序"));
    rb_aconccs = makeRadio(bar, "rb_aconccs", QStringLiteral("按遗漏次数顺序"));
    cb_appcs = makeCheck(bar, "cb_appcs", QStringLiteral("出现次数"));
    cb_conccs = makeCheck(bar, "cb_conccs", QStringLiteral("遗漏次数"));
    b_coldhotset = makeButton(bar, "b_coldhotset", QStringLiteral("主号冷热号设置 "));
    b_f_coldhotset = makeButton(bar, "b_f_coldhotset", QStringLiteral("副号冷热设置 "));
    // The special zone's chart and settings exist but stay hidden: the page shows the main zone only.
    rb_lhtj->hide();
    b_f_coldhotset->hide();

    auto* zone = new QButtonGroup(bar);
    zone->addButton(rb_hhtj);
    zone->addButton(rb_lhtj);
    auto* order = new QButtonGroup(bar);
    for (QRadioButton* rb : {rb_ahm, rb_aappcs, rb_aconccs}) order->addButton(rb);
    rb_hhtj->setChecked(true);
    rb_ahm->setChecked(true);
    cb_appcs->setChecked(true);
    cb_conccs->setChecked(true);

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{rb_hhtj, rb_lhtj}) row->addWidget(w);
    row->addSpacing(16);
    for (QWidget* w : std::initializer_list<QWidget*>{rb_ahm, rb_aappcs, rb_aconccs}) row->addWidget(w);
    row->addSpacing(16);
    row->addWidget(cb_appcs);
    row->addWidget(cb_conccs);
    row->addStretch();
    row->addWidget(b_coldhotset);
    row->addWidget(b_f_coldhotset);

    // Every option redraws from the counts already made; nothing is counted again.
    for (QRadioButton* rb : {rb_hhtj, rb_lhtj, rb_ahm, rb_aappcs, rb_aconccs})
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            if (on) i_hmtjjzd->redraw();
        });
    for (QCheckBox* cb : {cb_appcs, cb_conccs})
        connect(cb, &QCheckBox::toggled, i_hmtjjzd, &DrawingHost::redraw);
    connect(b_coldhotset, &QPushButton::clicked, this, [this] { editColdHot(true); });
    connect(b_f_coldhotset, &QPushButton::clicked, this, [this] { editColdHot(false); });
    return bar;
}

BarOrder StatisticsBarChart::order() const {
    if (rb_aappcs->isChecked()) return BarOrder::ByCount;
    if (rb_aconccs->isChecked()) return BarOrder::ByOmission;
    return BarOrder::ByNumber;
}

bool StatisticsBarChart::chartsMainZone() const {
    return !rb_lhtj->isChecked();
}

void StatisticsBarChart::showResult(const StatisticsResult* result) {
    result_ = result;
    l_coldhot->setText(fromUtf8(result->mainColdHotLine));
    l_f_coldhot->setText(fromUtf8(result->specialColdHotLine));
    i_hmtjjzd->redraw();
}

void StatisticsBarChart::refreshColdHotLines() {
    const ColdHotLists& lists = workspace().coldHotLists;
    l_coldhot->setText(fromUtf8(mainColdHotLine(lists)));
    l_f_coldhot->setText(fromUtf8(specialColdHotLine(lists)));
}

void StatisticsBarChart::render(DrawSurface& surface, int width, int height) const {
    if (!result_) return;  // the chart stays blank until the first count
    const ZoneStatistics& zone = chartsMainZone() ? result_->main : result_->special;
    paintBarChart(surface,
                  layoutBarChart(zone, order(), cb_appcs->isChecked(), cb_conccs->isChecked(), width, height),
                  width, height);
}

void StatisticsBarChart::editColdHot(bool mainZone) {
    if (!coldHotDialog) return;
    if (coldHotDialog->editZone(mainZone, rangeEnd_())) refreshColdHotLines();
}

}  // namespace qorvel
