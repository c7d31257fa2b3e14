#include "platform/os/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace os {

namespace {

constexpr std::array<int, 3> kTerminationSignals = {SIGTERM, SIGINT, SIGHUP};

// The pipe's writing end as the handler sees it; a handler can reach nothing else safely.
std::atomic<int> handlerWriteEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the handler needs a lock-free store");

extern "C" void NoteTerminationSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a byte that tells the loop, so a failed write loses nothing.
    [[maybe_unused]] const ssize_t written = write(handlerWriteEnd.load(), &byte, 1);
    errno = savedErrno;
}

[[noreturn]] void ThrowSystemError(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

}  // namespace

TerminationSignals::TerminationSignals() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        ThrowSystemError("Cannot create the signal pipe");
    }
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    handlerWriteEnd.store(writeEnd_);
    struct sigaction action {};
    action.sa_handler = NoteTerminationSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < kTerminationSignals.size(); ++i) {
        sigaction(kTerminationSignals[i], &action, &earlier_[i]);
    }
}

TerminationSignals::~TerminationSignals() {
    for (size_t i = 0; i < kTerminationSignals.size(); ++i) {
        sigaction(kTerminationSignals[i], &earlier_[i], nullptr);
    }
    handlerWriteEnd.store(-1);
    close(readEnd_);
    close(writeEnd_);
}

bool TerminationSignals::TakeArrivals() {
    bool arrived = false;
    char bytes[64];
    while (read(readEnd_, bytes, sizeof bytes) > 0) {
        arrived = true;
    }
    return arrived;
}

}  // namespace os
