#pragma once
// Raw input from Qt into the model: keys, mouse presses and releases, focus, typing. The
// model decides what they do; Qt handles what the model leaves (typing, caret, selection).

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <optional>

#include "platform/toolkit/form.h"

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace qt_host {

// Key presses and releases into the model. Holding a key repeats its press, and the
// platform is to mark the releases between the repeats; X11 under load does not always (it
// marks one only when the next press has arrived already). So the host holds every release
// back a moment and drops it when a press of the same key follows at once: the press and
// release of a repeat come together, a second stroke of the key never that soon. Recognising
// the platform's repeats is reading raw input, so it is done here and the model sees one
// release for one stroke on every host.
class KeyInput : public QObject {
  public:
    KeyInput();
    // Feeds a key press to the form, or holds a release; true when the model used the key,
    // so that Qt must not see it (a release held is left to Qt as well).
    bool Feed(toolkit::Form& form, const QKeyEvent& event);
    // Whether a release is held back still.
    bool Holding() const { return held_.has_value(); }
    // The form is going away: a release held for it is dropped.
    void Forget(const toolkit::Form& form);

  private:
    void DeliverHeld();

    struct Release {
        toolkit::Form* form;
        int key;
        toolkit::ShiftState shift;
    };
    std::optional<Release> held_;
    QTimer timer_;
};

// Feeds a mouse release to the control under the pointer in the window, or to the window's
// own surface when it is over no control: Qt gives a release to the widget pressed.
void FeedMouseRelease(toolkit::Form& form, QWidget& window, QPoint windowPoint,
                      const QMouseEvent& event);

// The event filter of one control's widget (and of a memo's viewport, which takes its
// mouse input).
class ControlInput : public QObject {
  public:
    // While `applying` is set the host is showing model state, and the widget's own change
    // notifications are not input.
    ControlInput(toolkit::Control& control, QWidget& widget, KeyInput& keys, const bool& applying);
    // The control a widget shows, when it is a control's widget.
    static toolkit::Control* ControlShownBy(const QWidget& widget);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool Mouse(QWidget& surface, QMouseEvent& event);
    void ShowPressed(bool down, QPoint point);
    bool IsEdit() const;
    bool QtChoosesByMouse() const;
    void ConnectChoices();

    toolkit::Control& control_;
    QWidget& widget_;
    QWidget* mouseSurface_;
    KeyInput& keys_;
    const bool& applying_;
};

}  // namespace qt_host
