// plan: the die chains of least metal for a nominal size, from core::conductor::PlanChain.

#include <stdexcept>

#include "cli/commands.h"
#include "cli/conductor_json.h"
#include "cli/conductor_report.h"
#include "cli/exit_status.h"
#include "cli/plan_file.h"
#include "cli/report_writers.h"
#include "cli/terminal.h"
#include "core/conductor/plan_texts.h"

namespace cli {
namespace {

namespace conductor = core::conductor;

std::string ChainText(const conductor::Plan& plan) {
    std::string text;
    for (const std::string& die : conductor::PlanTextsOf(plan, conductor::Marks::Ascii, "/").dies) {
        text += (text.empty() ? "" : " ") + die;
    }
    return text;
}

// One row per plan, best first: what sets the plans apart.
ReportTable RankingTable(const std::vector<conductor::Plan>& plans) {
    ReportTable table{"plans",
                      {"plan", "dies", "mass kg/km", "metal mm²", "R20 Ω/km", "margin %",
                       "diameter mm", "warnings"},
                      {},
                      {true, false, true, true, true, true, true, true}};
    for (std::size_t index = 0; index < plans.size(); ++index) {
        const conductor::PlanTexts texts =
            conductor::PlanTextsOf(plans[index], conductor::Marks::Ascii, "/");
        table.rows.push_back({std::to_string(index + 1), ChainText(plans[index]), texts.mass,
                              texts.metal, texts.r20, texts.margin, texts.diameter,
                              std::to_string(plans[index].checks.warnings.size())});
    }
    return table;
}

void WritePlans(const std::vector<conductor::Plan>& plans, std::ostream& out) {
    out << "plan: " << SettingsLine(plans.front().checks.settings) << '\n';
    WriteTextReport(out, {RankingTable(plans)});
    for (std::size_t index = 0; index < plans.size(); ++index) {
        out << "\nplan " << index + 1 << ": " << ChainText(plans[index]) << '\n';
        WriteTextReport(out, ConductorReport(plans[index].checks));
    }
}

}  // namespace

int RunPlan(const PlanCommand& command, std::ostream& out, std::ostream& err) {
    const conductor::PlanResult result = conductor::PlanChain(command.request);
    if (result.plans.empty()) {
        err << "crcalc: no plan: " << TerminalText(result.reason) << '\n';
        return kExitFailed;
    }
    if (command.json) {
        out << PlansJson(result.plans);
    } else {
        WritePlans(result.plans, out);
    }
    if (command.save) {
        try {
            SavePlan(*command.save, result.plans.front(), command.decimalSeparator);
        } catch (const std::runtime_error& error) {
            err << "crcalc: " << TerminalText(error.what()) << '\n';
            return kExitFailed;
        }
    }
    return kExitOk;
}

}  // namespace cli
