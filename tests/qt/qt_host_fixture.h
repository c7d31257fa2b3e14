#pragma once
// A small window on the real Qt host, for the desktop tests: labels, edit fields (one of
// them read-only), a memo, a push button, two radio buttons, a panel with a spin button, and
// a timer. Every handler notes what it saw in `events`.

#include <gtest/gtest.h>

#include <QPoint>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_host.h"
#include "platform/toolkit/application.h"
#include "tests/qt/real_user.h"

namespace qt_host_test {

class QtHostTest : public ::testing::Test {
  protected:
    QtHostTest();

    QWidget* WidgetOf(const toolkit::Control& control) const;
    QWidget* Window() const;
    QWindow* WindowHandle() const;
    // Shows the form and waits until its window is exposed and active.
    void ShowForm();
    // A real click or press and release at a point of a control, through the window as the
    // platform delivers it (the centre by default).
    void Click(const toolkit::Control& control, Qt::MouseButton button = Qt::LeftButton,
               QPoint point = {});
    void Press(const toolkit::Control& control, Qt::MouseButton button, QPoint point = {});
    void Release(const toolkit::Control& control, Qt::MouseButton button, QPoint point = {});
    // Keys typed through the window: they reach the focused widget, the last release too
    // before these return.
    void Type(const std::string& text);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Waits (with a generous bound) until the condition holds.
    static bool WaitFor(const std::function<bool()>& condition);

    OffscreenPlatform platform;
    qt_host::QtHost host;
    toolkit::Application app{host};
    std::unique_ptr<toolkit::Form> owned;
    toolkit::Form& form;
    toolkit::Label& title;
    toolkit::Label& warning;
    toolkit::Edit& input;
    toolkit::Edit& second;
    toolkit::Edit& result;
    toolkit::Memo& notes;
    toolkit::Button& go;
    toolkit::RadioButton& metric;
    toolkit::RadioButton& imperial;
    toolkit::Panel& panel;
    toolkit::SpinButton& spin;
    toolkit::Timer& clock;
    std::vector<std::string> events;

    RealUser user{host, form};
};

}  // namespace qt_host_test
