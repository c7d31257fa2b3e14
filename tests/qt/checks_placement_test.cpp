// Where the checks window stands on a real X server with a window manager: never over the
// calculation window or the panel, never off the screen, and moved along when the calculation
// window grows, unless the user has moved it; and, where the screen has room for its height,
// every row and column of its tables in sight with the real fonts. Run by checks_placement.sh under
// Xvfb and openbox, at the screen sizes it chooses; xdotool moves the window as the user would.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <string>

#include "tests/qt/checks_window_sight.h"

namespace qt_host_test {
namespace {

class ChecksPlacementTest : public ChecksWindowTest {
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
        const auto where = [](const QRect& r) {
            return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
                   std::to_string(r.width()) + "x" + std::to_string(r.height());
        };
        EXPECT_TRUE(screen.contains(frame)) << "on the screen: " << where(frame);
        EXPECT_FALSE(frame.intersects(Frame(program.Compact1())))
            << "clear of the calculation: " << where(frame) << " and "
            << where(Frame(program.Compact1()));
        EXPECT_FALSE(frame.intersects(Frame(program.AdjForm())))
            << "clear of the panel: " << where(frame) << " and " << where(Frame(program.AdjForm()));
    }
};

// Moves the window as a user would, by asking the window manager to move its real window
// there.
void MoveAsTheUser(const QWidget& window, QPoint to) {
    // In the screen's own pixels, whatever Qt's scale.
    const QPoint pixels = to * window.devicePixelRatio();
    const int status =
        QProcess::execute("xdotool", {"windowmove", QString::number(window.winId()),
                                      QString::number(pixels.x()), QString::number(pixels.y())});
    ASSERT_EQ(status, 0) << "xdotool windowmove";
}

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

TEST_F(ChecksPlacementTest, StaysWhereTheUserMovedItWhenTheCalculationGrows) {
    ChooseDies(1);
    ui::TConductorChecks& checks = PressF3();
    ExpectBesideAndClear("F3 with one die");

    // Somewhere else on the screen than where the program put it.
    const QRect frame = Frame(checks);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint moved(screen.width() - frame.width() - 10, 10);
    ASSERT_NE(moved, frame.topLeft());
    // As a user finds it: framed, active, and the model knowing its frame.
    QWidget& window = *host.WindowOf(checks);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(RealUser::WaitFor([&] {
        const QMargins margins = window.windowHandle()->frameMargins();
        const toolkit::Frame& known = checks.WindowFrame();
        return margins.top() > 0 && margins.left() == known.left && margins.top() == known.top &&
               margins.right() == known.right && margins.bottom() == known.bottom;
    }));
    MoveAsTheUser(window, moved);
    ASSERT_TRUE(RealUser::WaitFor([&] { return Frame(checks).topLeft() == moved; }))
        << "the window manager moved the window, to " << Frame(checks).x() << ","
        << Frame(checks).y() << " (client " << host.WindowOf(checks)->x() << ","
        << host.WindowOf(checks)->y() << ")";
    ASSERT_TRUE(RealUser::WaitFor([&] { return QPoint(checks.Left(), checks.Top()) == moved; }))
        << "the model follows the window manager's move: " << checks.Left() << "," << checks.Top();

    const int calculationWidth = program.Compact1().Width();
    ChooseDies(3);
    ASSERT_GT(program.Compact1().Width(), calculationWidth) << "the calculation window grew";
    EXPECT_EQ(QPoint(checks.Left(), checks.Top()), moved) << "where the user put it";
    EXPECT_EQ(Frame(checks).topLeft(), moved);
}

TEST_F(ChecksPlacementTest, ShowsEveryRowAndColumnWithATargetAndWithTheRowsToCome) {
    OpenOnTheWorkedChain();
    ExpectBesideAndClear("F3 on the worked chain");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (screen.height() <
        ui::TConductorChecks::kClientSize.height + Checks().WindowFrame().Height()) {
        GTEST_SKIP() << "a screen of " << screen.height() << " pixels is lower than the window";
    }
    {
        SCOPED_TRACE("without a target");
        ExpectEveryRowAndColumn();
    }
    TypeTarget();
    {
        SCOPED_TRACE("with a target");
        ExpectEveryRowAndColumn();
    }
    ShowRowsToCome();
    {
        SCOPED_TRACE("with the rows to come");
        ExpectEveryRowAndColumn();
    }
    ExpectBesideAndClear("at the end");
}

}  // namespace
}  // namespace qt_host_test
