// The message a later start sends to the running copy, received as the copy receives it: the
// bytes arrive through a real socket pair in pieces of the sizes the input's first byte
// chooses. A message of at most 4,096 bytes arrives whole and, without a zero byte, names the
// path it carries; a longer one fails once past the limit and never holds more than the limit.

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <optional>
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
    std::string_view body = input;
    if (body.ends_with('\n')) {
        body.remove_suffix(1);
    }
    const bool checks = body.ends_with(os::kShowChecksRequest);
    if (checks) {
        body.remove_suffix(os::kShowChecksRequest.size());
    }
    const bool named = fits && body.size() <= os::kLongestHandOverPath &&
                       body.find('\0') == std::string_view::npos;
    const std::optional<os::HandOverRequest> request = os::ReadHandOver(input);
    fuzz::Require(request.has_value() == named,
                  "only a fitting message whose path holds no zero byte is a request");
    if (fits) {
        fuzz::Require(message == input, "the message arrives whole");
    }
    if (named) {
        fuzz::Require(request->path == body, "the path is the message's start");
        fuzz::Require(request->showChecks == checks, "the checks are asked for at the end");
        if (input.ends_with('\n')) {
            fuzz::Require(os::HandOverMessage(*request) == input,
                          "the request gives the message back");
        }
    }
    return 0;
}
