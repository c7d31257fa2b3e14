// The conductor checks window on the headless host: opened by F3 beside the calculation, it
// follows the calculation tick by tick, keeps its settings beside the calculation's file and
// never changes the calculation.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/toolkit/access_marks.h"
#include "tests/ui/program_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace keys = toolkit::keys;
using testing_support::CalculationFile;
using testing_support::FileBytes;
using testing_support::ProgramTest;
using testing_support::UnstartedProgramTest;
using testing_support::WriteFileBytes;

// The worked example: a 95 mm² copper conductor of 1+6+12 wires, field by field.
const std::pair<int, const char*> kConductor95[] = {
    {core::bd1, "7.25"},  {core::wd1, "2.60"}, {core::n1, "7"},
    {core::bd2, "11.53"}, {core::wd2, "2.50"}, {core::n2, "12"},
};

// Gives the worked example as field texts for a file written before the start; TypeConductor95
// puts the same texts into a running program.
testing_support::FieldTexts Conductor95() {
    testing_support::FieldTexts fields;
    for (const auto& [field, text] : kConductor95) {
        fields[field] = text;
    }
    return fields;
}

class ConductorChecksTest : public ProgramTest {
  protected:
    // The start is finished and one tick taken, so that the tests begin with a settled calculation
    // without a valid die.
    void SetUp() override {
        ProgramTest::SetUp();
        SettleStart();
        Tick();
    }
    // Opens the window by the key a user would press. The window stays the same object through
    // closing and opening again, so tests may keep the reference.
    ui::TConductorChecks& OpenChecks() {
        host.PressKey(Compact1(), keys::F3);
        EXPECT_NE(program->ConductorChecks(), nullptr);
        return *program->ConductorChecks();
    }
    void TypeConductor95() {
        for (const auto& [field, text] : kConductor95) {
            TypeInto(Compact1().CalculationFields()[field], text);
        }
    }
    std::string Current() const { return DataFolder() + "Current.DAT"; }
    std::string CurrentSettings() const { return Current() + ".conductor"; }
    // The value of the finished conductor's first row of that quantity, read as a user reads
    // its halves: down the left one, then down the right one.
    static std::string Quantity(const ui::TConductorChecks& checks, const std::string& name) {
        // A grid of four headings with two columns to a part is searched at column 0 and then at
        // column 2; the value stands one column right of the name. An absent name gives "(none)",
        // which lets a test tell a missing row from an empty value.
        const toolkit::Table& grid = *checks.ConductorGrid;
        const std::size_t part = static_cast<std::size_t>(grid.ColumnsPerPart());
        for (std::size_t first = 0; first < grid.Headings().size(); first += part) {
            for (const auto& row : grid.Rows()) {
                if (row.at(first) == name) {
                    return row.at(first + 1);
                }
            }
        }
        return "(none)";
    }
    // The first column holds the text of the warning, and the order is the one the window shows;
    // some tests rely on the first entry.
    static std::vector<std::string> Warnings(const ui::TConductorChecks& checks) {
        std::vector<std::string> warnings;
        for (const auto& row : checks.WarningGrid->Rows()) {
            warnings.push_back(row.at(0));
        }
        return warnings;
    }
};

// Goes from no window to an empty one, to two valid dies and back to none. The reference checks
// stays in use throughout, so each state is a change to the same window.
TEST_F(ConductorChecksTest, IsBuiltOnlyWhenFirstOpenedAndFollowsTypingWithinTheSameTick) {
    EXPECT_EQ(program->ConductorChecks(), nullptr) << "the start builds no checks window";
    ui::TConductorChecks& checks = OpenChecks();
    EXPECT_TRUE(checks.Visible());
    EXPECT_EQ(App().ActiveForm(), &checks);
    EXPECT_EQ(checks.Caption(), "Conductor checks – working calculation");
    Compact1().SetCaption("Kabel \xE9");
    Tick();
    EXPECT_EQ(checks.Caption(), "Conductor checks – Kabel é")
        << "the calculation's Windows-1252 title in the window's UTF-8";
    EXPECT_TRUE(checks.DieGrid->Rows().empty());
    EXPECT_EQ(Warnings(checks), std::vector<std::string>{"no valid die"});
    EXPECT_EQ(checks.VerdictLabel->Caption(), "Verdict: not held (no check can decide)");

    TypeConductor95();
    EXPECT_TRUE(checks.DieGrid->Rows().empty()) << "the checks wait for the calculation's tick";
    Tick();
    ASSERT_EQ(checks.DieGrid->Rows().size(), 2u);
    // The die, its bore, CR and fill first, where the table may be scrolled sideways.
    EXPECT_EQ(checks.DieGrid->Rows()[0].at(0), "1");
    // Die 2 by hand: 96.070 mm² of metal in a bore of 104.412 mm² is 0.9201, or 92.01 %.
    EXPECT_EQ(checks.DieGrid->Rows()[1].at(1), "11.530");
    EXPECT_EQ(checks.DieGrid->Rows()[1].at(2), "0.9201");
    EXPECT_EQ(checks.DieGrid->Rows()[1].at(3), "92.01");
    EXPECT_EQ(Quantity(checks, "construction"), "1+6+12");
    EXPECT_EQ(Quantity(checks, "nominal size"), "95");
    EXPECT_EQ(checks.LayerGrid->Rows().size(), 2u);
    EXPECT_FALSE(checks.CheckGrid->Rows().empty());
    EXPECT_EQ(Compact1().cr2->Text().empty(), false) << "the window's own results are there too";

    // Emptying die 1 alone is enough, although die 2 is still complete, since valid dies are
    // counted from the first without a gap.
    Compact1().bd1->TextEditedByUser("", 0, 0);
    Tick();
    EXPECT_TRUE(checks.DieGrid->Rows().empty()) << "without die 1 no die is valid";
    EXPECT_EQ(Warnings(checks), std::vector<std::string>{"no valid die"});
    EXPECT_TRUE(checks.SectionDrawing->Drawing().pages.empty());
}

// The plant of the program's plant folder, read as the window is built: its checks join the
// table, a row it cannot read is a warning, and the metal is priced.
TEST_F(ConductorChecksTest, ChecksAgainstThePlantOfTheProgramsPlantFolder) {
    const std::string plant = Values().PlantFolder;
    ASSERT_EQ(plant, DataFolder() + "Plant/");
    std::filesystem::create_directories(plant);
    // Counting the heading as row 1, the bore -1 stands in row 4, which is the number the warning
    // names. The stock has 11.50 but not 11.53, so the check of the second die's bore fails.
    testing_support::WriteFileBytes(plant + "dies.csv",
                                    "bore_mm,count\r\n7.25,1\r\n11.50,1\r\n-1,1\r\n");
    testing_support::WriteFileBytes(
        plant + "plant.json",
        R"({"format": 1, "name": "Works A", "prices": {"cu": 9.10, "currency": "EUR"}})");
    ui::TConductorChecks& checks = OpenChecks();
    TypeConductor95();
    Tick();
    std::vector<std::string> results;
    for (const auto& row : checks.CheckGrid->Rows()) {
        // Only these two checks are picked, and the last column is the result. The plant files say
        // nothing of wires, and that check is expected as "not held".
        if (row.at(0) == "die in stock" || row.at(0) == "wire drawn") {
            results.push_back(row.at(0) + " " + row.back());
        }
    }
    EXPECT_EQ(results, (std::vector<std::string>{"die in stock FAIL", "wire drawn not held"}));
    EXPECT_EQ(checks.VerdictLabel->Caption(), "Verdict: FAIL");
    const std::vector<std::string> warnings = Warnings(checks);
    EXPECT_NE(
        std::find(warnings.begin(), warnings.end(), "dies.csv row 4: the bore -1 is not above 0"),
        warnings.end());
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& warning) {
        return warning.starts_with("die 2: 11.53 mm is not in stock; 11.50 gives CR ");
    }));
    EXPECT_NE(Quantity(checks, "cost per km"), "(none)");
}

// The first row is drawn without a choice; choosing row index 1 redraws the single page for die 2.
TEST_F(ConductorChecksTest, DrawsTheCrossSectionOfTheDieChosenInTheTable) {
    TypeConductor95();
    Tick();
    ui::TConductorChecks& checks = OpenChecks();
    ASSERT_EQ(checks.SectionDrawing->Drawing().pages.size(), 1u);
    const core::drawing::Page& first = checks.SectionDrawing->Drawing().pages[0];
    EXPECT_EQ(first.circles.size(), 7u + 1u) << "die 1: its seven wires and the bore";
    checks.DieGrid->RowChosenByUser(1);
    const core::drawing::Page& second = checks.SectionDrawing->Drawing().pages[0];
    // The inner seven wires are drawn as one core circle here, which makes 14 circles, and the
    // bore comes last so that back() finds it.
    ASSERT_EQ(second.circles.size(), 1u + 12u + 1u) << "die 2: the core, twelve wires, the bore";
    // 11.53 has no exact single-precision value; the nearest is 11.529999732971191, and the
    // drawing must use this stored value and not the typed text.
    EXPECT_DOUBLE_EQ(second.circles.back().radius_mm * 2, 11.529999732971191)
        << "the bore as the calculation stored it";
    EXPECT_FALSE(second.circles.back().fill) << "the bore is an outline over the wires";
    ASSERT_FALSE(second.texts.empty());
    EXPECT_EQ(second.texts[0].text.rfind("die 2", 0), 0u);
}

// Changes settings, chooses a die and lets two ticks pass, then compares both the field texts and
// the bytes of the working file with those taken before the window was opened.
TEST_F(ConductorChecksTest, NeverChangesTheCalculationNorMakesItCountAsChanged) {
    TypeConductor95();
    Tick();
    const core::FieldTexts before = Compact1().FieldTexts();
    const std::string saved = FileBytes(Current());
    ui::TConductorChecks& checks = OpenChecks();
    checks.MaterialList->ChosenByUser(2);
    TypeInto(checks.KEdit, "5");
    checks.DieGrid->RowChosenByUser(1);
    Tick();
    Tick();
    EXPECT_EQ(Compact1().FieldTexts(), before);
    EXPECT_EQ(FileBytes(Current()), saved);
    // Closing saves only what the calculation changed, and asks nothing for the checks.
    host.PressKey(checks, keys::Escape);
    EXPECT_FALSE(checks.Visible());
    EXPECT_TRUE(Compact1().Visible()) << "Esc closes only the checks window";
    EXPECT_EQ(App().Terminated(), false);
}

TEST_F(ConductorChecksTest, WritesEachChangedSettingBesideTheWorkingCalculationAtOnce) {
    ui::TConductorChecks& checks = OpenChecks();
    EXPECT_FALSE(fs::exists(CurrentSettings())) << "nothing is written before a change";
    // Item 2 of the materials is aluminium. The file appears within this call, without a tick or a
    // save.
    checks.MaterialList->ChosenByUser(2);
    EXPECT_NE(FileBytes(CurrentSettings()).find("\"material\": \"al\""), std::string::npos)
        << FileBytes(CurrentSettings());
    // host.Type names the application and no field, so the field needs the focus first; selecting
    // all makes the typed text replace what stood there.
    checks.SetActiveControl(checks.KEdit);
    checks.KEdit->SelectAll();
    host.Type(App(), "1.05");
    EXPECT_NE(FileBytes(CurrentSettings()).find("1.05"), std::string::npos);
    // The last file that was valid is the measure: while the field holds 2 the file must stay byte
    // for byte as it was, and the reason appears as the first warning.
    const std::string good = FileBytes(CurrentSettings());
    checks.KEdit->SelectAll();
    host.Type(App(), "2");
    EXPECT_EQ(FileBytes(CurrentSettings()), good) << "a value out of range is not written";
    const auto warnings = Warnings(checks);
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings[0].rfind("settings not taken: ", 0), 0u) << warnings[0];
    // Back to a value in range, so that the description typed next belongs to settings that can be
    // written.
    checks.KEdit->SelectAll();
    host.Type(App(), "1.05");
    TypeInto(checks.DescriptionEdit, "95 mm² Cu, 1+6+12");
    EXPECT_NE(FileBytes(CurrentSettings()).find("95 mm² Cu"), std::string::npos);
    EXPECT_EQ(checks.NominalList->Items().at(0), "Auto");
    EXPECT_EQ(checks.NominalList->Items().at(1), "10") << "aluminium starts at 10 mm²";
}

// Ctrl+C depends on the focus: on a list it copies the tables, in a text field with a selection
// only that selection, and in one without a selection the tables again.
TEST_F(ConductorChecksTest, CopiesItsTablesAsTabSeparatedTextOrATextFieldsSelection) {
    TypeConductor95();
    Tick();
    ui::TConductorChecks& checks = OpenChecks();
    checks.SetActiveControl(checks.StandardList);
    host.PressKey(checks, 'C', {.ctrl = true});
    const std::string copied = host.Clipboard();
    EXPECT_EQ(copied.rfind("Dies\r\ndie\tbore (mm)\tCR\tfill (%)\t", 0), 0u) << copied;
    EXPECT_NE(copied.find("\r\n2\t11.530\t0.9201\t92.01\t"), std::string::npos);
    EXPECT_NE(copied.find("construction\t1+6+12\t"), std::string::npos);
    EXPECT_NE(copied.find("Checks\r\ncheck\tvalue\tlimit\tunit\tmargin (%)\tresult\r\n"),
              std::string::npos);
    EXPECT_NE(copied.find("Verdict: "), std::string::npos);
    EXPECT_NE(copied.find("Ω/km"), std::string::npos) << "UTF-8, as the window shows it";

    checks.SetActiveControl(checks.KEdit);
    // The field holds 1.02, so its first three characters are "1.0". The later SetSelection(1, 0)
    // has length 0 and counts as none.
    checks.KEdit->SetSelection(0, 3);
    host.PressKey(checks, 'C', {.ctrl = true});
    EXPECT_EQ(host.Clipboard(), "1.0");
    checks.KEdit->SetSelection(1, 0);
    host.PressKey(checks, 'C', {.ctrl = true});
    EXPECT_EQ(host.Clipboard(), copied) << "without a selection the tables again";
}

TEST_F(ConductorChecksTest, EscClosesItAndF3BringsItBackToTheFront) {
    ui::TConductorChecks& checks = OpenChecks();
    host.PressKey(checks, keys::Escape);
    EXPECT_FALSE(checks.Visible());
    host.PressKey(AdjForm(), keys::F3);
    EXPECT_TRUE(checks.Visible()) << "F3 on the panel opens it too";
    host.PressKey(Compact1(), keys::F2 + 0);  // a key that leaves it open
    // Puts the calculation in front of the open window, so that F3 has to raise it and not merely
    // show it.
    App().Activate(Compact1());
    host.PressKey(Compact1(), keys::F3);
    EXPECT_EQ(App().ActiveForm(), &checks);
    host.RequestClose(checks);
    EXPECT_FALSE(checks.Visible());
    EXPECT_TRUE(Compact1().Visible());
}

TEST_F(ConductorChecksTest, KeepsItsOwnSizeWhenTheSizeArrowsScaleTheProgram) {
    host.SetScreenSize({4000, 3000});  // room beside the grown calculation window
    ui::TConductorChecks& checks = OpenChecks();
    const toolkit::Rect before = checks.Bounds();
    const toolkit::Font font = checks.KEdit->GetFont();
    const int panelWidth = AdjForm().Width();
    AdjForm().SizeSpin->OnUpClick();
    // Guards the test: had the program's windows kept their size, equal sizes of the checks window
    // would prove nothing.
    ASSERT_NE(AdjForm().Width(), panelWidth) << "the program's own windows grew";
    EXPECT_EQ(checks.Width(), before.width);
    EXPECT_EQ(checks.Height(), before.height);
    EXPECT_EQ(checks.KEdit->GetFont(), font);
}

// The settings must come first in the Tab order and in this very sequence; further controls may
// follow them and are not compared.
TEST_F(ConductorChecksTest, TabReachesEverySettingAndEveryControlHasAName) {
    ui::TConductorChecks& checks = OpenChecks();
    const std::vector<toolkit::Control*> sequence = checks.TabSequence();
    const std::vector<toolkit::Control*> settings = {checks.StandardList,
                                                     checks.MaterialList,
                                                     checks.CompactionList,
                                                     checks.NominalList,
                                                     checks.KEdit,
                                                     checks.MeasuredEdit,
                                                     checks.CelsiusEdit,
                                                     checks.FillMinEdit,
                                                     checks.FillMaxEdit,
                                                     checks.ReductionEdit,
                                                     checks.TargetDiameterEdit,
                                                     checks.TargetMassEdit,
                                                     checks.MassToleranceEdit,
                                                     checks.PlantButton,
                                                     checks.PlantFolderButton,
                                                     checks.DescriptionEdit};
    // Stops here when the sequence is shorter, as the loop indexes it by the settings' count.
    ASSERT_GE(sequence.size(), settings.size());
    for (std::size_t index = 0; index < settings.size(); ++index) {
        EXPECT_EQ(sequence[index], settings[index]) << index;
    }
    for (const auto& component : checks.Components()) {
        // Components that are no controls give a null pointer and are passed over; labels and
        // boxes need no name of their own.
        const auto* control = dynamic_cast<const toolkit::Control*>(component.get());
        if (control && control->kind() != toolkit::Kind::Label &&
            control->kind() != toolkit::Kind::Box) {
            EXPECT_FALSE(control->AccessibleName().empty()) << control->Name();
        }
    }
}

struct PlaceCase {
    const char* name;
    toolkit::Size screen;
    // Which of the four placements the screen leads to; any text other than right, narrowed and
    // below is checked as the screen's edge.
    const char* where;
};

class ConductorChecksPlaceTest : public ConductorChecksTest,
                                 public ::testing::WithParamInterface<PlaceCase> {};

// Four placements by the room there is: at the right in full size, at the right but narrower,
// below, or against the right edge of the screen. In each of them both the top and the bottom must
// be on the screen.
TEST_P(ConductorChecksPlaceTest, OpensBesideTheCalculationWithoutCoveringIt) {
    host.SetScreenSize(GetParam().screen);
    const ui::TConductorChecks& checks = OpenChecks();
    const toolkit::Form& calculation = Compact1();
    const std::string where = GetParam().where;
    // Level with the calculation window, or as much higher as its height needs to stay on
    // the screen, clear of its lower edge by the room the frame may still take.
    const int lowest =
        GetParam().screen.height - ui::TConductorChecks::kFrameAllowance - checks.Height();
    // Taking the smaller value moves the window up when it would not fit level with the
    // calculation, never down. On the 1024-pixel screen the limit is 1024 less the allowance and
    // the window's height.
    const int level = std::min(calculation.Top(), lowest);
    EXPECT_GE(checks.Top(), 0);
    EXPECT_LE(checks.Top() + checks.Height(), GetParam().screen.height);
    if (where == "right") {
        EXPECT_EQ(checks.Left(), calculation.Left() + calculation.Width());
        EXPECT_EQ(checks.Top(), level);
    } else if (where == "narrowed") {
        EXPECT_EQ(checks.Left(), calculation.Left() + calculation.Width());
        EXPECT_EQ(checks.Top(), level);
        EXPECT_LE(checks.Left() + checks.Width(), GetParam().screen.width);
        // Narrowed means using up the room: the right edge comes within 8 pixels of the screen's,
        // and the width does not fall under 640.
        EXPECT_GE(checks.Left() + checks.Width(), GetParam().screen.width - 8);
        EXPECT_GE(checks.Width(), 640);
    } else if (where == "below") {
        EXPECT_EQ(checks.Left(), calculation.Left());
        EXPECT_EQ(checks.Top(), calculation.Top() + calculation.Height());
    } else {
        EXPECT_EQ(checks.Left() + checks.Width(), GetParam().screen.width);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ConductorChecksPlaceTest,
                         ::testing::Values(PlaceCase{"Wide", {2600, 1000}, "right"},
                                           PlaceCase{"Tall", {1300, 1600}, "below"},
                                           PlaceCase{"Common", {1280, 1024}, "narrowed"},
                                           PlaceCase{"Small", {1000, 800}, "edge"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A long list in two halves side by side, read down the left and then down the right.
TEST(ConductorTableHalves, ReadDownTheLeftThenDownTheRight) {
    // With n rows the halves are (n + 1) / 2 high: 3 rows give 2, where c stands beside a and the
    // place beside b is filled with empty cells, so that all rows have four columns.
    const struct {
        std::vector<std::vector<std::string>> list;
        std::vector<std::vector<std::string>> halves;
    } cases[] = {
        {{}, {}},
        {{{"a", "1"}}, {{"a", "1", "", ""}}},
        {{{"a", "1"}, {"b", "2"}, {"c", "3"}}, {{"a", "1", "c", "3"}, {"b", "2", "", ""}}},
        {{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}},
         {{"a", "1", "c", "3"}, {"b", "2", "d", "4"}}},
    };
    for (const auto& [list, halves] : cases) {
        const ui::TextTable shown = ui::SideBySide({{"quantity", "value"}, list});
        EXPECT_EQ(shown.headings,
                  (std::vector<std::string>{"quantity", "value", "quantity", "value"}));
        EXPECT_EQ(shown.rows, halves) << list.size() << " rows";
    }
}

// On a screen 1024 pixels high the window stands against the lower edge; the wider lower
// border a window manager gives a window that can be resized keeps it on the screen.
TEST_F(ConductorChecksTest, AWiderFrameReportedOnceShownKeepsItOnTheScreen) {
    host.SetScreenSize({1280, 1024});
    TypeConductor95();
    Tick();
    // The fixed frame is reported first for the calculation, so the program has a real frame to
    // assume for the checks window before that is shown.
    const toolkit::Frame fixed = Compact1().WindowFrame();
    App().FrameReported(Compact1(), fixed);
    ui::TConductorChecks& checks = OpenChecks();
    EXPECT_EQ(checks.WindowFrame(), fixed) << "before it is shown, the frame of the others";
    toolkit::Frame resizable = fixed;
    // Four pixels more at the bottom make the whole window taller. The client area must keep its
    // height, so its place and not its content has to absorb the difference.
    resizable.bottom += 4;
    App().FrameReported(checks, resizable);
    EXPECT_EQ(checks.ClientHeight(), ui::TConductorChecks::kClientSize.height);
    EXPECT_LE(checks.Top() + checks.Height(), 1024);
    EXPECT_GE(checks.Top(), 0);
}

// Settings kept beside a calculation before the program starts or opens it.
class ConductorSettingsFileTest : public UnstartedProgramTest {
  protected:
    std::string Named(const std::string& title) const { return DataFolder() + title + ".CRC"; }
    // Both files must exist before Start, because the program restores them as it starts. The tick
    // calculates the restored fields, and F3 then builds the window that Checks() refers to.
    void StartWith(const std::string& currentSettings) {
        fs::create_directories(DataFolder());
        WriteFileBytes(DataFolder() + "Current.DAT", CalculationFile(2, Conductor95()));
        WriteFileBytes(DataFolder() + "Current.DAT.conductor", currentSettings);
        Start();
        SettleStart();
        Tick();
        host.PressKey(Compact1(), keys::F3);
    }
    ui::TConductorChecks& Checks() { return *program->ConductorChecks(); }
};

TEST_F(ConductorSettingsFileTest, RestoresTheWorkingCalculationsSettingsAtStart) {
    StartWith(R"({"format": 1, "material": "al", "k": 1.04, "nominal": "95",)"
              R"( "limits": {"fill_min": 0.88}, "description": "Ω test"})");
    EXPECT_EQ(Checks().MaterialList->ChosenText(), "aluminium");
    EXPECT_EQ(Checks().KEdit->Text(), "1.04");
    EXPECT_EQ(Checks().NominalList->ChosenText(), "95");
    // The file keeps the limit as a fraction and the field shows percent: 0.88 becomes 88.
    EXPECT_EQ(Checks().FillMinEdit->Text(), "88");
    EXPECT_EQ(Checks().DescriptionEdit->Text(), "Ω test");
    EXPECT_EQ(Checks().DieGrid->Rows().size(), 2u);
}

TEST_F(ConductorSettingsFileTest, RestoresTheTargetAtStart) {
    StartWith(R"({"format": 1, "target": {"diameter_mm": 11.8, "diameter_min_mm": 11.6,)"
              R"( "diameter_max_mm": 12.0, "mass_kg_per_km": 843, "mass_tolerance_percent": 2}})");
    // When the file has both a target value and a band, the field shows the band, and 12.0 is
    // written without its trailing zero.
    EXPECT_EQ(Checks().TargetDiameterEdit->Text(), "11.6–12");
    EXPECT_EQ(Checks().TargetMassEdit->Text(), "843");
    EXPECT_EQ(Checks().MassToleranceEdit->Text(), "2");
}

TEST_F(ConductorSettingsFileTest, ADamagedFileGivesTheDefaultsAndOneWarningLine) {
    // The JSON breaks off after the key k, so no setting can be read, and copper and 1.02 are the
    // defaults.
    StartWith("{\"format\": 1, \"k\": ");
    EXPECT_EQ(Checks().MaterialList->ChosenText(), "copper");
    EXPECT_EQ(Checks().KEdit->Text(), "1.02");
    const auto& rows = Checks().WarningGrid->Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(rows[0].at(0).find("Current.DAT.conductor"), std::string::npos) << rows[0].at(0);
    // A second warning row may exist but must not name the file again; with a single row npos
    // stands in for "not found".
    EXPECT_EQ(rows.size() > 1 ? rows[1].at(0).find("Current.DAT.conductor") : std::string::npos,
              std::string::npos)
        << "one line";
    EXPECT_EQ(FileBytes(DataFolder() + "Current.DAT"), CalculationFile(2, Conductor95()))
        << "the calculation is not lost";
    EXPECT_EQ(Checks().DieGrid->Rows().size(), 2u);
}

// The calculation tells the window when its file changes: the settings shown and written are
// the new file's at once, and still after the next tick.
class ConductorSettingsFollowTest : public ConductorSettingsFileTest,
                                    public testing::WithParamInterface<bool> {
  protected:
    // Both runs must see the same settings; the run without the tick shows that the window does
    // not depend on polling.
    void TickWhenAsked() {
        if (GetParam()) {
            Tick();
        }
    }
};

// Two moves of the calculation's file: an Open that switches to the settings of Three, and a Save
// As that copies them to Four. After that a change is written to Four's file while Three's stays
// as it was.
TEST_P(ConductorSettingsFollowTest, OpeningACalculationTakesItsOwnSettingsAndSaveAsCopiesThem) {
    StartWith(R"({"format": 1, "material": "cu-coated"})");
    WriteFileBytes(Named("Three"), CalculationFile(2, Conductor95()));
    WriteFileBytes(Named("Three") + ".conductor", R"({"format": 1, "standard": "astm-b496"})");
    host.WhenOpenDialog([&](toolkit::OpenDialog& dialog) {
        EXPECT_EQ(dialog.Filter, "ZE Vizaredeveza|*.CRC") << "no settings file is offered";
        return std::optional<std::string>(Named("Three"));
    });
    // The results the tick added to the restored fields are a change the Open offers to save.
    host.WhenModal("AskChangesForm",
                   [&](toolkit::Form&) { host.Click(*AskChangesForm().DiscardButton); });
    host.Click(*AdjForm().OpenButton);
    TickWhenAsked();
    EXPECT_EQ(Checks().StandardList->ChosenText(), "ASTM B496");
    // Three's file names no material, so the default copper must return; the cu-coated of the
    // working calculation may not carry over.
    EXPECT_EQ(Checks().MaterialList->ChosenText(), "copper");

    const std::string three = FileBytes(Named("Three") + ".conductor");
    host.WhenModal("SaveAsForm", [&](toolkit::Form&) {
        SaveAsForm().TitleEdit->SetText("Four");
        host.Click(*SaveAsForm().SaveButton);
    });
    host.Click(*AdjForm().SaveAsButton);
    TickWhenAsked();
    EXPECT_EQ(FileBytes(Named("Four") + ".conductor"), three);
    EXPECT_EQ(Checks().StandardList->ChosenText(), "ASTM B496");
    // Chosen after Save As, so the write has to go to Four's settings file.
    Checks().CompactionList->ChosenByUser(1);
    EXPECT_EQ(FileBytes(Named("Three") + ".conductor"), three) << "Four's settings are its own";
    EXPECT_NE(FileBytes(Named("Four") + ".conductor").find("compacted"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Follows, ConductorSettingsFollowTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AfterATick" : "AtOnce"; });

// A size belongs to the standard it was chosen under: "6" is 6 mm² under IEC 60228 and 6 AWG
// under ASTM B496, so a change of the standard takes Auto, as crcalc does with such a file.
TEST_F(ConductorSettingsFileTest, ASizeGivesWayToAutoWhenTheStandardChanges) {
    StartWith(R"({"format": 1, "standard": "iec60228", "nominal": "6"})");
    ASSERT_EQ(Checks().NominalList->ChosenText(), "6");
    Checks().StandardList->ChosenByUser(1);
    EXPECT_EQ(Checks().StandardList->ChosenText(), "ASTM B496");
    EXPECT_EQ(Checks().NominalList->ChosenText(), "Auto");
    EXPECT_NE(FileBytes(DataFolder() + "Current.DAT.conductor").find("\"nominal\": \"auto\""),
              std::string::npos);
    Checks().MaterialList->ChosenByUser(1);
    // The size is chosen under one material and must survive the change to another, unlike the
    // change of standard above.
    Checks().NominalList->ChosenByUser(2);  // 6 AWG
    Checks().MaterialList->ChosenByUser(0);
    EXPECT_EQ(Checks().NominalList->ChosenText(), "6") << "a material keeps the standard's size";
}

}  // namespace

// The table of dies for the worked example, read by its headings so that a cell under the
// wrong heading fails.
TEST_F(ConductorChecksTest, TheTableOfDiesHoldsEachDiesValuesUnderTheirHeadings) {
    TypeConductor95();
    Tick();
    const ui::TConductorChecks& checks = OpenChecks();
    // The cells are found through these texts and not by position, so columns may be rearranged,
    // but a renamed heading stops the test.
    const std::vector<std::string> headings = {"die",
                                               "wires joining / in all",
                                               "strand in (mm)",
                                               "bore (mm)",
                                               "diameter reduction (%)",
                                               "metal in (mm²)",
                                               "bore area (mm²)",
                                               "CR",
                                               "fill (%)"};
    // Die 2 as an example: twelve wires of 2.50 around a bore of 7.25 give a strand of 7.25 + 2 ×
    // 2.50 = 12.25 mm; drawing it to 11.53 takes off 0.72 / 12.25 = 5.88 %. Its metal is the
    // 37.165 mm² of die 1 plus 58.905 mm² for twelve wires, 96.070 in all.
    const std::vector<std::vector<std::string>> expected = {
        {"1", "7 / 7", "7.800", "7.250", "7.05", "37.165", "41.282", "0.9003", "90.03"},
        {"2", "12 / 19", "12.250", "11.530", "5.88", "96.070", "104.412", "0.9201", "92.01"},
    };
    const auto& shown = checks.DieGrid->Headings();
    ASSERT_EQ(checks.DieGrid->Rows().size(), expected.size());
    for (std::size_t h = 0; h < headings.size(); ++h) {
        // A heading that is not found gives an index equal to the number of columns, which the
        // next line rejects before any cell is read.
        const auto column = std::find(shown.begin(), shown.end(), headings[h]) - shown.begin();
        ASSERT_LT(static_cast<std::size_t>(column), shown.size()) << headings[h];
        for (std::size_t row = 0; row < expected.size(); ++row) {
            EXPECT_EQ(checks.DieGrid->Rows()[row].at(column), expected[row][h])
                << "die " << row + 1 << ", " << headings[h];
        }
    }
}

TEST_F(ConductorChecksTest, TheVerdictAndEachResultStandOutAsPassedOrFailed) {
    TypeConductor95();
    Tick();
    ui::TConductorChecks& checks = OpenChecks();
    EXPECT_EQ(checks.VerdictLabel->Caption(), "Verdict: PASS") << "the word itself is there";
    EXPECT_EQ(checks.VerdictBand->BandEmphasis(), toolkit::Emphasis::Pass);
    EXPECT_TRUE(checks.VerdictLabel->GetFont().bold);
    const toolkit::Table& grid = *checks.CheckGrid;
    // The result is the last column, which the assertion confirms before the loop uses its index.
    const std::size_t result = grid.Headings().size() - 1;
    ASSERT_EQ(grid.Headings()[result], "result");
    for (std::size_t row = 0; row < grid.Rows().size(); ++row) {
        const std::string& text = grid.Rows()[row][result];
        EXPECT_EQ(grid.CellEmphasis(row, result), text == "PASS"   ? toolkit::Emphasis::Pass
                                                  : text == "FAIL" ? toolkit::Emphasis::Fail
                                                                   : toolkit::Emphasis::None)
            << text;
        // Only the result cell carries the emphasis; the name in column 0 stays plain in every
        // row.
        EXPECT_EQ(grid.CellEmphasis(row, 0), toolkit::Emphasis::None);
    }
    // 96 mm² of copper is too little for 120 mm².
    checks.NominalList->ChosenByUser(static_cast<int>(
        std::find(checks.NominalList->Items().begin(), checks.NominalList->Items().end(), "120") -
        checks.NominalList->Items().begin()));
    // The verdict follows the choice at once, with no tick in between. 120 is looked up by its
    // text, because the items depend on the standard and material.
    EXPECT_EQ(checks.VerdictLabel->Caption(), "Verdict: FAIL");
    EXPECT_EQ(checks.VerdictBand->BandEmphasis(), toolkit::Emphasis::Fail);
    EXPECT_TRUE(std::any_of(grid.Rows().begin(), grid.Rows().end(), [&](const auto& row) {
        // The grid's rows lie in one vector, so the address of a row less that of the first is its
        // index.
        return row[result] == "FAIL" &&
               grid.CellEmphasis(&row - grid.Rows().data(), result) == toolkit::Emphasis::Fail;
    }));
}

// The target's fields: the checks of a part not given stay out of the table; a band, typed with
// either dash, and a reference mass decide the verdict and are kept in the settings file.
TEST_F(ConductorChecksTest, TheTargetDecidesTheVerdictAndIsKept) {
    TypeConductor95();
    Tick();
    ui::TConductorChecks& checks = OpenChecks();
    // Gives a pointer into the table's rows, or null if there is no such check. It is asked again
    // after each edit, because an edit can fill the table anew and leave an older pointer
    // dangling.
    const auto checkNamed = [&checks](const std::string& name) -> const std::vector<std::string>* {
        for (const std::vector<std::string>& row : checks.CheckGrid->Rows()) {
            if (row.front() == name) {
                return &row;
            }
        }
        return nullptr;
    };
    EXPECT_EQ(checkNamed("diameter to target"), nullptr);
    EXPECT_EQ(checks.MassToleranceEdit->Text(), "3") << "the default tolerance";
    TypeInto(checks.TargetDiameterEdit, "11.6–12.0");
    ASSERT_NE(checkNamed("diameter to target"), nullptr);
    EXPECT_EQ(checkNamed("diameter to target")->back(), "FAIL") << "11.53 mm is below the band";
    EXPECT_EQ(checkNamed("mass to target"), nullptr);
    EXPECT_EQ(checks.VerdictLabel->Caption(), "Verdict: FAIL");
    EXPECT_EQ(Quantity(checks, "target diameter"), "11.600–12.000");
    // The deviation is counted from the middle of the band: 11.53 less 11.80 is -0.27.
    EXPECT_EQ(Quantity(checks, "diameter deviation"), "-0.270");
    EXPECT_NE(FileBytes(CurrentSettings()).find("\"diameter_min_mm\": 11.6"), std::string::npos)
        << FileBytes(CurrentSettings());
    checks.TargetDiameterEdit->SelectAll();
    TypeInto(checks.TargetDiameterEdit, "11.5-11.6");
    EXPECT_EQ(checkNamed("diameter to target")->back(), "PASS");
    TypeInto(checks.TargetMassEdit, "843");
    EXPECT_EQ(checkNamed("mass to target")->back(), "FAIL") << "871.1 kg/km is 3.3 % above";
    checks.MassToleranceEdit->SelectAll();
    // The 3.3 % lies between the default tolerance of 3 and the new 4, so this edit alone turns
    // FAIL into PASS.
    TypeInto(checks.MassToleranceEdit, "4");
    EXPECT_EQ(checkNamed("mass to target")->back(), "PASS");
    EXPECT_EQ(checks.VerdictLabel->Caption(), "Verdict: PASS");
    EXPECT_NE(FileBytes(CurrentSettings()).find("\"mass_tolerance_percent\": 4"),
              std::string::npos);
    const std::string good = FileBytes(CurrentSettings());
    checks.TargetDiameterEdit->SelectAll();
    // The lower end 12 is above the upper end 11.6, so these settings are refused and the file
    // keeps the tolerance of 4 and the earlier band.
    TypeInto(checks.TargetDiameterEdit, "12–11.6");
    EXPECT_EQ(FileBytes(CurrentSettings()), good) << "a band upside down is not written";
    const auto warnings = Warnings(checks);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings[0].find("the least target diameter 12 mm"), std::string::npos)
        << warnings[0];
}

TEST_F(ConductorChecksTest, TheFinishedConductorNamesTheResistanceMarginAndTheLeastMetal) {
    TypeConductor95();
    Tick();
    const ui::TConductorChecks& checks = OpenChecks();
    EXPECT_EQ(Quantity(checks, "resistance margin"), "5.15");
    EXPECT_EQ(Quantity(checks, "least metal (A_min)"), "91.118");
    EXPECT_EQ(checks.WarningGrid->WrapsCells(), true) << "warnings are never cut";
    // The finished conductor and the checks stand as high as their rows, and never lower
    // than three; the dies and layers hold room for five dies.
    const std::pair<const toolkit::Table*, int> heights[] = {{checks.ConductorGrid, 10},
                                                             {checks.CheckGrid, 4},
                                                             {checks.LayerGrid, 5},
                                                             {checks.DieGrid, 5}};
    // ShownRows is the room a grid takes, not the rows it has: the two dies of this conductor
    // still get a grid of five.
    for (const auto& [grid, rows] : heights) {
        EXPECT_EQ(grid->ShownRows(), rows) << grid->Name();
    }
    // Nineteen entries in halves need (19 + 1) / 2 = 10 rows, the same rule as in SideBySide.
    EXPECT_EQ(checks.ConductorGrid->Rows().size(), 10U) << "19 quantities in two halves";
    EXPECT_EQ(checks.WarningGrid->ShownRows(), 0) << "the warnings take the room left";
}

TEST_F(ConductorChecksTest, ItsButtonsAndListsAreReadByTheirNamesWithoutAccessMarks) {
    const ui::TConductorChecks& checks = OpenChecks();
    const std::pair<const toolkit::Control*, std::string> names[] = {
        {checks.SaveSheetButton, "Save Sheet…"},
        {checks.PrintButton, "Print…"},
        {checks.PlanButton, "Plan…"},
        {checks.StandardList, "Standard"},
        {checks.CompactionList, "Compaction"},
        {checks.NominalList, "Nominal size"},
    };
    for (const auto& [control, name] : names) {
        EXPECT_EQ(control->AccessibleName(), name) << control->Name();
    }
    // Each of the three has an access key of its own in the window.
    std::vector<int> letters;
    for (const auto& component : checks.Components()) {
        if (const auto* button = dynamic_cast<const toolkit::Button*>(component.get())) {
            // MarkedLetter gives 0 for a caption without a mark, and every button is required to
            // have one. Sorting below puts equal letters side by side, where adjacent_find sees
            // them.
            letters.push_back(toolkit::MarkedLetter(button->Caption()));
            EXPECT_NE(letters.back(), 0) << button->Name();
        }
    }
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(std::adjacent_find(letters.begin(), letters.end()), letters.end());
}

TEST_F(ConductorChecksTest, FollowsTheCalculationWindowUntilTheUserMovesIt) {
    host.SetScreenSize({2600, 1400});  // room for its whole height level with the calculation
    ui::TConductorChecks& checks = OpenChecks();
    // A function and not a value, since the calculation window moves and grows during the test.
    const auto right = [&] { return Compact1().Left() + Compact1().Width(); };
    ASSERT_EQ(checks.Left(), right());
    // The calculation's right edge moves by 50 + 120 = 170 pixels, and the window has to follow
    // it.
    Compact1().SetBounds(
        {Compact1().Left() + 50, Compact1().Top(), Compact1().Width() + 120, Compact1().Height()});
    EXPECT_EQ(checks.Left(), right()) << "placed again beside the grown calculation";
    // WindowMoved stands for a move reported from outside, as when the user drags the window, in
    // contrast to SetBounds by the program.
    App().WindowMoved(Compact1(), {Compact1().Left() + 10, Compact1().Top() + 20});
    EXPECT_EQ(checks.Left(), right()) << "and beside the moved one";
    EXPECT_EQ(checks.Top(), Compact1().Top());

    // From this move on the window counts as placed by the user, and the growth of 80 pixels that
    // follows must not shift it.
    App().WindowMoved(checks, {300, 400});
    Compact1().SetBounds(
        {Compact1().Left(), Compact1().Top(), Compact1().Width() + 80, Compact1().Height()});
    EXPECT_EQ(checks.Left(), 300) << "the user's place is kept";
    EXPECT_EQ(checks.Top(), 400);
    // Closing ends the user's claim on the place: opened again, the window goes back to the
    // calculation's right edge.
    host.RequestClose(checks);
    host.PressKey(Compact1(), keys::F3);
    EXPECT_EQ(checks.Left(), right()) << "shown again, it is placed anew";
}
