/*
 * Keeps exceptions from passing through Qt's event loop. Both entry points hold what escapes in an
 * exception_ptr and pass it to Report, which prefers OnEscaped to standard error.
 */
#include "platform/qt/guarded_application.h"

#include <cstdio>

namespace qt_host {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    std::exception_ptr escaped;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        escaped = std::current_exception();
    }
    // Reported after the catch, so that the error box's own loop runs outside of it.
    Report(escaped);
    return true;
}

void GuardedApplication::RunGuarded(const std::function<void()>& work) {
    std::exception_ptr escaped;
    try {
        work();
    } catch (...) {
        escaped = std::current_exception();
    }
    if (!escaped) {
        return;
    }
    // The instance is null before the application exists and may be of another class, so the cast
    // can fail.
    if (const auto* guarded =
            dynamic_cast<const GuardedApplication*>(QCoreApplication::instance())) {
        guarded->Report(escaped);
    } else {
        std::fputs("an exception escaped a handler\n", stderr);
    }
}

void GuardedApplication::Report(std::exception_ptr escaped) const {
    if (OnEscaped) {
        OnEscaped(escaped);
        return;
    }
    // Rethrowing is how the text inside the pointer is reached; the pointer must not be null,
    // which both callers ensure.
    try {
        std::rethrow_exception(escaped);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    } catch (...) {
        std::fputs("an exception escaped a handler\n", stderr);
    }
}

}  // namespace qt_host
