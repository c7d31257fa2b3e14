// conductor: the checks of a die chain against a standard, from dies, a calculation file or
// many chains of a CSV file.

#include "cli/calculation_reading.h"
#include "cli/chain_results.h"
#include "cli/commands.h"
#include "cli/conductor_json.h"
#include "cli/conductor_report.h"
#include "cli/csv_writer.h"
#include "cli/die_arguments.h"
#include "cli/die_problems.h"
#include "cli/exit_status.h"
#include "cli/file_arguments.h"
#include "cli/plant_choice.h"
#include "cli/report_writers.h"
#include "cli/terminal.h"
#include "conductor/conductor_checks.h"
#include "core/title_rules.h"
#include "platform/os/conductor_settings_file.h"
#include "platform/os/files.h"

namespace cli {
namespace {

// The chain to check, what it is called, and the settings it brings.
struct ChainToCheck {
    // Heads the text report: the title taken from the file name for a calculation file,
    // "conductor" for dies.
    std::string title;
    std::string prefix;        // before a message about the chain: "Three.CRC: "
    std::string settingsPath;  // of a calculation file
    core::ChainInputs inputs{};
    // Defaults for dies; for a calculation file, those read from its settings file. RunConductor
    // puts the options over either.
    conductor::Settings settings;
};

// One argument stands for a calculation file unless it is a die and names no file.
bool IsFileArgument(const std::vector<std::string>& arguments) {
    // Several arguments can only be dies, and none at all goes on as a chain without dies.
    if (arguments.size() != 1) {
        return false;
    }
    const std::string& argument = arguments.front();
    // A lone argument that does not parse as a die is taken as a path, so a mistyped die ends up
    // as trouble reported against that path. One that does parse still counts as a file by its
    // name or because such a file exists; the disk is asked last.
    return !ParseDieArgument(argument) || IsCalculationFileName(argument) ||
           os::FileExists(argument);
}

// Why a chain has no valid die: what is wrong with die 1.
std::string NoValidDieReason(const core::ChainInputs& inputs) {
    // The rows are computed only to phrase the reason, once ValidDies has come back empty. The
    // fallback text keeps the message from ending without a reason if die 1 yields none.
    const std::vector<std::string> reasons = UncomputedDieReasons(inputs, CalculateRows(inputs), 1);
    return reasons.empty() ? "no valid die" : reasons.front();
}

// Only a Fail verdict changes the exit status; any other verdict counts as ok.
int StatusOf(const conductor::ChecksResult& result) {
    return result.verdict == conductor::CheckResult::Fail ? kExitFailed : kExitOk;
}

// Writes one result in the chosen form. The title heads only the text form, JSON carries the plant
// as an object, and the CSV tables get neither title nor plant.
void WriteResult(const std::string& title, const conductor::ChecksResult& result,
                 const os::PlantReading& plant, OutputForm form, std::ostream& out) {
    switch (form) {
        case OutputForm::Json:
            out << ConductorJson(result, plant);
            return;
        case OutputForm::Csv: {
            std::vector<ReportTable> tables = ConductorReport(result);
            tables.insert(tables.begin(), SettingsTable(result.settings));
            WriteCsvReport(out, tables);
            return;
        }
        // The text form leaves the switch and is written below. With no default label, a compiler
        // that checks enum switches can point out a form added later.
        case OutputForm::Text:
            break;
    }
    out << TerminalText(title) << ": " << SettingsLine(result.settings) << '\n';
    if (!result.settings.description.empty()) {
        out << "description: " << TerminalText(result.settings.description) << '\n';
    }
    if (plant.plant) {
        out << TerminalText(PlantLine(plant)) << '\n';
    }
    WriteTextReport(out, ConductorReport(result));
}

// Checks each chain as the source delivers it and writes it at once, all under the same settings
// and plant. Only CSV has a heading, written before reading starts and so present even when no row
// follows.
int RunConductorRows(const ChainSource& source, const conductor::Settings& settings,
                     const os::PlantReading& plant, OutputForm form, std::ostream& out,
                     std::ostream& err) {
    if (form == OutputForm::Csv) {
        out << CsvRow(ConductorRowHeading(settings), ',');
    }
    int failed = kExitOk;
    bool firstRow = true;
    const int status = ReadChains(source, err, [&](long row, const core::ChainInputs& inputs) {
        const std::vector<conductor::Die> dies = conductor::ValidDies(inputs);
        if (dies.empty()) {
            // The reason goes to err and nothing to out, so the output holds checked rows only;
            // false tells ReadChains that this row was not checked.
            err << "row " << row << ": " << TerminalText(NoValidDieReason(inputs)) << '\n';
            return false;
        }
        const conductor::ChecksResult result =
            conductor::CheckConductor(dies, settings, os::PlantOf(plant));
        if (form == OutputForm::Csv) {
            out << CsvRow(ConductorRowCells(row, result), ',');
        } else if (form == OutputForm::Json) {
            // Called directly and not through WriteResult, since passing the row number is what
            // puts the object on one line.
            out << ConductorJson(result, plant, row);
        } else {
            // A blank line separates reports. firstRow is cleared only after a row is written, so
            // a leading row without valid dies leaves no blank line at the top.
            out << (firstRow ? "" : "\n");
            WriteResult("row " + std::to_string(row), result, plant, form, out);
        }
        firstRow = false;
        // One failed row makes the whole run fail: the larger status is kept, which relies on
        // kExitFailed being greater than kExitOk.
        failed = std::max(failed, StatusOf(result));
        return true;
    });
    // Trouble from reading outranks a failed check; the verdicts decide only when ReadChains ends
    // with kExitOk.
    return status != kExitOk ? status : failed;
}

// The chain of the arguments; nothing after a message on err (a file) or through usageError
// (dies), with the status in status.
std::optional<ChainToCheck> ChainOf(const ConductorRequest& request,
                                    const std::function<int(const std::string&)>& usageError,
                                    std::ostream& err, int& status) {
    ChainToCheck chain;
    if (IsFileArgument(request.arguments)) {
        const std::string& path = request.arguments.front();
        const CalculationReading reading = ReadCalculation(path);
        if (reading.outcome != CalculationReading::Outcome::Accepted) {
            err << TerminalText(path) << ": " << TroubleText(reading) << '\n';
            status = kExitNothingToCheck;
            return std::nullopt;
        }
        const std::string settingsPath = os::ConductorSettingsPath(path);
        os::ConductorSettingsReading settings = os::ReadConductorSettings(settingsPath);
        // A warning about the settings file does not stop the check, which goes on with the
        // settings that the reading holds.
        if (settings.warning) {
            err << TerminalText(*settings.warning) << '\n';
        }
        // The values follow the order of ChainToCheck's fields, so a field moved there must be
        // moved here too.
        return ChainToCheck{core::TitleFromFileName(FileNameOf(path)), TerminalText(path) + ": ",
                            settingsPath, reading.inputs, std::move(settings.document.settings)};
    }
    // Must come before the loop, which writes chain.inputs[die] for each argument without checking
    // the index.
    if (request.arguments.size() > static_cast<std::size_t>(core::kDieCount)) {
        status = usageError("at most " + std::to_string(core::kDieCount) + " dies");
        return std::nullopt;
    }
    chain.title = "conductor";
    for (std::size_t die = 0; die < request.arguments.size(); ++die) {
        const std::optional<core::DieInputTexts> texts = ParseDieArgument(request.arguments[die]);
        if (!texts) {
            status = usageError("\"" + request.arguments[die] + "\" is not BORE/WIRE/COUNT");
            return std::nullopt;
        }
        chain.inputs[die] = *texts;
    }
    // prefix and settingsPath stay empty and the settings keep their defaults, as dies bring no
    // file. status is left as it was.
    return chain;
}

}  // namespace

// Works in one of two ways: many chains from an input, or a single chain from the arguments. In
// both, the options are settled before anything is checked, so a bad option ends in a usage error
// with nothing on out.
int RunConductor(const ConductorRequest& request,
                 const std::function<int(const std::string&)>& usageError, std::ostream& out,
                 std::ostream& err) {
    if (request.input) {
        conductor::Settings settings;
        if (const std::optional<std::string> problem =
                ApplyConductorOptions(request.options, settings)) {
            return usageError(*problem);
        }
        return RunConductorRows(*request.input, settings, request.plant, request.form, out, err);
    }
    int status = kExitOk;
    std::optional<ChainToCheck> chain = ChainOf(request, usageError, err, status);
    if (!chain) {
        return status;
    }
    std::optional<std::string> sizeWarning;
    // The options come after the chain is read, because they must override what the calculation
    // file's settings file says.
    if (const std::optional<std::string> problem =
            ApplyConductorOptions(request.options, chain->settings, &sizeWarning)) {
        return usageError(*problem);
    }
    if (sizeWarning) {
        err << TerminalText(chain->settingsPath + ": " + *sizeWarning) << '\n';
    }
    const std::vector<conductor::Die> dies = conductor::ValidDies(chain->inputs);
    // CheckConductor is called only with at least one valid die, here as in RunConductorRows.
    if (dies.empty()) {
        err << chain->prefix << TerminalText(NoValidDieReason(chain->inputs)) << '\n';
        return kExitNothingToCheck;
    }
    const conductor::ChecksResult result =
        conductor::CheckConductor(dies, chain->settings, os::PlantOf(request.plant));
    WriteResult(chain->title, result, request.plant, request.form, out);
    return StatusOf(result);
}

}  // namespace cli
