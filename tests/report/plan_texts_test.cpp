// A plan's figures as the tables of plans write them.

#include "report/plan_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conductor/conductor_checks.h"

namespace {

namespace cc = conductor;

// Only the typed text of the first bore varies. The checks are made from the same numbers each
// time, so a test can give a bore that does not read as a number and still have a full result.
cc::Plan Worked(const std::string& firstBore) {
    const std::vector<cc::Die> dies = {{7.25, 2.60, 7}, {11.53, 2.50, 12}};
    return {{{firstBore, "2.6", 7}, {"11.53", "2.5", 12}},
            cc::CheckConductor(dies, cc::Settings{}),
            ""};
}

TEST(PlanTexts, APlansFiguresInTheShapesOfTheChecks) {
    const report::PlanTexts texts = report::PlanTextsOf(Worked("7.25"), report::Marks::Ascii, "/");
    // Typed "2.6" and "7.25" come out as "2.600" and "7.250": the texts are read and written again
    // with the decimals of a diameter. Fills and reductions below hold one entry for each die.
    EXPECT_EQ(texts.dies, (std::vector<std::string>{"7.250/2.600/7", "11.530/2.500/12"}));
    EXPECT_EQ(texts.diameter, "11.530");
    EXPECT_EQ(texts.metal, "96.070");
    EXPECT_EQ(texts.r20, "0.18305");
    EXPECT_EQ(texts.margin, "5.15");
    EXPECT_EQ(texts.mass, "871.1");
    EXPECT_EQ(texts.fills, (std::vector<std::string>{"90.03", "92.01"}));
    EXPECT_EQ(texts.reductions, (std::vector<std::string>{"7.05", "5.88"}));
}

TEST(PlanTexts, TheDialogsCountMarkAndADiameterThatIsNoNumberAsTyped) {
    // "7,25" does not read as a number with a decimal point, so it is passed on untouched, while
    // the wire beside it is still given its decimals.
    const report::PlanTexts texts =
        report::PlanTextsOf(Worked("7,25"), report::Marks::Typeset, "×");
    EXPECT_EQ(texts.dies, (std::vector<std::string>{"7,25/2.600×7", "11.530/2.500×12"}));
}

}  // namespace
