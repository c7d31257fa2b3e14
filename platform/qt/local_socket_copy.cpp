#include "platform/qt/local_socket_copy.h"

#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/os/hand_over_message.h"
#include "platform/qt/form_window.h"
#include "platform/toolkit/application.h"

namespace qt_host {

namespace {

// A start sends one short message and closes: more connections at once, or one that takes
// longer, are no starts of the program.
constexpr std::size_t kMostConnections = 8;
constexpr int kConnectionMilliseconds = 2000;
// How long the listener rests when it could not accept (no descriptor left, say).
constexpr int kAcceptAgainMilliseconds = 500;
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

LocalSocketCopy::LocalSocketCopy(os::SocketHandle listening, std::string socketPath)
    : listening_(std::move(listening)),
      socketPath_(std::move(socketPath)),
      waiting_(listening_.Fd(), QSocketNotifier::Read) {
    QObject::connect(&waiting_, &QSocketNotifier::activated, [this] { Connected(); });
    retry_.setInterval(kRetryMilliseconds);
    QObject::connect(&retry_, &QTimer::timeout, [this] { DeliverWhenFree(); });
    acceptAgain_.setSingleShot(true);
    acceptAgain_.setInterval(kAcceptAgainMilliseconds);
    QObject::connect(&acceptAgain_, &QTimer::timeout, [this] {
        waiting_.setEnabled(true);
        Connected();
    });
}

LocalSocketCopy::~LocalSocketCopy() {
    for (auto& [fd, connection] : connections_) {
        delete connection.notifier;
        delete connection.deadline;
    }
    ::unlink(socketPath_.c_str());
}

// Connections wait in the listener's queue while as many as are held are open; the listener
// is watched again once one of them has closed.
void LocalSocketCopy::Connected() {
    while (connections_.size() < kMostConnections) {
        os::AcceptState state = os::AcceptState::Accepted;
        os::SocketHandle socket = os::AcceptLocal(listening_, state);
        if (state == os::AcceptState::NoneWaiting) {
            return;
        }
        if (state == os::AcceptState::CannotAccept) {
            waiting_.setEnabled(false);
            acceptAgain_.start();
            return;
        }
        Accept(std::move(socket));
    }
    waiting_.setEnabled(false);
}

void LocalSocketCopy::Accept(os::SocketHandle socket) {
    const int fd = socket.Fd();
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
    auto* deadline = new QTimer;
    deadline->setSingleShot(true);
    connections_[fd] = {std::move(socket), {}, notifier, deadline};
    QObject::connect(notifier, &QSocketNotifier::activated, [this, fd] { Readable(fd); });
    QObject::connect(deadline, &QTimer::timeout, [this, fd] { Close(fd); });
    deadline->start(kConnectionMilliseconds);
}

// The message is complete when the other start has closed its end.
void LocalSocketCopy::Readable(int fd) {
    const auto found = connections_.find(fd);
    if (found == connections_.end()) {
        return;
    }
    Connection& connection = found->second;
    switch (os::ReadAvailable(connection.socket, connection.message, os::kLongestHandOver)) {
        case os::ReadState::Open:
            return;
        case os::ReadState::Ended: {
            const std::string message = std::move(connection.message);
            Close(fd);
            Arrived(message);
            return;
        }
        case os::ReadState::Failed:
            Close(fd);
            return;
    }
}

// The notifier and the timer go once their signal has returned. A place is free again, so
// the listener is watched again, unless it rests after a failure to accept.
void LocalSocketCopy::Close(int fd) {
    const auto found = connections_.find(fd);
    found->second.notifier->setEnabled(false);
    found->second.notifier->deleteLater();
    found->second.deadline->stop();
    found->second.deadline->deleteLater();
    connections_.erase(found);
    if (!acceptAgain_.isActive()) {
        waiting_.setEnabled(true);
    }
}

void LocalSocketCopy::Arrived(const std::string& message) {
    std::optional<os::HandOverRequest> request = os::ReadHandOver(message);
    if (!request) {
        return;
    }
    arrived_.push_back(std::move(*request));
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
        const os::HandOverRequest request = std::move(arrived_.front());
        arrived_.pop_front();
        if (OnHandOver) {
            OnHandOver(request.path, request.showChecks);
        }
    }
    delivering_ = false;
    BringWindowsToFront();
}

}  // namespace qt_host
