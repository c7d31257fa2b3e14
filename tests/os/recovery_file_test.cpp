// Keeping a calculation where nobody can be asked: new names beside the files there, the list
// of recoveries to announce, and the end by a termination signal, which runs in a child
// process so that the test's own process goes on.

#include "platform/os/recovery_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/termination_signals.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileBytes;
using testing_support::TemporaryFolder;
using testing_support::WriteFileBytes;

std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no fixed order. Sorted by bytes, "Recovered 2.CRC" comes before
    // "Recovered.CRC", because a blank is smaller than a dot.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(RecoveryFile, EachRecoveryTakesTheNextFreeNameAndIsListed) {
    TemporaryFolder folder;
    // A calculation the user saved as "Recovered" stays, as does one with the third name.
    WriteFileBytes(folder.Path() + "Recovered.CRC", "saved by the user");
    WriteFileBytes(folder.Path() + "Recovered 3.CRC", "an earlier recovery");
    // The plain name and number 3 are taken. The first recovery gets 2, the second finds 2 and 3
    // in use and gets 4, the third gets 5.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"first", "Recovered 2.CRC"}, {"second", "Recovered 4.CRC"}, {"third", "Recovered 5.CRC"}};
    for (const auto& [bytes, name] : expected) {
        // A new object for each recovery, so the free name has to be found from the files in the
        // folder and not from an earlier object's memory.
        os::RecoveryFile file(folder.Path());
        ASSERT_TRUE(file.Keep(bytes));
        EXPECT_EQ(file.Path(), folder.Path() + name);
        EXPECT_EQ(FileBytes(folder.Path() + name), bytes);
    }
    EXPECT_EQ(FileBytes(folder.Path() + "Recovered.CRC"), "saved by the user");
    EXPECT_EQ(FileBytes(folder.Path() + "Recovered 3.CRC"), "an earlier recovery");
    // The list holds names without the folder, one to a line in the order they were kept, and
    // leaves out the two files that were there before.
    EXPECT_EQ(FileBytes(folder.Path() + os::kUnannouncedRecoveriesFile),
              "Recovered 2.CRC\nRecovered 4.CRC\nRecovered 5.CRC\n");
    EXPECT_EQ(FileNames(folder.Path()),
              (std::vector<std::string>{"Recovered 2.CRC", "Recovered 3.CRC", "Recovered 4.CRC",
                                        "Recovered 5.CRC", "Recovered.CRC", "Recovered.LST"}))
        << "no temporary file is left";
}

// Links that another user put on the names a recovery writes are never written through: a
// link on a calculation's name makes it taken, one on its twin is removed, and one on the
// list loses the notice only.
TEST(RecoveryFile, WritesThroughNoSymbolicLink) {
    TemporaryFolder folder;
    TemporaryFolder elsewhere;
    const std::string victim = elsewhere.Path() + ".bashrc";
    WriteFileBytes(victim, "the user's own");
    fs::create_symlink(victim, folder.Path() + "Recovered.CRC");
    fs::create_symlink(elsewhere.Path() + "none", folder.Path() + "Recovered 2.CRC");
    fs::create_symlink(victim, folder.Path() + "Recovered 3.CRC.part");
    fs::create_symlink(victim, folder.Path() + os::kUnannouncedRecoveriesFile);

    os::RecoveryFile file(folder.Path());
    ASSERT_TRUE(file.Keep("kept"));

    EXPECT_EQ(file.Path(), folder.Path() + "Recovered 3.CRC");
    EXPECT_EQ(FileBytes(folder.Path() + "Recovered 3.CRC"), "kept");
    EXPECT_FALSE(fs::is_symlink(folder.Path() + "Recovered 3.CRC"));
    EXPECT_EQ(FileBytes(victim), "the user's own");
    EXPECT_FALSE(fs::exists(elsewhere.Path() + "none"));
    EXPECT_EQ(FileNames(elsewhere.Path()), std::vector<std::string>{".bashrc"});
    EXPECT_EQ(FileNames(folder.Path()),
              (std::vector<std::string>{"Recovered 2.CRC", "Recovered 3.CRC", "Recovered.CRC",
                                        "Recovered.LST"}));
    EXPECT_TRUE(fs::is_symlink(folder.Path() + os::kUnannouncedRecoveriesFile));
}

TEST(RecoveryFile, AFolderThatTakesNoFileFailsWithTheFirstName) {
    TemporaryFolder folder;
    const std::string missing = folder.Path() + "gone/";
    // A missing folder is not the same as a name in use: trying further numbers would never
    // succeed, so the path stays at the first name. The folder is not created either.
    os::RecoveryFile file(missing);
    EXPECT_FALSE(file.Keep("calculation"));
    EXPECT_EQ(file.Path(), missing + "Recovered.CRC");
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

// --- the end by a signal

struct Ended {
    int status = -1;
    std::string errors;
};

// Runs steps in a child with the handler installed, then sends it the signal; answers its
// exit status (-1 when a signal ended it) and what it wrote on standard error.
Ended EndChild(const std::string& errorsFile, int signal,
               const std::function<void(os::TerminationSignals&)>& steps) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(30);  // a child that never ends is ended, and the test fails on its status
        // Standard error is redirected before the handler is installed, so that whatever is
        // written while the process ends lands in the file the parent reads.
        const int errors = ::open(errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(errors, STDERR_FILENO);
        os::TerminationSignals signals;
        steps(signals);
        // An unblocked signal that a single-threaded process sends itself is delivered before kill
        // returns, so the next line is reached only if the handling came back.
        kill(getpid(), signal);
        _exit(2);  // the signal did not end the process
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The file is read only after waitpid, when the child can write no more.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileBytes(errorsFile)};
}

class TerminationSignalsEnd : public testing::TestWithParam<int> {
  protected:
    TemporaryFolder folder;
    // The error file lives apart from folder, because some tests check that folder holds nothing
    // at all.
    TemporaryFolder scratch;
    const std::string guide = folder.Path() + "UGuide.BAT";
    const std::string errors = scratch.Path() + "errors";
};

TEST_P(TerminationSignalsEnd, KeepsTheLastPreparedCalculationDeletesTheGuideAndEnds) {
    WriteFileBytes(guide, "guide");
    const Ended ended = EndChild(errors, GetParam(), [&](os::TerminationSignals& signals) {
        signals.Prepare(folder.Path(), guide, "older");
        // A later Prepare replaces the earlier one: "calculation" takes the plain name, and
        // "older" is not what ends up there.
        signals.Prepare(folder.Path(), guide, "calculation");
    });
    EXPECT_EQ(ended.status, 0);
    EXPECT_EQ(FileBytes(folder.Path() + "Recovered.CRC"), "calculation");
    EXPECT_FALSE(fs::exists(guide));
    EXPECT_EQ(ended.errors,
              "compacting-ratio: the calculation is kept in " + folder.Path() + "Recovered.CRC\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsEnd, testing::Values(SIGTERM, SIGINT, SIGHUP));

TEST_F(TerminationSignalsEnd, TwoRecoveriesInARowKeepBoth) {
    // Each calculation is kept by a child of its own, so the second can learn of the first only
    // from the disk and moves on to "Recovered 2.CRC".
    for (const std::string calculation : {"first", "second"}) {
        const Ended ended = EndChild(errors, SIGTERM, [&](os::TerminationSignals& signals) {
            signals.Prepare(folder.Path(), guide, calculation);
        });
        EXPECT_EQ(ended.status, 0);
    }
    EXPECT_EQ(FileBytes(folder.Path() + "Recovered.CRC"), "first");
    EXPECT_EQ(FileBytes(folder.Path() + "Recovered 2.CRC"), "second");
    EXPECT_EQ(FileBytes(folder.Path() + os::kUnannouncedRecoveriesFile),
              "Recovered.CRC\nRecovered 2.CRC\n");
}

TEST_F(TerminationSignalsEnd, NothingToKeepOrNothingPreparedEndsWithStatusZero) {
    WriteFileBytes(guide, "guide");
    const Ended unchanged = EndChild(errors, SIGTERM, [&](os::TerminationSignals& signals) {
        signals.Prepare(folder.Path(), guide, "calculation");
        // nullopt withdraws the calculation prepared just before, but the guide is still deleted
        // at the end.
        signals.Prepare(folder.Path(), guide, std::nullopt);
    });
    EXPECT_EQ(unchanged.status, 0);
    EXPECT_FALSE(fs::exists(guide));
    EXPECT_EQ(unchanged.errors, "");
    // Without any Prepare the handler knows neither folder nor guide; it must still end the
    // process with status 0 and write nothing.
    const Ended unprepared = EndChild(errors, SIGTERM, [](os::TerminationSignals&) {});
    EXPECT_EQ(unprepared.status, 0);
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(TerminationSignalsEnd, ACalculationThatCannotBeKeptIsReportedWithStatusOne) {
    const std::string missing = folder.Path() + "gone/";
    const Ended ended = EndChild(errors, SIGTERM, [&](os::TerminationSignals& signals) {
        signals.Prepare(missing, guide, "calculation");
    });
    // Status 1 sets a lost calculation apart from the 0 of a normal end and from the 2 that
    // EndChild uses when the signal ends nothing.
    EXPECT_EQ(ended.status, 1);
    EXPECT_EQ(ended.errors, "compacting-ratio: Cannot create file " + missing + "Recovered.CRC\n");
}

TEST(TerminationSignals, TheEarlierHandlingReturns) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        struct sigaction ignoring {};
        // SIG_IGN differs from the default handling, so finding it again afterwards proves that
        // the earlier setting was restored and not merely reset.
        ignoring.sa_handler = SIG_IGN;
        ASSERT_EQ(sigaction(signal, &ignoring, nullptr), 0);
        {
            // Lives only to the end of this block; its destructor has to put the earlier handling
            // back.
            const os::TerminationSignals signals;
            struct sigaction during {};
            ASSERT_EQ(sigaction(signal, nullptr, &during), 0);
            EXPECT_NE(during.sa_handler, SIG_IGN);
        }
        struct sigaction after {};
        ASSERT_EQ(sigaction(signal, nullptr, &after), 0);
        EXPECT_EQ(after.sa_handler, SIG_IGN);
        // The default handling is set again so that the rest of the test run does not go on
        // ignoring the signal.
        ignoring.sa_handler = SIG_DFL;
        ASSERT_EQ(sigaction(signal, &ignoring, nullptr), 0);
    }
}

}  // namespace
