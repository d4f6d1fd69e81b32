// ChartFrame: the chart window the image views and the combination chart views are built around — the
// picture in a DrawingHost with its crosshair, the horizontal scroll bar choosing the window's first draw
// (the wheel over the picture moves it by one draw) and the optional window combo ("显示36期" …
// "显示66期"). The owning view lays the controls out; the frame keeps the window consistent.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QComboBox;
class QScrollBar;
class QWidget;

namespace qorvel {

class DrawingHost;

class ChartFrame : public QObject {
  public:
    // How many draws or entries the series has, asked whenever the scroll bar is ranged.
    using SeriesLength = std::function<int()>;

    // Makes the picture and the scroll bar as children of `owner`; `group` names them "i_" + group and
    // "sb_" + group (the window combo "cb_" + group + "_qs"). `moved` runs whenever the window's first
    // draw or its length changed; `defaultLength` is the length without a window combo.
    ChartFrame(QWidget* owner, const QString& group, int defaultLength, SeriesLength seriesLength,
               std::function<void()> moved);

    DrawingHost* host() const { return host_; }
    QScrollBar* scrollBar() const { return scrollBar_; }
    QComboBox* windowBox() const { return windowBox_; }
    // Makes the window combo (once), for the owner to place.
    QComboBox* makeWindowChoice();

    // The first draw (entry) of the window, 1-based, and how many the window shows.
    int firstShown() const;
    int windowLength() const;

    // Ranges the scroll bar over the series again, on the newest draws when `newest`; sends no signal.
    void rangeScrollBar(bool newest);
    // One step of automatic scrolling; false at either end.
    bool scrollStep(int direction);

  private:
    QWidget* owner_;
    QString group_;
    int defaultLength_;
    SeriesLength seriesLength_;
    std::function<void()> moved_;
    DrawingHost* host_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
    QComboBox* windowBox_ = nullptr;
};

}  // namespace qorvel
