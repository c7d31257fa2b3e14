#pragma once
// The command line of crcalc: its subcommands and options, parsed with CLI11.

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "cli/result_table.h"

namespace cli {

// What the program takes from where it runs.
struct Surroundings {
    RatioMark mark = RatioMark::Exclamation;
    std::function<std::string()> dataFolder;  // the default folder of check
    std::istream* standardInput = nullptr;    // what --input - reads
    char decimalSeparator = '.';              // the user's, for the results plan --save writes
    bool errorIsTerminal = false;             // plan shows its progress there
    std::optional<std::string> plantVariable = std::nullopt;  // COMPACTING_RATIO_PLANT, if set
};

// Parses the arguments (argv[0] is the program) and runs the subcommand; returns the exit
// status. Help and --version go to out; command-line errors go to err as one line and the
// usage, with status 2.
int RunCrcalc(int argc, const char* const argv[], const Surroundings& surroundings,
              std::ostream& out, std::ostream& err);

}  // namespace cli
