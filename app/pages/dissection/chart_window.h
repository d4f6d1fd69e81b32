// The frame shared by the dissection's image sub-pages that chart a window of a series: the controls row,
// the picture, the horizontal scroll bar that moves the window and the automatic-scrolling popup. The
// sub-classes say what the window runs over (draws, segments, occurrences) and how it is placed.
#pragma once

#include <QString>

#include "app/pages/dissection/dissection_sub_page.h"
#include "core/views/chart_axes.h"
#include "core/views/draw_surface.h"

class QHBoxLayout;
class QMenu;
class QScrollBar;

namespace qorvel {

class AutoScroll;
class DrawingHost;

class DissectionChartWindow : public DissectionSubPage {
  public:
    // `name` is the sub-page's abbreviation: the object names are "ts_", "im_" and "sb_" followed by it.
    DissectionChartWindow(const DissectionState& state, const QString& caption, const QString& name,
                          QWidget* parent);

    QString pageName() const override { return caption_; }
    void left() override;

  protected:
    // Controls of the sub-page go into this row, above the picture.
    QHBoxLayout* controls() const { return controls_; }
    virtual void draw(DrawSurface& surface, int width, int height) = 0;

    ChartAxes axes_;
    // The picture, the scroll bar and its automatic scrolling, which the sub-classes drive.
    DrawingHost* picture_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
    AutoScroll* autoScroll_ = nullptr;

  private:
    QString caption_;
    QHBoxLayout* controls_ = nullptr;
    QMenu* menu_ = nullptr;
};

}  // namespace qorvel
