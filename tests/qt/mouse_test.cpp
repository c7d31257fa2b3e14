// Real mouse events: presses and releases reach the model, which alone decides clicks,
// selection and focus; edit fields keep Qt's caret handling.

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include "tests/qt/qt_host_fixture.h"

namespace qt_host_test {
namespace {

// All handlers append to the fixture's one event list, so a comparison checks the order across
// controls as well as the calls themselves.
class MouseTest : public QtHostTest {
  protected:
    // Records mouse handlers as "name down|up left|right|middle x,y".
    std::function<void(toolkit::MouseButton, toolkit::ShiftState, int, int)> Note(
        const std::string& what) {
        // The label is captured by value because the handler outlives the argument. The shift
        // state is left out of the record.
        return [this, what](toolkit::MouseButton button, toolkit::ShiftState, int x, int y) {
            const char* name = button == toolkit::MouseButton::Left    ? "left"
                               : button == toolkit::MouseButton::Right ? "right"
                                                                       : "middle";
            // A left release at 5,6 noted with "up" reads "up left 5,6".
            events.push_back(what + " " + name + " " + std::to_string(x) + "," + std::to_string(y));
        };
    }
};

// Both handlers run on the release, OnClick first. The left click also makes the button the active
// control.
TEST_F(MouseTest, LeftClickOnAButtonRunsOnClickThenOnMouseUp) {
    go.OnClick = [&] { events.push_back("click"); };
    go.OnMouseUp = Note("up");
    ShowForm();
    Click(go, Qt::LeftButton, {5, 6});
    EXPECT_EQ(events, (std::vector<std::string>{"click", "up left 5,6"}));
    EXPECT_EQ(form.ActiveControl(), &go);
}

TEST_F(MouseTest, RightClickOnAButtonRunsOnlyOnMouseUpWithTheRightButton) {
    go.OnClick = [&] { events.push_back("click"); };
    go.OnMouseUp = Note("up");
    ShowForm();
    Click(go, Qt::RightButton, {5, 6});
    EXPECT_EQ(events, (std::vector<std::string>{"up right 5,6"}));
    // The right button does not move the focus either: the field that was active at the start
    // stays active.
    EXPECT_EQ(form.ActiveControl(), &input);
}

// Press and release are sent separately, so the pressed look can be checked in between.
TEST_F(MouseTest, ReleasingOutsideTheButtonDoesNotClickIt) {
    go.OnClick = [&] { events.push_back("click"); };
    ShowForm();
    Press(go, Qt::LeftButton);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(WidgetOf(go))->isDown());
    // The point lies 20 pixels beyond the right edge. The button must come up again although no
    // click is counted.
    Release(go, Qt::LeftButton, {go.Width() + 20, 5});
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(WidgetOf(go))->isDown());
}

// The model and the widgets are checked side by side, because Qt radio buttons can change their
// own state and the two could drift apart.
TEST_F(MouseTest, ClickOnARadioButtonSelectsItByTheGroupRule) {
    metric.OnClick = [&] { events.push_back("metric"); };
    imperial.OnClick = [&] { events.push_back("imperial"); };
    ShowForm();
    auto* metricWidget = qobject_cast<QRadioButton*>(WidgetOf(metric));
    auto* imperialWidget = qobject_cast<QRadioButton*>(WidgetOf(imperial));

    Click(imperial);
    EXPECT_TRUE(imperial.Checked());
    EXPECT_FALSE(metric.Checked());
    EXPECT_TRUE(imperialWidget->isChecked());
    EXPECT_FALSE(metricWidget->isChecked());
    EXPECT_EQ(events, (std::vector<std::string>{"imperial"}));

    // Selecting the selected one again does nothing, on screen too.
    Click(imperial);
    EXPECT_TRUE(imperialWidget->isChecked());
    EXPECT_EQ(events, (std::vector<std::string>{"imperial"}));
}

// The form has a handler too, and its absence from the list shows that the press is not passed on
// to the parent.
TEST_F(MouseTest, APressOnALabelGoesToTheLabel) {
    title.OnMouseDown = Note("title down");
    title.OnMouseUp = Note("title up");
    title.OnClick = [&] { events.push_back("title click"); };
    form.OnMouseDown = Note("form down");
    ShowForm();
    Click(title, Qt::LeftButton, {3, 4});
    EXPECT_EQ(events, (std::vector<std::string>{"title down left 3,4", "title click",
                                                "title up left 3,4"}));
}

TEST_F(MouseTest, APressOnTheWindowsOwnSurfaceGoesToTheForm) {
    form.OnMouseDown = Note("form down");
    panel.OnMouseDown = Note("panel down");
    ShowForm();
    // Sent to the window rather than to a widget, so Qt itself finds what lies under the point.
    // The form gets it in its own coordinates, and the panel below gets its press in the panel's.
    QTest::mouseClick(WindowHandle(), Qt::RightButton, {}, QPoint(390, 150));
    Click(panel, Qt::LeftButton, {4, 5});
    EXPECT_EQ(events, (std::vector<std::string>{"form down right 390,150", "panel down left 4,5"}));
}

// The parent receives the point in its own coordinates: 4,5 in the field arrives as 144,65, which
// puts the field's corner at 140,60. The field's own handler does not run.
TEST_F(MouseTest, APressOnADisabledControlGoesToItsParent) {
    form.OnMouseDown = Note("form down");
    second.OnMouseDown = Note("second down");
    second.SetEnabled(false);
    ShowForm();
    Click(second, Qt::LeftButton, {4, 5});
    EXPECT_EQ(events, (std::vector<std::string>{"form down left 144,65"}));
}

// At 3 pixels from the left edge the press falls before the middle of the first digit, so the
// caret lands at position 0. Half the height keeps the point on the text line. The focus is
// checked both in the model and in Qt.
TEST_F(MouseTest, ClickInAFieldFocusesItAndPlacesTheCaret) {
    second.OnMouseDown = Note("second down");
    second.SetText("123456");
    ShowForm();
    Click(second, Qt::LeftButton, {3, second.Height() / 2});
    EXPECT_EQ(form.ActiveControl(), &second);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(second));
    EXPECT_EQ(second.SelStart(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"second down left 3," +
                                                std::to_string(second.Height() / 2)}));
}

// The y coordinate picks the half: 3 is in the upper one and 26 in the lower one. The third click,
// with the right button, must add no event.
TEST_F(MouseTest, SpinButtonHalvesAreUpAndDown) {
    spin.OnUpClick = [&] { events.push_back("up"); };
    spin.OnDownClick = [&] { events.push_back("down"); };
    ShowForm();
    Click(spin, Qt::LeftButton, {8, 3});
    Click(spin, Qt::LeftButton, {8, 26});
    Click(spin, Qt::RightButton, {8, 3});
    EXPECT_EQ(events, (std::vector<std::string>{"up", "down"}));
}

// Sends the field the event a right click would cause. The menu opens without blocking, so it can
// be found as the active popup afterwards; it is closed again so that it does not remain for the
// next check.
bool ShowsContextMenu(QWidget* field) {
    const QPoint point(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, field->mapToGlobal(point));
    QApplication::sendEvent(field, &event);
    QWidget* popup = QApplication::activePopupWidget();
    if (popup) {
        popup->close();
    }
    return popup != nullptr;
}

// The two fields differ in the handler: the one with OnMouseDown leaves the right button to the
// model, the one without keeps Qt's menu. The handler is set before the form is shown.
TEST_F(MouseTest, FieldsWithAMouseHandlerHaveNoDefaultContextMenu) {
    second.OnMouseDown = Note("second down");
    ShowForm();
    EXPECT_FALSE(ShowsContextMenu(WidgetOf(second)));
    EXPECT_TRUE(ShowsContextMenu(WidgetOf(input)));
}

TEST_F(MouseTest, MemoPressesComeInTheMemosCoordinates) {
    notes.OnMouseDown = Note("notes down");
    ShowForm();
    // The point has to come back unchanged; an offset added by a frame or an inner widget would
    // show in the recorded numbers.
    Click(notes, Qt::LeftButton, {20, 30});
    EXPECT_EQ(events, (std::vector<std::string>{"notes down left 20,30"}));
    EXPECT_EQ(form.ActiveControl(), &notes);
}

}  // namespace
}  // namespace qt_host_test
