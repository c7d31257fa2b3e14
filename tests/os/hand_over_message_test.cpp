// The message a later start sends to the running copy, and what the copy reads from it.

#include "platform/os/hand_over_message.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using os::HandOverRequest;

// An empty request means that the message is refused as a whole.
struct MessageCase {
    const char* name;
    std::string message;
    std::optional<HandOverRequest> request;
};

class HandOverMessageRead : public ::testing::TestWithParam<MessageCase> {};

TEST_P(HandOverMessageRead, TakesThePathAndTheRequestForTheChecks) {
    EXPECT_EQ(os::ReadHandOver(GetParam().message), GetParam().request);
}

// A message is a path, then optionally a zero byte and "checks", then a line feed. Messages with a
// zero byte give their length, for example 15 + 1 + 6 + 1 = 23, since the literal would otherwise
// end there. Other words after the zero byte refuse the path too. The length limit counts the path
// alone: the longest one is still accepted with the request added, and one byte more is refused.
INSTANTIATE_TEST_SUITE_P(
    Messages, HandOverMessageRead,
    ::testing::Values(
        MessageCase{"None", "\n", HandOverRequest{"", false}},
        MessageCase{"Path", "/data/Three.CRC\n", HandOverRequest{"/data/Three.CRC", false}},
        MessageCase{"Checks", std::string("/data/Three.CRC\0checks\n", 23),
                    HandOverRequest{"/data/Three.CRC", true}},
        MessageCase{"ChecksAlone", std::string("\0checks\n", 8), HandOverRequest{"", true}},
        MessageCase{"ZeroByteInThePath", std::string("/data/\0.CRC\n", 12), std::nullopt},
        MessageCase{"AnotherRequest", std::string("/data/x\0print\n", 14), std::nullopt},
        MessageCase{"LongestPathWithChecks",
                    std::string(os::kLongestHandOverPath, 'x') + std::string("\0checks\n", 8),
                    HandOverRequest{std::string(os::kLongestHandOverPath, 'x'), true}},
        MessageCase{"PathTooLong", std::string(os::kLongestHandOverPath + 1, 'x') + "\n",
                    std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The second path contains a line feed itself, so only the last one may be taken as the end of the
// message.
TEST(HandOverMessage, GivesTheRequestBack) {
    for (const HandOverRequest& request :
         {HandOverRequest{"/data/Three.CRC", false}, HandOverRequest{"/a\nb", true}}) {
        EXPECT_EQ(os::ReadHandOver(os::HandOverMessage(request)), request);
    }
    EXPECT_EQ(os::HandOverMessage({"/data/Three.CRC", false}), "/data/Three.CRC\n")
        << "a message without the request is the one every copy reads";
}

}  // namespace
