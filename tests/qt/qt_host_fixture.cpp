/*
 * Builds a form in code, with fixed bounds, tab orders and captions, and passes the tests' input
 * on to a simulated user. The constructor lays the controls out but doesn't show them, so a test
 * or derived fixture sets its handlers first and then calls ShowForm before it sends input. The
 * remaining methods hand their arguments straight to the user object, which holds the host and the
 * same form.
 */
#include "tests/qt/qt_host_fixture.h"

namespace qt_host_test {

using toolkit::Rect;

// Members are initialised in the order the header declares them, so the form has to stand before
// the references bound to its controls, and the panel before the spin button that takes it as
// parent.
QtHostTest::QtHostTest()
    : owned(std::make_unique<toolkit::Form>(app, "Main")),
      form(*owned),
      title(*form.Add<toolkit::Label>("Title")),
      warning(*form.Add<toolkit::Label>("Warning")),
      input(*form.Add<toolkit::Edit>("Input")),
      second(*form.Add<toolkit::Edit>("Second")),
      result(*form.Add<toolkit::Edit>("Result")),
      notes(*form.Add<toolkit::Memo>("Notes")),
      go(*form.Add<toolkit::Button>("Go")),
      metric(*form.Add<toolkit::RadioButton>("Metric")),
      imperial(*form.Add<toolkit::RadioButton>("Imperial")),
      panel(*form.Add<toolkit::Panel>("Panel")),
      spin(*form.Add<toolkit::SpinButton>("Spin", &panel)),
      clock(*form.Add<toolkit::Timer>("Clock")) {
    app.SetTitle("Compacting Ratio");
    form.SetCaption("Ratio");
    form.SetBounds({120, 90, 0, 0});
    form.SetClientSize(400, 300);

    title.SetLeft(10);
    title.SetTop(8);
    title.SetFont({"Arial", 16, true});
    title.SetCaption("Die chain");
    warning.SetBounds({10, 36, 0, 0});
    warning.SetFontColour(toolkit::colours::Red);
    warning.SetCaption("Check!");

    // A negative order takes the field out of the tab sequence: result gets -1, so Tab runs from
    // input (0) and second (1) to the button (2).
    const auto field = [](toolkit::Edit& edit, int left, int order) {
        edit.SetBounds({left, 60, 120, 0});
        edit.SetFont(edit.GetFont());  // the height follows the font
        edit.SetTabStop(order >= 0);
        edit.SetTabOrder(order);
    };
    field(input, 10, 0);
    field(second, 140, 1);
    field(result, 270, -1);
    input.SetFontColour(toolkit::colours::Blue);
    result.SetReadOnly(true);
    result.SetFontColour(toolkit::colours::Maroon);
    result.SetText("12,5");

    notes.SetBounds({10, 200, 200, 90});
    notes.SetFont({"Courier New", 13});
    go.SetBounds({10, 100, 75, 25});
    go.SetCaption("&Go");
    go.SetTabStop(true);
    go.SetTabOrder(2);
    // The mouse tests compute with these positions: point (5, 6) of the button is (15, 106) in the
    // window, which is (-85, 2) seen from here.
    metric.SetBounds({100, 104, 90, 17});
    metric.SetCaption("Metric");
    metric.SetTabStop(true);
    metric.SetTabOrder(3);
    metric.SetChecked(true);
    imperial.SetBounds({200, 104, 90, 17});
    imperial.SetCaption("Imperial");
    imperial.SetTabStop(true);
    imperial.SetTabOrder(4);
    panel.SetBounds({220, 200, 170, 90});
    spin.SetBounds({140, 10, 17, 30});

    clock.SetEnabled(false);
    clock.SetInterval(10);
}

QWidget* QtHostTest::WidgetOf(const toolkit::Control& control) const {
    return user.WidgetOf(control);
}

QWidget* QtHostTest::Window() const {
    return user.Window();
}

QWindow* QtHostTest::WindowHandle() const {
    return user.WindowHandle();
}

void QtHostTest::ShowForm() {
    form.Show();
    // A failed assertion returns from this method alone; the calling code still goes on.
    ASSERT_TRUE(user.WaitUntilShown());
}

void QtHostTest::Click(const toolkit::Control& control, Qt::MouseButton button, QPoint point) {
    user.Click(control, button, point);
}

void QtHostTest::Press(const toolkit::Control& control, Qt::MouseButton button, QPoint point) {
    user.Press(control, button, point);
}

void QtHostTest::Release(const toolkit::Control& control, Qt::MouseButton button, QPoint point) {
    user.Release(control, button, point);
}

void QtHostTest::Type(const std::string& text) {
    user.Type(text);
}

void QtHostTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    user.Key(key, modifiers);
}

bool QtHostTest::WaitFor(const std::function<bool()>& condition) {
    return RealUser::WaitFor(condition);
}

}  // namespace qt_host_test
