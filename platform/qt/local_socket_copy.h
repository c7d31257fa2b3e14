#pragma once
// The running copy listening on a local socket: each later start connects, writes its file as
// one line (the path as named on disk) and disconnects. Whatever else connects cannot hold the
// program up: a few connections are held at once, each for a short time, and a listener that
// cannot accept is left alone for a while instead of being polled.

#include <QSocketNotifier>
#include <QTimer>
#include <deque>
#include <map>
#include <string>

#include "platform/os/hand_over_message.h"
#include "platform/os/local_socket.h"
#include "platform/qt/desktop_running_copy.h"

namespace qt_host {

class LocalSocketCopy : public toolkit::RunningCopy {
  public:
    // Takes a socket that already listens on the file at socketPath (a disk path), and
    // removes the file when it goes.
    LocalSocketCopy(os::SocketHandle listening, std::string socketPath);
    ~LocalSocketCopy() override;
    LocalSocketCopy(const LocalSocketCopy&) = delete;
    LocalSocketCopy& operator=(const LocalSocketCopy&) = delete;

  private:
    // A later start's connection while its message arrives.
    struct Connection {
        os::SocketHandle socket;
        std::string message;
        QSocketNotifier* notifier = nullptr;
        // Drops the connection when its message has not ended in time.
        QTimer* deadline = nullptr;
    };

    void Connected();
    void Accept(os::SocketHandle socket);
    void Readable(int fd);
    void Close(int fd);
    void Arrived(const std::string& message);
    // Hands the arrived paths to the program, or waits while a modal window is open.
    void DeliverWhenFree();

    os::SocketHandle listening_;
    std::string socketPath_;
    QSocketNotifier waiting_;
    std::map<int, Connection> connections_;
    std::deque<os::HandOverRequest> arrived_;
    QTimer retry_;
    // Listens again after the listener could not accept.
    QTimer acceptAgain_;
    bool delivering_ = false;
};

// Raises the program's visible windows in the order the program made them, then activates
// the modal window, or else the window that the program has active.
void BringWindowsToFront();

}  // namespace qt_host
