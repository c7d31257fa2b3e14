/*
 * Checks how conductor settings pass from JSON text to a document in memory and back, and how that
 * text is read from and written to a file beside the calculation. Parsing gives a document, or
 * none and a problem in words; the text writer turns a document back into bytes that the tests
 * often parse again, so reader and writer hold each other in step. Keys the parser does not know
 * are carried in the document and written out again. The file tests add what the disk brings:
 * missing, damaged or oversized files, links and folders in the way, and writes that fail. Each
 * test builds its own input, and those that touch the disk work in temporary folders.
 */
#include "platform/os/conductor_settings_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/plan_options_match.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::TemporaryFolder;

// The stream is a temporary, so it is flushed and closed at the end of the statement and the next
// line of a test can already read the file. An existing file is replaced.
void WriteBytes(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// comparison and not as an error here.
std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The keys "sheet", "target" and "plan" have tests of their own below. The numbers are compared
// exactly, without a tolerance: 1.03 in the text must become the very double that the compiler
// makes of 1.03.
TEST(ConductorSettingsJson, ReadsEveryKey) {
    const os::ConductorSettingsParse parse = os::ParseConductorSettings(R"({
        "format": 1, "standard": "astm-b496", "material": "cu-coated",
        "compaction": "compacted", "nominal": "1/0", "k": 1.03,
        "measured": {"ohm_per_km": 0.19, "celsius": 30},
        "limits": {"fill_min": 0.88, "fill_max": 0.96, "diameter_reduction_max_percent": 12},
        "description": "Ø 13 mm, Ω"})");
    // Has to stop the test here, because the next line reads through the optional, which is empty
    // when parsing failed.
    ASSERT_TRUE(parse.document) << parse.problem;
    const conductor::Settings& settings = parse.document->settings;
    EXPECT_EQ(settings.standard, conductor::Standard::AstmB496);
    EXPECT_EQ(settings.material, conductor::Material::CopperCoated);
    EXPECT_EQ(settings.compaction, conductor::Compaction::Compacted);
    EXPECT_EQ(settings.nominal, "1/0");
    EXPECT_EQ(settings.k, 1.03);
    ASSERT_TRUE(settings.measured);
    EXPECT_EQ(settings.measured->ohm_per_km, 0.19);
    EXPECT_EQ(settings.measured->celsius, 30);
    EXPECT_EQ(settings.limits.fill_min, 0.88);
    EXPECT_EQ(settings.limits.fill_max, 0.96);
    EXPECT_EQ(settings.limits.diameter_reduction_max_percent, 12);
    EXPECT_EQ(settings.description, "Ø 13 mm, Ω");
    // A known key that also landed among the other keys would be written twice, since the writer
    // puts those out after its own.
    EXPECT_TRUE(parse.document->otherKeys.empty());
}

TEST(ConductorSettingsJson, MissingKeysTakeTheDefaults) {
    const os::ConductorSettingsParse parse = os::ParseConductorSettings(R"({"format": 1})");
    ASSERT_TRUE(parse.document) << parse.problem;
    // Compared with a default-made Settings rather than with literals, so a changed default needs
    // no change in this test.
    const conductor::Settings defaults;
    EXPECT_EQ(parse.document->settings.nominal, defaults.nominal);
    EXPECT_EQ(parse.document->settings.k, defaults.k);
    EXPECT_FALSE(parse.document->settings.measured);
}

// Each input gives no document and one exact message, so rewording a message means changing it
// here too. The format comes first: a file with a valid "standard" but no "format" is refused as
// not format 1, and so is "1" given as text. Once "measured" is there both its numbers are needed,
// so 0.19 ohm per km without "celsius" is refused. A lone 0xff byte is not valid UTF-8 and
// therefore counts as not JSON.
TEST(ConductorSettingsJson, RefusesWhatItCannotUse) {
    const struct {
        const char* bytes;
        const char* problem;
    } cases[] = {
        {"", "not JSON"},
        {"{\"format\": 1,", "not JSON"},
        {"[1]", "not a JSON object"},
        {R"({"standard": "iec60228"})", "not format 1"},
        {R"({"format": 2})", "not format 1"},
        {R"({"format": "1"})", "not format 1"},
        {R"({"format": 1, "standard": "iec"})", "\"standard\" is not a known choice: \"iec\""},
        {R"({"format": 1, "material": 3})", "\"material\" is not a text"},
        {R"({"format": 1, "nominal": 95})", "\"nominal\" is not a text"},
        {R"({"format": 1, "nominal": "97"})",
         "IEC 60228 class 2 has no size \"97\" for copper; its sizes are 0.5, 0.75, 1, 1.5, 2.5, "
         "4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300, 400, 500, 630, 800, 1000 "
         "(or auto)"},
        {R"({"format": 1, "k": "1.02"})", "\"k\" is not a number"},
        {R"({"format": 1, "k": 1.2})", "k must be from 1.00 to 1.10, not 1.2"},
        {R"({"format": 1, "measured": 0.19})", "\"measured\" is not an object"},
        {R"({"format": 1, "measured": {"ohm_per_km": 0.19}})", "\"celsius\" is not a number"},
        {R"({"format": 1, "measured": {"ohm_per_km": 0.19, "celsius": 121}})",
         "the measuring temperature must be from -40 to 120 °C, not 121"},
        {R"({"format": 1, "limits": {"fill_min": 1.5}})",
         "a fill limit must be a share of the bore above 0 and at most 1, not 1.5"},
        {R"({"format": 1, "description": ["a"]})", "\"description\" is not a text"},
        {"{\"format\": 1, \"description\": \"\xff\"}", "not JSON"},
        {R"({"format": 1, "sheet": "C-17"})", "\"sheet\" is not an object"},
        {R"({"format": 1, "sheet": {"revision": 2}})", "\"revision\" is not a text"},
        {R"({"format": 1, "target": 11.8})", "\"target\" is not an object"},
        {R"({"format": 1, "target": {"diameter_mm": "11.8"}})", "\"diameter_mm\" is not a number"},
        {R"({"format": 1, "target": {"diameter_min_mm": 12, "diameter_max_mm": 11.6}})",
         "the least target diameter 12 mm is above the largest 11.6 mm"},
        {R"({"format": 1, "target": {"mass_kg_per_km": 843, "mass_tolerance_percent": 60}})",
         "the mass tolerance must be from 0 to 50 %, not 60"},
    };
    for (const auto& test : cases) {
        const os::ConductorSettingsParse parse = os::ParseConductorSettings(test.bytes);
        EXPECT_FALSE(parse.document) << test.bytes;
        EXPECT_EQ(parse.problem, test.problem) << test.bytes;
    }
}

// A least and largest diameter win over a plain "diameter_mm": 11.8 beside 11.6 and 12.0 gives the
// band 11.6 to 12.0, while 11.8 alone gives a band with both ends at 11.8. A mass without a
// tolerance gets 3 percent.
TEST(ConductorSettingsJson, ReadsAndWritesTheTarget) {
    const struct {
        const char* target;
        std::optional<conductor::DiameterBand> diameter;
        std::optional<conductor::ReferenceMass> mass;
    } cases[] = {
        {R"({"diameter_mm": 11.8, "diameter_min_mm": 11.6, "diameter_max_mm": 12.0,
             "mass_kg_per_km": 843, "mass_tolerance_percent": 2.5})",
         conductor::DiameterBand{11.6, 12.0}, conductor::ReferenceMass{843, 2.5}},
        {R"({"diameter_mm": 11.8})", conductor::DiameterBand{11.8, 11.8}, std::nullopt},
        {R"({"mass_kg_per_km": 843})", std::nullopt, conductor::ReferenceMass{843, 3}},
        {R"({})", std::nullopt, std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.target);
        const std::string bytes = std::string(R"({"format": 1, "target": )") + test.target + "}";
        const os::ConductorSettingsParse parse = os::ParseConductorSettings(bytes);
        ASSERT_TRUE(parse.document) << parse.problem;
        const conductor::Target& target = parse.document->settings.target;
        // Presence is settled before the values are compared; a mismatch ends the test, so the
        // lines below do not read an empty optional.
        ASSERT_EQ(target.diameter.has_value(), test.diameter.has_value());
        if (test.diameter) {
            EXPECT_EQ(target.diameter->min_mm, test.diameter->min_mm);
            EXPECT_EQ(target.diameter->max_mm, test.diameter->max_mm);
        }
        ASSERT_EQ(target.mass.has_value(), test.mass.has_value());
        if (test.mass) {
            EXPECT_EQ(target.mass->kg_per_km, test.mass->kg_per_km);
            EXPECT_EQ(target.mass->tolerance_percent, test.mass->tolerance_percent);
        }
        // Written and read again, the target is the same, and "target" is no other key.
        const std::string written = os::ConductorSettingsText(*parse.document);
        // An empty "target" object is accepted on reading but leaves no trace in the text, so the
        // key must appear exactly when a diameter or a mass was given.
        EXPECT_EQ(written.find("\"target\"") != std::string::npos, test.diameter || test.mass);
        const os::ConductorSettingsParse again = os::ParseConductorSettings(written);
        ASSERT_TRUE(again.document) << again.problem;
        // Compares text with text: a second pass must change nothing, which also covers values the
        // checks above do not look at.
        EXPECT_EQ(os::ConductorSettingsText(*again.document), written);
        EXPECT_TRUE(again.document->otherKeys.empty());
    }
}

// A request of every kind of value, each away from its default.
conductor::PlanOptions EveryPlanValue() {
    // A value left at its default would come back right even if the writer dropped its key, so a
    // new plan option needs a line here with a value of its own.
    conductor::PlanOptions plan;
    plan.margin_percent = 2.5;
    plan.layers = {1, 6, 12};
    plan.fill = {0.84, 0.92};
    plan.fill_last = 0.93;
    // The annex C flag stays unset beside this band, because the parser refuses a plan that has
    // both.
    plan.target_diameter = conductor::DiameterBand{11.6, 12.0};
    plan.wires = conductor::WireChoice::Stock;
    plan.wire_min_mm = 1.1;
    plan.wire_max_mm = 3.3;
    plan.wire_step_mm = 0.005;
    plan.wire_list_mm = {2.4, 2.45, 2.6};
    plan.wire_sizes = conductor::WireSizes::AtMostTwo;
    plan.coverage_percent = {90, 95};
    plan.reduction_percent = {1.5, 11};
    plan.bore_step_mm = 0.02;
    plan.bores_mm = {7.3, 11.8};
    plan.count = 3;
    return plan;
}

TEST(ConductorSettingsJson, WritesTheRequestThatMadeTheDiesAndReadsItBackExactly) {
    // The variants cover what a single request cannot hold at once: the other choices of wires and
    // wire sizes, empty lists, a band of one value, no target and the annex C target.
    conductor::PlanOptions auto95 = EveryPlanValue();
    // An empty layer list must come back empty, just as 1+6+12 comes back as three counts.
    auto95.layers.clear();
    auto95.target_diameter = conductor::DiameterBand{11.8, 11.8};
    auto95.wires = conductor::WireChoice::PerDie;
    auto95.wire_sizes = conductor::WireSizes::One;
    conductor::PlanOptions untargeted = EveryPlanValue();
    untargeted.target_diameter.reset();
    untargeted.wire_sizes = conductor::WireSizes::Any;
    untargeted.wire_list_mm.clear();
    untargeted.bores_mm.clear();
    // Starts from the request without a diameter, since "annex-c" beside a typed diameter would be
    // refused on reading and the round trip would fail.
    conductor::PlanOptions annexC = untargeted;
    annexC.target_annex_c = true;
    // The last entry is a plan made of defaults only. It must still be read back as a plan,
    // because a plan equal to the defaults is not the same as no plan.
    for (const conductor::PlanOptions& plan :
         {EveryPlanValue(), auto95, untargeted, annexC, conductor::PlanOptions{}}) {
        os::ConductorSettingsDocument document;
        document.settings.nominal = "95";
        document.settings.plan = plan;
        const std::string written = os::ConductorSettingsText(document);
        SCOPED_TRACE(written);
        // Searches for the bare prefix, which matches both the annex C key and the keys for the
        // least and largest target diameter. The next check then tells the annex C form from the
        // typed one.
        EXPECT_EQ(written.find("target_diameter") != std::string::npos,
                  plan.target_diameter || plan.target_annex_c);
        EXPECT_EQ(written.find(R"("target_diameter": "annex-c")") != std::string::npos,
                  plan.target_annex_c);
        const os::ConductorSettingsParse parse = os::ParseConductorSettings(written);
        ASSERT_TRUE(parse.document) << parse.problem;
        ASSERT_TRUE(parse.document->settings.plan);
        testing_support::ExpectSamePlanOptions(*parse.document->settings.plan, plan);
        EXPECT_TRUE(parse.document->otherKeys.empty());
        EXPECT_EQ(os::ConductorSettingsText(*parse.document), written);
    }
}

// Fixes the key names and spellings from outside. A round trip alone would still pass if the
// reader and the writer both changed a name in the same way, while files already on disk would
// stop being understood.
TEST(ConductorSettingsJson, ReadsThePlanKeyAsWrittenByHand) {
    const os::ConductorSettingsParse parse = os::ParseConductorSettings(R"({"format": 1,
        "plan": {"margin_percent": 2.5, "layers": "1+6+12", "fill_min": 0.84, "fill_max": 0.92,
                 "fill_last": 0.93, "target_diameter_min_mm": 11.6, "target_diameter_max_mm": 12,
                 "wires": "stock", "wire_min_mm": 1.1, "wire_max_mm": 3.3, "wire_step_mm": 0.005,
                 "wire_list_mm": [2.4, 2.45, 2.6], "wire_sizes": "2",
                 "coverage_min_percent": 90, "coverage_max_percent": 95,
                 "reduction_min_percent": 1.5, "reduction_max_percent": 11,
                 "bore_step_mm": 0.02, "bores_mm": [7.3, 11.8], "count": 3}})");
    ASSERT_TRUE(parse.document) << parse.problem;
    ASSERT_TRUE(parse.document->settings.plan);
    testing_support::ExpectSamePlanOptions(*parse.document->settings.plan, EveryPlanValue());
}

// With only the largest diameter given as 11.8, the band becomes 11.8 to 11.8. The other options
// must equal those of a default-made plan.
TEST(ConductorSettingsJson, APlanKeyTakesTheDefaultsOfWhatItLeavesOutAndOneTargetEndIsBoth) {
    const os::ConductorSettingsParse parse =
        os::ParseConductorSettings(R"({"format": 1, "plan": {"target_diameter_max_mm": 11.8}})");
    ASSERT_TRUE(parse.document) << parse.problem;
    conductor::PlanOptions expected;
    expected.target_diameter = conductor::DiameterBand{11.8, 11.8};
    testing_support::ExpectSamePlanOptions(*parse.document->settings.plan, expected);
}

TEST(ConductorSettingsJson, ABadValueInThePlanKeyDamagesTheFileAsAnyKeyDoes) {
    // Limits are compared after the defaults are filled in: "fill_max" 0.5 alone is refused
    // because the default "fill_min" lies above it, and a largest reduction of 0.5 fails in the
    // same way. The count 4294967301 is 2^32 + 5, which would pass as 5 if it were cut to 32 bits
    // before the check. A bad element in a list is reported under the name of the list.
    const struct {
        const char* plan;
        const char* problem;
    } cases[] = {
        {R"("auto")", "\"plan\" is not an object"},
        {R"({"margin_percent": "2"})", "\"margin_percent\" is not a number"},
        {R"({"layers": 19})", "\"layers\" is not a text"},
        {R"({"layers": "1+6+"})",
         "\"layers\" is neither auto nor wire counts joined by +: \"1+6+\""},
        {R"({"fill_min": 0.93, "fill_max": 0.92})", "\"fill_min\" is above \"fill_max\""},
        {R"({"fill_max": 0.5})", "\"fill_min\" is above \"fill_max\""},
        {R"({"target_diameter_min_mm": 12, "target_diameter_max_mm": 11.6})",
         "\"target_diameter_min_mm\" is above \"target_diameter_max_mm\""},
        {R"({"target_diameter": 11.8})", "\"target_diameter\" is not a text"},
        {R"({"target_diameter": "annex-b"})", "\"target_diameter\" is not annex-c: \"annex-b\""},
        {R"({"target_diameter": "annex-c", "target_diameter_max_mm": 11.8})",
         "\"target_diameter\" is annex-c beside a typed target diameter"},
        {R"({"wires": "any"})", "\"wires\" is not a known choice: \"any\""},
        {R"({"wire_sizes": 2})", "\"wire_sizes\" is not a text"},
        {R"({"wire_sizes": "3"})", "\"wire_sizes\" is not a known choice: \"3\""},
        {R"({"wire_list_mm": 2.5})", "\"wire_list_mm\" is not a list"},
        {R"({"bores_mm": [7.3, "11.8"]})", "\"bores_mm\" is not a number"},
        {R"({"coverage_min_percent": 96, "coverage_max_percent": 95})",
         "\"coverage_min_percent\" is above \"coverage_max_percent\""},
        {R"({"reduction_max_percent": 0.5})",
         "\"reduction_min_percent\" is above \"reduction_max_percent\""},
        {R"({"count": 2.5})", "\"count\" is not a whole number"},
        {R"({"count": 4294967301})", "\"count\" is not a whole number"},
    };
    for (const auto& test : cases) {
        // Wraps the case in an otherwise valid file, so that the plan is the one thing that can be
        // refused.
        const std::string bytes = std::string(R"({"format": 1, "plan": )") + test.plan + "}";
        const os::ConductorSettingsParse parse = os::ParseConductorSettings(bytes);
        EXPECT_FALSE(parse.document) << bytes;
        EXPECT_EQ(parse.problem, test.problem) << bytes;
    }
}

// Takes the same kind of damage through the file reader, which turns the parser's refusal into a
// warning and hands back a document without a plan.
TEST(ConductorSettingsFile, ADamagedPlanKeyGivesTheUsualWarningAndNoPlan) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "Plan.CRC.conductor";
    WriteBytes(path, R"({"format": 1, "nominal": "95", "plan": {"wire_sizes": "3"}})");
    const os::ConductorSettingsReading reading = os::ReadConductorSettings(path);
    ASSERT_TRUE(reading.warning);
    EXPECT_NE(reading.warning->find("the conductor settings are damaged"), std::string::npos);
    EXPECT_FALSE(reading.document.settings.plan);
}

TEST(ConductorSettingsJson, AFileWithoutATargetHasNone) {
    const os::ConductorSettingsParse parse =
        os::ParseConductorSettings(R"({"format": 1, "nominal": "95", "k": 1.02})");
    ASSERT_TRUE(parse.document) << parse.problem;
    EXPECT_FALSE(parse.document->settings.target.diameter);
    EXPECT_FALSE(parse.document->settings.target.mass);
    // Looks for the bare word, not the quoted key, so any longer key with "target" in it would
    // also be found.
    EXPECT_EQ(os::ConductorSettingsText(*parse.document).find("target"), std::string::npos);
    EXPECT_FALSE(parse.document->settings.plan);
    EXPECT_EQ(os::ConductorSettingsText(*parse.document).find("plan"), std::string::npos);
}

TEST(ConductorSettingsJson, WritesWhatItReadsWithTheOtherKeysKept) {
    // One unknown key stands before the known ones and one after them, so the expected text shows
    // where they go: behind the known keys, in the order they were read.
    const std::string bytes = R"({"window": {"x": 10, "y": [1, 2]}, "format": 1, "k": 1.05,
        "nominal": "120", "limits": {"fill_max": 0.95}, "note": "kept"})";
    os::ConductorSettingsParse parse = os::ParseConductorSettings(bytes);
    ASSERT_TRUE(parse.document) << parse.problem;
    // Changed between reading and writing, so the expected text proves that the writer uses the
    // document and does not hand back the bytes it came from.
    parse.document->settings.material = conductor::Material::Aluminium;
    const std::string written = os::ConductorSettingsText(*parse.document);
    // The whole layout is fixed here: known keys in a set order and indented, unknown values on
    // one line without spaces. Keys that were absent, such as "standard", are written with their
    // defaults, but "limits" holds only the one limit that was given, and there is no "measured"
    // at all.
    EXPECT_EQ(written, R"({
  "format": 1,
  "standard": "iec60228",
  "material": "al",
  "compaction": "auto",
  "nominal": "120",
  "k": 1.05,
  "limits": {
    "fill_max": 0.95
  },
  "window": {"x":10,"y":[1,2]},
  "note": "kept"
}
)");
    const os::ConductorSettingsParse again = os::ParseConductorSettings(written);
    ASSERT_TRUE(again.document) << again.problem;
    EXPECT_EQ(again.document->settings.material, conductor::Material::Aluminium);
    EXPECT_EQ(os::ConductorSettingsText(*again.document), written);
}

TEST(ConductorSettingsJson, KeepsTheSheetDetailsAndWritesOnlyThoseGiven) {
    const std::string bytes = R"({"format": 1, "note": "kept",
        "sheet": {"calc_no": "C-17", "revision": "B", "prepared": "Å. Ørsted", "checked": ""}})";
    os::ConductorSettingsParse parse = os::ParseConductorSettings(bytes);
    ASSERT_TRUE(parse.document) << parse.problem;
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(parse.document->sheet, (core::SheetDetails{"C-17", "B", "Å. Ørsted", ""}));
    // Only "note" may be left over; "sheet" is a known key.
    EXPECT_EQ(parse.document->otherKeys.size(), 1u);
    parse.document->sheet.checked = "J. Smith";
    const std::string written = os::ConductorSettingsText(*parse.document);
    const os::ConductorSettingsParse again = os::ParseConductorSettings(written);
    ASSERT_TRUE(again.document) << again.problem;
    EXPECT_EQ(again.document->sheet, (core::SheetDetails{"C-17", "B", "Å. Ørsted", "J. Smith"}));
    EXPECT_NE(written.find("\"note\": \"kept\""), std::string::npos);

    // Without details there is no "sheet" key at all.
    parse.document->sheet = {};
    EXPECT_EQ(os::ConductorSettingsText(*parse.document).find("sheet"), std::string::npos);
}

TEST(ConductorSettingsFile, LiesBesideTheCalculation) {
    EXPECT_EQ(os::ConductorSettingsPath("/data/Three.CRC"), "/data/Three.CRC.conductor");
}

TEST(ConductorSettingsFile, AMissingFileGivesTheDefaultsQuietly) {
    const TemporaryFolder folder;
    const os::ConductorSettingsReading reading =
        os::ReadConductorSettings(folder.Path() + "Three.CRC.conductor");
    EXPECT_FALSE(reading.warning);
    EXPECT_EQ(reading.document.settings.nominal, "auto");
}

// One input has a value out of range, k at 9, and the other is too large, because its padding
// alone already has as many bytes as the limit. Both name aluminium correctly, so getting copper
// shows that no part of a damaged file is taken over.
TEST(ConductorSettingsFile, ADamagedFileGivesTheDefaultsAndOneWarning) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "Three.CRC.conductor";
    for (const std::string& bytes :
         {std::string(R"({"format": 1, "material": "al", "k": 9})"),
          R"({"format": 1, "material": "al", "pad": ")" +
              std::string(os::kLargestConductorSettingsFile, 'x') + "\"}"}) {
        WriteBytes(path, bytes);
        const os::ConductorSettingsReading reading = os::ReadConductorSettings(path);
        ASSERT_TRUE(reading.warning);
        // The warning has to stay on one line, whatever the reason inside it.
        EXPECT_EQ(reading.warning->find('\n'), std::string::npos);
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the warning begins with the path.
        EXPECT_EQ(reading.warning->rfind(path + ": the conductor settings are damaged (", 0), 0u)
            << *reading.warning;
        EXPECT_EQ(reading.document.settings.material, conductor::Material::Copper);
    }
}

// A folder at the path is treated like no file at all: no warning is given.
TEST(ConductorSettingsFile, AFolderInItsPlaceCountsAsMissing) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "Three.CRC.conductor";
    std::filesystem::create_directory(path);
    EXPECT_FALSE(os::ReadConductorSettings(path).warning);
}

TEST(ConductorSettingsFile, ReadChangeWriteKeepsUnknownKeys) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "Three.CRC.conductor";
    WriteBytes(path, R"({"format": 1, "future": {"colour": "red"}})");
    os::ConductorSettingsReading reading = os::ReadConductorSettings(path);
    ASSERT_FALSE(reading.warning) << *reading.warning;
    reading.document.settings.k = 1.04;
    os::WriteConductorSettings(path, reading.document);
    const std::string written = ReadBytes(path);
    EXPECT_NE(written.find("\"k\": 1.04"), std::string::npos) << written;
    EXPECT_NE(written.find("\"future\": {\"colour\":\"red\"}"), std::string::npos) << written;
    EXPECT_EQ(os::ReadConductorSettings(path).document.settings.k, 1.04);
}

TEST(ConductorSettingsFile, AWriteThatCannotBeMadeThrows) {
    const TemporaryFolder folder;
    // The parent folder does not exist, and the writer must not create it silently. This write
    // reports by throwing, unlike the one that returns a reason further down.
    const std::string path = folder.Path() + "missing folder/Three.CRC.conductor";
    EXPECT_THROW(os::WriteConductorSettings(path, {}), std::runtime_error);
}

// Arrays of unknown keys nested this deep, holding one number each at the bottom.
std::string Nested(std::size_t depth, const std::string& inner = "1") {
    // The outer object adds one level to the arrays, so a depth of 63 makes 64 levels in all.
    return R"({"format":1,"x":)" + std::string(depth, '[') + inner + std::string(depth, ']') + "}";
}

TEST(ConductorSettingsJson, RefusesAFileNestedDeeperThan64Levels) {
    // Brackets inside a text must not count as levels. The escaped quote in the middle must not
    // end the text either, or the 100 braces after it would be counted.
    const std::string quoted = std::string(100, '[') + "\\\"" + std::string(100, '{');
    const struct {
        const char* name;
        std::string bytes;
        bool taken;
    } cases[] = {
        {"64 levels, the object counted", Nested(63), true},
        {"65 levels", Nested(64), false},
        {"32,700 levels", Nested(32700, ""), false},
        {"brackets in a text with an escaped quote", R"({"format":1,"x":")" + quoted + R"("})",
         true},
        {"deep under a known key", R"({"format":1,"sheet":)" + Nested(64) + "}", false},
    };
    for (const auto& test : cases) {
        const os::ConductorSettingsParse parse = os::ParseConductorSettings(test.bytes);
        EXPECT_EQ(parse.document.has_value(), test.taken) << test.name << ": " << parse.problem;
        if (!test.taken) {
            // Depth is reported ahead of other faults: the case under "sheet" gets this message
            // and not one about the contents of the sheet.
            EXPECT_EQ(parse.problem, "nested deeper than 64 levels") << test.name;
        }
    }
}

// Kept keys go back in one line each: a file read and written again grows by the known keys
// at most, however its other keys nest.
TEST(ConductorSettingsFile, AFileWrittenAgainIsNoLargerThanTheOneRead) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "Cable.CRC.conductor";
    std::string bytes = R"({"format":1,"x":[)";
    // Each element is 60 brackets, a digit and 60 brackets, or 121 bytes, so 400 of them with
    // their commas come to about 49 kB. With the object and the outer array the depth is 62, just
    // inside the limit of 64. Written with a line and an indent for each bracket, the file would
    // grow many times over.
    for (int element = 0; element < 400; ++element) {
        bytes += (element > 0 ? "," : "") + std::string(60, '[') + "1" + std::string(60, ']');
    }
    bytes += "]}";
    ASSERT_LT(bytes.size(), os::kLargestConductorSettingsFile);
    WriteBytes(path, bytes);
    os::ConductorSettingsReading reading = os::ReadConductorSettings(path);
    ASSERT_FALSE(reading.warning) << *reading.warning;
    reading.document.settings.description = "A";
    os::WriteConductorSettings(path, reading.document);
    const std::string written = ReadBytes(path);
    // The 200 bytes leave room for the known keys that the input lacked and for the description.
    EXPECT_LT(written.size(), bytes.size() + 200);
    // What was written must itself be readable, so it has to stay within the limits on size and
    // depth.
    EXPECT_FALSE(os::ReadConductorSettings(path).warning);
}

// Settings written without a save action: nothing behind a link, a folder or a pipe in their
// place is touched, and the write answers why instead of throwing.
TEST(ConductorSettingsFile, ALinkOrAnythingButAFileInItsPlaceIsNotWrittenThrough) {
    const TemporaryFolder folder;
    const TemporaryFolder home;
    const std::string bashrc = home.Path() + ".bashrc";
    WriteBytes(bashrc, "the user's own");
    const std::string path = folder.Path() + "Cable.CRC.conductor";
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas below must not capture anything. It returns
        // void, which the ASSERT macro in the pipe case needs.
        void (*make)(const std::string& path, const std::string& target);
        os::UnwrittenSettings why;
    } cases[] = {
        {"a link to a file",
         [](const std::string& at, const std::string& target) { fs::create_symlink(target, at); },
         os::UnwrittenSettings::Link},
        {"a dangling link",
         [](const std::string& at, const std::string& target) {
             // The target does not exist, so a write that followed the link would create it; the
             // loop checks that it did not.
             fs::create_symlink(target + ".new", at);
         },
         os::UnwrittenSettings::Link},
        {"a folder", [](const std::string& at, const std::string&) { fs::create_directory(at); },
         os::UnwrittenSettings::CannotWrite},
        {"a pipe",
         [](const std::string& at, const std::string&) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
         os::UnwrittenSettings::CannotWrite},
    };
    os::ConductorSettingsDocument document;
    // Plain data as far as the settings go. The word "owned" in it is searched for after the last
    // write, to show that this description reached the file.
    document.settings.description = "$(touch ~/owned)";
    for (const auto& test : cases) {
        test.make(path, bashrc);
        // In the pipe case an ordinary blocking open for writing would wait for a reader that does
        // not come, so the test would hang here instead of failing.
        EXPECT_EQ(os::TryWriteConductorSettings(path, document), test.why) << test.name;
        EXPECT_EQ(ReadBytes(bashrc), "the user's own") << test.name;
        EXPECT_FALSE(fs::exists(bashrc + ".new")) << test.name;
        // Removes the link itself and not what it points to, and clears the place for the next
        // case, which creates its own entry at the same path.
        fs::remove(path);
    }
    // With the place empty again the same call succeeds, so the refusals above came from what
    // stood at the path and not from the document.
    EXPECT_EQ(os::TryWriteConductorSettings(path, document), std::nullopt);
    EXPECT_NE(ReadBytes(path).find("owned"), std::string::npos);
}

TEST(ConductorSettingsFile, TellsWhyAFileWasNotWrittenInOneLine) {
    EXPECT_EQ(os::UnwrittenSettingsLine("Cable.CRC.conductor", os::UnwrittenSettings::Link),
              "Cable.CRC.conductor is a link; the settings are kept while the program runs");
    EXPECT_EQ(
        os::UnwrittenSettingsLine("/data/Cable.CRC.conductor", os::UnwrittenSettings::CannotWrite),
        "/data/Cable.CRC.conductor cannot be written; the settings are kept while the program "
        "runs");
}

// A full disk, which a limit on the size of a file stands in for: the write answers, in a
// process of its own so that the limit stays there, and the earlier file is whole.
TEST(ConductorSettingsFile, AFullDiskIsAnsweredAndKeepsTheEarlierFile) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "Cable.CRC.conductor";
    WriteBytes(path, R"({"format": 1})");
    const pid_t child = fork();
    if (child == 0) {
        // Going over the size limit raises this signal, which ends the process by default.
        // Ignored, it leaves the write to fail with an error that the code under test can answer.
        signal(SIGXFSZ, SIG_IGN);
        // The earlier file has 13 bytes and fits within the 16, but the text of default settings
        // is longer, so writing it cannot finish.
        const rlimit limit{16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        const auto why = os::TryWriteConductorSettings(path, {});
        // Leaves at once, without exit handlers or flushing buffers copied from the parent, and
        // without running the rest of the test a second time. The exit code carries the result
        // back.
        _exit(why == os::UnwrittenSettings::CannotWrite ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal fails here as well, since it has not exited normally.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The failed write must leave the old bytes complete, neither emptied nor cut short at the
    // limit.
    EXPECT_EQ(ReadBytes(path), R"({"format": 1})");
}

}  // namespace
