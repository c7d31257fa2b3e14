/*
 * Runs a Qt timer at the model's interval and turns its timeouts into model ticks, at most one
 * waiting at a time.
 */
#include "platform/qt/model_timer.h"

#include <algorithm>

#include "platform/toolkit/application.h"

namespace qt_host {

ModelTimer::ModelTimer(toolkit::Timer& timer) : timer_(timer) {
    connect(this, &QTimer::timeout, this, [this] { Timeout(); });
}

void ModelTimer::ShowState() {
    setInterval(std::max(1, timer_.Interval()));
    if (timer_.Enabled()) {
        start();
    } else {
        stop();
    }
}

void ModelTimer::Timeout() {
    if (tickQueued_) {
        return;
    }
    tickQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the handler runs, so that timeouts inside a handler's own event loop
            // can queue the next tick.
            tickQueued_ = false;
            timer_.Owner()->App().TimerTick(timer_);
        },
        Qt::QueuedConnection);
}

}  // namespace qt_host
