// 信号图: the series as the chosen chart type shows it over a window of draws, and below it the signal grid
// that lays each draw's two-valued signal out in columns of equal runs. "过滤设置" turns a range of the shown
// values into a filter condition.
#pragma once

#include <vector>

#include "app/pages/dissection/dissection_sub_page.h"
#include "core/views/chart_axes.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace qorvel {

class AutoScroll;
class DrawingHost;

inline constexpr int kSignalChartDraws = 36;

class DissectionSignalPage : public DissectionSubPage {
  public:
    DissectionSignalPage(const DissectionState& state, QWidget* parent);

    QString pageName() const override { return QStringLiteral("信号图"); }
    void opened() override;
    void refresh() override;
    void left() override;

    ChartKind chartKind() const;
    SignalKind signalKind() const;
    const std::vector<int32_t>& shown() const { return shown_; }
    SeriesRange shownRange() const { return shownRange_; }
    const std::vector<SignalColumn>& columns() const { return columns_; }

  private:
    QRadioButton* regularChartRadio_ = nullptr;    // 常规图
    QRadioButton* tailChartRadio_ = nullptr;       // 尾数图
    QRadioButton* remainderChartRadio_ = nullptr;  // 除 k 余数
    QComboBox* divisorBox_ = nullptr;
    QRadioButton* amplitudeChartRadio_ = nullptr;          // 振幅图
    QRadioButton* omissionChartRadio_ = nullptr;           // 遗漏图
    QRadioButton* omissionAmplitudeChartRadio_ = nullptr;  // 遗漏振幅图
    QCheckBox* yLimitCheck_ = nullptr;                     // 限制y轴最大值
    QComboBox* yMaxBox_ = nullptr;
    DrawingHost* chartPicture_ = nullptr;
    QScrollBar* chartScrollBar_ = nullptr;
    QRadioButton* upDownSignalRadio_ = nullptr;          // 升降图
    QRadioButton* oddEvenSignalRadio_ = nullptr;         // 奇偶图
    QRadioButton* primeCompositeSignalRadio_ = nullptr;  // 质合图
    QRadioButton* bigSmallSignalRadio_ = nullptr;        // 大小图
    QComboBox* thresholdBox_ = nullptr;
    QRadioButton* symbolsRadio_ = nullptr;  // 符号表示
    QRadioButton* wordsRadio_ = nullptr;    // 文字表示
    DrawingHost* signalGrid_ = nullptr;
    QScrollBar* signalScrollBar_ = nullptr;
    QLabel* explanationLabel_ = nullptr;
    QPushButton* filterSettingButton_ = nullptr;  // 过滤设置
    AutoScroll* autoScroll_ = nullptr;

    QWidget* buildChartControls();
    QWidget* buildSignalControls();
    void computeShown();
    void computeSignals();
    void fillThresholds();
    void drawChart(DrawSurface& surface, int width, int height);
    void drawSignals(DrawSurface& surface, int width, int height);
    void placeSignalWindow(bool newest);
    void exportCondition();

    std::vector<int32_t> shown_;
    SeriesRange shownRange_;
    std::vector<SignalColumn> columns_;
    ChartAxes axes_;
    QMenu* chartMenu_ = nullptr;
    bool filling_ = false;
};

}  // namespace qorvel
