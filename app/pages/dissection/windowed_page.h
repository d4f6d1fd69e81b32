// The dissection's image sub-pages that chart a window of items other than draws (segments, occurrences
// of one value): the chart window whose scroll bar moves the window one item at a time, its value the
// 0-based first item.
#pragma once

#include <QString>

#include "app/pages/dissection/chart_window.h"

namespace qorvel {

class DissectionWindowedPage : public DissectionChartWindow {
  public:
    DissectionWindowedPage(const DissectionState& state, const QString& caption, const QString& name,
                           QWidget* parent);

    // A new series: recompute and show the newest window.
    void opened() override;
    // Recompute; a window that showed the newest items keeps showing them, another keeps its place.
    void refresh() override;

    // 0-based index of the window's first item.
    int firstItem() const;

  protected:
    virtual int itemCount() const = 0;
    virtual int windowLength() const = 0;
    virtual void recompute() = 0;
    // A control changed what the items are: recompute and show the newest window.
    void restart();

  private:
    void placeWindow(bool newest);
};

}  // namespace qorvel
