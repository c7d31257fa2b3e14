#include "platform/qt/ending_watch.h"

#include <unistd.h>

#include <QApplication>
#include <QSessionManager>
#include <QThread>
#include <cstdio>

namespace qt_host {

QtEndingWatch::QtEndingWatch(toolkit::EndingHandlers handlers)
    : handlers_(std::move(handlers)), notifier_(signals_.ReadEnd(), QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { SignalArrived(); });
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &notifier_,
                     [this](QSessionManager& manager) { SessionEnds(manager); });
}

void QtEndingWatch::SignalArrived() {
    if (signals_.TakeArrivals()) {
        EndUnattended();
    }
}

void QtEndingWatch::SessionEnds(QSessionManager& manager) {
    if (!manager.allowsInteraction()) {
        EndUnattended();
    } else if (!handlers_.attended()) {
        manager.cancel();
    }
}

void QtEndingWatch::EndUnattended() {
    notifier_.setEnabled(false);
    const int status = handlers_.unattended();
    // The program's own loop is the outermost one. Inside a modal window or box, leaving the
    // loops would return into the work the end cut short, which could still ask or write; so
    // the process ends here instead.
    if (QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget()) {
        std::fflush(nullptr);
        _exit(status);
    }
}

}  // namespace qt_host
