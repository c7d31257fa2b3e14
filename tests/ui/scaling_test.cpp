// Enlarging and reducing every window of the program with the Size arrows.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/ui/program_fixture.h"

namespace {

using testing_support::ProgramTest;

// Position, size and font of every window and control, keyed by window and name.
using Geometry = std::map<std::string, std::string>;

// Maps compare as a whole, so one EXPECT_EQ between two snapshots covers every window, hidden ones
// included. A window's entry reads like "155,225 312x524"; a control's entry adds its font height.
Geometry Snapshot(const toolkit::Application& app) {
    Geometry geometry;
    for (const toolkit::Form* form : app.Forms()) {
        const toolkit::Rect& b = form->Bounds();
        geometry[form->Name()] = std::to_string(b.left) + "," + std::to_string(b.top) + " " +
                                 std::to_string(b.width) + "x" + std::to_string(b.height);
        for (const auto& component : form->Components()) {
            // The cast gives null for a component that is no control, which has no bounds to
            // record.
            const auto* control = dynamic_cast<const toolkit::Control*>(component.get());
            if (control) {
                const toolkit::Rect& c = control->Bounds();
                geometry[form->Name() + "." + control->Name()] =
                    std::to_string(c.left) + "," + std::to_string(c.top) + " " +
                    std::to_string(c.width) + "x" + std::to_string(c.height) + " " +
                    std::to_string(control->GetFont().height) + "px";
            }
        }
    }
    return geometry;
}

class ScalingTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The panel's placement and the die count come from timers after the start. A snapshot
        // taken before they ran would later differ for reasons other than scaling.
        SettleStart();
    }
    void Enlarge() { host.Press(*AdjForm().SizeSpin, toolkit::MouseButton::Left); }
    void Reduce() {
        // The point is worked out from the present height, so it stays on the lower arrow at
        // either size: y is 30 when the button is 31 high.
        toolkit::SpinButton& spin = *AdjForm().SizeSpin;
        host.Press(spin, toolkit::MouseButton::Left, 1, spin.Height() - 1);  // the lower arrow
    }
};

TEST_F(ScalingTest, EnlargingScalesEveryWindowAndControlByAQuarter) {
    ui::TCompact1& w = Compact1();
    // Taken from the host's own font measure, so the expected height does not depend on a fixed
    // line height.
    const int editHeightAt13 = host.LineHeight({"MS Sans Serif", 13}) + 8;
    Enlarge();
    EXPECT_EQ(Values().ScaleLevel, 1.25f);
    EXPECT_EQ(Values().ScaleStep, 1.25f);
    EXPECT_EQ(w.bd1->Left(), 138);
    EXPECT_EQ(w.bd1->Top(), 85);
    EXPECT_EQ(w.bd1->Width(), 82);
    EXPECT_EQ(w.bd1->GetFont().height, 13);
    EXPECT_EQ(w.bd1->Height(), editHeightAt13) << "the height follows the font, not 26";
    // One die is 250 wide at normal size: 250 x 1.25 is 312.5, which becomes 312.
    EXPECT_EQ(w.Width(), 312);
    EXPECT_EQ(w.Left(), 155);
    EXPECT_EQ(w.Label1->GetFont().height, 16) << "10 points become 12";
    EXPECT_EQ(AdjForm().SizeSpin->Width(), 25);
    EXPECT_EQ(AdjForm().SizeSpin->Height(), 31);
    EXPECT_EQ(AdjForm().SizeSpin->GetFont().height, 11) << "a spin button has no font to scale";
    EXPECT_EQ(program->LogForm().LogMemo->Height(), 365) << "a memo keeps its scaled height";
    EXPECT_EQ(program->ErrorDialog().Left(), 439) << "hidden windows are scaled too";

    const Geometry enlarged = Snapshot(App());
    Enlarge();
    EXPECT_EQ(Snapshot(App()), enlarged) << "a second press changes nothing";
}

TEST_F(ScalingTest, ReducingGivesBackEveryPositionSizeAndFont) {
    // The state to come back to, taken before any press of the arrows.
    const Geometry normal = Snapshot(App());
    Reduce();
    EXPECT_EQ(Snapshot(App()), normal) << "reducing at normal size changes nothing";
    Enlarge();
    EXPECT_NE(Snapshot(App()), normal);
    Reduce();
    EXPECT_EQ(Values().ScaleLevel, 1.0f);
    // ScaleStep is the factor of the last change and ScaleLevel the resulting size: 1.25 x 0.8 =
    // 1.0.
    EXPECT_EQ(Values().ScaleStep, 0.8f);
    // The comparison is exact, so rounding must not add up: 312 x 0.8 is 249.6 and has to come
    // back as 250, not 249.
    EXPECT_EQ(Snapshot(App()), normal);
}

TEST_F(ScalingTest, AWindowMovedByTheUserIsScaledFromWhereItStands) {
    host.MoveWindow(Compact1(), 300, 200);
    const Geometry moved = Snapshot(App());
    Enlarge();
    // 300 x 1.25 = 375 and 200 x 1.25 = 250: the position is scaled from the present one, not from
    // the one at the start.
    EXPECT_EQ(Compact1().Left(), 375);
    EXPECT_EQ(Compact1().Top(), 250);
    Reduce();
    EXPECT_EQ(Snapshot(App()), moved);
}

TEST_F(ScalingTest, DieCountsChosenWhileEnlargedUseTheLargerWidths) {
    Enlarge();
    struct Case {
        toolkit::RadioButton* radio;
        int width;
    };
    // One die comes last, because the label and the reduced width checked after the loop are those
    // of one die.
    for (const Case& c : {Case{AdjForm().RadioButton5, 1279}, Case{AdjForm().RadioButton2, 562},
                          Case{AdjForm().RadioButton1, 312}}) {
        host.Click(*c.radio);
        EXPECT_EQ(Compact1().Width(), c.width);
    }
    EXPECT_FALSE(Compact1().Label10->Visible()) << "band 238 to 300 at the large size";
    Reduce();
    EXPECT_EQ(Compact1().Width(), 250);
}

TEST_F(ScalingTest, FiveDiesGoFrom1023To1279AndBack) {
    host.Click(*AdjForm().RadioButton5);
    Enlarge();
    // 1023 x 1.25 is 1278.75, rounded up to 1279; on the way back 1279 x 0.8 is 1023.2, rounded
    // down to 1023.
    EXPECT_EQ(Compact1().Width(), 1279);
    Reduce();
    EXPECT_EQ(Compact1().Width(), 1023);
}

class ScreenEdgeTest : public testing_support::UnstartedProgramTest {};

TEST_F(ScreenEdgeTest, EnlargingMovesTheCalculationWindowOntoTheScreen) {
    // Enlarged at one die the window spans 155 + 312 = 467 and 225 + 524 pixels.
    struct Case {
        toolkit::Size screen;
        int left, top;
    };
    // The cases sit on both sides of the limit: 467 just fits 155 + 312 and 466 is one pixel
    // short, so left becomes 0. Height works alike with 749 and 748. The other coordinate keeps
    // its place.
    for (const Case& c : {Case{{467, 2000}, 155, 225}, Case{{466, 2000}, 0, 225},
                          Case{{2000, 225 + 524}, 155, 225}, Case{{2000, 225 + 523}, 155, 0}}) {
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        // Each case starts with ample room and gets its small screen only after the start has
        // settled, so that it is the enlarging which meets the edge.
        host.SetScreenSize({2000, 2000});
        Start();
        SettleStart();
        host.SetScreenSize(c.screen);
        host.Press(*AdjForm().SizeSpin, toolkit::MouseButton::Left);
        EXPECT_EQ(Compact1().Left(), c.left);
        EXPECT_EQ(Compact1().Top(), c.top);
        // The button is 31 high when enlarged, so 30 is its last row.
        host.Press(*AdjForm().SizeSpin, toolkit::MouseButton::Left, 1, 30);  // the lower arrow
        if (c.left == 0 || c.top == 0) {
            EXPECT_TRUE(Compact1().Left() == 0 || Compact1().Top() == 0)
                << "reducing does not move it back";
        }
    }
}

}  // namespace
