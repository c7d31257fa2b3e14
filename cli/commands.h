#pragma once
// The subcommands of crcalc, each on its arguments and streams; each returns the exit status.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/chain_source.h"
#include "cli/conductor_options.h"
#include "cli/plan_sizes.h"
#include "cli/result_table.h"
#include "conductor/planner.h"
#include "core/die_chain.h"
#include "platform/os/plant_folder.h"

namespace cli {

// The table of each calculation file (a folder stands for its calculation files), with the
// dies of its die count; on err why a die has no results.
int RunShow(const std::vector<std::string>& arguments, RatioMark mark, std::ostream& out,
            std::ostream& err);
// The table of the dies given in order (one to five); on err why a die has no results.
int RunCalc(const std::vector<core::DieInputTexts>& dies, RatioMark mark, std::ostream& out,
            std::ostream& err);
struct CsvOptions {
    char separator = ',';
    // Semicolons between the cells and commas in the numbers, for European spreadsheets.
    bool decimalComma = false;
    // A UTF-8 byte-order mark first, by which Excel reads the file as UTF-8.
    bool excel = false;
    // Cells as they are, without the "'" before a cell that a spreadsheet would run.
    bool raw = false;
};
// One CSV row per die of each calculation file (its die count), after a heading row.
int RunCsv(const std::vector<std::string>& arguments, const CsvOptions& options, std::ostream& out,
           std::ostream& err);
// Whether the open reader accepts each calculation file, and why not; without arguments the
// files of the data folder that dataFolder gives.
int RunCheck(const std::vector<std::string>& arguments,
             const std::function<std::string()>& dataFolder, std::ostream& out, std::ostream& err);
// What makes a design's command line wrong: no bore or wire asked for ("?"), a number of
// wanted ratios that is neither one nor one per asked-for die, or a ratio outside 0.01 to 2 (or
// NaN).
std::optional<std::string> DesignCommandLineProblem(const std::vector<core::DieInputTexts>& dies,
                                                    const std::vector<float>& wantedRatios);
// The table of the dies with every bore or wire "?" designed for its wanted ratio; fails when a
// diameter on the 0.001 grid cannot come within 0.0005 of its wanted ratio.
int RunDesign(const std::vector<core::DieInputTexts>& dies, const std::vector<float>& wantedRatios,
              RatioMark mark, std::ostream& out, std::ostream& err);

// How calc --input and conductor write their results: text for a terminal, CSV (one row per
// chain with --input), or JSON (one object per chain, one a line with --input).
enum class OutputForm { Text, Csv, Json };

// The results of each chain of the CSV source, as text tables, CSV rows or JSON lines; a row
// whose die 1 has no results is told on err and makes the status kExitNothingToCheck.
int RunCalcRows(const ChainSource& source, OutputForm form, RatioMark mark, std::ostream& out,
                std::ostream& err);

struct ConductorRequest {
    std::vector<std::string> arguments;  // one to five dies, or one calculation file
    ConductorOptionTexts options;
    OutputForm form = OutputForm::Text;
    std::optional<ChainSource> input;  // many chains instead of the arguments
    os::PlantReading plant;            // the plant checked against; no plant when none
};
// The conductor checks of the chain, with the settings of a calculation file's settings file
// and the options over them, and against the plant. Answers kExitOk for PASS or when no check
// decides, kExitFailed for FAIL, kExitNothingToCheck for a file missing or not a calculation or no
// valid die (with many chains: for any bad row), and what usageError answers for a bad option.
int RunConductor(const ConductorRequest& request,
                 const std::function<int(const std::string&)>& usageError, std::ostream& out,
                 std::ostream& err);

struct PlanCommand {
    std::vector<SizeRequest> sizes;  // one or more, in the order typed
    bool json = false;
    bool csv = false;                 // one row per size, its best plan
    std::optional<std::string> save;  // the calculation file to write the best plan to (one size)
    std::optional<std::string> saveDir;  // the folder to write each size's best plan into
    char decimalSeparator = '.';         // of the results in those files
    bool force = false;                  // saving replaces files that exist
    bool showProgress = false;           // on err, a line rewritten in place and cleared at the end
    os::PlantReading plant;              // each plan is checked against it too
};

// The plans of each size, best first, as text, CSV or JSON, and the best ones saved when asked.
// For one size: kExitOk with a plan, kExitFailed with the reason on err when none meets the
// request. For a list, each size's reason stands in the output beside it, the other sizes are
// planned, and the answer is kExitFailed when any size has no plan. kExitFailed too when a file
// cannot be written, is not named NAME.CRC, or exists without force, or the folder is none;
// these are refused before any planning.
int RunPlan(const PlanCommand& command, std::ostream& out, std::ostream& err);

// The plant's tooling in the folder: its name, die stock by bore, wires per material, limits,
// cages and prices; on err each row or value that cannot be read. kExitOk, kExitNothingToCheck
// when anything could not be read, kExitFailed when the folder does not exist.
int RunPlant(const std::string& folder, std::ostream& out, std::ostream& err);

}  // namespace cli
