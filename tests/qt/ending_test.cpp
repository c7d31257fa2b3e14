// How the program ends when the desktop ends it, on the real Qt host: the desktop main
// without a home folder, the termination signals that keep a changed calculation in
// Recovered.CRC, and the session end that closes the calculation window with its question.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QSessionManager>
#include <QTimer>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/desktop_ending.h"
#include "app/desktop_start.h"
#include "core/calculation_fields.h"
#include "platform/os/system.h"
#include "platform/qt/desktop_host.h"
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

TEST(DesktopStart, TheDataFolderIsQuorvantaInTheHomeFolderAndASignalEndsTheProgram) {
    OffscreenPlatform platform;
    testing_support::TemporaryFolder home;
    testing_support::FakeSystem system;
    qt_host::QtHost host;
    EndingBound bound;
    const std::string dataFolder = home.Path() + "Quorvanta/";
    // The first activation ends by writing the guide file; the signal comes after it.
    Poll signal([&] { return Exists(dataFolder + "UGuide.BAT"); }, [] { kill(getpid(), SIGTERM); });
    std::string homeFolder = home.Path();
    homeFolder.pop_back();
    const int status = app::RunDesktopProgram(
        host, system, [&] { return homeFolder; }, qt_host::WatchEndings);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(signal.Done());
    EXPECT_EQ(FileBytes(dataFolder + "Current.DAT"), "NDIES: 1\r\n") << "made at the start";
    EXPECT_FALSE(Exists(dataFolder + "UGuide.BAT"));
    EXPECT_FALSE(Exists(dataFolder + "Recovered.CRC")) << "an empty window is not kept";
}

// --- Ends where nobody can be asked

// The whole program run with the desktop's ends watched; the test's steps run once the first
// activation of the calculation window is done.
class DesktopEndingTest : public DesktopProgramTest {
  protected:
    int RunAndThen(const std::function<void()>& steps) {
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(user.WaitUntilShown());
            ASSERT_TRUE(RealUser::WaitFor([&] { return program.Values().PanelActivated; }));
            guideBefore = Exists(Guide());
            steps();
        });
        return app::RunWithEndings(program, qt_host::WatchEndings);
    }
    // Die 1 typed into the calculation window through the model, then calculated.
    void SetDie1(const std::string& wire) {
        ui::TCompact1& w = program.Compact1();
        program.Application().Dispatch([&] {
            w.bd1->SetText("10");
            w.wd1->SetText(wire);
            w.n1->SetText("12");
            w.Timer1Timer();
        });
    }
    std::string Current() const { return folder.Path() + "Current.DAT"; }
    std::string Recovered() const { return folder.Path() + "Recovered.CRC"; }
    std::string Guide() const { return folder.Path() + "UGuide.BAT"; }

    EndingBound bound;
    bool guideBefore = false;
};

struct SignalCase {
    int number;
    const char* name;
};
void PrintTo(const SignalCase& c, std::ostream* out) {
    *out << c.name;
}

class DesktopSignalTest : public DesktopEndingTest,
                          public testing::WithParamInterface<SignalCase> {};

TEST_P(DesktopSignalTest, AChangedCalculationIsKeptInRecoveredAndTheProgramEnds) {
    std::string currentBefore;
    testing::internal::CaptureStderr();
    const int status = RunAndThen([&] {
        SetDie1("2.5");
        currentBefore = FileBytes(Current());
        kill(getpid(), GetParam().number);
    });
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(program.Application().Terminated());
    const std::string recovered = FileBytes(Recovered());
    EXPECT_EQ(recovered, CalculationFile(1, Die1Calculation()));
    EXPECT_EQ(LineCount(recovered), 35);
    EXPECT_EQ(FileBytes(Current()), currentBefore) << "the working file is not touched";
    EXPECT_TRUE(guideBefore);
    EXPECT_FALSE(Exists(Guide()));
    EXPECT_NE(errors.find("compacting-ratio: the calculation is kept in " + Recovered() + "\n"),
              std::string::npos)
        << errors;
}

INSTANTIATE_TEST_SUITE_P(TerminationSignals, DesktopSignalTest,
                         testing::Values(SignalCase{SIGTERM, "SIGTERM"},
                                         SignalCase{SIGINT, "SIGINT"},
                                         SignalCase{SIGHUP, "SIGHUP"}),
                         [](const testing::TestParamInfo<SignalCase>& info) {
                             return info.param.name;
                         });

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

class DesktopRecoveryTest : public DesktopEndingTest,
                            public testing::WithParamInterface<RecoveryCase> {};

TEST_P(DesktopRecoveryTest, OnlyACalculationThatDiffersFromItsOwnFileIsKept) {
    const RecoveryCase& c = GetParam();
    if (c.currentFile) {
        WriteFileBytes(Current(), *c.currentFile);
    }
    if (c.titledFile) {
        WriteFileBytes(folder.Path() + "Cable7.CRC", *c.titledFile);
    }
    std::string shown;
    const int status = RunAndThen([&] {
        if (c.titled) {
            // As an open of the titled file leaves the calculation.
            program.Compact1().SetCaption("Cable7");
            program.Values().OwnFile = folder.Path() + "Cable7.CRC";
        }
        if (c.typedWire) {
            SetDie1(c.typedWire);
        }
        shown = CalculationFile(program.Values().DieCount, program.Compact1().FieldTexts());
        kill(getpid(), SIGTERM);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(FileBytes(Recovered()), c.kept ? shown : "");
    EXPECT_EQ(Exists(Recovered()), c.kept);
    EXPECT_FALSE(Exists(Guide()));
    if (c.currentFile) {
        EXPECT_EQ(FileBytes(Current()), *c.currentFile);
    }
    if (c.titledFile) {
        EXPECT_EQ(FileBytes(folder.Path() + "Cable7.CRC"), *c.titledFile);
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

TEST_F(DesktopEndingTest, AFailedRecoveryIsReportedAndEndsWithStatusOne) {
    system.unwritable.insert(Recovered());
    testing::internal::CaptureStderr();
    const int status = RunAndThen([&] {
        SetDie1("2.5");
        kill(getpid(), SIGTERM);
    });
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(program.Application().Terminated());
    EXPECT_FALSE(Exists(Recovered()));
    EXPECT_FALSE(Exists(Guide()));
    EXPECT_NE(errors.find("compacting-ratio: Cannot create file " + Recovered() + "\n"),
              std::string::npos)
        << errors;
}

// The offscreen platform's session manager allows no questions: the end is the signal's.
TEST_F(DesktopEndingTest, ASessionEndThatAllowsNoQuestionsKeepsTheCalculationLikeASignal) {
    auto* manager = qApp->findChild<QSessionManager*>();
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->allowsInteraction());
    const int status = RunAndThen([&] {
        SetDie1("2.5");
        emit qApp->commitDataRequest(*manager);
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(program.Application().Terminated());
    EXPECT_EQ(FileBytes(Recovered()), CalculationFile(1, Die1Calculation()));
    EXPECT_FALSE(Exists(Guide()));
    EXPECT_FALSE(program.AskChangesForm().Visible()) << "nobody was asked";
}

// A signal while a modal window is open ends the process at once, after the recovery: the
// question that was open never answers. A child process runs the program so that the test's
// own process goes on.
TEST(DesktopSignalInAModalWindow, TheCalculationIsKeptAndTheProcessEndsWithoutTheAnswer) {
    testing_support::TemporaryFolder folder;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        alarm(60);  // a child that hangs is ended, and the test fails on its signal
        OffscreenPlatform platform;
        testing_support::FakeSystem system;
        qt_host::QtHost host;
        app::Program program(host, system, folder.Path());
        Poll close([&] { return program.Values().PanelActivated; },
                   [&] {
                       program.Application().Dispatch([&] {
                           ui::TCompact1& w = program.Compact1();
                           w.bd1->SetText("10");
                           w.wd1->SetText("2.5");
                           w.n1->SetText("12");
                           w.Timer1Timer();
                           w.Close();
                       });
                   });
        Poll signal([&] { return program.AskChangesForm().Visible(); },
                    [] { kill(getpid(), SIGTERM); });
        app::RunWithEndings(program, qt_host::WatchEndings);
        _exit(2);  // the program returned from the question
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FileBytes(folder.Path() + "Recovered.CRC"), CalculationFile(1, Die1Calculation()));
    EXPECT_EQ(FileBytes(folder.Path() + "Current.DAT"), "NDIES: 1\r\n") << "not saved";
    EXPECT_FALSE(Exists(folder.Path() + "UGuide.BAT"));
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
