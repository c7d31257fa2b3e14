// crcalc: hands the arguments, the standard streams and the terminal to the command line.

#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "cli/command_line.h"
#include "cli/data_folder.h"

int main(int argc, char* argv[]) {
    cli::Surroundings surroundings;
    // Colour only for a person at a terminal who has not asked for none.
    const bool colour = isatty(STDOUT_FILENO) && std::getenv("NO_COLOR") == nullptr;
    surroundings.mark = colour ? cli::RatioMark::Colour : cli::RatioMark::Exclamation;
    surroundings.dataFolder = cli::DataFolder;
    return cli::RunCrcalc(argc, argv, surroundings, std::cout, std::cerr);
}
