// plan: the die chains of least metal for each nominal size asked, from conductor::PlanChain.

#include <algorithm>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string_view>

#include "cli/commands.h"
#include "cli/conductor_json.h"
#include "cli/conductor_report.h"
#include "cli/exit_status.h"
#include "cli/plan_csv.h"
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

// Each size under a heading that names it: its plans, or why it has none.
void WriteSizes(const std::vector<SizePlans>& sizes, std::ostream& out) {
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        const SizePlans& size = sizes[index];
        out << (index == 0 ? "" : "\n") << "size " << size.nominal;
        if (size.result.plans.empty()) {
            out << ": no plan: " << size.result.reason << '\n';
        } else {
            out << '\n';
            WritePlans(size.result.plans, out);
        }
    }
}

// Where each size's best plan goes: the file named, or its name in the folder; empty when none.
std::vector<std::string> SavePaths(const PlanCommand& command) {
    std::vector<std::string> paths;
    if (command.save) {
        paths.push_back(*command.save);
    }
    if (command.saveDir) {
        for (const SizeRequest& size : command.sizes) {
            paths.push_back(SizeFilePath(*command.saveDir, size.request.settings));
        }
    }
    return paths;
}

// Why nothing is saved: the folder is none, or a file would be refused; nothing when all may be.
std::optional<std::string> SavingRefusal(const PlanCommand& command,
                                         const std::vector<std::string>& paths) {
    if (command.saveDir) {
        if (std::optional<std::string> refusal = SaveDirRefusal(*command.saveDir)) {
            return refusal;
        }
    }
    for (const std::string& path : paths) {
        if (std::optional<std::string> refusal = SaveRefusal(path, command.force)) {
            return refusal;
        }
        if (command.saveDir) {
            if (std::optional<std::string> refusal = LinkRefusal(path)) {
                return refusal;
            }
        }
    }
    return std::nullopt;
}

// The size's plans, or its refusal as the reason it has none.
conductor::PlanResult PlanOf(const SizeRequest& size, bool showProgress, std::ostream& err) {
    if (!size.refusal.empty()) {
        return {{}, size.refusal, false};
    }
    return showProgress ? PlanShowingProgress(size.request, err)
                        : conductor::PlanChain(size.request);
}

}  // namespace

int RunPlan(const PlanCommand& command, std::ostream& out, std::ostream& err) {
    const std::vector<std::string> paths = SavePaths(command);
    if (const std::optional<std::string> refusal = SavingRefusal(command, paths)) {
        err << "crcalc: " << TerminalText(*refusal) << '\n';
        return kExitFailed;
    }
    std::vector<SizePlans> sizes;
    for (const SizeRequest& size : command.sizes) {
        sizes.push_back({size.nominal, PlanOf(size, command.showProgress, err)});
    }
    const bool list = sizes.size() > 1;
    if (!list && !command.csv && sizes.front().result.plans.empty()) {
        err << "crcalc: no plan: " << TerminalText(sizes.front().result.reason) << '\n';
        return kExitFailed;
    }
    if (command.csv) {
        out << SizesCsv(sizes);
    } else if (command.json) {
        out << (list ? SizesJson(sizes) : PlansJson(sizes.front().result.plans));
    } else if (list) {
        WriteSizes(sizes, out);
    } else {
        WritePlans(sizes.front().result.plans, out);
    }
    for (std::size_t index = 0; index < paths.size(); ++index) {
        const std::vector<conductor::Plan>& plans = sizes[index].result.plans;
        if (plans.empty()) {
            continue;
        }
        try {
            // The folder is the user's, the names in it crcalc's own: no link is followed there.
            SavePlan(paths[index], plans.front(), command.sizes[index].request,
                     command.decimalSeparator, command.saveDir ? os::kOwnFile : os::kChosenFile);
        } catch (const std::runtime_error& error) {
            err << "crcalc: " << TerminalText(error.what()) << '\n';
            return kExitFailed;
        }
    }
    const bool anyWithout = std::any_of(sizes.begin(), sizes.end(), [](const SizePlans& size) {
        return size.result.plans.empty();
    });
    return anyWithout ? kExitFailed : kExitOk;
}

}  // namespace cli
