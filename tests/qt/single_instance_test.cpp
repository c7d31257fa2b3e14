// One running copy per user, on the real Qt host: a later start hands its file to the copy
// that runs and ends at once, the running copy opens it, and a socket left by a killed copy
// does not stop a new start. The socket lies in a temporary folder of the test's own.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/desktop_start.h"
#include "core/calculation_fields.h"
#include "platform/os/hand_over_message.h"
#include "platform/os/local_socket.h"
#include "platform/qt/desktop_host.h"
#include "platform/qt/desktop_running_copy.h"
#include "tests/qt/desktop_program_fixture.h"

namespace qt_host_test {
namespace {

using testing_support::TemporaryFolder;
using testing_support::WriteFileBytes;

constexpr const char* kChannel = "compacting-ratio-test";

// A calculation file of die 1 with twelve wires of 2.5 mm in a bore: with the results that
// the timer shows for it when results are given, so that it stays unchanged.
std::string Die1File(const std::string& bore, const std::vector<std::string>& results = {}) {
    std::array<std::string, core::kCalculationFieldCount> fields;
    fields[core::bd1] = bore;
    fields[core::wd1] = "2.5";
    fields[core::n1] = "12";
    if (!results.empty()) {
        fields[core::cr1] = results[0];
        fields[core::wa1] = results[1];
        fields[core::ba1] = results[2];
    }
    std::string bytes = "NDIES: 1\r\n";
    for (const std::string& text : fields) {
        bytes += text + "\r\n";
    }
    return bytes;
}

// Each step runs once, in order, from whichever event loop runs, as soon as its condition
// holds; the conditions are checked every 10 ms.
class Steps {
  public:
    struct Step {
        std::function<bool()> ready;
        std::function<void()> action;
    };
    explicit Steps(std::vector<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (next_ < steps_.size() && steps_[next_].ready()) {
                steps_[next_++].action();
            }
        });
        timer_.start(10);
    }
    bool Done() const { return next_ == steps_.size(); }

  private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QTimer timer_;
};

// The temporary folder as the socket folder: a program path without its trailing separator.
std::string SocketFolder(const TemporaryFolder& folder) {
    std::string path = folder.Path();
    path.pop_back();
    return path;
}

// --- the channel between copies

struct MessageCase {
    const char* name;
    std::string path;
};

void PrintTo(const MessageCase& c, std::ostream* out) {
    *out << c.name;
}

// The running copy on a host and a runtime folder of its own.
class RunningCopyTest : public testing::Test {
  protected:
    OffscreenPlatform platform;
    TemporaryFolder runtime;
    qt_host::QtHost host;
};

class RunningCopyChannel : public RunningCopyTest,
                           public testing::WithParamInterface<MessageCase> {};

TEST_P(RunningCopyChannel, ALaterStartHandsItsPathToTheRunningCopy) {
    const auto running = qt_host::ClaimRunningCopy(SocketFolder(runtime), kChannel, "");
    ASSERT_NE(running, nullptr);
    std::vector<std::string> received;
    running->OnHandOver = [&](const std::string& path, bool) { received.push_back(path); };
    EXPECT_EQ(qt_host::ClaimRunningCopy(SocketFolder(runtime), kChannel, GetParam().path), nullptr)
        << "handed over";
    ASSERT_TRUE(RealUser::WaitFor([&] { return !received.empty(); }));
    EXPECT_EQ(received, std::vector<std::string>{GetParam().path});
}

TEST_F(RunningCopyTest, ALaterStartAsksTheRunningCopyForItsChecksWindow) {
    const auto running = qt_host::ClaimRunningCopy(SocketFolder(runtime), kChannel, "");
    ASSERT_NE(running, nullptr);
    std::vector<std::pair<std::string, bool>> received;
    running->OnHandOver = [&](const std::string& path, bool checks) {
        received.emplace_back(path, checks);
    };
    EXPECT_EQ(qt_host::ClaimRunningCopy(SocketFolder(runtime), kChannel, "/data/Three.CRC", true),
              nullptr);
    EXPECT_EQ(qt_host::ClaimRunningCopy(SocketFolder(runtime), kChannel, "", true), nullptr);
    ASSERT_TRUE(RealUser::WaitFor([&] { return received.size() == 2; }));
    EXPECT_EQ(received[0], std::make_pair(std::string("/data/Three.CRC"), true));
    EXPECT_EQ(received[1], std::make_pair(std::string(), true));
}

INSTANTIATE_TEST_SUITE_P(Paths, RunningCopyChannel,
                         testing::Values(MessageCase{"None", ""},
                                         MessageCase{"Plain", "/data/Cable7.CRC"},
                                         MessageCase{"BeyondAscii", "/data/Kabel\xC3\xA9.CRC"},
                                         MessageCase{"BeyondWindows1252", "/data/\xCE\xA9.CRC"},
                                         MessageCase{"NotUtf8", "/data/Kabel\xE9 \x80.CRC"},
                                         MessageCase{"LineEndInside", "/data/two\nlines.CRC"}),
                         [](const testing::TestParamInfo<MessageCase>& info) {
                             return info.param.name;
                         });

// The longest path the system allows arrives; a message longer than that is dropped unread,
// and one with a zero byte, which no path holds, is dropped too.
TEST_F(RunningCopyTest, AConnectionSendingMoreThanAnyPathIsNoStart) {
    const auto running = qt_host::ClaimRunningCopy(SocketFolder(runtime), kChannel, "");
    ASSERT_NE(running, nullptr);
    std::vector<std::string> received;
    running->OnHandOver = [&](const std::string& path, bool) { received.push_back(path); };
    const std::string longest(os::kLongestHandOverPath, 'x');
    const std::string socket = runtime.Path() + kChannel;
    ASSERT_TRUE(os::SendLocal(socket, std::string(os::kLongestHandOver + 1, 'x'), 2000));
    ASSERT_TRUE(os::SendLocal(socket, longest + '\n', 2000));
    ASSERT_TRUE(os::SendLocal(socket, longest + "xx", 2000));
    ASSERT_TRUE(os::SendLocal(socket, std::string("/data/\0.CRC\n", 12), 2000));
    EXPECT_EQ(qt_host::ClaimRunningCopy(SocketFolder(runtime), kChannel, "/data/Cable7.CRC"),
              nullptr);
    ASSERT_TRUE(RealUser::WaitFor([&] { return received.size() >= 2; }));
    QTest::qWait(100);
    EXPECT_EQ(received, (std::vector<std::string>{longest, "/data/Cable7.CRC"}));
}

// A connection that sends nothing is dropped after a while, and however many there are, a
// later start reaches the running copy.
TEST_F(RunningCopyTest, IdleConnectionsAreDroppedAndALaterStartStillGetsThrough) {
    const auto running = qt_host::ClaimRunningCopy(SocketFolder(runtime), kChannel, "");
    ASSERT_NE(running, nullptr);
    std::vector<std::string> received;
    running->OnHandOver = [&](const std::string& path, bool) { received.push_back(path); };
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, (runtime.Path() + kChannel).c_str());
    // More than the copy holds at once, and as many as its queue keeps beside a start.
    std::vector<os::SocketHandle> idle;
    for (int i = 0; i < 12; ++i) {
        os::SocketHandle socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0));
        ASSERT_EQ(
            ::connect(socket.Fd(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)),
            0);
        idle.push_back(std::move(socket));
    }
    EXPECT_EQ(qt_host::ClaimRunningCopy(SocketFolder(runtime), kChannel, "/data/Cable7.CRC"),
              nullptr);
    // The copy closes its end of each: the test's end then reads the end of the stream.
    const auto dropped = [&] {
        return std::all_of(idle.begin(), idle.end(), [](const os::SocketHandle& socket) {
            char byte = 0;
            return ::recv(socket.Fd(), &byte, 1, 0) == 0;
        });
    };
    ASSERT_TRUE(RealUser::WaitFor([&] { return !received.empty() && dropped(); }));
    EXPECT_EQ(received, std::vector<std::string>{"/data/Cable7.CRC"});
}

// A runtime folder whose socket path passes what a socket address holds keeps the one copy.
TEST_F(RunningCopyTest, ASocketPathOf120CharactersKeepsOneCopy) {
    std::string folder = SocketFolder(runtime);
    while (folder.size() + 1 + std::strlen(kChannel) < 120) {
        folder += "/runtime-folder";
    }
    const auto running = qt_host::ClaimRunningCopy(folder, kChannel, "");
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->Failure(), "");
    std::optional<std::string> received;
    running->OnHandOver = [&](const std::string& path, bool) { received = path; };
    EXPECT_EQ(qt_host::ClaimRunningCopy(folder, kChannel, "/data/Cable7.CRC"), nullptr);
    ASSERT_TRUE(RealUser::WaitFor([&] { return received.has_value(); }));
    EXPECT_EQ(*received, "/data/Cable7.CRC");
}

// Where the socket cannot be made, the start runs and its running copy says why.
TEST_F(RunningCopyTest, AFolderThatTakesNoSocketLeavesTheReason) {
    const std::string blocked = runtime.Path() + "blocked";
    WriteFileBytes(blocked, "a file, not a folder");
    const auto running = qt_host::ClaimRunningCopy(blocked, kChannel, "");
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->Failure(), "Cannot listen for later starts at " + blocked + "/" + kChannel +
                                      ": each of them runs as a copy of its own");
}

TEST(RunningCopyModal, AHandOverWaitsUntilTheModalWindowHasClosed) {
    OffscreenPlatform platform;
    TemporaryFolder runtime;
    qt_host::QtHost host;
    const auto running = qt_host::ClaimRunningCopy(SocketFolder(runtime), kChannel, "");
    ASSERT_NE(running, nullptr);
    std::optional<std::string> received;
    running->OnHandOver = [&](const std::string& path, bool) { received = path; };
    QDialog question;
    question.setModal(true);
    question.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &question);
    ASSERT_EQ(qt_host::ClaimRunningCopy(SocketFolder(runtime), kChannel, "/data/Cable7.CRC"),
              nullptr);
    QTest::qWait(500);
    EXPECT_FALSE(received) << "not inside the modal window";
    question.close();
    ASSERT_TRUE(RealUser::WaitFor([&] { return received.has_value(); }));
    EXPECT_EQ(*received, "/data/Cable7.CRC");
}

TEST(RunningCopyStale, ASocketLeftByAKilledCopyDoesNotStopANewStart) {
    TemporaryFolder runtime;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        alarm(60);  // a child that is never killed ends all the same
        OffscreenPlatform platform;
        qt_host::QtHost host;
        const auto running = qt_host::ClaimRunningCopy(SocketFolder(runtime), kChannel, "");
        const char listening = running ? '1' : '0';
        (void)!write(ready[1], &listening, 1);
        pause();
        _exit(0);
    }
    close(ready[1]);
    char listening = 0;
    ASSERT_EQ(read(ready[0], &listening, 1), 1);
    close(ready[0]);
    ASSERT_EQ(listening, '1');
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(std::filesystem::is_socket(runtime.Path() + kChannel)) << "left behind";

    OffscreenPlatform platform;
    qt_host::QtHost host;
    const auto running = qt_host::ClaimRunningCopy(SocketFolder(runtime), kChannel, "");
    ASSERT_NE(running, nullptr) << "the new start runs";
    std::optional<std::string> received;
    running->OnHandOver = [&](const std::string& path, bool) { received = path; };
    EXPECT_EQ(qt_host::ClaimRunningCopy(SocketFolder(runtime), kChannel, "/data/Cable7.CRC"),
              nullptr)
        << "and later starts reach it";
    ASSERT_TRUE(RealUser::WaitFor([&] { return received.has_value(); }));
    EXPECT_EQ(*received, "/data/Cable7.CRC");
}

// Where the socket lies on the desktop: the runtime folder that XDG_RUNTIME_DIR names, else
// the data folder. The variable is set for each case and restored after it.
struct RuntimeCase {
    const char* name;
    std::optional<std::string> variable;  // none: unset; "*": the temporary folder
    bool fallback;
};

void PrintTo(const RuntimeCase& c, std::ostream* out) {
    *out << c.name;
}

class RuntimeFolderChoice : public testing::TestWithParam<RuntimeCase> {
  protected:
    RuntimeFolderChoice() {
        if (const char* value = getenv("XDG_RUNTIME_DIR")) {
            saved = value;
        }
    }
    ~RuntimeFolderChoice() override {
        if (saved) {
            setenv("XDG_RUNTIME_DIR", saved->c_str(), 1);
        } else {
            unsetenv("XDG_RUNTIME_DIR");
        }
    }

    std::optional<std::string> saved;
    TemporaryFolder runtime;
};

TEST_P(RuntimeFolderChoice, IsTheUsersRuntimeFolderOrElseTheDataFolder) {
    const RuntimeCase& c = GetParam();
    if (!c.variable) {
        unsetenv("XDG_RUNTIME_DIR");
    } else {
        setenv("XDG_RUNTIME_DIR", *c.variable == "*" ? SocketFolder(runtime).c_str() : "", 1);
    }
    EXPECT_EQ(qt_host::RuntimeFolderOr("/data/Quorvanta/"),
              c.fallback ? "/data/Quorvanta/" : SocketFolder(runtime));
}

INSTANTIATE_TEST_SUITE_P(Variables, RuntimeFolderChoice,
                         testing::Values(RuntimeCase{"Set", "*", false},
                                         RuntimeCase{"Unset", std::nullopt, true},
                                         RuntimeCase{"Empty", "", true}),
                         [](const testing::TestParamInfo<RuntimeCase>& info) {
                             return info.param.name;
                         });

// --- the whole program

// The program runs as the running copy, started with a file of its own in the data folder;
// a second start runs the desktop main with another file once the first shows its own.
class DesktopRunningCopyTest : public DesktopProgramTest {
  protected:
    std::unique_ptr<toolkit::RunningCopy> Claim(const std::string& path) {
        return qt_host::ClaimRunningCopy(SocketFolder(runtime), kChannel, path);
    }
    // The second start: the desktop main on a home folder of its own, with the file.
    int StartSecondCopy(const std::string& file) {
        return app::RunDesktopProgram(
            host, system, [&] { return SocketFolder(home); },
            [&](toolkit::EndingHandlers handlers) {
                secondWatched = true;
                return qt_host::WatchEndings(std::move(handlers));
            },
            file,
            [&](const std::string&, const std::string& path, bool showChecks) {
                return qt_host::ClaimRunningCopy(SocketFolder(runtime), kChannel, path, showChecks);
            });
    }
    bool Showing(const std::string& caption) {
        return program.Compact1().Caption() == caption && !program.AdjForm().Timer1->Enabled();
    }

    TemporaryFolder runtime;
    TemporaryFolder home;
    bool secondWatched = false;
};

TEST_F(DesktopRunningCopyTest, ASecondStartHandsOverItsFileAndEndsWithStatusZero) {
    const std::string own = folder.Path() + "Start.CRC";
    WriteFileBytes(own, Die1File("10", {" 0.750", " 58.905", " 78.540"}));
    const std::string handed = home.Path() + "Cable7.CRC";
    WriteFileBytes(handed, Die1File("11"));
    const auto running = Claim("");
    ASSERT_NE(running, nullptr);
    // The running program's windows, all built now: only a window of the second start adds one.
    for (const toolkit::Form* form : program.Application().Forms()) {
        host.WindowOf(*form);
    }
    const std::size_t windowsBefore = QApplication::topLevelWidgets().size();
    int secondStatus = -1;
    std::string bore, shownBore;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the handed file was not shown";
        program.Application().Terminate();
    });
    bound.start(45000);
    Steps steps(
        {{[&] { return Showing("Start"); }, [&] { secondStatus = StartSecondCopy(handed); }},
         {[&] { return Showing("Cable7"); },
          [&] {
              bore = program.Compact1().bd1->Text();
              shownBore = Field(program.Compact1().bd1)->text().toStdString();
              program.Application().Terminate();
          }}});
    app::RunAsRunningCopy(program, *running, own, qt_host::WatchEndings);
    EXPECT_TRUE(steps.Done());
    EXPECT_EQ(secondStatus, 0);
    EXPECT_FALSE(secondWatched) << "the second start ran no program";
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore) << "nor made a window";
    EXPECT_EQ(bore, "11");
    EXPECT_EQ(shownBore, "11");
    EXPECT_EQ(program.Values().DieCount, 1);
}

// The reason a copy cannot be reached is said once, on standard error and in the error log.
TEST_F(DesktopRunningCopyTest, ACopyThatLaterStartsCannotReachSaysSoOnce) {
    toolkit::RunningCopy running("Cannot listen for later starts at /run/x");
    Steps steps(
        {{[&] { return program.Values().PanelActivated && !program.AdjForm().Timer1->Enabled(); },
          [&] { program.Application().Terminate(); }}});
    testing::internal::CaptureStderr();
    app::RunAsRunningCopy(program, running, std::nullopt, qt_host::WatchEndings);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(steps.Done());
    const std::string said = "compacting-ratio: Cannot listen for later starts at /run/x\n";
    EXPECT_NE(errors.find(said), std::string::npos) << errors;
    EXPECT_EQ(errors.find(said), errors.rfind(said)) << "once";
    EXPECT_EQ(program.LogForm().LogMemo->Lines(),
              std::vector<std::string>{"Cannot listen for later starts at /run/x"});
}

}  // namespace
}  // namespace qt_host_test
