// What the first activation of the calculation window prepares and the close undoes.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/os/launcher.h"
#include "platform/os/system.h"
#include "tests/ui/program_fixture.h"

namespace {

using testing_support::FakeSystem;
using testing_support::ProgramTest;
using testing_support::UnstartedProgramTest;
using testing_support::WriteFileBytes;
namespace keys = toolkit::keys;

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

using StartTest = ProgramTest;
using FirstRunTest = UnstartedProgramTest;

// The full name of a program on the search path this test started with; empty when none.
std::string ProgramOnSearchPath(const std::string& program) {
    std::istringstream folders(getenv("PATH") ? getenv("PATH") : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (!folder.empty() && os::IsOnSearchPath(program, folder)) {
            return folder + "/" + program;
        }
    }
    return "";
}

// While it lives, the search path is one folder of stand-ins for the desktop's programs: each
// is "touch" under the program's name, so a started program shows itself by creating the file
// it was handed. The earlier search path comes back at the end.
class StandInPrograms {
  public:
    StandInPrograms(const std::string& folder, const std::vector<std::string>& programs) {
        const std::string touch = ProgramOnSearchPath("touch");
        if (touch.empty()) {
            throw std::runtime_error("no program \"touch\" on the search path");
        }
        std::filesystem::create_directory(folder);
        for (const std::string& program : programs) {
            std::filesystem::create_symlink(touch, folder + program);
        }
        if (const char* path = getenv("PATH")) {
            earlier_ = path;
        }
        setenv("PATH", folder.c_str(), 1);
    }
    ~StandInPrograms() {
        if (earlier_) {
            setenv("PATH", earlier_->c_str(), 1);
        } else {
            unsetenv("PATH");
        }
    }
    StandInPrograms(const StandInPrograms&) = delete;
    StandInPrograms& operator=(const StandInPrograms&) = delete;

  private:
    std::optional<std::string> earlier_;
};

// A time long past, given to files that a started stand-in is to touch.
const std::filesystem::file_time_type kLongAgo =
    std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365);

// The files of the list that no program has touched since they were set to kLongAgo, after all
// the time a loaded machine may need to start programs.
std::vector<std::string> UntouchedAfterWaiting(const std::vector<std::string>& files) {
    const auto untouched = [&] {
        std::vector<std::string> waiting;
        std::copy_if(files.begin(), files.end(), std::back_inserter(waiting),
                     [](const std::string& file) {
                         std::error_code error;
                         return std::filesystem::last_write_time(file, error) <= kLongAgo;
                     });
        return waiting;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!untouched().empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return untouched();
}

TEST_F(StartTest, TheFirstActivationPreparesTheRun) {
    EXPECT_TRUE(Values().MainActivated);
    EXPECT_EQ(Values().DieCount, 1);
    ASSERT_NE(Values().LineList, nullptr);
    EXPECT_EQ(Compact1().CapLab->Caption(), "");
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder())) << "made on the first run";
    EXPECT_EQ(FileBytes(DataFolder() + "UGuide.BAT"),
              "echo off\r\ncls\r\n\"" + DataFolder() + "ze vizaredeveza v2.0 user guide\".pdf\r\n");
    EXPECT_TRUE(Compact1().Resize->Enabled());
}

TEST_F(StartTest, LaterActivationsChangeNothing) {
    SettleStart();
    Compact1().CapLab->SetCaption("Cable 7");
    core::LineList* lines = Values().LineList.get();
    App().Activate(Compact1());
    EXPECT_EQ(App().ActiveForm(), &Compact1());
    EXPECT_EQ(Compact1().CapLab->Caption(), "Cable 7");
    EXPECT_EQ(Values().LineList.get(), lines);
}

TEST_F(StartTest, TheCloseFreesTheListAndDeletesTheGuideBatchFile) {
    const std::string guide = DataFolder() + "UGuide.BAT";
    ASSERT_TRUE(std::filesystem::exists(guide));
    host.PressKey(Compact1(), keys::Escape);
    EXPECT_TRUE(App().Terminated());
    EXPECT_EQ(Values().LineList, nullptr);
    EXPECT_FALSE(std::filesystem::exists(guide));
}

// The data folder's path may hold anything a file name may: the program writes its guide
// batch file there under the folder's own name on disk, and F2 started on the real system opens
// that folder's guide with the desktop's default program.
TEST_F(FirstRunTest, F2OpensTheGuideOfTheDataFolderWhateverItsPathHolds) {
    const std::string root = folder.Path();
    std::vector<std::string> guides;
    const StandInPrograms standIns(root + "bin/", {"xdg-open"});
    for (const std::string name : {
             "Ann Lee",
             "Ann \"Lee\"",
             "line\nbreak",
             "-cr\r\nlf",
             "J\xC3\xBCrgen \xC3\x98ster",
             "\xCE\xA9mega",
             "-\"all\" of\tit\n\xC3\xBC.bat x",
         }) {
        const std::string dataFolder = root + name + "/";
        program = std::make_unique<app::Program>(host, system, dataFolder);
        program->Run();
        EXPECT_TRUE(std::filesystem::is_regular_file(dataFolder + "UGuide.BAT")) << dataFolder;
        // F2 takes this route only while the data folder holds its guide.
        const std::string guide = dataFolder + "ze vizaredeveza v2.0 user guide.pdf";
        WriteFileBytes(guide, "%PDF");
        std::filesystem::last_write_time(guide, kLongAgo);
        system.started.clear();
        host.PressKey(Compact1(), keys::F2);
        ASSERT_EQ(system.started.size(), 1u) << dataFolder;
        os::PosixSystem().Execute(system.started[0].commandLine, system.started[0].show);
        guides.push_back(guide);
    }
    EXPECT_EQ(UntouchedAfterWaiting(guides), std::vector<std::string>{});
}

// Without the data folder's guide, F2 on the real system opens the program's own guide with the
// desktop's default program, its path handed as one argument whatever it holds.
TEST_F(FirstRunTest, F2OpensTheProgramsOwnGuideWhateverItsPathHolds) {
    const std::string root = folder.Path();
    const StandInPrograms standIns(root + "bin/", {"xdg-open"});
    Start();
    std::vector<std::string> guides;
    for (const std::string name : {"my share", "-\"quoted\"; x", "J\xC3\xBCrgen\n2"}) {
        const std::string guide = root + name + "/user-guide.pdf";
        std::filesystem::create_directory(root + name);
        WriteFileBytes(guide, "%PDF");
        std::filesystem::last_write_time(guide, kLongAgo);
        Values().ProgramGuideFile = guide;
        system.opened.clear();
        host.PressKey(Compact1(), keys::F2);
        ASSERT_EQ(system.opened.size(), 1u) << guide;
        os::StartDetached(system.opened[0]);
        guides.push_back(guide);
    }
    EXPECT_EQ(system.started, std::vector<FakeSystem::Started>{}) << "no batch file";
    EXPECT_EQ(UntouchedAfterWaiting(guides), std::vector<std::string>{});
}

TEST_F(FirstRunTest, AWindowThatDoesNotFitTheScreenMovesToItsEdges) {
    struct Case {
        toolkit::Size screen;
        int left, top;
    };
    // Designed at 124, 180 with an outer size of 1025 x 419.
    for (const Case& c : {Case{{1149, 599}, 124, 180}, Case{{1024, 768}, 0, 180},
                          Case{{1280, 598}, 124, 0}, Case{{800, 500}, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        host.SetScreenSize(c.screen);
        Start();
        EXPECT_EQ(Compact1().Left(), c.left);
        EXPECT_EQ(Compact1().Top(), c.top);
    }
}

TEST_F(FirstRunTest, AFileStepThatFailsIsShownAndTheStartGoesOn) {
    // A file where the data folder should be: no file of the run can be made, and that is
    // told once.
    std::ofstream(folder.Path() + "Quorvanta") << "in the way";
    Start();
    expectedErrorBoxes = 1;
    ASSERT_EQ(host.ErrorBoxes().size(), 1u);
    EXPECT_EQ(host.ErrorBoxes()[0], "Compacting Ratio: Cannot create folder " + DataFolder() + ".");
    EXPECT_TRUE(Values().MainActivated);
    EXPECT_EQ(Values().DieCount, 1);
    EXPECT_NE(Values().LineList, nullptr);
    SettleStart();
    EXPECT_TRUE(AdjForm().Visible()) << "the panel is placed all the same";
    EXPECT_TRUE(AdjForm().RadioButton1->Checked());
    host.PressKey(Compact1(), keys::Escape);
    EXPECT_TRUE(App().Terminated()) << "deleting a guide file that is not there is no failure";
}

}  // namespace

namespace {

// The home folder is named by its bytes on disk, whatever they are.
TEST(DataFolder, IsQuorvantaInTheHomeFolderAsNamedOnDisk) {
    for (const std::string home :
         {"/home/ann", "/home/j\xC3\xBCrgen", "/home/\xCE\xA9mega", "/home/j\xFCrgen"}) {
        EXPECT_EQ(os::DataFolder(home), home + "/Quorvanta/");
    }
}

// A home folder whose name Windows-1252 cannot hold works like any other: its files are made,
// restored and saved there, and the program's texts show the name with "?" in its place.
TEST_F(FirstRunTest, AHomeFolderOutsideWindows1252KeepsEveryFileInItsDataFolder) {
    const std::string home = folder.Path() + "\xCE\xA9mega";
    std::filesystem::create_directory(home);
    const std::string dataFolder = os::DataFolder(home);
    const std::string shownFolder = folder.Path() + "?mega/Quorvanta/";
    program = std::make_unique<app::Program>(host, system, dataFolder);
    program->Run();
    host.Advance(350);
    EXPECT_EQ(FileBytes(dataFolder + "Current.DAT"), "NDIES: 1\r\n");
    host.TypeInto(*Compact1().bd1, "10");
    host.Click(*AdjForm().SaveButton);
    EXPECT_EQ(FileBytes(dataFolder + "Current.DAT").substr(0, 14), "NDIES: 1\r\n10\r\n");
    EXPECT_EQ(
        LogForm().LogMemo->Lines(),
        (std::vector<std::string>{"FILE EXISTS - " + shownFolder + "Current.DAT",
                                  shownFolder + "Current.DAT is different from CR calculation"}));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "?mega"));

    program = std::make_unique<app::Program>(host, system, dataFolder);
    program->Run();
    EXPECT_EQ(Compact1().bd1->Text(), "10") << "restored at the next start";
}

}  // namespace
