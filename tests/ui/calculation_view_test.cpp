// The calculation's narrow view: its valid dies, and the signal after a tick that changed it.

#include <gtest/gtest.h>

#include "tests/ui/program_fixture.h"

namespace {

using testing_support::ProgramTest;

using CalculationViewTest = ProgramTest;

// Drives the program through its simulated host and checks what the narrow calculation view gives
// other code: a listener call from a tick that found a change, and the run of valid dies from the
// left. Edits and captions wait for the tick, so two changes before one tick would not be seen
// separately here.
TEST_F(CalculationViewTest, TellsItsListenersOfTicksThatChangedSomethingOnly) {
    SettleStart();
    Tick();
    ui::CalculationView& view = Compact1();
    int told = 0;
    const int listener = view.AddChangeListener([&] { ++told; });
    Tick();
    EXPECT_EQ(told, 0) << "a tick that changed nothing is not told";
    TypeInto(Compact1().bd1, "7.25");
    EXPECT_EQ(told, 0) << "typing alone is told by the next tick";
    Tick();
    EXPECT_EQ(told, 1);
    Tick();
    EXPECT_EQ(told, 1);
    Compact1().SetCaption("Three");
    Tick();
    EXPECT_EQ(told, 2) << "a new caption is a new calculation's";
    view.RemoveChangeListener(listener);
    TypeInto(Compact1().wd1, "2.6");
    Tick();
    EXPECT_EQ(told, 2);
}

TEST_F(CalculationViewTest, ValidDiesEndAtTheFirstDieThatIsNotValid) {
    SettleStart();
    TypeInto(Compact1().bd1, "7.25");
    TypeInto(Compact1().wd1, "2.6");
    TypeInto(Compact1().n1, "7");
    TypeInto(Compact1().bd3, "12");
    TypeInto(Compact1().wd3, "2.5");
    TypeInto(Compact1().n3, "6");
    // Die 2 is left blank, so die 3 is not returned although its three inputs are complete.
    const auto dies = Compact1().ValidDies();
    ASSERT_EQ(dies.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(dies[0].bore_diameter_mm), 7.25f);
    EXPECT_EQ(dies[0].wires, 7);
}

}  // namespace
