// What every sub-page of the dissection page shares: the handed-over series with the issue of each draw,
// and the interface the page drives its sub-pages through.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "core/analysis/dissection/dissection_series.h"
#include "core/engine/dissection_input.h"

namespace qorvel {

class IssueRangePicker;

struct DissectionState {
    DissectionInput input;
    std::vector<int32_t> issues;  // issue of every draw of the series, oldest first
    SeriesRange range;            // seriesMin … seriesMax with equal ends widened
    int mainCount = 6;

    int count() const { return static_cast<int>(input.series.size()); }
};

class DissectionSubPage : public QWidget {
  public:
    DissectionSubPage(const DissectionState& state, QWidget* parent) : QWidget(parent), state_(state) {}

    // The sub-page's name as the tab and the status line show it ("信号图" …).
    virtual QString pageName() const = 0;
    // A new series was handed over: reset windows and presets.
    virtual void opened() = 0;
    // Recompute and redraw from the current controls.
    virtual void refresh() = 0;
    // The user left the sub-page or the page: stop timers.
    virtual void left() {}

  protected:
    // A pair of issue combos over the series' issues ("<=统计区域<="): the start preset to the 100th-last
    // issue (or the first), the end to the last.
    IssueRangePicker* makeIssueRange(QWidget* parent, const QString& fromName, const QString& toName);
    // Lists the series' issues in the pair and presets it.
    void fillIssueRange(IssueRangePicker* range) const;

    const DissectionState& state_;
};

}  // namespace qorvel
