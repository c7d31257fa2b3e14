#pragma once
// A window's layout as data: its controls in creation order, each with its kind (the type of
// the window's member that receives it), name, caption, place, size, font, tab order, Tag and
// start state, and what a screen reader calls it. Building the table creates the controls and fills
// the members.

#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/toolkit/controls.h"
#include "platform/toolkit/form.h"

namespace toolkit {

template <typename Window>
using ControlMember = std::variant<Label * Window::*, WrappingLabel * Window::*, Edit * Window::*,
                                   Memo * Window::*, Button * Window::*, RadioButton * Window::*,
                                   Panel * Window::*, SpinButton * Window::*>;

inline constexpr int kNoTabStop = -1;

// The window itself: caption, position, client size, frame buttons and key preview.
struct FormLayout {
    std::string caption{};
    int left = 0, top = 0, clientWidth = 0, clientHeight = 0;
    bool keyPreview = false;
    bool closeBox = true;
    bool minimizeBox = false;
};

inline void ApplyFormLayout(Form& form, const FormLayout& layout) {
    form.SetCaption(layout.caption);
    form.KeyPreview = layout.keyPreview;
    form.CloseBox = layout.closeBox;
    form.MinimizeBox = layout.minimizeBox;
    form.SetBounds({layout.left, layout.top, 0, 0});
    form.SetClientSize(layout.clientWidth, layout.clientHeight);
}

template <typename Window>
struct ControlLayout {
    ControlLayout(ControlMember<Window> member, std::string name, std::string caption, Rect bounds)
        : member(member), name(std::move(name)), caption(std::move(caption)), bounds(bounds) {}

    ControlLayout WithFont(const Font& controlFont) const {
        return With(&ControlLayout::font, controlFont);
    }
    ControlLayout TabStop(int order) const { return With(&ControlLayout::tabOrder, order); }
    ControlLayout WithTag(int controlTag) const { return With(&ControlLayout::tag, controlTag); }
    ControlLayout Hidden() const { return With(&ControlLayout::visible, false); }
    ControlLayout ReadOnly() const { return With(&ControlLayout::readOnly, true); }
    ControlLayout RefusingForeign() const { return With(&ControlLayout::refusesForeign, true); }
    ControlLayout Checked() const { return With(&ControlLayout::checked, true); }
    ControlLayout InPanel(Panel* Window::*panel) const {
        return With(&ControlLayout::parent, panel);
    }
    ControlLayout WithAccessibleName(const std::string& name) const {
        return With(&ControlLayout::accessibleName, name);
    }
    ControlLayout WithAccessibleDescription(const std::string& description) const {
        return With(&ControlLayout::accessibleDescription, description);
    }

    ControlMember<Window> member;
    std::string name;
    std::string caption;       // a label's or button's caption, an edit field's text
    Rect bounds;               // a label's size follows its caption
    std::optional<Font> font;  // the window's font when none is given
    int tabOrder = kNoTabStop;
    int tag = 0;
    bool visible = true;
    bool readOnly = false;             // edit fields
    bool refusesForeign = false;       // edit fields: see Edit::RefusesForeign
    bool checked = false;              // radio buttons
    Panel* Window::*parent = nullptr;  // a panel created earlier; the window itself when none
    std::string accessibleName{};      // none: the kind's own (a button's caption)
    std::string accessibleDescription{};

  private:
    template <typename Value, typename Given>
    ControlLayout With(Value ControlLayout::*field, const Given& value) const {
        ControlLayout changed = *this;
        changed.*field = value;
        return changed;
    }
};

namespace layout_detail {

template <typename Window, typename T>
void Place(Window& window, T* Window::*member, const ControlLayout<Window>& layout) {
    Panel* parent = layout.parent ? window.*layout.parent : nullptr;
    T* control = window.template Add<T>(layout.name, parent);
    if (layout.font) {
        control->SetFont(*layout.font);
    }
    // After the font, so the table's size stands where the toolkit derives one from the font.
    control->SetBounds(layout.bounds);
    control->SetTag(layout.tag);
    control->SetTabOrder(layout.tabOrder);
    control->SetTabStop(layout.tabOrder != kNoTabStop);
    if constexpr (std::is_base_of_v<Edit, T>) {
        control->SetText(layout.caption);
        control->SetReadOnly(layout.readOnly);
        control->SetRefusesForeign(layout.refusesForeign);
    } else if constexpr (!std::is_same_v<T, Panel> && !std::is_same_v<T, SpinButton>) {
        control->SetCaption(layout.caption);
    }
    if constexpr (std::is_same_v<T, RadioButton>) {
        control->SetChecked(layout.checked);
    }
    control->SetAccessibleName(layout.accessibleName);
    control->SetAccessibleDescription(layout.accessibleDescription);
    control->SetVisible(layout.visible);
    window.*member = control;
}

}  // namespace layout_detail

// Creates the controls of the table on the window, in the table's order.
template <typename Window>
void BuildControls(Window& window, std::span<const ControlLayout<Window>> layouts) {
    for (const ControlLayout<Window>& layout : layouts) {
        std::visit([&](auto member) { layout_detail::Place(window, member, layout); },
                   layout.member);
    }
}

}  // namespace toolkit
