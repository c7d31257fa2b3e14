/*
 * Declares the command line of plan and turns what was typed into one planning request per size.
 * AddPlanCommand binds the options to a PlanChoices, the parser fills it, and then MakePlanRequest
 * reads it and fills choices.sizes. Numbers that need no reading of their own go straight into the
 * shared request, while bands, lists and names wait as text. The values are layered: defaults,
 * then the plant's limits, then what was typed, and last the plant's wires if none were typed. A
 * problem comes back as a message, or as the refusal of one size in a list.
 */
#include "cli/plan_options.h"

#include "cli/conductor_options.h"
#include "cli/plan_catalogue.h"
#include "conductor/plant_plan.h"
#include "conductor/request_names.h"
#include "conductor/text_format.h"
#include "report/number_entry.h"
#include "report/planned_with.h"

namespace cli {
namespace {

// Matched exactly, letter case included; any other text goes on to the band reader.
constexpr const char* kAnnexCTarget = "annex-c";

// Shown below the options in the command's help. The catalogue's columns and the exit statuses
// described here are part of what users rely on, so they have to change together with the code
// that reads and returns them.
constexpr const char* kPlanFooter = R"(Examples:
  crcalc plan --material cu --nominal 95
  crcalc plan --material al --nominal 240 --layers 1+6+12+18+24 --wires 2.40,2.45,2.52,2.60
  crcalc plan --nominal 95 --layer-wires 2.60,2.50 --bores 7.30,7.50,11.60,11.80 --save Plan.CRC
  crcalc plan --material cu --nominal 50,70,95,120,150,185,240 --csv > range.csv
  crcalc plan --material al --nominal 95,120,150 --save-dir plans
  crcalc plan --material cu --nominal 95 --target-diameter 11.6-12.0 --wire-sizes 2 --coverage 90-95
  crcalc plan --material al --nominal 95,120,150 --target-diameter annex-c
  crcalc plan --targets catalogue.csv --csv > plans.csv
Each plan offered passes the conductor checks with the margin asked, every layer fitting
around its core and covering it within the coverage band, every die reducing the strand's
diameter within the reduction band. A band is one value or LOW-HIGH. A list of
sizes plans each in turn with the same options; a size with no plan shows its reason in its
place. A catalogue (--targets) is CSV with a header row naming its columns in any order,
blank cells allowed, a band of diameters or one diameter per row:
  nominal_mm2,material,diameter_mm,diameter_min_mm,diameter_max_mm,mass_kg_per_km
  95,cu,11.8,,,843
  240,al,,18.6,18.9,638
Each row is planned to its diameter and its plans checked against its mass; a blank material
is --material's. A row that cannot be read is told on stderr by its row number, and has its
reason in its place. The plans' checks are made against the plant too (--plant, --no-plant). Exit status: 0 when a plan was found (for a list or a catalogue: for
every size), 1 when none meets the request (for one size the reason on one line) or a file
cannot be saved, 2 for a wrong command line.
)";

// Sets just the two limits and leaves request.wires as it is: "0.50-5.00" gives a least wire of
// 0.50 and a greatest of 5.00. On a text that is no range the request stays unchanged.
std::optional<std::string> ApplyWireRange(const std::string& text,
                                          conductor::PlanRequest& request) {
    const std::optional<report::NumberRange> range = report::ReadRange(text);
    if (!range) {
        return "--wire-range: \"" + text + "\" is not LOW-HIGH in mm, as 0.50-5.00";
    }
    request.wire_min_mm = range->low;
    request.wire_max_mm = range->high;
    return std::nullopt;
}

// A band of the request typed as one value or LOW-HIGH; nothing when the option is not given.
struct BandOption {
    const char* option;
    // Held by reference, so the text must outlive this struct; binding a temporary here would
    // leave it dangling.
    const std::optional<std::string>& text;
    const char* what;  // "a fill", "a coverage in %"
    const char* example;
};

// Writes the band only when a readable text was given. Without one the band keeps what it held,
// which is how a default or a plant's limit survives an option that was not typed.
std::optional<std::string> ReadBandOption(const BandOption& given, conductor::Band& band) {
    if (!given.text) {
        return std::nullopt;
    }
    const std::optional<report::NumberRange> read = report::ReadValueOrRange(*given.text);
    if (!read) {
        return std::string(given.option) + ": \"" + *given.text + "\" is not " + given.what +
               " or a band LOW-HIGH, as " + given.example;
    }
    // Equal ends pass, so a band may be a single value; "95-90" is refused. Written as a negation
    // so that an end that is not a number would be refused too.
    if (!(read->low <= read->high)) {
        return std::string(given.option) + ": \"" + *given.text + "\" runs downward; give LOW-HIGH";
    }
    band = {read->low, read->high};
    return std::nullopt;
}

// The bands, the target diameter and the wire sizes as typed, over the defaults.
std::optional<std::string> ApplyBands(PlanChoices& choices, conductor::PlanRequest& request) {
    // "annex-c" asks for the band IEC 60228 Annex C gives each size; any other text is a band.
    const bool annexC = choices.targetDiameter == kAnnexCTarget;
    // A named empty text, because BandOption keeps a reference to it. It makes "annex-c" look like
    // an option not given, so the word is not read as a diameter.
    const std::optional<std::string> noTarget;
    // Filled by the loop and copied to the request only if a diameter was typed; the zeros
    // themselves never reach it.
    conductor::Band target{0, 0};
    // Pairs each option with the band it writes to. The bands are references, so reading a text
    // changes the request directly.
    const struct {
        BandOption given;
        conductor::Band& band;
    } bands[] = {
        {{"--fill", choices.fill, "a fill", "0.84-0.92"}, request.fill},
        {{"--target-diameter", annexC ? noTarget : choices.targetDiameter, "a diameter in mm",
          "11.8, 11.6-12.0 or annex-c"},
         target},
        {{"--coverage", choices.coverage, "a coverage in %", "90-95"}, request.coverage_percent},
        {{"--reduction", choices.reduction, "a reduction in %", "1-12"}, request.reduction_percent},
    };
    // Stops at the first bad text; bands read before it are already in the request, which the
    // caller then gives up with the message.
    for (const auto& [given, band] : bands) {
        if (std::optional<std::string> problem = ReadBandOption(given, band)) {
            return problem;
        }
    }
    request.target_annex_c = annexC;
    // Left alone when no diameter was typed, so that the request does not get a target of 0 to 0.
    if (choices.targetDiameter && !annexC) {
        request.target_diameter = conductor::DiameterBand{target.min, target.max};
    }
    return ApplyChoice(choices.wireSizes, "--wire-sizes", request.wire_sizes);
}

// The plant's limits, wire sizes and die stock where the command line leaves them untyped.
void TakePlantLimits(const PlanChoices& choices, const conductor::Plant& plant,
                     conductor::PlanRequest& request) {
    const conductor::PlanOptions defaults =
        conductor::WithPlantDefaults({}, plant, request.settings.material);
    request.fill = defaults.fill;  // each band typed replaces its default after this
    request.coverage_percent = defaults.coverage_percent;
    request.reduction_percent = defaults.reduction_percent;
    // --same-wire has already written its choice into the request during parsing, so the plant's
    // must not replace it. --wire-sizes needs no such test, because ApplyBands applies it after
    // this.
    if (choices.sameWireOption->count() == 0) {
        request.wire_sizes = defaults.wire_sizes;
    }
    // The die stock applies only if nothing was said about bores. The step is judged by whether
    // its option was typed, not by its value, since the step has a default and typing that same
    // value still counts as a choice.
    if (request.bores_mm.empty() && !choices.anyBore && choices.boreStepOption->count() == 0) {
        request.bores_mm = defaults.bores_mm;
    }
}

// The wires the plant draws for the size's material when no wires are typed; whether it took
// them.
bool TakePlantWires(const PlanChoices& choices, const conductor::Plant& plant,
                    conductor::PlanRequest& request) {
    // One wire option typed is enough to keep the plant's wires out, a step alone included: it
    // speaks of a range, which a stock list would replace.
    if (!choices.stock.empty() || !choices.perDie.empty() || !choices.wireRange.empty() ||
        choices.wireStepOption->count() > 0) {
        return false;
    }
    const std::vector<double> drawn = conductor::WiresDrawn(plant, request.settings.material);
    // A plant that lists no wires for this material leaves the request as it was.
    if (drawn.empty()) {
        return false;
    }
    request.wires = conductor::WireChoice::Stock;
    request.wire_list_mm = drawn;
    return true;
}

// "(default 0.84-0.92)": a band of the default request as the command line writes it.
std::string DefaultBand(const conductor::Band& band) {
    // Written from the default request itself, so the help keeps up when a default changes.
    return "(default " + report::ShortestBandText(band, "-") + ")";
}

// "50,70,95" as its sizes; nothing when a size is empty.
std::optional<std::vector<std::string>> NominalList(const std::string& text) {
    std::vector<std::string> sizes;
    std::size_t start = 0;
    // Has no end condition, as the last size is cut at npos and returned inside. For "50,70,95"
    // the cuts start at 0, 3 and 6. "50,,95", "50," and an empty text each yield an empty size and
    // so nothing.
    for (std::size_t comma = text.find(',');; comma = text.find(',', start)) {
        sizes.push_back(text.substr(start, comma - start));
        if (sizes.back().empty()) {
            return std::nullopt;
        }
        if (comma == std::string::npos) {
            return sizes;
        }
        start = comma + 1;
    }
}

}  // namespace

// The parser keeps references to the members of choices and writes to them when it runs, after
// this function has returned, so choices must stay alive and in place until then. Option pointers
// are stored in choices where MakePlanRequest must later tell a typed value from a default.
void AddPlanCommand(CLI::App& program, PlanChoices& choices) {
    conductor::PlanRequest& request = choices.request;
    CLI::App* command = program.add_subcommand(
        "plan",
        "the die chains with the least metal that make a nominal size and pass the conductor "
        "checks with a margin, best first");
    choices.standardOption = command->add_option(
        "--standard", choices.standard,
        "iec60228 (IEC 60228 class 2, the default) or astm-b496 (compact round)");
    choices.materialOption = command->add_option(
        "--material", choices.material,
        "cu (plain copper, the default), cu-coated (metal-coated copper) or al");
    CLI::Option* nominal = command->add_option(
        "--nominal", choices.nominal,
        "the size as the standard names it: 95 for IEC 60228; 8 to 1, 1/0 to 4/0 or "
        "250kcmil for ASTM B496; a list parted by commas (50,70,95) plans each");
    CLI::Option* targets = command->add_option(
        "--targets", choices.targets,
        "plan each row of a catalogue, a CSV file with a header row (nominal_mm2, material, "
        "diameter_mm, diameter_min_mm, diameter_max_mm, mass_kg_per_km; blank cells allowed), "
        "to its diameter, showing the deviations of diameter and mass from it");
    // Goes one way: the tolerance needs --targets, but --targets can be given without it.
    command
        ->add_option("--mass-tolerance", choices.massTolerance,
                     "with --targets: the tolerance of each row's mass, 0 to 50 % (default 3)")
        ->needs(targets);
    choices.kOption =
        command->add_option("--k", choices.k, "the stranding factor, 1.00 to 1.10 (default 1.02)");
    command->add_option("--margin", request.margin_percent,
                        "the resistance margin wanted in %, 0 to 50 (default 2); under ASTM B496 "
                        "the margin of the area");
    command->add_option("--layers", choices.layers,
                        "the wires of each concentric layer, centre first, as 1+6+12: die 1 takes "
                        "the centre and the first layer, each later layer a die of its own "
                        "(default: 1+6+12+18+24+30 up to the least wire count of the size)");
    // Read for the help texts alone; no option is bound to it, as it ends with this function.
    const conductor::PlanOptions defaults;
    command->add_option("--fill", choices.fill,
                        "the fill factors the dies before the last may take, 0.80 to 0.99, one "
                        "value or a band LOW-HIGH in which each die's is chosen " +
                            DefaultBand(defaults.fill));
    command->add_option("--fill-last", request.fill_last,
                        "the fill factor wanted at the last die without a target diameter, 0.80 "
                        "to 0.99 (default " +
                            conductor::Shortest(defaults.fill_last) + ")");
    command->add_option("--target-diameter", choices.targetDiameter,
                        "the finished diameter in mm, one value or a band LOW-HIGH (as 11.8 or "
                        "11.6-12.0), or annex-c for the band IEC 60228 Annex C gives each size "
                        "(10 to 630 mm² compacted): the last die's bore lies in it and its fill "
                        "follows from the metal (default: none)");
    // The delimiter lets one argument such as 2.40,2.45,2.52 fill the list with three values.
    CLI::Option* stock =
        command
            ->add_option("--wires", choices.stock,
                         "the wire diameters in stock, mm, of which each layer takes any")
            ->delimiter(',');
    CLI::Option* perDie = command
                              ->add_option("--layer-wires", choices.perDie,
                                           "one fixed wire diameter per die, mm, die 1 first")
                              ->delimiter(',');
    // Runs while the command line is parsed, so its choice is in the request before the plant's
    // limits are considered. The option is also stored, because its count is the sign that this
    // happened.
    CLI::Option* sameWire = choices.sameWireOption = command->add_flag_callback(
        "--same-wire", [&request] { request.wire_sizes = conductor::WireSizes::One; },
        "every die takes the same wire diameter, as --wire-sizes 1");
    CLI::Option* wireSizes = command->add_option(
        "--wire-sizes", choices.wireSizes,
        "how many wire diameters a plan may use: 1, 2 (at most two) or any (default " +
            std::string(conductor::KeyOf(defaults.wire_sizes)) + "); plans of fewer rank first");
    command->add_option(
        "--coverage", choices.coverage,
        "the share of its core each layer covers, %, one value or a band LOW-HIGH " +
            DefaultBand(defaults.coverage_percent));
    command->add_option("--reduction", choices.reduction,
                        "the reduction of the strand's diameter at each die, %, one value or a "
                        "band LOW-HIGH " +
                            DefaultBand(defaults.reduction_percent));
    CLI::Option* range = command->add_option(
        "--wire-range", choices.wireRange,
        "the wire diameters any layer may take, LOW-HIGH in mm (default 0.50-5.00)");
    CLI::Option* step = choices.wireStepOption = command->add_option(
        "--wire-step", request.wire_step_mm, "the step of --wire-range, mm (default 0.01)");
    CLI::Option* boreStep = choices.boreStepOption = command->add_option(
        "--bore-step", request.bore_step_mm,
        "bores are rounded up to this step, mm, at most three decimals (default 0.01)");
    CLI::Option* bores =
        command
            ->add_option("--bores", request.bores_mm,
                         "the bores in stock, mm: each die takes the next one up (default: the "
                         "plant's die stock, else any on --bore-step)")
            ->delimiter(',');
    CLI::Option* anyBore = command->add_flag(
        "--any-bore", choices.anyBore,
        "any bore on --bore-step, not only the plant's die stock: a plan with a bore not in stock "
        "says which new die it needs");
    command->add_option("--count", request.count, "how many plans, 1 to 5 (default 5)");
    command->add_flag("--json", choices.json,
                      "JSON instead of text: {\"plans\": [...]}, best first, each with its dies "
                      "and the conductor, checks, warnings and verdict of crcalc conductor; for a "
                      "list {\"sizes\": [{\"nominal\": ..., \"plans\": [...], \"reason\": ...}]}");
    CLI::Option* csv = command->add_flag(
        "--csv", choices.csv,
        "CSV instead of text: a header row, then one row per size with its best plan (nominal, "
        "wires, construction, wire sizes, bores, diameter, mass, R20, margin, fill of each die, "
        "warnings) or the reason it has none");
    command->add_option("--save", choices.save,
                        "write the best plan as a calculation file (NAME.CRC, any letter case) "
                        "with its settings file beside it, which keeps the request under "
                        "\"plan\"; files that exist are refused");
    CLI::Option* saveDir = command->add_option(
        "--save-dir", choices.saveDir,
        "write each size's best plan into this folder, which must exist, as \"<material> "
        "<size>.CRC\" (\"copper 95.CRC\", \"aluminium 1-0.CRC\" for 1/0) with its settings "
        "file beside it; files that exist are refused, and links even with --force");
    command->add_flag("--force", choices.force,
                      "with --save or --save-dir: replace the calculation files and their "
                      "settings files");
    AddPlantOptions(*command, choices.plant);
    // Exclusions work in both directions, so each pair is stated once. They leave at most one
    // source of wires typed, which the if-chain in MakePlanRequest relies on.
    stock->excludes(perDie);
    for (CLI::Option* list : {stock, perDie}) {
        list->excludes(range);
        list->excludes(step);
    }
    // Stock bores leave nothing to round, so neither --bore-step nor --any-bore goes with them;
    // those two can be used together.
    boreStep->excludes(bores);
    anyBore->excludes(bores);
    sameWire->excludes(wireSizes);
    // Options excluded by name are looked up among those already added, so --json and --save have
    // to be declared above these lines.
    csv->excludes("--json");
    saveDir->excludes("--save");
    targets->excludes(nominal);
    targets->excludes("--save");
    command->footer(kPlanFooter);
}

// Call it once the command line is parsed; a null plant means none is used. On success
// choices.sizes holds the requests. A returned message means the command line as a whole is
// refused, and choices may then be partly filled.
std::optional<std::string> MakePlanRequest(PlanChoices& choices, const conductor::Plant* plant) {
    conductor::PlanRequest& request = choices.request;
    // Gets a text only for an option that was typed, so that a default held in choices is not
    // passed on as if it had been asked for.
    ConductorOptionTexts texts;
    if (choices.standardOption->count() > 0) {
        texts.standard = choices.standard;
    }
    if (choices.materialOption->count() > 0) {
        texts.material = choices.material;
    }
    if (choices.kOption->count() > 0) {
        texts.k = choices.k;
    }
    // Checked here because the two exclude each other, so neither could be declared as required.
    if (choices.nominal.empty() && choices.targets.empty()) {
        return "--nominal or --targets is required";
    }
    // A catalogue brings its own sizes, so the list is then empty; without a catalogue it holds at
    // least one size.
    const std::optional<std::vector<std::string>> nominals =
        choices.targets.empty() ? NominalList(choices.nominal) : std::vector<std::string>{};
    if (!nominals) {
        return "--nominal: \"" + choices.nominal + "\" is not sizes parted by commas, as 50,70,95";
    }
    // One file name cannot hold several plans. A catalogue does not get this far with --save, as
    // the options exclude each other.
    if (nominals->size() > 1 && !choices.save.empty()) {
        return "--save takes one size; --save-dir saves the best plan of each";
    }
    if (!choices.layers.empty()) {
        const std::optional<std::vector<int>> layers = conductor::ParseLayers(choices.layers);
        if (!layers) {
            return "--layers: \"" + choices.layers + "\" is not wire counts joined by +, as 1+6+12";
        }
        request.layers = *layers;
    }
    // Has to come before ApplyBands: the plant's bands overwrite the request's, and the typed ones
    // must then overwrite the plant's.
    if (plant != nullptr) {
        TakePlantLimits(choices, *plant, request);
    }
    if (std::optional<std::string> problem = ApplyBands(choices, request)) {
        return problem;
    }
    // With none of the three typed the request keeps its default wires, which TakePlantWires may
    // still replace for each size.
    if (!choices.stock.empty()) {
        request.wires = conductor::WireChoice::Stock;
        request.wire_list_mm = choices.stock;
    } else if (!choices.perDie.empty()) {
        request.wires = conductor::WireChoice::PerDie;
        request.wire_list_mm = choices.perDie;
    } else if (!choices.wireRange.empty()) {
        if (std::optional<std::string> problem = ApplyWireRange(choices.wireRange, request)) {
            return problem;
        }
    }
    if (!choices.targets.empty()) {
        if (request.target_annex_c) {
            return "--target-diameter annex-c: each row of --targets is planned to its own "
                   "diameter";
        }
        // Put into the shared request before the catalogue is read, because a row with a blank
        // material takes the one given here.
        if (std::optional<std::string> problem = ApplyConductorOptions(texts, request.settings)) {
            return problem;
        }
        std::optional<std::string> problem =
            CatalogueRequests(choices.targets, choices.massTolerance, request, choices.sizes);
        // The plant's wires depend on the material, which can differ from row to row, so they are
        // taken per row. Taking them changes a request already made, so it is checked again; a row
        // refused earlier keeps its first reason.
        for (SizeRequest& size : choices.sizes) {
            if (plant != nullptr && size.refusal.empty() &&
                TakePlantWires(choices, *plant, size.request)) {
                size.refusal = conductor::PlanRequestError(size.request).value_or("");
            }
        }
        return problem;
    }
    // Starts afresh, so that a second call does not add to the sizes of the first.
    choices.sizes.clear();
    for (const std::string& nominal : *nominals) {
        texts.nominal = nominal;
        // Each size works on its own copy, so the settings and plant wires of one do not carry
        // over to the next.
        SizeRequest size{nominal, request, {}, {}};
        // Ends the command even within a list, unlike a problem found by PlanRequestError below.
        if (std::optional<std::string> problem =
                ApplyConductorOptions(texts, size.request.settings)) {
            return problem;
        }
        // Before the check, so that PlanRequestError judges the wires that will really be planned
        // with.
        if (plant != nullptr) {
            TakePlantWires(choices, *plant, size.request);
        }
        if (std::optional<std::string> problem = conductor::PlanRequestError(size.request)) {
            // A single size fails as a whole, while in a list the reason stays with its size: if
            // 70 is refused in 50,70,95, the other two are still planned.
            if (nominals->size() == 1) {
                return problem;
            }
            size.refusal = *problem;
        }
        // Refused sizes are added too, as RunPlan matches requests, plans and save paths by their
        // position.
        choices.sizes.push_back(std::move(size));
    }
    return std::nullopt;
}

}  // namespace cli
