#pragma once
// Builds the controls of a window laid out in boxes, in creation order: every control that
// takes the focus is a tab stop in that order, named for a screen reader.

#include <string>

#include "platform/toolkit/controls.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/view_controls.h"

namespace ui {

class BoxBuilder {
  public:
    explicit BoxBuilder(toolkit::Form& form) : form_(form) {}

    // Rows hold their controls at their own size, from the left.
    toolkit::Box* Box(const std::string& name, toolkit::Box* parent,
                      toolkit::Box::Orientation direction) {
        auto* made = form_.Add<toolkit::Box>(name, parent);
        made->SetDirection(direction);
        made->SetPacked(direction == toolkit::Box::Orientation::Row);
        made->SetTabOrder(order_++);
        return made;
    }
    toolkit::Label* Label(const std::string& name, toolkit::Box* parent,
                          const std::string& caption) {
        auto* made = form_.Add<toolkit::Label>(name, parent);
        made->SetCaption(caption);
        return made;
    }
    // The control after a label, which the label's access key focuses.
    template <typename Control>
    Control* Labelled(toolkit::Label* label, Control* control) const {
        label->SetFocusControl(control);
        return control;
    }
    toolkit::ChoiceList* Choice(const std::string& name, toolkit::Box* parent,
                                const std::string& title) {
        return Stop(form_.Add<toolkit::ChoiceList>(name, parent), title);
    }
    toolkit::Edit* Field(const std::string& name, toolkit::Box* parent, const std::string& title) {
        return Stop(form_.Add<toolkit::Edit>(name, parent), title);
    }
    toolkit::Button* Button(const std::string& name, toolkit::Box* parent,
                            const std::string& caption) {
        auto* made = form_.Add<toolkit::Button>(name, parent);
        made->SetCaption(caption);
        return Stop(made, caption);
    }
    toolkit::Table* Grid(const std::string& name, toolkit::Box* parent, const std::string& title) {
        return Stop(form_.Add<toolkit::Table>(name, parent), title);
    }

  private:
    template <typename Control>
    Control* Stop(Control* control, const std::string& name) {
        control->SetTabOrder(order_++);
        control->SetTabStop(true);
        control->SetAccessibleName(name);
        return control;
    }

    toolkit::Form& form_;
    int order_ = 0;
};

}  // namespace ui
