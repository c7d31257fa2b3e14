#pragma once
// The subcommands of crcalc, each on its arguments and streams; each returns the exit status.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/result_table.h"
#include "core/die_chain.h"

namespace cli {

// The table of each calculation file (a folder stands for its calculation files).
int RunShow(const std::vector<std::string>& arguments, RatioMark mark, std::ostream& out,
            std::ostream& err);
// The table of the dies given in order (one to five).
int RunCalc(const std::vector<core::DieInputTexts>& dies, RatioMark mark, std::ostream& out);
// One CSV row per die of each calculation file, after a heading row.
int RunCsv(const std::vector<std::string>& arguments, char separator, std::ostream& out,
           std::ostream& err);
// Whether the open reader accepts each calculation file, and why not; without arguments the
// files of the data folder that dataFolder gives.
int RunCheck(const std::vector<std::string>& arguments,
             const std::function<std::string()>& dataFolder, std::ostream& out, std::ostream& err);
// The table of the dies with every bore "?" designed for its wanted ratio.
int RunDesign(const std::vector<core::DieInputTexts>& dies, const std::vector<float>& wantedRatios,
              RatioMark mark, std::ostream& out, std::ostream& err);

}  // namespace cli
