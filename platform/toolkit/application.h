#pragma once
// The application: its title, its windows in creation order, the event loop, and the rules
// by which input from a host reaches the windows' handlers.

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/toolkit/form.h"
#include "platform/toolkit/host.h"
#include "platform/toolkit/timer.h"

namespace toolkit {

class Application {
  public:
    explicit Application(Host& host) : host_(host) {}
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Host& host() const { return host_; }

    const std::string& Title() const { return title_; }
    void SetTitle(std::string title);
    // The desktop entry the windows belong to; see Host::SetApplicationId.
    void SetApplicationId(const std::string& id) { host_.SetApplicationId(id); }

    // Windows in creation order; the first is the main window.
    const std::vector<Form*>& Forms() const { return forms_; }
    Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }
    Form* ActiveForm() const { return activeForm_; }
    Size ScreenSize() const { return host_.ScreenSize(); }

    // Shows the main window and runs the event loop until the program ends.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Input from the host. Each runs the handlers it leads to; an exception escaping a
    // handler ends that handler and is shown in the error box. Input to a hidden window or to
    // one behind a modal one is ignored. The key functions answer whether the key was used.
    // A key's release reaches a window only when its press went to that window: the release
    // of a key pressed in a menu, a dialog of the host or another window is not the window's.
    // Nor is a repeat of a held key whose press went elsewhere: a key held down as a dialog
    // opens does not act in the dialog.
    bool KeyDown(Form& form, int key, ShiftState shift, bool repeat = false);
    bool KeyUp(Form& form, int key, ShiftState shift);
    void MouseDown(Control& control, MouseButton button, ShiftState shift, int x, int y);
    // A release over a control, at a point of the control; or over the window's own surface
    // (or outside the window), at a point of its client area.
    void MouseUp(Control& control, MouseButton button, ShiftState shift, int x, int y);
    void FormMouseUp(Form& form, MouseButton button, ShiftState shift, int x, int y);
    void FormMouseDown(Form& form, MouseButton button, ShiftState shift, int x, int y);
    // An assistive technology pressed the control: a button clicks, a radio button is
    // selected, as a click of the left button does; or it pressed an arrow of a spin button.
    void ControlPressed(Control& control);
    void SpinArrowPressed(SpinButton& spin, bool up);
    void TimerTick(Timer& timer);
    void Activate(Form& form);
    void CloseRequested(Form& form);
    // The window system has drawn the window's frame (once the window is shown, again when it
    // changes). The window keeps its client size; windows not shown yet expect the same frame.
    void FrameReported(Form& form, const Frame& frame);
    // The user or the window manager moved the window: its outer top left corner now stands
    // there. The window keeps its size, and the host is not told back of the move it made.
    void WindowMoved(Form& form, Point where);
    // The user resized a resizable window to that client size; the host is not told back.
    void WindowResized(Form& form, Size clientSize);
    // The user's regional settings changed.
    void SettingsChanged();

    std::function<void()> OnSettingsChange;

    // Runs a piece of work as a handler: whatever it throws ends it and is reported.
    template <typename Work>
    void Dispatch(Work&& work) {
        try {
            work();
        } catch (...) {
            ReportEscaped(std::current_exception());
        }
    }
    // An exception that escaped a handler: its text is logged on standard error and shown in
    // the error box, and the program goes on. Throws nothing, whatever the box does.
    void ReportEscaped(std::exception_ptr escaped) noexcept;
    // The application's error box: title caption, the text ending in a full stop.
    void ShowError(std::string text);

  private:
    friend class Form;
    void ActivateNow(Form& form);
    bool AcceptsInput(const Form& form) const;
    bool PressAccessKey(Form& form, int key);
    bool HandleFocusedKey(Form& form, int key, ShiftState shift);
    void OpenContextMenu(Form& form);
    void MoveInRadioGroup(RadioButton& from, int step);
    void PressSpinArrow(SpinButton& spin, bool up);
    void Release(Form& form, Control* over, MouseButton button, ShiftState shift, Point at);

    Host& host_;
    std::string title_;
    std::vector<Form*> forms_;
    // The last frame the window system reported: a window made after it expects it too.
    std::optional<Frame> reportedFrame_;
    std::vector<Form*> modalStack_;
    Form* activeForm_ = nullptr;
    // What took the last left press: a control, or the window's surface (no control).
    struct Capture {
        Form* form = nullptr;
        Control* control = nullptr;
    };
    Capture leftCapture_;
    // The window each key held down was pressed in.
    std::map<int, Form*> keyPresses_;
    bool terminated_ = false;
};

}  // namespace toolkit
