#include "platform/qt/local_socket_copy.h"

#include <QApplication>
#include <QLocalSocket>
#include <algorithm>
#include <vector>

#include "platform/os/system.h"
#include "platform/qt/form_window.h"
#include "platform/toolkit/application.h"

namespace qt_host {

namespace {

// Far more than any path; a connection that sends more is no start of the program.
constexpr qint64 kLongestMessage = 64 * 1024;
// While a modal window is open, how often it is checked whether it has closed.
constexpr int kRetryMilliseconds = 100;

// The program's visible windows in the order the program made them.
std::vector<FormWindow*> VisibleFormWindows() {
    std::vector<FormWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<FormWindow*>(widget);
        if (window && window->isVisible()) {
            windows.push_back(window);
        }
    }
    const auto creationIndex = [](const FormWindow* window) {
        const auto& forms = window->Form().App().Forms();
        return std::find(forms.begin(), forms.end(), &window->Form()) - forms.begin();
    };
    std::sort(windows.begin(), windows.end(), [&](const FormWindow* a, const FormWindow* b) {
        return creationIndex(a) < creationIndex(b);
    });
    return windows;
}

}  // namespace

void BringWindowsToFront() {
    const std::vector<FormWindow*> windows = VisibleFormWindows();
    for (FormWindow* window : windows) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
        return;
    }
    for (FormWindow* window : windows) {
        if (window->Form().App().ActiveForm() == &window->Form()) {
            window->activateWindow();
        }
    }
}

LocalSocketCopy::LocalSocketCopy(std::unique_ptr<QLocalServer> server)
    : server_(std::move(server)) {
    QObject::connect(server_.get(), &QLocalServer::newConnection, [this] { Connected(); });
    retry_.setInterval(kRetryMilliseconds);
    QObject::connect(&retry_, &QTimer::timeout, [this] { DeliverWhenFree(); });
}

void LocalSocketCopy::Connected() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        socket->setReadBufferSize(kLongestMessage);
        // The message is complete when the other start disconnects; the socket goes then.
        QObject::connect(socket, &QLocalSocket::disconnected, socket, [this, socket] {
            Arrived(socket->readAll());
            socket->deleteLater();
        });
    }
}

void LocalSocketCopy::Arrived(const QByteArray& message) {
    // One line: the path without its line end, which a path may hold inside.
    const QByteArray path = message.endsWith('\n') ? message.chopped(1) : message;
    arrived_.push_back(os::ProgramPath(path.toStdString()));
    BringWindowsToFront();
    DeliverWhenFree();
}

void LocalSocketCopy::DeliverWhenFree() {
    // A delivery under way (in a question of its own) takes the new arrivals in turn.
    if (delivering_) {
        return;
    }
    if (QApplication::activeModalWidget()) {
        retry_.start();
        return;
    }
    retry_.stop();
    delivering_ = true;
    while (!arrived_.empty()) {
        const std::string path = std::move(arrived_.front());
        arrived_.pop_front();
        if (OnHandOver) {
            OnHandOver(path);
        }
    }
    delivering_ = false;
    BringWindowsToFront();
}

}  // namespace qt_host
