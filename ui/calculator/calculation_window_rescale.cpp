// Enlarging and reducing every window of the program with its controls.

#include <optional>

#include "core/layout_rules.h"
#include "ui/calculator/calculation_window.h"

namespace ui {

namespace {

// What a rescale pass changes on a control of each kind.
struct KindRule {
    bool size;  // height and width besides top and left
    bool font;
};

std::optional<KindRule> RuleFor(toolkit::Kind kind) {
    switch (kind) {
        case toolkit::Kind::Label:
            return KindRule{false, true};
        case toolkit::Kind::Edit:
        case toolkit::Kind::Memo:
        case toolkit::Kind::Button:
        case toolkit::Kind::RadioButton:
        case toolkit::Kind::Panel:
            return KindRule{true, true};
        case toolkit::Kind::SpinButton:
            return KindRule{true, false};
        default:
            return std::nullopt;  // timers and file dialogs have no place on the screen
    }
}

void RescaleControl(toolkit::Control& control, const KindRule& rule, float step) {
    control.SetTop(core::ScaledValue(control.Top(), step));
    control.SetLeft(core::ScaledValue(control.Left(), step));
    if (rule.size) {
        control.SetHeight(core::ScaledValue(control.Height(), step));
        control.SetWidth(core::ScaledValue(control.Width(), step));
    }
    if (rule.font) {
        // Sizes the toolkit derives from the font (labels, edit fields) win after this.
        control.SetFontPointSize(core::ScaledValue(control.GetFont().PointSize(), step));
    }
}

void RescaleForm(toolkit::Form& form, float step) {
    form.SetTop(core::ScaledValue(form.Top(), step));
    form.SetLeft(core::ScaledValue(form.Left(), step));
    form.SetHeight(core::ScaledValue(form.Height(), step));
    form.SetWidth(core::ScaledValue(form.Width(), step));
    const size_t count = form.Components().size();
    for (size_t index = 0; index < count; ++index) {
        toolkit::Component& component = *form.Components()[index];
        const std::optional<KindRule> rule = RuleFor(component.kind());
        if (rule) {
            RescaleControl(static_cast<toolkit::Control&>(component), *rule, step);
        }
    }
}

}  // namespace

// The windows laid out in boxes (the program's own) keep their size and fonts.
void TCompact1::RescaleForms() {
    const float step = context_.values.ScaleStep;
    for (toolkit::Form* form : context_.application.Forms()) {
        if (!form->Resizable) {
            RescaleForm(*form, step);
        }
    }
}

}  // namespace ui
