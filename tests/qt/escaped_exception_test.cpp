// No exception leaves an event handler on the real Qt host: whatever a handler throws, from the
// model's handlers or from code the event loop runs outside the model, ends that handler, shows
// in the application's error box, and the program goes on.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

#include "tests/qt/qt_host_fixture.h"

namespace qt_host_test {
namespace {

class EscapedExceptionTest : public QtHostTest {
  protected:
    EscapedExceptionTest() {
        // Answers every error box with OK, noting its text.
        QObject::connect(&answer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                box && box->isVisible()) {
                boxes.push_back(box->text().toStdString());
                box->button(QMessageBox::Ok)->click();
            }
        });
        answer_.start(10);
    }

    bool WaitForBox() {
        return WaitFor([this] { return !boxes.empty(); });
    }

    std::vector<std::string> boxes;

  private:
    QTimer answer_;
};

TEST_F(EscapedExceptionTest, ATypedKeyWhoseHandlerThrowsShowsTheErrorBoxAndTheFieldGoesOn) {
    ShowForm();
    Click(input);
    input.OnChange = [&] {
        if (input.Text() == "1") {
            throw std::runtime_error("Cannot create file /ro/Cable.CRC.conductor");
        }
    };
    Type("1");
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(boxes, std::vector<std::string>{"Cannot create file /ro/Cable.CRC.conductor."});
    Type("2");
    EXPECT_TRUE(WaitFor([&] { return input.Text() == "12"; })) << input.Text();
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_FALSE(app.Terminated());
}

TEST_F(EscapedExceptionTest, ATimerHandlerThatThrowsAnythingShowsTheErrorBoxAndKeepsTicking) {
    ShowForm();
    int ticks = 0;
    clock.OnTimer = [&] {
        if (++ticks == 1) {
            throw 42;  // not even a std::exception
        }
    };
    clock.SetEnabled(true);
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(boxes, std::vector<std::string>{"An unexpected error ended the action."});
    EXPECT_TRUE(WaitFor([&] { return ticks >= 3; })) << "the timer goes on";
    clock.SetEnabled(false);
    EXPECT_FALSE(app.Terminated());
}

// A slot that the event loop runs on its own, never through the model's dispatch.
TEST_F(EscapedExceptionTest, ASlotOutsideTheModelThatThrowsShowsTheErrorBox) {
    ShowForm();
    QTimer::singleShot(0, [] { throw std::runtime_error("the socket went away"); });
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(boxes, std::vector<std::string>{"the socket went away."});
    bool later = false;
    QTimer::singleShot(0, [&] { later = true; });
    EXPECT_TRUE(WaitFor([&] { return later; })) << "the event loop goes on";
    EXPECT_TRUE(Window()->isVisible());
}

}  // namespace
}  // namespace qt_host_test
