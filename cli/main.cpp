// crcalc: hands the arguments, the standard streams and the terminal to the command line.

#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "cli/command_line.h"
#include "cli/data_folder.h"
#include "cli/terminal.h"

int main(int argc, char* argv[]) {
    cli::Surroundings surroundings;
    surroundings.mark = cli::ChooseRatioMark(isatty(STDOUT_FILENO) == 1, std::getenv("TERM"),
                                             std::getenv("NO_COLOR"));
    surroundings.dataFolder = cli::DataFolder;
    return cli::RunCrcalc(argc, argv, surroundings, std::cout, std::cerr);
}
