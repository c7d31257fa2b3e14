// The whole program on the real Qt host: the calculation window's widgets, typing, the
// calculation timer, colours on screen and Esc.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTimer>

#include "tests/qt/desktop_program_fixture.h"

namespace qt_host_test {
namespace {

// Three fields stand for the kinds on the window: an editable one, a bold read-only one and a
// coloured read-only one. Positions are compared with the model's own, the size with fixed
// numbers.
TEST_F(DesktopProgramTest, TheRealWindowCarriesTheFieldsAtTheirPlacesAndColours) {
    ShowCalculationWindow();
    ui::TCompact1& w = program.Compact1();
    QWidget* window = user.Window();
    EXPECT_EQ(window->windowTitle(), "Cable Compacting Ratio Calculations for Quorvanta");
    EXPECT_EQ(window->size(), QSize(1019, 394));
    struct Case {
        const toolkit::Edit* field;
        QColor colour;
        bool bold, readOnly;
    };
    for (const Case& c : {Case{w.bd1, Qt::blue, false, false}, Case{w.cr1, Qt::black, true, true},
                          Case{w.wa3, QColor(0, 128, 128), false, true}}) {
        SCOPED_TRACE(c.field->Name());
        QLineEdit* field = Field(c.field);
        // Ends the test here on a null field, which the checks below would dereference.
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->geometry(), QRect(c.field->Left(), c.field->Top(), 66, 21));
        EXPECT_EQ(field->palette().color(QPalette::Text), c.colour);
        EXPECT_EQ(field->font().bold(), c.bold);
        EXPECT_EQ(field->isReadOnly(), c.readOnly);
        EXPECT_TRUE(field->isVisible());
    }
    // These exist as widgets from the start but stay hidden while the window shows its first
    // layout.
    EXPECT_FALSE(user.WidgetOf(*w.DCR1_2)->isVisible());
    EXPECT_FALSE(user.WidgetOf(*w.dcr12a)->isVisible());
}

// Typing reaches the model at once, but the results are written by the timer, so the test waits
// for the ratio. For 12 wires of 2.5 in a bore of 10 the areas are 12 x 4.909 = 58.905 and 78.540,
// and 58.905 / 78.540 = 0.750. The shown numbers begin with a blank, which is part of the
// comparison.
TEST_F(DesktopProgramTest, TypedKeysReachTheFieldsAndTheTimerShowsTheResult) {
    ShowCalculationWindow();
    ui::TCompact1& w = program.Compact1();
    TypeDie1("10", "2.5", "12");
    EXPECT_EQ(w.bd1->Text(), "10");
    EXPECT_EQ(w.wd1->Text(), "2.5");
    EXPECT_EQ(w.n1->Text(), "12");
    ASSERT_TRUE(RealUser::WaitFor([&] { return Field(w.cr1)->text() == " 0.750"; }));
    EXPECT_EQ(Field(w.wa1)->text(), " 58.905");
    EXPECT_EQ(Field(w.ba1)->text(), " 78.540");
    EXPECT_EQ(RedPixelsIn(*w.cr1), 0) << "a CR below 1 is black";

    // The fill happens on the press, so it is checked before the release.
    user.Press(*w.wd1, Qt::RightButton);
    EXPECT_EQ(Field(w.wd5)->text(), "2.5") << "the right button fills the wires to the right";
    user.Release(*w.wd1, Qt::RightButton);
}

// Seven wires of 2.5 in a bore of 6.5 give 7 x 6.25 / 42.25 = 1.036, just above the limit of 1.
TEST_F(DesktopProgramTest, ACompactingRatioOfOneOrMoreIsDrawnInRed) {
    ShowCalculationWindow();
    ui::TCompact1& w = program.Compact1();
    TypeDie1("6.5", "2.5", "7");
    ASSERT_TRUE(RealUser::WaitFor([&] { return Field(w.cr1)->text() == " 1.036"; }));
    // The number of red pixels depends on how the font is drawn, so only a lower bound is asked
    // for. The area beside it must have none: the colour belongs to the ratio alone.
    EXPECT_GT(RedPixelsIn(*w.cr1), 10);
    EXPECT_EQ(RedPixelsIn(*w.wa1), 0);
}

TEST_F(DesktopProgramTest, EscEndsTheProgramsEventLoop) {
    bool pressed = false;
    // Queued before Run, which blocks until the program ends. A failed assertion in here leaves
    // only the lambda, so the flag stays false and the check after Run reports it.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(user.WaitUntilShown());
        // Puts the focus in an edit field first, so Esc has to end the program from there too.
        user.Click(*program.Compact1().n1);
        user.Key(Qt::Key_Escape);
        pressed = true;
    });
    // Should Esc go unheard, the program is ended anyway and the test fails below.
    QTimer::singleShot(20000, [&] { program.Application().Terminate(); });
    program.Run();
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(program.Application().Terminated());
    EXPECT_FALSE(user.Window()->isVisible());
}

TEST_F(DesktopPanelTest, ThePanelStandsAboveTheCalculationWindow) {
    QWidget* panelWindow = panel.Window();
    QWidget* calculationWindow = user.Window();
    EXPECT_EQ(panelWindow->windowTitle(), "ZE Vizaredeveza V2.0");
    const ui::TCompact1& calculation = program.Compact1();
    // The panel's height and a gap of 2 pixels are taken off the calculation window's top, so the
    // panel ends just above it.
    EXPECT_EQ(panelWindow->pos(),
              QPoint(calculation.Left(), calculation.Top() - program.AdjForm().Height() - 2));
    EXPECT_EQ(panelWindow->size(), QSize(244, 109));
    // 250 is the width including the frame; Qt's width() leaves the frame out, so the frame is
    // subtracted.
    EXPECT_EQ(calculationWindow->width(), 250 - program.Compact1().WindowFrame().Width());
    EXPECT_EQ(calculationWindow->windowTitle(), "CR Calcs. for Quorvanta");
}

// Choosing three dies widens the window from 250 to 650, which also brings back the long title.
// The fields between dies 2 and 3 appear, while those that need a fourth die stay hidden.
TEST_F(DesktopPanelTest, ARealClickOnARadioButtonRelaysTheCalculationWindow) {
    ui::TCompact1& w = program.Compact1();
    panel.Click(*program.AdjForm().RadioButton3);
    EXPECT_TRUE(program.AdjForm().RadioButton3->Checked());
    EXPECT_EQ(program.Values().DieCount, 3);
    EXPECT_EQ(user.Window()->width(), 650 - program.Compact1().WindowFrame().Width());
    EXPECT_EQ(user.Window()->windowTitle(), "Cable Compacting Ratio Calculations for Quorvanta");
    EXPECT_TRUE(user.WidgetOf(*w.DCR2_3)->isVisible());
    EXPECT_FALSE(user.WidgetOf(*w.DCR3_4)->isVisible());
    EXPECT_FALSE(user.WidgetOf(*w.dcr34a)->isVisible());
    EXPECT_FALSE(user.WidgetOf(*w.Label26)->isVisible());
}

// With two dies chosen, bd2 and DCR1_2 are on screen and the other three fields are hidden. All
// five are filled through the model, since hidden fields cannot be typed into.
TEST_F(DesktopPanelTest, ARightReleaseOnClearAllEmptiesOnlyTheHiddenColumns) {
    ui::TCompact1& w = program.Compact1();
    panel.Click(*program.AdjForm().RadioButton2);
    for (toolkit::Edit* field : {w.bd2, w.bd3, w.wd5, w.DCR1_2, w.DCR3_4}) {
        field->SetText("7");
    }
    panel.Click(*program.AdjForm().ClearButton, Qt::RightButton);
    EXPECT_EQ(Field(w.bd2)->text(), "7");
    EXPECT_EQ(Field(w.DCR1_2)->text(), "7");
    EXPECT_EQ(Field(w.bd3)->text(), "");
    EXPECT_EQ(Field(w.wd5)->text(), "");
    EXPECT_EQ(Field(w.DCR3_4)->text(), "");
    // The left button clears the visible columns too.
    panel.Click(*program.AdjForm().ClearButton);
    EXPECT_EQ(Field(w.bd2)->text(), "");
}

// Steps the scale up and back down. At 1.25 the field's corner 110,68 becomes 137.5,85 and its
// width 66 becomes 82.5; they are expected as 138 and 82, halves going to the even neighbour. The
// window's 250 becomes 312.5 and so 312. The font size 11 becomes 13.75 but is expected as 13.
TEST_F(DesktopPanelTest, EnlargingChangesRealWidgetGeometryAndFonts) {
    ui::TCompact1& w = program.Compact1();
    const toolkit::SpinButton& spin = *program.AdjForm().SizeSpin;
    panel.Click(spin, Qt::LeftButton, QPoint(spin.Width() / 2, 2));  // the up arrow
    // 1.25 is exact in binary, so the float can be compared for equality. The test stops here if
    // the click missed the arrow, as the later numbers depend on it.
    ASSERT_EQ(program.Values().ScaleLevel, 1.25f);
    QLineEdit* bore = Field(w.bd1);
    EXPECT_EQ(bore->geometry().topLeft(), QPoint(138, 85));
    EXPECT_EQ(bore->width(), 82);
    EXPECT_EQ(bore->height(), w.bd1->Height());
    EXPECT_EQ(bore->font().pixelSize(), 13);
    EXPECT_EQ(user.Window()->width(), 312 - program.Compact1().WindowFrame().Width());
    EXPECT_EQ(panel.WidgetOf(spin)->size(), QSize(25, 31));

    const toolkit::SpinButton& scaled = *program.AdjForm().SizeSpin;
    // The button has grown with the scale, so the lower arrow is located from its present height.
    panel.Click(scaled, Qt::LeftButton, QPoint(scaled.Width() / 2, scaled.Height() - 2));
    EXPECT_EQ(program.Values().ScaleLevel, 1.0f);
    // Stepping back gives the exact starting values; scaling the rounded 82 down again would give
    // 65.6 rather than 66.
    EXPECT_EQ(bore->geometry(), QRect(110, 68, 66, 21));
    EXPECT_EQ(bore->font().pixelSize(), 11);
}

}  // namespace
}  // namespace qt_host_test
