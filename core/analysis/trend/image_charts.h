// The pictures of the five image trend views, drawn through one coordinate record: the stacked remainder
// charts of the main-number positions, the gap chart of the sorted main numbers, the spread chart (mean,
// standard deviation, coefficient of variation), and the value/amplitude chart pairs of the omission
// history and of the related-value series. Each renderer takes what it draws as one options value and draws
// a window of draws on a width x height picture, setting up the page's coordinate record as it goes; a
// renderer whose options name no data draws a blank picture.
#pragma once

#include <string>
#include <vector>

#include "core/analysis/trend/image_series.h"
#include "core/types/lottery_type.h"
#include "core/views/chart_axes.h"
#include "core/views/draw_surface.h"
#include "core/workspace/draw_store.h"

namespace qorvel {

inline constexpr int kGapBarWidth = 16;
inline constexpr int kGapLineWidth = 2;

// The last window start the scroll bar offers, which shows the newest `length` draws (1 when everything
// fits); views open there.
int lastWindowStart(int total, int length);

// The window of draws a picture shows: `length` draws from draw `first` (1-based).
struct ImageWindow {
    int first = 1;
    int length = kOmissionTrendWindow;
};

// 主号余数图: one chart per main-number position, stacked top to bottom, titled "主号" + k; issue labels
// under the last chart only.
struct RemainderChartOptions {
    const DrawStore* store = nullptr;
    const TypeParams* params = nullptr;
    int modulus = 3;
    ImageWindow window;
};
void drawRemainderCharts(DrawSurface& surface, int width, int height, ChartAxes& axes,
                         const RemainderChartOptions& options);

// 间隔分析: `pair` 0 shows every position, k > 0 the pair gapPairItems()[k − 1] in red.
enum class GapMarking { Gaps = 0, Numbers = 1 };
// The positions a 间隔分析 item draws, highest first (every position for item 0).
std::vector<int> gapPositions(int pair, int mainCount);
struct GapChartOptions {
    const DrawStore* store = nullptr;
    const TypeParams* params = nullptr;
    int pair = 0;
    GapMarking marking = GapMarking::Gaps;
    ImageWindow window;
};
void drawGapChart(DrawSurface& surface, int width, int height, ChartAxes& axes,
                  const GapChartOptions& options);

// 离中量 in one of its three modes. `title` is written over the axes.
struct SpreadChartOptions {
    const DrawStore* store = nullptr;
    const TypeParams* params = nullptr;
    SpreadMode mode = SpreadMode::Mean;
    std::string title;
    ImageWindow window;
};
void drawSpreadChart(DrawSurface& surface, int width, int height, ChartAxes& axes,
                     const SpreadChartOptions& options);

// 主号遗漏走势: the omission entries of `number` and their amplitudes, 36 entries from entry `first`.
struct OmissionTrendOptions {
    const std::vector<OmissionEntry>* entries = nullptr;
    int number = 1;
    int first = 1;
};
void drawOmissionTrend(DrawSurface& surface, int width, int height, ChartAxes& axes,
                       const OmissionTrendOptions& options);

// 扩展系列一: the code's value per draw over its amplitude; `title` names the code.
struct ExtensionChartOptions {
    const ValueSeries* series = nullptr;
    std::string title;
    ImageWindow window;
};
void drawExtensionCharts(DrawSurface& surface, int width, int height, ChartAxes& axes,
                         const ExtensionChartOptions& options);
// The titles of the two charts of a code.
std::string extensionValueTitle(const std::string& code);
std::string extensionAmplitudeTitle(const std::string& code);

}  // namespace qorvel
