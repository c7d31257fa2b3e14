// The calculation's narrow view: its valid dies, the signal after a tick that changed it, and
// the notices of its files.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/ui/program_fixture.h"

namespace {

using testing_support::CalculationFile;
using testing_support::ProgramTest;
using testing_support::WriteFileBytes;

using CalculationViewTest = ProgramTest;

// Counts the calls of one listener across ticks. The counter goes 0, 0, 1, 1, 2, 2: an edit
// followed by a tick adds one, a tick with nothing new adds none, and a changed caption counts as
// a change too.
TEST_F(CalculationViewTest, TellsItsListenersOfTicksThatChangedSomethingOnly) {
    SettleStart();
    // This tick is taken before the listener is added, so that whatever the start left to
    // calculate is not counted.
    Tick();
    ui::CalculationView& view = Compact1();
    int told = 0;
    const int listener = view.AddChangeListener([&] { ++told; });
    Tick();
    EXPECT_EQ(told, 0) << "a tick that changed nothing is not told";
    TypeInto(Compact1().bd1, "7.25");
    EXPECT_EQ(told, 0) << "typing alone is told by the next tick";
    Tick();
    EXPECT_EQ(told, 1);
    Tick();
    EXPECT_EQ(told, 1);
    Compact1().SetCaption("Three");
    Tick();
    EXPECT_EQ(told, 2) << "a new caption is a new calculation's";
    // After the removal the edit and its tick still happen, so an unchanged count shows that the
    // listener is gone and not that nothing changed.
    view.RemoveChangeListener(listener);
    TypeInto(Compact1().wd1, "2.6");
    Tick();
    EXPECT_EQ(told, 2);
}

// Dies 1 and 3 are filled in completely while die 2 stays empty. The result holds die 1 alone,
// because the list stops at the gap and does not skip over it to die 3.
TEST_F(CalculationViewTest, ValidDiesEndAtTheFirstDieThatIsNotValid) {
    SettleStart();
    TypeInto(Compact1().bd1, "7.25");
    TypeInto(Compact1().wd1, "2.6");
    TypeInto(Compact1().n1, "7");
    TypeInto(Compact1().bd3, "12");
    TypeInto(Compact1().wd3, "2.5");
    TypeInto(Compact1().n3, "6");
    const auto dies = Compact1().ValidDies();
    ASSERT_EQ(dies.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(dies[0].bore_diameter_mm), 7.25f);
    EXPECT_EQ(dies[0].wires, 7);
}

// Each command that moves the calculation's own file tells it once, when it is done, and a
// save tells the file it wrote first; edits, ticks and saves that write nothing tell nothing.
TEST_F(CalculationViewTest, TellsEachChangeOfItsOwnFileOnceAndEachWrittenFile) {
    SettleStart();
    Tick();
    ui::CalculationView& view = Compact1();
    std::vector<std::string> told;
    // The data folder's path ends in its separator, so cutting off its length leaves a bare name
    // such as "Current.DAT". This works only for paths in that folder.
    const auto name = [this](const std::string& path) { return path.substr(DataFolder().size()); };
    view.AddOwnFileListener([&] { told.push_back("own " + name(view.OwnFile())); });
    view.AddWrittenListener(
        [&](const std::string& path) { told.push_back("written " + name(path)); });
    const std::string other = DataFolder() + "Other.CRC";
    testing_support::FieldTexts fields;
    fields[core::bd1] = "8";
    WriteFileBytes(other, CalculationFile(1, fields));
    const auto open = [&] {
        host.WhenOpenDialog(
            [&](toolkit::OpenDialog&) { return std::optional<std::string>(other); });
        host.Click(*AdjForm().OpenButton);
    };
    const auto saveAs = [this](const std::string& title) {
        // The answer is registered before the click, since the click is what opens the dialog.
        host.WhenModal("SaveAsForm", [this, title](toolkit::Form&) {
            SaveAsForm().TitleEdit->SetText(title);
            host.Click(*SaveAsForm().SaveButton);
        });
        host.Click(*AdjForm().SaveAsButton);
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> told;
    };
    // The steps share one program and run in order, each starting from the file and edits the one
    // before left; the Save after the new die count, for example, has something to write because
    // of that step.
    const Step steps[] = {
        {"a field edit and its tick",
         [&] {
             TypeInto(Compact1().bd1, "7.25");
             Tick();
         },
         {}},
        {"Save", [&] { host.Click(*AdjForm().SaveButton); }, {"written Current.DAT"}},
        {"Save As", [&] { saveAs("Cable"); }, {"written Cable.CRC", "own Cable.CRC"}},
        {"Save of an unchanged calculation", [&] { host.Click(*AdjForm().SaveButton); }, {}},
        {"a new die count, before which a title saved as gives way",
         [&] { host.Click(*AdjForm().RadioButton2); },
         {"own Current.DAT"}},
        {"Save", [&] { host.Click(*AdjForm().SaveButton); }, {"written Current.DAT"}},
        {"Open", open, {"own Other.CRC"}},
        {"Open of the same file", open, {}},
        {"a planned chain", [&] { view.TakePlannedChain(view.Inputs(), 1); }, {"own Current.DAT"}},
        {"the tick that applies its die count", [&] { Tick(); }, {}},
        {"Save As whose settings cannot follow the calculation",
         [&] {
             // A link where the settings would go is refused after the calculation is saved.
             WriteFileBytes(DataFolder() + "Current.DAT.conductor", R"({"format": 1})");
             std::filesystem::create_symlink(other, DataFolder() + "Linked.CRC.conductor");
             saveAs("Linked");
             // The refused settings raise one error box, which this step announces as expected.
             expectedErrorBoxes = 1;
         },
         {"own Linked.CRC"}},
    };
    for (const Step& step : steps) {
        // Cleared before each step so that only what that step told is compared.
        told.clear();
        step.act();
        EXPECT_EQ(told, step.told) << step.name;
    }
}

}  // namespace
