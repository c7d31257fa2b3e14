#pragma once
// A top-level window: its components in creation order, its outer geometry, its caption,
// focus and events. Outer sizes include the frame that the host reports for the window.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/toolkit/component.h"
#include "platform/toolkit/controls.h"

namespace toolkit {

class Application;

class Form : public Component, public Placement<Form> {
  public:
    Form(Application& application, std::string name);
    ~Form() override;
    Kind kind() const override { return Kind::Form; }
    Application& App() const { return application_; }

    // Creates a component of the form, last in creation order.
    template <typename T>
    T* Add(std::string name, Panel* parent = nullptr) {
        auto component = std::make_unique<T>(std::move(name));
        T* result = component.get();
        Adopt(std::move(component), parent);
        return result;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    // A screen reader calls the window by its caption.
    const std::string& AccessibleName() const { return caption_; }

    // The window this one belongs to: it stays above its owner, goes and comes back with it
    // when the owner is minimised and restored, and the task bar shows the two as one entry.
    // None for a window of its own. A modal window belongs to the window active when it is
    // shown.
    Form* OwnerWindow() const { return ownerWindow_; }
    void SetOwnerWindow(Form* owner);

    // Outer geometry, frame included.
    const Rect& Bounds() const { return bounds_; }
    void SetBounds(const Rect& bounds);
    int ClientWidth() const { return bounds_.width - frame_.Width(); }
    int ClientHeight() const { return bounds_.height - frame_.Height(); }
    void SetClientSize(int width, int height);
    const Frame& WindowFrame() const { return frame_; }
    // Listeners hear of every change of the window's place or size, and whether the program
    // made it or the user (the window system) did.
    enum class PlaceChange { ByProgram, ByUser };
    int AddPlaceListener(std::function<void(PlaceChange)> listener);
    void RemovePlaceListener(int listener);

    // The window's own font (the one its controls start from) and background.
    Font WindowFont;
    Colour Background = colours::ButtonFace;
    // Key handlers of the window see every key before the focused control.
    bool KeyPreview = false;
    // Whether the title bar has a close box and a minimise box.
    bool CloseBox = true;
    bool MinimizeBox = false;
    // A window the user may resize; its controls are then laid out in boxes (see Box).
    bool Resizable = false;
    // The encoding of every text of the window and its controls.
    TextEncoding Texts = TextEncoding::Windows1252;

    bool Visible() const { return visible_; }
    // Shows the window and activates it.
    void Show();
    void Hide();
    // Shows the window with the focus on its first tab stop, owned by the window active until
    // then, and runs a nested loop until it closes.
    void ShowModal();
    bool Modal() const { return modal_; }
    // Runs OnClose; an exception from it leaves the window open. Closing the main window
    // ends the program.
    void Close();

    // The client area as it stands, drawn from the model.
    Image RenderClientArea() const;

    Control* ActiveControl() const { return activeControl_; }
    void SetActiveControl(Control* control);
    // Tab stops in tab order, panels' controls at the panel's place.
    std::vector<Control*> TabSequence() const;
    void FocusNext(bool backwards);
    void FocusFirst();

    std::function<void()> OnActivate;
    std::function<void()> OnClose;
    // The window system asked to close a window that has no close box (a window manager may
    // offer one all the same); without this handler the request is refused.
    std::function<void()> OnForcedClose;
    std::function<void(int& key, ShiftState)> OnKeyDown;
    std::function<void(int& key, ShiftState)> OnKeyUp;
    // A press on the window's own surface, outside its controls.
    std::function<void(MouseButton, ShiftState, int x, int y)> OnMouseDown;
    // The menu entries of the window, offered by its controls that have none of their own.
    MenuEntries ContextMenu;

  private:
    friend class Application;
    friend class Component;
    Host* host() const override;
    void Adopt(std::unique_ptr<Component> component, Panel* parent);
    void AppendTabStops(const Panel* parent, std::vector<Control*>& out) const;
    // A new frame around the same client area.
    void TakeFrame(const Frame& frame);
    // The place the window system moved the window to; the host has shown it already.
    void TakePlace(Point where);
    void TakeClientSize(Size size);
    void PlaceChanged(PlaceChange change) const;

    Application& application_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string caption_;
    Rect bounds_;
    Frame frame_;
    bool frameReported_ = false;
    bool visible_ = false;
    bool modal_ = false;
    Form* ownerWindow_ = nullptr;
    Control* activeControl_ = nullptr;
    std::map<int, std::function<void(PlaceChange)>> placeListeners_;
    int lastPlaceListener_ = 0;
};

}  // namespace toolkit
