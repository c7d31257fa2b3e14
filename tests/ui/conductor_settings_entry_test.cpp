// The checks window's typed settings: numbers with a point or the user's decimal separator,
// values not given, and the one-line problem of a text that is no valid value.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ui/conductor/settings_entry.h"

namespace {

using conductor::Settings;
using ui::ReadSettingsTexts;
using ui::SettingsTexts;

// The ten texts are filled by position: factor, resistance, temperature, least and largest fill,
// diameter reduction, description, target diameter, mass, tolerance. A member put in the middle of
// SettingsTexts would shift the values in every list below.
TEST(ConductorSettingsEntry, TypedValuesOverTheChosenOnes) {
    Settings chosen;
    // None of the ten texts holds the material, so it has to be carried over from the settings
    // passed in.
    chosen.material = conductor::Material::Aluminium;
    // The first text has blanks around it and a decimal comma, the second a point, so one call
    // with ',' must take both forms.
    const ui::SettingsEntry entry =
        ReadSettingsTexts(chosen, {" 1,04 ", "0.19", "", "88", "96", "12", "Ω", "", "", ""}, ',');
    ASSERT_TRUE(entry.settings) << entry.problem;
    const Settings& read = *entry.settings;
    EXPECT_EQ(read.material, conductor::Material::Aluminium);
    EXPECT_DOUBLE_EQ(read.k, 1.04) << "the user's decimal comma separates the decimals too";
    ASSERT_TRUE(read.measured);
    EXPECT_DOUBLE_EQ(read.measured->ohm_per_km, 0.19);
    EXPECT_DOUBLE_EQ(read.measured->celsius, 20) << "no temperature: measured at 20 °C";
    // Only the fill band is turned into a fraction, 88 to 0.88; the diameter reduction below stays
    // in percent, 12 to 12.
    EXPECT_DOUBLE_EQ(*read.limits.fill_min, 0.88) << "the fill band is typed in percent";
    EXPECT_DOUBLE_EQ(*read.limits.fill_max, 0.96);
    EXPECT_DOUBLE_EQ(*read.limits.diameter_reduction_max_percent, 12);
    EXPECT_EQ(read.description, "Ω");
    // The way back takes no separator and writes a point, so "1,04" returns as "1.04". The
    // temperature left empty returns as the 20 that was filled in.
    const SettingsTexts back = ui::TextsOf(read);
    EXPECT_EQ(back.k, "1.04");
    EXPECT_EQ(back.measuredCelsius, "20");
    EXPECT_EQ(back.fillMinPercent, "88");
}

TEST(ConductorSettingsEntry, EmptyTextsAreValuesNotGiven) {
    const ui::SettingsEntry entry =
        ReadSettingsTexts({}, {"1.02", "", "30", "", "", "", "", "", "", ""}, '.');
    ASSERT_TRUE(entry.settings);
    EXPECT_FALSE(entry.settings->measured) << "a temperature alone measures nothing";
    EXPECT_FALSE(entry.settings->limits.fill_min);
    EXPECT_FALSE(entry.settings->limits.diameter_reduction_max_percent);
}

// The first four members are the input, the last two the expected target; nullopt means that part
// must be absent, not zero.
struct TargetCase {
    const char* diameter;
    const char* mass;
    const char* tolerance;
    char separator;
    std::optional<conductor::DiameterBand> band;
    std::optional<conductor::ReferenceMass> reference;
};

// The target as typed: a value or a band parted by "-" or "–", in the user's decimals.
TEST(ConductorSettingsEntry, TheTargetAsTyped) {
    // A single value becomes a band with equal ends, 11.8 to 11.8. An empty tolerance beside a
    // mass gives 3, while a tolerance without a mass gives no reference mass and no problem.
    const TargetCase cases[] = {
        {"11,8", "843", "", ',', conductor::DiameterBand{11.8, 11.8},
         conductor::ReferenceMass{843, 3}},
        {"11.6–12.0", "843.5", "2,5", ',', conductor::DiameterBand{11.6, 12.0},
         conductor::ReferenceMass{843.5, 2.5}},
        {" 11,6 - 12 ", "", "3", ',', conductor::DiameterBand{11.6, 12.0}, std::nullopt},
        {"11.6-12.0", "", "", '.', conductor::DiameterBand{11.6, 12.0}, std::nullopt},
        {"", "", "3", '.', std::nullopt, std::nullopt},
    };
    for (const TargetCase& test : cases) {
        SCOPED_TRACE(test.diameter);
        const ui::SettingsEntry entry = ReadSettingsTexts(
            {}, {"1.02", "", "", "", "", "", "", test.diameter, test.mass, test.tolerance},
            test.separator);
        ASSERT_TRUE(entry.settings) << entry.problem;
        const conductor::Target& target = entry.settings->target;
        // Both sides must agree on presence before the values are read, as the target's optional
        // is dereferenced below. A mismatch ends the whole test, later rows included.
        ASSERT_EQ(target.diameter.has_value(), test.band.has_value());
        if (test.band) {
            EXPECT_DOUBLE_EQ(target.diameter->min_mm, test.band->min_mm);
            EXPECT_DOUBLE_EQ(target.diameter->max_mm, test.band->max_mm);
        }
        ASSERT_EQ(target.mass.has_value(), test.reference.has_value());
        if (test.reference) {
            EXPECT_DOUBLE_EQ(target.mass->kg_per_km, test.reference->kg_per_km);
            EXPECT_DOUBLE_EQ(target.mass->tolerance_percent, test.reference->tolerance_percent);
        }
    }
    conductor::Settings settings;
    settings.target = {conductor::DiameterBand{11.6, 12}, conductor::ReferenceMass{843, 3}};
    // A band is written with "–" and without needless decimals, 12 rather than 12.0; equal ends
    // shrink to one value.
    const SettingsTexts texts = ui::TextsOf(settings);
    EXPECT_EQ(texts.targetDiameter, "11.6–12");
    EXPECT_EQ(texts.targetMass, "843");
    EXPECT_EQ(texts.massTolerancePercent, "3");
    settings.target = {conductor::DiameterBand{11.8, 11.8}, std::nullopt};
    EXPECT_EQ(ui::TextsOf(settings).targetDiameter, "11.8");
    EXPECT_EQ(ui::TextsOf(settings).massTolerancePercent, "3") << "the default shows";
}

// The name becomes part of the test's name, so it must be unique and hold only letters and digits.
// An empty problemStart checks the rejection but leaves the wording open.
struct BadCase {
    const char* name;
    SettingsTexts texts;
    const char* problemStart;
};

class ConductorSettingsEntryBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(ConductorSettingsEntryBad, NamesTheValueThatIsNotValid) {
    const ui::SettingsEntry entry = ReadSettingsTexts({}, GetParam().texts, '.');
    EXPECT_FALSE(entry.settings);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; an empty prefix matches every text.
    EXPECT_EQ(entry.problem.rfind(GetParam().problemStart, 0), 0u) << entry.problem;
}

// The factor is the one text here whose absence is itself a problem. Rows about other values
// therefore give a valid 1.02, so that the problem reported is their own.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConductorSettingsEntryBad,
    ::testing::Values(
        BadCase{"NoFactor", {"", "", "", "", "", "", "", "", "", ""}, "stranding factor: a value"},
        BadCase{"FactorNoNumber",
                {"1.0x", "", "", "", "", "", "", "", "", ""},
                "stranding factor: \"1.0x\" is no number"},
        BadCase{"TemperatureNoNumber",
                {"1.02", "0.2", "warm", "", "", "", "", "", "", ""},
                "measuring temperature"},
        BadCase{"FactorOutOfRange", {"1.2", "", "", "", "", "", "", "", "", ""}, ""},
        BadCase{"TooCold", {"1.02", "0.2", "-60", "", "", "", "", "", "", ""}, ""},
        BadCase{"TargetNoBand",
                {"1.02", "", "", "", "", "", "", "11.6 to 12", "", ""},
                "target diameter: \"11.6 to 12\" is no diameter or band"},
        BadCase{"TargetUpsideDown",
                {"1.02", "", "", "", "", "", "", "12–11.6", "", ""},
                "the least target diameter 12 mm is above the largest 11.6 mm"},
        BadCase{"MassNoNumber",
                {"1.02", "", "", "", "", "", "", "", "heavy", ""},
                "reference mass: \"heavy\" is no number"},
        BadCase{"ToleranceTooWide",
                {"1.02", "", "", "", "", "", "", "", "843", "80"},
                "the mass tolerance must be from 0 to 50 %, not 80"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
