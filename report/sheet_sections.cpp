/*
 * Turns the checked calculation into tables of UTF-8 text, one per section, each with column
 * positions in millimetres for the layout to place. SheetSections fixes the order and leaves out
 * what the checks don't support: without a conductor result there is no target, per-die,
 * per-layer, conductor or equation table. The section builders share no changing state; they take
 * most quantities as ready-made cells from the conductor tables under one marks setting, so a
 * figure reads the same wherever it appears. Once the pages are settled, NoteWhereTheWarningsStand
 * writes into the finished summary, which relies on the verdict being the first row after its
 * heads.
 */
#include "report/sheet_sections.h"

#include <optional>

#include "conductor/material.h"
#include "conductor/nominal_size.h"
#include "conductor/text_format.h"
#include "core/text_encoding.h"
#include "report/conductor_tables.h"
#include "report/planned_with.h"

namespace report {

namespace {

namespace cc = conductor;

using Rows = std::vector<std::vector<std::string>>;

// The most characters of body text a line of the sheet holds.
constexpr std::size_t kLineCharacters = 120;
using report::ConductorRow;
using report::DieColumn;

// The sheet writes every quantity as the checks window does.
constexpr report::Marks kMarks = report::Marks::Typeset;

// Stands in an equation for a resistivity that has no value, with the same mark the tables use for
// an empty quantity.
const std::string kNothing(report::NoValueMark(kMarks));

// The calculation's fields arrive in Windows-1252 while the sheet's own texts, with signs such as
// Ω and ², are UTF-8; field texts must pass through here before they share a row.
std::string Utf8(const std::string& windows1252) {
    return core::Windows1252ToUtf8(windows1252);
}

// The text broken at blanks into lines of at most kLineCharacters bytes (a word longer than a
// line stands alone).
std::vector<std::string> Wrapped(const std::string& text) {
    // Lengths are counted in bytes, so a line with signs such as Ω or ² breaks somewhat before 120
    // visible characters. Breaks fall at blanks alone, so a multi-byte character is never split.
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    // The bound includes text.size(), so an empty text still makes one pass and gives one empty
    // line. After the last word start becomes size + 1, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string word = text.substr(start, end - start);
        // The 1 is the blank that would join the word: a 115-byte line takes a 4-byte word (120)
        // but not a 5-byte one (121). The test for an empty line keeps an overlong first word from
        // leaving an empty line before it.
        if (!line.empty() && line.size() + 1 + word.size() > kLineCharacters) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    // The loop pushes a line only when the next word doesn't fit, so the last one is still pending
    // here; callers can count on at least one line.
    lines.push_back(line);
    return lines;
}

std::string Title(cc::CheckResult result) {
    return std::string(cc::TitleOf(result));
}

// The band of IEC 60228 Annex C the conductor's diameter was checked against, if any.
std::optional<cc::DiameterBand> AnnexCBandOf(const cc::ChecksResult& checks) {
    // Both ends must be present: a band with one end missing counts as no band, and the summary
    // then keeps the limit the check row came with.
    if (!checks.conductor || !checks.conductor->annex_c_min_mm ||
        !checks.conductor->annex_c_max_mm) {
        return std::nullopt;
    }
    return cc::DiameterBand{*checks.conductor->annex_c_min_mm, *checks.conductor->annex_c_max_mm};
}

// The verdict is placed right after the column heads, and two things depend on that: boldRows
// counts from there, and NoteWhereTheWarningsStand finds the row by headerRows. Rows added later
// must go below it.
SheetSection Summary(const SheetInput& input) {
    const cc::ChecksResult& checks = input.checks;
    SheetSection section{SectionRole::Summary,
                         "Summary of the checks",
                         {0, 50, 80, 110, 132, 152},
                         1,
                         {{"Check", "Value", "Limit", "Unit", "Margin %", "Result"},
                          {"Verdict", "", "", "", "", Title(checks.verdict)}}};
    section.boldRows = 1;
    std::vector<report::CheckCells> checkRows = report::ShownCheckRows(checks, kMarks);
    // The annex's check names its whole band as its limit, which the margin is taken to.
    const std::optional<cc::DiameterBand> annexC = AnnexCBandOf(checks);
    // The row is found by its check name, so the constant compared here must remain the name that
    // ShownCheckRows writes. The change is made before the cells are turned into plain texts.
    for (report::CheckCells& row : checkRows) {
        if (annexC && row[report::CheckColumn::Check] == cc::kAnnexCDiameterCheck) {
            row.Set(report::CheckColumn::Limit, DiameterBandText(*annexC));
        }
    }
    const Rows rows = report::AllTexts(checkRows);
    section.rows.insert(section.rows.end(), rows.begin(), rows.end());
    // Under the checks, the request that made the dies, in one line: its parts are short
    // numbers, and even the longest request stays well inside the page's width.
    if (checks.settings.plan) {
        // A row with a single cell starts at the first column and has no neighbours to collide
        // with, so the line can run across the table.
        section.rows.push_back({PlannedWithText(*checks.settings.plan, annexC)});
    }
    // The die stock and wires the plant checks were made against, by the hash of its files.
    if (input.plant) {
        const std::string name = input.plant->name.empty() ? "(no name)" : input.plant->name;
        // Name and hash are wrapped as one text because the name can be of any length; each
        // resulting line becomes a single-cell row of its own.
        for (const std::string& line :
             Wrapped("Plant: " + name + ", SHA-256 " + input.plant->sha256)) {
            section.rows.push_back({line});
        }
    }
    return section;
}

// The target beside the checks, each part with the conductor's deviation from it; nothing
// without a target.
std::optional<SheetSection> Target(const cc::ChecksResult& checks) {
    // The deviations are taken from the finished conductor, so a target alone isn't enough:
    // without a conductor result the section is left out, as it is when neither diameter nor mass
    // is targeted.
    const cc::Target& target = checks.settings.target;
    if (!checks.conductor || (!target.diameter && !target.mass)) {
        return std::nullopt;
    }
    const report::ConductorCells made = report::ConductorValues(*checks.conductor, kMarks);
    SheetSection section{SectionRole::Kept,
                         "Target",
                         {0, 30, 76, 106, 136},
                         1,
                         {{"", "Target", "", "Deviation", ""}}};
    // The third cell is left empty, as in the heads, so that the deviation stands at 106 mm and
    // its percentage at 136 mm, with room for the longer mass text before them.
    if (target.diameter) {
        section.rows.push_back({"Diameter", made[ConductorRow::TargetDiameter] + " mm", "",
                                made[ConductorRow::DiameterDeviation] + " mm",
                                made[ConductorRow::DiameterDeviationPercent] + " %"});
    }
    // The tolerance is read from the settings, not from the conductor's cells, and is already a
    // percentage, so it is written without scaling.
    if (target.mass) {
        section.rows.push_back({"Mass",
                                made[ConductorRow::TargetMass] + " kg/km ± " +
                                    cc::Shortest(target.mass->tolerance_percent) + " %",
                                "", made[ConductorRow::MassDeviation] + " kg/km",
                                made[ConductorRow::MassDeviationPercent] + " %"});
    }
    return section;
}

// Shows the window's own texts, converted but not recalculated or reformatted, so these figures
// can be compared with the calculation window directly. This table is made even when the checks
// gave no conductor.
SheetSection Inputs(const SheetInput& input) {
    SheetSection section{SectionRole::Kept,
                         "Inputs and the calculation window's results",
                         {0, 14, 36, 58, 78, 104, 130, 152},
                         2,
                         {{"Die", "Bore", "Wire", "Wires", "Wire area", "Bore area", "CR", "DCR"},
                          {"", "mm", "mm", "", "mm²", "mm²", "", ""}}};
    // The count comes from the input and is capped at kDieCount so that it can't index past the
    // table of die fields. Dies are numbered from 1 on the sheet, from 0 in the table.
    for (int die = 0; die < input.dieCount && die < core::kDieCount; ++die) {
        const core::DieFields& fields = core::kDieFields[die];
        // A negative index means that the die has no such field; its cell stays blank, which keeps
        // the later cells under their heads.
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

// Joins the limits that are set with commas: fill_min 0.5 and fill_max 0.75 give "fill ≥ 50 %,
// fill ≤ 75 %". With none set the text is "none", so the cell is never blank.
std::string Limits(const cc::PlantLimits& limits) {
    std::string text;
    const auto add = [&text](const std::string& part) {
        text += (text.empty() ? "" : ", ") + part;
    };
    // The fill limits are held as fractions and multiplied by 100 here; the diameter reduction
    // below is already in percent and must not be.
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

// Without column heads, each row holds up to three pairs of label and value. Pairs that aren't
// needed are filled with empty cells.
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
    // The description has the row to itself and no cells after it, since its length is the user's
    // choice.
    if (!settings.description.empty()) {
        section.rows.push_back({"Description", settings.description});
    }
    return section;
}

// The order must match the heads, units and column positions in DieGeometry, eleven of each. The
// cells are picked by this list, so a column added or moved here alone would put values under the
// wrong head.
constexpr DieColumn kGeometryColumns[] = {
    DieColumn::Die,           DieColumn::WiresJoining, DieColumn::WiresTotal,
    DieColumn::StrandIn,      DieColumn::Bore,         DieColumn::DiameterReduction,
    DieColumn::TouchesStrand, DieColumn::StrandOut,    DieColumn::LayerMostWires,
    DieColumn::LayerCoverage, DieColumn::CoreNeeded,
};

// The same pairing holds between these nine columns and the lists in DieAreas. The die number is
// repeated because the two tables stand apart on the sheet.
constexpr DieColumn kAreaColumns[] = {
    DieColumn::Die,
    DieColumn::AreaIn,
    DieColumn::AreaOut,
    DieColumn::BoreArea,
    DieColumn::Ratio,
    DieColumn::Fill,
    DieColumn::PassElongation,
    DieColumn::AreaReduction,
    DieColumn::CoreElongation,
};

SheetSection DieGeometry(const std::vector<report::DieCells>& dies) {
    SheetSection section{SectionRole::Kept,
                         "Per die: strand and bore",
                         {0, 12, 28, 44, 62, 80, 96, 114, 134, 152, 170},
                         2,
                         {{"Die", "Joining", "Total", "Strand in", "Bore", "DR", "Touches",
                           "Strand out", "Layer max", "Coverage", "Core need"},
                          {"", "wires", "wires", "mm", "mm", "%", "", "mm", "wires", "%", "mm"}}};
    const Rows rows = report::Picked<DieColumn>(dies, kGeometryColumns);
    section.rows.insert(section.rows.end(), rows.begin(), rows.end());
    return section;
}

SheetSection DieAreas(const std::vector<report::DieCells>& dies) {
    SheetSection section{SectionRole::Kept,
                         "Per die: areas and elongation",
                         {0, 12, 32, 52, 74, 92, 110, 132, 154},
                         2,
                         {{"Die", "Area in", "Area out", "Bore area", "CR", "Fill", "Elongation",
                           "Area reduction", "Cumulative"},
                          {"", "mm²", "mm²", "mm²", "", "%", "%", "%", "elongation %"}}};
    const Rows rows = report::Picked<DieColumn>(dies, kAreaColumns);
    section.rows.insert(section.rows.end(), rows.begin(), rows.end());
    return section;
}

// The cells are taken in the order LayerRows gives them, with no list of columns to pick by, so
// the five heads here have to follow that order.
SheetSection Layers(const cc::ChecksResult& checks) {
    SheetSection section{SectionRole::Kept,
                         "Per layer, after the last die",
                         {0, 28, 48, 72, 96},
                         2,
                         {{"Joined at die", "Wires", "Wire in", "Wire out", "Cumulative"},
                          {"", "", "mm", "mm", "elongation %"}}};
    const Rows rows = report::AllTexts(report::LayerRows(checks, kMarks));
    section.rows.insert(section.rows.end(), rows.begin(), rows.end());
    return section;
}

// Three pairs of label and value to a row, with units in the labels. The values are the same cells
// that Equations writes into its formulas, so a reader can follow a result from one table to the
// other.
SheetSection Conductor(const cc::ConductorResult& conductor) {
    SheetSection section{SectionRole::Kept, "Finished conductor", {0, 34, 62, 96, 124, 158}, 0, {}};
    const report::ConductorCells made = report::ConductorValues(conductor, kMarks);
    using Row = ConductorRow;
    section.rows = {
        {"Diameter mm", made[Row::Diameter], "Area mm²", made[Row::Area], "Wires",
         made[Row::Wires]},
        {"Construction", made[Row::Construction], "Compacted", made[Row::Compacted], "Fill %",
         made[Row::Fill]},
        {"R20 Ω/km", made[Row::R20], "R20 max Ω/km", made[Row::R20Max], "Margin %",
         made[Row::ResistanceMargin]},
        {"Nominal size", made.Holds(Row::NominalSize) ? made[Row::NominalSize] : "none met",
         "Least wires", made[Row::LeastWires], "Mass kg/km", made[Row::Mass]},
        {"A_min mm²", made[Row::LeastMetal], "Spare area mm²", made[Row::SpareMetal],
         "Spare mass kg/km", made[Row::SpareMass]},
    };
    // The cost and measured rows appear only when their values exist, so a sheet without prices or
    // a measurement carries no empty lines for them.
    if (conductor.cost_per_km) {
        section.rows.push_back(
            {"Cost " + report::CostUnit(conductor), made[Row::CostPerKm], "", "", "", ""});
    }
    if (conductor.r20_measured_ohm_per_km) {
        section.rows.push_back({"Measured R20 Ω/km", made[Row::MeasuredR20], "Measured area mm²",
                                made[Row::MeasuredMetal], "Beyond model %",
                                made[Row::ElongationBeyondModel]});
    }
    return section;
}

// The result is null without a conductor, without a nominal size met, when the size isn't found,
// or when the size found has no IEC row. Callers must allow for null. The pointer is copied out of
// the local optional and doesn't point into it.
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
    // Plain copper leaves the switch and takes the return below, which also gives the function a
    // result for any value outside the cases.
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

// Requires checks.conductor, which is dereferenced without a test; SheetSections calls this under
// that condition. Each row is an equation with the sheet's numbers filled in and, at 150 mm, its
// source or an empty cell.
SheetSection Equations(const cc::ChecksResult& checks) {
    SheetSection section{SectionRole::Equations, "Equations", {0, 150}, 0, {}};
    const cc::ConductorResult& conductor = *checks.conductor;
    const cc::Settings& settings = checks.settings;
    const report::ConductorCells made = report::ConductorValues(conductor, kMarks);
    const std::string k = cc::Shortest(settings.k);
    const std::string& area = made[ConductorRow::Area];
    // The row may be null here; the resistivity is then looked up from the material alone and may
    // be missing, in which case the equations show the no-value mark.
    const std::optional<double> rho = cc::Resistivity20(settings.material, RowUsed(checks));
    const std::string rhoText = rho ? cc::Shortest(*rho) : kNothing;
    const std::string& r20 = made[ConductorRow::R20];
    const std::string& r20Max = made[ConductorRow::R20Max];
    const std::string& areaMin = made[ConductorRow::LeastMetal];
    // The result shown is the conductor's own cell, not one recomputed from the printed figures,
    // so a reader who works through the rounded numbers can get a slightly different last digit.
    if (conductor.r20_ohm_per_km) {
        section.rows.push_back({"R20 = ρ20 · k / A = " + rhoText + " Ω·mm²/km × " + k + " / " +
                                    area + " mm² = " + r20 + " Ω/km",
                                ResistivitySource(settings.material)});
    }
    // No conversion factor is needed: 1 mm² over 1 km is 1000 cm³, so mm² times g/cm³ gives kg/km.
    // For example, 10 mm² at 2.7 g/cm³ with k = 1.02 gives 27.54 kg/km.
    section.rows.push_back({"m = A · δ · k = " + area + " mm² × " +
                                cc::Shortest(cc::Density(settings.material)) + " g/cm³ × " + k +
                                " = " + made[ConductorRow::Mass] + " kg/km",
                            ""});
    // The least area has two possible origins, and the order decides which is shown: a largest
    // resistance comes first, and only without one is it 98 % of the nominal area, such as 49 mm²
    // for 50 mm². With neither, no row is written.
    if (conductor.area_min_mm2 && conductor.r20_max_ohm_per_km) {
        section.rows.push_back({"A_min = ρ20 · k / R20,max = " + rhoText + " × " + k + " / " +
                                    r20Max + " = " + areaMin + " mm²",
                                kTable2});
    } else if (conductor.area_min_mm2 && conductor.nominal) {
        section.rows.push_back({"A_min = 0.98 · A_nominal = 0.98 × " +
                                    made[ConductorRow::NominalArea] + " = " + areaMin + " mm²",
                                "ASTM B496"});
    }
    // The margin is relative to the limit: 0.38 Ω/km against a largest 0.4 Ω/km gives 5 %. It
    // turns negative when the resistance exceeds the limit.
    if (conductor.resistance_margin_percent) {
        section.rows.push_back({"Margin = (R20,max − R20) / R20,max × 100 = (" + r20Max + " − " +
                                    r20 + ") / " + r20Max +
                                    " × 100 = " + made[ConductorRow::ResistanceMargin] + " %",
                                kTable2});
    }
    if (conductor.spare_area_mm2) {
        section.rows.push_back({"ΔA = A − A_min = " + area + " − " + areaMin + " = " +
                                    made[ConductorRow::SpareMetal] + " mm²",
                                ""});
    }
    if (settings.measured && conductor.r20_measured_ohm_per_km) {
        // The formula's text is chosen here while its number comes from TemperatureFactor, so the
        // two must be kept in step. Both formulas give 1 at 20 °C; at 30 °C the aluminium one is
        // 248 / 258 = 0.96124. Coated copper takes the copper form.
        const bool aluminium = settings.material == cc::Material::Aluminium;
        const std::string factor = aluminium ? "248 / (228 + t)" : "254.5 / (234.5 + t)";
        section.rows.push_back(
            {"R20 = R_t · " + factor + " = " + cc::Shortest(settings.measured->ohm_per_km) + " × " +
                 cc::Fixed(cc::TemperatureFactor(settings.material, settings.measured->celsius),
                           5) +
                 " = " + made[ConductorRow::MeasuredR20] + " Ω/km",
             kAnnexB});
    }
    return section;
}

// Gives one bullet to a warning, however many lines it wraps into; the further lines are indented
// by blanks instead. The prefix is added after wrapping, so it comes on top of the 120 bytes.
SheetSection Warnings(const cc::ChecksResult& checks) {
    SheetSection section{SectionRole::Warnings, "Warnings", {0}, 0, {}};
    for (const std::string& warning : checks.warnings) {
        bool first = true;
        for (const std::string& line : Wrapped(warning)) {
            section.rows.push_back({(first ? "• " : "   ") + line});
            first = false;
        }
    }
    // An explicit entry shows that the checks raised nothing, where a bare heading could be taken
    // for lost text.
    if (section.rows.empty()) {
        section.rows.push_back({"None."});
    }
    return section;
}

// The IEC 60228 entry is fixed, the resistivity standard follows the material, with both kinds of
// copper sharing one, and the rest depends on the standard chosen and on whether a table row was
// found.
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
    // Names the very row that Equations passes to Resistivity20, since both get it from RowUsed;
    // the line is left out when there is none.
    if (const cc::Iec60228Row* row = RowUsed(checks)) {
        for (const std::string& line :
             Wrapped("Table row used: " + std::string(row->nominal) +
                     " mm², data source: " + std::string(row->source) + ".")) {
            section.rows.push_back({line});
        }
    }
    return section;
}

// Ties the printed sheet to its inputs. The mark for an unsaved calculation warns that the hash
// may match no file on disk, and an empty settings hash is written as "none".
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

// The order of the pushes is the order on the sheet. Inputs, settings, warnings, references and
// traceability are added whatever the checks gave, so even a calculation without a conductor
// result yields a usable sheet.
std::vector<SheetSection> SheetSections(const SheetInput& input) {
    const cc::ChecksResult& checks = input.checks;
    std::vector<SheetSection> sections = {Summary(input)};
    if (std::optional<SheetSection> target = Target(checks)) {
        sections.push_back(std::move(*target));
    }
    sections.push_back(Inputs(input));
    sections.push_back(Settings(checks.settings));
    if (checks.conductor) {
        // The die rows are worked out once and shared by the two per-die tables, which pick
        // different columns from them.
        const std::vector<report::DieCells> dies = report::DieRows(checks, kMarks);
        sections.push_back(DieGeometry(dies));
        sections.push_back(DieAreas(dies));
        sections.push_back(Layers(checks));
        sections.push_back(Conductor(*checks.conductor));
        sections.push_back(Equations(checks));
    }
    sections.push_back(Warnings(checks));
    // This depends on the dies and not on the conductor, so the drawings can be present without
    // the tables above. The section carries just a role and a heading.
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
    // Call this after the layout has decided where the warnings begin. It overwrites the cell, so
    // a repeated call replaces the earlier note; sections of other roles are left alone.
    for (SheetSection& section : sections) {
        if (section.role == SectionRole::Summary) {
            // One warning starting on the second sheet reads "1 warning: sheet 2". With none, the
            // sheet number is ignored.
            const std::string count =
                std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings");
            // The verdict's row has no value of its own; the note stands in that column.
            section.rows[section.headerRows][1] =
                warnings == 0 ? "no warnings" : count + ": sheet " + std::to_string(sheet);
        }
    }
}

}  // namespace report
