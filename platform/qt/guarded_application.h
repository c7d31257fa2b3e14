#pragma once
// The host's QApplication: no exception leaves the handling of an event (a key, the mouse, a
// timer, a socket, a close, a queued call, a signal's slot). What escapes one is handed on
// once the event is done with, and the program goes on.

#include <QApplication>
#include <exception>
#include <functional>

namespace qt_host {

class GuardedApplication : public QApplication {
  public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    // Hears what escaped; without it, the text goes to standard error.
    std::function<void(std::exception_ptr escaped)> OnEscaped;

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs work that the event loop calls outside an event (a signal of the event dispatcher
    // itself), under the same guard as an event.
    static void RunGuarded(const std::function<void()>& work);

  private:
    void Report(std::exception_ptr escaped) const;
};

}  // namespace qt_host
