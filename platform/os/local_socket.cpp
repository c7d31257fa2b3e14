#include "platform/os/local_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

namespace os {

namespace {

constexpr int kBacklog = 16;

std::optional<sockaddr_un> AddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path and its terminating zero must fit.
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

SocketHandle NewSocket() {
    return SocketHandle(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

// Waits until the descriptor is ready for the events; false on a timeout or an error.
bool WaitFor(int fd, short events, int timeoutMs) {
    pollfd watched{fd, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&watched, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && (watched.revents & (events | POLLHUP | POLLERR)) != 0;
}

bool Connect(const SocketHandle& socket, const sockaddr_un& address, int timeoutMs) {
    const auto* raw = reinterpret_cast<const sockaddr*>(&address);
    if (::connect(socket.Fd(), raw, sizeof(address)) == 0) {
        return true;
    }
    if (errno != EINPROGRESS && errno != EAGAIN) {
        return false;
    }
    // A listener whose queue is full lets the connection wait.
    if (!WaitFor(socket.Fd(), POLLOUT, timeoutMs)) {
        return false;
    }
    int error = 0;
    socklen_t length = sizeof(error);
    return ::getsockopt(socket.Fd(), SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

bool WriteAll(const SocketHandle& socket, std::string_view bytes, int timeoutMs) {
    while (!bytes.empty()) {
        const ssize_t written = ::send(socket.Fd(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else if (written < 0 && errno == EAGAIN) {
            if (!WaitFor(socket.Fd(), POLLOUT, timeoutMs)) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

SocketHandle::~SocketHandle() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

SocketHandle::SocketHandle(SocketHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

SocketHandle& SocketHandle::operator=(SocketHandle&& other) noexcept {
    if (this != &other) {
        SocketHandle gone(std::exchange(fd_, std::exchange(other.fd_, -1)));
    }
    return *this;
}

SocketHandle ListenLocal(const std::string& path) {
    const std::optional<sockaddr_un> address = AddressOf(path);
    if (!address) {
        return {};
    }
    SocketHandle socket = NewSocket();
    if (!socket.Valid()) {
        return {};
    }
    ::unlink(path.c_str());
    const auto* raw = reinterpret_cast<const sockaddr*>(&*address);
    // Only the user may connect: the file's rights decide who reaches a local socket.
    if (::bind(socket.Fd(), raw, sizeof(*address)) != 0 ||
        ::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(socket.Fd(), kBacklog) != 0) {
        ::unlink(path.c_str());
        return {};
    }
    return socket;
}

SocketHandle AcceptLocal(const SocketHandle& listening) {
    int fd = -1;
    do {
        fd = ::accept4(listening.Fd(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return SocketHandle(fd);
}

bool SendLocal(const std::string& path, std::string_view message, int timeoutMs) {
    const std::optional<sockaddr_un> address = AddressOf(path);
    if (!address) {
        return false;
    }
    const SocketHandle socket = NewSocket();
    if (!socket.Valid() || !Connect(socket, *address, timeoutMs) ||
        !WriteAll(socket, message, timeoutMs)) {
        return false;
    }
    // Closing leaves the message for the listener to read, and the end of it after.
    return true;
}

ReadState ReadAvailable(const SocketHandle& connection, std::string& message, std::size_t limit) {
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t got = ::recv(connection.Fd(), buffer.data(), buffer.size(), 0);
        if (got > 0) {
            if (static_cast<std::size_t>(got) > limit - std::min(limit, message.size())) {
                return ReadState::Failed;
            }
            message.append(buffer.data(), static_cast<std::size_t>(got));
        } else if (got == 0) {
            return ReadState::Ended;
        } else if (errno == EINTR) {
            continue;
        } else if (errno == EAGAIN) {
            return ReadState::Open;
        } else {
            return ReadState::Failed;
        }
    }
}

}  // namespace os
