// crcalc: hands the arguments, the standard streams and the terminal to the command line.

#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "cli/command_line.h"
#include "cli/terminal.h"
#include "platform/os/plant_folder.h"
#include "platform/os/system.h"

int main(int argc, char* argv[]) {
    // The streams need not keep step with C's stdio, which nothing here uses: many chains are
    // read and written much faster so.
    std::ios::sync_with_stdio(false);
    cli::Surroundings surroundings;
    surroundings.mark = cli::ChooseRatioMark(isatty(STDOUT_FILENO) == 1, std::getenv("TERM"),
                                             std::getenv("NO_COLOR"));
    surroundings.dataFolder = [] { return os::DataFolder(os::HomeFolder()); };
    surroundings.standardInput = &std::cin;
    surroundings.decimalSeparator = os::PosixSystem().DecimalSeparator();
    surroundings.errorIsTerminal = isatty(STDERR_FILENO) == 1;
    surroundings.plantVariable = os::PlantFolderVariable();
    return cli::RunCrcalc(argc, argv, surroundings, std::cout, std::cerr);
}
