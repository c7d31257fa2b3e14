#include "report/sheet_sections.h"

#include <optional>

#include "report/check_shape.h"
#include "conductor/material.h"
#include "conductor/nominal_size.h"
#include "conductor/text_format.h"
#include "core/text_encoding.h"

namespace ui {

namespace {

namespace cc = conductor;

using Rows = std::vector<std::vector<std::string>>;

// The most characters of body text a line of the sheet holds.
constexpr std::size_t kLineCharacters = 120;
using cc::Quantity;

const std::string kNothing(cc::NoValueMark(cc::Marks::Typeset));

// A quantity in its shape, with the sheet's marks, as the checks window shows it.
std::string Value(Quantity quantity, const std::optional<double>& value, bool approximate = false) {
    return cc::Shaped(quantity, value, cc::Marks::Typeset, approximate);
}

std::string YesNo(const std::optional<bool>& value) {
    return value ? (*value ? "yes" : "no") : kNothing;
}

std::string Utf8(const std::string& windows1252) {
    return core::Windows1252ToUtf8(windows1252);
}

// The text broken at blanks into lines of at most kLineCharacters bytes (a word longer than a
// line stands alone).
std::vector<std::string> Wrapped(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string word = text.substr(start, end - start);
        if (!line.empty() && line.size() + 1 + word.size() > kLineCharacters) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    lines.push_back(line);
    return lines;
}

std::string Title(cc::CheckResult result) {
    return std::string(cc::TitleOf(result));
}

SheetSection Summary(const cc::ChecksResult& checks) {
    SheetSection section{SectionRole::Summary,
                         "Summary of the checks",
                         {0, 50, 80, 110, 132, 152},
                         1,
                         {{"Check", "Value", "Limit", "Unit", "Margin %", "Result"},
                          {"Verdict", "", "", "", "", Title(checks.verdict)}}};
    section.boldRows = 1;
    // Shown as the checks window and crcalc show them.
    for (const cc::Check& check : checks.checks) {
        const Quantity quantity = cc::QuantityOfCheck(check.name);
        section.rows.push_back(
            {check.name, Value(quantity, check.value), Value(quantity, check.limit),
             std::string(cc::ShapeOf(quantity).unit), Value(Quantity::Margin, check.margin_percent),
             Title(check.result)});
    }
    return section;
}

SheetSection Inputs(const SheetInput& input) {
    SheetSection section{SectionRole::Kept,
                         "Inputs and the calculation window's results",
                         {0, 14, 36, 58, 78, 104, 130, 152},
                         2,
                         {{"Die", "Bore", "Wire", "Wires", "Wire area", "Bore area", "CR", "DCR"},
                          {"", "mm", "mm", "", "mm²", "mm²", "", ""}}};
    for (int die = 0; die < input.dieCount && die < core::kDieCount; ++die) {
        const core::DieFields& fields = core::kDieFields[die];
        const auto text = [&](int field) {
            return field < 0 ? std::string() : Utf8(input.fields[field]);
        };
        section.rows.push_back({std::to_string(die + 1), text(fields.bore), text(fields.wire),
                                text(fields.count), text(fields.wireArea), text(fields.boreArea),
                                text(fields.ratio), text(fields.differential)});
    }
    return section;
}

std::string Measured(const cc::Settings& settings) {
    if (!settings.measured) {
        return "none";
    }
    return cc::Shortest(settings.measured->ohm_per_km) + " Ω/km at " +
           cc::Shortest(settings.measured->celsius) + " °C";
}

std::string Limits(const cc::PlantLimits& limits) {
    std::string text;
    const auto add = [&text](const std::string& part) {
        text += (text.empty() ? "" : ", ") + part;
    };
    if (limits.fill_min) {
        add("fill ≥ " + cc::Shortest(*limits.fill_min * 100) + " %");
    }
    if (limits.fill_max) {
        add("fill ≤ " + cc::Shortest(*limits.fill_max * 100) + " %");
    }
    if (limits.diameter_reduction_max_percent) {
        add("diameter reduction ≤ " + cc::Shortest(*limits.diameter_reduction_max_percent) + " %");
    }
    return text.empty() ? "none" : text;
}

SheetSection Settings(const cc::Settings& settings) {
    SheetSection section{
        SectionRole::Kept, "Conductor settings", {0, 30, 76, 106, 136, 162}, 0, {}};
    section.rows = {
        {"Standard", std::string(cc::TitleOf(settings.standard)), "Material",
         std::string(cc::TitleOf(settings.material)), "Nominal size", settings.nominal},
        {"Stranding factor k", cc::Shortest(settings.k), "Compaction",
         std::string(cc::TitleOf(settings.compaction)), "", ""},
        {"Measured", Measured(settings), "Plant limits", Limits(settings.limits), "", ""},
    };
    if (!settings.description.empty()) {
        section.rows.push_back({"Description", settings.description});
    }
    return section;
}

SheetSection DieGeometry(const cc::ChecksResult& checks) {
    SheetSection section{SectionRole::Kept,
                         "Per die: strand and bore",
                         {0, 12, 28, 44, 62, 80, 96, 114, 134, 152, 170},
                         2,
                         {{"Die", "Joining", "Total", "Strand in", "Bore", "DR", "Touches",
                           "Strand out", "Layer max", "Coverage", "Core need"},
                          {"", "wires", "wires", "mm", "mm", "%", "", "mm", "wires", "%", "mm"}}};
    for (const cc::DieResult& die : checks.dies) {
        const bool approximate = die.strand_approximate;
        section.rows.push_back(
            {std::to_string(die.die), std::to_string(die.wires_joining),
             std::to_string(die.wires_total),
             Value(Quantity::Diameter, die.strand_diameter_in_mm, approximate),
             Value(Quantity::Diameter, die.bore_diameter_mm),
             Value(Quantity::Reduction, die.diameter_reduction_percent, approximate),
             YesNo(die.touches_strand),
             Value(Quantity::Diameter, die.strand_diameter_out_mm, approximate),
             Value(Quantity::Wires, die.layer_max_wires, approximate),
             Value(Quantity::Coverage, die.layer_coverage_percent, approximate),
             Value(Quantity::Diameter, die.layer_core_needed_mm)});
    }
    return section;
}

SheetSection DieAreas(const cc::ChecksResult& checks) {
    SheetSection section{SectionRole::Kept,
                         "Per die: areas and elongation",
                         {0, 12, 32, 52, 74, 92, 110, 132, 154},
                         2,
                         {{"Die", "Area in", "Area out", "Bore area", "CR", "Fill", "Elongation",
                           "Area reduction", "Cumulative"},
                          {"", "mm²", "mm²", "mm²", "", "%", "%", "%", "elongation %"}}};
    for (const cc::DieResult& die : checks.dies) {
        section.rows.push_back(
            {std::to_string(die.die), Value(Quantity::Area, die.area_in_mm2),
             Value(Quantity::Area, die.area_out_mm2), Value(Quantity::Area, die.bore_area_mm2),
             Value(Quantity::Ratio, die.cr), Value(Quantity::Fill, die.fill_percent),
             Value(Quantity::Elongation, die.pass_elongation_percent),
             Value(Quantity::Reduction, die.area_reduction_percent),
             Value(Quantity::Elongation, die.cumulative_elongation_percent)});
    }
    return section;
}

SheetSection Layers(const cc::ChecksResult& checks) {
    SheetSection section{SectionRole::Kept,
                         "Per layer, after the last die",
                         {0, 28, 48, 72, 96},
                         2,
                         {{"Joined at die", "Wires", "Wire in", "Wire out", "Cumulative"},
                          {"", "", "mm", "mm", "elongation %"}}};
    for (const cc::LayerResult& layer : checks.layers) {
        section.rows.push_back({std::to_string(layer.die), std::to_string(layer.wires),
                                Value(Quantity::Diameter, layer.wire_diameter_in_mm),
                                Value(Quantity::Diameter, layer.wire_diameter_out_mm),
                                Value(Quantity::Elongation, layer.cumulative_elongation_percent)});
    }
    return section;
}

SheetSection Conductor(const cc::ConductorResult& conductor) {
    SheetSection section{SectionRole::Kept, "Finished conductor", {0, 34, 62, 96, 124, 158}, 0, {}};
    const bool near = conductor.diameter_approximate;
    section.rows = {
        {"Diameter mm", Value(Quantity::Diameter, conductor.diameter_mm, near), "Area mm²",
         Value(Quantity::Area, conductor.area_mm2), "Wires", std::to_string(conductor.wires)},
        {"Construction", conductor.construction, "Compacted", conductor.compacted ? "yes" : "no",
         "Fill %", Value(Quantity::Fill, conductor.fill_percent, near)},
        {"R20 Ω/km", Value(Quantity::Resistance, conductor.r20_ohm_per_km), "R20 max Ω/km",
         Value(Quantity::Resistance, conductor.r20_max_ohm_per_km), "Margin %",
         Value(Quantity::Margin, conductor.resistance_margin_percent)},
        {"Nominal size", conductor.nominal_size.value_or("none met"), "Least wires",
         cc::WireCountText(conductor.min_wires), "Mass kg/km",
         Value(Quantity::Mass, conductor.mass_kg_per_km)},
        {"A_min mm²", Value(Quantity::Area, conductor.area_min_mm2), "Spare area mm²",
         Value(Quantity::Area, conductor.spare_area_mm2), "Spare mass kg/km",
         Value(Quantity::Mass, conductor.spare_mass_kg_per_km)},
    };
    if (conductor.r20_measured_ohm_per_km) {
        section.rows.push_back(
            {"Measured R20 Ω/km", Value(Quantity::Resistance, conductor.r20_measured_ohm_per_km),
             "Measured area mm²", Value(Quantity::Area, conductor.area_measured_mm2),
             "Beyond model %",
             Value(Quantity::Elongation, conductor.elongation_beyond_model_percent)});
    }
    return section;
}

const cc::Iec60228Row* RowUsed(const cc::ChecksResult& checks) {
    if (!checks.conductor || !checks.conductor->nominal_size) {
        return nullptr;
    }
    const std::optional<cc::NominalSize> size = cc::FindNominalSize(
        checks.settings.standard, checks.settings.material, *checks.conductor->nominal_size);
    return size ? size->iec : nullptr;
}

constexpr const char* kAnnexB = "IEC 60228 Annex B";
constexpr const char* kTable2 = "IEC 60228 Table 2";

// Where the sheet's ρ20 of the material comes from: coated copper's is plain copper's times the
// table's ratio of their largest resistances.
std::string ResistivitySource(cc::Material material) {
    switch (material) {
        case cc::Material::Aluminium:
            return "ρ20 IEC 60889";
        case cc::Material::CopperCoated:
            return "ρ20 IEC 60028, " + std::string(kTable2);
        case cc::Material::Copper:
            break;
    }
    return "ρ20 IEC 60028";
}

SheetSection Equations(const cc::ChecksResult& checks) {
    SheetSection section{SectionRole::Equations, "Equations", {0, 150}, 0, {}};
    const cc::ConductorResult& conductor = *checks.conductor;
    const cc::Settings& settings = checks.settings;
    const std::string k = cc::Shortest(settings.k);
    const std::string area = Value(Quantity::Area, conductor.area_mm2);
    const std::optional<double> rho = cc::Resistivity20(settings.material, RowUsed(checks));
    const std::string rhoText = rho ? cc::Shortest(*rho) : kNothing;
    const std::string r20 = Value(Quantity::Resistance, conductor.r20_ohm_per_km);
    const std::string r20Max = Value(Quantity::Resistance, conductor.r20_max_ohm_per_km);
    const std::string areaMin = Value(Quantity::Area, conductor.area_min_mm2);
    if (conductor.r20_ohm_per_km) {
        section.rows.push_back({"R20 = ρ20 · k / A = " + rhoText + " Ω·mm²/km × " + k + " / " +
                                    area + " mm² = " + r20 + " Ω/km",
                                ResistivitySource(settings.material)});
    }
    section.rows.push_back({"m = A · δ · k = " + area + " mm² × " +
                                cc::Shortest(cc::Density(settings.material)) + " g/cm³ × " + k +
                                " = " + Value(Quantity::Mass, conductor.mass_kg_per_km) + " kg/km",
                            ""});
    if (conductor.area_min_mm2 && conductor.r20_max_ohm_per_km) {
        section.rows.push_back({"A_min = ρ20 · k / R20,max = " + rhoText + " × " + k + " / " +
                                    r20Max + " = " + areaMin + " mm²",
                                kTable2});
    } else if (conductor.area_min_mm2 && conductor.nominal) {
        section.rows.push_back({"A_min = 0.98 · A_nominal = 0.98 × " +
                                    Value(Quantity::Area, conductor.nominal) + " = " + areaMin +
                                    " mm²",
                                "ASTM B496"});
    }
    if (conductor.resistance_margin_percent) {
        section.rows.push_back(
            {"Margin = (R20,max − R20) / R20,max × 100 = (" + r20Max + " − " + r20 + ") / " +
                 r20Max +
                 " × 100 = " + Value(Quantity::Margin, conductor.resistance_margin_percent) + " %",
             kTable2});
    }
    if (conductor.spare_area_mm2) {
        section.rows.push_back({"ΔA = A − A_min = " + area + " − " + areaMin + " = " +
                                    Value(Quantity::Area, conductor.spare_area_mm2) + " mm²",
                                ""});
    }
    if (settings.measured && conductor.r20_measured_ohm_per_km) {
        const bool aluminium = settings.material == cc::Material::Aluminium;
        const std::string factor = aluminium ? "248 / (228 + t)" : "254.5 / (234.5 + t)";
        section.rows.push_back(
            {"R20 = R_t · " + factor + " = " + cc::Shortest(settings.measured->ohm_per_km) + " × " +
                 cc::Fixed(cc::TemperatureFactor(settings.material, settings.measured->celsius),
                           5) +
                 " = " + Value(Quantity::Resistance, conductor.r20_measured_ohm_per_km) + " Ω/km",
             kAnnexB});
    }
    return section;
}

SheetSection Warnings(const cc::ChecksResult& checks) {
    SheetSection section{SectionRole::Warnings, "Warnings", {0}, 0, {}};
    for (const std::string& warning : checks.warnings) {
        bool first = true;
        for (const std::string& line : Wrapped(warning)) {
            section.rows.push_back({(first ? "• " : "   ") + line});
            first = false;
        }
    }
    if (section.rows.empty()) {
        section.rows.push_back({"None."});
    }
    return section;
}

SheetSection References(const cc::ChecksResult& checks) {
    SheetSection section{SectionRole::References,
                         "References",
                         {0},
                         0,
                         {{"IEC 60228:2004, Conductors of insulated cables: Table 2 (class 2 "
                           "stranded conductors) and Annex B (temperature correction)."},
                          {checks.settings.material == cc::Material::Aluminium
                               ? "IEC 60889, Hard-drawn aluminium wire: ρ20 of aluminium, "
                                 "0.028264 Ω·mm²/m at 20 °C."
                               : "IEC 60028, International standard of resistance for copper: "
                                 "ρ20 of annealed copper."}}};
    if (checks.settings.standard == cc::Standard::AstmB496) {
        section.rows.push_back(
            {"ASTM B496, Compact round concentric-lay-stranded copper "
             "conductors."});
    }
    if (const cc::Iec60228Row* row = RowUsed(checks)) {
        for (const std::string& line :
             Wrapped("Table row used: " + std::string(row->nominal) +
                     " mm², data source: " + std::string(row->source) + ".")) {
            section.rows.push_back({line});
        }
    }
    return section;
}

SheetSection Traceability(const SheetInput& input) {
    const std::string calculation =
        input.calculationHash + (input.calculationSaved ? "" : " (not saved)");
    return {SectionRole::Kept,
            "Traceability",
            {0, 44},
            0,
            {{"Calculation SHA-256", calculation},
             {"Settings file SHA-256", input.settingsHash.empty() ? "none" : input.settingsHash},
             {"Program", "Compacting Ratio " + input.version}}};
}

}  // namespace

std::vector<SheetSection> SheetSections(const SheetInput& input) {
    const cc::ChecksResult& checks = input.checks;
    std::vector<SheetSection> sections = {Summary(checks), Inputs(input),
                                          Settings(checks.settings)};
    if (checks.conductor) {
        sections.push_back(DieGeometry(checks));
        sections.push_back(DieAreas(checks));
        sections.push_back(Layers(checks));
        sections.push_back(Conductor(*checks.conductor));
        sections.push_back(Equations(checks));
    }
    sections.push_back(Warnings(checks));
    if (!checks.dies.empty()) {
        sections.push_back({SectionRole::CrossSections,
                            "Cross-section of the entry strand and the bore, per die",
                            {},
                            0,
                            {}});
    }
    sections.push_back(References(checks));
    sections.push_back(Traceability(input));
    return sections;
}

void NoteWhereTheWarningsStand(std::vector<SheetSection>& sections, std::size_t warnings,
                               int sheet) {
    for (SheetSection& section : sections) {
        if (section.role == SectionRole::Summary) {
            const std::string count =
                std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings");
            // The verdict's row has no value of its own; the note stands in that column.
            section.rows[section.headerRows][1] =
                warnings == 0 ? "no warnings" : count + ": sheet " + std::to_string(sheet);
        }
    }
}

}  // namespace ui
