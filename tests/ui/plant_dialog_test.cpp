// The plant dialog on the headless host: opened by Plant… in the checks window, it shows the
// plant folder's tooling, edits it, imports a die shop's export, writes the three files on OK
// and never over a change someone else saved meanwhile; the checks follow what it wrote, and
// Plant folder… points the program at another folder, kept for the next start.

#include "ui/conductor/plant_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/calculation_fields.h"
#include "platform/os/plant_folder.h"
#include "platform/os/plant_folder_choice.h"
#include "platform/toolkit/access_marks.h"
#include "tests/ui/program_fixture.h"
#include "ui/calculator/calculation_window.h"
#include "ui/conductor/checks_window.h"
#include "ui/conductor/plant_import_dialog.h"

namespace {

namespace cc = conductor;
namespace fs = std::filesystem;
namespace keys = toolkit::keys;
using testing_support::FileBytes;
using testing_support::ProgramTest;
using testing_support::WriteFileBytes;

// Drives the plant dialog through the headless host: NorthWorks() supplies a model, os::WritePlant
// puts it on disk, and a scene given to WithDialog works the controls while the dialog is modal.
// Expectations inside a scene look at the controls; those after it read the files back or ask the
// checks window what it shows. SetUp opens that window first, because its buttons are the way into
// the dialog. Tests about untouched files compare raw bytes, tests about edits compare the plant
// parsed again.
cc::Plant NorthWorks() {
    cc::Plant plant;
    plant.name = "North works";
    // One die has an id without a note, one has both, and one has a count of 0 with neither. The
    // grid must show that count as "0", not as an empty cell.
    plant.dies = {{7.25, 1, "D-0725", ""}, {11.3, 2, "D-1130", "shelf 3"}, {11.4, 0, "", ""}};
    plant.wires = {{cc::Material::Copper, 2.5, ""}, {cc::Material::Copper, 2.6, "fine"}};
    plant.limits = {0.88, 0.94, 90.0, 100.0, 1.0, 12.0, 2};
    plant.cages = {6, 12, 18, 24, 30};
    // The missing price is the coated copper one. It must appear as an empty edit and not as 0,
    // and stay missing when nothing is typed there.
    plant.prices = {9.1, std::nullopt, 2.6, "EUR"};
    return plant;
}

// Returns a plain vector by value, so that EXPECT_EQ can hold a grid against a braced literal of
// the same type.
std::vector<std::vector<std::string>> Rows(const toolkit::Table& grid) {
    return grid.Rows();
}

class PlantDialogTest : public ProgramTest {
  protected:
    void SetUp() override {
        // The order counts. The base class builds the program, 350 ms pass its start timers, 400
        // ms let the calculation run, and then F3 goes to the calculation window. The checks
        // window is thus built before a test has written its plant, which
        // TheChecksFollowWhatOkWrote relies on.
        ProgramTest::SetUp();
        SettleStart();
        Tick();
        host.PressKey(Compact1(), keys::F3);
        checks = program->ConductorChecks();
    }
    // Asked afresh at each call, because Plant folder… changes the value while the program runs.
    // The value ends in "/", so file names are appended to it directly.
    std::string Plant() { return Values().PlantFolder; }
    // Registers the scene before the click, since the dialog runs modally inside that click. Each
    // scene here closes the dialog itself with OK, Cancel or Esc. The shown flag fails a test
    // whose click opens nothing; without it the scene's expectations would be skipped unnoticed.
    void WithDialog(const std::function<void(ui::TPlantDialog&)>& scene) {
        bool shown = false;
        host.WhenModal("PlantDialog", [&](toolkit::Form& form) {
            shown = true;
            // The cast to a reference throws std::bad_cast for a form of another type, so a scene
            // cannot run on the wrong dialog.
            scene(dynamic_cast<ui::TPlantDialog&>(form));
        });
        host.Click(*checks->PlantButton);
        EXPECT_TRUE(shown);
    }
    // Takes the raw bytes, so that a file written again in another format shows up even if it
    // parses to the same plant.
    os::PlantTexts OnDisk() {
        return {FileBytes(Plant() + "dies.csv"), FileBytes(Plant() + "wires.csv"),
                FileBytes(Plant() + "plant.json")};
    }
    // Finds the check by its first column and returns the last one. "(none)" means that no row has
    // the name, which keeps a missing check apart from one with an empty result.
    std::string CheckResult(const std::string& name) {
        for (const auto& row : checks->CheckGrid->Rows()) {
            if (row.at(0) == name) {
                return row.back();
            }
        }
        return "(none)";
    }
    ui::TConductorChecks* checks = nullptr;
};

TEST_F(PlantDialogTest, ShowsThePlantAndWritesBackExactlyWhatWasEdited) {
    os::WritePlant(Plant(), NorthWorks());
    const os::PlantTexts before = OnDisk();
    WithDialog([&](ui::TPlantDialog& dialog) {
        EXPECT_EQ(dialog.NameEdit->Text(), "North works");
        EXPECT_EQ(dialog.FillEdit->Text(), "0.88–0.94");
        EXPECT_EQ(dialog.CoverageEdit->Text(), "90–100");
        EXPECT_EQ(dialog.ReductionEdit->Text(), "1–12");
        EXPECT_EQ(dialog.WireSizesEdit->Text(), "2");
        EXPECT_EQ(dialog.CagesEdit->Text(), "6, 12, 18, 24, 30");
        EXPECT_EQ(dialog.CuPriceEdit->Text(), "9.1");
        EXPECT_EQ(dialog.CuCoatedPriceEdit->Text(), "");
        EXPECT_EQ(dialog.CurrencyEdit->Text(), "EUR");
        EXPECT_EQ(Rows(*dialog.DieGrid),
                  (std::vector<std::vector<std::string>>{{"7.25", "1", "D-0725", ""},
                                                         {"11.3", "2", "D-1130", "shelf 3"},
                                                         {"11.4", "0", "", ""}}));
        EXPECT_EQ(Rows(*dialog.WireGrid), (std::vector<std::vector<std::string>>{
                                              {"cu", "2.5", ""}, {"cu", "2.6", "fine"}}));
        // OK with no edit must give back identical bytes, so the texts shown above have to survive
        // being read again, such as "90–100" for two limits.
        dialog.OkButton->Click();
    });
    EXPECT_EQ(OnDisk().dies, before.dies) << "nothing edited, nothing changed";
    EXPECT_EQ(OnDisk().wires, before.wires);
    EXPECT_EQ(OnDisk().plant, before.plant);

    WithDialog([&](ui::TPlantDialog& dialog) {
        // Puts the caret behind the last character, so that the typing appends to "North works"
        // instead of landing inside it.
        dialog.NameEdit->SetSelStart(static_cast<int>(dialog.NameEdit->Text().size()));
        TypeInto(dialog.NameEdit, " (hall 2)");
        // Nothing before the dash means no lower limit: fill_min is expected to be unset and
        // fill_max to be 0.95. The cages below are entered out of order and come back as 6, 12,
        // 18.
        dialog.FillEdit->SetText("–0.95");
        dialog.CagesEdit->SetText("18, 6, 12");
        dialog.CuCoatedPriceEdit->SetText("9.4");
        // Rows count from 0, so this is the 11.3 die. Choosing it loads its values into the edits,
        // and later typing in them changes that row.
        dialog.DieGrid->RowChosenByUser(1);
        EXPECT_EQ(dialog.BoreEdit->Text(), "11.3");
        // Selects the old "2" first, so that typing replaces it and the count becomes 5, not a
        // number of two digits.
        dialog.CountEdit->SelectAll();
        TypeInto(dialog.CountEdit, "5");
        dialog.WireGrid->RowChosenByUser(0);
        dialog.MaterialList->ChosenByUser(2);
        dialog.OkButton->Click();
        EXPECT_TRUE(dialog.Written());
    });
    cc::Plant edited = NorthWorks();
    edited.name = "North works (hall 2)";
    edited.limits.fill_min.reset();
    edited.limits.fill_max = 0.95;
    edited.cages = {6, 12, 18};
    edited.prices.cu_coated = 9.4;
    edited.dies[1].count = 5;
    edited.wires[0].material = cc::Material::Aluminium;
    // Compares the whole plant, so a field that no edit touched but that changed on the way also
    // fails the test.
    EXPECT_EQ(os::ReadPlant(Plant()).plant, edited);
}

TEST_F(PlantDialogTest, AddsAndRemovesDiesAndWiresAndNamesARowItCannotRead) {
    os::WritePlant(Plant(), NorthWorks());
    WithDialog([&](ui::TPlantDialog& dialog) {
        host.Click(*dialog.AddDieButton);
        EXPECT_EQ(dialog.ActiveControl(), dialog.BoreEdit);
        // Three dies stand at indexes 0 to 2, so the new one is chosen at index 3. The message
        // below counts from 1 and calls it row 4.
        EXPECT_EQ(dialog.DieGrid->ChosenRow(), 3);
        dialog.OkButton->Click();
        EXPECT_EQ(dialog.ProblemLabel->Caption(), "Not written:\nDies in stock, row 4: no bore");
        EXPECT_FALSE(dialog.Written());
        // The refused OK left the dialog open with the new row still chosen, so the bore goes
        // there. It must be typed before another row is chosen.
        TypeInto(dialog.BoreEdit, "12.05");
        dialog.DieGrid->RowChosenByUser(0);
        host.Click(*dialog.RemoveDieButton);
        // Chooses the wire with the note "fine" before adding, and the new wire is expected
        // without a note: it does not inherit that text.
        dialog.WireGrid->RowChosenByUser(1);
        host.Click(*dialog.AddWireButton);
        TypeInto(dialog.DiameterEdit, "3.1");
        dialog.WireGrid->RowChosenByUser(0);
        host.Click(*dialog.RemoveWireButton);
        dialog.OkButton->Click();
        EXPECT_TRUE(dialog.Written());
    });
    const cc::Plant written = *os::ReadPlant(Plant()).plant;
    // The 12.05 die was given no count, yet is expected with 1, the count a new row starts with.
    // The removed 7.25 die is gone and the others keep their order.
    EXPECT_EQ(written.dies,
              (std::vector<cc::StockDie>{
                  {11.3, 2, "D-1130", "shelf 3"}, {11.4, 0, "", ""}, {12.05, 1, "", ""}}));
    EXPECT_EQ(written.wires, (std::vector<cc::DrawnWire>{{cc::Material::Copper, 2.6, "fine"},
                                                         {cc::Material::Copper, 3.1, ""}}));
}

// The export's columns in its own order and names, a bore with a decimal comma, and a row
// whose bore is no number, named by its row in the export.
TEST_F(PlantDialogTest, ImportsADieShopsExportThroughAColumnMapping) {
    os::WritePlant(Plant(), NorthWorks());
    const std::string export_ = folder.Path() + "export.csv";
    WriteFileBytes(export_,
                   "Tool no.;Qty;Diameter;Remark\r\nT-1;3;11,40;new\r\nT-2;1;11.6x;\r\n"
                   "T-3;2;12.50;\r\n");
    // Both handlers are in place before the plant dialog opens, because the file choice and the
    // mapping dialog run nested inside the Import click.
    host.WhenOpenDialog([&](toolkit::OpenDialog&) { return std::optional<std::string>(export_); });
    bool mapped = false;
    host.WhenModal("PlantImportDialog", [&](toolkit::Form& form) {
        mapped = true;
        auto& import = dynamic_cast<ui::TPlantImportDialog&>(form);
        // Columns are numbered from 1 and entry 0 stands for no column. Choosing 4 below therefore
        // takes Remark as the id, and choosing 0 leaves the notes empty.
        EXPECT_EQ(import.BoreList->ChosenText(), "3: Diameter") << "guessed from the header";
        // The user maps the columns themselves: the id from the remark, no note.
        import.IdList->ChosenByUser(4);
        import.NoteList->ChosenByUser(0);
        // The preview already holds the values as read: "11,40" becomes 11.4 and "12.50" becomes
        // 12.5. The row that cannot be read is left out here and listed as a problem instead.
        EXPECT_EQ(Rows(*import.PreviewGrid), (std::vector<std::vector<std::string>>{
                                                 {"11.4", "3", "new", ""}, {"12.5", "2", "", ""}}));
        // The header is row 1 of the export, so T-1 is row 2 and T-2, with the bad bore, is row 3.
        EXPECT_EQ(
            Rows(*import.ProblemGrid),
            (std::vector<std::vector<std::string>>{{"row 3: the bore \"11.6x\" is no number"}}));
        host.Click(*import.ImportButton);
    });
    WithDialog([&](ui::TPlantDialog& dialog) {
        host.Click(*dialog.ImportButton);
        // The import merges by bore. The 11.4 die was in stock with count 0 and takes count 3 and
        // the new id, 12.5 is appended, and the two dies missing from the export stay: 3 + 2 - 1 =
        // 4 rows.
        EXPECT_EQ(Rows(*dialog.DieGrid),
                  (std::vector<std::vector<std::string>>{{"7.25", "1", "D-0725", ""},
                                                         {"11.3", "2", "D-1130", "shelf 3"},
                                                         {"11.4", "3", "new", ""},
                                                         {"12.5", "2", "", ""}}));
        dialog.OkButton->Click();
    });
    EXPECT_TRUE(mapped);
    EXPECT_EQ(os::ReadPlant(Plant()).plant->dies.size(), 4u);
}

// Another engineer saves while the dialog is open: it says so, OK keeps their files, Reload
// shows them; OK after being told writes over them.
TEST_F(PlantDialogTest, NeverWritesOverAChangeOnDiskWithoutSayingSo) {
    os::WritePlant(Plant(), NorthWorks());
    cc::Plant theirs = NorthWorks();
    theirs.name = "North works, saved by Ann";
    WithDialog([&](ui::TPlantDialog& dialog) {
        dialog.NameEdit->SetText("Mine");
        os::WritePlant(Plant(), theirs);
        // Lets time pass without touching a control, so the dialog has to notice the change by
        // itself.
        host.Advance(2100);
        // rfind with position 0 finds the text at the very start or not at all, so the rest of the
        // caption may be worded freely.
        EXPECT_EQ(dialog.NoticeLabel->Caption().rfind(
                      "The plant's files were changed by someone else.", 0),
                  0u);
        EXPECT_TRUE(dialog.ReloadButton->Visible());
        // The notice that came with time does not count as consent: this first OK still refuses.
        dialog.OkButton->Click();
        EXPECT_FALSE(dialog.Written());
        EXPECT_EQ(os::ReadPlant(Plant()).plant->name, theirs.name) << "their change stays";
        host.KeyDown(dialog, keys::F5);
        EXPECT_EQ(dialog.NameEdit->Text(), theirs.name);
        EXPECT_FALSE(dialog.ReloadButton->Visible());
        dialog.NameEdit->SetText("Mine after all");
        // No time passes between this write and the click, so OK itself is the first to find the
        // change. It refuses once and tells, and the second click is taken as the decision to
        // overwrite.
        os::WritePlant(Plant(), NorthWorks());
        dialog.OkButton->Click();
        EXPECT_FALSE(dialog.Written()) << "a change OK itself found is told first";
        dialog.OkButton->Click();
        EXPECT_TRUE(dialog.Written());
    });
    EXPECT_EQ(os::ReadPlant(Plant()).plant->name, "Mine after all");
}

// A link in the place of any one file: the error box, the dialog open with the edits, and
// none of the three written. Cancel then leaves them as they are.
TEST_F(PlantDialogTest, ALinkInThePlaceOfOneFileLeavesAllThreeUntouched) {
    os::WritePlant(Plant(), NorthWorks());
    const std::string elsewhere = folder.Path() + "elsewhere.json";
    WriteFileBytes(elsewhere, "kept");
    const std::string json = Plant() + "plant.json";
    const os::PlantTexts before = OnDisk();
    // The old file has to go first, since create_symlink fails on a path that exists.
    fs::remove(json);
    fs::create_symlink(elsewhere, json);
    // Announces the one box this test provokes; the fixture fails a test on boxes it did not
    // expect.
    expectedErrorBoxes = 1;
    WithDialog([&](ui::TPlantDialog& dialog) {
        dialog.NameEdit->SetText("Edited");
        // Removing a die makes dies.csv due for a change too. Its unchanged bytes below then prove
        // that writing was held back, not that there was nothing to write.
        dialog.DieGrid->RowChosenByUser(0);
        host.Click(*dialog.RemoveDieButton);
        dialog.OkButton->Click();
        EXPECT_FALSE(dialog.Written());
        EXPECT_TRUE(dialog.Modal()) << "still open";
        EXPECT_EQ(dialog.NameEdit->Text(), "Edited");
        host.KeyDown(dialog, keys::Escape);
    });
    ASSERT_EQ(host.ErrorBoxes().size(), 1u);
    EXPECT_EQ(host.ErrorBoxes()[0], "Plant: Cannot create file " + json);
    EXPECT_EQ(FileBytes(Plant() + "dies.csv"), before.dies);
    EXPECT_EQ(FileBytes(Plant() + "wires.csv"), before.wires);
    // The link is neither replaced by a regular file nor written through to its target.
    EXPECT_TRUE(fs::is_symlink(json));
    EXPECT_EQ(FileBytes(elsewhere), "kept");
}

TEST_F(PlantDialogTest, TheChecksFollowWhatOkWrote) {
    for (const auto& [field, text] : std::vector<std::pair<int, const char*>>{{core::bd1, "7.25"},
                                                                              {core::wd1, "2.60"},
                                                                              {core::n1, "7"},
                                                                              {core::bd2, "11.53"},
                                                                              {core::wd2, "2.50"},
                                                                              {core::n2, "12"}}) {
        TypeInto(Compact1().CalculationFields()[field], text);
    }
    // Lets the calculation take in the typed fields before the checks are asked about them.
    Tick();
    os::WritePlant(Plant(), NorthWorks());
    // The plant is on disk by now, but Cancel must not make the checks take it up.
    WithDialog([](ui::TPlantDialog& dialog) { dialog.CancelButton->Click(); });
    EXPECT_EQ(CheckResult("die in stock"), "(none)") << "no plant when the window was built";
    WithDialog([&](ui::TPlantDialog& dialog) {
        host.Click(*dialog.AddDieButton);
        // The second die, 11.53, is missing from the stock of 7.25, 11.3 and 11.4, so the check
        // can pass only with this row. No Tick follows OK, so the checks must be brought up to
        // date by OK itself.
        TypeInto(dialog.BoreEdit, "11.53");
        dialog.OkButton->Click();
    });
    EXPECT_EQ(CheckResult("die in stock"), "PASS");
}

// Plant folder…: the folder chosen is read at once and kept for the next start.
TEST_F(PlantDialogTest, PlantFolderIsChosenReadAndKept) {
    const std::string shared = folder.Path() + "Shared plant";
    cc::Plant plant = NorthWorks();
    plant.name = "Shared";
    os::WritePlant(shared, plant);
    host.WhenOpenDialog([&](toolkit::OpenDialog& dialog) {
        EXPECT_TRUE(dialog.ChoosesFolder);
        return std::optional<std::string>(shared);
    });
    host.Click(*checks->PlantFolderButton);
    // The folder was chosen without a final "/". The running program adds it, the kept choice
    // stores the path as chosen, and the next start adds it again.
    EXPECT_EQ(Values().PlantFolder, shared + "/");
    EXPECT_EQ(os::ReadPlantFolderChoice(DataFolder()), shared);
    EXPECT_EQ(os::PlantFolderAtStart(std::nullopt, DataFolder()), shared + "/");
    WithDialog([](ui::TPlantDialog& dialog) {
        EXPECT_EQ(dialog.NameEdit->Text(), "Shared");
        dialog.CancelButton->Click();
    });
}

// Every control that takes the focus is named for a screen reader without "&", and has an
// access key of its own (its caption's or its label's) that no other control of the window has;
// OK, Cancel and Reload answer Enter, Esc and F5 instead.
TEST_F(PlantDialogTest, EveryControlHasANameAndAnAccessKeyOfItsOwn) {
    // Works in two passes: the first collects the access letters and the control each one leads
    // to, the second holds the focusable controls against that result. A label may come before or
    // after its control, so one pass would not do.
    const auto check = [](const toolkit::Form& form, const std::set<std::string>& keyless) {
        // Inside the lambda this map hides the namespace alias of the same name.
        std::map<int, std::string> keys;
        std::map<const toolkit::Control*, int> keyOf;
        for (const auto& component : form.Components()) {
            int letter = 0;
            const toolkit::Control* target = nullptr;
            if (const auto* label = dynamic_cast<const toolkit::Label*>(component.get())) {
                // A label's letter counts only if the label leads to a control; the letter then
                // belongs to that control, not to the label.
                letter = label->FocusControl() ? toolkit::MarkedLetter(label->Caption()) : 0;
                target = label->FocusControl();
            } else if (const auto* button = dynamic_cast<const toolkit::Button*>(component.get())) {
                letter = toolkit::MarkedLetter(button->Caption());
                target = button;
            }
            if (letter != 0) {
                // emplace refuses a letter already taken and leaves the first owner in the map,
                // which is how the message can name both.
                EXPECT_TRUE(keys.emplace(letter, component->Name()).second)
                    << form.Name() << ": " << component->Name() << " takes Alt+"
                    << static_cast<char>(letter) << " of " << keys[letter];
                keyOf[target] = letter;
            }
        }
        for (const auto& component : form.Components()) {
            const auto* control = dynamic_cast<const toolkit::Control*>(component.get());
            if (!control || !control->CanFocus()) {
                continue;
            }
            const std::string name = control->AccessibleName();
            EXPECT_FALSE(name.empty()) << control->Name();
            EXPECT_EQ(name.find('&'), std::string::npos) << control->Name() << ": " << name;
            // The != is an exclusive or: a focusable control either has a key or is listed as
            // keyless. A control that gains a key must therefore leave the list, and a new one
            // without a key must join it.
            EXPECT_TRUE(keyOf.contains(control) != keyless.contains(control->Name()))
                << form.Name() << ": " << control->Name();
        }
    };
    check(*checks, {"StandardList",
                    "MaterialList",
                    "CompactionList",
                    "NominalList",
                    "KEdit",
                    "MeasuredEdit",
                    "CelsiusEdit",
                    "FillMinEdit",
                    "FillMaxEdit",
                    "ReductionEdit",
                    "TargetDiameterEdit",
                    "TargetMassEdit",
                    "MassToleranceEdit",
                    "DescriptionEdit",
                    "CalcNoEdit",
                    "RevisionEdit",
                    "PreparedEdit",
                    "CheckedEdit",
                    "DieGrid",
                    "ConductorGrid",
                    "CheckGrid",
                    "LayerGrid",
                    "WarningGrid"});
    WithDialog([&](ui::TPlantDialog& dialog) {
        check(dialog, {"OkButton", "CancelButton", "ReloadButton"});
        const std::string export_ = folder.Path() + "export.csv";
        WriteFileBytes(export_, "bore,count\r\n11.4,1\r\n");
        host.WhenOpenDialog(
            [&](toolkit::OpenDialog&) { return std::optional<std::string>(export_); });
        host.WhenModal("PlantImportDialog", [&](toolkit::Form& import) {
            check(import, {"CancelButton"});
            import.Close();
        });
        host.Click(*dialog.ImportButton);
        dialog.CancelButton->Click();
    });
}

}  // namespace
