/*
 * Sends short messages over a local socket named by a file path and checks what the listening side
 * gets. Sender and receiver share one thread: SendLocal finishes first and Receive accepts
 * afterwards, so the message has to wait in the kernel in between. Each test gets its own folder
 * and socket path from LocalSocketTest. The remaining tests cover the socket file itself, its
 * mode, its reuse and the length of its path, and a listener that has run out of descriptors.
 */
#include "platform/os/local_socket.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TemporaryFolder;

constexpr int kTimeoutMs = 2000;
constexpr std::size_t kLimit = 64 * 1024;

bool Readable(const os::SocketHandle& socket) {
    pollfd watched{socket.Fd(), POLLIN, 0};
    // poll also answers 1 when the other side has hung up, so the end of a message counts as
    // readable and the reader gets to see it. A timeout or a failed poll gives false.
    return ::poll(&watched, 1, kTimeoutMs) == 1;
}

// Accepts the one connection waiting and reads it to its end or to a failure.
os::ReadState Receive(const os::SocketHandle& listening, std::string& message) {
    if (!Readable(listening)) {
        return os::ReadState::Failed;
    }
    os::AcceptState accepted = os::AcceptState::NoneWaiting;
    const os::SocketHandle connection = os::AcceptLocal(listening, accepted);
    os::ReadState state = os::ReadState::Open;
    // Still Open on return means that the sender went quiet for kTimeoutMs without closing; the
    // tests expect Ended or Failed, so they fail then instead of hanging.
    while (state == os::ReadState::Open && Readable(connection)) {
        state = os::ReadAvailable(connection, message, kLimit);
    }
    return state;
}

class LocalSocketTest : public testing::Test {
  protected:
    TemporaryFolder folder;
    // Initialized from folder, so it must stay declared after it.
    const std::string path = folder.Path() + "channel";
};

TEST_F(LocalSocketTest, AMessageArrivesWholeAndEnds) {
    const os::SocketHandle listening = os::ListenLocal(path);
    ASSERT_TRUE(listening.Valid());
    // Starts with a value other than the expected one, so the check below proves that AcceptLocal
    // sets it.
    os::AcceptState state = os::AcceptState::Accepted;
    EXPECT_FALSE(os::AcceptLocal(listening, state).Valid()) << "nobody waits yet";
    EXPECT_EQ(state, os::AcceptState::NoneWaiting);
    // One listener takes all three in turn. The second is exactly kLimit bytes and must still
    // pass; the empty one is a connection that closes without a byte.
    for (const std::string& sent :
         {std::string("/data/Cable7.CRC\n"), std::string(kLimit, 'x'), std::string()}) {
        ASSERT_TRUE(os::SendLocal(path, sent, kTimeoutMs));
        std::string message;
        EXPECT_EQ(Receive(listening, message), os::ReadState::Ended);
        EXPECT_EQ(message, sent);
    }
}

TEST_F(LocalSocketTest, AMessageBeyondTheLimitFails) {
    const os::SocketHandle listening = os::ListenLocal(path);
    ASSERT_TRUE(listening.Valid());
    // The sender succeeds even so: the limit is applied only by the reading side.
    ASSERT_TRUE(os::SendLocal(path, std::string(kLimit + 1, 'x'), kTimeoutMs));
    std::string message;
    EXPECT_EQ(Receive(listening, message), os::ReadState::Failed);
    EXPECT_LE(message.size(), kLimit);
}

TEST_F(LocalSocketTest, OnlyItsUserMayConnect) {
    const os::SocketHandle listening = os::ListenLocal(path);
    ASSERT_TRUE(listening.Valid());
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    // On Linux, connecting needs write permission on the socket file, so 0600 keeps other ordinary
    // users out.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(LocalSocketTest, ASocketFileLeftBehindIsReplaced) {
    { const os::SocketHandle gone = os::ListenLocal(path); }
    ASSERT_TRUE(fs::is_socket(path)) << "the file outlives its socket";
    EXPECT_FALSE(os::SendLocal(path, "x", kTimeoutMs)) << "nobody listens on it";
    const os::SocketHandle listening = os::ListenLocal(path);
    ASSERT_TRUE(listening.Valid());
    EXPECT_TRUE(os::SendLocal(path, "x", kTimeoutMs));
}

// A socket address holds 107 bytes of path; a longer path is reached through its folder.
TEST_F(LocalSocketTest, ASocketPathOfAnyLengthWorks) {
    std::string deep = folder.Path();
    // Each turn adds 31 bytes, folder by folder, until the folder part alone is longer than a
    // socket address can hold.
    while (deep.size() < 120) {
        deep += std::string(30, 'd') + "/";
        fs::create_directory(deep);
    }
    for (const std::string& name : {std::string("channel"), std::string(60, 'c')}) {
        const std::string longPath = deep + name;
        ASSERT_GE(longPath.size(), 120u);
        const os::SocketHandle listening = os::ListenLocal(longPath);
        ASSERT_TRUE(listening.Valid()) << longPath;
        EXPECT_TRUE(fs::is_socket(longPath));
        struct stat status {};
        ASSERT_EQ(::stat(longPath.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        ASSERT_TRUE(os::SendLocal(longPath, "/data/Cable7.CRC\n", kTimeoutMs));
        std::string message;
        EXPECT_EQ(Receive(listening, message), os::ReadState::Ended);
        EXPECT_EQ(message, "/data/Cable7.CRC\n");
    }
}

// Out of descriptors, a waiting connection cannot be taken, and stays for a later try. A child
// process uses up its descriptors, so the test's own process keeps its.
TEST_F(LocalSocketTest, AListenerOutOfDescriptorsCannotAcceptUntilOneIsFree) {
    const os::SocketHandle listening = os::ListenLocal(path);
    ASSERT_TRUE(listening.Valid());
    // Queued before the fork, so that the child finds a connection waiting.
    ASSERT_TRUE(os::SendLocal(path, "x", kTimeoutMs));
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const rlimit limit{64, 64};
        setrlimit(RLIMIT_NOFILE, &limit);
        int last = -1;
        // dup takes the lowest free descriptor and fails once the limit is reached; closing the
        // last one later frees exactly the one that accepting needs.
        for (int fd = dup(0); fd >= 0; fd = dup(0)) {
            last = fd;
        }
        os::AcceptState full = os::AcceptState::Accepted;
        const bool none = !os::AcceptLocal(listening, full).Valid();
        close(last);
        os::AcceptState freed = os::AcceptState::NoneWaiting;
        const bool taken = os::AcceptLocal(listening, freed).Valid();
        // _exit skips the destructors, which would otherwise remove the parent's folder, and
        // carries the result back as the exit status.
        _exit(none && full == os::AcceptState::CannotAccept && taken &&
                      freed == os::AcceptState::Accepted
                  ? 0
                  : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(LocalSocketTest, PathsThatCannotHoldASocketFail) {
    // The folder exists and 200 bytes are a valid file name, but the name alone exceeds a socket
    // address, so going through the folder does not help.
    const std::string tooLong = folder.Path() + std::string(200, 'n');
    for (const std::string& bad : {std::string(), tooLong, folder.Path() + "missing/channel"}) {
        EXPECT_FALSE(os::ListenLocal(bad).Valid()) << bad;
        EXPECT_FALSE(os::SendLocal(bad, "x", kTimeoutMs)) << bad;
    }
}

}  // namespace
