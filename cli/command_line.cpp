/*
 * Builds the crcalc parser, parses the arguments and runs the one subcommand chosen. RunCrcalc
 * binds the options to a single local Choices, and RunChosen then reads it, makes the checks that
 * span several options and calls the subcommand's Run function. Wrong command lines, whether found
 * by the parser or afterwards, end in UsageError, which writes to err and answers kExitUsage.
 * Help, version and subcommand results pass through Flushed, so a failed write to out changes the
 * exit status.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/version.h"
#include "cli/chain_options.h"
#include "cli/commands.h"
#include "cli/die_arguments.h"
#include "cli/exit_status.h"
#include "cli/plan_options.h"
#include "cli/plant_choice.h"
#include "cli/terminal.h"

namespace cli {
namespace {

constexpr const char* kMainFooter = R"(Examples:
  crcalc calc 10/2.5/12 12/2.5/6
  crcalc show ~/Quorvanta/"Cable 7.CRC"
  crcalc csv ~/Quorvanta > dies.csv
  crcalc check
  crcalc design --cr 0.92 10/2.5/12 ?/2.5/6
  crcalc conductor 7.25/2.60/7 11.53/2.50/12
  crcalc plan --material cu --nominal 95
  crcalc calc --csv --input chains.csv > results.csv
Exit status: 0 when all went well, 1 when a file failed, no die could be computed,
a design is impossible or the output could not be written, 2 for a wrong command line;
plan: 1 when no plan meets the request (for a list of sizes: for any size); conductor: 1 for FAIL, 3 when a file is missing or not a calculation or no die is valid;
with --input: 3 when a row is bad.
)";

constexpr const char* kDieHelp =
    "a die as BORE/WIRE/COUNT: bore diameter, wire diameter and number of wires joining the "
    "strand at that die (an empty part is an empty field); one to five dies in order";

// The options of every subcommand, filled by the parser.
struct Choices {
    // Shared by show, csv and check, as dies is by calc and design. This works because at most one
    // subcommand is accepted per run.
    std::vector<std::string> files;
    std::vector<std::string> dies;
    // A string because CLI::IsMember compares it with "," and ";"; RunChosen copies its only
    // character into csv.separator.
    std::string separator = ",";
    CsvOptions csv;
    std::string plantFolder;
    std::vector<float> wantedRatios;
    ChainInputChoices calcChains;
    ConductorChoices conductor;
    PlanChoices plan;
};

// A CLI11 validator answers an empty string for a good argument and the error text for a bad one.
// DiesFrom relies on this check having passed.
const CLI::Validator kDieShape(
    [](std::string& argument) {
        return ParseDieArgument(argument) ? std::string()
                                          : "\"" + argument + "\" is not BORE/WIRE/COUNT";
    },
    "BORE/WIRE/COUNT");

// For design, where the dies are required. calc declares its own DIE option, since --input may
// replace the dies there.
void AddDiesOption(CLI::App& command, Choices& choices) {
    command.add_option("DIE", choices.dies, kDieHelp)
        ->required()
        ->expected(1, core::kDieCount)
        ->check(kDieShape);
}

void AddFilesOption(CLI::App& command, Choices& choices, const std::string& help) {
    command.add_option("FILE", choices.files, help)->required();
}

// Dereferences each parse result without testing it, so it may be given only arguments that
// kDieShape has accepted.
std::vector<core::DieInputTexts> DiesFrom(const std::vector<std::string>& arguments) {
    std::vector<core::DieInputTexts> dies;
    for (const std::string& argument : arguments) {
        dies.push_back(*ParseDieArgument(argument));
    }
    return dies;
}

// The subcommand whose arguments were being read when the parsing stopped, else the program.
const CLI::App& InnermostCommand(CLI::App& program) {
    const std::vector<CLI::App*> chosen = program.get_subcommands();
    return chosen.empty() ? program : *chosen.back();
}

// Puts the program's name before the subcommand's, so the usage reads "crcalc calc ..." rather
// than "calc ...". The addresses are compared to tell whether a subcommand was reached at all.
std::string UsageOf(CLI::App& program) {
    const CLI::App& command = InnermostCommand(program);
    const std::string name =
        &command == &program ? program.get_name() : program.get_name() + " " + command.get_name();
    return CLI::Formatter().make_usage(&command, name);
}

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// Used for parser errors and for problems found after parsing alike; in both cases the usage shown
// is that of the subcommand chosen, if there is one.
int UsageError(CLI::App& program, const std::string& message, std::ostream& err) {
    err << "crcalc: " << TerminalText(OneLine(message)) << '\n' << UsageOf(program);
    return kExitUsage;
}

// A write that failed, however far the output got, fails the run.
int Flushed(int status, std::ostream& out, std::ostream& err) {
    // A stream that failed during an earlier write stays failed, so this one test at the end also
    // catches those. It replaces whatever status the command gave, even a more specific one.
    if (!out.flush()) {
        err << "crcalc: the output could not be written\n";
        return kExitFailed;
    }
    return status;
}

// Runs the subcommand that the parsed command line chose.
int RunChosen(CLI::App& program, Choices& choices, const Surroundings& surroundings,
              std::ostream& out, std::ostream& err) {
    // front() needs a chosen subcommand; RunCrcalc throws before reaching this point when there is
    // none.
    const std::string chosen = program.get_subcommands().front()->get_name();
    if (chosen == "calc") {
        if (const std::optional<ChainSource> source =
                choices.calcChains.Source(surroundings.standardInput)) {
            return RunCalcRows(*source, choices.calcChains.Form(), surroundings.mark, out, err);
        }
        // The parser cannot report this, because DIE is optional for calc and merely excludes
        // --input.
        if (choices.dies.empty()) {
            return UsageError(program, "DIE or --input is required", err);
        }
        return RunCalc(DiesFrom(choices.dies), surroundings.mark, out, err);
    }
    if (chosen == "conductor") {
        ConductorRequest request = choices.conductor.Request(surroundings.standardInput);
        // Tested before the plant is read, so a command line with nothing to work on is answered
        // without reading the plant.
        if (request.arguments.empty() && !request.input) {
            return UsageError(program, "DIE|FILE or --input is required", err);
        }
        request.plant = ReadChosenPlant(choices.conductor.plant, surroundings, err);
        // The callback lets RunConductor report a bad option value with conductor's usage and
        // return the usage status, without knowing about CLI11.
        return RunConductor(
            request, [&](const std::string& problem) { return UsageError(program, problem, err); },
            out, err);
    }
    if (chosen == "plan") {
        // The request is checked against this plant first, and the plant is moved into the command
        // only afterwards; the move must stay last.
        os::PlantReading plant = ReadChosenPlant(choices.plan.plant, surroundings, err);
        if (const std::optional<std::string> problem =
                MakePlanRequest(choices.plan, os::PlantOf(plant))) {
            return UsageError(program, *problem, err);
        }
        // Filled by position, so the order must follow the fields of PlanCommand. json, csv, force
        // and showProgress are all bool, and swapping two of them would still compile.
        PlanCommand command{choices.plan.sizes, choices.plan.json,
                            choices.plan.csv,   std::nullopt,
                            std::nullopt,       surroundings.decimalSeparator,
                            choices.plan.force, surroundings.errorIsTerminal,
                            std::move(plant)};
        // An empty text counts as not given, so save keeps its nullopt; saveDir below works the
        // same way.
        if (!choices.plan.save.empty()) {
            command.save = choices.plan.save;
        }
        if (!choices.plan.saveDir.empty()) {
            command.saveDir = choices.plan.saveDir;
        }
        return RunPlan(command, out, err);
    }
    if (chosen == "show") {
        return RunShow(choices.files, surroundings.mark, out, err);
    }
    if (chosen == "csv") {
        // front() is sound because the text is either the default "," or a value that IsMember let
        // through. With --decimal-comma it stays ",", and the flag itself travels along in
        // choices.csv.
        choices.csv.separator = choices.separator.front();
        return RunCsv(choices.files, choices.csv, out, err);
    }
    if (chosen == "check") {
        // files may be empty here. The folder function is handed over uncalled, so the default
        // folder is looked up only if RunCheck asks for it.
        return RunCheck(choices.files, surroundings.dataFolder, out, err);
    }
    if (chosen == "plant") {
        return RunPlant(ChosenPlantFolder(choices.plantFolder, surroundings), out, err);
    }
    // Reached by design, the one subcommand without a branch of its own. A new subcommand needs
    // its branch above this line, or it would run as design.
    const std::vector<core::DieInputTexts> dies = DiesFrom(choices.dies);
    // The number of ratios depends on how many dies hold a "?", which the parser cannot relate:
    // "--cr 0.92,0.93 10/2.5/12 ?/2.5/6" gives two ratios for one asked-for die and is refused
    // here.
    if (const std::optional<std::string> problem =
            DesignCommandLineProblem(dies, choices.wantedRatios)) {
        return UsageError(program, *problem, err);
    }
    return RunDesign(dies, choices.wantedRatios, surroundings.mark, out, err);
}

}  // namespace

int RunCrcalc(int argc, const char* const argv[], const Surroundings& surroundings,
              std::ostream& out, std::ostream& err) {
    // The options keep references into this object, so it has to outlive the parse and must not be
    // copied or moved between setup and RunChosen.
    Choices choices;
    CLI::App program(
        "Compacting ratios of compacted cable: the calculation of the Compacting "
        "Ratio calculator, on the command line.",
        "crcalc");
    program.set_version_flag("--version", std::string("crcalc ") + app::kProgramVersion,
                             "print the version and end");
    // Zero is allowed only so that the check after the parse can word the error; the upper limit
    // of one is what lets subcommands share fields of Choices.
    program.require_subcommand(0, 1);
    program.footer(kMainFooter);

    CLI::App* calc = program.add_subcommand(
        "calc", "the table of the dies given in order, or of many chains with --input");
    CLI::Option* calcDies = calc->add_option("DIE", choices.dies, kDieHelp)
                                ->expected(1, core::kDieCount)
                                ->check(kDieShape);
    AddChainInputOptions(*calc, choices.calcChains, true);
    // Possible only after AddChainInputOptions, which sets inputOption.
    calcDies->excludes(choices.calcChains.inputOption);
    calc->footer(
        "Examples:\n  crcalc calc 10/2.5/12 12/2.5/6\n"
        "  crcalc calc --csv --input chains.csv > results.csv\n");

    CLI::App* show = program.add_subcommand(
        "show", "the table of each calculation file, as the calculator would show it");
    AddFilesOption(*show, choices, "a calculation file, or a folder of them (*.CRC)");
    show->footer("Example:\n  crcalc show ~/Quorvanta/\"Cable 7.CRC\"\n");

    CLI::App* csv = program.add_subcommand(
        "csv", "one CSV row per die per calculation file, for a spreadsheet");
    AddFilesOption(*csv, choices, "a calculation file, or a folder of them (*.CRC)");
    CLI::Option* separator =
        csv->add_option("--separator", choices.separator, "the cell separator: , or ;")
            ->check(CLI::IsMember({",", ";"}));
    // Excludes --separator because the flag settles the separator itself: with commas between the
    // cells, 0,75 would read as two cells.
    csv->add_flag("--decimal-comma", choices.csv.decimalComma,
                  "semicolons between the cells and commas in the numbers, for spreadsheets "
                  "that write 0,75")
        ->excludes(separator);
    csv->add_flag("--excel", choices.csv.excel,
                  "begin with a UTF-8 byte-order mark, so that Excel reads letters such as "
                  "\"\xC3\x98\" right");
    csv->add_flag("--raw", choices.csv.raw,
                  "keep cells that begin with = + - @ a tab or a carriage return as they are "
                  "(otherwise such a cell that is not a number gets a leading ')");
    csv->footer(
        "Examples:\n  crcalc csv ~/Quorvanta/*.CRC > dies.csv\n"
        "  crcalc csv --separator ';' ~/Quorvanta > dies.csv\n"
        "  crcalc csv --excel --decimal-comma ~/Quorvanta > dies.csv\n");

    CLI::App* check = program.add_subcommand(
        "check", "whether the calculator opens each calculation file, and why not");
    // Declared without required(), unlike AddFilesOption, so that a bare "crcalc check" parses and
    // falls back to the data folder.
    check->add_option("FILE", choices.files,
                      "a calculation file, or a folder of them (*.CRC); default: the "
                      "calculator's data folder ~/Quorvanta");
    check->footer("Examples:\n  crcalc check\n  crcalc check ~/Quorvanta/\"Cable 7.CRC\"\n");

    CLI::App* plant = program.add_subcommand(
        "plant", "the plant's tooling: its dies in stock, wires drawn, limits, cages and prices");
    AddPlantFolderOption(*plant, choices.plantFolder);
    plant->footer("Examples:\n  crcalc plant\n  crcalc plant --plant /srv/plant\n");

    CLI::App* design = program.add_subcommand(
        "design",
        "the bore diameter (to 0.001) of each die given as ?/WIRE/COUNT, or the wire diameter "
        "of each given as BORE/?/COUNT, that gives its wanted compacting ratio");
    // An option bound to a vector would otherwise go on taking the arguments after it, so in "--cr
    // 0.92 10/2.5/12" the die would be read as a ratio. With extra arguments off, several ratios
    // come as one argument split at the commas: "0.92,0.9" gives two.
    design
        ->add_option("--cr", choices.wantedRatios,
                     "the wanted compacting ratio, one per asked-for die in order (R,R,...) or "
                     "one for all; each 0.01 to 2")
        ->required()
        ->allow_extra_args(false)
        ->delimiter(',');
    AddDiesOption(*design, choices);
    design->footer(
        "Examples:\n  crcalc design --cr 0.92 10/2.5/12 ?/2.5/6\n"
        "  crcalc design --cr 0.92 7.25/2.6/7 11.53/?/12\n");

    AddConductorCommand(program, choices.conductor);
    AddPlanCommand(program, choices.plan);

    // CLI11 reports help and version requests as exceptions too, and these derive from ParseError.
    // Their handlers must stand before the ParseError one, or asking for help would be answered as
    // a usage error.
    try {
        program.parse(argc, argv);
        // Checked here rather than by CLI11, which would report an unknown subcommand as a
        // missing one.
        if (program.get_subcommands().empty()) {
            // Thrown inside the try block so that it takes the same path as the parser's own
            // errors; with no subcommand chosen, the usage shown is the program's.
            throw CLI::RequiredError("A subcommand");
        }
    } catch (const CLI::CallForHelp& request) {
        return Flushed(program.exit(request, out, err), out, err);
    } catch (const CLI::CallForAllHelp& request) {
        return Flushed(program.exit(request, out, err), out, err);
    } catch (const CLI::CallForVersion& request) {
        return Flushed(program.exit(request, out, err), out, err);
    } catch (const CLI::ParseError& error) {
        return UsageError(program, error.what(), err);
    }
    // Stands outside the try block, so the handlers above cover only the parsing and not what a
    // subcommand throws while running.
    return Flushed(RunChosen(program, choices, surroundings, out, err), out, err);
}

}  // namespace cli
