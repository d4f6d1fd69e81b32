#include "app/pages/trend/combination/combo_chart_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/analysis/trend/image_charts.h"
#include "core/analysis/trend/image_series.h"
#include "app/app_state.h"
#include "app/pages/trend/trend_page.h"
#include "ui/drawing_host.h"
#include "ui/platform.h"

namespace qorvel {

namespace {
constexpr int kPanelWidth = 320;
}  // namespace

ComboChartView::ComboChartView(TrendPage* page, QWidget* parent, const QString& group)
    : TrendSubPage(page, parent), group_(group) {
    auto* panelWidget = new QWidget;
    panel_ = new QVBoxLayout(panelWidget);
    panel_->setContentsMargins(2, 2, 2, 2);
    panel_->setSpacing(3);
    auto* scrollArea = new QScrollArea(this);
    scrollArea->setObjectName("sa_" + group);
    scrollArea->setWidget(panelWidget);
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setFixedWidth(kPanelWidth);

    host_ = new DrawingHost(this);
    host_->setObjectName("i_" + group);
    host_->setCrosshairEnabled(true);
    host_->setRenderer([this](DrawSurface& s, int w, int h) {
        drawComboCharts(s, w, h, axes_,
                        {.window = &windowData_,
                         .shown = windowLength(),
                         .upperTitle = upperTitle(),
                         .lowerTitle = lowerTitle()});
    });
    // A right click opens the page's view menu (display, scrolling, "保存图片…"), as on the table views.
    connect(host_, &DrawingHost::clicked, this, [this](int, int, QPoint pos, Qt::MouseButton button) {
        if (button == Qt::RightButton && this->page())
            this->page()->popupViewMenu(this, host_, host_->mapToGlobal(pos));
    });
    scrollBar_ = new QScrollBar(Qt::Horizontal, this);
    scrollBar_->setObjectName("sb_" + group);
    scrollBar_->setRange(1, 1);
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this] { evaluate(false); });
    connect(host_, &DrawingHost::wheelStepped, scrollBar_,
            [this](int steps) { scrollBar_->setValue(scrollBar_->value() + steps); });

    chartColumn_ = new QVBoxLayout;
    chartColumn_->setSpacing(2);
    chartColumn_->addWidget(host_, 1);
    chartColumn_->addWidget(scrollBar_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(scrollArea);
    layout->addLayout(chartColumn_, 1);
}

QComboBox* ComboChartView::makeWindowChoice() {
    windowBox_ = new QComboBox(this);
    windowBox_->setObjectName("cb_" + group_ + "_qs");
    for (int n : kWindowChoices) windowBox_->addItem(QStringLiteral("显示%1期").arg(n), n);
    connect(windowBox_, &QComboBox::currentIndexChanged, this, [this] {
        rangeScrollBar(false);
        evaluate(false);
    });
    return windowBox_;
}

int ComboChartView::windowLength() const {
    return windowBox_ ? windowBox_->currentData().toInt() : kComboDefaultWindow;
}

void ComboChartView::refresh() {
    reported_.clear();
    rangeScrollBar(true);
    evaluate(true);
}

void ComboChartView::recompute() {
    reported_.clear();
    evaluate(true);
}

bool ComboChartView::scrollStep(int direction) {
    const int before = scrollBar_->value();
    scrollBar_->setValue(before + direction);
    return scrollBar_->value() != before;
}

// The scroll bar offers every first draw that keeps the window full; a window at the newest draws stays
// there when its length changes.
void ComboChartView::rangeScrollBar(bool newest) {
    const int last = lastWindowStart(workspace().mainStore.count(), windowLength());
    const bool atEnd = newest || scrollBar_->value() >= scrollBar_->maximum();
    const QSignalBlocker quiet(scrollBar_);
    scrollBar_->setRange(1, last);
    scrollBar_->setPageStep(windowLength());
    scrollBar_->setValue(atEnd ? last : std::min(scrollBar_->value(), last));
}

// A failure is shown once: again only after the controls changed, not at every step of the scroll bar.
void ComboChartView::evaluate(bool report) {
    windowData_ = evaluateComboWindow(workspace(), formula(), scrollBar_->value());
    host_->redraw();
    if (!windowData_.failed() || (!report && windowData_.error == reported_)) return;
    reported_ = windowData_.error;
    showMessage(fromUtf8(windowData_.error), this);
}

}  // namespace qorvel
