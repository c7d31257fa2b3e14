// What the first activation of the calculation window prepares and the close undoes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/ui/program_fixture.h"

namespace {

using testing_support::ProgramTest;
using testing_support::UnstartedProgramTest;
namespace keys = toolkit::keys;

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

using StartTest = ProgramTest;
using FirstRunTest = UnstartedProgramTest;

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
