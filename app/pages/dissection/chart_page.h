// The dissection's image sub-pages that chart a window of draws: the chart window with the window combo
// ("显示36期" … "显示66期") first in its controls row; the scroll bar's value is the window's first draw.
#pragma once

#include <QString>

#include "app/pages/dissection/chart_window.h"

class QComboBox;

namespace qorvel {

inline constexpr int kFewestWindowDraws = 36;
inline constexpr int kMostWindowDraws = 66;
inline constexpr int kWindowDrawsStep = 5;

class DissectionChartPage : public DissectionChartWindow {
  public:
    // `name` is the sub-page's caption and the object name prefix of its controls.
    DissectionChartPage(const DissectionState& state, const QString& caption, const QString& name,
                        QWidget* parent);

    void opened() override;
    void refresh() override;

    int windowDraws() const;
    // The window's draws, 1-based and inclusive.
    int firstDraw() const;
    int lastDraw() const;

  protected:
    // Recompute what the charts read from the series (called on opened() and refresh()).
    virtual void recompute() {}
    // Points of `values` over the window, labelled with their issues.
    std::vector<SeriesPoint> windowPoints(const std::vector<int32_t>& values) const;
    // Draws one chart of `values` over the window; yMax one above the window's largest value keeps its
    // value labels inside the picture.
    void chart(DrawSurface& surface, int width, int height, const std::vector<int32_t>& values,
               const std::string& title, PairLayout layout, int64_t yMin, int64_t yMax);
    void placeWindow(bool keepFirst);

  private:
    QComboBox* windowBox_ = nullptr;
};

}  // namespace qorvel
