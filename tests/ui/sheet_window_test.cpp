// The checks window's calculation sheet on the headless host: its Sheet group kept in the
// settings file, Save Sheet… and Print… through the save and print dialogs' responders.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/ui/program_fixture.h"

namespace {

namespace keys = toolkit::keys;
using testing_support::FileBytes;
using testing_support::ProgramTest;

// Each test begins with the checks window open over a calculation of one die. The sheet's fields
// are typed into that window, and its buttons or shortcuts hand the sheet to a responder which the
// test sets beforehand.
class SheetWindowTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SettleStart();
        Tick();
        const std::pair<int, const char*> dies[] = {
            {core::bd1, "7.25"}, {core::wd1, "2.60"}, {core::n1, "7"}};
        for (const auto& [field, text] : dies) {
            TypeInto(Compact1().CalculationFields()[field], text);
        }
        // The calculation timer runs after the typing and before F3, so the checks window opens on
        // a calculated die.
        Tick();
        host.PressKey(Compact1(), keys::F3);
        checks = program->ConductorChecks();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without a check of their own.
        ASSERT_NE(checks, nullptr);
    }
    std::string Settings() const { return DataFolder() + "Current.DAT.conductor"; }

    // Belongs to the program started in SetUp; a test that starts another program has to fetch it
    // again.
    ui::TConductorChecks* checks = nullptr;
};

TEST_F(SheetWindowTest, TheSheetGroupIsKeptInTheSettingsFile) {
    TypeInto(checks->CalcNoEdit, "C-17");
    TypeInto(checks->PreparedEdit, "Å. Ørsted");
    // No tick is run between the typing and this read, so the file is expected to follow the
    // fields at once. The letters outside ASCII are expected as they are, not as escapes.
    const std::string settings = FileBytes(Settings());
    EXPECT_NE(settings.find("\"calc_no\": \"C-17\""), std::string::npos) << settings;
    EXPECT_NE(settings.find("\"prepared\": \"Å. Ørsted\""), std::string::npos) << settings;
}

TEST_F(SheetWindowTest, SaveSheetProposesTheTitleInTheDataFolderAndWritesTheSheet) {
    TypeInto(checks->RevisionEdit, "B");
    std::optional<toolkit::SaveRequest> asked;
    const std::string path = DataFolder() + "sheet.pdf";
    // Stays empty if the dialog never opens, which the ASSERT below catches before the request is
    // used.
    host.WhenSaveDialog([&](const toolkit::SaveRequest& request) {
        asked = request;
        return std::optional<std::string>(path);
    });
    checks->SaveSheetButton->Click();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->folder, DataFolder());
    EXPECT_EQ(asked->name, "Untitled.pdf");
    EXPECT_EQ(asked->pattern, "*.pdf");
    const std::string sheet = FileBytes(path);
    // The headless host's PDF is the details and the drawing's texts, one a line.
    EXPECT_EQ(sheet.substr(0, sheet.find('\n')), "Untitled");
    for (const char* text : {"\nCompacting Ratio ", "\nTitle: Untitled\n", "\nB\n",
                             "\nSheet 1 of 1\n", "\n 37.165\n", "\nDie 1\n"}) {
        EXPECT_NE(sheet.find(text), std::string::npos) << text;
    }
    // The window differs from Current.DAT until the tick saves it: the bytes it would be saved
    // as are named, or the file's once it matches.
    EXPECT_NE(sheet.find("Calculation SHA-256\n"), std::string::npos);
}

TEST_F(SheetWindowTest, TheHashIsOfTheBytesTheWindowWouldSaveMarkedWhenTheFileDiffers) {
    // Built from the window's fields as they are now; both cases are measured against these bytes.
    const std::string windowBytes = testing_support::CalculationFile(1, Compact1().FieldTexts());
    const std::string hash = host.Sha256Text(windowBytes);
    const struct {
        std::string file;
        std::string shown;
    } cases[] = {
        {testing_support::CalculationFile(1, {}), hash + " (not saved)"},
        {windowBytes, hash},
    };
    for (const auto& test : cases) {
        // The file is replaced without the program's part and no tick follows, so the sheet is
        // made while this content is still in place.
        testing_support::WriteFileBytes(DataFolder() + "Current.DAT", test.file);
        const std::string path = DataFolder() + "sheet.pdf";
        host.WhenSaveDialog(
            [&](const toolkit::SaveRequest&) { return std::optional<std::string>(path); });
        host.PressKey(*checks, 'S', {.ctrl = true});
        // The newline after the expected text tells the two cases apart: a plain hash must end its
        // line, without " (not saved)".
        EXPECT_NE(FileBytes(path).find("\nCalculation SHA-256\n" + test.shown + "\n"),
                  std::string::npos)
            << test.shown;
    }
}

// SOURCE_DATE_EPOCH set for one test, and unset again after it.
class SourceDateEpoch {
  public:
    explicit SourceDateEpoch(const char* seconds) { setenv("SOURCE_DATE_EPOCH", seconds, 1); }
    ~SourceDateEpoch() { unsetenv("SOURCE_DATE_EPOCH"); }
    SourceDateEpoch(const SourceDateEpoch&) = delete;
    SourceDateEpoch& operator=(const SourceDateEpoch&) = delete;
};

// The window dates its sheet as --sheet does: by SOURCE_DATE_EPOCH while it is set, and refuses
// one that is no number of seconds as --sheet refuses it.
TEST_F(SheetWindowTest, TheSheetIsDatedBySourceDateEpochAsSheetDatesIt) {
    const std::string path = DataFolder() + "sheet.pdf";
    host.WhenSaveDialog(
        [&](const toolkit::SaveRequest&) { return std::optional<std::string>(path); });
    {
        const SourceDateEpoch epoch("1798156799");
        host.PressKey(*checks, 'S', {.ctrl = true});
    }
    const std::string sheet = FileBytes(path);
    // The headless PDF's third line is the date of its details.
    EXPECT_NE(
        sheet.find("\nCompacting Ratio " + program->Values().ProgramVersion + "\n2026-12-24\n"),
        std::string::npos)
        << sheet.substr(0, 80);
    std::filesystem::remove(path);

    const SourceDateEpoch epoch("yesterday");
    host.WhenSaveDialog(
        [&](const toolkit::SaveRequest&) { return std::optional<std::string>(path); });
    host.PressKey(*checks, 'S', {.ctrl = true});
    EXPECT_FALSE(std::filesystem::exists(path));
    expectedErrorBoxes = 1;
    ASSERT_EQ(host.ErrorBoxes().size(), 1u);
    EXPECT_NE(
        host.ErrorBoxes().front().find("SOURCE_DATE_EPOCH is not a number of seconds: yesterday"),
        std::string::npos)
        << host.ErrorBoxes().front();
}

TEST_F(SheetWindowTest, CtrlSWithACancelledDialogWritesNothing) {
    host.WhenSaveDialog([](const toolkit::SaveRequest&) { return std::nullopt; });
    host.PressKey(*checks, 'S', {.ctrl = true});
    // This is the folder and name the dialog proposes, where a sheet would land if the cancelling
    // were ignored.
    EXPECT_FALSE(std::filesystem::exists(DataFolder() + "Untitled.pdf"));
}

TEST_F(SheetWindowTest, PrintAndCtrlPHandTheSheetsPagesToThePrintDialog) {
    TypeInto(checks->CheckedEdit, "J. Smith");
    // Counts the calls, since the expectations inside the responder would pass unnoticed if it
    // were never called.
    int printed = 0;
    const auto responder = [&](const core::drawing::Drawing& drawing, const std::string& title) {
        ++printed;
        EXPECT_EQ(title, "Untitled");
        EXPECT_EQ(drawing.pages.size(), 1u);
        bool named = false;
        for (const core::drawing::TextRun& run : drawing.pages.front().texts) {
            named = named || run.text == "Name: J. Smith";
        }
        EXPECT_TRUE(named);
        return true;
    };
    host.WhenPrintDialog(responder);
    checks->PrintButton->Click();
    // Set again for the second dialog, so that the shortcut goes through the same checks as the
    // button.
    host.WhenPrintDialog(responder);
    host.PressKey(*checks, 'P', {.ctrl = true});
    EXPECT_EQ(printed, 2);
}

}  // namespace
