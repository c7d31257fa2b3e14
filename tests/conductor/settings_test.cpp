/*
 * Tests how the choices of the settings turn into keys and back, what default Settings hold, and
 * which values SettingsError refuses and in what words. The range test runs on a table: a function
 * in each entry changes fresh Settings, SettingsError judges them, and the message is compared by
 * its beginning. Nothing carries over from one entry to the next, so an entry has to set whatever
 * its value depends on, such as the ASTM standard for an ASTM size.
 */
#include "conductor/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "conductor/checks_result.h"

namespace conductor {
namespace {

// Each value's key must parse back to that value. The literal keys and titles below pin the
// spelling too, which the round trip alone would not notice if both directions changed together.
TEST(ConductorSettings, KeysAndTitlesGoBothWays) {
    for (const Standard standard : {Standard::Iec60228, Standard::AstmB496}) {
        EXPECT_EQ(ParseChoice<Standard>(KeyOf(standard)), standard);
    }
    for (const Material material :
         {Material::Copper, Material::CopperCoated, Material::Aluminium}) {
        EXPECT_EQ(ParseChoice<Material>(KeyOf(material)), material);
    }
    for (const Compaction compaction :
         {Compaction::Auto, Compaction::Compacted, Compaction::Circular}) {
        EXPECT_EQ(ParseChoice<Compaction>(KeyOf(compaction)), compaction);
    }
    EXPECT_EQ(KeyOf(Standard::AstmB496), "astm-b496");
    EXPECT_EQ(KeyOf(CheckResult::NotHeld), "not held");
    EXPECT_EQ(TitleOf(CheckResult::Pass), "PASS");
    EXPECT_EQ(KeyOf(Material::CopperCoated), "cu-coated");
    EXPECT_EQ(TitleOf(Standard::Iec60228), "IEC 60228 class 2");
    EXPECT_EQ(TitleOf(Material::CopperCoated), "copper metal-coated");
    // Only the exact key is accepted: other capitals, or the metal's full name instead of its key,
    // give no choice.
    EXPECT_FALSE(ParseChoice<Standard>("IEC60228"));
    EXPECT_FALSE(ParseChoice<Material>("copper"));
    EXPECT_FALSE(ParseChoice<Compaction>(""));
}

TEST(ConductorSettings, DefaultsAreTheFilesDefaults) {
    const Settings settings;
    EXPECT_EQ(settings.standard, Standard::Iec60228);
    EXPECT_EQ(settings.material, Material::Copper);
    EXPECT_EQ(settings.compaction, Compaction::Auto);
    EXPECT_EQ(settings.nominal, "auto");
    EXPECT_EQ(settings.k, 1.02);
    EXPECT_FALSE(settings.measured);
    // The defaults have to be valid as they stand, because the range test starts from them and
    // expects an error only from its own change.
    EXPECT_FALSE(SettingsError(settings));
}

// One change to default Settings and the message it should cause. The error may be just the
// beginning of the message, which keeps the long lists of sizes out of most entries.
struct SettingsCase {
    const char* what;
    std::function<void(Settings&)> change;
    const char* error;  // nullptr: valid
};

TEST(ConductorSettings, RangeChecksNameTheBadValue) {
    const SettingsCase cases[] = {
        {"k at its least", [](Settings& s) { s.k = 1.00; }, nullptr},
        {"k at its most", [](Settings& s) { s.k = 1.10; }, nullptr},
        {"k below", [](Settings& s) { s.k = 0.99; }, "k must be from 1.00 to 1.10, not 0.99"},
        {"k above", [](Settings& s) { s.k = 1.2; }, "k must be from 1.00 to 1.10, not 1.2"},
        {"k not a number", [](Settings& s) { s.k = std::nan(""); },
         "k must be from 1.00 to 1.10, not nan"},
        {"IEC size", [](Settings& s) { s.nominal = "95"; }, nullptr},
        {"IEC smallest size", [](Settings& s) { s.nominal = "0.5"; }, nullptr},
        {"IEC size not in the table", [](Settings& s) { s.nominal = "96"; },
         "IEC 60228 class 2 has no size \"96\" for copper; its sizes are 0.5, 0.75, 1, 1.5, "
         "2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300, 400, 500, 630, 800, "
         "1000 (or auto)"},
        {"IEC size written otherwise", [](Settings& s) { s.nominal = "95.0"; },
         "IEC 60228 class 2 has no size \"95.0\""},
        {"aluminium below 10 mm²",
         [](Settings& s) {
             // The sizes offered depend on the material as well as on the standard: for aluminium
             // the list starts at 10, so 6 is refused here.
             s.material = Material::Aluminium;
             // A string moved in: assigning the literal makes GCC 12 at -O3 warn falsely.
             s.nominal = std::string("6");
         },
         "IEC 60228 class 2 has no size \"6\" for aluminium; its sizes are 10, 16,"},
        {"an ASTM size under IEC", [](Settings& s) { s.nominal = "1/0"; },
         "IEC 60228 class 2 has no size \"1/0\""},
        {"ASTM sizes",
         [](Settings& s) {
             // The standard has to change along with the size, since the size is looked up in the
             // table of the chosen standard; under the default IEC a kcmil size would be refused.
             s.standard = Standard::AstmB496;
             s.nominal = "250kcmil";
         },
         nullptr},
        {"an IEC size under ASTM",
         [](Settings& s) {
             s.standard = Standard::AstmB496;
             s.nominal = "95";
         },
         "ASTM B496 has no size \"95\"; its sizes are 8, 6, 4, 3, 2, 1, 1/0, 2/0, 3/0, 4/0, "
         "250kcmil,"},
        {"a measurement at the coldest",
         [](Settings& s) {
             // Both ends of the range are allowed: -40 here and 120 in the next entry pass, while
             // -40.5 and 130 do not.
             s.measured = MeasuredResistance{0.19, -40};
         },
         nullptr},
        {"a measurement at the hottest",
         [](Settings& s) {
             s.measured = MeasuredResistance{0.19, 120};
         },
         nullptr},
        {"too cold",
         [](Settings& s) {
             s.measured = MeasuredResistance{0.19, -40.5};
         },
         "the measuring temperature must be from -40 to 120 °C, not -40.5"},
        {"too hot",
         [](Settings& s) {
             s.measured = MeasuredResistance{0.19, 130};
         },
         "the measuring temperature must be from -40 to 120 °C, not 130"},
        {"k just above the range", [](Settings& s) { s.k = 1.1000001; },
         "k must be from 1.00 to 1.10, not 1.1000001"},
        {"just too hot",
         [](Settings& s) {
             // The message must show enough digits. Rounded to six it would read "not 120", a
             // value that the range allows; the same holds for k at 1.1000001.
             s.measured = MeasuredResistance{0.19, 120.0000001};
         },
         "the measuring temperature must be from -40 to 120 °C, not 120.0000001"},
        {"no resistance",
         [](Settings& s) {
             // The temperature of 20 is within its range, so the error can only come from the
             // resistance.
             s.measured = MeasuredResistance{0, 20};
         },
         "the measured resistance must be above 0 ohm/km, not 0"},
        {"infinite resistance",
         [](Settings& s) {
             // Infinity is above 0, so comparing with 0 is not enough to refuse it; the value has
             // to be finite too.
             s.measured = MeasuredResistance{std::numeric_limits<double>::infinity(), 20};
         },
         "the measured resistance must be above 0 ohm/km, not inf"},
        {"a fill band",
         [](Settings& s) {
             // In order: the least fill, the largest fill, and the largest diameter reduction in
             // percent. Fills are shares of the bore, so 0.96 is meant and 96 is refused.
             s.limits = {0.88, 0.96, 12};
         },
         nullptr},
        {"a fill as a percentage", [](Settings& s) { s.limits.fill_max = 96; },
         "a fill limit must be a share of the bore above 0 and at most 1, not 96"},
        {"no fill", [](Settings& s) { s.limits.fill_min = 0; },
         "a fill limit must be a share of the bore above 0 and at most 1, not 0"},
        {"a band upside down",
         [](Settings& s) {
             // Each fill is in range by itself; only their order is wrong. The reduction is left
             // unset, which is allowed.
             s.limits = {0.96, 0.88, std::nullopt};
         },
         "the least fill 0.96 is above the largest fill 0.88"},
        {"a reduction below 0", [](Settings& s) { s.limits.diameter_reduction_max_percent = -1; },
         "the largest diameter reduction must be from 0 to 100 %, not -1"},
        {"a target band and mass",
         [](Settings& s) {
             s.target = {DiameterBand{11.6, 12.0}, ReferenceMass{843, 3}};
         },
         nullptr},
        {"a target of one diameter",
         [](Settings& s) {
             // Equal ends are a valid band; only a least diameter above the largest is refused.
             s.target.diameter = DiameterBand{11.8, 11.8};
         },
         nullptr},
        {"a target band upside down",
         [](Settings& s) {
             s.target.diameter = DiameterBand{12.0, 11.6};
         },
         "the least target diameter 12 mm is above the largest 11.6 mm"},
        {"no target diameter",
         [](Settings& s) {
             // The zero is at the lower end here and the infinity at the upper end in the next
             // entry, so both ends are tested for being above 0 and finite.
             s.target.diameter = DiameterBand{0, 11.6};
         },
         "the target diameter must be above 0 mm, not 0"},
        {"an infinite target diameter",
         [](Settings& s) {
             s.target.diameter = DiameterBand{11.6, std::numeric_limits<double>::infinity()};
         },
         "the target diameter must be above 0 mm, not inf"},
        {"no reference mass",
         [](Settings& s) {
             s.target.mass = ReferenceMass{-843, 3};
         },
         "the reference mass must be above 0 kg/km, not -843"},
        {"a mass tolerance of 0",
         [](Settings& s) {
             // A tolerance of 0 is valid, unlike a mass of 0: its range includes both 0 and 50,
             // and 51 is the first whole number refused.
             s.target.mass = ReferenceMass{843, 0};
         },
         nullptr},
        {"a mass tolerance too wide",
         [](Settings& s) {
             s.target.mass = ReferenceMass{843, 51};
         },
         "the mass tolerance must be from 0 to 50 %, not 51"},
        {"a mass tolerance not a number",
         [](Settings& s) {
             // Comparisons with NaN are false, so a test for below 0 or above 50 would let it
             // through; it has to be refused as not lying within the range.
             s.target.mass = ReferenceMass{843, std::nan("")};
         },
         "the mass tolerance must be from 0 to 50 %, not nan"},
    };
    for (const SettingsCase& test : cases) {
        SCOPED_TRACE(test.what);
        Settings settings;
        test.change(settings);
        const std::optional<std::string> error = SettingsError(settings);
        if (test.error == nullptr) {
            // The streamed *error is evaluated only when the expectation fails, and then there is
            // an error to read.
            EXPECT_FALSE(error) << *error;
            continue;
        }
        // Ends the test if there is no message, since the next lines read it.
        ASSERT_TRUE(error);
        // rfind from position 0 can match only at the start, so this asks whether the message
        // begins with the expected text.
        EXPECT_EQ(error->rfind(test.error, 0), 0u) << *error;
        // The message must fit on one line, even with a long list of sizes in it.
        EXPECT_EQ(error->find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace conductor
