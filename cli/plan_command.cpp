// plan: the die chains of least metal for a nominal size, from conductor::PlanChain.

#include <chrono>
#include <future>
#include <stdexcept>
#include <string_view>

#include "cli/commands.h"
#include "cli/conductor_json.h"
#include "cli/conductor_report.h"
#include "cli/exit_status.h"
#include "cli/plan_file.h"
#include "cli/report_writers.h"
#include "cli/terminal.h"
#include "report/plan_texts.h"

namespace cli {
namespace {

constexpr const char* kProgressLabel = "crcalc: planning ";
constexpr std::chrono::milliseconds kProgressInterval{200};

std::string ChainText(const conductor::Plan& plan) {
    std::string text;
    for (const std::string& die : report::PlanTextsOf(plan, report::Marks::Ascii, "/").dies) {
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
        const report::PlanTexts texts =
            report::PlanTextsOf(plans[index], report::Marks::Ascii, "/");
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
        if (!plans[index].note.empty()) {
            out << "note: " << plans[index].note << '\n';
        }
        WriteTextReport(out, ConductorReport(plans[index].checks));
    }
}

// The planning on a thread of its own, while err shows how far it has come on one line that
// is rewritten and, at the end, cleared.
conductor::PlanResult PlanShowingProgress(const conductor::PlanRequest& request,
                                          std::ostream& err) {
    conductor::PlanWatch watch;
    std::future<conductor::PlanResult> planning =
        std::async(std::launch::async, [&] { return conductor::PlanChain(request, watch); });
    const std::string blank(std::string_view(kProgressLabel).size() + 6, ' ');
    do {
        err << '\r' << kProgressLabel << watch.permille.load() / 10 << " %" << std::flush;
    } while (planning.wait_for(kProgressInterval) != std::future_status::ready);
    err << '\r' << blank << '\r' << std::flush;
    return planning.get();
}

}  // namespace

int RunPlan(const PlanCommand& command, std::ostream& out, std::ostream& err) {
    if (command.save) {
        if (const std::optional<std::string> refusal = SaveRefusal(*command.save, command.force)) {
            err << "crcalc: " << TerminalText(*refusal) << '\n';
            return kExitFailed;
        }
    }
    const conductor::PlanResult result = command.showProgress
                                             ? PlanShowingProgress(command.request, err)
                                             : conductor::PlanChain(command.request);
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
