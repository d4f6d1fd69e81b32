/*
 * Shows one indicator chosen from a tree as two stacked trend charts, its value per draw and a
 * feature derived from it (a named feature, size against a middle value, or remainder by a
 * divisor), with a statistics memo below. Picking a tree leaf or changing a feature control runs
 * computeAndDraw. That method computes the series behind a cancellable progress window, copies it
 * into the value_ and feature_ charts, then syncs the scroll bar, the picture and the memo. Both
 * charts share one window: value_ holds startIndex and pointCount, and every scroll, zoom or
 * extend copies them to feature_ through windowChanged. syncing_ stops the scroll bar's own
 * valueChanged from feeding back into scrollTo while the code is setting it.
 */
#include "app/pages/trend/indicator_trend_view.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "app/dialogs/page_size_dialog.h"
#include "app/handover.h"
#include "app/pages/trend/trend_page.h"
#include "core/engine/custom_indicators.h"
#include "ui/drawing_host.h"
#include "ui/pass_progress.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {

namespace {

constexpr int kControlColumnWidth = 210;
constexpr int kMemoLines = 6;  // three lines, each wrapping once at this width
// The middle-value combo lists 1 to this number, so an item's index plus 1 is its value.
constexpr int kMaxMiddleValue = 1000;
// The divisor combo lists 4 to 20, so the divisor is the index plus kMinDivisor, for example index
// 3 → 7.
constexpr int kMinDivisor = 4, kMaxDivisor = 20;
constexpr int kScrollPageStep = 10;
constexpr int kChartMargin = 10;
constexpr int kPlotLeft = 30;
// These captions are parsed by parseTrendFeature; a caption it does not recognise falls back to
// odd/even.
constexpr const char* kFeatureNames[] = {"奇偶", "质合", "012路", "尾数", "振幅", "遗漏", "遗漏振幅"};
// The order matters: layOutCharts hides the feature chart for index 1 and the value chart for
// index 2.
constexpr const char* kShowChoices[] = {"显示指标及特征图", "只显示指标走势图", "只显示特征走势图"};

// Repacks one run statistic into the current, max, min order that the memo line takes.
RunLengths runLengths(const RunStats& s) {
    return RunLengths{s.current, s.max, s.min};
}

}  // namespace

IndicatorTrendView::IndicatorTrendView(TrendPage* page, QWidget* parent) : TrendSubPage(page, parent) {
    value_.lineColor = kBlue;
    feature_.lineColor = feature_.markerColor = kRed;

    chartHost_ = new DrawingHost(this);
    chartHost_->setObjectName("i_zbzs");
    chartHost_->setRenderer([this](DrawSurface& s, int w, int h) { render(s, w, h); });
    // Only a right click reacts, opening the page's view menu at the click's screen position.
    connect(chartHost_, &DrawingHost::clicked, this, [this](int, int, QPoint pos, Qt::MouseButton b) {
        if (b == Qt::RightButton) this->page()->popupViewMenu(this, chartHost_, chartHost_->mapToGlobal(pos));
    });
    // Wheel steps move the window start by that many draws; scrollTo clamps the result.
    connect(chartHost_, &DrawingHost::wheelStepped, this,
            [this](int steps) { scrollTo(value_.startIndex + steps); });
    windowScrollBar_ = new QScrollBar(Qt::Horizontal, this);
    windowScrollBar_->setObjectName("sb_zbzs_h");
    windowScrollBar_->setPageStep(kScrollPageStep);
    // syncScrollBar sets syncing_ while it sets the bar's range and value, so those programmatic
    // changes are not taken as user scrolling.
    connect(windowScrollBar_, &QScrollBar::valueChanged, this, [this](int v) {
        if (!syncing_) scrollTo(v);
    });
    statisticsMemo_ = new QPlainTextEdit(this);
    statisticsMemo_->setObjectName("m_zbzs_tj");
    statisticsMemo_->setReadOnly(true);
    statisticsMemo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Sized for kMemoLines text lines plus 12 pixels.
    statisticsMemo_->setFixedHeight(statisticsMemo_->fontMetrics().lineSpacing() * kMemoLines + 12);

    // The column must exist before rebuildTree, because the tree lives inside it. rebuildTree
    // blocks the tree's signals, so nothing is computed during construction.
    QWidget* column = buildControlColumn();
    rebuildTree();
    hideButton_ = makeButton(this, "b_zbzs_hide", "<<");
    hideButton_->setFixedWidth(22);
    hideButton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Toggles the whole control column and flips the arrow to match; the chart side takes the
    // freed width through its stretch.
    connect(hideButton_, &QPushButton::clicked, this, [this, column] {
        column->setVisible(!column->isVisible());
        hideButton_->setText(column->isVisible() ? "<<" : ">>");
    });

    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(chartHost_, 1);
    right->addWidget(windowScrollBar_);
    right->addWidget(statisticsMemo_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(column);
    layout->addWidget(hideButton_);
    layout->addLayout(right, 1);
}

QWidget* IndicatorTrendView::buildControlColumn() {
    auto* column = new QWidget(this);
    column->setObjectName("p_zbzs_controls");
    column->setFixedWidth(kControlColumnWidth);
    indicatorTree_ = new QTreeWidget(column);
    indicatorTree_->setObjectName("tv_zbzs");
    indicatorTree_->setHeaderHidden(true);
    // Any change of current item recomputes. Moving onto a category node ends with a cleared
    // picture, because selectedIndicator accepts only leaves.
    connect(indicatorTree_, &QTreeWidget::currentItemChanged, this, [this] { computeAndDraw(); });

    chartsShownBox_ = new QComboBox(column);
    chartsShownBox_->setObjectName("cb_zbzs_showzbtz");
    for (const char* c : kShowChoices) chartsShownBox_->addItem(QString::fromUtf8(c));
    // The show choice affects only the layout in render, so a redraw is enough and the series is
    // not recomputed.
    connect(chartsShownBox_, &QComboBox::currentIndexChanged, this, [this] { chartHost_->redraw(); });

    setupButton_ = makeButton(column, "b_zbzs_set", "设置");
    auto* setMenu = new QMenu(setupButton_);
    setMenu->setObjectName("pm_zbzs_set");
    QAction* update = setMenu->addAction(QString::fromUtf8("更新"));
    update->setObjectName("mi_zbzs_update");
    // "更新" is the only caller that asks rebuildTree to report an unreadable indicator file, and it
    // then recomputes for the restored selection.
    connect(update, &QAction::triggered, this, [this] {
        rebuildTree(true);
        computeAndDraw();
    });
    QAction* dissectAction = setMenu->addAction(QString::fromUtf8("指标剖析"));
    dissectAction->setObjectName("mi_zbzs_px");
    connect(dissectAction, &QAction::triggered, this, [this] { dissect(); });
    QAction* props = setMenu->addAction(QString::fromUtf8("图表属性"));
    props->setObjectName("mi_zbzs_props");
    connect(props, &QAction::triggered, this, [this] { editProperties(); });
    setupButton_->setMenu(setMenu);
    zoomOutButton_ = makeButton(column, "b_zbzs_sx", "缩小");
    connect(zoomOutButton_, &QPushButton::clicked, this, [this] { zoomOut(); });
    zoomInButton_ = makeButton(column, "b_zbzs_fd", "放大");
    connect(zoomInButton_, &QPushButton::clicked, this, [this] { zoomIn(); });
    extendButton_ = makeButton(column, "b_zbzs_kz", "扩至");
    connect(extendButton_, &QPushButton::clicked, this, [this] { extendTo(); });
    dissectButton_ = makeButton(column, "b_zbzs_px", "剖析");
    connect(dissectButton_, &QPushButton::clicked, this, [this] { dissect(); });

    auto* buttons = new QGridLayout;
    buttons->setSpacing(3);
    buttons->addWidget(setupButton_, 0, 0);
    buttons->addWidget(dissectButton_, 0, 1);
    buttons->addWidget(zoomInButton_, 1, 0);
    buttons->addWidget(zoomOutButton_, 1, 1);
    buttons->addWidget(extendButton_, 2, 0);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(indicatorTree_, 1);
    layout->addWidget(buildFeatureGroup(column));
    layout->addWidget(chartsShownBox_);
    layout->addLayout(buttons);
    return column;
}

QWidget* IndicatorTrendView::buildFeatureGroup(QWidget* parent) {
    featureGroup_ = new QGroupBox(QString::fromUtf8("指标特征"), parent);
    featureGroup_->setObjectName("gb_zbzs_tz");
    featureRadio_ = new QRadioButton(featureGroup_);
    featureRadio_->setObjectName("rb_zbzs_tz");
    featureRadio_->setChecked(true);
    featureBox_ = new QComboBox(featureGroup_);
    featureBox_->setObjectName("cb_zbzs_tz");
    for (const char* f : kFeatureNames) featureBox_->addItem(QString::fromUtf8(f));
    sizeRadio_ = new QRadioButton(QString::fromUtf8("大小"), featureGroup_);
    sizeRadio_->setObjectName("rb_zbzs_dx");
    middleValueBox_ = new QComboBox(featureGroup_);
    middleValueBox_->setObjectName("cb_zbzs_zjz");
    for (int v = 1; v <= kMaxMiddleValue; ++v) middleValueBox_->addItem(QString::number(v));
    // The default middle value must lie in 1..kMaxMiddleValue, because its index is value − 1.
    middleValueBox_->setCurrentIndex(kDefaultTrendMiddle - 1);
    remainderRadio_ = new QRadioButton(QString::fromUtf8("除"), featureGroup_);
    remainderRadio_->setObjectName("rb_zbzs_ys");
    divisorBox_ = new QComboBox(featureGroup_);
    divisorBox_->setObjectName("cb_zbzs_ys");
    for (int v = kMinDivisor; v <= kMaxDivisor; ++v) divisorBox_->addItem(QString::number(v));
    // Likewise the default divisor must lie in 4..20; its index is value − 4.
    divisorBox_->setCurrentIndex(kDefaultTrendDivisor - kMinDivisor);

    auto* grid = new QGridLayout(featureGroup_);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->addWidget(featureRadio_, 0, 0);
    grid->addWidget(featureBox_, 0, 1);
    grid->addWidget(sizeRadio_, 1, 0);
    grid->addWidget(middleValueBox_, 1, 1);
    grid->addWidget(remainderRadio_, 2, 0);
    grid->addWidget(divisorBox_, 2, 1);
    grid->setColumnStretch(1, 1);
    // The on check makes one recomputation per radio switch instead of two.
    for (QRadioButton* r : {featureRadio_, sizeRadio_, remainderRadio_})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) computeAndDraw();
        });
    // The combos recompute even when their radio is not selected, because featureChoice always
    // reads all three.
    for (QComboBox* c : {featureBox_, middleValueBox_, divisorBox_})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { computeAndDraw(); });
    return featureGroup_;
}

// The saved custom indicators form one branch. A saved-indicator file that cannot be read leaves the branch
// empty; the indicator-management page reports it when it starts, so only the user's own "更新" says so
// here again.
void IndicatorTrendView::rebuildTree(bool reportUnreadable) {
    Workspace& ws = workspace();
    const auto saved = loadIndicatorLines(ws.programFolder);
    // An unreadable file is only reported when asked; the branch is simply built from an empty
    // list.
    if (!saved && reportUnreadable) showMessage(fromUtf8(saved.error()), this);
    // The selected leaf is remembered by its text, and the first leaf with the same name after the
    // rebuild becomes current again.
    const QString selected = selectedIndicator() ? selectedIndicator()->text(0) : QString();
    // Blocked so that clear and setCurrentItem do not run computeAndDraw mid-build; callers
    // compute afterwards.
    const QSignalBlocker block(indicatorTree_);
    indicatorTree_->clear();
    QTreeWidgetItem* again = nullptr;
    for (const TrendTreeCategory& category :
         trendTree(ws.specialLabel(), saved ? *saved : std::vector<std::string>{})) {
        auto* node = new QTreeWidgetItem(indicatorTree_, {fromUtf8(category.title)});
        for (const TrendTreeItem& item : category.items) {
            auto* child = new QTreeWidgetItem(node, {fromUtf8(item.name)});
            // The formula rides in the item's UserRole data; computeAndDraw and dissect read it
            // back from there.
            child->setData(0, Qt::UserRole, fromUtf8(item.formula));
            if (!again && !selected.isEmpty() && child->text(0) == selected) again = child;
        }
    }
    // When the old name is gone, no item is current, and computeAndDraw then falls back to the
    // first leaf.
    if (again) indicatorTree_->setCurrentItem(again);
}

QTreeWidgetItem* IndicatorTrendView::selectedIndicator() const {
    QTreeWidgetItem* item = indicatorTree_ ? indicatorTree_->currentItem() : nullptr;
    // Only items with a parent are indicators; category nodes and an empty tree give nullptr.
    return item && item->parent() ? item : nullptr;
}

TrendFeatureChoice IndicatorTrendView::featureChoice() const {
    TrendFeatureChoice choice;
    // The radios decide the feature kind, while middle and divisor are filled from their combos
    // whichever radio is on.
    if (sizeRadio_->isChecked()) {
        choice.feature = TrendFeature::Size;
    } else if (remainderRadio_->isChecked()) {
        choice.feature = TrendFeature::Remainder;
    } else {
        choice.feature =
            parseTrendFeature(toUtf8(featureBox_->currentText())).value_or(TrendFeature::OddEven);
    }
    choice.middle = middleValueBox_->currentIndex() + 1;
    choice.divisor = divisorBox_->currentIndex() + kMinDivisor;
    return choice;
}

void IndicatorTrendView::refresh() {
    // A type change can leave the tree with another special label or other saved indicators.
    rebuildTree();
    computeAndDraw();
}

bool IndicatorTrendView::computeAndDraw() {
    // With no current item, the first category's first leaf is chosen. The blocker keeps that
    // choice from re-entering this method through currentItemChanged.
    if (!indicatorTree_->currentItem() && indicatorTree_->topLevelItemCount() > 0 &&
        indicatorTree_->topLevelItem(0)->childCount() > 0) {
        const QSignalBlocker block(indicatorTree_);
        indicatorTree_->setCurrentItem(indicatorTree_->topLevelItem(0)->child(0));
    }
    QTreeWidgetItem* item = selectedIndicator();
    Workspace& ws = workspace();
    // No leaf or an empty store is not a failure: the picture and memo are cleared and true is
    // returned.
    if (!item || ws.mainStore.count() == 0) {
        drawn_ = false;
        statisticsMemo_->clear();
        chartHost_->redraw();
        return true;
    }
    // A long formula shows the progress window; "取消" or Esc keeps the previous picture.
    UiPassProgress pass(this, QStringLiteral("正在计算指标值，请稍候..."));
    TrendSeries computed = computeTrendSeries(ws, toUtf8(item->data(0, Qt::UserRole).toString()),
                                              toUtf8(item->text(0)), featureChoice(), pass.callback());
    // Cancelled: returns false, and series_, drawn_ and the picture stay as they were.
    if (computed.stopped) return false;
    if (!computed.error.empty()) {
        // The previous picture stays.
        showMessage(fromUtf8(computed.error), this);
        // Two messages are shown in turn, the computation's own error and then the fixed
        // unsupported-formula notice.
        showMessage(QString::fromUtf8(kTrendUnsupported), this);
        return false;
    }
    // series_ is only replaced after a successful computation, which is what lets failures keep
    // the previous picture.
    series_ = std::move(computed);
    fillCharts();
    drawn_ = true;
    // The warning does not stop the drawing; an empty value list also triggers it, since all_of is
    // true on an empty range.
    if (std::all_of(series_.values.begin(), series_.values.end(),
                    [](int32_t v) { return v == kInaccessibleValue; }))
        showMessage(QString::fromUtf8(kTrendInaccessible), this);
    // Runs after fillCharts so the scroll bar, the picture and the memo all use the new startIndex
    // and lastIndex.
    syncScrollBar();
    chartHost_->redraw();
    updateStatistics();
    return true;
}

void IndicatorTrendView::fillCharts() {
    const int count = static_cast<int>(series_.values.size());
    value_.resize(count);
    feature_.resize(count);
    // The charts are indexed from 1: chart entry i takes element i − 1 of the issues, values and
    // features.
    for (int i = 1; i <= count; ++i) {
        value_.series[i] = {series_.issues[i - 1], series_.values[i - 1]};
        feature_.series[i] = {series_.issues[i - 1], series_.features[i - 1]};
    }
    value_.title = series_.indicatorTitle;
    feature_.title = series_.featureTitle;
    feature_.labelMode = 0;
    feature_.categoryCount = 0;
    // With categories, the labels start at the second element; the first label is not passed to
    // the chart.
    if (series_.categoryCount > 0)
        feature_.setCategoryLabels(
            std::vector<std::string>(series_.labels.begin() + 1, series_.labels.end()));
    value_.positionNewest();
    // If positionNewest left the start past the data, it is clamped to count − pointCount + 1, at
    // least 1. For example, count 50 with pointCount 36 gives start 15, and count 20 gives start
    // 1.
    if (value_.startIndex > count) value_.startIndex = std::max(1, count - value_.pointCount + 1);
    // The feature chart always mirrors the value chart's window.
    feature_.startIndex = value_.startIndex;
    feature_.pointCount = value_.pointCount;
}

void IndicatorTrendView::layOutCharts(int width, int height, int textHeight) {
    const int show = chartsShownBox_->currentIndex();
    // Index 0 enables both charts, 1 only the value chart and 2 only the feature chart.
    value_.enabled = show != 2;
    feature_.enabled = show != 1;
    const Rect whole{kChartMargin, kChartMargin, width - 2 * kChartMargin, height - 2 * kChartMargin};
    if (value_.enabled && feature_.enabled) {
        // With both charts shown, the value chart takes the upper half: at height 600 it starts at
        // y 10 and is 280 high, and the feature chart starts at y 310.
        value_.outerRect = {kChartMargin, kChartMargin, width - 2 * kChartMargin,
                            height / 2 - 2 * kChartMargin};
        feature_.outerRect = {kChartMargin, height / 2 + kChartMargin, width - 2 * kChartMargin,
                              height - 2 * kChartMargin};
    } else {
        value_.outerRect = feature_.outerRect = whole;
    }
    for (TrendChart* chart : {&value_, &feature_}) {
        // xLabelPos 1 leaves one text line plus 10 above the plot, otherwise two lines plus 15.
        // With textHeight 14 that is 24 or 43.
        const int top = chart->xLabelPos == 1 ? textHeight + 10 : 2 * textHeight + 15;
        // The plot is sized from the chart's own outer rect, starting kPlotLeft pixels in.
        chart->plotRect = {kPlotLeft, top, chart->outerRect.width() - 10,
                           chart->outerRect.height() - textHeight - 10};
    }
}

void IndicatorTrendView::render(DrawSurface& surface, int width, int height) {
    // Nothing is drawn until a computation has succeeded and the value chart has entries.
    if (!drawn_ || value_.lastIndex == 0) return;
    // The text height comes from measuring "1" in the default font.
    layOutCharts(width, height, surface.measureText("1", Font{}).height);
    const int mainCount = workspace().params.mainCount;
    const TrendWindow window{value_.startIndex, value_.pointCount};
    // The y range is taken over the visible window only, so it changes as the window scrolls.
    const TrendYRange range =
        trendYRange(series_.values, settings_.displayMode, window, mainCount, settings_.yMaxLimit);
    value_.yMin = range.yMin;
    value_.yMax = range.yMax;
    // In label mode 1 the feature axis runs from 0 to categoryCount + 1, leaving one empty step
    // above and below the categories. Otherwise it is ranged from the features like the value
    // chart.
    if (feature_.labelMode == 1) {
        feature_.yMin = 0;
        feature_.yMax = feature_.categoryCount + 1;
    } else {
        const TrendYRange f =
            trendYRange(series_.features, settings_.displayMode, window, mainCount, settings_.yMaxLimit);
        feature_.yMin = f.yMin;
        feature_.yMax = f.yMax;
    }
    // Display settings are pushed into both charts on every draw, and rescale must come before
    // draw.
    for (TrendChart* chart : {&value_, &feature_}) {
        chart->showGrid = settings_.showGrid;
        chart->showValues = settings_.showValues;
        chart->rescale();
        chart->draw(surface);
    }
}

void IndicatorTrendView::updateStatistics() {
    if (!drawn_) return;
    // The statistics range depends on the settings' statMode: it comes either from the current
    // window or from statFrom..statTo.
    const IndexRange range =
        trendStatisticsRange(settings_.statMode, TrendWindow{value_.startIndex, value_.pointCount},
                             value_.lastIndex, settings_.statFrom, settings_.statTo);
    QStringList lines;
    // One memo line per chart gives its min, max and repeat, rise and fall runs over the range.
    for (const TrendChart* chart : {&value_, &feature_}) {
        const ValueRange mm = chart->rangeMinMax(range.from, range.to);
        lines << fromUtf8(trendMemoLine(chart->title, mm.min, mm.max,
                                        runLengths(chart->repeatRuns(range.from, range.to)),
                                        runLengths(chart->riseRuns(range.from, range.to)),
                                        runLengths(chart->fallRuns(range.from, range.to))));
    }
    // The last line names the issues at the range's two ends, taken from the value chart.
    lines << fromUtf8(trendMemoRangeLine(value_.at(range.from).issue, value_.at(range.to).issue));
    statisticsMemo_->setPlainText(lines.join('\n'));
}

void IndicatorTrendView::syncScrollBar() {
    syncing_ = true;
    // The bar runs from 1 to lastIndex, the same bounds scrollTo clamps to. An empty chart still
    // gets the range 1..1.
    windowScrollBar_->setRange(1, std::max(1, value_.lastIndex));
    windowScrollBar_->setValue(std::max(1, value_.startIndex));
    syncing_ = false;
}

void IndicatorTrendView::windowChanged() {
    feature_.startIndex = value_.startIndex;
    feature_.pointCount = value_.pointCount;
    syncScrollBar();
    chartHost_->redraw();
    // Only statMode 1 recomputes the statistics when the window moves; other modes keep the memo
    // as it is.
    if (settings_.statMode == 1) updateStatistics();
}

void IndicatorTrendView::scrollTo(int startIndex) {
    if (!drawn_) return;
    // Clamped to 1..lastIndex: with lastIndex 100, a request for 105 gives 100 and a request for 0
    // gives 1.
    const int start = std::clamp(startIndex, 1, std::max(1, value_.lastIndex));
    if (start == value_.startIndex) {
        // Even when the start does not change, the bar is re-synced so that it shows the actual
        // start.
        syncScrollBar();
        return;
    }
    value_.startIndex = start;
    windowChanged();
}

bool IndicatorTrendView::scrollStep(int direction) {
    if (!drawn_) return false;
    const int before = value_.startIndex;
    scrollTo(before + direction);
    // Reports whether the window moved; this is false at either end or when nothing is drawn.
    return value_.startIndex != before;
}

void IndicatorTrendView::zoomIn() {
    // The chart's zoom reports whether the point count changed; only then is the window propagated
    // to the feature chart.
    if (drawn_ && value_.zoomIn()) windowChanged();
}

void IndicatorTrendView::zoomOut() {
    if (drawn_ && value_.zoomOut()) windowChanged();
}

void IndicatorTrendView::extendTo() {
    // Without a page-size dialog, or before any drawing, nothing happens.
    if (!drawn_ || !pageSizeDialog) return;
    const std::optional<int> n = pageSizeDialog->chooseRecordsPerPage();
    // An empty choice or a refused extension leaves the window as it is.
    if (n && value_.extendTo(*n)) windowChanged();
}

void IndicatorTrendView::editProperties() {
    // The dialog starts from the current settings and the series' issues, and applies nothing
    // unless it is accepted.
    TrendChartProperties dialog(settings_, series_.issues, this);
    if (dialog.exec() != QDialog::Accepted) return;
    applySettings(dialog.chosen());
}

void IndicatorTrendView::applySettings(const TrendChartSettings& settings) {
    settings_ = settings;
    // Every setting is copied to both charts so they draw and count alike, followed by a redraw
    // and fresh statistics.
    value_.statMode = feature_.statMode = static_cast<uint8_t>(settings.statMode);
    value_.statFrom = feature_.statFrom = settings.statFrom;
    value_.statTo = feature_.statTo = settings.statTo;
    value_.displayMode = feature_.displayMode = static_cast<uint8_t>(settings.displayMode);
    value_.yMaxLimit = feature_.yMaxLimit = settings.yMaxLimit;
    chartHost_->redraw();
    updateStatistics();
}

void IndicatorTrendView::dissect() {
    QTreeWidgetItem* item = selectedIndicator();
    // A category node or an empty selection does nothing; a leaf hands its formula and name to the
    // dissection.
    if (!item) return;
    handover::dissectIndicator(item->data(0, Qt::UserRole).toString(), item->text(0));
}

}  // namespace qorvel
