// The colour depths the desktop program refuses to start on, and what it says then.

#include "app/display_depth.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(DisplayDepthRefusal, BelowSixteenBitsTheProgramSaysHowManyColoursThereAre) {
    struct Case {
        int depth;
        std::optional<std::string> colours;  // in the refusal; none: the program runs
    };
    for (const Case& c :
         {Case{0, std::nullopt}, Case{1, "2"}, Case{4, "16"}, Case{8, "256"}, Case{15, "32768"},
          Case{16, std::nullopt}, Case{24, std::nullopt}, Case{32, std::nullopt}}) {
        const std::optional<std::string> refusal = app::DisplayDepthRefusal(c.depth);
        const std::optional<std::string> expected =
            c.colours ? std::optional("this display has " + *c.colours +
                                      " colours; Compacting Ratio needs at least 16-bit colour")
                      : std::nullopt;
        EXPECT_EQ(refusal, expected) << c.depth << " bits";
    }
}

}  // namespace
