#pragma once
// How a desktop ends a program at the end of the session. The host watches for it and calls
// what the program hands it. Termination signals end the program without its event loop, with
// what the program has prepared while the loop was idle.

#include <functional>
#include <memory>

namespace toolkit {

// What the program does when the desktop ends it.
struct EndingHandlers {
    // At a session end that allows no questions, where nobody can be asked. It ends the
    // program's event loop and answers the exit status.
    std::function<int()> unattended;
    // At the end of the desktop session, where the user may be asked: true when the program
    // ends, false when it stays (the session manager is then asked to cancel the log-out).
    std::function<bool()> attended;
    // Whenever the event loop is about to wait: what may have changed has been handled.
    std::function<void()> idle;
};

// Calls the handlers from the event loop while it lives.
class EndingWatch {
  public:
    virtual ~EndingWatch() = default;
};

using WatchEndingsFunction = std::function<std::unique_ptr<EndingWatch>(EndingHandlers)>;

}  // namespace toolkit
