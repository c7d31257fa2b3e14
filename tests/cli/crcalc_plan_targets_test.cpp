// plan --targets: a catalogue's rows planned in turn, told by their properties rather than by
// the plans the planner happens to choose, and each row's best plan saved with its target.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "cli/csv_records.h"
#include "core/calculation_file.h"
#include "core/line_list.h"
#include "platform/os/conductor_settings_file.h"
#include "platform/os/files.h"
#include "tests/cli/crcalc_test_support.h"

namespace {

using crcalc_test::RunCrcalc;
using Json = nlohmann::json;

// A bore is kept as a 32-bit number: a diameter of 11.8 mm is 11.8000002 mm.
constexpr double kStoredDiameterSlack = 1e-5;

struct Row {
    std::string nominal;
    std::optional<double> diameterMin, diameterMax, mass;
};

// Six sizes, in a header of another order, with a byte order mark, LF line ends, a quoted cell
// and blank cells: a band, a diameter alone, a mass alone, no target at all; the last size
// needs more wires than the layers 1+6+12 hold.
const std::string kRange =
    "\xEF\xBB\xBFmaterial,mass_kg_per_km,diameter_max_mm,nominal_mm2,diameter_min_mm,diameter_mm\n"
    "cu,421,8.4,50,8.1,\n"
    ",,,70,,9.8\n"
    "\"Cu\",843,,95,,11.8\n"
    "cu,1063,,120,,\n"
    ",,,150,,\n"
    "cu,2130,,240,,18.5\n";
const std::vector<Row> kRangeRows = {{"50", 8.1, 8.4, 421},
                                     {"70", 9.8, 9.8, std::nullopt},
                                     {"95", 11.8, 11.8, 843},
                                     {"120", std::nullopt, std::nullopt, 1063},
                                     {"150", std::nullopt, std::nullopt, std::nullopt},
                                     {"240", 18.5, 18.5, 2130}};
const std::vector<std::string> kRangeOptions = {"--layers", "1+6+12", "--count", "2"};
constexpr std::size_t kUnplannable = 5;

Json OrNull(const std::optional<double>& value) {
    return value ? Json(*value) : Json();
}

// crcalc plan of the range, as text or in the form asked ("--json", "--csv").
crcalc_test::Run PlanRange(std::optional<std::string> form = std::nullopt) {
    const crcalc_test::TemporaryFolder folder;
    std::vector<std::string> arguments = {"plan", "--targets", folder.Write("range.csv", kRange)};
    if (form) {
        arguments.push_back(*form);
    }
    arguments.insert(arguments.end(), kRangeOptions.begin(), kRangeOptions.end());
    return RunCrcalc(arguments);
}

// Every row of the range is planned but the one that cannot be, which has its reason; each
// plan is checked against its row's target, and only against the parts the row gives.
TEST(CrcalcPlanTargets, PlansEveryRowOfARangeAndGivesTheOneWithoutAPlanItsReason) {
    const crcalc_test::Run run = PlanRange("--json");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    const Json sizes = Json::parse(run.out).at("sizes");
    ASSERT_EQ(sizes.size(), kRangeRows.size());
    for (std::size_t index = 0; index < kRangeRows.size(); ++index) {
        const Row& row = kRangeRows[index];
        const Json& size = sizes[index];
        SCOPED_TRACE(row.nominal);
        EXPECT_EQ(size.at("nominal"), row.nominal);
        EXPECT_EQ(size.at("row"), index + 2);
        EXPECT_EQ(size.at("material"), "cu");
        EXPECT_EQ(size.at("target_diameter_min_mm"), OrNull(row.diameterMin));
        EXPECT_EQ(size.at("target_diameter_max_mm"), OrNull(row.diameterMax));
        EXPECT_EQ(size.at("target_mass_kg_per_km"), OrNull(row.mass));
        if (index == kUnplannable) {
            EXPECT_TRUE(size.at("plans").empty());
            EXPECT_TRUE(size.at("reason").is_string());
            continue;
        }
        EXPECT_TRUE(size.at("reason").is_null());
        ASSERT_FALSE(size.at("plans").empty());
        for (const Json& plan : size.at("plans")) {
            const Json& conductor = plan.at("conductor");
            EXPECT_EQ(conductor.at("target_diameter_min_mm"), OrNull(row.diameterMin));
            EXPECT_EQ(conductor.at("target_diameter_max_mm"), OrNull(row.diameterMax));
            EXPECT_EQ(conductor.at("target_mass_kg_per_km"), OrNull(row.mass));
            EXPECT_EQ(conductor.at("diameter_deviation_percent").is_null(), !row.diameterMin);
            if (row.mass) {
                const double mass = conductor.at("mass_kg_per_km");
                EXPECT_DOUBLE_EQ(conductor.at("mass_deviation_percent").get<double>(),
                                 (mass / *row.mass - 1) * 100);
            } else {
                EXPECT_TRUE(conductor.at("mass_deviation_percent").is_null());
            }
        }
    }
}

// The CSV of the same range: a row per catalogue row, the reason on the unplannable one's row
// and the catalogue's target in every row.
TEST(CrcalcPlanTargets, CsvHasARowPerRowOfTheRangeWithItsTarget) {
    const crcalc_test::Run run = PlanRange("--csv");
    EXPECT_EQ(run.status, 1);
    std::vector<cli::CsvRecord> records;
    ASSERT_EQ(cli::SplitCsv(run.out, records), std::nullopt);
    ASSERT_EQ(records.size(), kRangeRows.size() + 1);
    const cli::CsvRecord& header = records.front();
    const auto column = [&header](const std::string& name) {
        const auto found = std::find(header.begin(), header.end(), name);
        EXPECT_NE(found, header.end()) << name;
        return static_cast<std::size_t>(found - header.begin());
    };
    const std::size_t reason = column("reason");
    EXPECT_EQ(reason, header.size() - 1);
    const std::string sixth =
        Json::parse(PlanRange("--json").out).at("sizes")[kUnplannable].at("reason");
    for (std::size_t index = 0; index < kRangeRows.size(); ++index) {
        const cli::CsvRecord& cells = records[index + 1];
        SCOPED_TRACE(kRangeRows[index].nominal);
        ASSERT_EQ(cells.size(), header.size());
        EXPECT_EQ(cells[column("row")], std::to_string(index + 2));
        EXPECT_EQ(cells[column("nominal")], kRangeRows[index].nominal);
        EXPECT_EQ(cells[column("material")], "cu");
        EXPECT_EQ(cells[reason], index == kUnplannable ? sixth : "");
        EXPECT_EQ(cells[column("wires")].empty(), index == kUnplannable);
        EXPECT_EQ(cells[column("reference mass kg/km")].empty(), !kRangeRows[index].mass);
        EXPECT_EQ(cells[column("target diameter mm")].empty(), !kRangeRows[index].diameterMin);
        EXPECT_EQ(cells[column("mass deviation %")].empty(),
                  !kRangeRows[index].mass || index == kUnplannable);
    }
    EXPECT_EQ(records[1][column("target diameter mm")], "8.100-8.400");
    EXPECT_EQ(records[6][column("target diameter mm")], "18.500");
    EXPECT_EQ(records[6][column("reference mass kg/km")], "2130.0");
}

// The text of the range: each row under a heading naming its row, size and material with the
// target its plans were checked against, then the best plan's deviation from each part of it.
TEST(CrcalcPlanTargets, TextShowsEachRowUnderItsHeadingWithTheDeviations) {
    const crcalc_test::Run run = PlanRange("--json");
    const Json sizes = Json::parse(run.out).at("sizes");
    const std::vector<std::string> lines = crcalc_test::Lines(PlanRange().out);
    std::vector<std::string> headings, deviations;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (lines[index].starts_with("row ")) {
            headings.push_back(lines[index]);
            deviations.push_back(index + 1 < lines.size() &&
                                         lines[index + 1].starts_with("deviation of plan 1: ")
                                     ? lines[index + 1]
                                     : "");
        }
    }
    ASSERT_EQ(headings.size(), kRangeRows.size());
    EXPECT_EQ(headings[0], "row 2: size 50 copper, target 8.1-8.4 mm, 421 kg/km ± 3 %");
    EXPECT_EQ(headings[1], "row 3: size 70 copper, target 9.8 mm");
    EXPECT_EQ(headings[3], "row 5: size 120 copper, target 1063 kg/km ± 3 %");
    EXPECT_EQ(headings[4], "row 6: size 150 copper");
    EXPECT_EQ(headings[kUnplannable], "row 7: size 240 copper: no plan: " +
                                          sizes[kUnplannable].at("reason").get<std::string>());
    for (std::size_t index = 0; index < kRangeRows.size(); ++index) {
        SCOPED_TRACE(kRangeRows[index].nominal);
        const Row& row = kRangeRows[index];
        const bool planned = index != kUnplannable;
        EXPECT_EQ(deviations[index].find("diameter ") != std::string::npos,
                  planned && row.diameterMin);
        EXPECT_EQ(deviations[index].find("mass ") != std::string::npos, planned && row.mass);
    }
}

// Three conductors of one maker's 18/30 kV catalogue, each planned to its catalogue diameter
// with no fill worked out by hand: the best plan lands in the band and within 3 % of the
// catalogue's mass.
TEST(CrcalcPlanTargets, LandsTheEngineersConductorsOnTheCatalogue) {
    const crcalc_test::TemporaryFolder folder;
    const std::string catalogue = folder.Write("catalogue.csv",
                                               "nominal_mm2,material,diameter_mm,mass_kg_per_km\r\n"
                                               "95,cu,11.8,843\r\n"
                                               "240,al,18.73,638\r\n"
                                               "50,cu,8.3,421\r\n");
    const crcalc_test::Run run =
        RunCrcalc({"plan", "--targets", catalogue, "--count", "1", "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    const Json sizes = Json::parse(run.out).at("sizes");
    ASSERT_EQ(sizes.size(), 3u);
    for (const Json& size : sizes) {
        SCOPED_TRACE(size.at("nominal").get<std::string>());
        ASSERT_FALSE(size.at("plans").empty()) << size.at("reason");
        const Json& conductor = size.at("plans")[0].at("conductor");
        const double diameter = conductor.at("diameter_mm");
        EXPECT_GE(diameter + kStoredDiameterSlack, size.at("target_diameter_min_mm").get<double>());
        EXPECT_LE(diameter, size.at("target_diameter_max_mm").get<double>() + kStoredDiameterSlack);
        EXPECT_LE(std::abs(conductor.at("mass_deviation_percent").get<double>()), 3.0);
    }
}

// Each row's best plan is saved under its material and size, with the row's target in its
// settings file, and opens to the same deviations; a row that cannot be read saves nothing.
TEST(CrcalcPlanTargets, SaveDirSavesEachRowsBestPlanWithItsTarget) {
    const crcalc_test::TemporaryFolder folder;
    const std::string catalogue =
        folder.Write("catalogue.csv",
                     "nominal_mm2,material,diameter_min_mm,diameter_max_mm,mass_kg_per_km\n"
                     "50,cu,8.1,8.4,421\n"
                     "95,al,,,\n"
                     "96,cu,11.6,12.0,843\n");
    std::filesystem::create_directory(folder.Path("plans"));
    const crcalc_test::Run run =
        RunCrcalc({"plan", "--targets", catalogue, "--mass-tolerance", "2.5", "--count", "1",
                   "--save-dir", folder.Path("plans"), "--json"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "crcalc: " + catalogue +
                           " row 4: IEC 60228 class 2 has no size \"96\" for copper; its "
                           "sizes are 0.5, 0.75, 1, 1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, "
                           "95, 120, 150, 185, 240, 300, 400, 500, 630, 800, 1000 (or auto)\n");
    const Json sizes = Json::parse(run.out).at("sizes");

    const std::string copper = folder.Path("plans/copper 50.CRC");
    core::LineList lines;
    lines.SetBytes(os::ReadWholeFile(copper));
    ASSERT_TRUE(core::ReadForOpen(lines));
    const conductor::Target target =
        os::ReadConductorSettings(os::ConductorSettingsPath(copper)).document.settings.target;
    ASSERT_TRUE(target.diameter);
    EXPECT_EQ(target.diameter->min_mm, 8.1);
    EXPECT_EQ(target.diameter->max_mm, 8.4);
    ASSERT_TRUE(target.mass);
    EXPECT_EQ(target.mass->kg_per_km, 421);
    EXPECT_EQ(target.mass->tolerance_percent, 2.5);
    const Json reopened = Json::parse(RunCrcalc({"conductor", copper, "--json"}).out);
    EXPECT_EQ(reopened.at("conductor"), sizes[0].at("plans")[0].at("conductor"));

    const std::string aluminium = folder.Path("plans/aluminium 95.CRC");
    const conductor::Settings none =
        os::ReadConductorSettings(os::ConductorSettingsPath(aluminium)).document.settings;
    EXPECT_EQ(none.material, conductor::Material::Aluminium);
    EXPECT_FALSE(none.target.diameter || none.target.mass);
    EXPECT_FALSE(os::FileExists(folder.Path("plans/copper 96.CRC")));
}

}  // namespace
