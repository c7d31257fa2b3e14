// The keyboard's menus: the Menu key and Shift+F10 offer what the right button does on a
// control, and an Esc whose press went elsewhere (a menu, the open dialog) ends nothing.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/ui/program_fixture.h"

namespace {

using headless::HeadlessHost;
using testing_support::ProgramTest;
using toolkit::MenuItem;
namespace keys = toolkit::keys;

// Opens menus from the keyboard through the headless host and compares them with what each control
// should offer, then chooses entries and checks their effect on the other windows. OpenMenu
// carries most tests: it focuses a control, leaves an answer with the host for the menu about to
// open, presses the key and returns what was shown. Answers for menus and dialogs must be in place
// before the key press, because everything the choice sets off runs inside it. The last test sends
// key releases alone, to tell a stray Esc from a full one.
constexpr toolkit::ShiftState kShift{.shift = true};

class KeyboardMenuTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SettleStart();
    }
    // Opens the focused control's menu with the key and chooses its first item, or closes it.
    HeadlessHost::ShownMenu OpenMenu(toolkit::Form& form, toolkit::Control* focus,
                                     bool chooseFirst = true, int key = keys::Apps,
                                     toolkit::ShiftState shift = {}) {
        form.SetActiveControl(focus);
        HeadlessHost::ShownMenu shown;
        // The answer is the index of the chosen item, and no value closes the menu without a
        // choice. If no menu opens, `shown` stays empty, so a comparison with expected items
        // fails.
        host.WhenContextMenu([&](const HeadlessHost::ShownMenu& menu) -> std::optional<int> {
            shown = menu;
            return chooseFirst ? std::optional<int>(0) : std::nullopt;
        });
        host.PressKey(form, key, shift);
        return shown;
    }
    void FillEveryField() {
        for (toolkit::Edit* field : Compact1().CalculationFields()) {
            field->SetText("7");
        }
    }
};

TEST_F(KeyboardMenuTest, EachControlOffersItsRightButtonActionThenItsEditActions) {
    ui::TCompact1& w = Compact1();
    ui::TAdjForm& p = AdjForm();
    // Fill is enabled only where there is a value to copy: wd1 has one now, while wd4 stays empty
    // and shows the same entry disabled.
    w.wd1->SetText("2.5");
    struct Case {
        toolkit::Form* form;
        toolkit::Control* focus;
        std::vector<MenuItem> items;
        bool editActions;
    };
    const MenuItem fill{"Fill the Dies to the Right", true};
    const MenuItem emptyLog{"Show the Error Log", false};
    for (const Case& c : {
             Case{&w, w.wd1, {fill}, true},
             Case{&w, w.wd4, {{fill.caption, false}}, true},  // nothing to fill with
             Case{&w, w.wd5, {emptyLog}, true},               // no die on its right
             Case{&w, w.bd2, {emptyLog}, true},
             Case{&w, w.cr1, {emptyLog}, true},
             Case{&w, nullptr, {emptyLog}, false},
             Case{&p, p.ClearButton, {{"Clear the Hidden Dies", true}}, false},
             Case{&p, p.PrintButton, {{"Choose the Viewer\x85", true}}, false},
         }) {
        SCOPED_TRACE(c.focus ? c.focus->Name() : c.form->Name());
        // Both ways to open the menu must give the same result: the Menu key without a modifier,
        // then F10 with Shift.
        for (const toolkit::ShiftState shift : {toolkit::ShiftState{}, kShift}) {
            const int key = shift.shift ? keys::F10 : keys::Apps;
            const HeadlessHost::ShownMenu shown = OpenMenu(*c.form, c.focus, false, key, shift);
            EXPECT_EQ(shown.form, c.form->Name());
            EXPECT_EQ(shown.control, c.focus ? c.focus->Name() : "");
            EXPECT_EQ(shown.items, c.items);
            EXPECT_EQ(shown.editActions, c.editActions);
        }
    }
    EXPECT_FALSE(App().Terminated());
}

TEST_F(KeyboardMenuTest, ControlsWithNothingToOfferOpenNoMenu) {
    ui::TAdjForm& p = AdjForm();
    for (toolkit::Control* focus :
         std::vector<toolkit::Control*>{p.RadioButton1, p.SizeSpin, p.CloseButton}) {
        SCOPED_TRACE(focus->Name());
        p.SetActiveControl(focus);
        host.PressKey(p, keys::Apps);
    }
    // No answer was left for a menu here, so one that opened would show up among the host's
    // failures.
    EXPECT_TRUE(host.Failures().empty()) << "no menu was shown";
    EXPECT_FALSE(App().Terminated());
}

TEST_F(KeyboardMenuTest, ANameFieldOffersItsEditActionsOnly) {
    host.WhenModal("SaveAsForm", [&](toolkit::Form& shown) {
        const HeadlessHost::ShownMenu menu =
            OpenMenu(shown, SaveAsForm().TitleEdit, false, keys::F10, kShift);
        EXPECT_TRUE(menu.items.empty());
        EXPECT_TRUE(menu.editActions);
        host.Click(*SaveAsForm().CancelButton);
    });
    SaveAsForm().ShowModal();
}

TEST_F(KeyboardMenuTest, FillTheDiesToTheRightCopiesTheWireDiameter) {
    ui::TCompact1& w = Compact1();
    w.wd2->SetText("1.8");
    OpenMenu(w, w.wd2, true, keys::F10, kShift);
    // The copy starts at the focused column and goes right, so wd1, on the left of wd2, stays
    // empty.
    EXPECT_EQ(w.wd1->Text(), "");
    for (const toolkit::Edit* wire : {w.wd2, w.wd3, w.wd4, w.wd5}) {
        EXPECT_EQ(wire->Text(), "1.8") << wire->Name();
    }
}

TEST_F(KeyboardMenuTest, ShowTheErrorLogOpensTheLogOnceItHoldsALine) {
    ui::TCompact1& w = Compact1();
    OpenMenu(w, w.n3);  // its entry is disabled: nothing opens
    LogForm().LogMemo->AddLine("Saved Current.DAT");
    // The checks inside a dialog's handler prove nothing if the dialog never opens; the flag makes
    // its opening part of the test.
    bool shown = false;
    host.WhenModal("LogForm", [&](toolkit::Form& log) {
        shown = true;
        log.Close();
    });
    OpenMenu(w, w.n3);
    EXPECT_TRUE(shown);
}

TEST_F(KeyboardMenuTest, ClearTheHiddenDiesEmptiesOnlyTheColumnsBeyondTheEdge) {
    // With this button chosen the second column is still in use and the third is the first beyond
    // the edge. All columns are filled afterwards, hidden ones too, so that the clearing has
    // something to spare and something to empty.
    host.Click(*AdjForm().RadioButton2);
    FillEveryField();
    OpenMenu(AdjForm(), AdjForm().ClearButton);
    EXPECT_EQ(Compact1().bd2->Text(), "7");
    EXPECT_EQ(Compact1().bd3->Text(), "");
    EXPECT_EQ(Compact1().n5->Text(), "");
}

TEST_F(KeyboardMenuTest, ChooseTheViewerAsksForTheViewerThenPrints) {
    // One menu choice leads through two dialogs in a row, so both handlers are set up before
    // OpenMenu. Esc closes the first one after the other viewer was picked, and the pick still
    // counts.
    host.WhenModal("BitmapOpenSelectForm", [&](toolkit::Form& dialog) {
        host.Click(*BitmapOpenSelectForm().OtherButton);
        host.PressKey(dialog, keys::Escape);
    });
    host.WhenModal("TitleForm",
                   [&](toolkit::Form& dialog) { host.PressKey(dialog, keys::Escape); });
    OpenMenu(AdjForm(), AdjForm().PrintButton);
    EXPECT_FALSE(Values().UsePaintViewer);
    EXPECT_TRUE(system.started.empty()) << "the picture is only saved";
}

// The press of these Esc keys went to a menu or to the open dialog, which closed on it; the
// release comes to the window that has the focus then.
TEST_F(KeyboardMenuTest, AnEscReleasedAfterAMenuOrTheOpenDialogClosedEndsNothing) {
    OpenMenu(Compact1(), Compact1().wd1, false);
    // Only the release is sent, as the window would get it once the menu had taken the press.
    host.KeyUp(Compact1(), keys::Escape);
    EXPECT_FALSE(App().Terminated()) << "the menu";
    host.WhenOpenDialog([](toolkit::OpenDialog&) { return std::nullopt; });
    host.Click(*AdjForm().OpenButton);
    host.KeyUp(AdjForm(), keys::Escape);
    EXPECT_FALSE(App().Terminated()) << "the open dialog";
    // Press and release now both reach the window. This shows that the checks above passed because
    // the press was missing, not because Esc has no effect here.
    host.PressKey(AdjForm(), keys::Escape);
    EXPECT_TRUE(App().Terminated()) << "an Esc of its own ends the program";
}

}  // namespace
