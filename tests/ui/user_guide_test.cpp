// Which user guide F1 and F2 open: the data folder's through its batch file while the folder
// holds it, else the program's own with the desktop's default program.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/launcher.h"
#include "tests/ui/program_fixture.h"
#include "ui/program_guide.h"

namespace {

using testing_support::FakeSystem;
namespace keys = toolkit::keys;

class UserGuideTest : public testing_support::ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SettleStart();
        Values().ProgramGuideFile = folder.Path() + "share/compacting-ratio/user-guide.pdf";
    }
    std::string DataFolderGuide() const {
        return DataFolder() + "ze vizaredeveza v2.0 user guide.pdf";
    }
    // F2 pressed in each of the two windows that take it.
    void PressF2InEither() {
        host.PressKey(Compact1(), keys::F2);
        host.PressKey(AdjForm(), keys::F2);
    }
    const FakeSystem::Started batchFile{DataFolder() + "UGuide.BAT", os::ShowState::Minimized};
};

TEST_F(UserGuideTest, F2WithoutTheDataFoldersGuideOpensTheProgramsOwn) {
    PressF2InEither();
    EXPECT_EQ(system.opened, (std::vector<os::Arguments>{{"xdg-open", Values().ProgramGuideFile},
                                                         {"xdg-open", Values().ProgramGuideFile}}));
    EXPECT_EQ(system.started, std::vector<FakeSystem::Started>{});
}

TEST_F(UserGuideTest, F2WithTheDataFoldersGuideStartsItsBatchFile) {
    testing_support::WriteFileBytes(DataFolderGuide(), "%PDF");
    PressF2InEither();
    EXPECT_EQ(system.started, (std::vector{batchFile, batchFile}));
    EXPECT_EQ(system.opened, std::vector<os::Arguments>{});
    // What the batch file starts on the real system: the data folder's guide.
    EXPECT_EQ(os::PlanLaunch(system.started[0].commandLine, os::SystemLaunchContext()),
              (std::vector<os::Arguments>{{"xdg-open", DataFolderGuide()}}));
}

// The data folder is looked at again at every press; a folder of that name is no guide.
TEST_F(UserGuideTest, EachPressLooksAtTheDataFolderAgain) {
    struct Step {
        const char* what;
        bool batchFile;
    };
    for (const Step& step : {Step{"no guide", false}, Step{"guide put there", true},
                             Step{"guide removed", false}, Step{"a folder of its name", false}}) {
        SCOPED_TRACE(step.what);
        const std::string what = step.what;
        if (what == "guide put there") {
            testing_support::WriteFileBytes(DataFolderGuide(), "%PDF");
        } else if (what == "guide removed") {
            std::filesystem::remove(DataFolderGuide());
        } else if (what == "a folder of its name") {
            std::filesystem::create_directory(DataFolderGuide());
        }
        system.started.clear();
        system.opened.clear();
        host.PressKey(Compact1(), keys::F2);
        EXPECT_EQ(system.started.size(), step.batchFile ? 1u : 0u);
        EXPECT_EQ(system.opened.size(), step.batchFile ? 0u : 1u);
    }
}

TEST_F(UserGuideTest, F1InTheCalculationWindowAndThePanelDoesNothing) {
    testing_support::WriteFileBytes(DataFolderGuide(), "%PDF");
    for (toolkit::Form* form :
         {static_cast<toolkit::Form*>(&Compact1()), static_cast<toolkit::Form*>(&AdjForm())}) {
        host.PressKey(*form, keys::F1);
        host.PressKey(*form, keys::F1, {.shift = true});
    }
    EXPECT_EQ(system.started, std::vector<FakeSystem::Started>{});
    EXPECT_EQ(system.opened, std::vector<os::Arguments>{});
    EXPECT_FALSE(App().Terminated());
    EXPECT_EQ(App().ActiveForm(), &AdjForm());
}

// What F1 of the program's own windows calls: their guide, whatever the data folder holds.
TEST_F(UserGuideTest, TheProgramsOwnGuideOpensEvenBesideADataFoldersGuide) {
    testing_support::WriteFileBytes(DataFolderGuide(), "%PDF");
    ui::OpenProgramGuide(Values(), system);
    EXPECT_EQ(system.opened, (std::vector<os::Arguments>{{"xdg-open", Values().ProgramGuideFile}}));
    EXPECT_EQ(system.started, std::vector<FakeSystem::Started>{});
}

TEST_F(UserGuideTest, WithoutAProgramGuideF2StartsNothing) {
    Values().ProgramGuideFile.clear();
    PressF2InEither();
    EXPECT_EQ(system.opened, std::vector<os::Arguments>{});
    EXPECT_EQ(system.started, std::vector<FakeSystem::Started>{});
}

}  // namespace
