#include "platform/os/local_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace os {

namespace {

constexpr int kBacklog = 16;

// Where a socket file is reached: the path itself where it fits an address, else its name in
// the folder through the folder's descriptor, whose path under /proc is always short. Changes
// of the file itself (its rights, its removal) go through the folder's descriptor too.
class SocketPlace {
  public:
    explicit SocketPlace(const std::string& path) {
        const std::size_t slash = path.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
        name_ = slash == std::string::npos ? path : path.substr(slash + 1);
        if (name_.empty()) {
            return;
        }
        folder_ = SocketHandle(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folder_.Valid()) {
            return;
        }
        valid_ = Fill(path) || Fill("/proc/self/fd/" + std::to_string(folder_.Fd()) + "/" + name_);
    }

    bool Valid() const { return valid_; }
    const sockaddr* Address() const { return reinterpret_cast<const sockaddr*>(&address_); }
    socklen_t AddressSize() const { return sizeof(address_); }
    void Remove() const { ::unlinkat(folder_.Fd(), name_.c_str(), 0); }
    bool OpenToItsUserOnly() const {
        return ::fchmodat(folder_.Fd(), name_.c_str(), S_IRUSR | S_IWUSR, 0) == 0;
    }

  private:
    // The path and its terminating zero must fit.
    bool Fill(const std::string& path) {
        if (path.size() >= sizeof(address_.sun_path)) {
            return false;
        }
        address_.sun_family = AF_UNIX;
        std::memcpy(address_.sun_path, path.c_str(), path.size() + 1);
        return true;
    }

    SocketHandle folder_;
    std::string name_;
    sockaddr_un address_{};
    bool valid_ = false;
};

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

// A listener whose queue is full refuses a connection for the moment (EAGAIN): it is tried
// again every few milliseconds until timeoutMs has passed.
bool Connect(const SocketHandle& socket, const SocketPlace& place, int timeoutMs) {
    constexpr int kPauseMs = 10;
    for (int waited = 0;; waited += kPauseMs) {
        if (::connect(socket.Fd(), place.Address(), place.AddressSize()) == 0) {
            return true;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN || waited >= timeoutMs) {
            return false;
        }
        ::poll(nullptr, 0, kPauseMs);
    }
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
    const SocketPlace place(path);
    if (!place.Valid()) {
        return {};
    }
    SocketHandle socket = NewSocket();
    if (!socket.Valid()) {
        return {};
    }
    place.Remove();
    // Only the user may connect: the file's rights decide who reaches a local socket.
    if (::bind(socket.Fd(), place.Address(), place.AddressSize()) != 0 ||
        !place.OpenToItsUserOnly() || ::listen(socket.Fd(), kBacklog) != 0) {
        place.Remove();
        return {};
    }
    return socket;
}

SocketHandle AcceptLocal(const SocketHandle& listening, AcceptState& state) {
    for (;;) {
        const int fd = ::accept4(listening.Fd(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0) {
            state = AcceptState::Accepted;
            return SocketHandle(fd);
        }
        // A connection that went while it waited leaves the others to take.
        if (errno == EINTR || errno == ECONNABORTED) {
            continue;
        }
        state = errno == EAGAIN ? AcceptState::NoneWaiting : AcceptState::CannotAccept;
        return {};
    }
}

bool SendLocal(const std::string& path, std::string_view message, int timeoutMs) {
    const SocketPlace place(path);
    if (!place.Valid()) {
        return false;
    }
    const SocketHandle socket = NewSocket();
    if (!socket.Valid() || !Connect(socket, place, timeoutMs) ||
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
