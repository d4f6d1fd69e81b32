// The statistics page's sheet "号码统计柱状图": the bar chart of appearance counts and omissions with its
// zone, order and bar options, and the cold/hot lines with their setting buttons.
#pragma once

#include <QWidget>
#include <functional>

#include "core/analysis/statistics/statistics_chart.h"
#include "core/analysis/statistics/statistics_page.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qorvel {

class DrawingHost;

class StatisticsBarChart : public QWidget {
  public:
    // rangeEnd gives the issue the cold/hot lists are rebuilt at after a settings change.
    StatisticsBarChart(std::function<int()> rangeEnd, QWidget* parent = nullptr);

    // A recompute finished: the chart shows `result` (owned by the page) from now on.
    void showResult(const StatisticsResult* result);
    // The cold/hot lines from the workspace's current lists.
    void refreshColdHotLines();
    BarOrder order() const;
    bool chartsMainZone() const;

  private:
    QRadioButton* mainZoneRadio_ = nullptr;     // 主号统计
    QRadioButton* specialZoneRadio_ = nullptr;  // 副号统计
    QRadioButton* byNumberRadio_ = nullptr;     // 按号码显示
    QRadioButton* byCountRadio_ = nullptr;      // 按出现次数顺序
    QRadioButton* byOmissionRadio_ = nullptr;   // 按遗漏次数顺序
    QCheckBox* countsCheck_ = nullptr;          // 出现次数
    QCheckBox* omissionsCheck_ = nullptr;       // 遗漏次数
    QLabel* mainColdHotLabel_ = nullptr;
    QLabel* specialColdHotLabel_ = nullptr;
    QPushButton* mainColdHotButton_ = nullptr;     // 主号冷热号设置
    QPushButton* specialColdHotButton_ = nullptr;  // 副号冷热设置
    DrawingHost* chartPicture_ = nullptr;

    QWidget* buildOptionBar();
    void render(class DrawSurface& surface, int width, int height) const;
    void editColdHot(bool mainZone);

    std::function<int()> rangeEnd_;
    const StatisticsResult* result_ = nullptr;  // null until the first recompute
};

}  // namespace qorvel
