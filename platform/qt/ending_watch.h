#pragma once
// The desktop's end of a program reaching its handlers in the event loop: the end of the
// session through Qt's session management, and each moment the loop goes idle.

#include <QObject>

#include "platform/qt/desktop_host.h"

class QSessionManager;

namespace qt_host {

class QtEndingWatch : public toolkit::EndingWatch {
  public:
    explicit QtEndingWatch(toolkit::EndingHandlers handlers);

  private:
    void SessionEnds(QSessionManager& manager);
    void EndUnattended();

    toolkit::EndingHandlers handlers_;
    // The context of the connections, so that they go with the watch.
    QObject connections_;
};

}  // namespace qt_host
