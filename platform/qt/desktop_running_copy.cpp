#include "platform/qt/desktop_running_copy.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>

#include "platform/os/hand_over_message.h"
#include "platform/os/local_socket.h"
#include "platform/qt/local_socket_copy.h"

namespace qt_host {

namespace {

// How long a start waits on the running copy or on a start at the same moment; a copy
// that answers slower than this is taken as gone.
constexpr int kWaitMilliseconds = 5000;

// True when a copy listens on the socket and took the request, whose path's bytes go as they
// are.
bool HandOver(const std::string& socketPath, const os::HandOverRequest& request) {
    return os::SendLocal(socketPath, os::HandOverMessage(request), kWaitMilliseconds);
}

}  // namespace

std::unique_ptr<toolkit::RunningCopy> ClaimRunningCopy(const std::string& folder,
                                                       const std::string& name,
                                                       const std::string& path, bool showChecks) {
    const QString socketFolder = QFile::decodeName(folder.c_str());
    QDir().mkpath(socketFolder);
    const QString socketName = QDir(socketFolder).filePath(QFile::decodeName(name.c_str()));
    const std::string socketPath = QFile::encodeName(socketName).toStdString();
    // Starts at the same moment take turns, so that neither removes the socket the other has
    // just made. A lock left by a killed start is stale and taken over.
    QLockFile turn(socketName + ".lock");
    turn.tryLock(kWaitMilliseconds);
    if (HandOver(socketPath, {path, showChecks})) {
        return nullptr;
    }
    // Nobody listens: a socket file still there is a killed copy's.
    os::SocketHandle listening = os::ListenLocal(socketPath);
    if (!listening.Valid()) {
        return std::make_unique<toolkit::RunningCopy>("Cannot listen for later starts at " +
                                                      socketPath +
                                                      ": each of them runs as a copy of its own");
    }
    return std::make_unique<LocalSocketCopy>(std::move(listening), socketPath);
}

std::string RuntimeFolderOr(const std::string& fallback) {
    // Without XDG_RUNTIME_DIR Qt would make a folder in /tmp, which the system may clean
    // while the copy runs; the data folder lasts.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return fallback;
    }
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? fallback : QFile::encodeName(runtime).toStdString();
}

}  // namespace qt_host
