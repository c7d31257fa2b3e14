#pragma once
// The Qt timer of a toolkit::Timer. Each timeout queues one tick (ticks do not pile up),
// and the tick runs outside Qt's timer dispatch: so a handler that opens a modal window or
// message box does not stop its own timer from firing inside that window's loop.

#include <QTimer>

#include "platform/toolkit/timer.h"

namespace qt_host {

class ModelTimer : public QTimer {
  public:
    explicit ModelTimer(toolkit::Timer& timer);
    // Interval and enabled state from the model; a change starts the interval anew.
    void ShowState();

  private:
    void Timeout();

    toolkit::Timer& timer_;
    bool tickQueued_ = false;
};

}  // namespace qt_host
