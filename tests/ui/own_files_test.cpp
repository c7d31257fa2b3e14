// The files the program writes without the user naming them, when something else stands in
// their place: a link put there by another user is never written through, and a settings file
// that cannot be written leaves the program running with the settings in memory.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/ui/program_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace keys = toolkit::keys;
using testing_support::CalculationFile;
using testing_support::Die1Calculation;
using testing_support::FileBytes;
using testing_support::TemporaryFolder;
using testing_support::UnstartedProgramTest;
using testing_support::WriteFileBytes;
using Texts = std::vector<std::string>;

constexpr const char* kVictimContent = "alias ls='ls --color'\n";

class OwnFilesTest : public UnstartedProgramTest {
  protected:
    std::string Current() const { return DataFolder() + "Current.DAT"; }
    std::string Named(const std::string& title) const { return DataFolder() + title + ".CRC"; }
    // A file of the user's that a link of another user points to.
    std::string Victim() const { return home.Path() + ".bashrc"; }

    void SetUp() override {
        fs::create_directories(DataFolder());
        WriteFileBytes(Victim(), kVictimContent);
    }
    void LinkToVictim(const std::string& path) { fs::create_symlink(Victim(), path); }
    void StartSettled() {
        Start();
        SettleStart();
        host.Advance(400);
    }
    void ExpectVictimUntouched() { EXPECT_EQ(FileBytes(Victim()), kVictimContent); }
    // The error boxes this far, each counted as expected.
    Texts ErrorBoxes() {
        expectedErrorBoxes = host.ErrorBoxes().size();
        return host.ErrorBoxes();
    }
    static std::string Refused(const std::string& path) {
        return "Compacting Ratio: Cannot create file " + path + ".";
    }

    ui::TConductorChecks& OpenChecks() {
        host.PressKey(Compact1(), keys::F3);
        return *program->ConductorChecks();
    }
    // Opens a calculation file of the data folder over an empty working calculation.
    void OpenNamed(const std::string& title) {
        host.WhenOpenDialog([this, title](toolkit::OpenDialog&) {
            return std::optional<std::string>(Named(title));
        });
        host.Click(*AdjForm().OpenButton);
        host.Advance(400);
    }
    static Texts Warnings(const ui::TConductorChecks& checks) {
        Texts warnings;
        for (const auto& row : checks.WarningGrid->Rows()) {
            warnings.push_back(row.at(0));
        }
        return warnings;
    }
    static Texts Matching(const Texts& lines, const std::string& part) {
        Texts found;
        for (const std::string& line : lines) {
            if (line.find(part) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }
    Texts Log() { return LogForm().LogMemo->Lines(); }

    TemporaryFolder home;
};

// Typing into the checks window writes the settings at every key: through a link it writes
// nothing, keeps the settings, and says so once, in the window and in the error log.
TEST_F(OwnFilesTest, ASettingsFileThatIsALinkIsNotWrittenAndTheSettingsAreKept) {
    WriteFileBytes(Named("Cable"), CalculationFile(1, Die1Calculation()));
    const std::string settings = Named("Cable") + ".conductor";
    LinkToVictim(settings);
    StartSettled();
    OpenNamed("Cable");
    ui::TConductorChecks& checks = OpenChecks();

    TypeInto(checks.DescriptionEdit, "$(touch ~/owned)");
    checks.MaterialList->ChosenByUser(2);

    ExpectVictimUntouched();
    EXPECT_TRUE(fs::is_symlink(settings));
    const std::string warning =
        "Cable.CRC.conductor is a link; the settings are kept while the program runs";
    EXPECT_EQ(Matching(Warnings(checks), "Cable.CRC.conductor"), Texts{warning});
    EXPECT_EQ(Matching(Log(), "conductor"),
              Texts{settings + " is a link; the settings are kept while the program runs"});
    EXPECT_EQ(checks.DescriptionEdit->Text(), "$(touch ~/owned)");
    EXPECT_EQ(checks.MaterialList->ChosenText(), "aluminium") << "the settings are in memory";

    // Once the link is gone, the next change is written and the warning goes.
    fs::remove(settings);
    TypeInto(checks.DescriptionEdit, "!");
    EXPECT_NE(FileBytes(settings).find("owned)!"), std::string::npos);
    EXPECT_NE(FileBytes(settings).find("\"al\""), std::string::npos);
    EXPECT_EQ(Matching(Warnings(checks), "Cable.CRC.conductor"), Texts{});
}

// A settings file that cannot be written, here a folder in its place, ends nothing: the
// calculation stays, and the settings live on in memory.
TEST_F(OwnFilesTest, ASettingsFileThatCannotBeWrittenLeavesTheProgramRunning) {
    WriteFileBytes(Current(), CalculationFile(1, Die1Calculation()));
    fs::create_directory(Current() + ".conductor");
    StartSettled();
    ui::TConductorChecks& checks = OpenChecks();

    TypeInto(checks.DescriptionEdit, "95 mm²");

    EXPECT_TRUE(checks.Visible());
    EXPECT_FALSE(App().Terminated());
    EXPECT_EQ(ErrorBoxes(), Texts{});
    EXPECT_EQ(Matching(Warnings(checks), "Current.DAT.conductor"),
              Texts{"Current.DAT.conductor cannot be written; the settings are kept while the "
                    "program runs"});
    EXPECT_EQ(Matching(Log(), "conductor").size(), 1u);
    EXPECT_EQ(checks.DescriptionEdit->Text(), "95 mm²");
    EXPECT_EQ(FileBytes(Current()), CalculationFile(1, Die1Calculation()));
    EXPECT_TRUE(fs::is_directory(Current() + ".conductor"));
}

// The other files of the program's own: a link in their place is refused through the error
// box that any file that cannot be created gives, and the file it points to stays.
TEST_F(OwnFilesTest, TheGuidesBatchFileTheWorkingCalculationAndTheSnapshotRefuseALink) {
    const std::string guide = DataFolder() + "UGuide.BAT";
    const std::string snapshot = DataFolder() + "VIZeva.BMP";
    LinkToVictim(guide);
    LinkToVictim(snapshot);
    StartSettled();
    EXPECT_EQ(ErrorBoxes(), Texts{Refused(guide)});

    host.PressKey(Compact1(), 'P', {.ctrl = true});
    EXPECT_EQ(ErrorBoxes(), (Texts{Refused(guide), Refused(snapshot)}));

    fs::remove(Current());
    LinkToVictim(Current());
    TypeInto(Compact1().bd1, "10");
    host.Click(*AdjForm().SaveButton);
    EXPECT_EQ(ErrorBoxes(), (Texts{Refused(guide), Refused(snapshot), Refused(Current())}));
    ExpectVictimUntouched();
    for (const std::string& path : {guide, snapshot, Current()}) {
        EXPECT_TRUE(fs::is_symlink(path)) << path;
    }
}

// Save As copies the settings beside the new file, a name the user did not type: a link there
// is refused after the calculation itself is saved. A calculation file the user names or
// opened is the user's choice, and a link there is followed as it always was.
TEST_F(OwnFilesTest, SaveAsRefusesALinkForTheSettingsButFollowsOneForTheCalculation) {
    WriteFileBytes(Current(), CalculationFile(1, Die1Calculation()));
    WriteFileBytes(Current() + ".conductor", R"({"format": 1, "material": "al"})");
    const std::string chosen = home.Path() + "Four.CRC";
    WriteFileBytes(chosen, "NDIES: 1\r\n");
    fs::create_symlink(chosen, Named("Four"));
    LinkToVictim(Named("Four") + ".conductor");
    StartSettled();

    host.WhenModal("SaveAsForm", [&](toolkit::Form&) {
        SaveAsForm().TitleEdit->SetText("Four");
        host.Click(*SaveAsForm().SaveButton);
    });
    host.WhenModal("AskChangesForm",
                   [&](toolkit::Form&) { host.Click(*AskChangesForm().SaveButton); });
    host.Click(*AdjForm().SaveAsButton);

    EXPECT_EQ(ErrorBoxes(), Texts{Refused(Named("Four") + ".conductor")});
    EXPECT_EQ(FileBytes(chosen), CalculationFile(1, Die1Calculation()));
    EXPECT_TRUE(fs::is_symlink(Named("Four")));
    ExpectVictimUntouched();
}

}  // namespace
