// Real key events: typing flows into the model, the model's keys (Tab, preview, handlers)
// act through the host, and Qt keeps its editing keys.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "tests/qt/qt_host_fixture.h"

namespace qt_host_test {
namespace {

using KeyboardTest = QtHostTest;

TEST_F(KeyboardTest, TypingReachesTheModel) {
    ShowForm();
    ASSERT_EQ(form.ActiveControl(), &input);
    Type("12,5");
    EXPECT_EQ(input.Text(), "12,5");
    // Four characters typed leave the caret at 4. Selecting back to the start then gives a start
    // of 0 and a length of 4: the start is the selection's low end, not where it began.
    EXPECT_EQ(input.SelStart(), 4);
    Key(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(input.SelStart(), 0);
    EXPECT_EQ(input.SelLength(), 4);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(input.Text(), "");
}

// The model holds "?" for a character outside Windows-1252 and notes how it was typed, so the
// field goes on showing it, and a label can name it.
TEST_F(KeyboardTest, TypedCharactersOutsideWindows1252AreNotedAsTyped) {
    ShowForm();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                    QString::fromUtf8("\xE2\x82\xAC\xD0\xB6"));  // euro sign, Cyrillic zhe
    // One press carries both characters, so the field must deal with a text of more than one
    // character per event.
    QApplication::sendEvent(WidgetOf(input), &press);
    // The euro sign is byte 80 in Windows-1252. The Cyrillic letter has no place there, so the
    // model holds "?" at index 1 and the note maps 1 to the letter's UTF-8 bytes. Positions count
    // model characters: the caret is at 2, although the two characters take five bytes in UTF-8.
    EXPECT_EQ(input.Text(), "\x80?");
    EXPECT_EQ(input.Foreign(), (toolkit::Control::ForeignCharacters{{1, "\xD0\xB6"}}));
    EXPECT_EQ(input.SelStart(), 2);
    EXPECT_EQ(qobject_cast<QLineEdit*>(WidgetOf(input))->text(), QString::fromUtf8("€ж"));
    Type("x");
    EXPECT_EQ(input.Text(), "\x80?x");
    EXPECT_EQ(input.Foreign().at(1), "\xD0\xB6") << "further typing keeps the note";

    // The note's key is an index into the caption: the question mark of Cannot use "?" is its
    // character 12, counting from 0.
    warning.SetCaption("Cannot use \"?\"", {{12, input.Foreign().at(1)}});
    EXPECT_EQ(qobject_cast<QLabel*>(WidgetOf(warning))->text(),
              QString::fromUtf8("Cannot use \"ж\""));
    // The text comes without a note this time, so its question mark is shown as a question mark
    // and not as the letter typed earlier.
    input.SetText("\x80?");
    EXPECT_EQ(qobject_cast<QLineEdit*>(WidgetOf(input))->text(), QString::fromUtf8("€?"))
        << "a text the program sets is shown as it is";
}

// A field that holds only what the character set can refuses such a character as it is typed
// or pasted: the widget never shows it, and the model's text stays as it was.
TEST_F(KeyboardTest, AFieldThatRefusesForeignCharactersNeverShowsThem) {
    input.SetRefusesForeign(true);
    ShowForm();
    Type("12");
    auto* line = qobject_cast<QLineEdit*>(WidgetOf(input));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                    QString::fromUtf8("\xC5\x82"));  // l with stroke
    QApplication::sendEvent(line, &press);
    // The paste mixes a 3, which the character set holds, with a letter it lacks. It is refused as
    // a whole: the text stays "12" and does not become "123".
    QGuiApplication::clipboard()->setText(QString::fromUtf8("3\xC5\x82"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(line->text(), "12");
    EXPECT_EQ(input.Text(), "12");
    EXPECT_TRUE(input.Foreign().empty());
    // The same kind of paste with a letter the set does hold, byte D8, goes in after the "12".
    // This shows that it was the character that was refused before, not pasting itself.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("3\xC3\x98"));  // O with stroke
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(input.Text(), "123\xD8") << "what Windows-1252 holds is pasted";
    EXPECT_EQ(line->text(), QString::fromUtf8("123\xC3\x98"));
}

TEST_F(KeyboardTest, TypingInTheMemoGivesLinesEndedByCrLf) {
    ShowForm();
    notes.SetTabStop(true);
    form.SetActiveControl(&notes);
    Type("ab");
    Key(Qt::Key_Return);
    Type("c");
    EXPECT_EQ(notes.Text(), "ab\r\nc");
    // The line end counts as two characters in the model: a, b, CR, LF and c put the caret at 5,
    // where Qt's own position, with one per line break, would be 4.
    EXPECT_EQ(notes.SelStart(), 5);
    EXPECT_EQ(notes.Lines(), (std::vector<std::string>{"ab", "c"}));
}

TEST_F(KeyboardTest, TabFollowsTheModelsTabOrderAndSkipsTheReadOnlyField) {
    ShowForm();
    // The focus starts on input, so the list begins with the control after it and ends with input
    // itself: four Tabs go once round. The read-only result is left out.
    const std::vector<toolkit::Control*> order{&second, &go, &metric, &input};
    for (toolkit::Control* expected : order) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(form.ActiveControl(), expected) << expected->Name();
        EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*expected)) << expected->Name();
    }
    // One step back from input wraps round to metric, the last stop before it in the circle.
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form.ActiveControl(), &metric);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(metric));
}

TEST_F(KeyboardTest, FormKeyPreviewSeesEscapeWhileAnEditHasTheFocus) {
    form.KeyPreview = true;
    form.OnKeyUp = [&](int& key, toolkit::ShiftState) {
        events.push_back("form up " + std::to_string(key));
    };
    ShowForm();
    ASSERT_EQ(QApplication::focusWidget(), WidgetOf(input));
    Key(Qt::Key_Escape);
    // 27 is the model's code for Esc. The handler is the form's, yet the focus was in the edit:
    // the preview is what brings the key there.
    EXPECT_EQ(events, (std::vector<std::string>{"form up 27"}));
}

TEST_F(KeyboardTest, KeysTheModelUsesNeverReachTheField) {
    input.OnKeyDown = [](int& key, toolkit::ShiftState) {
        if (key == 'X') {
            // Setting the key to 0 marks it as used, so no character follows. Key codes of letters
            // are those of the capitals, 'X' being 88; a and b arrive with other codes and are
            // typed as usual.
            key = 0;
        }
    };
    ShowForm();
    Type("aXb");
    EXPECT_EQ(input.Text(), "ab");
}

TEST_F(KeyboardTest, AutoRepeatedPressesReachTheModelAndOnlyTheLastReleaseDoes) {
    form.KeyPreview = true;
    form.OnKeyDown = [&](int& key, toolkit::ShiftState) {
        events.push_back("down " + std::to_string(key));
    };
    form.OnKeyUp = [&](int& key, toolkit::ShiftState) {
        events.push_back("up " + std::to_string(key));
    };
    ShowForm();
    QWidget* field = WidgetOf(input);
    // The first press is a real one and the next two are repeats, each followed by a release
    // marked as a repeat. Those two releases must not reach the model, while all three presses
    // must.
    for (const bool repeated : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, {}, repeated);
        QApplication::sendEvent(field, &press);
        if (repeated) {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, {}, true);
            QApplication::sendEvent(field, &release);
        }
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(field, &release);
    // The up event is checked only after this wait, because a release need not reach the model at
    // once.
    user.WaitForKeyRelease();
    EXPECT_EQ(events, (std::vector<std::string>{"down 37", "down 37", "down 37", "up 37"}));
}

TEST_F(KeyboardTest, ShiftStateAndModifierKeysReachTheModel) {
    form.KeyPreview = true;
    form.OnKeyDown = [&](int& key, toolkit::ShiftState shift) {
        events.push_back(std::to_string(key) + (shift.shift ? " shift" : "") +
                         (shift.ctrl ? " ctrl" : ""));
    };
    ShowForm();
    Key(Qt::Key_F2, Qt::ShiftModifier);
    Key(Qt::Key_A, Qt::ControlModifier);
    // The modifier is a key press of its own and comes first, with its state already set: 16 is
    // Shift, 113 is F2, 17 is Ctrl and 65 is A.
    EXPECT_EQ(events, (std::vector<std::string>{"16 shift", "113 shift", "17 ctrl", "65 ctrl"}));
}

TEST_F(KeyboardTest, SpaceOnAFocusedButtonClicksOnTheRelease) {
    go.OnClick = [&] { events.push_back("click"); };
    ShowForm();
    form.SetActiveControl(&go);
    ASSERT_EQ(QApplication::focusWidget(), WidgetOf(go));
    // Press and release are sent apart, so that the check between them shows the press alone does
    // not click.
    QTest::keyPress(WindowHandle(), Qt::Key_Space);
    EXPECT_TRUE(events.empty());
    QTest::keyRelease(WindowHandle(), Qt::Key_Space);
    user.WaitForKeyRelease();
    EXPECT_EQ(events, (std::vector<std::string>{"click"}));
}

TEST_F(KeyboardTest, AFocusedSpinButtonTakesUpAndDownAsItsArrowsAndLettersAsNothing) {
    spin.OnUpClick = [&] { events.push_back("up"); };
    spin.OnDownClick = [&] { events.push_back("down"); };
    go.OnClick = [&] { events.push_back("click"); };
    spin.SetTabStop(true);
    ShowForm();
    // If the spin button lacked the focus, the keys below would go to another control and prove
    // nothing about it.
    ASSERT_EQ(form.ActiveControl(), &spin) << "the panel's tab stops come first";
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(spin));
    Key(Qt::Key_Up);
    Key(Qt::Key_Down);
    // G is also the letter that presses the go button with Alt. Without Alt it must neither click
    // that button nor move the spin button.
    Key(Qt::Key_G);
    EXPECT_EQ(events, (std::vector<std::string>{"up", "down"}));
}

TEST_F(KeyboardTest, AltWithTheMarkedLetterPressesTheButton) {
    go.OnClick = [&] { events.push_back("click"); };
    ShowForm();
    Key(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(events, (std::vector<std::string>{"click"}));
    // The letter is used up by the button and must not also be typed into the field that has the
    // focus.
    EXPECT_EQ(input.Text(), "");
}

TEST_F(KeyboardTest, CtrlAThenCtrlCInAReadOnlyFieldCopiesItsText) {
    ShowForm();
    // Tab passes over the read-only field, so a click gives it the focus.
    Click(result);
    ASSERT_EQ(form.ActiveControl(), &result);
    ASSERT_EQ(QApplication::focusWidget(), WidgetOf(result));
    // Emptied first, so the text found afterwards can only come from the copy.
    QGuiApplication::clipboard()->clear();
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(result.SelStart(), 0);
    EXPECT_EQ(result.SelLength(), 4);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12,5");
    // The whole text is still selected here, so a field that took typing would now hold just "9".
    Type("9");
    EXPECT_EQ(result.Text(), "12,5");
}

TEST_F(KeyboardTest, TheProgramsClipboardTextIsUnicode) {
    // The program's text is in Windows-1252 bytes: 80 is the euro sign and E9 the e with an acute
    // accent.
    host.SetClipboardText("5 \x80 caf\xE9");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("5 € café"));
}

}  // namespace
}  // namespace qt_host_test
