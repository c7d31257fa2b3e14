#pragma once
// A user at a real window of the Qt host: clicks and keys go through the window as the
// platform delivers them, so Qt decides which widget receives them.

#include <QPoint>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <string>

#include "platform/qt/qt_host.h"
#include "platform/toolkit/form.h"

namespace qt_host_test {

// Selects Qt's offscreen platform unless one is chosen already; constructed before the host.
struct OffscreenPlatform {
    OffscreenPlatform();
};

class RealUser {
  public:
    RealUser(qt_host::QtHost& host, const toolkit::Form& form) : host_(host), form_(form) {}

    QWidget* Window() const { return host_.WindowOf(form_); }
    QWindow* WindowHandle() const { return Window()->windowHandle(); }
    QWidget* WidgetOf(const toolkit::Control& control) const { return host_.WidgetOf(control); }
    // Waits until the window is exposed and active; false when it never is.
    bool WaitUntilShown() const;
    // A click or press and release at a point of a control (its centre by default).
    void Click(const toolkit::Control& control, Qt::MouseButton button = Qt::LeftButton,
               QPoint point = {}) const;
    void Press(const toolkit::Control& control, Qt::MouseButton button, QPoint point = {}) const;
    void Release(const toolkit::Control& control, Qt::MouseButton button, QPoint point = {}) const;
    // Keys typed through the window: they reach the focused widget, the last release too
    // before these return.
    void Type(const std::string& text) const;
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    // Waits until the host has given the model the key release it holds back.
    void WaitForKeyRelease() const;
    // Waits (with a generous bound) until the condition holds.
    static bool WaitFor(const std::function<bool()>& condition);

  private:
    QPoint WindowPoint(const toolkit::Control& control, QPoint point) const;

    qt_host::QtHost& host_;
    const toolkit::Form& form_;
};

}  // namespace qt_host_test
