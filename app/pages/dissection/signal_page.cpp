/*
 * Draws a trend chart of a derived series and, below it, a grid of two-way signals taken from the
 * same series. computeShown() derives shown_ and its range and refills the big/small thresholds.
 * computeSignals() turns shown_ into signal columns, and placeSignalWindow() sizes the grid's
 * scroll bar. Each area has its own scroll bar, and wheel steps are forwarded to them. filling_ is
 * true while code itself sets radios or combos, and the change handlers ignore those changes.
 * exportCondition() passes the chart's formula to the filter page's custom-indicator lists.
 */
#include "app/pages/dissection/signal_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/app_state.h"
#include "app/dialogs/dissection/filter_setting_dialog.h"
#include "app/handover.h"
#include "core/analysis/dissection/dissection_signal_grid.h"
#include "core/engine/formula.h"
#include "ui/auto_scroll.h"
#include "ui/drawing_host.h"
#include "ui/label_width.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {

namespace {

// The y-limit combo runs from kMinYLimit to kMaxYLimit in steps of 10 and starts at 100.
constexpr int kDefaultYLimit = 100;
constexpr int kYLimitStep = 10;
// A threshold combo longer than this lists every step-th value only.
constexpr int kMaxThresholdEntries = 500;
// Fixed grid height: one row more than kSignalColumnRows, at kSignalCellHeight each, plus one
// pixel.
constexpr int kSignalGridHeight = (1 + kSignalColumnRows) * kSignalCellHeight + 1;

const char* const kExplanation =
    "升降图：如果本期数据的值小于或等于上期数据的值则标示为Ｏ，代表降，否则为Ｘ，代表升。\n"
    "奇偶图：奇数为Ｏ，偶数为Ｘ。\n"
    "质合图：质数为Ｏ，偶数为Ｘ。\n"
    "大小图：大数为Ｏ，小数为Ｘ。";

}  // namespace

// The chart and the signal grid are DrawingHosts whose renderers read the scroll bar values at
// draw time, so a scroll only needs a redraw. AutoScroll hangs off the chart's popup menu.
DissectionSignalPage::DissectionSignalPage(const DissectionState& state, QWidget* parent)
    : DissectionSubPage(state, parent) {
    setObjectName("ts_ftc");
    chartPicture_ = new DrawingHost(this);
    chartPicture_->setObjectName("im_ftc");
    chartPicture_->setRenderer([this](DrawSurface& s, int w, int h) { drawChart(s, w, h); });
    chartScrollBar_ = new QScrollBar(Qt::Horizontal, this);
    chartScrollBar_->setObjectName("sb_ftc");
    chartMenu_ = new QMenu(this);
    autoScroll_ = new AutoScroll(chartMenu_, sidewaysScrolling(), scrollBarStep(chartScrollBar_), this);
    chartPicture_->setPopupMenu(chartMenu_);

    signalGrid_ = new DrawingHost(this);
    signalGrid_->setObjectName("sg_ftc_signal");
    signalGrid_->setCrosshairEnabled(false);
    signalGrid_->setFixedHeight(kSignalGridHeight);
    signalGrid_->setRenderer([this](DrawSurface& s, int w, int h) { drawSignals(s, w, h); });
    signalScrollBar_ = new QScrollBar(Qt::Horizontal, this);
    signalScrollBar_->setObjectName("sb_ftc_signal");
    explanationLabel_ = new QLabel(QString::fromUtf8(kExplanation), this);
    explanationLabel_->setObjectName("l_ftc_explain");
    letTextOverflow(explanationLabel_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(buildChartControls());
    layout->addWidget(chartPicture_, 1);
    layout->addWidget(chartScrollBar_);
    layout->addWidget(buildSignalControls());
    layout->addWidget(signalGrid_);
    layout->addWidget(signalScrollBar_);
    layout->addWidget(explanationLabel_);

    connect(chartScrollBar_, &QScrollBar::valueChanged, this, [this] { chartPicture_->redraw(); });
    connect(chartPicture_, &DrawingHost::wheelStepped, this,
            [this](int steps) { chartScrollBar_->setValue(chartScrollBar_->value() + steps); });
    connect(signalScrollBar_, &QScrollBar::valueChanged, this, [this] { signalGrid_->redraw(); });
    connect(signalGrid_, &DrawingHost::wheelStepped, this,
            [this](int steps) { signalScrollBar_->setValue(signalScrollBar_->value() + steps); });
    connect(filterSettingButton_, &QPushButton::clicked, this, [this] { exportCondition(); });
}

// The 除 radio is followed by the divisor combo and a 余数 label, so the row reads 除 k 余数.
QWidget* DissectionSignalPage::buildChartControls() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* kinds = new QButtonGroup(box);
    regularChartRadio_ = makeRadio(box, "rb_ftc_cg", "常规图", kinds);
    tailChartRadio_ = makeRadio(box, "rb_ftc_ws", "尾数图", kinds);
    remainderChartRadio_ = makeRadio(box, "rb_ftc_ys", "除", kinds);
    divisorBox_ = makeCombo(box, "cb_ftc_ysd");
    for (int k = kMinRemainderDivisor; k <= kMaxRemainderDivisor; ++k)
        divisorBox_->addItem(QString::number(k));
    amplitudeChartRadio_ = makeRadio(box, "rb_ftc_zf", "振幅图", kinds);
    omissionChartRadio_ = makeRadio(box, "rb_ftc_yl", "遗漏图", kinds);
    omissionAmplitudeChartRadio_ = makeRadio(box, "rb_ftc_ylzf", "遗漏振幅图", kinds);
    regularChartRadio_->setChecked(true);
    yLimitCheck_ = new QCheckBox(QStringLiteral("限制y轴最大值"), box);
    yLimitCheck_->setObjectName("cb_ftc_ylimit");
    yMaxBox_ = makeCombo(box, "cb_ftc_y_max");
    for (int v = kMinYLimit; v <= kMaxYLimit; v += kYLimitStep) yMaxBox_->addItem(QString::number(v));
    yMaxBox_->setCurrentText(QString::number(kDefaultYLimit));
    filterSettingButton_ = new QPushButton(QStringLiteral("过滤设置"), box);
    filterSettingButton_->setObjectName("b_ftc_filter");
    for (QWidget* w : std::initializer_list<QWidget*>{regularChartRadio_, tailChartRadio_,
                                                      remainderChartRadio_, divisorBox_})
        row->addWidget(w);
    row->addWidget(new QLabel(QStringLiteral("余数"), box));
    for (QWidget* w : std::initializer_list<QWidget*>{amplitudeChartRadio_, omissionChartRadio_,
                                                      omissionAmplitudeChartRadio_, yLimitCheck_, yMaxBox_})
        row->addWidget(w);
    row->addStretch(1);
    row->addWidget(filterSettingButton_);

    // buttonToggled fires for the button switched off as well, so only the newly checked one
    // triggers a refresh.
    connect(kinds, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on && !filling_) refresh();
    });
    // The divisor only shapes the remainder chart, so other chart kinds ignore a change.
    connect(divisorBox_, &QComboBox::currentIndexChanged, this, [this] {
        if (remainderChartRadio_->isChecked()) refresh();
    });
    // The y limit changes only the axis, so these redraw without recomputing.
    connect(yLimitCheck_, &QCheckBox::toggled, this, [this] { chartPicture_->redraw(); });
    connect(yMaxBox_, &QComboBox::currentIndexChanged, this, [this] { chartPicture_->redraw(); });
    return box;
}

QWidget* DissectionSignalPage::buildSignalControls() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* kinds = new QButtonGroup(box);
    upDownSignalRadio_ = makeRadio(box, "rb_ftc_sj", "升降图", kinds);
    oddEvenSignalRadio_ = makeRadio(box, "rb_ftc_jo", "奇偶图", kinds);
    primeCompositeSignalRadio_ = makeRadio(box, "rb_ftc_zh", "质合图", kinds);
    bigSmallSignalRadio_ = makeRadio(box, "rb_ftc_dx", "大小图", kinds);
    upDownSignalRadio_->setChecked(true);
    thresholdBox_ = makeCombo(box, "cb_ftc_dxd");
    auto* modes = new QButtonGroup(box);
    symbolsRadio_ = makeRadio(box, "rb_ftc_fh", "符号表示", modes);
    wordsRadio_ = makeRadio(box, "rb_ftc_wz", "文字表示", modes);
    symbolsRadio_->setChecked(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{upDownSignalRadio_, oddEvenSignalRadio_, primeCompositeSignalRadio_,
                                         bigSmallSignalRadio_, thresholdBox_})
        row->addWidget(w);
    row->addSpacing(24);
    row->addWidget(symbolsRadio_);
    row->addWidget(wordsRadio_);
    row->addStretch(1);

    // A new signal kind recomputes the signals and jumps to the newest columns; the chart stays as
    // it is.
    connect(kinds, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (!on || filling_) return;
        computeSignals();
        placeSignalWindow(true);
    });
    // The threshold matters only for 大小图. filling_ guards against the clear and refill in
    // fillThresholds(), which change the index several times.
    connect(thresholdBox_, &QComboBox::currentIndexChanged, this, [this] {
        if (filling_ || !bigSmallSignalRadio_->isChecked()) return;
        computeSignals();
        placeSignalWindow(true);
    });
    connect(modes, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on && !filling_) signalGrid_->redraw();
    });
    return box;
}

// The first checked radio decides the kind; with none of the others checked the chart is regular.
ChartKind DissectionSignalPage::chartKind() const {
    if (tailChartRadio_->isChecked()) return ChartKind::Tail;
    if (remainderChartRadio_->isChecked()) return ChartKind::Remainder;
    if (amplitudeChartRadio_->isChecked()) return ChartKind::Amplitude;
    if (omissionChartRadio_->isChecked()) return ChartKind::Omission;
    if (omissionAmplitudeChartRadio_->isChecked()) return ChartKind::OmissionAmplitude;
    return ChartKind::Regular;
}

SignalKind DissectionSignalPage::signalKind() const {
    if (oddEvenSignalRadio_->isChecked()) return SignalKind::OddEven;
    if (primeCompositeSignalRadio_->isChecked()) return SignalKind::PrimeComposite;
    if (bigSmallSignalRadio_->isChecked()) return SignalKind::BigSmall;
    return SignalKind::UpDown;
}

// A new series starts with the default chart and signal types, so a choice made for the previous series is
// not applied unseen; the chart window starts after the draw the caller placed the cursor on.
void DissectionSignalPage::opened() {
    // The defaults are checked with filling_ set, so their toggles do not refresh before shown_ is
    // computed below.
    autoScroll_->stop();
    filling_ = true;
    for (QRadioButton* standard : {regularChartRadio_, upDownSignalRadio_, symbolsRadio_})
        standard->setChecked(true);
    filling_ = false;
    computeShown();
    // The scroll bar counts draws from 1 and stops where a full window still fits. For example,
    // 500 draws with a 100-draw window give 1 … 401; fewer draws than the window give just 1.
    const int last = std::max(1, state_.count() - kSignalChartDraws + 1);
    chartScrollBar_->setRange(1, last);
    chartScrollBar_->setPageStep(kSignalChartDraws);
    chartScrollBar_->setValue(openingFirstDraw(state_.input.cursorRow, state_.count(), kSignalChartDraws));
    computeSignals();
    placeSignalWindow(true);
    chartPicture_->redraw();
}

// Recomputes the series and the signals and moves the signal grid to its newest columns; the chart
// keeps its scroll position.
void DissectionSignalPage::refresh() {
    computeShown();
    computeSignals();
    placeSignalWindow(true);
    chartPicture_->redraw();
}

void DissectionSignalPage::left() {
    autoScroll_->stop();
}

void DissectionSignalPage::computeShown() {
    // The divisor text is passed for every chart kind. Extremes are taken with the state's
    // mainCount.
    shown_ = shownSeries(state_.input.series, chartKind(), divisorBox_->currentText().toInt());
    shownRange_ = seriesExtremes(shown_, state_.mainCount);
    fillThresholds();
}

// The big/small threshold offers the shown range, preset to its middle; a kept choice inside the range
// survives a change of chart type.
void DissectionSignalPage::fillThresholds() {
    // filling_ stays set throughout, because clear() and addItem() change the current index, and
    // the threshold handler would otherwise recompute signals halfway through.
    filling_ = true;
    const QString kept = thresholdBox_->currentText();
    thresholdBox_->clear();
    // 64-bit arithmetic keeps max - min + 1 from overflowing. The step rounds span/500 up: for 0 …
    // 1999 the span is 2000, the step is 4, and the list holds 0, 4, … 1996.
    const int64_t span = static_cast<int64_t>(shownRange_.max) - shownRange_.min + 1;
    const int64_t step = std::max<int64_t>(1, (span + kMaxThresholdEntries - 1) / kMaxThresholdEntries);
    for (int64_t v = shownRange_.min; v <= shownRange_.max; v += step)
        thresholdBox_->addItem(QString::number(v));
    // The middle rounds up: for 0 … 1999 it is 1000, so index (1000 - 0) / 4 = 250 selects 1000. A
    // kept text that is not in the new list, such as 1001 there, falls back to the middle.
    const int middle = static_cast<int>((static_cast<int64_t>(shownRange_.min) + shownRange_.max + 1) / 2);
    const int keptIndex = thresholdBox_->findText(kept);
    if (keptIndex >= 0)
        thresholdBox_->setCurrentIndex(keptIndex);
    else
        thresholdBox_->setCurrentIndex(std::max(0, static_cast<int>((middle - shownRange_.min) / step)));
    filling_ = false;
}

void DissectionSignalPage::computeSignals() {
    // The threshold is read from the combo for every kind, even though only 大小图 reacts to changing
    // it.
    columns_ = layoutSignals(signalSeries(shown_, signalKind(), thresholdBox_->currentText().toInt()));
}

void DissectionSignalPage::placeSignalWindow(bool newest) {
    // The last window depends on the host's current width, so a resize changes the range.
    const int last = lastSignalWindow(static_cast<int>(columns_.size()), signalGrid_->width());
    signalScrollBar_->setRange(0, last);
    signalScrollBar_->setPageStep(visibleSignalColumns(signalGrid_->width()));
    if (newest) signalScrollBar_->setValue(last);
    signalGrid_->redraw();
}

void DissectionSignalPage::drawChart(DrawSurface& surface, int width, int height) {
    if (shown_.empty()) return;
    // first is a 1-based draw number; the window ends at the last draw if fewer than
    // kSignalChartDraws remain. For example, first 401 with 500 draws covers 401 … 500.
    const int first = chartScrollBar_->value();
    const int end = std::min(state_.count(), first + kSignalChartDraws - 1);
    std::vector<SeriesPoint> points;
    for (int i = first; i <= end; ++i)
        points.push_back(
            {state_.issues[static_cast<std::size_t>(i - 1)], shown_[static_cast<std::size_t>(i - 1)]});
    // The axis tops out one above the largest value. With the limit checked, it uses the chosen
    // value but never less than min + 1, so the y range is never empty: min 50 with a limit of 10
    // gives 51.
    int64_t yMax = int64_t{shownRange_.max} + 1;
    if (yLimitCheck_->isChecked())
        yMax = std::max(int64_t{shownRange_.min} + 1, int64_t{yMaxBox_->currentText().toInt()});
    const std::string title = state_.input.title + "的信号图";
    axes_.chartPair(surface, {.imageWidth = width,
                              .imageHeight = height,
                              .yMin = shownRange_.min,
                              .yMax = yMax,
                              .title = title,
                              .layout = PairLayout::Full,
                              .points = std::move(points),
                              .firstIndex = first});
}

void DissectionSignalPage::drawSignals(DrawSurface& surface, int width, int height) {
    // A queued call moves the scroll bar after this paint returns, instead of changing it and
    // redrawing in the middle of the paint.
    if (signalScrollBar_->maximum() != lastSignalWindow(static_cast<int>(columns_.size()), width)) {
        // The host was resized: keep the newest columns in view.
        QMetaObject::invokeMethod(
            this, [this] { placeSignalWindow(true); }, Qt::QueuedConnection);
    }
    // The view points at members and is used only within this call.
    SignalGridView view;
    view.columns = &columns_;
    view.issues = &state_.issues;
    view.kind = signalKind();
    view.words = wordsRadio_->isChecked();
    view.firstColumn = signalScrollBar_->value();
    drawSignalGrid(surface, width, height, view);
}

// Builds the formula of what the chart shows, checks that it evaluates, asks for the bounds and options,
// and appends the condition to the chosen custom-indicator list of the filter page.
void DissectionSignalPage::exportCondition() {
    // Wraps the series formula in the current chart kind and divisor, so the condition tests the
    // same values the chart shows. Export stops with a message when there is no base formula, no
    // shown series, or the wrapped formula does not evaluate.
    const std::string base = exportBaseFormula(state_.input.formula, state_.input.name);
    Workspace& ws = workspace();
    const std::string formula = wrapFormula(base, chartKind(), divisorBox_->currentText().toInt());
    int32_t value = 0;
    if (base.empty() || shown_.empty() || !evaluateFormula(ws, formula, value)) {
        showMessage(QString::fromUtf8(kCannotExport), this);
        return;
    }
    // The dialog gets the shown range, the newest shown value, and whether the workspace has
    // special numbers, which decides whether a special list can be offered.
    FilterSettingDialog dialog(shownRange_, shown_.back(), ws.params.hasSpecial && ws.params.specialCount > 0,
                               this);
    // Cancelling leaves both lists unchanged.
    if (dialog.exec() != QDialog::Accepted) return;
    const bool main = dialog.target() == ExportTarget::Main;
    CustomIndicatorCondition condition{formula, dialog.values(), dialog.tolerant()};
    const AddResult added = handover::appendCustomCondition(
        main ? handover::CustomList::Main : handover::CustomList::Special, condition,
        exportListLine(formula, condition.tolerant, condition.values));
    // A refusal (a full list, a formula too long) the list has shown already.
    if (!added.added) return;
    const std::string confirmation =
        main ? mainExportConfirmation(ws.mainLabel()) : specialExportConfirmation(ws.params.specialCount);
    showMessage(fromUtf8(confirmation), this);
}

}  // namespace qorvel
