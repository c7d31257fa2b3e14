// How the program ends when the desktop ends it, on the real Qt host: the desktop main
// without a home folder, the termination signals that keep a changed calculation in
// Recovered.CRC (or the next free name) in a child process, even while idle connections flood
// the one-copy socket, the next start that names each recovery, and the session end that
// closes the calculation window with its question.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QSessionManager>
#include <QTimer>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop_ending.h"
#include "app/desktop_start.h"
#include "core/calculation_fields.h"
#include "platform/os/local_socket.h"
#include "platform/os/system.h"
#include "platform/qt/desktop_host.h"
#include "platform/qt/desktop_running_copy.h"
#include "tests/qt/desktop_program_fixture.h"

namespace qt_host_test {
namespace {

using testing_support::CalculationFile;
using testing_support::Die1Calculation;
using testing_support::FileBytes;
using testing_support::WriteFileBytes;

using testing_support::FieldTexts;

int LineCount(const std::string& bytes) {
    int lines = 0;
    for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) {
        ++lines;
    }
    return lines;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool Exists(const std::string& path) {
    return std::filesystem::exists(path);
}

// Runs an action once its condition holds, from whichever event loop is running then (a
// modal window's or a box's as well); the check never waits.
class Poll {
  public:
    Poll(std::function<bool()> ready, std::function<void()> action)
        : ready_(std::move(ready)), action_(std::move(action)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (ready_()) {
                timer_.stop();
                action_();
            }
        });
        timer_.start(10);
    }
    bool Done() const { return !timer_.isActive(); }

  private:
    std::function<bool()> ready_;
    std::function<void()> action_;
    QTimer timer_;
};

// Should the program not end, every event loop is left after a bound longer than any wait,
// so the test fails instead of hanging.
class EndingBound {
  public:
    EndingBound() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            ADD_FAILURE() << "the program did not end";
            QCoreApplication::exit(1);
        });
        timer_.start(45000);
    }

  private:
    QTimer timer_;
};

QMessageBox* OpenMessageBox() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// --- The desktop main

TEST(DesktopStart, WithoutAnyHomeFolderTheReasonShowsInABoxAndTheStatusIsOne) {
    OffscreenPlatform platform;
    testing_support::FakeSystem system;
    qt_host::QtHost host;
    EndingBound bound;
    QString caption, text;
    Poll answer(OpenMessageBox, [&] {
        caption = OpenMessageBox()->windowTitle();
        text = OpenMessageBox()->text();
        OpenMessageBox()->accept();
    });
    bool watched = false;
    const int status = app::RunDesktopProgram(
        host, system, [] { return os::ChooseHomeFolder(std::nullopt, std::nullopt); },
        [&](toolkit::EndingHandlers handlers) {
            watched = true;
            return qt_host::WatchEndings(std::move(handlers));
        });
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(answer.Done()) << "a box was shown";
    EXPECT_EQ(caption, "Compacting Ratio");
    EXPECT_EQ(text,
              "No home folder: the user database has no entry for this user, and HOME is not set.");
    EXPECT_FALSE(watched) << "no program was started";
}

// Die 1 typed into the calculation window through the model, then calculated.
void SetDie1(app::Program& program, const std::string& wire) {
    ui::TCompact1& w = program.Compact1();
    program.Application().Dispatch([&] {
        w.bd1->SetText("10");
        w.wd1->SetText(wire);
        w.n1->SetText("12");
        w.Timer1Timer();
    });
}

// A run in a child process, so that the end by a signal leaves the test's own process.
struct ChildEnd {
    int status = -1;     // the exit status; -1 when the child did not end by itself
    std::string errors;  // what it wrote on standard error
};

// Runs body in a child, and whileRunning (given the child) in the test's process meanwhile.
ChildEnd RunInChild(const std::function<void()>& body,
                    const std::function<void(pid_t)>& whileRunning = {}) {
    testing_support::TemporaryFolder scratch;
    const std::string errors = scratch.Path() + "errors";
    const pid_t child = fork();
    if (child == 0) {
        alarm(60);  // a child that hangs is ended, and the test fails on its status
        dup2(open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        body();
        _exit(2);  // the program returned instead of ending
    }
    if (whileRunning) {
        whileRunning(child);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileBytes(errors)};
}

// Once ready holds, runs change; once the event loop has waited a few times since, runs then.
class TwoSteps {
  public:
    TwoSteps(std::function<bool()> ready, std::function<void()> change, std::function<void()> then)
        : first_(std::move(ready), std::move(change)),
          second_([this] { return first_.Done() && ++ticks_ > 5; }, std::move(then)) {}

  private:
    Poll first_;
    Poll second_;
    int ticks_ = 0;
};

// The whole program on the data folder in a child: once its start is done, change runs, and
// the signal arrives after the event loop has been idle.
ChildEnd EndProgramInChild(const std::string& dataFolder, int signal,
                           const std::function<void(app::Program&)>& change) {
    return RunInChild([&] {
        OffscreenPlatform platform;
        testing_support::FakeSystem system;
        qt_host::QtHost host;
        app::Program program(host, system, dataFolder);
        TwoSteps steps([&] { return program.Values().PanelActivated; }, [&] { change(program); },
                       [signal] { kill(getpid(), signal); });
        app::RunWithEndings(program, qt_host::WatchEndings);
    });
}

const std::string kKeptMessage = "compacting-ratio: the calculation is kept in ";

TEST(DesktopStart, TheDataFolderIsQuorvantaInTheHomeFolderAndASignalEndsTheProgram) {
    testing_support::TemporaryFolder home;
    const std::string dataFolder = home.Path() + "Quorvanta/";
    const ChildEnd ended = RunInChild([&] {
        OffscreenPlatform platform;
        testing_support::FakeSystem system;
        qt_host::QtHost host;
        // The first activation ends by writing the guide file; the signal comes after it.
        Poll signal([&] { return Exists(dataFolder + "UGuide.BAT"); },
                    [] { kill(getpid(), SIGTERM); });
        std::string homeFolder = home.Path();
        homeFolder.pop_back();
        app::RunDesktopProgram(
            host, system, [&] { return homeFolder; }, qt_host::WatchEndings);
    });
    EXPECT_EQ(ended.status, 0);
    EXPECT_EQ(FileBytes(dataFolder + "Current.DAT"), "NDIES: 1\r\n") << "made at the start";
    EXPECT_FALSE(Exists(dataFolder + "UGuide.BAT"));
    EXPECT_FALSE(Exists(dataFolder + "Recovered.CRC")) << "an empty window is not kept";
    EXPECT_FALSE(Contains(ended.errors, "compacting-ratio:")) << ended.errors;
}

// --- Ends by a signal

class DesktopSignalTest : public testing::TestWithParam<int> {
  protected:
    testing_support::TemporaryFolder folder;
};

TEST_P(DesktopSignalTest, AChangedCalculationIsKeptInRecoveredAndTheProgramEnds) {
    const ChildEnd ended =
        EndProgramInChild(folder.Path(), GetParam(), [](app::Program& p) { SetDie1(p, "2.5"); });
    EXPECT_EQ(ended.status, 0);
    const std::string recovered = FileBytes(folder.Path() + "Recovered.CRC");
    EXPECT_EQ(recovered, CalculationFile(1, Die1Calculation()));
    EXPECT_EQ(LineCount(recovered), 35);
    EXPECT_EQ(FileBytes(folder.Path() + "Current.DAT"), "NDIES: 1\r\n") << "not touched";
    EXPECT_FALSE(Exists(folder.Path() + "UGuide.BAT"));
    EXPECT_TRUE(Contains(ended.errors, kKeptMessage + folder.Path() + "Recovered.CRC\n"))
        << ended.errors;
}

INSTANTIATE_TEST_SUITE_P(TerminationSignals, DesktopSignalTest,
                         testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

// Two ends in a row keep two calculations; the next start names each once.
TEST(DesktopSignalTwice, TwoRecoveriesInARowAreBothKeptAndTheNextStartNamesEach) {
    testing_support::TemporaryFolder folder;
    for (const char* wire : {"2.5", "2"}) {
        const ChildEnd ended =
            EndProgramInChild(folder.Path(), SIGTERM, [&](app::Program& p) { SetDie1(p, wire); });
        EXPECT_EQ(ended.status, 0);
    }
    EXPECT_EQ(FileBytes(folder.Path() + "Recovered.CRC"), CalculationFile(1, Die1Calculation()));
    EXPECT_NE(FileBytes(folder.Path() + "Recovered 2.CRC"), "");
    EXPECT_NE(FileBytes(folder.Path() + "Recovered 2.CRC"),
              FileBytes(folder.Path() + "Recovered.CRC"));

    OffscreenPlatform platform;
    testing_support::FakeSystem system;
    qt_host::QtHost host;
    EndingBound bound;
    app::Program program(host, system, folder.Path());
    toolkit::RunningCopy running;
    std::vector<std::string> boxes;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (QMessageBox* box = OpenMessageBox()) {
            boxes.push_back(box->text().toStdString());
            box->accept();
        } else if (program.Values().PanelActivated && program.Compact1().Visible() &&
                   !program.AdjForm().Timer1->Enabled()) {
            program.Application().Terminate();
        }
    });
    answer.start(10);
    app::RunAsRunningCopy(program, running, std::nullopt, qt_host::WatchEndings);
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "The calculation open when the program was last ended is kept in "
                         "Recovered.CRC. Open it with Open Saved Calculation.",
                         "The calculation open when the program was last ended is kept in "
                         "Recovered 2.CRC. Open it with Open Saved Calculation."}));
    EXPECT_FALSE(Exists(folder.Path() + "Recovered.LST")) << "a later start tells nothing";
}

// What the window holds against the files in the data folder when SIGTERM arrives.
struct RecoveryCase {
    const char* name;
    std::optional<std::string> currentFile;  // Current.DAT before the start
    std::optional<std::string> titledFile;   // Cable7.CRC before the start
    bool titled;                             // the window's caption is "Cable7"
    const char* typedWire;                   // die 1 typed with this wire, or nothing typed
    bool kept;
};

void PrintTo(const RecoveryCase& c, std::ostream* out) {
    *out << c.name;
}

class DesktopRecoveryTest : public testing::TestWithParam<RecoveryCase> {
  protected:
    testing_support::TemporaryFolder folder;
    testing_support::TemporaryFolder scratch;
};

TEST_P(DesktopRecoveryTest, OnlyACalculationThatDiffersFromItsOwnFileIsKept) {
    const RecoveryCase& c = GetParam();
    const std::string current = folder.Path() + "Current.DAT";
    const std::string titled = folder.Path() + "Cable7.CRC";
    if (c.currentFile) {
        WriteFileBytes(current, *c.currentFile);
    }
    if (c.titledFile) {
        WriteFileBytes(titled, *c.titledFile);
    }
    // What the window shows, as the child writes it down before the signal.
    const std::string shown = scratch.Path() + "shown";
    const ChildEnd ended = EndProgramInChild(folder.Path(), SIGTERM, [&](app::Program& p) {
        if (c.titled) {
            p.Compact1().SetCaption("Cable7");
        }
        if (c.typedWire) {
            SetDie1(p, c.typedWire);
        }
        WriteFileBytes(shown, CalculationFile(p.Values().DieCount, p.Compact1().FieldTexts()));
    });
    EXPECT_EQ(ended.status, 0);
    EXPECT_EQ(FileBytes(folder.Path() + "Recovered.CRC"), c.kept ? FileBytes(shown) : "");
    EXPECT_EQ(Exists(folder.Path() + "Recovered.CRC"), c.kept);
    EXPECT_FALSE(Exists(folder.Path() + "UGuide.BAT"));
    if (c.currentFile) {
        EXPECT_EQ(FileBytes(current), *c.currentFile);
    }
    if (c.titledFile) {
        EXPECT_EQ(FileBytes(titled), *c.titledFile);
    }
}

const std::string kDie1File = CalculationFile(1, Die1Calculation());

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopRecoveryTest,
    testing::Values(
        RecoveryCase{"EmptyWindow", std::nullopt, std::nullopt, false, nullptr, false},
        RecoveryCase{"RestoredUnchanged", kDie1File, std::nullopt, false, nullptr, false},
        RecoveryCase{"RestoredThenChanged", kDie1File, std::nullopt, false, "2", true},
        RecoveryCase{"TitledAsItsOwnFile", std::nullopt, kDie1File, true, "2.5", false},
        RecoveryCase{"TitledWithoutItsOwnFile", kDie1File, std::nullopt, true, nullptr, true},
        RecoveryCase{"TitledUnlikeItsOwnFile", kDie1File, kDie1File, true, "2", true}),
    [](const testing::TestParamInfo<RecoveryCase>& info) { return info.param.name; });

// The data folder is gone when the signal arrives: nothing can be kept there.
TEST(DesktopSignalFails, AFailedRecoveryIsReportedAndEndsWithStatusOne) {
    testing_support::TemporaryFolder home;
    const std::string folder = home.Path() + "Quorvanta/";
    std::filesystem::create_directory(folder);
    const ChildEnd ended = EndProgramInChild(folder, SIGTERM, [&](app::Program& p) {
        SetDie1(p, "2.5");
        std::filesystem::remove_all(folder);
    });
    EXPECT_EQ(ended.status, 1);
    EXPECT_FALSE(Exists(folder));
    EXPECT_TRUE(Contains(ended.errors,
                         "compacting-ratio: Cannot create file " + folder + "Recovered.CRC\n"))
        << ended.errors;
}

// A signal while a modal window is open ends the process at once: the question that was open
// never answers.
TEST(DesktopSignalInAModalWindow, TheCalculationIsKeptAndTheProcessEndsWithoutTheAnswer) {
    testing_support::TemporaryFolder folder;
    const ChildEnd ended = RunInChild([&] {
        OffscreenPlatform platform;
        testing_support::FakeSystem system;
        qt_host::QtHost host;
        app::Program program(host, system, folder.Path());
        TwoSteps steps([&] { return program.Values().PanelActivated; },
                       [&] {
                           SetDie1(program, "2.5");
                           program.Application().Dispatch([&] { program.Compact1().Close(); });
                       },
                       [] { kill(getpid(), SIGTERM); });
        app::RunWithEndings(program, qt_host::WatchEndings);
    });
    EXPECT_EQ(ended.status, 0);
    EXPECT_EQ(FileBytes(folder.Path() + "Recovered.CRC"), CalculationFile(1, Die1Calculation()));
    EXPECT_EQ(FileBytes(folder.Path() + "Current.DAT"), "NDIES: 1\r\n") << "not saved";
    EXPECT_FALSE(Exists(folder.Path() + "UGuide.BAT"));
}

// The CPU time the process has used, in clock ticks.
long CpuTicks(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's name, which ends in the last ')': utime and stime are
    // the 12th and 13th of them.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int index = 1; index <= 13 && fields >> field; ++index) {
        if (index >= 12) {
            ticks += std::stol(field);
        }
    }
    return ticks;
}

// Idle connections to the one-copy socket, while the program has only a few descriptors left:
// it neither spins nor stops, and SIGTERM still keeps the calculation.
TEST(DesktopSignalUnderAFlood, IdleConnectionsLeaveTheProgramIdleAndSigtermKeepsTheCalculation) {
    testing_support::TemporaryFolder folder;
    testing_support::TemporaryFolder runtime;
    std::string runtimeFolder = runtime.Path();
    runtimeFolder.pop_back();
    const std::string socketPath = runtime.Path() + "compacting-ratio-test";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const ChildEnd ended = RunInChild(
        [&] {
            OffscreenPlatform platform;
            testing_support::FakeSystem system;
            qt_host::QtHost host;
            const auto running =
                qt_host::ClaimRunningCopy(runtimeFolder, "compacting-ratio-test", "");
            app::Program program(host, system, folder.Path());
            TwoSteps steps(
                [&] { return program.Values().PanelActivated; }, [&] { SetDie1(program, "2.5"); },
                [&] {
                    // A few descriptors are left beyond those open now: more
                    // than the connections the program holds, fewer than a
                    // flood takes.
                    const auto open =
                        std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                      std::filesystem::directory_iterator());
                    const rlimit limit{static_cast<rlim_t>(open + 12),
                                       static_cast<rlim_t>(open + 12)};
                    setrlimit(RLIMIT_NOFILE, &limit);
                    (void)!write(ready[1], "1", 1);
                });
            app::RunAsRunningCopy(program, *running, std::nullopt, qt_host::WatchEndings);
        },
        [&](pid_t child) {
            close(ready[1]);
            char byte = 0;
            ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child got ready";
            std::vector<os::SocketHandle> flood;
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strcpy(address.sun_path, socketPath.c_str());
            for (int i = 0; i < 200; ++i) {
                os::SocketHandle socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0));
                if (::connect(socket.Fd(), reinterpret_cast<const sockaddr*>(&address),
                              sizeof(address)) == 0) {
                    flood.push_back(std::move(socket));
                }
            }
            EXPECT_GT(flood.size(), 8u) << "more than the program holds";
            // Over two seconds, a program that spins would use most of them.
            usleep(500 * 1000);
            const long before = CpuTicks(child);
            usleep(2000 * 1000);
            EXPECT_LT(CpuTicks(child) - before, sysconf(_SC_CLK_TCK)) << "no more than half";
            kill(child, SIGTERM);
        });
    close(ready[0]);
    EXPECT_EQ(ended.status, 0);
    EXPECT_EQ(FileBytes(folder.Path() + "Recovered.CRC"), CalculationFile(1, Die1Calculation()));
    EXPECT_TRUE(Contains(ended.errors, kKeptMessage + folder.Path() + "Recovered.CRC\n"))
        << ended.errors;
}

// --- The session end where nobody can be asked

// The offscreen platform's session manager allows no questions: the calculation is kept as at
// a signal, beside a calculation the user saved as "Recovered".
TEST_F(DesktopProgramTest, ASessionEndThatAllowsNoQuestionsKeepsTheCalculationLikeASignal) {
    EndingBound bound;
    auto* manager = qApp->findChild<QSessionManager*>();
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->allowsInteraction());
    WriteFileBytes(folder.Path() + "Recovered.CRC", "saved by the user");
    Poll end([&] { return program.Values().PanelActivated; },
             [&] {
                 SetDie1(program, "2.5");
                 emit qApp->commitDataRequest(*manager);
             });
    testing::internal::CaptureStderr();
    const int status = app::RunWithEndings(program, qt_host::WatchEndings);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(program.Application().Terminated());
    EXPECT_EQ(FileBytes(folder.Path() + "Recovered.CRC"), "saved by the user");
    EXPECT_EQ(FileBytes(folder.Path() + "Recovered 2.CRC"), CalculationFile(1, Die1Calculation()));
    EXPECT_FALSE(Exists(folder.Path() + "UGuide.BAT"));
    EXPECT_FALSE(program.AskChangesForm().Visible()) << "nobody was asked";
    EXPECT_TRUE(Contains(errors, kKeptMessage + folder.Path() + "Recovered 2.CRC\n")) << errors;
}

// --- The session end where the user can be asked

class DesktopSessionEndTest : public DesktopProgramTest {
  protected:
    void SetUp() override {
        ShowCalculationWindow();
        ASSERT_TRUE(RealUser::WaitFor([&] { return program.Values().PanelActivated; }));
        program.Application().Dispatch([&] {
            program.Compact1().bd1->SetText("10");
            program.Compact1().wd1->SetText("2.5");
            program.Compact1().n1->SetText("12");
            program.Compact1().Timer1Timer();
        });
    }
    bool QuestionShowing() {
        QWidget* window = question.Window();
        return program.AskChangesForm().Visible() && window && window->isVisible();
    }
    void Answer(const toolkit::Button* button) {
        ASSERT_TRUE(question.WaitUntilShown());
        question.Click(*button);
    }
    std::string Current() const { return folder.Path() + "Current.DAT"; }

    RealUser question{host, program.AskChangesForm()};
    EndingBound bound;
};

TEST_F(DesktopSessionEndTest, TheQuestionIsAskedAndSavingEndsTheProgram) {
    Poll answer([&] { return QuestionShowing(); },
                [&] { Answer(program.AskChangesForm().SaveButton); });
    EXPECT_TRUE(app::EndSession(program));
    EXPECT_TRUE(answer.Done());
    EXPECT_TRUE(program.Application().Terminated());
    EXPECT_FALSE(user.Window()->isVisible());
    EXPECT_EQ(FileBytes(Current()), CalculationFile(1, Die1Calculation()));
    EXPECT_FALSE(Exists(folder.Path() + "UGuide.BAT"));
    EXPECT_FALSE(Exists(folder.Path() + "Recovered.CRC"));
}

TEST_F(DesktopSessionEndTest, AFailedSaveShowsItsErrorAndTheWindowStays) {
    system.unwritable.insert(Current());
    QString error;
    Poll answer([&] { return QuestionShowing(); },
                [&] { Answer(program.AskChangesForm().SaveButton); });
    Poll box(OpenMessageBox, [&] {
        error = OpenMessageBox()->text();
        OpenMessageBox()->accept();
    });
    EXPECT_FALSE(app::EndSession(program));
    EXPECT_TRUE(answer.Done());
    EXPECT_EQ(error.toStdString(), "Cannot create file " + Current() + ".");
    EXPECT_FALSE(program.Application().Terminated());
    EXPECT_TRUE(program.Compact1().Visible());
    EXPECT_TRUE(user.Window()->isVisible());
}

TEST_F(DesktopSessionEndTest, ASessionEndWhileTheQuestionIsOpenIsRefused) {
    bool refused = false;
    Poll answer([&] { return QuestionShowing(); },
                [&] {
                    refused = !app::EndSession(program);
                    EXPECT_TRUE(QuestionShowing()) << "still the one question";
                    Answer(program.AskChangesForm().DiscardButton);
                });
    EXPECT_TRUE(app::EndSession(program)) << "the first session end, answered with Discard";
    EXPECT_TRUE(refused);
    EXPECT_EQ(FileBytes(Current()), "NDIES: 1\r\n");
}

}  // namespace
}  // namespace qt_host_test
