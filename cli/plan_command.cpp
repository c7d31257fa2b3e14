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
#include "cli/plan_catalogue.h"
#include "cli/plan_csv.h"
#include "cli/plan_file.h"
#include "cli/plant_choice.h"
#include "cli/report_writers.h"
#include "cli/terminal.h"
#include "report/conductor_tables.h"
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

// One row per plan, best first: what sets the plans apart; checked against a plant, also the
// cost of its metal and the new tooling it needs.
ReportTable RankingTable(const std::vector<conductor::Plan>& plans) {
    ReportTable table{"plans",
                      {"plan", "dies", "mass kg/km", "metal mm²", "R20 Ω/km", "margin %",
                       "diameter mm", "warnings"},
                      {},
                      {true, false, true, true, true, true, true, true}};
    const bool plant = plans.front().checks.plant_given;
    if (plant) {
        table.heading.insert(table.heading.end(), {"cost/km", "needs"});
        table.numeric.insert(table.numeric.end(), {true, false});
    }
    for (std::size_t index = 0; index < plans.size(); ++index) {
        const report::PlanTexts texts =
            report::PlanTextsOf(plans[index], report::Marks::Ascii, "/");
        table.rows.push_back({std::to_string(index + 1), ChainText(plans[index]), texts.mass,
                              texts.metal, texts.r20, texts.margin, texts.diameter,
                              std::to_string(plans[index].checks.warnings.size())});
        if (plant) {
            table.rows.back().insert(table.rows.back().end(),
                                     {texts.cost, report::Joined(plans[index].needs, ", ")});
        }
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
                                          const conductor::Plant* plant, std::ostream& err) {
    conductor::PlanWatch watch;
    std::future<conductor::PlanResult> planning =
        std::async(std::launch::async, [&] { return conductor::PlanChain(request, watch, plant); });
    const std::string blank(std::string_view(kProgressLabel).size() + 6, ' ');
    do {
        err << '\r' << kProgressLabel << watch.permille.load() / 10 << " %" << std::flush;
    } while (planning.wait_for(kProgressInterval) != std::future_status::ready);
    err << '\r' << blank << '\r' << std::flush;
    return planning.get();
}

// "row 2: size 95 copper, target 11.8 mm, 843 kg/km ± 3 %" for a catalogue's row, with the
// target its plans were checked against; "size 95" for a size of a list.
std::string SizeHeading(const SizePlans& size) {
    if (!size.catalogue) {
        return "size " + size.nominal;
    }
    const std::optional<conductor::Material> material =
        conductor::ParseChoice<conductor::Material>(size.catalogue->material);
    std::string heading =
        "row " + std::to_string(size.catalogue->row) + ": size " +
        (size.nominal.empty() ? std::string(kNoValue) : size.nominal) + " " +
        (material ? std::string(conductor::TitleOf(*material)) : size.catalogue->material);
    if (!size.result.plans.empty()) {
        const conductor::Target& target = size.result.plans.front().checks.settings.target;
        if (target.diameter || target.mass) {
            heading += ", target " + TargetText(target);
        }
    }
    return heading;
}

// "deviation of plan 1: diameter -0.010 mm (-0.08 %), mass 2.2 kg/km (0.26 %)": the best plan
// from the target, each part that the target gives; empty without one.
std::string DeviationLine(const conductor::Plan& plan) {
    if (!plan.checks.conductor) {
        return {};
    }
    using Row = report::ConductorRow;
    const conductor::ConductorResult& made = *plan.checks.conductor;
    const report::ConductorCells cells = report::ConductorValues(made, report::Marks::Ascii);
    std::vector<std::string> parts;
    if (made.diameter_deviation_mm) {
        parts.push_back("diameter " + cells[Row::DiameterDeviation] + " mm (" +
                        cells[Row::DiameterDeviationPercent] + " %)");
    }
    if (made.mass_deviation_kg_per_km) {
        parts.push_back("mass " + cells[Row::MassDeviation] + " kg/km (" +
                        cells[Row::MassDeviationPercent] + " %)");
    }
    return parts.empty() ? std::string() : "deviation of plan 1: " + report::Joined(parts, ", ");
}

// Each size under a heading that names it: its plans, or why it has none.
void WriteSizes(const std::vector<SizePlans>& sizes, std::ostream& out) {
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        const SizePlans& size = sizes[index];
        // A catalogue's cells stand in the heading and the reason: no control reaches a terminal.
        out << (index == 0 ? "" : "\n") << TerminalText(SizeHeading(size));
        if (size.result.plans.empty()) {
            out << ": no plan: " << TerminalText(size.result.reason) << '\n';
            continue;
        }
        out << '\n';
        if (size.catalogue) {
            if (const std::string deviation = DeviationLine(size.result.plans.front());
                !deviation.empty()) {
                out << deviation << '\n';
            }
        }
        WritePlans(size.result.plans, out);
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
            paths.push_back(size.refusal.empty()
                                ? SizeFilePath(*command.saveDir, size.request.settings)
                                : std::string());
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
    for (auto path = paths.begin(); path != paths.end(); ++path) {
        if (path->empty()) {
            continue;
        }
        if (std::find(paths.begin(), path, *path) != path) {
            return "--save-dir: two sizes would be saved as " + *path;
        }
        if (std::optional<std::string> refusal = SaveRefusal(*path, command.force)) {
            return refusal;
        }
        if (command.saveDir) {
            if (std::optional<std::string> refusal = LinkRefusal(*path)) {
                return refusal;
            }
        }
    }
    return std::nullopt;
}

// The size's plans, or its refusal as the reason it has none. A catalogue's row has its plans
// checked against its target; the planner checks every plan against the plant.
conductor::PlanResult PlanOf(const SizeRequest& size, bool showProgress,
                             const conductor::Plant* plant, std::ostream& err) {
    if (!size.refusal.empty()) {
        return {{}, size.refusal, false};
    }
    conductor::PlanResult result = showProgress ? PlanShowingProgress(size.request, plant, err)
                                                : conductor::PlanChain(size.request, plant);
    if (size.catalogue) {
        Recheck(result.plans, size.request.settings.target, plant);
    }
    return result;
}

// The rows of a catalogue that cannot be planned, each by its file and row number.
void TellRefusedRows(const std::vector<SizeRequest>& sizes, std::ostream& err) {
    for (const SizeRequest& size : sizes) {
        if (size.catalogue && !size.refusal.empty()) {
            err << "crcalc: " << TerminalText(size.catalogue->file) << " row "
                << size.catalogue->row << ": " << TerminalText(size.refusal) << '\n';
        }
    }
}

}  // namespace

int RunPlan(const PlanCommand& command, std::ostream& out, std::ostream& err) {
    const std::vector<std::string> paths = SavePaths(command);
    if (const std::optional<std::string> refusal = SavingRefusal(command, paths)) {
        err << "crcalc: " << TerminalText(*refusal) << '\n';
        return kExitFailed;
    }
    TellRefusedRows(command.sizes, err);
    std::vector<SizePlans> sizes;
    for (const SizeRequest& size : command.sizes) {
        sizes.push_back({size.nominal,
                         PlanOf(size, command.showProgress, os::PlantOf(command.plant), err),
                         size.catalogue});
    }
    const bool list = sizes.size() > 1 || sizes.front().catalogue;
    if (!list && !command.csv && sizes.front().result.plans.empty()) {
        err << "crcalc: no plan: " << TerminalText(sizes.front().result.reason) << '\n';
        return kExitFailed;
    }
    if (command.csv) {
        out << SizesCsv(sizes, command.plant.plant.has_value());
    } else if (command.json) {
        out << (list ? SizesJson(sizes, command.plant)
                     : PlansJson(sizes.front().result.plans, command.plant));
    } else {
        if (command.plant.plant) {
            out << TerminalText(PlantLine(command.plant)) << '\n';
        }
        if (list) {
            WriteSizes(sizes, out);
        } else {
            WritePlans(sizes.front().result.plans, out);
        }
    }
    for (std::size_t index = 0; index < paths.size(); ++index) {
        const std::vector<conductor::Plan>& plans = sizes[index].result.plans;
        if (plans.empty() || paths[index].empty()) {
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
