/*
 * Adds the automatic scrolling entries to a popup menu and drives them with a QTimer owned by the
 * AutoScroll object. Each timeout calls the owner's step with +1 or -1, taken from whichever
 * direction entry is checked. A step that returns false stops the timer. The speed entries only
 * change the timer's interval, while the start entry first asks canStart when one is set. With
 * tickState, start and stop are exclusive checkable entries, so their ticks follow the timer's
 * state.
 */
#include "ui/auto_scroll.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

namespace qorvel {
namespace {

// Adds a checkable entry that the group keeps exclusive with its siblings. The object name gives
// the entry a stable name independent of its caption.
QAction* addChoice(QMenu* menu, QActionGroup* group, const QString& name, const char* caption, bool on) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    action->setCheckable(true);
    action->setChecked(on);
    group->addAction(action);
    return action;
}

}  // namespace

AutoScroll::AutoScroll(QMenu* menu, AutoScrollOptions options, Step step, QObject* parent)
    : QObject(parent), options_(std::move(options)), step_(std::move(step)) {
    timer_ = new QTimer(this);
    timer_->setObjectName(options_.timerName);
    // The first speed is the default, so speeds must not be empty. The first speed entry is
    // checked to match this interval.
    timer_->setInterval(options_.speeds.front().ms);
    connect(timer_, &QTimer::timeout, this, [this] { tick(); });
    addStateEntries(menu);
    addDirectionMenu(menu);
    addSpeedMenu(menu);
}

void AutoScroll::addStateEntries(QMenu* menu) {
    startAction_ = menu->addAction(QString::fromUtf8("开始滚动"));
    startAction_->setObjectName("mi_startscroll");
    stopAction_ = menu->addAction(QString::fromUtf8("停止滚动"));
    stopAction_->setObjectName("mi_stopscroll");
    // Grouping start and stop makes them exclusive, so checking one clears the other. Stop is
    // ticked at first because the timer has not started.
    if (options_.tickState) {
        auto* state = new QActionGroup(this);
        for (QAction* a : {startAction_, stopAction_}) {
            a->setCheckable(true);
            state->addAction(a);
        }
        stopAction_->setChecked(true);
    }
    connect(startAction_, &QAction::triggered, this, [this] { start(); });
    connect(stopAction_, &QAction::triggered, this, [this] { stop(); });
}

void AutoScroll::addDirectionMenu(QMenu* menu) {
    QMenu* direction = menu->addMenu(QString::fromUtf8("滚动方向"));
    direction->menuAction()->setObjectName("mi_scrolldirection");
    auto* group = new QActionGroup(this);
    // The first choice of each axis, down or right, is the checked default, and direction() turns
    // it into +1.
    if (options_.axis == ScrollAxis::Vertical) {
        forwardAction_ = addChoice(direction, group, "mi_scrolldown", "向下滚动", true);
        backAction_ = addChoice(direction, group, "mi_scrollup", "向上滚动", false);
    } else {
        forwardAction_ = addChoice(direction, group, "mi_scrollright", "向右滚动", true);
        backAction_ = addChoice(direction, group, "mi_scrollleft", "向左滚动", false);
    }
}

void AutoScroll::addSpeedMenu(QMenu* menu) {
    QMenu* speed = menu->addMenu(QString::fromUtf8("滚动速度"));
    speed->menuAction()->setObjectName("mi_scrollspeed");
    auto* group = new QActionGroup(this);
    for (int k = 0; k < static_cast<int>(options_.speeds.size()); ++k) {
        const ScrollSpeed& choice = options_.speeds[static_cast<std::size_t>(k)];
        // Entries are named mi_speed0, mi_speed1 and so on, in the order of speeds. Only entry 0
        // starts checked.
        QAction* a = addChoice(speed, group, QStringLiteral("mi_speed%1").arg(k), choice.caption, k == 0);
        connect(a, &QAction::triggered, this, [this, ms = choice.ms] { timer_->setInterval(ms); });
    }
}

void AutoScroll::start() {
    if (options_.canStart && !options_.canStart()) return;
    timer_->start();
    // start() and stop() can be called without the menu, so they set the tick themselves to keep
    // the entries in step with the timer.
    if (options_.tickState) startAction_->setChecked(true);
}

void AutoScroll::stop() {
    timer_->stop();
    if (options_.tickState) stopAction_->setChecked(true);
}

bool AutoScroll::running() const {
    return timer_->isActive();
}

int AutoScroll::intervalMs() const {
    return timer_->interval();
}

int AutoScroll::direction() const {
    // The checked entry is read on every tick, so a change of direction takes effect on the next
    // step.
    return forwardAction_->isChecked() ? 1 : -1;
}

void AutoScroll::tick() {
    if (!step_(direction())) stop();
}

// Moves the bar by one value. A move that would pass minimum or maximum is refused and leaves the
// bar unchanged. For example, at the maximum with direction +1 the step returns false, which stops
// the scrolling.
AutoScroll::Step scrollBarStep(QScrollBar* bar) {
    return [bar](int direction) {
        const int next = bar->value() + direction;
        if (next < bar->minimum() || next > bar->maximum()) return false;
        bar->setValue(next);
        return true;
    };
}

}  // namespace qorvel
