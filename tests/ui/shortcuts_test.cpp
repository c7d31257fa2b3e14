// The table of keyboard shortcuts that the user guide lists, against what the windows bind:
// each line of the table has a check that presses its keys and sees their effect, and every
// access key that a window's captions mark has its line.

#include "ui/shortcuts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/os/plant_folder.h"
#include "platform/toolkit/access_marks.h"
#include "tests/ui/program_fixture.h"
#include "ui/calculator/command_launcher.h"
#include "ui/conductor/checks_window.h"
#include "ui/conductor/planner_dialog.h"
#include "ui/conductor/plant_dialog.h"

namespace {

namespace keys = toolkit::keys;
using testing_support::FakeSystem;

// The marked buttons of a window, in creation order: their letter and caption as it reads.
using Marks = std::vector<std::pair<char, std::string>>;

// Walks the components in the order the form holds them, which both tests rely on when several
// buttons mark one letter. Only buttons are taken: the cast gives null for other components, and a
// button whose caption marks no letter yields 0 and is skipped.
Marks MarksOf(const toolkit::Form& form) {
    Marks marks;
    for (const auto& component : form.Components()) {
        if (const auto* button = dynamic_cast<const toolkit::Button*>(component.get())) {
            if (const int letter = toolkit::MarkedLetter(button->Caption())) {
                marks.emplace_back(static_cast<char>(letter),
                                   toolkit::WithoutAccessMarks(button->Caption()));
            }
        }
    }
    return marks;
}

// Keeps the checks as maps from a line's text, such as "F3 | conductor checks window", to a
// function that presses the keys. The helpers open a window or dialog, act in it through a
// responder given to the host beforehand, and note in a flag that it was really shown. The
// functions reach the program through the fixture when they run, so they work on whichever program
// Restart started last.
class ShortcutsTest : public testing_support::ProgramTest {
  protected:
    // A fresh program for each check, since some end it.
    void Restart() {
        Start();
        SettleStart();
        // What the start itself launched or opened is forgotten, so that a check can compare these
        // lists whole or by their exact length.
        system.started.clear();
        system.opened.clear();
    }

    // Esc or Enter in each window closes it: a modal window nobody closes fails the test.
    void KeyClosesModal(int key, const std::vector<toolkit::Form*>& forms) {
        for (toolkit::Form* form : forms) {
            // Without this flag a form that never appeared would pass, since it is not visible
            // afterwards either.
            bool shown = false;
            // The responder is given before the form is shown, because it runs inside the showing
            // and its key press is what ends it.
            host.WhenModal(form->Name(), [&](toolkit::Form& modal) {
                shown = true;
                host.PressKey(modal, key);
            });
            // The error dialog is opened by reporting an error, which gives it a title and a
            // message; the other forms are simply shown.
            if (form == &ErrorDialog()) {
                ErrorDialog().Report("ERROR OPENING FILE", "File does not meet required format");
            } else {
                form->ShowModal();
            }
            EXPECT_TRUE(shown) << form->Name();
            EXPECT_FALSE(form->Visible()) << form->Name();
        }
    }

    // The focus after the key, pressed with the focus on the given field.
    toolkit::Control* FocusAfter(toolkit::Edit& from, int key, toolkit::ShiftState shift) {
        // The click puts the focus on the starting field. The key then goes to the window, not to
        // the field, and the window's active control tells where the focus went.
        host.Click(from);
        host.PressKey(Compact1(), key, shift);
        return Compact1().ActiveControl();
    }

    // Tells whether the key brought up a context menu. The empty optional names no item, so
    // nothing is chosen from the menu.
    bool OpensMenu(int key, toolkit::ShiftState shift) {
        bool shown = false;
        host.WhenContextMenu([&](const headless::HeadlessHost::ShownMenu&) {
            shown = true;
            return std::optional<int>{};
        });
        host.Click(*Compact1().bd1);
        host.PressKey(Compact1(), key, shift);
        return shown;
    }

    // The window is asked for only after F3 has been pressed, since that key opens it.
    ui::TConductorChecks& OpenChecks() {
        host.PressKey(Compact1(), keys::F3);
        return *program->ConductorChecks();
    }

    // The checks window's keys, each pressed in the open window.
    std::map<std::string, std::function<void()>> ChecksWindowChecks() {
        // Nothing is pressed while the map is built; the functions run later, after a Restart. So
        // each looks up its windows in its own body: a window fetched out here would belong to the
        // program before.
        return {
            {"F3 | calculation window, panel",
             [&] {
                 EXPECT_TRUE(OpenChecks().Visible());
                 // Esc hides the window between the two presses; otherwise the second expectation
                 // would hold from the first F3, whatever the panel's key did.
                 host.PressKey(*program->ConductorChecks(), keys::Escape);
                 host.PressKey(AdjForm(), keys::F3);
                 EXPECT_TRUE(program->ConductorChecks()->Visible());
             }},
            {"F1 | conductor checks window",
             [&] {
                 // The program's own guide, even beside a guide of the data folder.
                 testing_support::WriteFileBytes(ui::DataFolderGuideFile(Values()), "%PDF");
                 host.PressKey(OpenChecks(), keys::F1);
                 EXPECT_EQ(system.opened,
                           (std::vector<os::Arguments>{{"xdg-open", Values().ProgramGuideFile}}));
                 EXPECT_EQ(system.started, std::vector<FakeSystem::Started>{});
             }},
            {"F3 | conductor checks window",
             [&] {
                 ui::TConductorChecks& checks = OpenChecks();
                 // The calculation window is made active first, so that F3 has something to
                 // change: with the checks window still active the expectation would hold without
                 // the key.
                 App().Activate(Compact1());
                 host.PressKey(checks, keys::F3);
                 EXPECT_EQ(App().ActiveForm(), &checks);
             }},
            {"Esc | conductor checks window",
             [&] {
                 ui::TConductorChecks& checks = OpenChecks();
                 host.PressKey(checks, keys::Escape);
                 EXPECT_FALSE(checks.Visible());
                 // Esc here closes this window alone, while in the calculation window and the
                 // panel it ends the program.
                 EXPECT_FALSE(App().Terminated());
             }},
            {"Ctrl+C | conductor checks window",
             [&] {
                 ui::TConductorChecks& checks = OpenChecks();
                 host.PressKey(checks, 'C', {.ctrl = true});
                 EXPECT_EQ(host.Clipboard(), checks.TablesText());
             }},
            {"Ctrl+S | conductor checks window",
             [&] {
                 bool asked = false;
                 host.WhenSaveDialog([&](const toolkit::SaveRequest&) {
                     asked = true;
                     // No path is the answer of a cancelled dialog, so the check sees the question
                     // asked without a sheet being written.
                     return std::optional<std::string>{};
                 });
                 host.PressKey(OpenChecks(), 'S', {.ctrl = true});
                 EXPECT_TRUE(asked);
             }},
            {"Ctrl+P | conductor checks window",
             [&] {
                 bool asked = false;
                 host.WhenPrintDialog([&](const core::drawing::Drawing&, const std::string&) {
                     asked = true;
                     return false;
                 });
                 host.PressKey(OpenChecks(), 'P', {.ctrl = true});
                 EXPECT_TRUE(asked);
             }},
        };
    }

    // Presses the keys in the planner's dialog, opened from the checks window: the last
    // must close it, since a modal window nobody closes fails the test.
    void PressInPlannerDialog(const std::vector<std::pair<int, toolkit::ShiftState>>& presses) {
        host.PressKey(Compact1(), keys::F3);
        bool shown = false;
        host.WhenModal("PlannerDialog", [&](toolkit::Form& dialog) {
            shown = true;
            for (const auto& [key, shift] : presses) {
                host.PressKey(dialog, key, shift);
            }
        });
        // The click shows the dialog, and the responder above presses the keys in their order
        // before the click returns. What the keys did can therefore be checked as soon as this
        // method is back.
        program->ConductorChecks()->PlanButton->Click();
        EXPECT_TRUE(shown);
    }

    // Opens the plant dialog over a plant folder of one die and lets the scene act on it.
    void InPlantDialog(const std::function<void(toolkit::Form&)>& scene) {
        conductor::Plant plant;
        plant.name = "Works";
        plant.dies = {{7.25, 1, "", ""}};
        // Written before the dialog opens, so that its name field starts as "Works", the name the
        // Esc and F5 checks expect to find again.
        os::WritePlant(Values().PlantFolder, plant);
        host.PressKey(Compact1(), keys::F3);
        bool shown = false;
        host.WhenModal("PlantDialog", [&](toolkit::Form& dialog) {
            shown = true;
            scene(dialog);
        });
        program->ConductorChecks()->PlantButton->Click();
        EXPECT_TRUE(shown);
    }

    // Every window's marked buttons, by the name the table gives the window.
    std::map<std::string, Marks> MarksByWindow() {
        // The names must be spelt as the table spells them, because both tests match on them. A
        // window with an Alt line in the table needs an entry here, or the first test stops at
        // that line.
        std::map<std::string, Marks> marks = {
            {"calculation window", MarksOf(Compact1())},
            {"panel", MarksOf(AdjForm())},
            {"CALCULATION CHANGED", MarksOf(AskChangesForm())},
            {"file-name dialog", MarksOf(SaveAsForm())},
            {"title dialog", MarksOf(TitleForm())},
            {"error dialog", MarksOf(ErrorDialog())},
            {"error log", MarksOf(LogForm())},
            {"viewer choice", MarksOf(BitmapOpenSelectForm())},
        };
        // The same form also asks whether to overwrite a file, so its marks are read a second time
        // while it puts that question, and kept under that question's name. Closing the form lets
        // AskOverwrite return, and only then is the map complete.
        host.WhenModal("AskChangesForm", [&](toolkit::Form& form) {
            marks["FILE ALREADY EXISTS"] = MarksOf(form);
            form.Close();
        });
        AskChangesForm().AskOverwrite();
        return marks;
    }

    // What each line of the table that is not an access key does, by its keys and windows.
    std::map<std::string, std::function<void()>> Checks() {
        // A key is the line's keys, " | " and its windows, letter for letter. A line reworded in
        // the table must be reworded here too, or its check is not found.
        return {
            {"F1 | calculation window, panel",
             [&] {
                 host.PressKey(Compact1(), keys::F1);
                 host.PressKey(AdjForm(), keys::F1);
                 // F1 in these two windows is held to launching no program and opening no
                 // document, unlike F1 in the checks window.
                 EXPECT_EQ(system.started, std::vector<FakeSystem::Started>{});
                 EXPECT_EQ(system.opened, std::vector<os::Arguments>{});
             }},
            {"F2 | calculation window, panel",
             [&] {
                 host.PressKey(Compact1(), keys::F2);
                 host.PressKey(AdjForm(), keys::F2);
                 // One opening for each of the two windows.
                 EXPECT_EQ(system.opened.size(), 2u);
             }},
            {"Ctrl+P | calculation window",
             [&] {
                 host.PressKey(Compact1(), 'P', {.ctrl = true});
                 EXPECT_TRUE(std::filesystem::exists(DataFolder() + "VIZeva.BMP"));
             }},
            {"Esc | calculation window, panel",
             [&] {
                 host.PressKey(Compact1(), keys::Escape);
                 EXPECT_TRUE(App().Terminated());
                 // The first Esc has ended the program, so the panel's Esc needs a new one;
                 // otherwise Terminated would already be true before the key.
                 Restart();
                 host.PressKey(AdjForm(), keys::Escape);
                 EXPECT_TRUE(App().Terminated());
             }},
            {"Esc | name, title and error dialogs",
             [&] {
                 KeyClosesModal(keys::Escape, {&SaveAsForm(), &TitleForm(), &ErrorDialog()});
             }},
            {"Esc | error log, viewer choice",
             [&] {
                 KeyClosesModal(keys::Escape, {&LogForm(), &BitmapOpenSelectForm()});
             }},
            {"Enter | title dialog", [&] { KeyClosesModal(keys::Enter, {&TitleForm()}); }},
            {"Tab | every window",
             [&] { EXPECT_EQ(FocusAfter(*Compact1().bd1, keys::Tab, {}), Compact1().wd1); }},
            {"Shift+Tab | every window",
             [&] {
                 // The reverse of the Tab check: from the first wire diameter back to the first
                 // bore.
                 EXPECT_EQ(FocusAfter(*Compact1().wd1, keys::Tab, {.shift = true}), Compact1().bd1);
             }},
            {"Shift+F10 | every window",
             [&] { EXPECT_TRUE(OpensMenu(keys::F10, {.shift = true})); }},
            {"Menu | every window", [&] { EXPECT_TRUE(OpensMenu(keys::Apps, {})); }},
            {"F1 | planner dialog",
             [&] {
                 // F1 leaves the dialog open, so Esc follows to close it. The single opening
                 // counted below is that of F1.
                 PressInPlannerDialog({{keys::F1, {}}, {keys::Escape, {}}});
                 EXPECT_EQ(system.opened.size(), 1u);
             }},
            {"Ctrl+C | planner dialog",
             [&] {
                 PressInPlannerDialog({{'C', {.ctrl = true}}, {keys::Escape, {}}});
                 EXPECT_TRUE(host.Clipboard().starts_with("#\tdies")) << host.Clipboard();
             }},
            {"Esc | planner dialog",
             [&] {
                 // Needs no expectation of its own: if Esc did not close the dialog, the modal
                 // window left open would fail the test.
                 PressInPlannerDialog({{keys::Escape, {}}});
             }},
            {"F1 | plant dialog",
             [&] {
                 InPlantDialog([&](toolkit::Form& dialog) {
                     host.PressKey(dialog, keys::F1);
                     host.PressKey(dialog, keys::Escape);
                 });
                 EXPECT_EQ(system.opened.size(), 1u);
             }},
            {"Enter | plant dialog",
             [&] {
                 InPlantDialog([&](toolkit::Form& dialog) {
                     dynamic_cast<ui::TPlantDialog&>(dialog).NameEdit->SetText("Renamed");
                     host.PressKey(dialog, keys::Enter);
                 });
                 // Read back from the plant folder and not from the dialog, so it shows that Enter
                 // saved the new name.
                 EXPECT_EQ(os::ReadPlant(Values().PlantFolder).plant->name, "Renamed");
             }},
            {"Esc | plant dialog",
             [&] {
                 InPlantDialog([&](toolkit::Form& dialog) {
                     dynamic_cast<ui::TPlantDialog&>(dialog).NameEdit->SetText("Renamed");
                     host.PressKey(dialog, keys::Escape);
                 });
                 // The folder still holds the name that InPlantDialog wrote, so Esc dropped the
                 // edit.
                 EXPECT_EQ(os::ReadPlant(Values().PlantFolder).plant->name, "Works");
             }},
            {"F5 | plant dialog",
             [&] {
                 InPlantDialog([&](toolkit::Form& form) {
                     auto& dialog = dynamic_cast<ui::TPlantDialog&>(form);
                     conductor::Plant theirs;
                     theirs.name = "Theirs";
                     // Another plant is written under the open dialog. The first F5 changes
                     // nothing and the field still reads "Works". The click on OK then meets the
                     // changed folder and leaves the dialog open, and after that the second F5
                     // loads "Theirs".
                     os::WritePlant(Values().PlantFolder, theirs);
                     host.PressKey(dialog, keys::F5);
                     EXPECT_EQ(dialog.NameEdit->Text(), "Works") << "nothing told yet";
                     dialog.OkButton->Click();
                     host.PressKey(dialog, keys::F5);
                     EXPECT_EQ(dialog.NameEdit->Text(), "Theirs");
                     host.PressKey(dialog, keys::Escape);
                 });
             }},
        };
    }
};

TEST_F(ShortcutsTest, EveryLineOfTheTableDoesWhatItSays) {
    std::map<std::string, std::function<void()>> checks = Checks();
    // Merging moves over only entries whose text is not there yet. A line given in both maps would
    // keep the check from Checks and silently lose the other.
    checks.merge(ChecksWindowChecks());
    // Holds copies of letters and captions, so the Restarts in the loop do not affect it.
    const std::map<std::string, Marks> marks = MarksByWindow();
    for (const ui::Shortcut& shortcut : ui::Shortcuts()) {
        const std::string line = std::string(shortcut.keys) + " | " + std::string(shortcut.where);
        SCOPED_TRACE(line);
        // "Alt+" and one letter make five characters, with the letter at index 4: "Alt+P" gives
        // 'P'. A longer name such as "Alt+F4" is not an access key and would need a check in the
        // map.
        if (shortcut.keys.starts_with("Alt+") && shortcut.keys.size() == 5) {
            // Alt and a letter press the first button whose caption marks the letter.
            ASSERT_TRUE(marks.contains(std::string(shortcut.where)));
            const Marks& window = marks.at(std::string(shortcut.where));
            const auto first = std::find_if(window.begin(), window.end(), [&](const auto& mark) {
                return mark.first == shortcut.keys[4];
            });
            // Stops the test before the end iterator could be read on the next line.
            ASSERT_NE(first, window.end());
            EXPECT_EQ(first->second, shortcut.what);
            // Access keys are checked by caption alone; no key is pressed and no program restarted
            // for them.
            continue;
        }
        const auto check = checks.find(line);
        ASSERT_NE(check, checks.end()) << "a line of the table without a check";
        // Comes just before the check, so that windows, focus and launched programs left by the
        // previous line cannot decide this one.
        Restart();
        check->second();
    }
}

// Goes the other way from the test above, from the windows to the table, and so finds a marked
// button that the table leaves out.
TEST_F(ShortcutsTest, EveryMarkedAccessKeyHasItsLine) {
    for (const auto& [where, window] : MarksByWindow()) {
        // Letters already met in this window. It starts empty for the next one, since two windows
        // may use the same letter.
        std::string letters;
        for (const auto& [letter, caption] : window) {
            if (letters.find(letter) != std::string::npos) {
                continue;  // Alt presses the first button that marks the letter
            }
            letters += letter;
            const std::string keys = std::string("Alt+") + letter;
            // Kept in a variable so that the begin and end of the search belong to the same
            // sequence.
            const auto shortcuts = ui::Shortcuts();
            const bool listed =
                std::any_of(shortcuts.begin(), shortcuts.end(), [&](const ui::Shortcut& s) {
                    return s.keys == keys && s.where == where && s.what == caption;
                });
            // Does not stop the test, so one run names all the access keys that lack a line.
            EXPECT_TRUE(listed) << keys << " | " << where << " | " << caption;
        }
    }
}

}  // namespace
