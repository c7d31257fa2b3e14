// Many chains from CSV: the reader's rows in any split of the text, standard input, and the
// JSON lines of calc and conductor.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/chain_csv_input.h"
#include "core/die_chain_values.h"
#include "tests/cli/crcalc_test_support.h"

namespace {

// Feeds chains of dies as CSV text to the reader directly, and runs the crcalc command on chains
// from standard input, arguments and files, comparing what comes out with exact values. The reader
// tests share ReadInPieces, which cuts a text into pieces, hands them to the reader in order,
// calls Finish and returns the collected rows and problems. The command tests start from
// RunCrcalc, check the exit status or error text where it matters, and parse the output as JSON or
// split it into lines. Tables of cases hold the expected JSON as nlohmann values, so a number, a
// string and null go through the same comparison.
struct Rows {
    // The row number the reader gave, with the cells of that row, in the order of the calls.
    // Chains and bad rows are collected apart, so their order relative to one another is not kept.
    std::vector<std::pair<long, core::ChainInputs>> chains;
    // Row number and problem joined into one string, such as "5: 3 cells, not 15", so that a test
    // compares both at once.
    std::vector<std::string> bad;
};

// The text fed in pieces of the size given.
Rows ReadInPieces(const std::string& text, std::size_t pieceSize) {
    // Declared before the reader, because both callbacks hold a reference to it and it has to
    // outlive them.
    Rows rows;
    cli::ChainCsvReader reader(
        [&rows](long row, const core::ChainInputs& inputs) {
            // Stores a copy of the cells, so the result does not depend on how long the reader
            // keeps the inputs it passes.
            rows.chains.emplace_back(row, inputs);
        },
        [&rows](long row, const std::string& problem) {
            rows.bad.push_back(std::to_string(row) + ": " + problem);
        });
    // The piece size must be above zero, or the loop would not advance. An empty text feeds
    // nothing and goes straight to Finish.
    for (std::size_t at = 0; at < text.size(); at += pieceSize) {
        // substr shortens the last piece to what is left: 10 bytes in pieces of 4 are fed as 4, 4
        // and 2.
        reader.Feed(std::string_view(text).substr(at, pieceSize));
    }
    // Ends the text. A last row without a line end and a quote still open can be settled only
    // here, since until then another piece might follow.
    reader.Finish();
    return rows;
}

// Seven rows, one for each thing the reader must handle: a header behind a byte order mark, a row
// ended by CRLF, a blank row, quoted cells with a comma, doubled quotes and a line break, a row
// too short, a row too long, and a last row without a line end. The byte order mark is a literal
// of its own because the b of "bore1" is a hexadecimal digit and would be read as part of the
// escape \xBF.
const std::string kText =
    "\xEF\xBB\xBF"
    "bore1,wire1,count1,bore2,wire2,count2,bore3,wire3,count3,bore4,wire4,count4,"
    "bore5,wire5,count5\r\n"
    "7.25,2.60,7,11.53,2.50,12,,,,,,,,,\r\n"
    "\r\n"
    "\"7,5\",\"a \"\"b\"\"\",\"x\ny\",,,,,,,,,,,,\n"
    "1,2,3\n"
    "\xC3\x98,,,,,,,,,,,,,,,\n"
    "10,2.5,12,,,,,,,,,,,,";

TEST(ChainCsvReader, GivesEachRowInAnySplitOfTheText) {
    // Size 1 cuts through the byte order mark, CRLF, the doubled quotes and the two bytes of
    // \xC3\x98; the largest size feeds the text whole. The expected rows are the same throughout,
    // so whatever state the reader needs must survive from one Feed to the next.
    for (std::size_t pieceSize = 1; pieceSize <= kText.size(); ++pieceSize) {
        SCOPED_TRACE(pieceSize);
        const Rows rows = ReadInPieces(kText, pieceSize);
        // An assertion that stops the test, because the lines below index the three chains.
        ASSERT_EQ(rows.chains.size(), 3u);
        // The header is row 1 and gives neither a chain nor a problem, so the first chain is row
        // 2.
        EXPECT_EQ(rows.chains[0].first, 2);
        EXPECT_EQ(rows.chains[0].second[1].bore, "11.53");
        EXPECT_EQ(rows.chains[0].second[1].count, "12");
        EXPECT_EQ(rows.chains[0].second[2].bore, "");
        // The blank row 3 calls neither callback but still takes a number.
        EXPECT_EQ(rows.chains[1].first, 4);
        EXPECT_EQ(rows.chains[1].second[0].bore, "7,5");
        EXPECT_EQ(rows.chains[1].second[0].wire, "a \"b\"");
        // The line break inside the quotes belongs to the cell. Numbers count rows and not lines
        // of text: this row spans two lines, and the one after it is still row 5.
        EXPECT_EQ(rows.chains[1].second[0].count, "x\ny");
        // This row has no line end, so it arrives through Finish.
        EXPECT_EQ(rows.chains[2].first, 7);
        EXPECT_EQ(rows.chains[2].second[0].bore, "10");
        // Bad rows do not stop the reading: row 7 still gives its chain after rows 5 and 6. The
        // sixteen cells of row 6 come from its fifteen commas.
        EXPECT_EQ(rows.bad,
                  (std::vector<std::string>{"5: 3 cells, not 15", "6: 16 cells, not 15"}));
    }
}

TEST(ChainCsvReader, CellsReachTheChainInWindows1252) {
    // The text has no header, so its first row is already a chain. It is shorter than 64 bytes and
    // is fed in one piece.
    const Rows rows = ReadInPieces("\xC3\x98 10,,,,,,,,,,,,,,\n", 64);
    ASSERT_EQ(rows.chains.size(), 1u);
    // The two UTF-8 bytes C3 98 become the single Windows-1252 byte D8. The space is part of the
    // cell and also ends the hexadecimal escape before the digits.
    EXPECT_EQ(rows.chains[0].second[0].bore, "\xD8 10");
}

TEST(ChainCsvReader, AnUnclosedQuoteOrAnOverlongRowIsABadRow) {
    // The quote opened in row 2 takes in the line end after it, so the row is still open when the
    // text ends and is reported by Finish.
    EXPECT_EQ(ReadInPieces("10,2.5,12,,,,,,,,,,,,\n\"10,2.5\n", 7).bad,
              std::vector<std::string>{"2: a quote is not closed"});
    // One byte over the limit in the first cell alone. The message below fixes the limit at 65536,
    // so a change of the constant has to change that text too.
    const std::string overlong(cli::kLongestChainCsvRow + 1, '9');
    // Sixteen pieces of 4096 bytes hold exactly 65536 bytes, so the row passes the limit in the
    // seventeenth piece. What remains of it must be skipped up to its line end, or it would give
    // further rows and the good row would not be row 2.
    const Rows rows = ReadInPieces(overlong + ",,,,,,,,,,,,,,\n10,2.5,12,,,,,,,,,,,,\n", 4096);
    EXPECT_EQ(rows.bad, std::vector<std::string>{"1: longer than 65536 bytes"});
    ASSERT_EQ(rows.chains.size(), 1u);
    EXPECT_EQ(rows.chains[0].first, 2);
}

TEST(CrcalcChainInput, ReadsStandardInput) {
    // The input "-" stands for standard input, given here as the last argument. The header has
    // just two cells and is still taken as a header, not reported as a short row.
    const crcalc_test::Run run = crcalc_test::RunCrcalc({"calc", "--csv", "--input", "-"}, "",
                                                        "bore1,x\n10,2.5,12,,,,,,,,,,,,\n,,\n");
    // By hand for row 2: twelve wires of 2.5 have 12 × π/4 × 6.25 = 58.905, the bore of 10 has π/4
    // × 100 = 78.540, and the ratio is 0.750. DCR 1 is empty because no die comes before the
    // first, and the unused dies keep their empty columns.
    EXPECT_EQ(crcalc_test::Lines(run.out),
              (std::vector<std::string>{
                  "row,wire area 1,bore area 1,CR 1,DCR 1,wire area 2,bore area 2,CR 2,DCR 2,"
                  "wire area 3,bore area 3,CR 3,DCR 3,wire area 4,bore area 4,CR 4,DCR 4,"
                  "wire area 5,bore area 5,CR 5,DCR 5",
                  "2,58.905,78.540,0.750,,,,,,,,,,,,,,,,,"}));
    // Two commas make three empty cells, so this row is bad and not blank. Its problem goes to
    // standard error and leaves the CSV on standard output intact, while the status 3 tells the
    // caller.
    EXPECT_EQ(run.err, "row 3: 3 cells, not 15\n");
    EXPECT_EQ(run.status, 3);
}

TEST(CrcalcChainInput, CalcWritesOneJsonObjectPerLine) {
    const crcalc_test::Run run =
        crcalc_test::RunCrcalc({"calc", "--json", "--input", "-"}, "",
                               "10,2.5,12,12,2.5,6,,,,,,,,,\n10,2.5,12,,,,,,,,,,,,\n");
    const std::vector<std::string> lines = crcalc_test::Lines(run.out);
    // One line per chain and none around them, so each line parses alone and there is no enclosing
    // array.
    ASSERT_EQ(lines.size(), 2u);
    const nlohmann::json first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["row"], 1);
    ASSERT_EQ(first["dies"].size(), 2u);
    // The ratio the calculation stores, widened: not the three decimals the window shows.
    const std::optional<core::DieValues> die1 =
        core::ComputeDieValues({"10", "2.5", "12"}, nullptr, core::kPiValue);
    EXPECT_EQ(first["dies"][0]["cr"].get<double>(), static_cast<double>(die1->ratio));
    // Guards the comparison above: had the calculation given exactly 0.75, a value rounded to
    // three decimals would pass as well.
    EXPECT_NE(first["dies"][0]["cr"].get<double>(), 0.75);
    // A DCR needs a die before it, so the first die has null and the second a number.
    EXPECT_TRUE(first["dies"][0]["dcr"].is_null());
    EXPECT_TRUE(first["dies"][1]["dcr"].is_number());
    // JSON leaves out the unused dies, where the CSV form keeps columns for five.
    EXPECT_EQ(nlohmann::json::parse(lines[1])["dies"].size(), 1u);
    EXPECT_EQ(run.status, 0);
}

// The keys scripts rely on, each present, null where a value does not apply.
TEST(CrcalcConductorJson, HoldsExactlyTheKeysScriptsRelyOn) {
    const crcalc_test::Run run =
        crcalc_test::RunCrcalc({"conductor", "--json", "7.25/2.60/7", "11.53/2.50/12"});
    // Stops here on a failure, with the error text, since the output would then not be the JSON
    // parsed below.
    ASSERT_EQ(run.status, 0) << run.err;
    // ordered_json keeps the keys as written, so the lists below check their order too; plain json
    // would sort them by name.
    const nlohmann::ordered_json object = nlohmann::ordered_json::parse(run.out);
    const auto keys = [](const nlohmann::ordered_json& value) {
        std::vector<std::string> names;
        for (const auto& item : value.items()) {
            names.push_back(item.key());
        }
        return names;
    };
    using Keys = std::vector<std::string>;
    EXPECT_EQ(keys(object), (Keys{"plant", "standard", "material", "dies", "settings", "conductor",
                                  "checks", "warnings", "verdict"}));
    // The keys are compared on the first die, which lacks some values, so a key left out instead
    // of written as null would show here.
    EXPECT_EQ(
        keys(object["dies"][0]),
        (Keys{"die", "wires_joining", "wires_total", "strand_diameter_in_mm", "bore_diameter_mm",
              "diameter_reduction_percent", "area_in_mm2", "bore_area_mm2", "cr", "fill_percent",
              "pass_elongation_percent", "area_reduction_percent", "cumulative_elongation_percent",
              "layer_max_wires", "layer_coverage_percent", "in_stock", "nearest_bores_mm"}));
    EXPECT_EQ(keys(object["settings"]),
              (Keys{"standard", "material", "compaction", "nominal", "k", "measured"}));
    EXPECT_EQ(keys(object["conductor"]), (Keys{"diameter_mm",
                                               "area_mm2",
                                               "wires",
                                               "construction",
                                               "compacted",
                                               "fill_percent",
                                               "r20_ohm_per_km",
                                               "mass_kg_per_km",
                                               "nominal_size",
                                               "nominal",
                                               "r20_max_ohm_per_km",
                                               "resistance_margin_percent",
                                               "min_wires",
                                               "area_min_mm2",
                                               "spare_area_mm2",
                                               "spare_mass_kg_per_km",
                                               "r20_measured_ohm_per_km",
                                               "area_measured_mm2",
                                               "elongation_beyond_model_percent",
                                               "annex_c_min_mm",
                                               "annex_c_max_mm",
                                               "target_diameter_min_mm",
                                               "target_diameter_max_mm",
                                               "diameter_deviation_mm",
                                               "diameter_deviation_percent",
                                               "target_mass_kg_per_km",
                                               "mass_deviation_kg_per_km",
                                               "mass_deviation_percent",
                                               "cost_per_km",
                                               "currency"}));
    EXPECT_EQ(keys(object["checks"][0]),
              (Keys{"name", "value", "limit", "margin_percent", "result"}));
    EXPECT_TRUE(object["dies"][0]["layer_max_wires"].is_null());
    EXPECT_EQ(object["dies"][1]["layer_max_wires"], 12);
    // The stored 32-bit bore, widened: full double precision, not the three decimals shown.
    EXPECT_EQ(object["dies"][1]["bore_diameter_mm"].get<double>(), static_cast<double>(11.53f));
    EXPECT_EQ(object["conductor"]["construction"], "1+6+12");
    // Seven wires of 2.60 and twelve of 2.50 have about 37.17 + 58.90 = 96.07 mm², and no size was
    // asked for, so 95 is the size found.
    EXPECT_EQ(object["conductor"]["nominal"], 95.0);
    EXPECT_EQ(object["verdict"], "pass");
}

// The band of IEC 60228 Annex C beside the conductor and its check under its name, null and not
// held where no band is held: above 630 mm², for a circular conductor, under ASTM B496.
TEST(CrcalcConductorJson, HoldsTheAnnexCBandAndItsCheck) {
    const struct {
        std::vector<std::string> arguments;
        nlohmann::json least;
        nlohmann::json largest;
        std::string result;
    } cases[] = {
        {{"7.25/2.60/7", "11.53/2.50/12"}, 11.0, 12.0, "pass"},
        {{"--compaction", "circular", "7.25/2.60/7", "11.53/2.50/12"},
         nullptr,
         nullptr,
         "not held"},
        {{"--standard", "astm-b496", "7.25/2.60/7", "11.53/2.50/12"}, nullptr, nullptr, "not held"},
        {{"35.7/3.96/91"}, nullptr, nullptr, "not held"},  // 1000 mm²
    };
    for (const auto& test : cases) {
        std::vector<std::string> arguments{"conductor", "--json"};
        arguments.insert(arguments.end(), test.arguments.begin(), test.arguments.end());
        const crcalc_test::Run run = crcalc_test::RunCrcalc(arguments);
        SCOPED_TRACE(test.arguments.front());
        const nlohmann::json object = nlohmann::json::parse(run.out);
        EXPECT_EQ(object["conductor"]["annex_c_min_mm"], test.least);
        EXPECT_EQ(object["conductor"]["annex_c_max_mm"], test.largest);
        // Found by name, so checks may be added or reordered without touching this test.
        const auto check = std::find_if(object["checks"].begin(), object["checks"].end(),
                                        [](const nlohmann::json& item) {
                                            return item["name"] == "diameter (IEC 60228 Annex C)";
                                        });
        ASSERT_NE(check, object["checks"].end());
        EXPECT_EQ((*check)["result"], test.result);
    }
    // Shows that the last case has null because of its size and not because no size was met: 91
    // wires of 3.96 mm have about 1121 mm² and are taken as size 1000, which lies above 630.
    const crcalc_test::Run large = crcalc_test::RunCrcalc({"conductor", "--json", "35.7/3.96/91"});
    EXPECT_EQ(nlohmann::json::parse(large.out)["conductor"]["nominal_size"], "1000");
}

// The size met, as its standard names it, beside its area; null when none is met. Under ASTM B496
// a metal the standard does not cover with one die checks nothing: the verdict is not held.
TEST(CrcalcConductorJson, NamesTheSizeMetAndAVerdictNothingDecides) {
    const struct {
        std::vector<std::string> arguments;
        nlohmann::json size;
        std::string verdict;
    } cases[] = {
        {{"7.25/2.60/7", "11.53/2.50/12"}, "95", "pass"},
        {{"--standard", "astm-b496", "7.25/2.60/7", "11.53/2.50/12"}, "3/0", "pass"},
        {{"--material", "al", "1/0.5/1"}, nullptr, "fail"},
        {{"--standard", "astm-b496", "--material", "al", "12/3/19"}, nullptr, "not held"},
        {{"--standard", "astm-b496", "--material", "cu-coated", "12/3/19"}, nullptr, "not held"},
    };
    for (const auto& test : cases) {
        std::vector<std::string> arguments{"conductor", "--json"};
        arguments.insert(arguments.end(), test.arguments.begin(), test.arguments.end());
        const crcalc_test::Run run = crcalc_test::RunCrcalc(arguments);
        SCOPED_TRACE(test.arguments.back() + " " + test.arguments.front());
        const nlohmann::json object = nlohmann::json::parse(run.out);
        EXPECT_EQ(object["conductor"]["nominal_size"], test.size);
        EXPECT_EQ(object["verdict"], test.verdict);
        // Only "fail" gives status 1. A verdict of "not held" ends with 0 like a pass, so a script
        // must read the verdict to tell them apart.
        EXPECT_EQ(run.status, test.verdict == "fail" ? 1 : 0);
    }
}

// A size kept in the settings file belongs to the standard it was chosen under: "6" is 6 mm² under
// IEC 60228 and 6 AWG under ASTM B496. Read under another standard, or under a material whose
// table lacks it, it gives way to Auto with one warning line; a size given as an option stands.
TEST(CrcalcConductorJson, AStoredSizeOfAnotherStandardGivesWayToAuto) {
    const std::string iecSix = R"({"format": 1, "standard": "iec60228", "nominal": "6"})";
    const struct {
        const char* name;
        std::string settings;
        std::vector<std::string> options;
        nlohmann::json nominal;  // as checked
        std::string warning;     // after the settings file's path and ": "
    } cases[] = {
        {"under its own standard", iecSix, {}, "6", ""},
        {"the option names its own standard", iecSix, {"--standard", "iec60228"}, "6", ""},
        {"under the other standard",
         iecSix,
         {"--standard", "astm-b496"},
         "auto",
         "the size \"6\" was chosen under IEC 60228 class 2, not ASTM B496; the size is Auto"},
        {"an AWG size under IEC 60228",
         R"({"format": 1, "standard": "astm-b496", "nominal": "1/0"})",
         {"--standard", "iec60228"},
         "auto",
         "the size \"1/0\" was chosen under ASTM B496, not IEC 60228 class 2; the size is Auto"},
        {"a material whose table lacks it",
         iecSix,
         {"--material", "al"},
         "auto",
         "IEC 60228 class 2 has no size \"6\" for aluminium; the size is Auto"},
        {"a size given with the standard",
         iecSix,
         {"--standard", "astm-b496", "--nominal", "6"},
         "6",
         ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A folder for each case, so the settings of one case cannot reach the next.
        const crcalc_test::TemporaryFolder folder;
        core::ChainInputs inputs{};
        inputs[0] = {"3.4", "1.2", "7"};
        const std::string file =
            folder.Write("Six.CRC", crcalc_test::CalculationFileBytes(1, inputs));
        // The settings file is found by its name: the calculation file's path with ".conductor"
        // added. The two have to lie in the same folder.
        folder.Write("Six.CRC.conductor", test.settings);
        std::vector<std::string> arguments{"conductor", "--json"};
        arguments.insert(arguments.end(), test.options.begin(), test.options.end());
        // The calculation file comes after the options, as the one argument without an option
        // name.
        arguments.push_back(file);
        const crcalc_test::Run run = crcalc_test::RunCrcalc(arguments);
        const nlohmann::json object = nlohmann::json::parse(run.out);
        EXPECT_EQ(object["settings"]["nominal"], test.nominal);
        // The whole of standard error is compared, so a second warning, or one where none is
        // expected, fails the case.
        EXPECT_EQ(run.err, test.warning.empty() ? "" : file + ".conductor: " + test.warning + "\n");
    }
}

}  // namespace
