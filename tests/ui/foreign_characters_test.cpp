// A character typed on a keyboard that the program's character set cannot hold: the name
// dialogs refuse it like any other character a name may not contain, and name it as typed.

#include <gtest/gtest.h>

#include "tests/ui/program_fixture.h"

namespace {

using testing_support::ProgramTest;

// Checks what becomes of a typed character that the program's character set lacks. Such a
// character reaches a field as a "?" in its text, with a side list that pairs its position with
// the bytes really typed. The helper hands a field such an edit directly, and the tests follow the
// list from there: the name dialogs carry it over to their error line, the calculation fields turn
// the whole edit down, and a text set by the program drops it.
class ForeignCharacterTest : public ProgramTest {
  protected:
    // What the desktop host hands over for "Bo" + l with stroke + "t" typed into the field.
    static void TypeWithForeignCharacter(toolkit::Edit& field) {
        field.TextEditedByUser("Bo?t", 4, 0, {{2, "\xC5\x82"}});
    }
};

TEST_F(ForeignCharacterTest, BothNameDialogsRefuseItAndNameItAsTyped) {
    struct Case {
        ui::TNameDialog* dialog;
        toolkit::Button* validate;
    };
    for (const Case& c : {Case{&TitleForm(), TitleForm().ContinueButton},
                          Case{&SaveAsForm(), SaveAsForm().SaveButton}}) {
        SCOPED_TRACE(c.dialog->Name());
        host.WhenModal(c.dialog->Name(), [&](toolkit::Form& shown) {
            TypeWithForeignCharacter(*c.dialog->TitleEdit);
            host.Click(*c.validate);
            EXPECT_TRUE(shown.Modal()) << "the dialog stays open";
            EXPECT_EQ(c.dialog->ErrLab->Caption(), "Cannot use \"?\"");
            // The position counts within the caption, not within the name: `Cannot use "` is 12
            // characters long, so the question mark stands at index 12, although it was at index 2
            // of the field.
            EXPECT_EQ(c.dialog->ErrLab->Foreign(),
                      (toolkit::Control::ForeignCharacters{{12, "\xC5\x82"}}))
                << "the error line shows the character as it was typed";
            EXPECT_EQ(c.dialog->TitleEdit->Text(), "Bo?t") << "the text is left as it is";
            host.PressKey(shown, toolkit::keys::Escape);
        });
        c.dialog->ShowModal();
    }
    EXPECT_TRUE(Values().SaveAsCancelled);
}

TEST_F(ForeignCharacterTest, AQuestionMarkTypedAsSuchIsNamedAsItself) {
    host.WhenModal("SaveAsForm", [&](toolkit::Form& shown) {
        SaveAsForm().TitleEdit->TextEditedByUser("a?b", 3, 0);
        host.Click(*SaveAsForm().SaveButton);
        EXPECT_EQ(SaveAsForm().ErrLab->Caption(), "Cannot use \"?\"");
        EXPECT_TRUE(SaveAsForm().ErrLab->Foreign().empty());
        host.Click(*SaveAsForm().CancelButton);
        EXPECT_FALSE(shown.Modal());
    });
    SaveAsForm().ShowModal();
}

TEST_F(ForeignCharacterTest, TheInputFieldsOfTheCalculationRefuseItAndKeepTheirText) {
    const ui::TCompact1& w = Compact1();
    for (toolkit::Edit* field : {w.bd1, w.wd1, w.n1, w.bd2, w.wd2, w.n2, w.bd3, w.wd3, w.n3, w.bd4,
                                 w.wd4, w.n4, w.bd5, w.wd5, w.n5}) {
        SCOPED_TRACE(field->Name());
        // A plain edit comes first, so that the refused one has a text and a caret position to
        // fall back to.
        field->TextEditedByUser("12", 2, 0);
        TypeWithForeignCharacter(*field);
        EXPECT_EQ(field->Text(), "12");
        EXPECT_TRUE(field->Foreign().empty());
        EXPECT_EQ(field->SelStart(), 2);
    }
}

TEST_F(ForeignCharacterTest, TextsThatTheProgramSetsCarryNone) {
    toolkit::Edit& field = *TitleForm().TitleEdit;
    TypeWithForeignCharacter(field);
    ASSERT_FALSE(field.Foreign().empty());
    // The field already holds these very bytes, so the list has to be dropped even though the text
    // does not change.
    field.SetText("Bo?t");
    EXPECT_TRUE(field.Foreign().empty()) << "the same bytes set by the program are plain";
}

}  // namespace
