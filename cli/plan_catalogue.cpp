/*
 * Turns a CSV catalogue into planning requests, one per row that is not empty, and redoes the
 * checks of finished plans. CatalogueRequests tests the tolerance, reads the file, splits it and
 * finds the columns, each step only when the one before succeeded; a problem there ends the whole
 * call. After that ReadRow fills a request copied from the options, and its problem stays with
 * that row as the refusal while the other rows go on. Recheck stands apart and works on plans
 * already made.
 */
#include "cli/plan_catalogue.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "cli/csv_records.h"
#include "cli/file_reading.h"
#include "conductor/conductor_checks.h"
#include "core/name_rules.h"
#include "core/numbers.h"
#include "platform/os/files.h"
#include "report/number_entry.h"

namespace cli {
namespace {

// A catalogue is a table of sizes; anything larger is not one.
constexpr std::size_t kLargestCatalogue = 1024 * 1024;

// The order must match kColumnNames: a column's value is the index both of its header name and of
// its place in Columns::at.
enum class Column { Nominal, Material, Diameter, DiameterMin, DiameterMax, Mass };
constexpr std::array<std::string_view, 6> kColumnNames = {"nominal_mm2",     "material",
                                                          "diameter_mm",     "diameter_min_mm",
                                                          "diameter_max_mm", "mass_kg_per_km"};

std::string_view NameOf(Column column) {
    return kColumnNames[static_cast<std::size_t>(column)];
}

// Where each column stands in a row; nothing for a column the header does not name.
struct Columns {
    std::array<std::optional<std::size_t>, kColumnNames.size()> at;
    std::size_t cells = 0;  // of the header

    // A row shorter than the header reads as if its missing cells were blank. The view points into
    // the record, which must outlive it.
    std::string_view Cell(const CsvRecord& record, Column column) const {
        const std::optional<std::size_t>& place = at[static_cast<std::size_t>(column)];
        if (!place || *place >= record.size()) {
            return {};
        }
        return core::TrimControlAndBlank(record[*place]);
    }
};

// Matches names in any letter case and without surrounding blanks. An unknown name is passed over
// but still counts in cells, against which the length of each row is checked.
std::optional<std::string> ColumnsOf(const CsvRecord& header, Columns& columns) {
    columns.cells = header.size();
    for (std::size_t place = 0; place < header.size(); ++place) {
        const std::string name = core::UpperCaseLetters(core::TrimControlAndBlank(header[place]));
        for (std::size_t column = 0; column < kColumnNames.size(); ++column) {
            if (name != core::UpperCaseLetters(kColumnNames[column])) {
                continue;
            }
            if (columns.at[column]) {
                return "the header names " + std::string(kColumnNames[column]) + " twice";
            }
            columns.at[column] = place;
        }
    }
    if (!columns.at[static_cast<std::size_t>(Column::Nominal)]) {
        return "the header row names no column " + std::string(NameOf(Column::Nominal)) + " (" +
               "the columns it may name: nominal_mm2, material, diameter_mm, diameter_min_mm, "
               "diameter_max_mm, mass_kg_per_km)";
    }
    return std::nullopt;
}

// A blank line arrives from SplitCsv as one empty cell and a line of bare commas as several; both
// count as empty.
bool IsEmpty(const CsvRecord& record) {
    for (const std::string& cell : record) {
        if (!core::TrimControlAndBlank(cell).empty()) {
            return false;
        }
    }
    return true;
}

// The material a cell names by its key or its name, in any letter case.
std::optional<conductor::Material> MaterialNamed(std::string_view text) {
    const std::string wanted = core::UpperCaseLetters(text);
    for (const conductor::ChoiceName<conductor::Material>& name : conductor::kMaterialNames) {
        if (wanted == core::UpperCaseLetters(name.key) ||
            wanted == core::UpperCaseLetters(name.title)) {
            return name.choice;
        }
    }
    return std::nullopt;
}

// The number of a cell, nothing when it is blank; why not when it is no number.
std::optional<std::string> ReadCell(const CsvRecord& record, const Columns& columns, Column column,
                                    std::optional<double>& value) {
    const std::string_view text = columns.Cell(record, column);
    // The return value carries only problems, so a blank cell shows by value staying unset.
    if (text.empty()) {
        return std::nullopt;
    }
    value = report::ReadNumber(text);
    if (!value) {
        return std::string(NameOf(column)) + ": \"" + std::string(text) + "\" is not a number";
    }
    return std::nullopt;
}

// The diameter of a row: the band when both ends are given, else the value as a band of one.
std::optional<std::string> ReadDiameter(const CsvRecord& record, const Columns& columns,
                                        std::optional<conductor::DiameterBand>& band) {
    std::optional<double> value, least, most;
    for (const auto& [column, number] :
         {std::pair{Column::Diameter, &value}, std::pair{Column::DiameterMin, &least},
          std::pair{Column::DiameterMax, &most}}) {
        if (std::optional<std::string> problem = ReadCell(record, columns, column, *number)) {
            return problem;
        }
    }
    // Both ends win over a single value, and a single value wins over a lone end: 12 with only a
    // minimum of 11.6 gives the band 12 to 12.
    if (least && most) {
        band = conductor::DiameterBand{*least, *most};
    } else if (value) {
        band = conductor::DiameterBand{*value, *value};
    } else if (least || most) {
        return "a band needs both diameter_min_mm and diameter_max_mm";
    }
    return std::nullopt;
}

// The row's size, material and target put into its request; why not when it cannot be read.
std::optional<std::string> ReadRow(const CsvRecord& record, const Columns& columns,
                                   double massTolerancePercent, SizeRequest& size) {
    CatalogueRow& row = *size.catalogue;
    conductor::Settings& settings = size.request.settings;
    // The size and material go in before any return, so that a refused row still carries them; the
    // material is the options' one until the row names its own.
    size.nominal = std::string(columns.Cell(record, Column::Nominal));
    row.material = std::string(conductor::KeyOf(settings.material));
    // With extra cells the values may stand under the wrong headings: an unquoted 11,6 splits into
    // 11 and 6 and shifts the rest.
    if (record.size() > columns.cells) {
        return std::to_string(record.size()) + " cells where the header has " +
               std::to_string(columns.cells);
    }
    // Every part is read, so that a row shows all it gives; the first problem is its reason.
    std::optional<std::string> problem;
    if (const std::string_view material = columns.Cell(record, Column::Material);
        !material.empty()) {
        if (const std::optional<conductor::Material> named = MaterialNamed(material)) {
            settings.material = *named;
            row.material = std::string(conductor::KeyOf(*named));
        } else {
            row.material = std::string(material);
            problem = "material: \"" + row.material + "\" is not cu, cu-coated or al";
        }
    }
    // Both reads run while the list is built, before the loop looks at either. A problem with the
    // material comes first, then the diameter's, then the mass's.
    for (std::optional<std::string> part :
         {ReadDiameter(record, columns, row.diameter),
          ReadCell(record, columns, Column::Mass, row.mass_kg_per_km)}) {
        if (!problem) {
            problem = std::move(part);
        }
    }
    if (problem) {
        return problem;
    }
    if (size.nominal.empty()) {
        return "no size in nominal_mm2";
    }
    settings.nominal = size.nominal;
    // Set even when the row has no diameter, which clears one that came with the options; the mass
    // is replaced only when the row gives one.
    settings.target.diameter = row.diameter;
    if (row.mass_kg_per_km) {
        settings.target.mass = conductor::ReferenceMass{*row.mass_kg_per_km, massTolerancePercent};
    }
    size.request.target_diameter = row.diameter;
    if (std::optional<std::string> invalid = conductor::SettingsError(settings)) {
        return invalid;
    }
    return conductor::PlanRequestError(size.request);
}

std::optional<std::string> FileText(const std::string& path, std::string& text) {
    if (!os::FileExists(path)) {
        return std::string(ReadProblemText(ReadStatus::NotFound));
    }
    try {
        // The budget is one byte over the limit, so that a file of exactly 1048576 bytes passes
        // and a larger one shows by its size without being read whole.
        os::ReadInPieces(
            path,
            [&text](std::string_view piece) {
                text += piece;
                return true;
            },
            kLargestCatalogue + 1);
    } catch (const std::runtime_error&) {
        return std::string(ReadProblemText(ReadStatus::CannotRead));
    }
    if (text.size() > kLargestCatalogue) {
        return "larger than " + std::to_string(kLargestCatalogue / 1024) + " KiB";
    }
    return std::nullopt;
}

// Tries the tolerance apart from the rows, with a mass of 1, so that a bad one is reported once
// against its option and not as the refusal of each row with a mass.
std::optional<std::string> ToleranceError(double massTolerancePercent) {
    conductor::Settings settings;
    settings.target.mass = conductor::ReferenceMass{1, massTolerancePercent};
    return conductor::SettingsError(settings);
}

}  // namespace

std::optional<std::string> CatalogueRequests(const std::string& path, double massTolerancePercent,
                                             const conductor::PlanRequest& options,
                                             std::vector<SizeRequest>& sizes) {
    if (std::optional<std::string> problem = ToleranceError(massTolerancePercent)) {
        return "--mass-tolerance: " + *problem;
    }
    std::string text;
    std::vector<CsvRecord> records;
    Columns columns;
    std::optional<std::string> problem = FileText(path, text);
    if (!problem) {
        problem = SplitCsv(text, records);
    }
    if (!problem && records.empty()) {
        problem = "holds no header row";
    }
    if (!problem) {
        problem = ColumnsOf(records.front(), columns);
    }
    if (problem) {
        return "--targets: " + path + ": " + *problem;
    }
    // Up to here a problem leaves sizes as the caller had them.
    sizes.clear();
    for (std::size_t index = 1; index < records.size(); ++index) {
        if (IsEmpty(records[index])) {
            continue;
        }
        // The row number counts the header as row 1 and includes empty rows: index 1 is row 2, and
        // a size after the header and one blank line is row 3.
        SizeRequest size{
            {}, options, {}, CatalogueRow{path, static_cast<long>(index) + 1, {}, {}, {}}};
        if (std::optional<std::string> refusal =
                ReadRow(records[index], columns, massTolerancePercent, size)) {
            size.refusal = std::move(*refusal);
        }
        sizes.push_back(std::move(size));
    }
    // Refused rows count too, so a catalogue of nothing but refused rows still succeeds.
    if (sizes.empty()) {
        return "--targets: " + path + ": holds no row under its header";
    }
    return std::nullopt;
}

void Recheck(std::vector<conductor::Plan>& plans, const std::optional<conductor::Target>& target,
             const conductor::Plant* plant) {
    for (conductor::Plan& plan : plans) {
        // A copy, because the assignment below replaces plan.checks, where these settings live.
        conductor::Settings settings = plan.checks.settings;
        if (target) {
            settings.target = *target;
        }
        // The dies come from the plan's own inputs, and the new result replaces the earlier checks
        // whole instead of adding to them.
        plan.checks = conductor::CheckConductor(conductor::ValidDies(conductor::InputsOf(plan)),
                                                settings, plant);
    }
}

}  // namespace cli
