#pragma once
// The desktop's ends of a program reaching its handlers in the event loop: termination
// signals through a watched pipe, the end of the session through Qt's session management.

#include <QSocketNotifier>

#include "platform/os/termination_signals.h"
#include "platform/qt/desktop_host.h"

class QSessionManager;

namespace qt_host {

class QtEndingWatch : public toolkit::EndingWatch {
  public:
    explicit QtEndingWatch(toolkit::EndingHandlers handlers);

  private:
    void SignalArrived();
    void SessionEnds(QSessionManager& manager);
    void EndUnattended();

    toolkit::EndingHandlers handlers_;
    os::TerminationSignals signals_;
    // Also the context of the session connection, so that goes with it.
    QSocketNotifier notifier_;
};

}  // namespace qt_host
