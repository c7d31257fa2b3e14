/*
 * Registers options on CLI11 commands and, after parsing, turns what was typed into the values
 * that the subcommands run on. The Add functions bind each option to a field of a choices struct
 * and keep the option pointers; Form, Source and Request then read those fields and pointers. The
 * Add functions must therefore run first, the parse next, and Source and Request last. The choices
 * must stay in place throughout, since the parser writes into them by reference.
 */
#include "cli/chain_options.h"

namespace cli {
namespace {

constexpr const char* kConductorFooter = R"(Examples:
  crcalc conductor 7.25/2.60/7 11.53/2.50/12
  crcalc conductor --material al --measured 0.31@25 ~/Quorvanta/"Cable 7.CRC"
  crcalc conductor --json --nominal 95 7.25/2.60/7 11.53/2.50/12
  crcalc conductor --csv --input chains.csv > checks.csv
A calculation file's settings come from its settings file "<file>.conductor" when there is one;
the options given win. The chain is checked against the plant's tooling too (crcalc plant
shows it) unless --no-plant is given; without a plant folder those checks are not held. Exit status: 0 for PASS or when no check decides, 1 for FAIL, 2 for a
wrong command line, 3 when a file is missing or not a calculation, no die is valid, or a row of
--input is bad.
)";

struct SettingOption {
    const char* name;
    const char* help;
};

// The order is a contract: the index of an entry here is also its index in ConductorChoices::texts
// and options, and in the targets list of ConductorChoices::Request. An entry moved or inserted
// here has to move there too, or a typed value lands in another setting.
constexpr std::array<SettingOption, 9> kSettingOptions = {{
    {"--standard", "iec60228 (IEC 60228 class 2, the default) or astm-b496 (compact round)"},
    {"--material", "cu (plain copper, the default), cu-coated (metal-coated copper) or al"},
    {"--compaction",
     "auto (the default: compacted when the last die closes the strand above 80 % fill), "
     "compacted or circular"},
    {"--nominal",
     "auto (the default: the largest size the conductor meets) or a size as the standard names "
     "it: 95 for IEC 60228; 8 to 1, 1/0 to 4/0 or 250kcmil for ASTM B496"},
    {"--k", "the stranding factor, 1.00 to 1.10 (default 1.02)"},
    {"--measured",
     "a measured resistance R@T: ohm/km at a temperature in degrees Celsius (-40 to 120), "
     "as 0.19@30"},
    {"--target-diameter",
     "the finished diameter to make in mm: a value, as 11.8, or a band, as 11.6-12.0; checked "
     "as \"diameter to target\""},
    {"--target-mass",
     "the reference mass to make in kg/km, as 843; checked as \"mass to target\" within the "
     "tolerance"},
    {"--mass-tolerance", "the tolerance of the reference mass in %, 0 to 50 (default 3)"},
}};

}  // namespace

OutputForm ChainInputChoices::Form() const {
    return csv ? OutputForm::Csv : json ? OutputForm::Json : OutputForm::Text;
}

// Goes by how often --input was given, not by whether its text is empty. inputOption is null until
// AddChainInputOptions has run, so calling this earlier would dereference null.
std::optional<ChainSource> ChainInputChoices::Source(std::istream* standardInput) const {
    if (inputOption->count() == 0) {
        return std::nullopt;
    }
    return ChainSource{input, standardInput};
}

void AddChainInputOptions(CLI::App& command, ChainInputChoices& choices, bool formsNeedInput) {
    choices.inputOption = command.add_option(
        "--input", choices.input,
        "many chains from a CSV file (- for standard input): one chain a row, 15 cells "
        "bore1,wire1,count1,...,bore5,wire5,count5; a row whose first cell is bore1 is skipped");
    CLI::Option* csv = command.add_flag(
        "--csv", choices.csv, formsNeedInput ? "one CSV row per chain" : "CSV instead of text");
    CLI::Option* json = command.add_flag(
        "--json", choices.json,
        formsNeedInput ? "one JSON object per chain, one a line" : "JSON instead of text");
    // Form tests csv first, but this exclusion means a parsed command line never has both flags
    // set.
    csv->excludes(json);
    // With formsNeedInput, as for calc, "--csv" without "--input" already fails in the parser;
    // conductor passes false and may write either form for a single chain.
    if (formsNeedInput) {
        csv->needs(choices.inputOption);
        json->needs(choices.inputOption);
    }
}

// Leaves request.plant at its default; RunChosen fills it in afterwards.
ConductorRequest ConductorChoices::Request(std::istream* standardInput) const {
    ConductorRequest request;
    request.arguments = arguments;
    request.form = chains.Form();
    request.input = chains.Source(standardInput);
    ConductorOptionTexts& given = request.options;
    // Pointers into request.options, in the order of kSettingOptions: index 4, for example, is
    // "--k" there and given.k here.
    std::array<std::optional<std::string>*, 9> targets = {
        &given.standard, &given.material,        &given.compaction,  &given.nominal,       &given.k,
        &given.measured, &given.target_diameter, &given.target_mass, &given.mass_tolerance};
    for (std::size_t at = 0; at < targets.size(); ++at) {
        // An option that was not typed leaves its optional empty, which keeps "not given" distinct
        // from a value typed as the default, such as "--k 1.02".
        if (options[at]->count() > 0) {
            *targets[at] = texts[at];
        }
    }
    return request;
}

void AddConductorCommand(CLI::App& program, ConductorChoices& choices) {
    CLI::App* command = program.add_subcommand(
        "conductor",
        "the conductor that a die chain makes, checked against IEC 60228 class 2 or ASTM B496: "
        "per die, per layer, the finished conductor, the checks and a verdict");
    for (std::size_t at = 0; at < kSettingOptions.size(); ++at) {
        choices.options[at] = command->add_option(kSettingOptions[at].name, choices.texts[at],
                                                  kSettingOptions[at].help);
    }
    // Must come before the DIE|FILE option below, whose excludes() needs the inputOption pointer
    // that this call sets.
    AddChainInputOptions(*command, choices.chains, false);
    AddPlantOptions(*command, choices.plant);
    // Not marked required, since --input can take its place. With neither given the parser is
    // content, and RunChosen reports the usage error.
    command
        ->add_option("DIE|FILE", choices.arguments,
                     "one to five dies as BORE/WIRE/COUNT, or one calculation file")
        ->expected(1, core::kDieCount)
        ->excludes(choices.chains.inputOption);
    command->footer(kConductorFooter);
}

}  // namespace cli
