#pragma once
// The whole program on the real Qt host, with a temporary data folder: the calculation
// window shown without the program's own event loop, and the control panel once it stands
// above the calculation window.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QWidget>
#include <string>

#include "app/program.h"
#include "tests/qt/real_user.h"
#include "tests/support/test_support.h"

namespace qt_host_test {

// True once the form's window is on screen.
inline bool Showing(qt_host::QtHost& host, const toolkit::Form& form) {
    const QWidget* window = host.WindowOf(form);
    return form.Visible() && window && window->isVisible();
}

class DesktopProgramTest : public ::testing::Test {
  protected:
    DesktopProgramTest() : program(host, system, folder.Path()), user(host, program.Compact1()) {}

    // Shows the calculation window without entering the program's own event loop.
    void ShowCalculationWindow() {
        program.Application().Dispatch([&] { program.Compact1().Show(); });
        ASSERT_TRUE(user.WaitUntilShown());
    }
    QLineEdit* Field(const toolkit::Edit* field) const {
        return qobject_cast<QLineEdit*>(user.WidgetOf(*field));
    }
    // Pixels of pure red inside a control, as the window draws it.
    int RedPixelsIn(const toolkit::Control& control) {
        const QImage image = host.RenderClientImage(program.Compact1());
        int red = 0;
        for (int y = control.Top(); y < control.Top() + control.Height(); ++y) {
            for (int x = control.Left(); x < control.Left() + control.Width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                red += colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
            }
        }
        return red;
    }
    void TypeDie1(const std::string& bore, const std::string& wire, const std::string& count) {
        user.Click(*program.Compact1().bd1);
        user.Type(bore);
        user.Key(Qt::Key_Tab);
        user.Type(wire);
        user.Key(Qt::Key_Tab);
        user.Type(count);
    }

    OffscreenPlatform platform;
    testing_support::TemporaryFolder folder;
    testing_support::FakeSystem system;
    qt_host::QtHost host;
    app::Program program;
    RealUser user;
};

// The control panel on the real host, once it has been placed above the calculation window.
class DesktopPanelTest : public DesktopProgramTest {
  protected:
    void SetUp() override {
        ShowCalculationWindow();
        ASSERT_TRUE(RealUser::WaitFor([&] {
            QWidget* window = host.WindowOf(program.AdjForm());
            return window && window->isVisible() && program.Values().PanelActivated;
        }));
        ASSERT_TRUE(panel.WaitUntilShown());
    }

    RealUser panel{host, program.AdjForm()};
};

}  // namespace qt_host_test
