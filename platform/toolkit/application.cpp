#include "platform/toolkit/application.h"

#include <cctype>

namespace toolkit {

namespace {

bool IsAccessCharacter(int key) {
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

// The letter that "&" marks in a caption ("&&" stands for "&" itself), or 0.
int MarkedLetter(const std::string& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') {
            continue;
        }
        if (caption[i + 1] != '&') {
            return std::toupper(static_cast<unsigned char>(caption[i + 1]));
        }
        ++i;
    }
    return 0;
}

bool Inside(const Control& control, int x, int y) {
    return x >= 0 && y >= 0 && x < control.Width() && y < control.Height();
}

}  // namespace

void Application::SetTitle(std::string title) {
    title_ = std::move(title);
    host_.SetApplicationTitle(title_);
}

void Application::Run() {
    if (Form* main = MainForm()) {
        Dispatch([main] { main->Show(); });
    }
    host_.RunEventLoop(*this);
}

void Application::Terminate() {
    terminated_ = true;
    host_.Quit();
}

void Application::ShowError(std::string text) {
    if (text.empty() || text.back() != '.') {
        text += '.';
    }
    host_.ShowErrorBox(title_, text);
}

// A hidden window takes no input, nor does one behind a modal window.
bool Application::AcceptsInput(const Form& form) const {
    return form.Visible() && (modalStack_.empty() || modalStack_.back() == &form);
}

void Application::ActivateNow(Form& form) {
    if (activeForm_ == &form) {
        return;
    }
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

bool Application::KeyDown(Form& form, int key, ShiftState shift) {
    if (!AcceptsInput(form)) {
        return true;
    }
    bool used = false;
    Dispatch([&] {
        if (form.KeyPreview && form.OnKeyDown) {
            form.OnKeyDown(key, shift);
        }
        auto* edit = dynamic_cast<Edit*>(form.ActiveControl());
        if (key != 0 && edit && edit->OnKeyDown) {
            edit->OnKeyDown(key, shift);
        }
        used = key == 0 || HandleFocusedKey(form, key, shift);
    });
    return used;
}

bool Application::HandleFocusedKey(Form& form, int key, ShiftState shift) {
    Control* focused = form.ActiveControl();
    auto* button = dynamic_cast<Button*>(focused);
    auto* radio = dynamic_cast<RadioButton*>(focused);
    if (key == keys::Tab && !shift.ctrl && !shift.alt) {
        form.FocusNext(shift.shift);
        return true;
    }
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
    if (radio &&
        (key == keys::Left || key == keys::Up || key == keys::Right || key == keys::Down)) {
        MoveInRadioGroup(*radio, key == keys::Left || key == keys::Up ? -1 : 1);
        return true;
    }
    return false;
}

bool Application::PressAccessKey(Form& form, int key) {
    for (const auto& component : form.Components()) {
        auto* control = dynamic_cast<Control*>(component.get());
        if (!control || !control->Showing() || !control->Enabled()) {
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
            RadioButton* next = group[(i + step + count) % count];
            from.Owner()->SetActiveControl(next);
            next->SetChecked(true);
            return;
        }
    }
}

bool Application::KeyUp(Form& form, int key, ShiftState shift) {
    if (!AcceptsInput(form)) {
        return true;
    }
    bool used = false;
    Dispatch([&] {
        if (form.KeyPreview && form.OnKeyUp) {
            form.OnKeyUp(key, shift);
        }
        auto* button = dynamic_cast<Button*>(form.ActiveControl());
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
    Dispatch([&] {
        if (button == MouseButton::Left && control.CanFocus()) {
            form.SetActiveControl(&control);
        }
        auto* spin = dynamic_cast<SpinButton*>(&control);
        if (spin && button == MouseButton::Left) {
            const auto& arrow = y < spin->Height() / 2 ? spin->OnUpClick : spin->OnDownClick;
            if (arrow) {
                arrow();
            }
        }
        if (control.OnMouseDown) {
            control.OnMouseDown(button, shift, x, y);
        }
    });
}

void Application::MouseUp(Control& control, MouseButton button, ShiftState shift, int x, int y) {
    if (!AcceptsInput(*control.Owner())) {
        return;
    }
    Dispatch([&] {
        if (button == MouseButton::Left && Inside(control, x, y)) {
            if (auto* push = dynamic_cast<Button*>(&control)) {
                push->Click();
            } else if (auto* radio = dynamic_cast<RadioButton*>(&control)) {
                radio->SetChecked(true);
            } else if (auto* label = dynamic_cast<Label*>(&control); label && label->OnClick) {
                label->OnClick();
            }
        }
        if (control.OnMouseUp) {
            control.OnMouseUp(button, shift, x, y);
        }
    });
}

void Application::FormMouseDown(Form& form, MouseButton button, ShiftState shift, int x, int y) {
    if (AcceptsInput(form) && form.OnMouseDown) {
        Dispatch([&] { form.OnMouseDown(button, shift, x, y); });
    }
}

void Application::TimerTick(Timer& timer) {
    if (timer.Enabled() && timer.OnTimer) {
        Dispatch([&] { timer.OnTimer(); });
    }
}

void Application::CloseRequested(Form& form) {
    if (!form.Visible() || !AcceptsInput(form)) {
        return;
    }
    if (form.CloseBox) {
        Dispatch([&] { form.Close(); });
    } else if (form.OnForcedClose) {
        Dispatch([&] { form.OnForcedClose(); });
    }
}

void Application::SettingsChanged() {
    if (OnSettingsChange) {
        Dispatch([&] { OnSettingsChange(); });
    }
}

}  // namespace toolkit
