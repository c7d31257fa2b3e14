#include "platform/qt/control_input.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <utility>

#include "platform/qt/key_mapping.h"
#include "platform/qt/spin_widget.h"
#include "platform/qt/text_field.h"
#include "platform/toolkit/application.h"
#include "platform/toolkit/view_controls.h"

namespace qt_host {

namespace {
// A twentieth of a second: far longer than a repeat's press takes to follow its release,
// far shorter than the pause before a second stroke of the key.
constexpr int kRepeatWindowMs = 50;
}  // namespace

KeyInput::KeyInput() {
    timer_.setSingleShot(true);
    timer_.setInterval(kRepeatWindowMs);
    connect(&timer_, &QTimer::timeout, this, [this] { DeliverHeld(); });
}

bool KeyInput::Feed(toolkit::Form& form, const QKeyEvent& event) {
    const int key = VirtualKey(event.key(), event.modifiers());
    const bool press = event.type() == QEvent::KeyPress;
    if (key == 0 || (!press && event.isAutoRepeat())) {
        return false;
    }
    bool repeat = press && event.isAutoRepeat();
    if (press && held_ && held_->key == key) {
        held_.reset();  // the release held was a repeat's
        timer_.stop();
        repeat = true;
    } else {
        DeliverHeld();  // keys reach the model in the order they came
    }
    const toolkit::ShiftState shift = KeyShiftState(event.key(), press, event.modifiers());
    if (!press) {
        held_ = Release{&form, key, shift};
        timer_.start();
        return false;
    }
    return form.App().KeyDown(form, key, shift, repeat);
}

void KeyInput::Forget(const toolkit::Form& form) {
    if (held_ && held_->form == &form) {
        held_.reset();
        timer_.stop();
    }
}

void KeyInput::DeliverHeld() {
    timer_.stop();
    if (const std::optional<Release> release = std::exchange(held_, std::nullopt)) {
        release->form->App().KeyUp(*release->form, release->key, release->shift);
    }
}

void FeedMouseRelease(toolkit::Form& form, QWidget& window, QPoint windowPoint,
                      const QMouseEvent& event) {
    const std::optional<toolkit::MouseButton> button = MouseButtonOf(event.button());
    if (!button) {
        return;
    }
    toolkit::Application& application = form.App();
    const toolkit::ShiftState shift = ShiftStateOf(event.modifiers());
    // A disabled control takes no mouse input: it goes on to its parent.
    for (QWidget* widget = window.childAt(windowPoint); widget && widget != &window;
         widget = widget->parentWidget()) {
        toolkit::Control* control = ControlInput::ControlShownBy(*widget);
        if (control && widget->isEnabled()) {
            const QPoint point = widget->mapFrom(&window, windowPoint);
            application.MouseUp(*control, *button, shift, point.x(), point.y());
            return;
        }
    }
    application.FormMouseUp(form, *button, shift, windowPoint.x(), windowPoint.y());
}

toolkit::Control* ControlInput::ControlShownBy(const QWidget& widget) {
    for (QObject* child : widget.children()) {
        if (auto* input = dynamic_cast<ControlInput*>(child)) {
            return &input->control_;
        }
    }
    return nullptr;
}

ControlInput::ControlInput(toolkit::Control& control, QWidget& widget, KeyInput& keys,
                           const bool& applying)
    : QObject(&widget),
      control_(control),
      widget_(widget),
      mouseSurface_(&widget),
      keys_(keys),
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
                control_.Owner()->App().Dispatch([&] {
                    edit.TextEditedByUser(std::move(typed.text), field->ModelSelStart(),
                                          field->ModelSelLength(), std::move(typed.foreign));
                });
            }
        };
        field->OnSelectionMoved = [this, field, &edit] {
            if (!applying_) {
                control_.Owner()->App().Dispatch([&] {
                    edit.SelectionMovedByUser(field->ModelSelStart(), field->ModelSelLength());
                });
            }
        };
    }
    // Mouse and keys reach the buttons through the model only, so Qt clicks a push button or
    // selects a radio button of its own only when an assistive technology presses it.
    if (auto* radio = qobject_cast<QRadioButton*>(&widget)) {
        connect(radio, &QAbstractButton::toggled, this, [this](bool checked) {
            if (checked && !applying_) {
                control_.Owner()->App().ControlPressed(control_);
            }
        });
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        connect(button, &QAbstractButton::clicked, this, [this] {
            if (!applying_) {
                control_.Owner()->App().ControlPressed(control_);
            }
        });
    }
    ConnectChoices();
    if (auto* line = dynamic_cast<LineField*>(&widget)) {
        auto& edit = static_cast<const toolkit::Edit&>(control);
        line->RefuseEditsUnless(
            [&edit](const core::ForeignCharacters& foreign) { return edit.AcceptsEdit(foreign); });
    }
}

// A choice list's and a table's choices are Qt's; the model hears of the user's.
void ControlInput::ConnectChoices() {
    if (auto* combo = qobject_cast<QComboBox*>(&widget_)) {
        connect(combo, &QComboBox::activated, this, [this](int index) {
            if (!applying_) {
                control_.Owner()->App().Dispatch(
                    [&] { static_cast<toolkit::ChoiceList&>(control_).ChosenByUser(index); });
            }
        });
    } else if (auto* table = qobject_cast<QTableWidget*>(&widget_)) {
        connect(table, &QTableWidget::currentCellChanged, this, [this](int row) {
            if (!applying_ && row >= 0) {
                control_.Owner()->App().Dispatch(
                    [&] { static_cast<toolkit::Table&>(control_).RowChosenByUser(row); });
            }
        });
    }
}

bool ControlInput::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return watched == &widget_ &&
                   keys_.Feed(*control_.Owner(), static_cast<QKeyEvent&>(*event));
        case QEvent::ShortcutOverride:
            // Every key comes as a key press, to the model: no Qt shortcut acts (the
            // buttons' access keys are shortcuts for a screen reader to announce).
            event->accept();
            return true;
        case QEvent::FocusIn:
            if (watched == &widget_ && !applying_) {
                control_.Owner()->App().Dispatch(
                    [this] { control_.Owner()->SetActiveControl(&control_); });
            }
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            return watched == mouseSurface_ && !QtChoosesByMouse() &&
                   Mouse(*mouseSurface_, static_cast<QMouseEvent&>(*event));
        case QEvent::ContextMenu:
            // The model opens the menus of the keyboard from its keys; where the program
            // handles presses, the right button is the program's.
            return static_cast<QContextMenuEvent*>(event)->reason() ==
                       QContextMenuEvent::Keyboard ||
                   (IsEdit() && control_.OnMouseDown);
        default:
            return false;
    }
}

// Presses go to the model, releases to the control under the pointer; edit fields then
// handle them as well (caret, selection), other widgets never: buttons click and radio
// buttons select by the model's rules alone. A disabled control takes no mouse input: it goes
// on to its parent.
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
    if (press) {
        control_.Owner()->App().MouseDown(control_, *button, ShiftStateOf(event.modifiers()),
                                          point.x(), point.y());
    } else {
        QWidget& window = *widget_.window();
        FeedMouseRelease(*control_.Owner(), window, widget_.mapTo(&window, point), event);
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

// Choice lists and tables take the mouse as Qt's widgets do: the model hears the choice.
bool ControlInput::QtChoosesByMouse() const {
    return control_.kind() == toolkit::Kind::ChoiceList || control_.kind() == toolkit::Kind::Table;
}

bool ControlInput::IsEdit() const {
    return dynamic_cast<toolkit::Edit*>(&control_) != nullptr;
}

}  // namespace qt_host
