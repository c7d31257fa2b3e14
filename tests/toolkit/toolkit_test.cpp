// The behaviours the windows rely on, run on the headless host.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/headless_host.h"
#include "platform/toolkit/access_marks.h"
#include "platform/toolkit/application.h"

namespace {

using toolkit::Button;
using toolkit::Edit;
using toolkit::Form;
using toolkit::MouseButton;
using toolkit::RadioButton;
using toolkit::ShiftState;
namespace keys = toolkit::keys;

// Each test gets its own host, application and event log. `host` must stay declared before `app`,
// which is built on it and so is destroyed first. Forms are locals of the test body, gone before
// TearDown runs.
class ToolkitTest : public ::testing::Test {
  protected:
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    void TearDown() override { EXPECT_TRUE(host.Failures().empty()) << host.Failures().front(); }

    // The sign of `tabOrder` picks the kind of field: zero or more gives an editable tab stop, a
    // negative number a read-only field that Tab skips.
    Edit* AddEdit(Form& form, const std::string& name, int tabOrder) {
        Edit* edit = form.Add<Edit>(name);
        edit->SetTabOrder(tabOrder);
        edit->SetTabStop(tabOrder >= 0);
        edit->SetReadOnly(tabOrder < 0);
        return edit;
    }

    headless::HeadlessHost host;
    toolkit::Application app{host};
    std::vector<std::string> events;
};

TEST_F(ToolkitTest, SelectingARadioButtonDeselectsItsGroupThenRunsItsHandlerOnce) {
    Form form(app, "Panel");
    RadioButton* one = form.Add<RadioButton>("One");
    RadioButton* two = form.Add<RadioButton>("Two");
    toolkit::Panel* other = form.Add<toolkit::Panel>("Other");
    RadioButton* elsewhere = form.Add<RadioButton>("Elsewhere", other);
    one->SetChecked(true);
    elsewhere->SetChecked(true);
    // The handler records the state of `one` from inside, which proves that the group is
    // deselected before the handler runs and not after it.
    two->OnClick = [&] {
        events.push_back(std::string("two, one checked: ") + (one->Checked() ? "yes" : "no"));
        two->SetChecked(true);  // selecting the selected one again runs nothing
    };
    one->OnClick = [&] { events.push_back("one"); };

    two->SetChecked(true);
    EXPECT_EQ(events, std::vector<std::string>{"two, one checked: no"});
    EXPECT_TRUE(elsewhere->Checked()) << "a radio button with another parent is another group";

    events.clear();
    one->SetBounds({0, 0, 30, 17});
    two->SetBounds({40, 0, 30, 17});
    one->OnClick = [&] { events.push_back("one"); };
    two->OnClick = [&] {
        events.push_back("two before");
        one->SetChecked(true);  // runs the other handler at once, nested in this one
        events.push_back("two after");
    };
    // Leaves neither button of the pair selected. Without this the click below would land on a
    // selected button, which runs no handler.
    two->SetChecked(false);
    EXPECT_TRUE(events.empty()) << "deselecting runs no handler";
    form.Show();
    host.Click(*two);
    // The nested selection finishes inside the outer handler, so "one" falls between the two
    // entries of `two`. The inner selection also wins: `one` ends up selected although `two` was
    // clicked.
    EXPECT_EQ(events, (std::vector<std::string>{"two before", "one", "two after"}));
    EXPECT_TRUE(one->Checked());
    EXPECT_FALSE(two->Checked());
    host.Click(*one);
    EXPECT_EQ(events.size(), 3u) << "clicking the selected radio button runs no handler";
}

TEST_F(ToolkitTest, PushButtonDeliversClickThenMouseUpAndRightReleaseOnlyMouseUp) {
    Form form(app, "Form");
    Button* button = form.Add<Button>("Button");
    button->SetBounds({0, 0, 60, 20});
    button->OnClick = [&] { events.push_back("click"); };
    button->OnMouseUp = [&](MouseButton pressed, ShiftState, int, int) {
        events.push_back(pressed == MouseButton::Right ? "up right" : "up left");
    };
    host.Click(*button);
    EXPECT_TRUE(events.empty()) << "a hidden window takes no input";
    form.Show();
    host.Click(*button);
    host.Click(*button, MouseButton::Right);
    // The left click gives two events, the click first and the release second. The right click
    // gives the release alone, and the click tried on the hidden window has left nothing behind.
    EXPECT_EQ(events, (std::vector<std::string>{"click", "up left", "up right"}));
}

TEST_F(ToolkitTest, KeyPreviewSeesKeysBeforeTheFocusedControl) {
    Form form(app, "Form");
    form.KeyPreview = true;
    Edit* edit = AddEdit(form, "Edit", 0);
    form.OnKeyDown = [&](int& key, ShiftState) { events.push_back("form " + std::to_string(key)); };
    edit->OnKeyDown = [&](int& key, ShiftState) {
        events.push_back("edit " + std::to_string(key));
    };
    form.OnKeyUp = [&](int& key, ShiftState) {
        events.push_back("form up " + std::to_string(key));
    };
    form.Show();
    host.PressKey(form, 'X');
    // 88 is the code of 'X'. The form comes first on the press, then the focused field. The
    // release shows up once because only the form has a handler for it.
    EXPECT_EQ(events, (std::vector<std::string>{"form 88", "edit 88", "form up 88"}));

    events.clear();
    // Handlers get the key by reference, and setting it to 0 consumes it. The field's handler from
    // above is still attached, so an empty log proves the key stopped here.
    form.OnKeyDown = [&](int& key, ShiftState) { key = 0; };
    // Only the press is sent, because PressKey would also send the release, and the form's OnKeyUp
    // would then add an entry.
    host.KeyDown(form, 'X');
    EXPECT_EQ(events.size(), 0u) << "a key the preview consumed does not reach the control";
}

// A menu, a dialog of the host or another window took the press: its release arrives at the
// window that has the focus once that is gone, and is not the window's.
TEST_F(ToolkitTest, AKeyReleaseReachesOnlyTheWindowItsPressWentTo) {
    Form main(app, "Main");
    Form dialog(app, "Dialog");
    Button* button = main.Add<Button>("Button");
    for (Form* form : {&main, &dialog}) {
        form->KeyPreview = true;
        form->OnKeyUp = [&, form](int& key, ShiftState) {
            events.push_back(form->Name() + " up " + std::to_string(key));
        };
    }
    button->OnClick = [&] { events.push_back("click"); };
    main.Show();
    // The button needs the focus for the Space at the end of the test to click it.
    main.SetActiveControl(button);
    dialog.Show();

    host.KeyUp(main, keys::Escape);  // pressed in a menu of the host
    // The press goes to the dialog and the release to the main window, as when a dialog closes
    // while the key is still down. The main window must not count that release as its own.
    host.KeyDown(dialog, keys::Escape);
    main.Show();
    host.KeyUp(main, keys::Escape);
    host.KeyDown(dialog, keys::Space);
    host.KeyUp(main, keys::Space);
    EXPECT_TRUE(events.empty()) << "no release reached the window";

    // Two presses and two releases give a single "Main up 27": the repeat does not ask for a
    // second release, and the first release uses up the press.
    host.KeyDown(main, keys::Escape);
    host.KeyDown(main, keys::Escape);  // a held key repeats its press
    host.KeyUp(main, keys::Escape);
    host.KeyUp(main, keys::Escape);  // its release was delivered already
    host.PressKey(main, keys::Space);
    // Space clicks the focused button on its release, after the form's own OnKeyUp has seen the
    // key, so "Main up 32" comes before "click".
    EXPECT_EQ(events, (std::vector<std::string>{"Main up 27", "Main up 32", "click"}));
}

// A key held down as a dialog opens goes on repeating there: those repeats were pressed in
// another window, a menu or a dialog of the host, and must not click the dialog's button.
TEST_F(ToolkitTest, AHeldKeysRepeatsReachOnlyTheWindowItsPressWentTo) {
    Form main(app, "Main");
    Form dialog(app, "Dialog");
    for (Form* form : {&main, &dialog}) {
        Button* button = form->Add<Button>(form->Name() + "Button");
        button->OnClick = [&, form] { events.push_back(form->Name() + " click"); };
        form->Show();
        form->SetActiveControl(button);
    }
    // The loop above showed the dialog last, so the main window is shown again to be the one that
    // takes the press.
    main.Show();
    host.KeyDown(main, keys::Enter);
    dialog.Show();
    host.RepeatKey(dialog, keys::Enter);
    host.KeyUp(dialog, keys::Enter);
    host.RepeatKey(dialog, keys::Space);  // pressed in a dialog of the host
    host.KeyUp(dialog, keys::Space);
    // Enter clicks on the press, which gives the one "Main click". The dialog's button has the
    // focus all along, so only the missing press keeps the repeats and releases from clicking it.
    EXPECT_EQ(events, (std::vector<std::string>{"Main click"}));

    events.clear();
    host.KeyDown(dialog, keys::Enter);
    host.RepeatKey(dialog, keys::Enter);
    host.KeyUp(dialog, keys::Enter);
    // One press and one repeat make two clicks, and the release adds none.
    EXPECT_EQ(events, (std::vector<std::string>{"Dialog click", "Dialog click"}))
        << "a key pressed in the dialog repeats there";
}

// What a screen reader presses acts as a click does, and only where a click could.
TEST_F(ToolkitTest, APressByAnAssistiveTechnologyActsAsAClick) {
    Form form(app, "Form");
    Form dialog(app, "Dialog");
    Button* button = form.Add<Button>("Button");
    RadioButton* one = form.Add<RadioButton>("One");
    RadioButton* two = form.Add<RadioButton>("Two");
    toolkit::SpinButton* spin = form.Add<toolkit::SpinButton>("Spin");
    one->SetChecked(true);
    button->OnClick = [&] { events.push_back("click"); };
    two->OnClick = [&] { events.push_back("two"); };
    spin->OnUpClick = [&] { events.push_back("up"); };
    spin->OnDownClick = [&] { events.push_back("down"); };
    // These calls go straight to the application, as a press that comes without mouse or key
    // input, so the application itself has to check that the control can be used.
    app.ControlPressed(*button);
    EXPECT_TRUE(events.empty()) << "a hidden window takes no presses";
    form.Show();
    // The action is registered before ShowModal because that call returns only once the dialog has
    // closed, and it is this action that closes it.
    host.WhenModal("Dialog", [&](Form& shown) {
        app.ControlPressed(*button);
        app.SpinArrowPressed(*spin, true);
        shown.Close();
    });
    dialog.ShowModal();
    EXPECT_TRUE(events.empty()) << "nor one behind a modal window";
    app.ControlPressed(*button);
    app.ControlPressed(*two);
    app.SpinArrowPressed(*spin, false);
    // A disabled button takes no press either, so the log below holds a single "click".
    button->SetEnabled(false);
    app.ControlPressed(*button);
    EXPECT_EQ(events, (std::vector<std::string>{"click", "two", "down"}));
    EXPECT_FALSE(one->Checked());
    // Pressing `two` deselected `one` and moved the focus to `two`. The spin arrow pressed
    // afterwards did not take the focus away.
    EXPECT_EQ(form.ActiveControl(), two);
}

TEST_F(ToolkitTest, TabFollowsTabOrderOverTabStopsOnly) {
    Form form(app, "Form");
    // The fields are made in another order than their tab orders, so a walk in creation order
    // would fail the test.
    Edit* third = AddEdit(form, "Third", 2);
    AddEdit(form, "ReadOnly", -1);
    Edit* first = AddEdit(form, "First", 0);
    // Shares tab order 1 with `second` and is made before it, so only being hidden keeps it out of
    // the walk.
    Edit* hidden = AddEdit(form, "Hidden", 1);
    hidden->Hide();
    Edit* second = AddEdit(form, "Second", 1);
    form.Show();
    ASSERT_EQ(form.ActiveControl(), first) << "showing focuses the first tab stop";
    std::vector<toolkit::Control*> visited;
    for (int i = 0; i < 4; ++i) {
        host.PressKey(form, keys::Tab);
        visited.push_back(form.ActiveControl());
    }
    // From `first` the four presses go to second, third, round to first, and second again.
    // Shift+Tab then steps back from second to first.
    EXPECT_EQ(visited, (std::vector<toolkit::Control*>{second, third, first, second}));
    host.PressKey(form, keys::Tab, {.shift = true});
    EXPECT_EQ(form.ActiveControl(), first);
}

TEST_F(ToolkitTest, AccessKeysPressTheFirstMarkedControlInCreationOrder) {
    Form form(app, "Form");
    Edit* edit = AddEdit(form, "Edit", 0);
    Button* clear = form.Add<Button>("Clear");
    // Marks the same letter as "Save &As" below. This button is made first, so it is the one that
    // A presses.
    clear->SetCaption("Clear &All");
    Button* saveAs = form.Add<Button>("SaveAs");
    saveAs->SetCaption("Save &As");
    Button* literal = form.Add<Button>("Literal");
    literal->SetCaption("Fish && Chips");
    clear->OnClick = [&] { events.push_back("clear"); };
    saveAs->OnClick = [&] { events.push_back("save as"); };
    literal->OnClick = [&] { events.push_back("literal"); };
    form.Show();

    host.PressKey(form, 'A', {.alt = true});
    // C is the letter after the doubled mark in "Fish && Chips". Nothing marks it, so this press
    // adds no event.
    host.PressKey(form, 'C', {.alt = true});
    EXPECT_EQ(events, std::vector<std::string>{"clear"}) << "&& marks no letter";
    // An access key presses its button without taking the focus from the field.
    EXPECT_EQ(form.ActiveControl(), edit);

    events.clear();
    host.PressKey(form, 'A');
    EXPECT_TRUE(events.empty()) << "a letter alone types into a focused edit field";
    form.SetActiveControl(saveAs);
    host.PressKey(form, 'A');
    // The focus is on `saveAs`, which marks A as well, yet `clear` is pressed: creation order
    // decides, not the focus.
    EXPECT_EQ(events, std::vector<std::string>{"clear"}) << "a letter alone on a button";

    events.clear();
    host.PressKey(form, keys::Enter);
    host.PressKey(form, keys::Space);
    // Enter and Space go to the focused button. Both give "save as", so the access key pressed
    // before left the focus on `saveAs`.
    EXPECT_EQ(events, (std::vector<std::string>{"save as", "save as"}));
}

TEST_F(ToolkitTest, ShowingActivatesAndModalLoopKeepsTimersFiring) {
    Form main(app, "Main");
    Form dialog(app, "Dialog");
    toolkit::Timer* timer = main.Add<toolkit::Timer>("Timer");
    timer->SetInterval(100);
    int ticks = 0;
    timer->OnTimer = [&] { ++ticks; };
    main.OnActivate = [&] { events.push_back("main active"); };
    dialog.OnActivate = [&] { events.push_back("dialog active"); };
    app.Run();
    // The action runs while ShowModal is still waiting, so the ticks it counts happen inside the
    // modal loop.
    host.WhenModal("Dialog", [&](Form& shown) {
        EXPECT_TRUE(shown.Visible());
        // With an interval of 100, advancing by 350 passes 100, 200 and 300, which gives three
        // ticks. The remaining 50 reach no further one.
        host.Advance(350);
        host.PressKey(main, keys::Escape);  // input behind a modal window is ignored
        shown.Close();
    });
    dialog.ShowModal();
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(dialog.Visible());
    // The second "main active" comes from closing the dialog, which hands activation back to the
    // main window.
    EXPECT_EQ(events, (std::vector<std::string>{"main active", "dialog active", "main active"}));
    EXPECT_EQ(app.ActiveForm(), &main);
}

TEST_F(ToolkitTest, ClosingTheMainWindowEndsTheProgram) {
    Form main(app, "Main");
    Form other(app, "Other");
    app.Run();
    other.Show();
    // Closing a window other than the main one must leave the program running.
    other.Close();
    EXPECT_FALSE(app.Terminated());
    main.Close();
    EXPECT_TRUE(app.Terminated());
}

TEST_F(ToolkitTest, ExceptionFromAHandlerEndsItAndIsShownInTheErrorBox) {
    app.SetTitle("Compacting Ratio");
    Form main(app, "Main");
    main.OnClose = [] { throw std::runtime_error("Cannot create file /x/Current.DAT"); };
    main.OnKeyUp = [&](int&, ShiftState) {
        // The exception from OnClose passes through Close and through this handler too, so the
        // next line is skipped and the window stays open.
        main.Close();
        events.push_back("not reached");
    };
    main.KeyPreview = true;
    app.Run();
    host.PressKey(main, keys::Escape);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(app.Terminated()) << "a close that failed leaves the window open";
    EXPECT_TRUE(main.Visible());
    ASSERT_EQ(host.ErrorBoxes().size(), 1u);
    // The box text is the title, a colon, the exception's message and a closing full stop.
    EXPECT_EQ(host.ErrorBoxes()[0], "Compacting Ratio: Cannot create file /x/Current.DAT.");
}

// Every way the host feeds input to the model catches what the handler throws, whatever it is:
// the handler ends, the error box shows, the text is logged on standard error, and the
// program goes on taking input.
TEST_F(ToolkitTest, NoExceptionLeavesAHandlerOnAnyPathFromTheHost) {
    app.SetTitle("Compacting Ratio");
    Form main(app, "Main");
    main.SetClientSize(200, 100);
    Edit* field = AddEdit(main, "Field", 0);
    field->SetBounds({0, 0, 60, 21});
    Button* button = main.Add<Button>("Button");
    button->SetBounds({0, 40, 60, 25});
    toolkit::Timer* timer = main.Add<toolkit::Timer>("Timer");
    timer->SetInterval(100);
    // Kept off until its own case turns it on, so that no tick adds an error box to another case.
    timer->SetEnabled(false);
    app.Run();
    // Throws a std::runtime_error, whose message the box is expected to show. The click case
    // throws an int, which carries no message, so a fixed sentence stands in for it.
    const auto fail = [] { throw std::runtime_error("Cannot create file /ro/A.CRC.conductor"); };
    // Each case attaches a throwing handler with `arm`, sets it off through the host with `feed`,
    // and names the text expected after the title. The cases share one window and run in order, so
    // each one also shows that the window outlived the failures before it.
    const struct {
        const char* path;
        std::function<void()> arm;
        std::function<void()> feed;
        std::string box;
    } cases[] = {
        {"typing", [&] { field->OnChange = fail; }, [&] { host.Type(app, "1"); },
         "Cannot create file /ro/A.CRC.conductor."},
        {"typing into a field", [&] { field->OnChange = fail; },
         [&] { host.TypeInto(*field, "2"); }, "Cannot create file /ro/A.CRC.conductor."},
        {"a click", [&] { button->OnClick = [] { throw 42; }; }, [&] { host.Click(*button); },
         "An unexpected error ended the action."},
        {"a timer tick",
         [&] {
             timer->OnTimer = [] { throw std::logic_error("no plan"); };
             timer->SetEnabled(true);
         },
         [&] { host.Advance(100); }, "no plan."},
        {"a close request", [&] { main.OnClose = fail; }, [&] { host.RequestClose(main); },
         "Cannot create file /ro/A.CRC.conductor."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.path);
        // Error boxes pile up over the cases, so the check is for exactly one more than before.
        const std::size_t before = host.ErrorBoxes().size();
        test.arm();
        testing::internal::CaptureStderr();
        test.feed();
        const std::string logged = testing::internal::GetCapturedStderr();
        ASSERT_EQ(host.ErrorBoxes().size(), before + 1);
        EXPECT_EQ(host.ErrorBoxes().back(), "Compacting Ratio: " + test.box);
        // The closing full stop is cut off before the search because the log need only contain the
        // message itself.
        EXPECT_NE(logged.find(test.box.substr(0, test.box.size() - 1)), std::string::npos)
            << logged;
        EXPECT_FALSE(app.Terminated());
        EXPECT_TRUE(main.Visible());
        timer->SetEnabled(false);
    }
    // Removes the throwing handler so that the last input runs without an error.
    field->OnChange = nullptr;
    host.TypeInto(*field, "3");
    // "1" and "2" were typed while OnChange threw, and both are still there: a failing handler
    // does not undo the text that set it off.
    EXPECT_EQ(field->Text(), "123") << "input goes on reaching the window";
}

TEST_F(ToolkitTest, SizesDerivedFromFontsAndTexts) {
    Form form(app, "Form");
    toolkit::Label* label = form.Add<toolkit::Label>("Label");
    label->SetCaption("Four");
    // The host measures the text with the label's own font, so the expected width holds whatever
    // font is in use.
    const toolkit::Size four = host.MeasureText(label->GetFont(), "Four");
    EXPECT_EQ(label->Width(), four.width);
    label->SetCaption("Longer text");
    EXPECT_GT(label->Width(), four.width) << "a label sizes itself to its caption";

    Edit* edit = AddEdit(form, "Edit", 0);
    edit->SetBounds({0, 0, 66, 21});
    toolkit::Font large = edit->GetFont();
    large.height = 13;
    edit->SetFont(large);
    // The height of 21 set above does not last: changing the font sets the height anew to one line
    // plus 8.
    EXPECT_EQ(edit->Height(), host.LineHeight(large) + 8)
        << "an edit field's height follows its font";
}

TEST_F(ToolkitTest, TypingReplacesTheSelectionAndReadOnlyFieldsRefuseIt) {
    Form form(app, "Form");
    Edit* edit = AddEdit(form, "Edit", 0);
    Edit* result = AddEdit(form, "Result", -1);
    edit->SetText("ABCD");
    // Start 1 and length 2 select "BC". Typing "x" over it gives "AxD", with the caret after the
    // new letter at 2.
    edit->SetSelection(1, 2);
    edit->TypeText("x");
    EXPECT_EQ(edit->Text(), "AxD");
    EXPECT_EQ(edit->SelStart(), 2);
    result->TypeText("1");
    EXPECT_EQ(result->Text(), "");
}

TEST_F(ToolkitTest, AReportedFrameKeepsTheClientSizeAndStandsForWindowsNotShownYetOrMadeLater) {
    Form shown(app, "Shown");
    Form later(app, "Later");
    for (Form* form : {&shown, &later}) {
        form->SetBounds({100, 50, 0, 0});
        form->SetClientSize(244, 109);
    }
    // The frame adds 1 + 1 to the width and 21 + 1 to the height, so a client area of 244 by 109
    // becomes 246 by 131 outside. The position stays at 100, 50.
    const toolkit::Frame drawn{1, 21, 1, 1};
    // Only `shown` is reported, yet `later` takes the same frame, because the first report also
    // serves windows that have none of their own yet.
    app.FrameReported(shown, drawn);
    for (const Form* form : {&shown, &later}) {
        SCOPED_TRACE(form->Name());
        EXPECT_EQ(form->WindowFrame(), drawn);
        EXPECT_EQ(form->Bounds(), (toolkit::Rect{100, 50, 246, 131}));
    }
    shown.SetWidth(250);
    EXPECT_EQ(shown.ClientWidth(), 248) << "an outer width set later includes the frame";
    Form madeAfter(app, "MadeAfter");
    EXPECT_EQ(madeAfter.WindowFrame(), drawn) << "a window made after the report expects it";

    const toolkit::Frame own{0, 0, 0, 0};
    // Reporting the same frame twice must change nothing the second time. With no frame, the outer
    // size is the client size, 244 by 109.
    app.FrameReported(later, own);
    app.FrameReported(later, own);
    EXPECT_EQ(later.Bounds(), (toolkit::Rect{100, 50, 244, 109}));
    EXPECT_EQ(shown.WindowFrame(), drawn) << "a window's own frame stays its own";
}

TEST(PointSizes, ConvertWithHalvesAwayFromZero) {
    struct Case {
        int pixels, points;
    };
    // Points are three quarters of the pixels, rounded: 11 gives 8.25 and so 8, 13 gives 9.75 and
    // so 10. 14 gives exactly 10.5, the half that must go up to 11.
    for (const Case& c : {Case{11, 8}, Case{12, 9}, Case{13, 10}, Case{16, 12}, Case{14, 11}}) {
        toolkit::Font font;
        font.height = c.pixels;
        EXPECT_EQ(font.PointSize(), c.points) << c.pixels;
    }
    toolkit::Font font;
    font.SetPointSize(14);
    // The way back multiplies by 4/3: 14 points are 18.67 pixels, rounded to 19.
    EXPECT_EQ(font.height, 19);
    // -3 × 1 / 2 is -1.5. Away from zero that is -2, where plain integer division would give -1.
    EXPECT_EQ(toolkit::MulDiv(-3, 1, 2), -2);
}

TEST(AccessMarks, ACaptionReadsWithoutItsMarks) {
    struct Case {
        std::string caption, read;
        int letter;
    };
    // A doubled mark reads as one "&" and marks nothing, so in "Save && &Close" the letter is C. A
    // mark at the very end is dropped, and a caption without a marked letter gives 0.
    for (const Case& c :
         {Case{"&Save", "Save", 'S'}, Case{"Clear &All", "Clear All", 'A'},
          Case{"Save && &Close", "Save & Close", 'C'}, Case{"Fish && Chips", "Fish & Chips", 0},
          Case{"Last&", "Last&", 0}, Case{"Plain", "Plain", 0}, Case{"", "", 0}}) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(toolkit::WithoutAccessMarks(c.caption), c.read);
        EXPECT_EQ(toolkit::MarkedLetter(c.caption), c.letter);
    }
}

TEST_F(ToolkitTest, ButtonsAreNamedByTheirCaptionUnlessGivenAName) {
    Form form(app, "Form");
    Button* button = form.Add<Button>("Button");
    RadioButton* radio = form.Add<RadioButton>("Radio");
    Edit* edit = form.Add<Edit>("Edit");
    button->SetCaption("&Print");
    radio->SetCaption("&2");
    edit->SetText("typed");
    EXPECT_EQ(button->AccessibleName(), "Print");
    EXPECT_EQ(radio->AccessibleName(), "2");
    EXPECT_EQ(edit->AccessibleName(), "") << "a field's text is no name";
    // The name follows a later caption, so it is not fixed by the first one.
    button->SetCaption("&Overwrite File");
    EXPECT_EQ(button->AccessibleName(), "Overwrite File");
    radio->SetAccessibleName("2 dies");
    radio->SetCaption("&3");
    EXPECT_EQ(radio->AccessibleName(), "2 dies") << "a name given stands";
    // An empty name withdraws the given one. The caption had changed to "&3" in the meantime, so
    // the name is now "3" and not the earlier "2".
    radio->SetAccessibleName("");
    EXPECT_EQ(radio->AccessibleName(), "3") << "without it the caption names it again";
    form.SetCaption("Dialog");
    EXPECT_EQ(form.AccessibleName(), "Dialog");
}

TEST_F(ToolkitTest, AModalWindowBelongsToTheActiveWindowAndNoWindowToItself) {
    Form main(app, "Main");
    Form other(app, "Other");
    Form dialog(app, "Dialog");
    app.Run();
    // Registered again before each ShowModal, since every showing needs something to close it.
    host.WhenModal("Dialog", [&](Form& shown) { shown.Close(); });
    dialog.ShowModal();
    EXPECT_EQ(dialog.OwnerWindow(), &main);
    other.Show();
    host.WhenModal("Dialog", [&](Form& shown) { shown.Close(); });
    dialog.ShowModal();
    EXPECT_EQ(dialog.OwnerWindow(), &other);
    other.Hide();  // no window is active now: the dialog keeps its owner
    host.WhenModal("Dialog", [&](Form& shown) { shown.Close(); });
    dialog.ShowModal();
    EXPECT_EQ(dialog.OwnerWindow(), &other);
    // A window that owned itself would make a loop of owners, so the request leaves it with no
    // owner.
    main.SetOwnerWindow(&main);
    EXPECT_EQ(main.OwnerWindow(), nullptr);
}

TEST_F(ToolkitTest, AWindowGoneLeavesTheWindowsItOwnedOnTheirOwn) {
    Form owned(app, "Owned");
    {
        // The inner scope destroys the owner first while `owned` lives on. Its link must be
        // cleared then, or OwnerWindow would return a pointer to a destroyed form.
        Form owner(app, "Owner");
        owned.SetOwnerWindow(&owner);
        EXPECT_EQ(owned.OwnerWindow(), &owner);
    }
    EXPECT_EQ(owned.OwnerWindow(), nullptr);
}

}  // namespace
