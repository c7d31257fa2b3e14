// Releases on the real host: a mouse button's release goes where the pointer is, whatever
// widget Qt gives it to; a key's release acts once, however the platform marks repeats.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "tests/qt/qt_host_fixture.h"

namespace qt_host_test {
namespace {

class MouseReleaseTest : public QtHostTest {
  protected:
    MouseReleaseTest() {
        go.OnClick = [&] { events.push_back("go click"); };
        go.OnMouseUp = Note("go");
        metric.OnMouseUp = Note("metric");
        ShowForm();
    }
    std::function<void(toolkit::MouseButton, toolkit::ShiftState, int, int)> Note(
        const std::string& name) {
        return [this, name](toolkit::MouseButton button, toolkit::ShiftState, int x, int y) {
            const char* which = button == toolkit::MouseButton::Left ? "left" : "right";
            events.push_back(name + " up " + which + " " + std::to_string(x) + "," +
                             std::to_string(y));
        };
    }
    void PressBackground(Qt::MouseButton button) {
        QTest::mousePress(WindowHandle(), button, {}, kBackground);
    }
    void ReleaseOverBackground(Qt::MouseButton button) {
        QTest::mouseRelease(WindowHandle(), button, {}, kBackground);
    }
    // A point of the window's own surface, clear of every control.
    static constexpr QPoint kBackground{390, 150};
};

TEST_F(MouseReleaseTest, ARightReleaseReachesOnlyTheControlUnderThePointer) {
    Press(go, Qt::RightButton, {5, 6});
    ReleaseOverBackground(Qt::RightButton);
    EXPECT_TRUE(events.empty()) << "released away from the button";

    PressBackground(Qt::RightButton);
    Release(go, Qt::RightButton, {7, 8});
    Press(metric, Qt::RightButton);
    Release(go, Qt::RightButton, {9, 10});
    EXPECT_EQ(events, (std::vector<std::string>{"go up right 7,8", "go up right 9,10"}));
}

TEST_F(MouseReleaseTest, ALeftReleaseBelongsToThePressedControlAndClicksOnlyOverIt) {
    Press(metric, Qt::LeftButton, {3, 4});
    Release(go, Qt::LeftButton, {5, 6});
    PressBackground(Qt::LeftButton);
    Release(go, Qt::LeftButton, {5, 6});
    // The button lies at (10, 100), the radio button at (100, 104).
    EXPECT_EQ(events, (std::vector<std::string>{"metric up left -85,2"}));
    EXPECT_FALSE(imperial.Checked());

    events.clear();
    Press(go, Qt::LeftButton, {5, 6});
    Release(go, Qt::LeftButton, {7, 8});
    EXPECT_EQ(events, (std::vector<std::string>{"go click", "go up left 7,8"}));
}

// Key events as the platform sends them to the focused field, each press and release marked
// as a repeat or not.
class KeyReleaseTest : public QtHostTest {
  protected:
    KeyReleaseTest() {
        form.KeyPreview = true;
        form.OnKeyDown = [&](int& key, toolkit::ShiftState) {
            events.push_back("down " + std::to_string(key));
        };
        form.OnKeyUp = [&](int& key, toolkit::ShiftState) {
            events.push_back("up " + std::to_string(key));
        };
        ShowForm();
    }
    void Send(QEvent::Type type, Qt::Key key, bool markedRepeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, {}, markedRepeat);
        QApplication::sendEvent(WidgetOf(input), &event);
    }
    // A held key: its press, then repeats of a release and a press, all unmarked or all
    // marked, then the release of the key.
    void Hold(Qt::Key key, int repeats, bool marked) {
        Send(QEvent::KeyPress, key);
        for (int i = 0; i < repeats; ++i) {
            Send(QEvent::KeyRelease, key, marked);
            Send(QEvent::KeyPress, key, marked);
        }
        Send(QEvent::KeyRelease, key);
        user.WaitForKeyRelease();
    }
};

TEST_F(KeyReleaseTest, AHeldKeyIsReleasedOnceHoweverItsRepeatsAreMarked) {
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "repeats marked" : "repeats unmarked");
        events.clear();
        Hold(Qt::Key_F2, 3, marked);
        EXPECT_EQ(events, (std::vector<std::string>{"down 113", "down 113", "down 113", "down 113",
                                                    "up 113"}));
    }
}

TEST_F(KeyReleaseTest, EveryStrokeIsReleasedOnceInTheOrderTheKeysCame) {
    Hold(Qt::Key_Escape, 0, false);
    Hold(Qt::Key_Escape, 0, false);
    Send(QEvent::KeyPress, Qt::Key_Return);
    Send(QEvent::KeyRelease, Qt::Key_Return);
    Send(QEvent::KeyPress, Qt::Key_F2);
    EXPECT_EQ(events, (std::vector<std::string>{"down 27", "up 27", "down 27", "up 27", "down 13",
                                                "up 13", "down 113"}))
        << "another key's press comes after the release held";
    Send(QEvent::KeyRelease, Qt::Key_F2);
    user.WaitForKeyRelease();
    EXPECT_EQ(events.back(), "up 113");
}

TEST_F(KeyReleaseTest, ARealClickOnAKeyActsOnItsRelease) {
    go.OnClick = [&] { events.push_back("click"); };
    form.SetActiveControl(&go);
    Key(Qt::Key_Space);
    EXPECT_EQ(events, (std::vector<std::string>{"down 32", "up 32", "click"}));
}

}  // namespace
}  // namespace qt_host_test
