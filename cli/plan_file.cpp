/*
 * Turns a plan into the calculator's input texts, writes them as a calculation file, then writes
 * the plan's settings to the path derived from it.
 */
#include "cli/plan_file.h"

#include "cli/chain_results.h"
#include "core/calculation_file.h"
#include "core/line_list.h"
#include "platform/os/conductor_settings_file.h"
#include "platform/os/files.h"

namespace cli {

void SavePlan(const std::string& path, const core::conductor::Plan& plan, char decimalSeparator) {
    core::LineList lines;
    core::FillCalculationFile(lines, static_cast<int>(plan.dies.size()),
                              CalculationFieldTexts(InputsOf(plan), decimalSeparator));
    // The calculation goes first: if this throws, no settings file is written.
    os::ReplaceWholeFile(path, lines.Bytes());
    os::ConductorSettingsDocument settings;
    settings.settings = plan.checks.settings;
    os::WriteConductorSettings(os::ConductorSettingsPath(path), settings);
}

}  // namespace cli
