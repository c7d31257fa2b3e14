/*
 * Stores what components and controls hold and passes changes on to the host. A setter stores the
 * new value first and then calls Changed, which reaches the host through the owning form, so a
 * host that reads the component back finds the new state. Without an owner the value is stored
 * silently. Font changes go through SetFont, which also has the control adjust its size.
 */
#include "platform/toolkit/component.h"

#include "platform/toolkit/access_marks.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/form.h"

namespace toolkit {

void Component::Changed(Aspect aspect) {
    if (Host* target = host()) {
        target->Changed(*this, aspect);
    }
}

Host* Component::host() const {
    return owner_ ? owner_->host() : nullptr;
}

void Control::SetBounds(const Rect& bounds) {
    if (bounds == bounds_) {
        return;
    }
    bounds_ = bounds;
    Changed(Aspect::Bounds);
}

void Control::SetFont(const Font& font) {
    if (!(font == font_)) {
        font_ = font;
        Changed(Aspect::Font);
    }
    AdjustSize();
}

void Control::SetFontColour(Colour colour) {
    // The colour alone changes no size: an unchanged colour is no change at all.
    if (colour == font_.colour) {
        return;
    }
    Font font = font_;
    font.colour = colour;
    SetFont(font);
}

void Control::SetFontPointSize(int points) {
    Font font = font_;
    font.SetPointSize(points);
    SetFont(font);
}

void Control::SetVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    Changed(Aspect::Visible);
}

// The climb goes through the parent panels and ends at a control placed on the form itself, so
// whether the form is shown plays no part in the answer.
bool Control::Showing() const {
    for (const Control* control = this; control; control = control->parent_) {
        if (!control->visible_) {
            return false;
        }
    }
    return true;
}

void Control::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    Changed(Aspect::Enabled);
}

// A name given is written as a caption is, and read as the caption reads: a screen reader
// hears no access mark, whichever way the name came.
std::string Control::AccessibleName() const {
    return accessibleName_.empty() ? DefaultAccessibleName() : WithoutAccessMarks(accessibleName_);
}

void Control::SetAccessibleName(std::string name) {
    if (name == accessibleName_) {
        return;
    }
    accessibleName_ = std::move(name);
    Changed(Aspect::Accessibility);
}

void Control::SetAccessibleDescription(std::string description) {
    if (description == accessibleDescription_) {
        return;
    }
    accessibleDescription_ = std::move(description);
    Changed(Aspect::Accessibility);
}

// Comparing the text alone would miss a change: a typed question mark and a foreign character held
// as "?" give the same text and differ only in the map.
void Control::SetTextValue(std::string text, ForeignCharacters foreign) {
    if (text == text_ && foreign == foreign_) {
        return;
    }
    text_ = std::move(text);
    foreign_ = std::move(foreign);
    Changed(Aspect::Text);
}

}  // namespace toolkit
