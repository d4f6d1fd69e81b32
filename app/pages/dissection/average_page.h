// 均值走势图: the series and its moving averages over a window of draws, one check box per line, and the
// export of every draw's value to a text file.
#pragma once

#include <array>

#include "app/pages/dissection/dissection_sub_page.h"
#include "core/analysis/dissection/dissection_average_chart.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace qorvel {

class AutoScroll;
class DrawingHost;

inline constexpr const char* kExportValuesTitle = "导出指标值";
inline constexpr const char* kExportValuesFilter = "指标值(*.txt)|*.txt";

class DissectionAveragePage : public DissectionSubPage {
  public:
    DissectionAveragePage(const DissectionState& state, QWidget* parent);

    QString pageName() const override { return QStringLiteral("均值走势图"); }
    void opened() override;
    void refresh() override;
    void left() override;
    int windowDraws() const;

  private:
    QCheckBox* regularLineCheck_ = nullptr;                             // 常规线
    std::array<QCheckBox*, kAverageSpans.size()> averageLineChecks_{};  // 二期均值 … 十期均值
    QComboBox* windowBox_ = nullptr;                                    // 显示36期 …
    QPushButton* exportButton_ = nullptr;
    DrawingHost* picture_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
    QLabel* legendLabel_ = nullptr;
    AutoScroll* autoScroll_ = nullptr;

    void placeWindow(bool keepFirst);
    void draw(DrawSurface& surface, int width, int height);
    void exportValues();

    ChartAxes axes_;
    QMenu* menu_ = nullptr;
};

}  // namespace qorvel
