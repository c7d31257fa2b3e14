#include "conductor/chain_dies.h"

#include <gtest/gtest.h>

#include <string>

namespace conductor {
namespace {

core::ChainInputs FiveDies() {
    return {{
        {"7.25", "2.60", "7"},
        {"11.53", "2.50", "12"},
        {"13", "1", "12"},
        {"14", "1", "12"},
        {"15", "1", "12"},
    }};
}

TEST(ChainDies, TakesTheStoredFloatsWidened) {
    core::ChainInputs inputs{};
    inputs[0] = {" 4.03 ", "1.5", "7"};
    const std::vector<Die> dies = ValidDies(inputs);
    ASSERT_EQ(dies.size(), 1u);
    EXPECT_EQ(dies[0].bore_diameter_mm, 4.03000020980835);
    EXPECT_EQ(dies[0].wire_diameter_mm, 1.5);
    EXPECT_EQ(dies[0].wires, 7);
}

struct ChainCase {
    const char* what;
    int brokenDie;  // 0: none
    core::DieInputTexts broken;
    std::size_t validDies;
};

// The chain ends at the first die the calculation does not show results for, whatever follows.
TEST(ChainDies, EndAtTheFirstInvalidDie) {
    const ChainCase cases[] = {
        {"all five", 0, {}, 5},
        {"die 1 empty", 1, {"", "", ""}, 0},
        {"die 3 empty", 3, {"", "", ""}, 2},
        {"die 3 without a count", 3, {"13", "1", ""}, 2},
        {"die 4 with too many wires", 4, {"14", "1", "1001"}, 3},
        {"die 2 with a ratio above 2", 2, {"5", "2.5", "12"}, 1},
        {"die 5 with a bore below 0.001", 5, {"0.0001", "1", "1"}, 4},
    };
    for (const ChainCase& test : cases) {
        SCOPED_TRACE(test.what);
        core::ChainInputs inputs = FiveDies();
        if (test.brokenDie > 0) {
            inputs[test.brokenDie - 1] = test.broken;
        }
        EXPECT_EQ(ValidDies(inputs).size(), test.validDies);
    }
}

// A die's validity depends on the metal it receives, so it is judged as the calculation does.
TEST(ChainDies, ValidityFollowsTheCarriedMetal) {
    core::ChainInputs inputs{};
    inputs[0] = {"4", "1", "7"};    // CR 0.4375
    inputs[1] = {"2.5", "1", "3"};  // (5.50 + 2.36) / 4.91 = 1.6: valid
    EXPECT_EQ(ValidDies(inputs).size(), 2u);
    inputs[1] = {"2.0", "1", "3"};  // (5.50 + 2.36) / 3.14 = 2.5: not valid
    EXPECT_EQ(ValidDies(inputs).size(), 1u);
}

}  // namespace
}  // namespace conductor
