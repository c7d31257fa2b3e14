// check: which calculation files the window's Open command accepts, and why not.

#include <stdexcept>

#include "cli/calculation_reading.h"
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/file_arguments.h"
#include "cli/terminal.h"

namespace cli {
namespace {

// Names the broken rule of a rejected file, where TroubleText has only a general sentence; the
// missing and unreadable cases share the wording of TroubleText.
std::string Verdict(const CalculationReading& reading) {
    switch (reading.outcome) {
        case CalculationReading::Outcome::Accepted:
            return "ok (" + std::to_string(reading.dieCount) +
                   (reading.dieCount == 1 ? " die)" : " dies)");
        case CalculationReading::Outcome::Rejected:
            return "rejected: " + reading.rejection;
        case CalculationReading::Outcome::NotFound:
        case CalculationReading::Outcome::CannotRead:
            break;
    }
    return TroubleText(reading);
}

}  // namespace

int RunCheck(const std::vector<std::string>& arguments,
             const std::function<std::string()>& dataFolder, std::ostream& out, std::ostream& err) {
    std::vector<std::string> checked = arguments;
    // dataFolder is called only when no path was given, so a failure to find the folder does not
    // hinder a check of named files.
    if (checked.empty()) {
        try {
            checked.push_back(dataFolder());
        } catch (const std::runtime_error& error) {
            err << "crcalc: " << TerminalText(error.what()) << '\n';
            // Without a folder there is nothing to check, so the run ends here.
            return kExitFailed;
        }
    }
    int status = kExitOk;
    for (const std::string& path : CalculationFilePaths(checked)) {
        const CalculationReading reading = ReadCalculation(path);
        // The verdict on a refused file is a result of this command, so it goes to out like the
        // accepted ones; err gets only the trouble with the data folder.
        out << TerminalText(path) << ": " << Verdict(reading) << '\n';
        if (reading.outcome != CalculationReading::Outcome::Accepted) {
            // The remaining files are still checked, and the status stays failed.
            status = kExitFailed;
        }
    }
    return status;
}

}  // namespace cli
