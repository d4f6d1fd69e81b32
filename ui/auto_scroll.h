// AutoScroll: the automatic scrolling of a chart or table — the popup entries "开始滚动", "停止滚动",
// "滚动方向" and "滚动速度" and the timer whose every tick moves the owner's view one step in the chosen
// direction. The owner says what one step is; a step that cannot move ends the scrolling.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <span>

class QAction;
class QMenu;
class QScrollBar;
class QTimer;

namespace qorvel {

struct ScrollSpeed {
    const char* caption;
    int ms;  // milliseconds between two steps
};

// The speeds most pages offer, slowest (the default) first.
inline constexpr ScrollSpeed kScrollSpeeds[] = {{"慢速", 1000}, {"中速", 800}, {"快速", 500}, {"特快", 200}};

// Vertical offers "向下滚动"/"向上滚动", horizontal "向右滚动"/"向左滚动"; the first of each is +1.
enum class ScrollAxis { Vertical, Horizontal };

struct AutoScrollOptions {
    std::span<const ScrollSpeed> speeds = kScrollSpeeds;  // the first one is the default
    ScrollAxis axis = ScrollAxis::Vertical;
    // Whether "开始滚动" and "停止滚动" carry a tick that shows the state ("停止滚动" at first).
    bool tickState = true;
    QString timerName;
    // Asked before starting; scrolling starts only when it says yes. Empty: always.
    std::function<bool()> canStart;
};

// Sideways scrolling ("向右滚动"/"向左滚动") at the common speeds, the tick showing the state.
inline AutoScrollOptions sidewaysScrolling() {
    AutoScrollOptions options;
    options.axis = ScrollAxis::Horizontal;
    return options;
}

class AutoScroll : public QObject {
  public:
    // One step in `direction` (+1 or −1); false when the view could not move, which stops the scrolling.
    using Step = std::function<bool(int direction)>;

    // Adds the entries to the end of `menu`.
    AutoScroll(QMenu* menu, AutoScrollOptions options, Step step, QObject* parent);

    void start();
    void stop();
    bool running() const;
    int intervalMs() const;
    int direction() const;
    QTimer* timer() const { return timer_; }
    // The popup entries "开始滚动" and "停止滚动".
    QAction* startAction() const { return startAction_; }
    QAction* stopAction() const { return stopAction_; }

  private:
    void addStateEntries(QMenu* menu);
    void addDirectionMenu(QMenu* menu);
    void addSpeedMenu(QMenu* menu);
    void tick();

    AutoScrollOptions options_;
    Step step_;
    QTimer* timer_ = nullptr;
    QAction* startAction_ = nullptr;    // 开始滚动
    QAction* stopAction_ = nullptr;     // 停止滚动
    QAction* forwardAction_ = nullptr;  // 向下滚动 or 向右滚动
    QAction* backAction_ = nullptr;     // 向上滚动 or 向左滚动
};

// A step that moves `bar` one value and fails at either end instead of pressing on against it.
AutoScroll::Step scrollBarStep(QScrollBar* bar);

}  // namespace qorvel
