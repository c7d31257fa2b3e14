/*
 * Turns a point of a control into a point of the form's window and sends mouse and key events to
 * that window through QTest. Key input then waits for the host to pass on the release it holds.
 */
#include "tests/qt/real_user.h"

#include <QTest>
#include <cstdlib>

namespace qt_host_test {

OffscreenPlatform::OffscreenPlatform() {
    // The final 0 keeps a value that is already in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

bool RealUser::WaitUntilShown() const {
    return QTest::qWaitForWindowExposed(Window()) && QTest::qWaitForWindowActive(Window());
}

QPoint RealUser::WindowPoint(const toolkit::Control& control, QPoint point) const {
    QWidget* widget = WidgetOf(control);
    // QPoint counts as null at (0, 0), so that corner gives the centre as well; (0, 1) is used as
    // it is.
    return widget->mapTo(Window(), point.isNull() ? widget->rect().center() : point);
}

void RealUser::Click(const toolkit::Control& control, Qt::MouseButton button, QPoint point) const {
    QTest::mouseClick(WindowHandle(), button, {}, WindowPoint(control, point));
}

void RealUser::Press(const toolkit::Control& control, Qt::MouseButton button, QPoint point) const {
    QTest::mousePress(WindowHandle(), button, {}, WindowPoint(control, point));
}

void RealUser::Release(const toolkit::Control& control, Qt::MouseButton button,
                       QPoint point) const {
    QTest::mouseRelease(WindowHandle(), button, {}, WindowPoint(control, point));
}

void RealUser::Type(const std::string& text) const {
    for (const char character : text) {
        QTest::keyClick(WindowHandle(), character);
    }
    WaitForKeyRelease();
}

void RealUser::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    QTest::keyClick(WindowHandle(), key, modifiers);
    WaitForKeyRelease();
}

void RealUser::WaitForKeyRelease() const {
    WaitFor([this] { return !host_.HoldsKeyRelease(); });
}

bool RealUser::WaitFor(const std::function<bool()>& condition) {
    // The bound is 20 seconds; events are processed meanwhile, and false means the time ran out.
    return QTest::qWaitFor(condition, 20000);
}

}  // namespace qt_host_test
