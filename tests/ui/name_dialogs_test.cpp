// The title dialog, the file-name dialog of Save As and the question whether to save: how they
// are laid out, which names they take, the special characters they insert, and the keys and
// clicks that answer and close them.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/ui/program_fixture.h"

namespace {

using testing_support::ProgramTest;
using toolkit::MouseButton;
using toolkit::ShiftState;
namespace keys = toolkit::keys;

// Runs the program's three modal dialogs through the headless host, with the calculation window
// standing behind them. A test passes its user actions to Show or Ask, which leave them with the
// host and then open the dialog; the actions run while it is open and have to close it, and the
// test then reads what remains in the fields and in the shared Values(). Those flags outlive a
// showing, so tests set them to the opposite of the expected result first. Most cases sit in
// tables that are run in a loop, often once for each name dialog.
constexpr ShiftState kAlt{.alt = true};
constexpr ShiftState kShift{.shift = true};

// Windows-1252 characters around the two special ones a name may hold.
const std::string kDiameter = "\xD8";
const std::string kSquare = "\xB2";
// In Windows-1252 this is the lower-case partner of the diameter sign, 0xF8 against 0xD8, the same
// distance of 0x20 as between a and A. Upper-casing by that character set would turn it into an
// allowed character.
const std::string kSmallOStroke = "\xF8";
const std::string kSmallEAcute = "\xE9";
const std::string kCube = "\xB3";
const std::string kNoBreakSpace = "\xA0";
const std::string kSoftHyphen = "\xAD";
const std::string kEnDash = "\x96";

// The three suite names below are aliases of this one fixture, so all tests share its set-up and
// helpers and the names merely group them in the test output.
class DialogTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SettleStart();  // the panel stands before any dialog opens
    }
    // Shows the dialog as its caller does; `user` acts inside it and must leave it closed.
    void Show(toolkit::Form& dialog, const std::function<void()>& user) {
        // The handler has to be in place first: ShowModal returns only once the dialog has closed,
        // so nothing after it could act inside the dialog.
        host.WhenModal(dialog.Name(), [user](toolkit::Form&) { user(); });
        dialog.ShowModal();
    }
    // Asks whether to save (or, with `overwrite`, whether to overwrite) and answers as `user`
    // does; the answer the program got.
    bool Ask(bool overwrite, const std::function<void()>& user) {
        // Both questions are asked by the same form, so one handler name serves either of them;
        // only the call below decides the wording.
        host.WhenModal("AskChangesForm", [user](toolkit::Form&) { user(); });
        return overwrite ? AskChangesForm().AskOverwrite() : AskChangesForm().AskSaveChanges();
    }

    std::vector<ui::TNameDialog*> BothNameDialogs() { return {&TitleForm(), &SaveAsForm()}; }
    // Continue in the title dialog, Save in the file-name dialog.
    toolkit::Button& Confirm(ui::TNameDialog& dialog) {
        // Told apart by address: whatever is not the title dialog is taken for the file-name
        // dialog.
        return &dialog == &TitleForm() ? *TitleForm().ContinueButton : *SaveAsForm().SaveButton;
    }
    // Clicks into the name field and types the name over whatever it held.
    void EnterName(ui::TNameDialog& dialog, const std::string& name) {
        // The typing goes to the application and not to a given field, so the field must have the
        // focus first. After a refused name the focus is on the button that was clicked.
        host.Click(*dialog.TitleEdit);
        // With everything selected the typed text replaces the old name; otherwise the names of a
        // loop would pile up in the field.
        dialog.TitleEdit->SelectAll();
        host.Type(App(), name);
    }
};

using NameDialogTest = DialogTest;
using QuestionDialogTest = DialogTest;
using DialogTimerTest = DialogTest;

// --- layouts

struct Frame {
    toolkit::Form* form;
    const char* caption;
    int left, top, clientWidth, clientHeight;
    bool closeBox, keyPreview;
};

void ExpectFrame(const Frame& f) {
    SCOPED_TRACE(f.form->Name());
    EXPECT_EQ(f.form->Caption(), f.caption);
    EXPECT_EQ(f.form->Left(), f.left);
    EXPECT_EQ(f.form->Top(), f.top);
    EXPECT_EQ(f.form->ClientWidth(), f.clientWidth);
    EXPECT_EQ(f.form->ClientHeight(), f.clientHeight);
    EXPECT_EQ(f.form->CloseBox, f.closeBox);
    EXPECT_EQ(f.form->KeyPreview, f.keyPreview);
}

// A control where the window was designed; a width, height or tab order of -1 is not checked
// (labels size themselves to their captions).
struct Placed {
    const toolkit::Control* control;
    std::string text;
    int left, top;
    int width = -1, height = -1;
    int tabOrder = -1;
};

void ExpectPlaced(const std::vector<Placed>& controls) {
    for (const Placed& p : controls) {
        SCOPED_TRACE(p.control->Name());
        // Text() serves for all kinds of control here: the content of a field as well as the
        // caption of a label or button, with the "&" that marks its access key.
        EXPECT_EQ(p.control->Text(), p.text);
        EXPECT_EQ(p.control->Left(), p.left);
        EXPECT_EQ(p.control->Top(), p.top);
        if (p.width >= 0) {
            EXPECT_EQ(p.control->Width(), p.width);
        }
        if (p.height >= 0) {
            EXPECT_EQ(p.control->Height(), p.height);
        }
        // A given tab order also demands that the control is a tab stop, since the number alone
        // would not let Tab reach it.
        if (p.tabOrder >= 0) {
            EXPECT_TRUE(p.control->TabStop());
            EXPECT_EQ(p.control->TabOrder(), p.tabOrder);
        }
    }
}

// The fonts of the special-character labels and of the error line, the same in both dialogs.
void ExpectNameDialogFonts(const ui::TNameDialog& dialog) {
    for (const toolkit::Label* special :
         {dialog.PhiLab, dialog.SqLab, dialog.CuLabel, dialog.AlLabel}) {
        SCOPED_TRACE(special->Name());
        EXPECT_TRUE(special->GetFont().bold);
        EXPECT_EQ(special->GetFont().height, 16);
    }
    EXPECT_EQ(dialog.ErrLab->GetFont().colour, toolkit::colours::Red);
    EXPECT_EQ(dialog.ErrLab->GetFont().height, 12);
}

TEST_F(NameDialogTest, TheTitleDialogIsLaidOutAsDesignedAndOpensInTheTitleField) {
    ui::TTitleForm& d = TitleForm();
    ExpectFrame({&d, "Calculation Title (Optional)", 378, 64, 391, 152, true, true});
    ExpectPlaced({
        {d.TitleEdit, "", 30, 66, 274, -1, 0},
        {d.ContinueButton, "&Continue", 317, 62, -1, -1, 1},
        {d.Label2, "Special Characters:  ", 46, 107},
        {d.ErrLab, "", 44, 129},
    });
    EXPECT_EQ(d.Label1->Caption(),
              "Optional - If desired, please enter a Title for this calculation");
    EXPECT_EQ(d.Label3->Caption(), "( A-Z, a-z, 0-9, \xD8   \xB2   +   -   _   . )");
    EXPECT_EQ(d.PhiLab->Caption(), "\xD8");
    EXPECT_EQ(d.SqLab->Caption(), "\xB2");
    EXPECT_EQ(d.CuLabel->Caption(), " Cu");
    EXPECT_EQ(d.AlLabel->Caption(), " Al");
    EXPECT_EQ(d.PhiLab->Left(), 180);
    EXPECT_EQ(d.SqLab->Left(), 208);
    EXPECT_EQ(d.CuLabel->Left(), 229);
    EXPECT_EQ(d.AlLabel->Left(), 269);
    ExpectNameDialogFonts(d);
    // Focus and tab sequence are those of the open dialog, so they are checked inside the showing;
    // Esc then closes it and lets Show return.
    Show(d, [&] {
        EXPECT_EQ(d.ActiveControl(), d.TitleEdit);
        EXPECT_EQ(d.TabSequence(), (std::vector<toolkit::Control*>{d.TitleEdit, d.ContinueButton}));
        host.PressKey(d, keys::Escape);
    });
}

// The name field comes last in the tab order here, with 2 after Cancel's 0 and Save's 1, which is
// why this dialog opens on Cancel while the title dialog opens in its field.
TEST_F(NameDialogTest, TheFileNameDialogIsLaidOutAsDesignedAndOpensOnCancel) {
    ui::TSaveAsForm& d = SaveAsForm();
    ExpectFrame({&d, "Enter Desired Filename", 174, 137, 399, 168, false, true});
    ExpectPlaced({
        {d.TitleEdit, "", 31, 43, 274, -1, 2},
        {d.Label2, "Special Characters:  ", 47, 84},
        {d.ErrLab, "", 35, 130},
        {d.CancelButton, "&Cancel", 226, 130, 75, 25, 0},
        {d.SaveButton, "&Save", 314, 130, 75, 25, 1},
    });
    EXPECT_EQ(d.Label1->Caption(),
              "Enter a Name for this calculation ( A-Z, a-z, 0-9, \xD8   \xB2   +   -   _   . )");
    EXPECT_EQ(d.PhiLab->Left(), 181);
    EXPECT_EQ(d.SqLab->Left(), 209);
    EXPECT_EQ(d.CuLabel->Left(), 230);
    EXPECT_EQ(d.AlLabel->Left(), 270);
    EXPECT_TRUE(d.CancelButton->GetFont().bold);
    EXPECT_TRUE(d.SaveButton->GetFont().bold);
    ExpectNameDialogFonts(d);
    Show(d, [&] {
        EXPECT_EQ(d.ActiveControl(), d.CancelButton);
        EXPECT_EQ(d.TabSequence(),
                  (std::vector<toolkit::Control*>{d.CancelButton, d.SaveButton, d.TitleEdit}));
        host.Click(*d.CancelButton);
    });
}

TEST_F(QuestionDialogTest, TheQuestionIsLaidOutAsDesignedAndOpensOnDiscard) {
    ui::TAskChangesForm& d = AskChangesForm();
    // The two false values are the close box and the key preview: unlike both name dialogs, this
    // form has neither.
    ExpectFrame({&d, "CALCULATION CHANGED", 336, 215, 285, 52, false, false});
    ExpectPlaced({
        {d.DiscardButton, "&Discard Changes", 11, 16, 119, 25, 0},
        {d.SaveButton, "&Save Changes", 150, 16, -1, -1, 1},
    });
    Ask(false, [&] {
        EXPECT_EQ(d.ActiveControl(), d.DiscardButton);
        EXPECT_EQ(d.TabSequence(), (std::vector<toolkit::Control*>{d.DiscardButton, d.SaveButton}));
        host.Click(*d.DiscardButton);
    });
}

// --- the character rule of names

struct Refusal {
    // The whole name as typed, and the one character out of it that the error line must quote.
    std::string name;
    std::string refused;
};

// No two neighbours refuse the same character, so every error line is a fresh one.
const Refusal kRefusals[] = {
    {"AB!C", "!"},
    {"cable*2", "*"},
    {"A!B?", "!"},  // the first one from the left
    {"3/4", "/"},
    {"A\\B", "\\"},
    {"2,5", ","},
    {"Cu&Al", "&"},
    {"(A)", "("},
    {"#7", "#"},
    {"a:b", ":"},
    {"a\"b", "\""},
    {"A\tB", "\t"},
    // Only a to z are upper-cased: a small o with a stroke never becomes the diameter sign.
    {kSmallOStroke + "12", kSmallOStroke},
    {"caf" + kSmallEAcute, kSmallEAcute},
    {"10mm" + kCube, kCube},
    // Look-alikes of the blank and the hyphen.
    {"A" + kNoBreakSpace + "B", kNoBreakSpace},
    {"A" + kSoftHyphen + "B", kSoftHyphen},
    {"1" + kEnDash + "2", kEnDash},
    {"x~", "~"},
};

TEST_F(NameDialogTest, BothNameDialogsNameTheFirstRefusedCharacterAndStayOpen) {
    for (ui::TNameDialog* dialog : BothNameDialogs()) {
        SCOPED_TRACE(dialog->Name());
        Values().SaveAsCancelled = true;
        Show(*dialog, [&] {
            for (const Refusal& c : kRefusals) {
                SCOPED_TRACE(c.name);
                // The name goes in through the keyboard and not through SetText, so the dialog
                // sees the same events as from a user.
                EnterName(*dialog, c.name);
                host.Click(Confirm(*dialog));
                EXPECT_EQ(dialog->ErrLab->Caption(), "Cannot use \"" + c.refused + "\"");
                EXPECT_TRUE(dialog->Modal());
                // The check may upper-case a copy but not the field itself: "cable*2" must still
                // read "cable*2" after its star was refused.
                EXPECT_EQ(dialog->TitleEdit->Text(), c.name) << "the field is not upper-cased";
            }
            host.PressKey(*dialog, keys::Escape);
        });
        EXPECT_FALSE(dialog->Visible());
        EXPECT_TRUE(Values().SaveAsCancelled) << "a refused name is never saved";
    }
}

TEST_F(NameDialogTest, BothNameDialogsTakeNamesOfAllowedCharacters) {
    const std::vector<std::string> allowed = {
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
        "abcdefghijklmnopqrstuvwxyz",
        "0123456789",
        "+-._",
        kSquare + kDiameter,
        "3 x 2.5mm" + kSquare + " Cu",
        kDiameter + "12.5_al-1+2",
        "   ",  // blanks only are not an empty name
    };
    for (ui::TNameDialog* dialog : BothNameDialogs()) {
        for (const std::string& name : allowed) {
            SCOPED_TRACE(dialog->Name() + ": \"" + name + "\"");
            // Starts as cancelled, so that the false expected further down can only come from the
            // click on Save.
            Values().SaveAsCancelled = true;
            Show(*dialog, [&] {
                EnterName(*dialog, name);
                host.Click(Confirm(*dialog));
                EXPECT_EQ(dialog->ErrLab->Caption(), "");
                EXPECT_FALSE(dialog->Modal());
            });
            if (dialog == &SaveAsForm()) {
                EXPECT_FALSE(Values().SaveAsCancelled);
            }
        }
    }
}

TEST_F(NameDialogTest, AnEmptyTitleIsTakenButAnEmptyFileNameIsNot) {
    // Nothing needs to be emptied here, because the title dialog clears its field at every
    // showing.
    Show(TitleForm(), [&] {
        host.Click(*TitleForm().ContinueButton);
        EXPECT_FALSE(TitleForm().Modal());
    });

    ui::TSaveAsForm& d = SaveAsForm();
    // This dialog keeps the text it is given, so the empty name has to be set before it is shown.
    d.TitleEdit->SetText("");
    Values().SaveAsCancelled = true;
    Show(d, [&] {
        host.Click(*d.SaveButton);
        EXPECT_EQ(d.ErrLab->Caption(), "Cannot Save an Empty Filename");
        EXPECT_TRUE(d.Modal());
        // A single blank is enough to count as a name; the check for an empty one does not trim.
        EnterName(d, " ");
        host.Click(*d.SaveButton);
        EXPECT_FALSE(d.Modal());
    });
    EXPECT_FALSE(Values().SaveAsCancelled);
}

TEST_F(NameDialogTest, AnyKeyPressedInTheNameFieldClearsTheErrorLine) {
    for (ui::TNameDialog* dialog : BothNameDialogs()) {
        SCOPED_TRACE(dialog->Name());
        Show(*dialog, [&] {
            // The casts give the list a single element type, since a braced list of mixed char and
            // int values would not compile here. The keys cover letters, digits, one that deletes,
            // one that only moves the caret, and the blank.
            for (int key : {int('A'), int('7'), keys::Backspace, keys::Left, keys::Space}) {
                SCOPED_TRACE(key);
                // The error is produced anew for each key, because the key before has already
                // cleared it.
                EnterName(*dialog, "A!");
                host.Click(Confirm(*dialog));
                ASSERT_EQ(dialog->ErrLab->Caption(), "Cannot use \"!\"");
                // The click on the button took the focus away. Clicking back into the field leaves
                // the error line alone, so what clears it is the key press that follows.
                host.Click(*dialog->TitleEdit);
                // Press and release are sent apart to show that the line is cleared by the press
                // already.
                host.KeyDown(*dialog, key);
                EXPECT_EQ(dialog->ErrLab->Caption(), "");
                host.KeyUp(*dialog, key);
                EXPECT_TRUE(dialog->Modal());
            }
            host.PressKey(*dialog, keys::Escape);
        });
    }
}

// --- the title dialog: closing

TEST_F(NameDialogTest, EscEnterOrTheCloseBoxCloseTheTitleDialogWithoutACheck) {
    ui::TTitleForm& d = TitleForm();
    struct Way {
        const char* how;
        std::function<void()> close;
        // Enter on the focused Continue presses it first (the title is checked), then closes
        // the dialog when released.
        bool pressesContinue = false;
    };
    // Splits a key into press and release with a check between them: the dialog must outlive the
    // press, so that the release does not go to the window behind it.
    const auto released = [&](int key) {
        host.KeyDown(d, key);
        EXPECT_TRUE(d.Modal()) << "it closes when the key is released";
        host.KeyUp(d, key);
    };
    // Reaches Continue by Tab, since a click would press it and run the check that these cases
    // have to tell apart.
    const auto onContinue = [&](int key) {
        host.PressKey(d, keys::Tab);
        // A failed ASSERT leaves only this small function, not the test, so the close checks of
        // the caller still run.
        ASSERT_EQ(d.ActiveControl(), d.ContinueButton);
        released(key);
    };
    const Way ways[] = {
        {"Esc in the title field", [&] { released(keys::Escape); }},
        {"Enter in the title field", [&] { released(keys::Enter); }},
        {"Esc on Continue", [&] { onContinue(keys::Escape); }},
        {"Enter on Continue", [&] { onContinue(keys::Enter); }, true},
        {"the close box", [&] { host.RequestClose(d); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        Show(d, [&] {
            // The refused title works as a probe: an error line after closing means that the check
            // has run, an empty one that it was passed by.
            EnterName(d, "Cable!");  // a title the check refuses
            way.close();
            EXPECT_FALSE(d.Modal());
        });
        EXPECT_EQ(d.TitleEdit->Text(), "Cable!") << "the title stays readable as it was typed";
        // For Enter on Continue, the press runs the check, which refuses the "!" and keeps the
        // dialog open, and the release then closes it all the same. The error line is what is left
        // of that; in the other ways it stays empty.
        EXPECT_EQ(d.ErrLab->Caption(), way.pressesContinue ? "Cannot use \"!\"" : "");
    }
}

TEST_F(NameDialogTest, EveryShowingOfTheTitleDialogStartsEmptyAndWithoutAnError) {
    ui::TTitleForm& d = TitleForm();
    Show(d, [&] {
        EnterName(d, "Cable!");
        host.Click(*d.ContinueButton);
        host.PressKey(d, keys::Escape);  // on Continue: the error line stays
    });
    // Makes sure that an error was really left behind; without it the empty line in the next
    // showing would prove nothing.
    ASSERT_EQ(d.ErrLab->Caption(), "Cannot use \"!\"");
    Show(d, [&] {
        EXPECT_EQ(d.TitleEdit->Text(), "");
        EXPECT_EQ(d.ErrLab->Caption(), "");
        host.PressKey(d, keys::Escape);
    });
}

// --- the file-name dialog: answers

TEST_F(NameDialogTest, TheFileNameDialogKeepsTheCallersNameAndClearsOnlyTheErrorLine) {
    ui::TSaveAsForm& d = SaveAsForm();
    Show(d, [&] {
        EnterName(d, "Cable!");
        // Leaves an error line behind, and Cancel then closes the dialog by mouse, so no key
        // reaches the name field and clears it.
        host.Click(*d.SaveButton);
        host.Click(*d.CancelButton);
    });
    ASSERT_EQ(d.ErrLab->Caption(), "Cannot use \"!\"");
    // Set before the showing, as a caller proposes a name. It must survive the opening, whereas
    // the error line must not.
    d.TitleEdit->SetText("Cable 7");
    Show(d, [&] {
        EXPECT_EQ(d.TitleEdit->Text(), "Cable 7");
        EXPECT_EQ(d.ErrLab->Caption(), "");
        host.Click(*d.SaveButton);
    });
    EXPECT_FALSE(Values().SaveAsCancelled);
    EXPECT_EQ(d.TitleEdit->Text(), "Cable 7");
}

TEST_F(NameDialogTest, EnterRightAfterTheFileNameDialogOpensMeansCancel) {
    ui::TSaveAsForm& d = SaveAsForm();
    d.TitleEdit->SetText("Cable 7");
    // The flag starts as not cancelled, so only an answer given by Enter can turn it. The name is
    // a valid one, so a save would have gone through and left the flag false.
    Values().SaveAsCancelled = false;
    Show(d, [&] { host.PressKey(d, keys::Enter); });
    EXPECT_TRUE(Values().SaveAsCancelled);
}

// Wherever the focus was left, every showing of a dialog starts on its first tab stop.
TEST_F(NameDialogTest, EveryShowingOpensOnTheFirstControlOfItsTabOrder) {
    struct Case {
        toolkit::Form* dialog;
        toolkit::Control* leftOn;  // where the previous showing left the focus
        toolkit::Control* first;
    };
    for (const Case& c :
         {Case{&SaveAsForm(), SaveAsForm().SaveButton, SaveAsForm().CancelButton},
          Case{&TitleForm(), TitleForm().ContinueButton, TitleForm().TitleEdit},
          Case{&AskChangesForm(), AskChangesForm().SaveButton, AskChangesForm().DiscardButton}}) {
        SCOPED_TRACE(c.dialog->Name());
        Show(*c.dialog, [&] {
            // Moves the focus off the first control before closing, otherwise the second showing
            // would start there without any reset.
            c.dialog->SetActiveControl(c.leftOn);
            host.RequestClose(*c.dialog);  // the title dialog's close box
            // Each further way to close is tried only while the dialog is still open. The question
            // ignores both a close request and Esc, so it takes the last one, Space on the button
            // that has the focus.
            if (c.dialog->Modal()) {
                host.PressKey(*c.dialog, keys::Escape);  // the file-name dialog's Cancel
            }
            if (c.dialog->Modal()) {
                host.PressKey(*c.dialog, keys::Space);  // the question's focused button
            }
        });
        // The second showing is the one under test: the focus must be back on the first tab stop
        // although it was left elsewhere.
        Show(*c.dialog, [&] {
            EXPECT_EQ(c.dialog->ActiveControl(), c.first);
            host.PressKey(*c.dialog, keys::Escape);
            if (c.dialog->Modal()) {
                host.PressKey(*c.dialog, keys::Space);
            }
        });
    }
}

TEST_F(NameDialogTest, TheFileNameDialogIsCancelledOrSavedByMouseAndKeys) {
    ui::TSaveAsForm& d = SaveAsForm();
    struct Way {
        const char* how;
        std::function<void()> answer;
        bool cancelled;
    };
    const Way ways[] = {
        {"a click on Cancel", [&] { host.Click(*d.CancelButton); }, true},
        {"Esc released",
         [&] {
             // The key is split so that the state between press and release can be seen; a single
             // PressKey would hide which of the two cancels.
             host.KeyDown(d, keys::Escape);
             EXPECT_TRUE(d.Modal()) << "it cancels when the key is released";
             host.KeyUp(d, keys::Escape);
         },
         true},
        {"Esc in the name field",
         [&] {
             host.Click(*d.TitleEdit);
             host.PressKey(d, keys::Escape);
         },
         true},
        {"Space on Cancel",
         [&] {
             d.SetActiveControl(d.CancelButton);
             host.PressKey(d, keys::Space);
         },
         true},
        {"Alt+C in the name field",
         [&] {
             host.Click(*d.TitleEdit);
             // C is the access letter of "&Cancel". With Alt it works from the name field, where
             // the bare letter does nothing.
             host.PressKey(d, 'C', kAlt);
         },
         true},
        {"the window manager closes it", [&] { host.RequestClose(d); }, true},
        {"a click on Save", [&] { host.Click(*d.SaveButton); }, false},
        {"Alt+S in the name field",
         [&] {
             host.Click(*d.TitleEdit);
             host.PressKey(d, 'S', kAlt);
         },
         false},
        {"Tab from Cancel and Enter",
         [&] {
             // Tab leads from Cancel, tab order 0, to Save, tab order 1, so the same Enter that
             // cancels right after opening now saves.
             d.SetActiveControl(d.CancelButton);
             host.PressKey(d, keys::Tab);
             host.PressKey(d, keys::Enter);
         },
         false},
        {"Space on Save",
         [&] {
             d.SetActiveControl(d.SaveButton);
             host.PressKey(d, keys::Space);
         },
         false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        d.TitleEdit->SetText("Cable 7");
        // Set to the opposite of what this way should give, so a way that does nothing cannot pass
        // on the result of the one before.
        Values().SaveAsCancelled = !way.cancelled;
        Show(d, [&] {
            way.answer();
            EXPECT_FALSE(d.Modal());
        });
        EXPECT_EQ(Values().SaveAsCancelled, way.cancelled);
        // Neither answer may touch the name: the caller still finds it in the field after the
        // dialog has closed.
        EXPECT_EQ(d.TitleEdit->Text(), "Cable 7");
    }
}

TEST_F(NameDialogTest, EnterAndTheBareLettersInTheNameFieldAnswerNothing) {
    ui::TSaveAsForm& d = SaveAsForm();
    // A refused name: a save attempt would show in the error line.
    d.TitleEdit->SetText("Cable!");
    // A cancel would turn this flag, and a save would show in the error line, so the two together
    // reveal either answer.
    Values().SaveAsCancelled = false;
    Show(d, [&] {
        host.Click(*d.TitleEdit);
        // While a field has the focus, C and S need Alt to act as access keys, and Enter does not
        // fall through to a button. On the question dialog, where a button has the focus, the bare
        // letters do answer.
        for (int key : {keys::Enter, int('C'), int('S')}) {
            SCOPED_TRACE(key);
            host.PressKey(d, key);
            EXPECT_TRUE(d.Modal());
            EXPECT_EQ(d.ErrLab->Caption(), "");
            EXPECT_FALSE(Values().SaveAsCancelled);
        }
        host.Click(*d.CancelButton);
    });
}

// --- special characters

struct Insertion {
    const char* label;
    // A pointer to a member of the base class, so that one table serves both dialogs: it names a
    // label, and the dialog is supplied when the row is run.
    toolkit::Label* ui::TNameDialog::*which;
    std::string text;
    // Selection before the click; a length of 0 is a bare caret.
    int selStart, selLength;
    std::string inserted;
    // Where the caret must stand afterwards, right behind the inserted text.
    int caret;
};

// Cu and Al bring one blank with them, and its side depends on the caret. At the start of the text
// it follows, so "AB" at 0 becomes "Cu AB" with the caret at 3; anywhere else it goes in front, so
// "AB" at 2 becomes "AB Cu" with the caret at 5. The two signs go in without a blank and move the
// caret by one.
const Insertion kInsertions[] = {
    {"Cu", &ui::TNameDialog::CuLabel, "", 0, 0, "Cu ", 3},
    {"Al", &ui::TNameDialog::AlLabel, "", 0, 0, "Al ", 3},
    {"diameter", &ui::TNameDialog::PhiLab, "", 0, 0, kDiameter, 1},
    {"square", &ui::TNameDialog::SqLab, "", 0, 0, kSquare, 1},
    {"Cu", &ui::TNameDialog::CuLabel, "AB", 0, 0, "Cu AB", 3},
    {"Cu", &ui::TNameDialog::CuLabel, "AB", 2, 0, "AB Cu", 5},
    {"Al", &ui::TNameDialog::AlLabel, "AB", 0, 0, "Al AB", 3},
    {"Al", &ui::TNameDialog::AlLabel, "AB", 1, 0, "A AlB", 4},
    {"diameter", &ui::TNameDialog::PhiLab, "AB", 0, 0, kDiameter + "AB", 1},
    {"square", &ui::TNameDialog::SqLab, "AB", 2, 0, "AB" + kSquare, 3},
    // A selection is not replaced: it follows the inserted text.
    {"diameter", &ui::TNameDialog::PhiLab, "ABCD", 1, 2, "A" + kDiameter + "BCD", 2},
    {"Cu", &ui::TNameDialog::CuLabel, "ABCD", 1, 2, "A CuBCD", 4},
    {"Al", &ui::TNameDialog::AlLabel, "ABCD", 0, 4, "Al ABCD", 3},
    {"square", &ui::TNameDialog::SqLab, "ABCD", 2, 2, "AB" + kSquare + "CD", 3},
};

TEST_F(NameDialogTest, TheSpecialLabelsInsertAtTheCaretOfBothNameDialogs) {
    for (ui::TNameDialog* dialog : BothNameDialogs()) {
        SCOPED_TRACE(dialog->Name());
        Show(*dialog, [&] {
            host.Click(*dialog->TitleEdit);
            for (const Insertion& c : kInsertions) {
                SCOPED_TRACE(std::string(c.label) + " into \"" + c.text + "\" at " +
                             std::to_string(c.selStart) + "+" + std::to_string(c.selLength));
                dialog->TitleEdit->SetText(c.text);
                // The selection belongs to the new text, so it is set after it. Each row states
                // its own start and does not depend on where the last insertion left the caret.
                dialog->TitleEdit->SetSelection(c.selStart, c.selLength);
                // Picks the label of this dialog that the row's member pointer names.
                host.Click(*(dialog->*c.which));
                EXPECT_EQ(dialog->TitleEdit->Text(), c.inserted);
                EXPECT_EQ(dialog->TitleEdit->SelStart(), c.caret);
                // Even where a selection was given, as in "ABCD" with 1+2, nothing may stay
                // selected: the next key typed would overwrite it.
                EXPECT_EQ(dialog->TitleEdit->SelLength(), 0);
                EXPECT_EQ(dialog->ActiveControl(), dialog->TitleEdit)
                    << "a label never takes the focus";
            }
            host.PressKey(*dialog, keys::Escape);
        });
    }
}

TEST_F(NameDialogTest, InsertionsFollowEachOtherAndLeaveTheErrorLineAsItStands) {
    for (ui::TNameDialog* dialog : BothNameDialogs()) {
        SCOPED_TRACE(dialog->Name());
        Show(*dialog, [&] {
            EnterName(*dialog, "!");
            host.Click(Confirm(*dialog));
            // The click on the button moved the focus, so the field gets it back first. The caret
            // is still behind the "!", at 1.
            host.Click(*dialog->TitleEdit);
            host.Click(*dialog->CuLabel);
            host.Click(*dialog->PhiLab);
            host.Click(*dialog->SqLab);
            host.Click(*dialog->AlLabel);
            const std::string expected = "! Cu" + kDiameter + kSquare + " Al";
            EXPECT_EQ(dialog->TitleEdit->Text(), expected);
            // Counted from the caret at 1: " Cu" takes it to 4, the two signs to 5 and 6, and "
            // Al" to 9. Neither word is at the start of the text, so both carry their blank in
            // front.
            EXPECT_EQ(dialog->TitleEdit->SelStart(), 9);
            host.Click(*dialog->CuLabel, MouseButton::Right);
            EXPECT_EQ(dialog->TitleEdit->Text(), expected) << "only a left click inserts";
            // The line is cleared by a key pressed in the field, and the insertions were made by
            // mouse alone.
            EXPECT_EQ(dialog->ErrLab->Caption(), "Cannot use \"!\"");
            host.PressKey(*dialog, keys::Escape);
        });
    }
}

// --- the question whether to save or overwrite

TEST_F(QuestionDialogTest, TheQuestionIsAnsweredByItsButtonsFromMouseAndKeyboard) {
    ui::TAskChangesForm& d = AskChangesForm();
    struct Way {
        const char* how;
        bool overwrite;
        std::function<void()> answer;
        // True for the button on the right, which goes ahead under both wordings; the one on the
        // left holds back.
        bool second;  // Save Changes or Overwrite File
    };
    const auto focusing = [&](toolkit::Button* focused, std::function<void()> then) {
        // Returns an action to be run later, when the dialog is open. The button and the next
        // action are copied into it, since the parameters of this call are gone by then.
        return [&d, focused, then] {
            d.SetActiveControl(focused);
            then();
        };
    };
    const auto press = [&](int key, ShiftState shift = {}) {
        return [this, &d, key, shift] { host.PressKey(d, key, shift); };
    };
    // An action of its own and not a maker of actions like its neighbours, so it goes into the
    // table without a call.
    const auto space = [this, &d] {
        host.KeyDown(d, keys::Space);
        EXPECT_TRUE(d.Modal()) << "a button is pressed when Space is released";
        host.KeyUp(d, keys::Space);
    };
    // There are just two tab stops, so the focus wraps round: from Discard, two Tabs lead back to
    // Discard, and one Shift+Tab leads to Save.
    const auto tabThen = [this, &d](ShiftState shift, int times, int key) {
        return [this, &d, shift, times, key] {
            for (int i = 0; i < times; ++i) {
                host.PressKey(d, keys::Tab, shift);
            }
            host.PressKey(d, key);
        };
    };
    toolkit::Button* first = d.DiscardButton;
    toolkit::Button* second = d.SaveButton;
    // Each wording has its own access letters, D and S or C and O, taken from the captions shown.
    // They work with Alt and also bare, because the focus is on a button.
    const Way ways[] = {
        {"a click on Discard", false, [&] { host.Click(*first); }, false},
        {"a click on Save", false, [&] { host.Click(*second); }, true},
        {"Enter on Discard", false, focusing(first, press(keys::Enter)), false},
        {"Space on Discard", false, focusing(first, space), false},
        {"Space on Save", false, focusing(second, space), true},
        {"Tab and Space", false, focusing(first, tabThen({}, 1, keys::Space)), true},
        {"Tab and Enter", false, focusing(first, tabThen({}, 1, keys::Enter)), true},
        {"Tab twice and Enter", false, focusing(first, tabThen({}, 2, keys::Enter)), false},
        {"Shift+Tab and Enter", false, focusing(first, tabThen(kShift, 1, keys::Enter)), true},
        {"Alt+D", false, focusing(second, press('D', kAlt)), false},
        {"Alt+S", false, focusing(first, press('S', kAlt)), true},
        {"D on a button", false, focusing(second, press('D')), false},
        {"S on a button", false, focusing(first, press('S')), true},
        {"a click on Cancel", true, [&] { host.Click(*first); }, false},
        {"a click on Overwrite File", true, [&] { host.Click(*second); }, true},
        {"Enter on Overwrite File", true, focusing(second, press(keys::Enter)), true},
        {"Alt+C", true, focusing(second, press('C', kAlt)), false},
        {"Alt+O", true, focusing(first, press('O', kAlt)), true},
        {"C on a button", true, focusing(second, press('C')), false},
        {"O on a button", true, focusing(first, press('O')), true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        // The flag is the reverse of the answer. For a click on Save the row says true, so the
        // flag starts as true and must end as false.
        Values().DiscardChosen = way.second;  // the answer must change it
        const bool answer = Ask(way.overwrite, [&] {
            way.answer();
            EXPECT_FALSE(d.Modal());
        });
        EXPECT_EQ(answer, way.second);
        EXPECT_EQ(Values().DiscardChosen, !way.second);
    }
}

TEST_F(QuestionDialogTest, NothingButItsButtonsAnswersTheQuestion) {
    ui::TAskChangesForm& d = AskChangesForm();
    for (bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite ? "overwrite" : "save changes");
        // The access letters of the other wording, and one of none.
        const std::vector<int> foreign =
            overwrite ? std::vector<int>{'D', 'S', 'X'} : std::vector<int>{'C', 'O', 'X'};
        const bool answer = Ask(overwrite, [&] {
            host.RequestClose(d);
            EXPECT_TRUE(d.Modal()) << "the window manager cannot close it";
            EXPECT_TRUE(d.Visible());
            host.PressKey(d, keys::Escape);
            EXPECT_TRUE(d.Modal()) << "Esc does not answer";
            // A button has the focus, the place where the right letters would answer even without
            // Alt, so the wrong ones are tried under the most favourable conditions.
            d.SetActiveControl(d.DiscardButton);
            for (int key : foreign) {
                SCOPED_TRACE(key);
                host.PressKey(d, key);
                host.PressKey(d, key, kAlt);
                EXPECT_TRUE(d.Modal());
            }
            // The one real answer. Ask returns true, so none of the attempts before it was taken
            // for the other button.
            host.Click(*d.SaveButton);
        });
        EXPECT_TRUE(answer);
    }
}

// Three questions in a row share one flag. Each showing must find it as the last answer left it,
// even when the overwrite question follows the save question, and only a pressed button changes
// it.
TEST_F(QuestionDialogTest, TheLastAnswerStandsUntilTheNextOne) {
    ui::TAskChangesForm& d = AskChangesForm();
    EXPECT_FALSE(Ask(false, [&] { host.Click(*d.DiscardButton); }));
    EXPECT_TRUE(Values().DiscardChosen);
    EXPECT_TRUE(Ask(false, [&] {
        EXPECT_TRUE(Values().DiscardChosen) << "showing keeps the last answer";
        host.Click(*d.SaveButton);
    }));
    EXPECT_FALSE(Values().DiscardChosen);
    EXPECT_FALSE(Ask(true, [&] {
        EXPECT_FALSE(Values().DiscardChosen);
        host.Click(*d.DiscardButton);
    }));
}

TEST_F(QuestionDialogTest, TheOverwriteQuestionHasItsOwnWordingAndPutsTheDesignedOneBack) {
    ui::TAskChangesForm& d = AskChangesForm();
    EXPECT_TRUE(Ask(true, [&] {
        EXPECT_EQ(d.Caption(), "FILE ALREADY EXISTS");
        EXPECT_EQ(d.DiscardButton->Caption(), "&Cancel");
        EXPECT_EQ(d.SaveButton->Caption(), "&Overwrite File");
        host.Click(*d.SaveButton);
    }));
    // Checked after the dialog has closed: the overwrite wording lasts for its own question, and
    // the form is ready for the next one without further set-up.
    EXPECT_EQ(d.Caption(), "CALCULATION CHANGED");
    EXPECT_EQ(d.DiscardButton->Caption(), "&Discard Changes");
    EXPECT_EQ(d.SaveButton->Caption(), "&Save Changes");
    EXPECT_FALSE(Ask(false, [&] {
        EXPECT_EQ(d.Caption(), "CALCULATION CHANGED");
        // Alt+D answers through the restored "&Discard Changes"; under the overwrite wording the
        // same key does nothing.
        host.PressKey(d, 'D', kAlt);
    })) << "the designed access keys answer again";
}

// --- the calculation window behind them

TEST_F(DialogTimerTest, TheCalculationGoesOnWhileADialogIsOpen) {
    struct Open {
        toolkit::Form* dialog;
        std::function<void()> show;
        // Ends the showing from within, so that `show` can return.
        std::function<void()> close;
    };
    const Open dialogs[] = {
        {&TitleForm(), [&] { TitleForm().ShowModal(); },
         [&] { host.PressKey(TitleForm(), keys::Escape); }},
        {&SaveAsForm(), [&] { SaveAsForm().ShowModal(); },
         [&] { host.Click(*SaveAsForm().CancelButton); }},
        {&AskChangesForm(), [&] { AskChangesForm().AskSaveChanges(); },
         [&] { host.Click(*AskChangesForm().DiscardButton); }},
    };
    ui::TCompact1& w = Compact1();
    // Two of the three inputs of the first column are given for good; each round below takes away
    // and gives back the third one, bd1.
    w.wd1->SetText("2.5");
    w.n1->SetText("12");
    for (const Open& open : dialogs) {
        SCOPED_TRACE(open.dialog->Name());
        w.bd1->SetText("");
        // Recalculates with bd1 empty, so the result of the round before is gone and the check
        // below starts from a blank field.
        Tick();
        ASSERT_EQ(w.cr1->Text(), "");
        // No tick follows before the dialog opens, so a result can appear only if the calculation
        // runs while the dialog is up.
        w.bd1->SetText("10");
        host.WhenModal(open.dialog->Name(), [&](toolkit::Form&) {
            EXPECT_EQ(w.cr1->Text(), "");
            // Lets the host's clock run on inside the dialog's own loop, which is where a timer
            // held up by a modal window would show.
            host.Advance(400);
            // 12 x 2.5 x 2.5 / (10 x 10) = 0.75, shown with three decimals and a leading blank.
            EXPECT_EQ(w.cr1->Text(), " 0.750");
            open.close();
        });
        open.show();
    }
}

}  // namespace
