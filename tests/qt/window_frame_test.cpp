// The frame that the window manager draws: the model's outer sizes and places are those of
// the framed windows on screen, also after the user moved one, the windows' icon, and a close
// request on the control panel, which has no close box, closes as its Close button does.

#include <QGuiApplication>
#include <QIcon>
#include <QWindow>

#include "tests/qt/desktop_program_fixture.h"

namespace qt_host_test {
namespace {

QRect OuterBounds(const toolkit::Form& form) {
    return {form.Left(), form.Top(), form.Width(), form.Height()};
}

toolkit::Frame FrameOnScreen(const QWidget& window) {
    const QMargins margins = window.windowHandle()->frameMargins();
    return {margins.left(), margins.top(), margins.right(), margins.bottom()};
}

TEST_F(DesktopProgramTest, TheCalculationWindowKeepsItsClientAreaInTheFrameReported) {
    ShowCalculationWindow();
    const ui::TCompact1& calculation = program.Compact1();
    QWidget& window = *user.Window();
    ASSERT_TRUE(
        RealUser::WaitFor([&] { return calculation.WindowFrame() == FrameOnScreen(window); }));
    EXPECT_EQ(window.size(), QSize(1019, 394));
    EXPECT_EQ(calculation.ClientWidth(), 1019);
    EXPECT_EQ(calculation.ClientHeight(), 394);
    EXPECT_EQ(window.frameGeometry(), OuterBounds(calculation));
}

TEST_F(DesktopPanelTest, OuterWidthsAndThePanelsGapIncludeTheFramesOnScreen) {
    QWidget& calculationWindow = *user.Window();
    QWidget& panelWindow = *panel.Window();
    EXPECT_EQ(program.AdjForm().WindowFrame(), FrameOnScreen(panelWindow));
    EXPECT_EQ(panelWindow.size(), QSize(244, 109));
    EXPECT_EQ(calculationWindow.frameGeometry().width(), 250);
    EXPECT_EQ(calculationWindow.frameGeometry(), OuterBounds(program.Compact1()));
    EXPECT_EQ(panelWindow.frameGeometry(), OuterBounds(program.AdjForm()));
    EXPECT_EQ(calculationWindow.frameGeometry().top() - panelWindow.frameGeometry().bottom() - 1,
              2);

    panel.Click(*program.AdjForm().RadioButton5);
    EXPECT_EQ(calculationWindow.frameGeometry().width(), 1023);
}

// A move the window manager makes (the user dragging the window) is the model's place too,
// so the Size arrows scale the window from where it stands, and reducing puts it back there.
TEST_F(DesktopPanelTest, TheSizeArrowsScaleAMovedWindowFromWhereItStands) {
    QWidget& window = *user.Window();
    const toolkit::Form& calculation = program.Compact1();
    window.move(200, 40);
    ASSERT_TRUE(
        RealUser::WaitFor([&] { return OuterBounds(calculation).topLeft() == QPoint(200, 40); }));
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(200, 40));

    const toolkit::SpinButton& spin = *program.AdjForm().SizeSpin;
    panel.Click(spin, Qt::LeftButton, QPoint(spin.Width() / 2, 2));  // the up arrow
    EXPECT_EQ(OuterBounds(calculation).topLeft(), QPoint(250, 50));
    EXPECT_EQ(window.frameGeometry(), OuterBounds(calculation));

    const toolkit::SpinButton& scaled = *program.AdjForm().SizeSpin;
    panel.Click(scaled, Qt::LeftButton, QPoint(scaled.Width() / 2, scaled.Height() - 2));
    EXPECT_EQ(OuterBounds(calculation).topLeft(), QPoint(200, 40));
    EXPECT_EQ(window.frameGeometry(), OuterBounds(calculation));
}

// Window managers that take the icon from the window rather than the desktop entry show the
// program's own, whether the program is installed or not.
TEST_F(DesktopPanelTest, BothWindowsCarryTheProgramsIcon) {
    for (const QWidget* window : {user.Window(), panel.Window()}) {
        const QIcon icon = window->windowIcon();
        for (const int size : {16, 48, 256}) {
            EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << size;
        }
    }
    EXPECT_EQ(QGuiApplication::desktopFileName(), "io.github.quorvanta.CompactingRatio");
}

TEST_F(DesktopPanelTest, ACloseRequestOnThePanelClosesAsItsCloseButton) {
    panel.WindowHandle()->close();
    EXPECT_TRUE(program.Application().Terminated());
    EXPECT_FALSE(user.Window()->isVisible());
    EXPECT_EQ(panel.Window()->isVisible(), program.AdjForm().Visible())
        << "only the model hides a window";
}

}  // namespace
}  // namespace qt_host_test
