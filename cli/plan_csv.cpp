/*
 * Turns planned sizes into CSV text: one row per size, with its best plan or, when it has none,
 * blank cells and the reason. SizesCsv builds the header first, and the header's width decides how
 * many blanks a size without a plan gets. The cells from BestPlanCells and PlantCells must
 * therefore match the header names in number and order. For a catalogue, TargetCellsOf fills the
 * target columns whether or not a plan was found.
 */
#include "cli/plan_csv.h"

#include <algorithm>

#include "cli/conductor_report.h"
#include "cli/csv_writer.h"
#include "conductor/text_format.h"
#include "report/plan_texts.h"

namespace cli {
namespace {

constexpr char kSeparator = ',';
constexpr char kDecimalPoint = '.';

std::vector<std::string> BestPlanCells(const conductor::Plan& plan) {
    const report::PlanTexts texts = report::PlanTextsOf(plan, report::Marks::Ascii, "/");
    std::vector<std::string> wireSizes;
    for (const std::string& wire : texts.wires) {
        // Compared as printed text and kept in the order first met: wires 2.60, 2.50, 2.60 give
        // "2.60 2.50".
        if (std::find(wireSizes.begin(), wireSizes.end(), wire) == wireSizes.end()) {
            wireSizes.push_back(wire);
        }
    }
    // Without a conductor, its count and construction become empty cells, so the row still has its
    // ten plan cells.
    const std::optional<conductor::ConductorResult>& conductor = plan.checks.conductor;
    return {conductor ? std::to_string(conductor->wires) : "",
            conductor ? conductor->construction : "",
            report::Joined(wireSizes, " "),
            report::Joined(texts.bores, " "),
            texts.diameter,
            texts.mass,
            texts.r20,
            texts.margin,
            report::Joined(texts.fills, " "),
            report::Joined(plan.checks.warnings, "; ")};
}

// The cells a plant adds: the cost of the metal per km, its currency and the new tooling needed.
std::vector<std::string> PlantCells(const conductor::Plan& plan) {
    const std::optional<conductor::ConductorResult>& made = plan.checks.conductor;
    return {made && made->cost_per_km ? conductor::Fixed(*made->cost_per_km, 2) : std::string(),
            made && made->currency ? *made->currency : std::string(),
            report::Joined(plan.needs, "; ")};
}

// The target's cells of a catalogue's row: its best plan's, or the row's own without a plan.
std::vector<std::string> TargetCellsOf(const SizePlans& size) {
    if (!size.result.plans.empty() && size.result.plans.front().checks.conductor) {
        return TargetCells(*size.result.plans.front().checks.conductor);
    }
    // With no plan to read from, an otherwise blank result carries the row's target alone; its
    // deviations stay unset, as nothing was made to compare.
    conductor::ConductorResult asked{};
    if (const std::optional<conductor::DiameterBand>& band = size.catalogue->diameter) {
        asked.target_diameter_min_mm = band->min_mm;
        asked.target_diameter_max_mm = band->max_mm;
    }
    asked.target_mass_kg_per_km = size.catalogue->mass_kg_per_km;
    return TargetCells(asked);
}

}  // namespace

std::string SizesCsv(const std::vector<SizePlans>& sizes, bool plant) {
    // The first size speaks for all: the rows below dereference each size's catalogue, so either
    // every size has one or none has.
    const bool catalogue = !sizes.empty() && sizes.front().catalogue;
    std::vector<std::string> header = {"nominal",  "wires",       "construction", "wire sizes mm",
                                       "bores mm", "diameter mm", "mass kg/km",   "R20 Ω/km",
                                       "margin %", "fill %",      "warnings"};
    if (plant) {
        header.insert(header.end(), {"cost per km", "currency", "needs"});
    }
    // All columns but the nominal: 10, or 13 with a plant. Counted before the catalogue's columns
    // go in, because those are filled even for a size without a plan.
    const std::size_t planCells = header.size() - 1;
    if (catalogue) {
        header.insert(header.begin(), "row");
        // Position 2 is counted after "row" went in front, giving row, nominal, material; the
        // cells below are built in the same order.
        header.insert(header.begin() + 2, "material");
        const std::vector<std::string> target = TargetHeading();
        header.insert(header.end(), target.begin(), target.end());
    }
    header.emplace_back("reason");
    std::string text = CsvRow(header, kSeparator);
    for (const SizePlans& size : sizes) {
        std::vector<std::string> cells = {size.nominal};
        if (catalogue) {
            cells.insert(cells.begin(), std::to_string(size.catalogue->row));
            cells.push_back(size.catalogue->material);
        }
        if (size.result.plans.empty()) {
            cells.resize(cells.size() + planCells);
        } else {
            const std::vector<std::string> plan = BestPlanCells(size.result.plans.front());
            cells.insert(cells.end(), plan.begin(), plan.end());
            if (plant) {
                const std::vector<std::string> added = PlantCells(size.result.plans.front());
                cells.insert(cells.end(), added.begin(), added.end());
            }
        }
        if (catalogue) {
            const std::vector<std::string> target = TargetCellsOf(size);
            cells.insert(cells.end(), target.begin(), target.end());
        }
        cells.push_back(size.result.plans.empty() ? size.result.reason : std::string());
        // Done on the finished row, just before CsvRow, so that it also covers the material and
        // reason, which can carry a catalogue's text.
        for (std::string& cell : cells) {
            cell = FormulaSafeCell(cell, kDecimalPoint);
        }
        text += CsvRow(cells, kSeparator);
    }
    return text;
}

}  // namespace cli
