// The checks window's typed settings: numbers with a point or the user's decimal separator,
// values not given, and the one-line problem of a text that is no valid value.

#include <gtest/gtest.h>

#include <string>

#include "ui/conductor/settings_entry.h"

namespace {

using conductor::Settings;
using ui::ReadSettingsTexts;
using ui::SettingsTexts;

TEST(ConductorSettingsEntry, TypedValuesOverTheChosenOnes) {
    Settings chosen;
    chosen.material = conductor::Material::Aluminium;
    const ui::SettingsEntry entry =
        ReadSettingsTexts(chosen, {" 1,04 ", "0.19", "", "88", "96", "12", "Ω"}, ',');
    ASSERT_TRUE(entry.settings) << entry.problem;
    const Settings& read = *entry.settings;
    EXPECT_EQ(read.material, conductor::Material::Aluminium);
    EXPECT_DOUBLE_EQ(read.k, 1.04) << "the user's decimal comma separates the decimals too";
    ASSERT_TRUE(read.measured);
    EXPECT_DOUBLE_EQ(read.measured->ohm_per_km, 0.19);
    EXPECT_DOUBLE_EQ(read.measured->celsius, 20) << "no temperature: measured at 20 °C";
    EXPECT_DOUBLE_EQ(*read.limits.fill_min, 0.88) << "the fill band is typed in percent";
    EXPECT_DOUBLE_EQ(*read.limits.fill_max, 0.96);
    EXPECT_DOUBLE_EQ(*read.limits.diameter_reduction_max_percent, 12);
    EXPECT_EQ(read.description, "Ω");
    const SettingsTexts back = ui::TextsOf(read);
    EXPECT_EQ(back.k, "1.04");
    EXPECT_EQ(back.measuredCelsius, "20");
    EXPECT_EQ(back.fillMinPercent, "88");
}

TEST(ConductorSettingsEntry, EmptyTextsAreValuesNotGiven) {
    const ui::SettingsEntry entry = ReadSettingsTexts({}, {"1.02", "", "30", "", "", "", ""}, '.');
    ASSERT_TRUE(entry.settings);
    EXPECT_FALSE(entry.settings->measured) << "a temperature alone measures nothing";
    EXPECT_FALSE(entry.settings->limits.fill_min);
    EXPECT_FALSE(entry.settings->limits.diameter_reduction_max_percent);
}

struct BadCase {
    const char* name;
    SettingsTexts texts;
    const char* problemStart;
};

class ConductorSettingsEntryBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(ConductorSettingsEntryBad, NamesTheValueThatIsNotValid) {
    const ui::SettingsEntry entry = ReadSettingsTexts({}, GetParam().texts, '.');
    EXPECT_FALSE(entry.settings);
    EXPECT_EQ(entry.problem.rfind(GetParam().problemStart, 0), 0u) << entry.problem;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ConductorSettingsEntryBad,
    ::testing::Values(
        BadCase{"NoFactor", {"", "", "", "", "", "", ""}, "stranding factor: a value"},
        BadCase{"FactorNoNumber",
                {"1.0x", "", "", "", "", "", ""},
                "stranding factor: \"1.0x\" is no number"},
        BadCase{"TemperatureNoNumber",
                {"1.02", "0.2", "warm", "", "", "", ""},
                "measuring temperature"},
        BadCase{"FactorOutOfRange", {"1.2", "", "", "", "", "", ""}, ""},
        BadCase{"TooCold", {"1.02", "0.2", "-60", "", "", "", ""}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
