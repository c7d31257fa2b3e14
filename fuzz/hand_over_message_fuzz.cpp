// The message a later start sends to the running copy, received as the copy receives it: the
// bytes arrive through a real socket pair in pieces of the sizes the input's first byte
// chooses. A message of at most 4,096 bytes arrives whole and, without a zero byte, names the
// path it carries; a longer one fails once past the limit and never holds more than the limit.

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/os/hand_over_message.h"
#include "platform/os/local_socket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input = fuzz::AsText(data, size);
    const std::size_t piece = 1 + fuzz::TakeByte(input) * 17u;
    int ends[2];
    fuzz::Require(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) == 0,
                  "a socket pair");
    const os::SocketHandle reader(ends[0]);
    os::SocketHandle writer(ends[1]);

    std::string message;
    os::ReadState state = os::ReadState::Open;
    std::string_view unsent = input;
    while (!unsent.empty() && state == os::ReadState::Open) {
        const ssize_t sent = ::send(writer.Fd(), unsent.data(), std::min(piece, unsent.size()), 0);
        fuzz::Require(sent > 0, "the reader empties the pair as it goes");
        unsent.remove_prefix(static_cast<std::size_t>(sent));
        state = os::ReadAvailable(reader, message, os::kLongestHandOver);
        fuzz::Require(message.size() <= os::kLongestHandOver, "never more than the limit");
    }
    writer = os::SocketHandle();
    if (state == os::ReadState::Open) {
        state = os::ReadAvailable(reader, message, os::kLongestHandOver);
    }

    const bool fits = input.size() <= os::kLongestHandOver;
    fuzz::Require((state == os::ReadState::Ended) == fits, "a message ends exactly when it fits");
    fuzz::Require((state == os::ReadState::Failed) == !fits, "a longer one fails");
    const bool named = fits && input.find('\0') == std::string_view::npos;
    fuzz::Require(os::HandOverPath(input).has_value() == named,
                  "only a fitting message without a zero byte names a path");
    if (fits) {
        fuzz::Require(message == input, "the message arrives whole");
    }
    if (named) {
        const std::string path = *os::HandOverPath(message);
        const bool lineEnd = message.ends_with('\n');
        fuzz::Require(path.size() + (lineEnd ? 1 : 0) == message.size(), "one line end goes");
        fuzz::Require(message.starts_with(path), "the path is the message's start");
        if (lineEnd) {
            fuzz::Require(os::HandOverMessage(path) == message, "the path gives the message back");
        }
    }
    return 0;
}
