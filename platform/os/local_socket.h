#pragma once
// Local (Unix domain) stream sockets between the copies of the program: a listening socket
// only its user may reach, the connections it accepts, and a one-shot message to it. Every
// descriptor is non-blocking and closed on exec; an event loop watches them for reading.

#include <cstddef>
#include <string>
#include <string_view>

namespace os {

// A descriptor that is closed when this goes.
class SocketHandle {
  public:
    SocketHandle() = default;
    explicit SocketHandle(int fd) : fd_(fd) {}
    ~SocketHandle();
    SocketHandle(SocketHandle&& other) noexcept;
    SocketHandle& operator=(SocketHandle&& other) noexcept;

    int Fd() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// Listens on a new socket file at path (a disk path of any length), open to its user only. A
// socket file left there is removed first: the caller knows that nobody listens on it.
// Invalid on failure.
SocketHandle ListenLocal(const std::string& path);

enum class AcceptState {
    Accepted,
    NoneWaiting,
    // Connections wait but none could be taken: no descriptor is left (EMFILE, ENFILE) or the
    // system lacks memory. Trying again at once would fail the same way.
    CannotAccept,
};
// The next connection waiting on a listening socket; invalid when none could be taken.
SocketHandle AcceptLocal(const SocketHandle& listening, AcceptState& state);

// Connects to the socket at path (of any length), writes the message and closes, waiting at most
// timeoutMs for each step; true when a listener was there and the whole message was sent.
bool SendLocal(const std::string& path, std::string_view message, int timeoutMs);

enum class ReadState { Open, Ended, Failed };
// Appends what has arrived on a connection to message: Open while more may come, Ended once
// the other side has closed, Failed on an error or when the message would pass limit bytes.
ReadState ReadAvailable(const SocketHandle& connection, std::string& message, std::size_t limit);

}  // namespace os
