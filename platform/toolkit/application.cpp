/*
 * Turns what the host reports about keys, the mouse, timers and windows into changes of the
 * model's forms and controls and calls of their handlers. Key, mouse, press and close reports
 * first pass AcceptsInput, and the work they cause then runs inside Dispatch. A key's press and
 * release are paired through keyPresses_, and those of the left mouse button through leftCapture_,
 * so a press has to be reported before its release. HandleFocusedKey decides what a key does to
 * the focused control when no handler has used it up.
 */
#include "platform/toolkit/application.h"

#include <iostream>
#include <utility>

#include "platform/toolkit/access_marks.h"

namespace toolkit {

namespace {

// Takes capitals and digits only, which suits MarkedLetter's upper-case result; the code of a
// small letter does not match.
bool IsAccessCharacter(int key) {
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

// The Menu key, or Shift+F10.
bool IsMenuKey(int key, ShiftState shift) {
    // Ctrl or Alt rules out the Menu key too, not just F10.
    if (shift.ctrl || shift.alt) {
        return false;
    }
    return key == keys::Apps || (key == keys::F10 && shift.shift);
}

// A control in a box is sized by the host's layout, which the model does not hold: the host's
// word that the pointer is over it stands.
bool Inside(const Control& control, int x, int y) {
    if (control.Parent() && control.Parent()->kind() == Kind::Box) {
        return true;
    }
    // The right and bottom edges lie outside: a control 80 wide holds x from 0 to 79.
    return x >= 0 && y >= 0 && x < control.Width() && y < control.Height();
}

// The control's top left corner in its window's client area, through the panels holding it.
Point OriginInForm(const Control& control) {
    Point origin;
    // Sums the offsets up to the outermost parent: a control at (10, 5) in a panel at (100, 50)
    // gives (110, 55).
    for (const Control* part = &control; part; part = part->Parent()) {
        origin.x += part->Left();
        origin.y += part->Top();
    }
    return origin;
}

}  // namespace

void Application::SetTitle(std::string title) {
    title_ = std::move(title);
    host_.SetApplicationTitle(title_);
}

void Application::Run() {
    // Without a main form the event loop still runs.
    if (Form* main = MainForm()) {
        Dispatch([main] { main->Show(); });
    }
    host_.RunEventLoop(*this);
}

void Application::Terminate() {
    terminated_ = true;
    host_.Quit();
}

// The pointer must hold an exception, as rethrowing a null one is undefined. Anything not derived
// from std::exception keeps the general text. The line on std::cerr comes before the box, so the
// message is on record even when the box fails.
void Application::ReportEscaped(std::exception_ptr escaped) noexcept {
    std::string text = "An unexpected error ended the action";
    try {
        std::rethrow_exception(std::move(escaped));
    } catch (const std::exception& error) {
        text = error.what();
    } catch (...) {
    }
    std::cerr << title_ << ": " << text << '\n';
    // An exception leaving this noexcept function would end the program, so a failing box is only
    // noted.
    try {
        ShowError(text);
    } catch (...) {
        std::cerr << title_ << ": the error box could not be shown\n";
    }
}

void Application::ShowError(std::string text) {
    // Testing for empty first keeps back() off an empty string. "Disk full" becomes "Disk full.",
    // and an empty text becomes ".".
    if (text.empty() || text.back() != '.') {
        text += '.';
    }
    host_.ShowErrorBox(title_, text);
}

// A hidden window takes no input, nor does one behind a modal window.
bool Application::AcceptsInput(const Form& form) const {
    // Only the last window on the modal stack counts: with two modal windows open, the earlier one
    // is refused as well.
    return form.Visible() && (modalStack_.empty() || modalStack_.back() == &form);
}

void Application::ActivateNow(Form& form) {
    if (activeForm_ == &form) {
        return;
    }
    // Set before the handler runs, so that activating the same form again from inside OnActivate
    // does nothing.
    activeForm_ = &form;
    if (form.OnActivate) {
        form.OnActivate();
    }
}

void Application::Activate(Form& form) {
    if (form.Visible() && AcceptsInput(form)) {
        Dispatch([&] { ActivateNow(form); });
    }
}

// Returns whether the key is used up. A form that takes no input answers true, so the key counts
// as used there. A key of 0 after a handler means that the handler consumed it.
bool Application::KeyDown(Form& form, int key, ShiftState shift, bool repeat) {
    if (!AcceptsInput(form)) {
        return true;
    }
    // A repeat counts only in the form that got the first press. If Enter in one window opens
    // another and stays held, the repeats reaching the new window are swallowed instead of
    // pressing its focused button.
    if (const auto press = keyPresses_.find(key);
        repeat && (press == keyPresses_.end() || press->second != &form)) {
        return true;
    }
    // Noted before any handler runs, so KeyUp can tell which form the press began in even if a
    // handler opens another window.
    keyPresses_[key] = &form;
    bool used = false;
    Dispatch([&] {
        if (form.KeyPreview && form.OnKeyDown) {
            form.OnKeyDown(key, shift);
        }
        // The active control is read only now, because the form's handler may have moved the
        // focus. HandleFocusedKey reads it again for the same reason.
        auto* edit = dynamic_cast<Edit*>(form.ActiveControl());
        if (key != 0 && edit && edit->OnKeyDown) {
            edit->OnKeyDown(key, shift);
        }
        used = key == 0 || HandleFocusedKey(form, key, shift);
    });
    return used;
}

// Returns true when the key did something here. Tab, the menu keys and access keys are tried
// before the keys of the focused control's own kind; button and radio are null when another kind
// has the focus.
bool Application::HandleFocusedKey(Form& form, int key, ShiftState shift) {
    Control* focused = form.ActiveControl();
    auto* button = dynamic_cast<Button*>(focused);
    auto* radio = dynamic_cast<RadioButton*>(focused);
    if (key == keys::Tab && !shift.ctrl && !shift.alt) {
        form.FocusNext(shift.shift);
        return true;
    }
    if (IsMenuKey(key, shift)) {
        OpenContextMenu(form);
        return true;
    }
    // On a button or radio button a bare letter is enough; elsewhere Alt is needed, so that
    // letters can be typed into a field. Alt with a letter that no caption marks still counts as
    // used, while a bare one does not.
    if (IsAccessCharacter(key) && !shift.ctrl && (shift.alt || button || radio)) {
        return PressAccessKey(form, key) || shift.alt;
    }
    if (button && key == keys::Enter) {
        button->Click();
        return true;
    }
    if (button && key == keys::Space) {
        return true;  // the click comes with the release
    }
    if (radio && key == keys::Space) {
        radio->SetChecked(true);
        return true;
    }
    if (auto* spin = dynamic_cast<SpinButton*>(focused);
        spin && (key == keys::Up || key == keys::Down)) {
        PressSpinArrow(*spin, key == keys::Up);
        return true;
    }
    if (radio &&
        (key == keys::Left || key == keys::Up || key == keys::Right || key == keys::Down)) {
        MoveInRadioGroup(*radio, key == keys::Left || key == keys::Up ? -1 : 1);
        return true;
    }
    return false;
}

// The focused control's menu: its own entries, else its window's, then a text field's edit
// actions. A control that offers neither opens none.
void Application::OpenContextMenu(Form& form) {
    Control* control = form.ActiveControl();
    if (control && !control->Showing()) {
        control = nullptr;
    }
    const MenuEntries entries =
        control && !control->ContextMenu.empty() ? control->ContextMenu : form.ContextMenu;
    if (entries.empty() && !dynamic_cast<Edit*>(control)) {
        return;
    }
    std::vector<MenuItem> items;
    for (const MenuEntry& entry : entries) {
        // Items keep the order of entries, so the chosen index fits both lists. An entry without
        // an enabled function is enabled.
        items.push_back({entry.caption, !entry.enabled || entry.enabled()});
    }
    const std::optional<int> chosen = host_.ShowContextMenu(form, control, items);
    // The answer is checked against entries: for a text field with no entries of its own or its
    // window's, every index is refused.
    if (chosen && *chosen >= 0 && *chosen < static_cast<int>(entries.size()) &&
        items[*chosen].enabled && entries[*chosen].onClick) {
        entries[*chosen].onClick();
    }
}

// The first match in component order wins, so of two showing, enabled controls marked with the
// same letter the later one is not reached. Returning at once also ends the walk over the
// components after a handler has run.
bool Application::PressAccessKey(Form& form, int key) {
    for (const auto& component : form.Components()) {
        auto* control = dynamic_cast<Control*>(component.get());
        if (!control || !control->Showing() || !control->Enabled()) {
            continue;
        }
        // A label's access key focuses the control it names, when that one can take the focus.
        if (auto* label = dynamic_cast<Label*>(control); label && label->FocusControl()) {
            Control* target = label->FocusControl();
            if (MarkedLetter(label->Caption()) == key && target->Showing() && target->Enabled()) {
                form.SetActiveControl(target);
                return true;
            }
            // A label that names a control never matches in any other way, so the search moves on.
            continue;
        }
        auto* button = dynamic_cast<Button*>(control);
        auto* radio = dynamic_cast<RadioButton*>(control);
        if ((!button && !radio) || MarkedLetter(control->Text()) != key) {
            continue;
        }
        if (button) {
            button->Click();
        } else {
            form.SetActiveControl(radio);
            radio->SetChecked(true);
        }
        return true;
    }
    return false;
}

void Application::PressSpinArrow(SpinButton& spin, bool up) {
    const auto& arrow = up ? spin.OnUpClick : spin.OnDownClick;
    if (arrow) {
        arrow();
    }
}

// The group is the showing, enabled radio buttons with the same parent. If the starting button is
// not among them, nothing changes.
void Application::MoveInRadioGroup(RadioButton& from, int step) {
    std::vector<RadioButton*> group;
    for (const auto& component : from.Owner()->Components()) {
        auto* radio = dynamic_cast<RadioButton*>(component.get());
        if (radio && radio->Parent() == from.Parent() && radio->Showing() && radio->Enabled()) {
            group.push_back(radio);
        }
    }
    const int count = static_cast<int>(group.size());
    for (int i = 0; i < count; ++i) {
        if (group[i] == &from) {
            // Adding count keeps the sum from going negative: with three buttons, a step of -1
            // from index 0 gives (0 - 1 + 3) % 3 = 2, the last one.
            RadioButton* next = group[(i + step + count) % count];
            from.Owner()->SetActiveControl(next);
            next->SetChecked(true);
            return;
        }
    }
}

bool Application::KeyUp(Form& form, int key, ShiftState shift) {
    const auto press = keyPresses_.find(key);
    const bool pressedHere = press != keyPresses_.end() && press->second == &form;
    // Forgotten before the checks below, so that a release arriving at a blocked or different form
    // still clears the press.
    if (press != keyPresses_.end()) {
        keyPresses_.erase(press);
    }
    if (!AcceptsInput(form)) {
        return true;
    }
    if (!pressedHere) {
        return false;
    }
    bool used = false;
    Dispatch([&] {
        if (form.KeyPreview && form.OnKeyUp) {
            form.OnKeyUp(key, shift);
        }
        auto* button = dynamic_cast<Button*>(form.ActiveControl());
        // OnKeyUp may have used the key or hidden the form, and then Space does not click. Setting
        // key to 0 afterwards reports it as used.
        if (key == keys::Space && button && form.Visible()) {
            button->Click();
            key = 0;
        }
        used = key == 0;
    });
    return used;
}

void Application::MouseDown(Control& control, MouseButton button, ShiftState shift, int x, int y) {
    Form& form = *control.Owner();
    if (!AcceptsInput(form)) {
        return;
    }
    if (button == MouseButton::Left) {
        leftCapture_ = {&form, &control};
    }
    Dispatch([&] {
        if (button == MouseButton::Left && control.CanFocus()) {
            form.SetActiveControl(&control);
        }
        auto* spin = dynamic_cast<SpinButton*>(&control);
        if (spin && button == MouseButton::Left) {
            // The upper half is the up arrow: at a height of 20, y from 0 to 9 is up and from 10
            // is down.
            PressSpinArrow(*spin, y < spin->Height() / 2);
        }
        if (control.OnMouseDown) {
            control.OnMouseDown(button, shift, x, y);
        }
    });
}

void Application::MouseUp(Control& control, MouseButton button, ShiftState shift, int x, int y) {
    // Converted to the window's coordinates because the release may go to another control, the one
    // that was pressed.
    const Point origin = OriginInForm(control);
    Release(*control.Owner(), Inside(control, x, y) ? &control : nullptr, button, shift,
            {origin.x + x, origin.y + y});
}

void Application::FormMouseUp(Form& form, MouseButton button, ShiftState shift, int x, int y) {
    Release(form, nullptr, button, shift, {x, y});
}

// A left press captures the mouse, as a push button does: its release belongs to the control
// pressed (or to the window's surface) and clicks only when it is over that control. The
// other buttons capture nothing: their release goes to the control it is over.
void Application::Release(Form& form, Control* over, MouseButton button, ShiftState shift,
                          Point at) {
    if (!AcceptsInput(form)) {
        return;
    }
    Control* target = over;
    bool click = false;
    if (button == MouseButton::Left) {
        // Emptied as it is read, so one press serves one release at most. Pressing A and releasing
        // over B makes A the target without a click; a press on the bare surface leaves no target
        // at all.
        const Capture capture = std::exchange(leftCapture_, {});
        if (capture.form == &form) {
            target = capture.control;
            click = target && target == over;
        }
    }
    if (!target) {
        return;
    }
    // Worked out before the click, whose handler may move the control. After a drag off the
    // control they can be negative or beyond its size.
    const Point origin = OriginInForm(*target);
    const int x = at.x - origin.x;
    const int y = at.y - origin.y;
    Dispatch([&] {
        if (click) {
            if (auto* push = dynamic_cast<Button*>(target)) {
                push->Click();
            } else if (auto* radio = dynamic_cast<RadioButton*>(target)) {
                radio->SetChecked(true);
            } else if (auto* label = dynamic_cast<Label*>(target); label && label->OnClick) {
                label->OnClick();
            }
        }
        if (target->OnMouseUp) {
            target->OnMouseUp(button, shift, x, y);
        }
    });
}

void Application::FormMouseDown(Form& form, MouseButton button, ShiftState shift, int x, int y) {
    if (!AcceptsInput(form)) {
        return;
    }
    if (button == MouseButton::Left) {
        leftCapture_ = {&form, nullptr};
    }
    if (form.OnMouseDown) {
        Dispatch([&] { form.OnMouseDown(button, shift, x, y); });
    }
}

// A press without coordinates or a release, so it leaves leftCapture_ and keyPresses_ alone and
// checks for itself that the control is showing and enabled. A radio button takes the focus here,
// a push button does not.
void Application::ControlPressed(Control& control) {
    Form& form = *control.Owner();
    if (!AcceptsInput(form) || !control.Showing() || !control.Enabled()) {
        return;
    }
    Dispatch([&] {
        if (auto* push = dynamic_cast<Button*>(&control)) {
            push->Click();
        } else if (auto* radio = dynamic_cast<RadioButton*>(&control)) {
            form.SetActiveControl(radio);
            radio->SetChecked(true);
        }
    });
}

void Application::SpinArrowPressed(SpinButton& spin, bool up) {
    if (AcceptsInput(*spin.Owner()) && spin.Showing() && spin.Enabled()) {
        Dispatch([&] { PressSpinArrow(spin, up); });
    }
}

void Application::TimerTick(Timer& timer) {
    // A tick that arrives after the timer was disabled is dropped. AcceptsInput is not asked, so
    // timers go on behind a modal window.
    if (timer.Enabled() && timer.OnTimer) {
        Dispatch([&] { timer.OnTimer(); });
    }
}

void Application::CloseRequested(Form& form) {
    if (!form.Visible() || !AcceptsInput(form)) {
        return;
    }
    // With neither a close box nor a forced-close handler the request is ignored.
    if (form.CloseBox) {
        Dispatch([&] { form.Close(); });
    } else if (form.OnForcedClose) {
        Dispatch([&] { form.OnForcedClose(); });
    }
}

// One window manager frames every window alike, so the last frame reported stands for the
// windows that have not been shown yet, also those made later: their places can be worked out
// before they show.
void Application::FrameReported(Form& form, const Frame& frame) {
    Dispatch([&] {
        // Marked first, so the loop passes over this form; forms that have reported a frame of
        // their own keep it.
        form.frameReported_ = true;
        reportedFrame_ = frame;
        form.TakeFrame(frame);
        for (Form* other : forms_) {
            if (!other->frameReported_) {
                other->TakeFrame(frame);
            }
        }
    });
}

void Application::WindowMoved(Form& form, Point where) {
    // Taken even from a window behind a modal one, since AcceptsInput is not asked.
    Dispatch([&] { form.TakePlace(where); });
}

void Application::WindowResized(Form& form, Size clientSize) {
    Dispatch([&] { form.TakeClientSize(clientSize); });
}

void Application::SettingsChanged() {
    if (OnSettingsChange) {
        Dispatch([&] { OnSettingsChange(); });
    }
}

}  // namespace toolkit
