// The calculation sheet's input from the window's texts and from a file's bytes: the same
// calculation gives the same sheet either way, dated alike and hashed alike.

#include "report/sheet_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "core/calculation_file.h"
#include "core/line_list.h"

namespace {

// The 95 mm² copper conductor of two dies, its result fields empty.
core::FieldTexts Inputs95() {
    // The braces leave each field as an empty text, so what is not named in the list below stays
    // empty.
    core::FieldTexts fields{};
    for (const auto& [field, text] : {std::pair{core::bd1, "7.25"},
                                      {core::wd1, "2.60"},
                                      {core::n1, "7"},
                                      {core::bd2, "11.53"},
                                      {core::wd2, "2.50"},
                                      {core::n2, "12"}}) {
        fields[field] = text;
    }
    return fields;
}

// Writes fields as the bytes of a calculation file. Tests compare these bytes with what the window
// would save, so they are made by the same writer and not typed out here.
std::string FileOf(const core::FieldTexts& fields, int dieCount = 2) {
    core::LineList lines;
    core::FillCalculationFile(lines, dieCount, fields);
    return lines.Bytes();
}

// What surrounds a calculation but is not part of it. The day is fixed, so that no test depends on
// the clock.
report::SheetSurroundings Surroundings() {
    report::SheetSurroundings surroundings;
    surroundings.details = {"C-17", "B", "A. Maker", "J. Smith"};
    surroundings.settingsName = "Cable.CRC.conductor";
    surroundings.settingsBytes = R"({"format": 1})";
    surroundings.today = "2026-12-25";
    surroundings.paper = report::Paper::Letter;
    surroundings.version = "1.2.3";
    // Stands in for the hash with the length of the bytes. That is enough to see which bytes were
    // hashed, as long as the texts compared differ in length; the settings above are 13 bytes
    // long.
    surroundings.sha256 = [](std::string_view bytes) {
        return "hash of " + std::to_string(bytes.size()) + " bytes";
    };
    return surroundings;
}

// Returns a reference into the assembly, so the assembly has to outlive its use. A caller that
// passes a temporary copies what it needs in the same expression.
const report::SheetInput& InputOf(const report::SheetAssembly& sheet) {
    if (const auto* problem = std::get_if<std::string>(&sheet)) {
        // Records the refusal's text first; the get below then throws, which ends the test with
        // the reason already noted.
        ADD_FAILURE() << *problem;
    }
    return std::get<report::SheetInput>(sheet);
}

// Joins the texts of the pages, one run to a line. A search text ending in a line break thus
// matches the end of a run.
std::string TextsOf(const report::SheetInput& input) {
    std::string texts;
    for (const core::drawing::Page& page : report::LayOutCalculationSheet(input).pages) {
        for (const core::drawing::TextRun& run : page.texts) {
            texts += run.text + "\n";
        }
    }
    return texts;
}

// The file as the window saves it once it has calculated: the results are the window's.
struct Saved95 {
    core::FieldTexts fields;
    std::string bytes;
};

// Opens a file that has only inputs, takes the fields with the results worked out for them, and
// writes those again. Fields and bytes therefore belong together, as after calculating and saving
// in the window.
Saved95 Saved(char decimalSeparator = '.') {
    const report::SheetAssembly opened = report::SheetOfCalculationFile(
        "Cable.CRC", FileOf(Inputs95()), "Cable", decimalSeparator, Surroundings());
    const core::FieldTexts fields = InputOf(opened).fields;
    return {fields, FileOf(fields)};
}

// Hands over the shown fields, two dies, the title and the bytes of the file on disk. It has the
// same signature as FromFile, which lets the tests loop over both.
report::SheetAssembly FromWindow(const Saved95& saved, const report::SheetSurroundings& around) {
    return report::SheetOfShownCalculation({saved.fields, 2, "Cable", saved.bytes}, around);
}

report::SheetAssembly FromFile(const Saved95& saved, const report::SheetSurroundings& around) {
    return report::SheetOfCalculationFile("Cable.CRC", saved.bytes, "Cable", '.', around);
}

TEST(SheetInput, TheWindowAndTheFileGiveTheSameSheet) {
    const Saved95 saved = Saved();
    // If the results had stayed empty, both ways could agree on an empty sheet and the comparisons
    // below would say little.
    ASSERT_EQ(saved.fields[core::cr1], " 0.900") << "the file's results are recalculated";
    const report::SheetAssembly window = FromWindow(saved, Surroundings());
    const report::SheetAssembly file = FromFile(saved, Surroundings());
    const report::SheetInput& a = InputOf(window);
    const report::SheetInput& b = InputOf(file);
    EXPECT_EQ(a.fields, b.fields);
    EXPECT_EQ(a.dieCount, b.dieCount);
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.dies.size(), 2u);
    EXPECT_EQ(b.dies.size(), 2u);
    EXPECT_EQ(a.details, b.details);
    EXPECT_EQ(a.date, "2026-12-25");
    EXPECT_EQ(a.date, b.date);
    EXPECT_EQ(a.paper, report::Paper::Letter);
    EXPECT_EQ(a.paper, b.paper);
    // The hash is that of the file's bytes, also when the sheet is made from the window.
    EXPECT_EQ(a.calculationHash, "hash of " + std::to_string(saved.bytes.size()) + " bytes");
    EXPECT_EQ(a.calculationHash, b.calculationHash);
    // True for the window because its fields would save to exactly the bytes of the file.
    EXPECT_TRUE(a.calculationSaved);
    EXPECT_TRUE(b.calculationSaved);
    EXPECT_EQ(a.settingsHash, "hash of 13 bytes");
    EXPECT_EQ(a.settingsHash, b.settingsHash);
    EXPECT_EQ(a.version, b.version);
    // Compares what is printed, which also covers figures worked out on the way to the page.
    EXPECT_EQ(TextsOf(a), TextsOf(b));
}

// Both ways check against the plant given and name it under the checks by its name and the
// SHA-256 of its files; without a plant the sheet says nothing of one.
TEST(SheetInput, BothNameThePlantTheChecksWereMadeAgainst) {
    const Saved95 saved = Saved();
    // The plant's hash is handed in ready made and printed as it is; 64 characters is the length
    // of a SHA-256 in hex.
    const std::string hash(64, 'e');
    const std::string line = "Plant: Works A, SHA-256 " + hash;
    for (const auto from : {FromWindow, FromFile}) {
        const report::SheetAssembly plain = from(saved, Surroundings());
        const report::SheetInput& without = InputOf(plain);
        EXPECT_EQ(without.plant, std::nullopt);
        EXPECT_EQ(TextsOf(without).find("Plant:"), std::string::npos);
        // Without a plant the sheet leaves the stock check out instead of printing it as "not
        // held".
        EXPECT_EQ(TextsOf(without).find("die in stock"), std::string::npos);

        report::SheetSurroundings around = Surroundings();
        conductor::Plant plant;
        plant.name = "Works A";
        // The stock has the first die but 11.50 instead of 11.53, which must count as missing and
        // not as near enough. That turns the verdict to fail.
        plant.dies = {{7.25, 1, "", ""}, {11.50, 1, "", ""}};
        // A copper price and a currency are what this plant gives for the cost column, whose
        // heading carries the currency.
        plant.prices.cu = 9.10;
        plant.prices.currency = "EUR";
        around.plant = plant;
        around.plantSha256 = hash;
        const report::SheetAssembly sheet = from(saved, around);
        const report::SheetInput& with = InputOf(sheet);
        ASSERT_TRUE(with.plant);
        EXPECT_EQ(with.plant->sha256, hash);
        EXPECT_EQ(with.checks.verdict, conductor::CheckResult::Fail) << "11.53 is not in stock";
        const std::string texts = TextsOf(with);
        EXPECT_NE(texts.find(line + "\n"), std::string::npos) << texts;
        EXPECT_NE(texts.find("die in stock\n"), std::string::npos);
        EXPECT_NE(texts.find("Cost EUR/km\n"), std::string::npos);
        // Under the checks: after the verdict, before the inputs.
        EXPECT_GT(texts.find(line), texts.find("Verdict"));
        EXPECT_LT(texts.find(line), texts.find("Inputs and the calculation window's results"));
    }
}

TEST(SheetInput, BothTakeTheDateChosenThenSourceDateEpochThenToday) {
    const Saved95 saved = Saved();
    report::SheetSurroundings around = Surroundings();
    // Reads the surroundings afresh at each call, so the steps below change them and ask again.
    // The dates are copied out before the temporary sheets are gone.
    const auto dates = [&] {
        return std::pair{InputOf(FromWindow(saved, around)).date,
                         InputOf(FromFile(saved, around)).date};
    };
    using Dates = std::pair<std::string, std::string>;
    EXPECT_EQ(dates(), Dates("2026-12-25", "2026-12-25")) << "today";
    // The earlier sources are left set as each stronger one is added, so the order of precedence
    // is what decides.
    around.sourceDateEpoch = "0";
    EXPECT_EQ(dates(), Dates("1970-01-01", "1970-01-01")) << "SOURCE_DATE_EPOCH over today";
    around.date = "2020-01-31";
    EXPECT_EQ(dates(), Dates("2020-01-31", "2020-01-31")) << "the date chosen over both";
}

TEST(SheetInput, BothRefuseTheSameWayWhatGivesNoSheet) {
    const Saved95 saved = Saved();
    const struct {
        const char* name;
        // Changes one thing in surroundings that are otherwise good, so the problem reported can
        // only come from it.
        void (*arrange)(report::SheetSurroundings&);
        const char* problem;
    } cases[] = {
        {"epoch no number", [](report::SheetSurroundings& s) { s.sourceDateEpoch = "yesterday"; },
         "SOURCE_DATE_EPOCH is not a number of seconds: yesterday"},
        {"settings out of range", [](report::SheetSurroundings& s) { s.settings.k = 1.5; },
         "Cable.CRC.conductor: k must be from 1.00 to 1.10, not 1.5"},
    };
    for (const auto& test : cases) {
        // Fresh for each case, so that the fault of one does not carry over to the next.
        report::SheetSurroundings around = Surroundings();
        test.arrange(around);
        for (const report::SheetAssembly& sheet :
             {FromWindow(saved, around), FromFile(saved, around)}) {
            const auto* problem = std::get_if<std::string>(&sheet);
            ASSERT_NE(problem, nullptr) << test.name;
            EXPECT_EQ(*problem, test.problem) << test.name;
        }
    }
}

TEST(SheetInput, AWindowThatDiffersFromItsFileNamesTheBytesItWouldSave) {
    const Saved95 saved = Saved();
    // No bytes at all, and a file written for one die without results: both differ from what the
    // window shows.
    for (const std::string& fileBytes : {std::string(), FileOf(Inputs95(), 1)}) {
        const report::SheetInput input = InputOf(
            report::SheetOfShownCalculation({saved.fields, 2, "Cable", fileBytes}, Surroundings()));
        EXPECT_FALSE(input.calculationSaved);
        // The hash is of the bytes the window would save, not of those on disk, so it describes
        // the figures printed. The flag above tells that no such file is there yet.
        EXPECT_EQ(input.calculationHash,
                  "hash of " + std::to_string(saved.bytes.size()) + " bytes");
    }
}

// Two stages of refusal: bytes that do not read as a calculation, and a file that reads well but
// has no die to calculate. Both messages begin with the file's name.
TEST(SheetInput, AFileGivesASheetOnlyWhenOpenTakesItWithAValidDie) {
    const struct {
        std::string bytes;
        const char* problem;
    } cases[] = {
        {"hello\r\n", "Cable.CRC: not a calculation file"},
        {FileOf({}, 1), "Cable.CRC: no valid die"},
    };
    for (const auto& test : cases) {
        const report::SheetAssembly sheet =
            report::SheetOfCalculationFile("Cable.CRC", test.bytes, "Cable", '.', Surroundings());
        const auto* problem = std::get_if<std::string>(&sheet);
        ASSERT_NE(problem, nullptr) << test.problem;
        EXPECT_EQ(*problem, test.problem);
    }
}

TEST(SheetInput, TheFilesResultsTakeTheUsersDecimalSeparator) {
    // The inputs in the file are written with a point and are still read; only the results that
    // are worked out take the comma.
    EXPECT_EQ(Saved(',').fields[core::cr1], " 0,900");
}

// A second before midnight UTC is still the 24th, and −1 falls on the day before the epoch, so the
// division into days has to round down and not towards zero. The text must be a whole number
// throughout: "12x" and "1e9" give no date.
TEST(SheetDate, TheEpochGivesItsUtcDay) {
    EXPECT_EQ(report::DateOfEpoch("0"), "1970-01-01");
    EXPECT_EQ(report::DateOfEpoch("1798156799"), "2026-12-24");
    EXPECT_EQ(report::DateOfEpoch("1798156800"), "2026-12-25");
    EXPECT_EQ(report::DateOfEpoch("-1"), "1969-12-31");
    EXPECT_FALSE(report::DateOfEpoch(""));
    EXPECT_FALSE(report::DateOfEpoch("12x"));
    EXPECT_FALSE(report::DateOfEpoch("1e9"));
}

}  // namespace
