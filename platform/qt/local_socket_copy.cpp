#include "platform/qt/local_socket_copy.h"

#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <vector>

#include "platform/qt/form_window.h"
#include "platform/toolkit/application.h"

namespace qt_host {

namespace {

// Far more than any path; a connection that sends more is no start of the program.
constexpr std::size_t kLongestMessage = 64 * 1024;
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
}

LocalSocketCopy::~LocalSocketCopy() {
    for (auto& [fd, connection] : connections_) {
        delete connection.notifier;
    }
    ::unlink(socketPath_.c_str());
}

void LocalSocketCopy::Connected() {
    for (os::SocketHandle socket = os::AcceptLocal(listening_); socket.Valid();
         socket = os::AcceptLocal(listening_)) {
        const int fd = socket.Fd();
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
        connections_[fd] = {std::move(socket), {}, notifier};
        QObject::connect(notifier, &QSocketNotifier::activated, [this, fd] { Readable(fd); });
    }
}

// The message is complete when the other start has closed its end.
void LocalSocketCopy::Readable(int fd) {
    const auto found = connections_.find(fd);
    if (found == connections_.end()) {
        return;
    }
    Connection& connection = found->second;
    switch (os::ReadAvailable(connection.socket, connection.message, kLongestMessage)) {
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

// The notifier goes once its signal has returned.
void LocalSocketCopy::Close(int fd) {
    const auto found = connections_.find(fd);
    found->second.notifier->setEnabled(false);
    found->second.notifier->deleteLater();
    connections_.erase(found);
}

void LocalSocketCopy::Arrived(const std::string& message) {
    // One line: the path without its line end, which a path may hold inside.
    const std::string path =
        message.ends_with('\n') ? message.substr(0, message.size() - 1) : message;
    arrived_.push_back(path);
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
