// Where the checks window stands on a real X server with a window manager: never over the
// calculation window or the panel, never off the screen, and moved along when the calculation
// window grows, unless the user has moved it. Run by checks_placement.sh under Xvfb and
// openbox, at the screen sizes it chooses.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "tests/qt/desktop_program_fixture.h"

namespace qt_host_test {
namespace {

class ChecksPlacementTest : public DesktopPanelTest {
  protected:
    QRect Frame(const toolkit::Form& form) { return host.WindowOf(form)->frameGeometry(); }
    ui::TConductorChecks& PressF3() {
        user.Key(Qt::Key_F3);
        EXPECT_TRUE(RealUser::WaitFor([&] {
            return program.ConductorChecks() && Showing(host, *program.ConductorChecks());
        }));
        return *program.ConductorChecks();
    }
    void ChooseDies(int count) {
        ui::TAdjForm& panel = program.AdjForm();
        toolkit::RadioButton* buttons[] = {panel.RadioButton1, panel.RadioButton2,
                                           panel.RadioButton3, panel.RadioButton4,
                                           panel.RadioButton5};
        program.Application().Dispatch([&] { buttons[count - 1]->SetChecked(true); });
    }
    // The checks window as the screen shows it: where the model put it, on the screen, clear
    // of the calculation window and the panel.
    void ExpectBesideAndClear(const char* when) {
        SCOPED_TRACE(when);
        const ui::TConductorChecks& checks = *program.ConductorChecks();
        ASSERT_TRUE(RealUser::WaitFor([&] {
            const QRect frame = Frame(checks);
            return frame.topLeft() == QPoint(checks.Left(), checks.Top()) &&
                   frame.size() == QSize(checks.Width(), checks.Height());
        })) << "the window stands where the model placed it";
        const QRect frame = Frame(checks);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_TRUE(screen.contains(frame)) << "on the screen";
        EXPECT_FALSE(frame.intersects(Frame(program.Compact1()))) << "clear of the calculation";
        EXPECT_FALSE(frame.intersects(Frame(program.AdjForm()))) << "clear of the panel";
    }
};

TEST_F(ChecksPlacementTest, StandsBesideTheCalculationAndFollowsItWhenItGrows) {
    ChooseDies(2);
    PressF3();
    ExpectBesideAndClear("F3 with two dies");

    // Shown again after the calculation window changed width: placed anew, not lost.
    program.Application().Dispatch([&] { program.ConductorChecks()->Close(); });
    ChooseDies(1);
    PressF3();
    ExpectBesideAndClear("F3 again with one die");

    ChooseDies(2);
    ExpectBesideAndClear("the calculation window grew");
}

}  // namespace
}  // namespace qt_host_test
