#include "cli/plan_csv.h"

#include <algorithm>

#include "cli/csv_writer.h"
#include "report/plan_texts.h"

namespace cli {
namespace {

constexpr char kSeparator = ',';
constexpr char kDecimalPoint = '.';

std::vector<std::string> BestPlanCells(const conductor::Plan& plan) {
    const report::PlanTexts texts = report::PlanTextsOf(plan, report::Marks::Ascii, "/");
    std::vector<std::string> wireSizes;
    for (const std::string& wire : texts.wires) {
        if (std::find(wireSizes.begin(), wireSizes.end(), wire) == wireSizes.end()) {
            wireSizes.push_back(wire);
        }
    }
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

}  // namespace

std::string SizesCsv(const std::vector<SizePlans>& sizes) {
    const std::vector<std::string> header = {
        "nominal",    "wires",    "construction", "wire sizes mm", "bores mm", "diameter mm",
        "mass kg/km", "R20 Ω/km", "margin %",     "fill %",        "warnings", "reason"};
    std::string text = CsvRow(header, kSeparator);
    for (const SizePlans& size : sizes) {
        std::vector<std::string> cells = {size.nominal};
        if (size.result.plans.empty()) {
            cells.resize(header.size() - 1);
            cells.push_back(size.result.reason);
        } else {
            const std::vector<std::string> plan = BestPlanCells(size.result.plans.front());
            cells.insert(cells.end(), plan.begin(), plan.end());
            cells.emplace_back();
        }
        for (std::string& cell : cells) {
            cell = FormulaSafeCell(cell, kDecimalPoint);
        }
        text += CsvRow(cells, kSeparator);
    }
    return text;
}

}  // namespace cli
