#include "platform/qt/ending_watch.h"

#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QSessionManager>
#include <QThread>
#include <cstdio>

#include "platform/qt/guarded_application.h"

namespace qt_host {

QtEndingWatch::QtEndingWatch(toolkit::EndingHandlers handlers) : handlers_(std::move(handlers)) {
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &connections_,
                     [this](QSessionManager& manager) {
                         GuardedApplication::RunGuarded([&] { SessionEnds(manager); });
                     });
    if (handlers_.idle) {
        // The dispatcher signals this outside of any event.
        QObject::connect(QAbstractEventDispatcher::instance(),
                         &QAbstractEventDispatcher::aboutToBlock, &connections_,
                         [this] { GuardedApplication::RunGuarded(handlers_.idle); });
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
