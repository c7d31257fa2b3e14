// The planner dialog's fields as texts: a request shown and read back, and the message of a
// field that holds no value of its kind.

#include "ui/conductor/planner_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "tests/support/plan_options_match.h"

namespace {

// The size is held as text, "95" rather than a number. Everything else keeps its default, so tests
// that need only settings take them from here.
conductor::PlanRequest Request95() {
    conductor::PlanRequest request;
    request.settings.nominal = "95";
    return request;
}

// Every field away from its default.
conductor::PlanRequest EveryField() {
    // The values differ from one another, so a text that lands in a neighbouring field shows up:
    // coverage is 90 to 95, reduction 2 to 11, and the last die's fill of 0.93 lies outside the
    // band of the earlier dies.
    conductor::PlanRequest request = Request95();
    request.margin_percent = 3;
    request.layers = {1, 6, 12};
    request.fill = {0.85, 0.91};
    request.fill_last = 0.93;
    request.target_diameter = conductor::DiameterBand{11.6, 12.0};
    request.wires = conductor::WireChoice::Stock;
    request.wire_list_mm = {2.4, 2.5, 2.6};
    request.wire_sizes = conductor::WireSizes::AtMostTwo;
    request.coverage_percent = {90, 95};
    request.reduction_percent = {2, 11};
    request.bores_mm = {7.3, 11.8};
    return request;
}

TEST(PlannerEntry, ShowsARequestInTheFieldsAndReadsItBack) {
    conductor::PlanRequest oneTarget = EveryField();
    // A band whose ends are equal is shown as one number, "11.8", without a dash, and has to read
    // back as both ends.
    oneTarget.target_diameter = conductor::DiameterBand{11.8, 11.8};
    oneTarget.wires = conductor::WireChoice::PerDie;
    oneTarget.wire_list_mm = {2.6, 2.5};
    oneTarget.wire_sizes = conductor::WireSizes::One;
    oneTarget.wire_list_mm = {2.5, 2.5};
    oneTarget.bores_mm.clear();
    conductor::PlanRequest untargeted = EveryField();
    untargeted.target_diameter.reset();
    // With a range chosen and no list, the wires field shows the limits "0.50-5.00", joined by a
    // plain hyphen where the bands use the longer dash.
    untargeted.wires = conductor::WireChoice::Range;
    untargeted.wire_list_mm.clear();
    const struct {
        conductor::PlanRequest request;
        // The texts are filled by position, so the rows below depend on the order in which
        // PlanTexts declares its fields.
        ui::PlanTexts texts;
    } cases[] = {
        {EveryField(),
         {"1.02", "3", "1+6+12", "0.85–0.91", "0.93", "11.6–12.0", "90–95", "2–11", "2.4 2.5 2.6",
          "0.01", "7.3 11.8"}},
        {oneTarget,
         {"1.02", "3", "1+6+12", "0.85–0.91", "0.93", "11.8", "90–95", "2–11", "2.5 2.5", "0.01",
          "0.01"}},
        {untargeted,
         {"1.02", "3", "1+6+12", "0.85–0.91", "0.93", "", "90–95", "2–11", "0.50-5.00", "0.01",
          "7.3 11.8"}},
    };
    for (const auto& test : cases) {
        const ui::PlanTexts texts = ui::TextsOf(test.request);
        EXPECT_EQ(texts.fill, test.texts.fill);
        EXPECT_EQ(texts.layers, test.texts.layers);
        EXPECT_EQ(texts.targetDiameter, test.texts.targetDiameter);
        EXPECT_EQ(texts.coverage, test.texts.coverage);
        EXPECT_EQ(texts.reduction, test.texts.reduction);
        EXPECT_EQ(texts.wires, test.texts.wires);
        EXPECT_EQ(texts.bores, test.texts.bores);
        // The texts just produced go into the read, not the expected ones, which makes this a true
        // round trip. Settings and choices are passed beside them because the read takes those
        // from its caller.
        const auto read =
            ui::ReadPlanTexts(test.request.settings, ui::ChoicesOf(test.request), texts, '.');
        // The message is fetched only when the assertion fails, which is when the variant holds
        // the string. Stopping here also keeps the std::get below from throwing.
        ASSERT_TRUE(std::holds_alternative<conductor::PlanRequest>(read))
            << std::get<std::string>(read);
        testing_support::ExpectSamePlanOptions(std::get<conductor::PlanRequest>(read),
                                               test.request);
    }
}

TEST(PlannerEntry, TakesBandsWithEitherDashAndTheUsersSeparator) {
    // TextsOf is given no separator, so the fields left alone below must still read when the comma
    // is the decimal sign.
    ui::PlanTexts texts = ui::TextsOf(EveryField());
    texts.fill = "0,85-0,91";
    // Blanks around the text and the dash are dropped, and 12 needs no decimals.
    texts.targetDiameter = " 11,6 – 12 ";
    texts.coverage = "92";
    // The comma is the decimal sign here, so semicolons part the wires; the bores below are parted
    // by a blank alone.
    texts.wires = "2,4; 2,5; 2,6";
    texts.bores = "7,3 11,8";
    const auto read =
        ui::ReadPlanTexts(Request95().settings, ui::ChoicesOf(EveryField()), texts, ',');
    ASSERT_TRUE(std::holds_alternative<conductor::PlanRequest>(read))
        << std::get<std::string>(read);
    const conductor::PlanRequest& request = std::get<conductor::PlanRequest>(read);
    EXPECT_EQ(request.fill, (conductor::Band{0.85, 0.91}));
    EXPECT_EQ(request.target_diameter->min_mm, 11.6);
    EXPECT_EQ(request.target_diameter->max_mm, 12);
    // A single number becomes a band with equal ends, 92 to 92. The extra parentheses keep the
    // macro from splitting the braces at their comma.
    EXPECT_EQ(request.coverage_percent, (conductor::Band{92, 92}));
}

TEST(PlannerEntry, NamesTheFieldThatHoldsNoValueOfItsKind) {
    const struct {
        // A pointer to member lets each row spoil one text while the others stay valid, so the
        // message can only come from that field.
        std::string ui::PlanTexts::*field;
        const char* text;
        const char* problem;
    } cases[] = {
        {&ui::PlanTexts::fill, "x",
         "fill of the dies before the last: \"x\" is no fill or band of two (0.9 or 0.84–0.92)"},
        {&ui::PlanTexts::fill, "0.92–0.85",
         "fill of the dies before the last: \"0.92–0.85\" runs from high to low"},
        {&ui::PlanTexts::targetDiameter, "11.8 mm",
         "target diameter: \"11.8 mm\" is no diameter or band of two (11.8 or 11.6–12.0)"},
        {&ui::PlanTexts::targetDiameter, "12–11.6",
         "target diameter: \"12–11.6\" runs from high to low"},
        {&ui::PlanTexts::coverage, "most",
         "layer coverage: \"most\" is no percentage or band of two (95 or 90–95)"},
        {&ui::PlanTexts::reduction, "1–",
         "diameter reduction per die: \"1–\" is no percentage or band of two (5 or 1–12)"},
        {&ui::PlanTexts::fillLast, "", "fill of the last die: \"\" is no number"},
    };
    for (const auto& test : cases) {
        // The texts are built afresh for each row, so a spoiled field doesn't carry over to the
        // next.
        ui::PlanTexts texts = ui::TextsOf(EveryField());
        texts.*test.field = test.text;
        const auto read =
            ui::ReadPlanTexts(Request95().settings, ui::ChoicesOf(EveryField()), texts, '.');
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << test.text;
        // The whole message is compared, including the quoted text as it was typed, so a change of
        // wording has to be made in the table too.
        EXPECT_EQ(std::get<std::string>(read), test.problem);
    }
}

TEST(PlannerEntry, AnEmptyTargetAsksForNone) {
    ui::PlanTexts texts = ui::TextsOf(EveryField());
    // Blanks alone count as empty. For the target that is a valid answer, whereas an empty fill of
    // the last die is refused.
    texts.targetDiameter = "  ";
    const auto read =
        ui::ReadPlanTexts(Request95().settings, ui::ChoicesOf(EveryField()), texts, '.');
    ASSERT_TRUE(std::holds_alternative<conductor::PlanRequest>(read));
    EXPECT_FALSE(std::get<conductor::PlanRequest>(read).target_diameter);
}

// With the annex chosen the field shows the band of the size, and the request asks for the
// annex whatever the field holds.
TEST(PlannerEntry, TheAnnexChosenShowsTheBandOfTheSizeAndReadsAsTheAnnex) {
    conductor::PlanRequest annexC = EveryField();
    // The band is cleared so that the comparison after reading would notice the shown band being
    // stored as a target of its own.
    annexC.target_diameter.reset();
    annexC.target_annex_c = true;
    const struct {
        const char* nominal;
        // For 1000 the field shows "none held", which is neither a diameter nor a band. The read
        // still succeeds, because the annex choice decides and not the text.
        const char* shown;
    } cases[] = {{"95", "11.0–12.0"}, {"630", "28.7–32.5"}, {"1000", "none held"}};
    for (const auto& test : cases) {
        annexC.settings.nominal = test.nominal;
        const ui::PlanTexts texts = ui::TextsOf(annexC);
        EXPECT_EQ(texts.targetDiameter, test.shown);
        EXPECT_TRUE(ui::ChoicesOf(annexC).targetAnnexC);
        const auto read = ui::ReadPlanTexts(annexC.settings, ui::ChoicesOf(annexC), texts, '.');
        ASSERT_TRUE(std::holds_alternative<conductor::PlanRequest>(read))
            << std::get<std::string>(read);
        testing_support::ExpectSamePlanOptions(std::get<conductor::PlanRequest>(read), annexC);
    }
}

// Use's settings keep the request that made the dies.
TEST(PlannerEntry, PlannedSettingsKeepTheRequest) {
    conductor::Plan plan;
    plan.checks.settings = Request95().settings;
    // A measured resistance is set only so that the check below can see it left out of the planned
    // settings.
    plan.checks.settings.measured = conductor::MeasuredResistance{0.19, 20};
    const conductor::Settings settings = ui::PlannedSettings(plan, EveryField());
    // The checks below dereference the kept request, so the test has to stop here if there is
    // none.
    ASSERT_TRUE(settings.plan);
    EXPECT_EQ(settings.plan->coverage_percent, (conductor::Band{90, 95}));
    EXPECT_EQ(settings.plan->wire_sizes, conductor::WireSizes::AtMostTwo);
    EXPECT_FALSE(settings.measured);
    // The description carries the request's margin too: 3 becomes "margin 3 %".
    EXPECT_NE(settings.description.find("margin 3 %"), std::string::npos) << settings.description;
}

}  // namespace
