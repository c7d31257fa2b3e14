#pragma once
// The command-line options of crcalc that several subcommands share: many chains from a CSV
// file (--input), the output form (--csv, --json), and conductor's settings.

#include <CLI/CLI.hpp>
#include <array>
#include <istream>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/plant_choice.h"

namespace cli {

struct ChainInputChoices {
    std::string input;
    CLI::Option* inputOption = nullptr;
    bool csv = false;
    bool json = false;

    OutputForm Form() const;
    // The source when --input was given.
    std::optional<ChainSource> Source(std::istream* standardInput) const;
};

// --input FILE and, where only --input gives a command rows to write (calc) or always
// (conductor), --csv and --json.
void AddChainInputOptions(CLI::App& command, ChainInputChoices& choices, bool formsNeedInput);

struct ConductorChoices {
    std::vector<std::string> arguments;
    ChainInputChoices chains;
    // --standard, --material, --compaction, --nominal, --k, --measured, --target-diameter,
    // --target-mass, --mass-tolerance, as typed.
    std::array<std::string, 9> texts;
    std::array<CLI::Option*, 9> options{};
    PlantChoices plant;

    ConductorRequest Request(std::istream* standardInput) const;
};

void AddConductorCommand(CLI::App& program, ConductorChoices& choices);

}  // namespace cli
