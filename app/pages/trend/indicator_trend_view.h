// The indicator trend sub-page "指标走势": the indicator tree, the feature choice, the indicator chart and
// its feature chart sharing one window of draws, zoom, "扩至", the statistics memo, the chart properties
// and the hand-over to the dissection page.
#pragma once

#include <QString>

#include "app/pages/trend/trend_chart_properties.h"
#include "app/pages/trend/trend_sub_page.h"
#include "core/analysis/trend/indicator_trend.h"
#include "core/views/trend_chart.h"

class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace qorvel {

class DrawingHost;

class IndicatorTrendView : public TrendSubPage {
  public:
    IndicatorTrendView(TrendPage* page, QWidget* parent);

    void refresh() override;
    bool scrollStep(int direction) override;

    // The tree again from the indicator lists and the saved indicators, the selected node kept by its
    // text ("更新" draws it again after this).
    void rebuildTree(bool reportUnreadable = false);
    // Computes the selected node's series (selecting the first indicator when nothing is selected) and
    // draws it; false when a formula error stopped it.
    bool computeAndDraw();
    // Window navigation of both charts.
    void zoomIn();
    void zoomOut();
    void extendTo();
    void scrollTo(int startIndex);
    // "图表属性": the dialog, applied on OK.
    void editProperties();
    // "剖析" / "指标剖析".
    void dissect();

    const TrendChart& indicatorChart() const { return value_; }
    const TrendChart& featureChart() const { return feature_; }
    const TrendChartSettings& settings() const { return settings_; }
    void applySettings(const TrendChartSettings& settings);

  private:
    QTreeWidget* indicatorTree_ = nullptr;
    QGroupBox* featureGroup_ = nullptr;
    QRadioButton* featureRadio_ = nullptr;
    QComboBox* featureBox_ = nullptr;
    QRadioButton* sizeRadio_ = nullptr;
    QComboBox* middleValueBox_ = nullptr;
    QRadioButton* remainderRadio_ = nullptr;
    QComboBox* divisorBox_ = nullptr;
    QComboBox* chartsShownBox_ = nullptr;
    QPushButton* setupButton_ = nullptr;
    QPushButton* zoomOutButton_ = nullptr;
    QPushButton* zoomInButton_ = nullptr;
    QPushButton* extendButton_ = nullptr;
    QPushButton* dissectButton_ = nullptr;
    QPushButton* hideButton_ = nullptr;
    DrawingHost* chartHost_ = nullptr;
    QScrollBar* windowScrollBar_ = nullptr;
    QPlainTextEdit* statisticsMemo_ = nullptr;

    QWidget* buildControlColumn();
    QWidget* buildFeatureGroup(QWidget* parent);
    void render(DrawSurface& surface, int width, int height);
    void layOutCharts(int width, int height, int textHeight);
    void fillCharts();
    void updateStatistics();
    void syncScrollBar();
    void windowChanged();
    TrendFeatureChoice featureChoice() const;
    QTreeWidgetItem* selectedIndicator() const;

    TrendChart value_, feature_;
    TrendSeries series_;
    TrendChartSettings settings_;
    bool drawn_ = false;    // a series is on show
    bool syncing_ = false;  // the scroll bar is being set from the window
};

}  // namespace qorvel
