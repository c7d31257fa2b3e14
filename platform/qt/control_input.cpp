#include "platform/qt/control_input.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "platform/qt/key_mapping.h"
#include "platform/qt/spin_widget.h"
#include "platform/qt/text_field.h"
#include "platform/toolkit/application.h"

namespace qt_host {

bool FeedKey(toolkit::Form& form, const QKeyEvent& event) {
    const int key = VirtualKey(event.key(), event.modifiers());
    const bool press = event.type() == QEvent::KeyPress;
    if (key == 0 || (!press && event.isAutoRepeat())) {
        return false;
    }
    toolkit::Application& application = form.App();
    const toolkit::ShiftState shift = KeyShiftState(event.key(), press, event.modifiers());
    return press ? application.KeyDown(form, key, shift) : application.KeyUp(form, key, shift);
}

ControlInput::ControlInput(toolkit::Control& control, QWidget& widget, const bool& applying)
    : QObject(&widget),
      control_(control),
      widget_(widget),
      mouseSurface_(&widget),
      applying_(applying) {
    widget.installEventFilter(this);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(&widget)) {
        mouseSurface_ = memo->viewport();
        mouseSurface_->installEventFilter(this);
    }
    if (auto* field = dynamic_cast<TextField*>(&widget)) {
        auto& edit = static_cast<toolkit::Edit&>(control);
        field->OnEdited = [this, field, &edit] {
            if (!applying_) {
                core::NotedText typed = field->ModelText();
                edit.TextEditedByUser(std::move(typed.text), field->ModelSelStart(),
                                      field->ModelSelLength(), std::move(typed.foreign));
            }
        };
        field->OnSelectionMoved = [this, field, &edit] {
            if (!applying_) {
                edit.SelectionMovedByUser(field->ModelSelStart(), field->ModelSelLength());
            }
        };
    }
}

bool ControlInput::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return watched == &widget_ &&
                   FeedKey(*control_.Owner(), static_cast<QKeyEvent&>(*event));
        case QEvent::FocusIn:
            if (watched == &widget_ && !applying_) {
                control_.Owner()->SetActiveControl(&control_);
            }
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            return watched == mouseSurface_ &&
                   Mouse(*mouseSurface_, static_cast<QMouseEvent&>(*event));
        case QEvent::ContextMenu:
            // Where the program handles presses, the right button is the program's.
            return IsEdit() && control_.OnMouseDown &&
                   static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse;
        default:
            return false;
    }
}

// Presses and releases go to the model; edit fields then handle them as well (caret,
// selection), other widgets never: buttons click and radio buttons select by the model's
// rules alone. A disabled control takes no mouse input: it goes on to its parent.
bool ControlInput::Mouse(QWidget& surface, QMouseEvent& event) {
    const std::optional<toolkit::MouseButton> button = MouseButtonOf(event.button());
    if (!button || !widget_.isEnabled()) {
        return false;
    }
    const QPoint point = surface.mapTo(&widget_, event.position().toPoint());
    const bool press = event.type() != QEvent::MouseButtonRelease;
    if (*button == toolkit::MouseButton::Left) {
        ShowPressed(press, point);
    }
    toolkit::Application& application = control_.Owner()->App();
    const toolkit::ShiftState shift = ShiftStateOf(event.modifiers());
    if (press) {
        application.MouseDown(control_, *button, shift, point.x(), point.y());
    } else {
        application.MouseUp(control_, *button, shift, point.x(), point.y());
    }
    if (IsEdit()) {
        return false;
    }
    event.accept();
    return true;
}

// The pushed-in look of buttons and spin buttons while the left button is held.
void ControlInput::ShowPressed(bool down, QPoint point) {
    if (auto* button = qobject_cast<QAbstractButton*>(&widget_)) {
        button->setDown(down);
    } else if (auto* spin = dynamic_cast<SpinWidget*>(&widget_)) {
        if (down) {
            spin->ShowPressed(point);
        } else {
            spin->ShowReleased();
        }
    }
}

bool ControlInput::IsEdit() const {
    return dynamic_cast<toolkit::Edit*>(&control_) != nullptr;
}

}  // namespace qt_host
