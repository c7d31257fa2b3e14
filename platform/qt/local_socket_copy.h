#pragma once
// The running copy listening on a local socket: each later start connects, writes its file as
// one line of UTF-8 and disconnects.

#include <QLocalServer>
#include <QTimer>
#include <deque>
#include <string>

#include "platform/qt/desktop_running_copy.h"

namespace qt_host {

class LocalSocketCopy : public toolkit::RunningCopy {
  public:
    // Takes a server that already listens.
    explicit LocalSocketCopy(std::unique_ptr<QLocalServer> server);

  private:
    void Connected();
    void Arrived(const QByteArray& line);
    // Hands the arrived paths to the program, or waits while a modal window is open.
    void DeliverWhenFree();

    std::unique_ptr<QLocalServer> server_;
    std::deque<std::string> arrived_;
    QTimer retry_;
    bool delivering_ = false;
};

// Raises the program's visible windows in the order the program made them, then activates
// the modal window, or else the window that the program has active.
void BringWindowsToFront();

}  // namespace qt_host
