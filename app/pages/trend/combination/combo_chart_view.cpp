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
        drawComboCharts(axes_, s, w, h, window_data_, windowLength(), upperTitle(), lowerTitle());
    });
    // A right click opens the page's view menu (display, scrolling, "保存图片…"), as on the table views.
    connect(host_, &DrawingHost::clicked, this, [this](int, int, QPoint pos, Qt::MouseButton button) {
        if (button == Qt::RightButton && this->page())
            this->page()->popupViewMenu(this, host_, host_->mapToGlobal(pos));
    });
    scroll_ = new QScrollBar(Qt::Horizontal, this);
    scroll_->setObjectName("sb_" + group);
    scroll_->setRange(1, 1);
    connect(scroll_, &QScrollBar::valueChanged, this, [this] { evaluate(false); });
    connect(host_, &DrawingHost::wheelStepped, scroll_,
            [this](int steps) { scroll_->setValue(scroll_->value() + steps); });

    charts_ = new QVBoxLayout;
    charts_->setSpacing(2);
    charts_->addWidget(host_, 1);
    charts_->addWidget(scroll_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(scrollArea);
    layout->addLayout(charts_, 1);
}

QComboBox* ComboChartView::makeWindowChoice() {
    window_ = new QComboBox(this);
    window_->setObjectName("cb_" + group_ + "_qs");
    for (int n : kWindowChoices) window_->addItem(QStringLiteral("显示%1期").arg(n), n);
    connect(window_, &QComboBox::currentIndexChanged, this, [this] {
        rangeScrollBar(false);
        evaluate(false);
    });
    return window_;
}

int ComboChartView::windowLength() const {
    return window_ ? window_->currentData().toInt() : kComboDefaultWindow;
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
    const int before = scroll_->value();
    scroll_->setValue(before + direction);
    return scroll_->value() != before;
}

// The scroll bar offers every first draw that keeps the window full; a window at the newest draws stays
// there when its length changes.
void ComboChartView::rangeScrollBar(bool newest) {
    const int last = lastWindowStart(workspace().mainStore.count(), windowLength());
    const bool atEnd = newest || scroll_->value() >= scroll_->maximum();
    const QSignalBlocker quiet(scroll_);
    scroll_->setRange(1, last);
    scroll_->setPageStep(windowLength());
    scroll_->setValue(atEnd ? last : std::min(scroll_->value(), last));
}

// A failure is shown once: again only after the controls changed, not at every step of the scroll bar.
void ComboChartView::evaluate(bool report) {
    window_data_ = evaluateComboWindow(workspace(), formula(), scroll_->value());
    host_->redraw();
    if (!window_data_.failed() || (!report && window_data_.error == reported_)) return;
    reported_ = window_data_.error;
    showMessage(fromUtf8(window_data_.error), this);
}

}  // namespace qorvel
