#pragma once
// How a desktop ends a program: by a signal or at the end of the session. The host watches for
// both and calls what the program hands it.

#include <functional>
#include <memory>

namespace toolkit {

// What the program does when the desktop ends it.
struct EndingHandlers {
    // After SIGTERM, SIGINT or SIGHUP, or at a session end that allows no questions, where
    // nobody can be asked. It ends the program's event loop and answers the exit status.
    std::function<int()> unattended;
    // At the end of the desktop session, where the user may be asked: true when the program
    // ends, false when it stays (the session manager is then asked to cancel the log-out).
    std::function<bool()> attended;
};

// Calls the handlers from the event loop while it lives.
class EndingWatch {
  public:
    virtual ~EndingWatch() = default;
};

using WatchEndingsFunction = std::function<std::unique_ptr<EndingWatch>(EndingHandlers)>;

}  // namespace toolkit
