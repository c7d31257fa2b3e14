/*
 * Carries the planner's values between the options kept in settings, the texts of the dialog's
 * fields and the request a search takes. StartingOptions picks the first values, TextsOf and
 * ChoicesOf turn values into what the fields and lists show, and ReadPlanTexts goes the other way
 * and stops at the first text it cannot use. Problems travel as the string side of a variant, so a
 * caller gets either a whole request or one message. PlannedSettings closes the circle: it stores
 * the options in the settings, where StartingOptions finds them the next time.
 */
#include "ui/conductor/planner_entry.h"

#include <optional>
#include <vector>

#include "conductor/annex_c_target.h"
#include "conductor/nominal_size.h"
#include "conductor/plant_plan.h"
#include "conductor/request_names.h"
#include "conductor/text_format.h"
#include "report/number_entry.h"
#include "report/planned_with.h"

namespace ui {

namespace {

std::string NoNumber(const char* name, const std::string& text) {
    return std::string(name) + ": \"" + text + "\" is no number";
}

// "240 mm²", "4/0 AWG" or "250kcmil", as the standard names the size.
std::string SizeText(const conductor::Settings& settings) {
    // The unit comes from the standard's own entry for the size, not from the text. A name such as
    // "250kcmil" already carries its unit, so nothing is added to it.
    const std::optional<conductor::NominalSize> size =
        conductor::FindNominalSize(settings.standard, settings.material, settings.nominal);
    if (size && size->iec) {
        return settings.nominal + " mm²";
    }
    return settings.nominal.ends_with("kcmil") ? settings.nominal : settings.nominal + " AWG";
}

// The blank goes in only before a value that follows another, so 1.5 and 2 give "1.5 2" and an
// empty list gives an empty text.
std::string ListText(const std::vector<double>& values) {
    std::string text;
    for (const double value : values) {
        if (!text.empty()) {
            text += ' ';
        }
        text += conductor::Shortest(value);
    }
    return text;
}

// A band field of the request: its name, what it holds, and an example of it.
struct BandField {
    const char* name;
    // A reference, so a BandField must not outlive the texts it was built from.
    const std::string& text;
    const char* what;
    const char* example;
};

// The band typed; a problem when it is no value or band, or runs from high to low.
std::variant<conductor::Band, std::string> ReadBand(const BandField& field, char decimalSeparator) {
    const std::optional<report::NumberRange> band =
        report::ReadValueOrRange(field.text, decimalSeparator);
    if (!band) {
        return std::string(field.name) + ": \"" + field.text + "\" is no " + field.what +
               " or band of two (" + field.example + ")";
    }
    // Written as a negation so that a NaN end is refused too, as it fails any comparison. 12–1 is
    // refused, while a band with equal ends passes.
    if (!(band->low <= band->high)) {
        return std::string(field.name) + ": \"" + field.text + "\" runs from high to low";
    }
    return conductor::Band{band->low, band->high};
}

}  // namespace

conductor::PlanOptions StartingOptions(const conductor::Settings& settings,
                                       const conductor::Plant* plant) {
    // A kept plan wins as a whole; the plant's defaults are not merged into it.
    if (settings.plan) {
        return *settings.plan;
    }
    if (plant != nullptr) {
        return conductor::WithPlantDefaults({}, *plant, settings.material);
    }
    return {};
}

PlantListTexts PlantListsOf(const conductor::Plant* plant, conductor::Material material) {
    if (plant == nullptr) {
        return {};
    }
    // The wires depend on the material, the bores do not.
    return {ListText(conductor::WiresDrawn(*plant, material)),
            ListText(conductor::BoresInStock(*plant))};
}

// The values are matched to the fields of PlanTexts by position alone. Nearly all are strings, so
// a field moved or inserted there without the same change here would still compile and show values
// in the wrong places.
PlanTexts TextsOf(const conductor::PlanRequest& request) {
    using conductor::Shortest;
    // A range is shown with two decimals, 0.5 to 5 as "0.50-5.00", which is the form ReadPlanTexts
    // gives as its example.
    const bool range = request.wires == conductor::WireChoice::Range;
    return {Shortest(request.settings.k),
            Shortest(request.margin_percent),
            request.layers.empty() ? "Auto" : conductor::LayersText(request.layers),
            report::ShortestBandText(request.fill),
            Shortest(request.fill_last),
            request.target_annex_c    ? AnnexCTargetText(request.settings)
            : request.target_diameter ? report::DiameterBandText(*request.target_diameter)
                                      : "",
            report::ShortestBandText(request.coverage_percent),
            report::ShortestBandText(request.reduction_percent),
            range ? conductor::Fixed(request.wire_min_mm, 2) + "-" +
                        conductor::Fixed(request.wire_max_mm, 2)
                  : ListText(request.wire_list_mm),
            Shortest(request.wire_step_mm),
            request.bores_mm.empty() ? Shortest(request.bore_step_mm) : ListText(request.bores_mm)};
}

// Whether the bores are in stock is not kept as a flag but follows from a list that is not empty.
// TextsOf makes the same test, so the choice and the text of the bores field agree.
PlanChoices ChoicesOf(const conductor::PlanOptions& options) {
    return {options.wires, options.wire_sizes, !options.bores_mm.empty(), options.target_annex_c};
}

std::string AnnexCTargetText(const conductor::Settings& settings) {
    const std::variant<conductor::DiameterBand, std::string> band =
        conductor::AnnexCTarget(settings);
    // When no band is held, the variant's message is dropped for a fixed text. That text is for
    // display only: with the annex chosen, ReadPlanTexts does not read the target field.
    const conductor::DiameterBand* held = std::get_if<conductor::DiameterBand>(&band);
    return held ? report::DiameterBandText(*held) : "none held";
}

std::variant<conductor::PlanRequest, std::string> ReadPlanTexts(const conductor::Settings& settings,
                                                                const PlanChoices& choices,
                                                                const PlanTexts& texts,
                                                                char decimalSeparator) {
    const auto number = [decimalSeparator](const std::string& text) {
        return report::ReadNumber(text, decimalSeparator);
    };
    const auto numbers = [decimalSeparator](const std::string& text) {
        return report::ReadNumbers(text, decimalSeparator);
    };
    conductor::PlanRequest request;
    // Copied before the fields are read, because the stranding factor is written into these
    // settings; a later copy would overwrite it.
    request.settings = settings;
    struct Single {
        const char* name;
        const std::string& text;
        double& value;
    };
    // Each entry refers straight into the request, so the loop below stores a number by assigning
    // through the reference. The order here is the order in which problems are reported.
    const Single singles[] = {
        {"stranding factor", texts.k, request.settings.k},
        {"resistance margin", texts.margin, request.margin_percent},
        {"fill of the last die", texts.fillLast, request.fill_last},
    };
    for (const Single& single : singles) {
        const std::optional<double> value = number(single.text);
        if (!value) {
            return NoNumber(single.name, single.text);
        }
        single.value = *value;
    }
    // The request's target is optional and has no band to refer to yet, so the table below fills
    // this one and it is copied over afterwards.
    conductor::Band target{0, 0};
    // An empty target field asks for no target; with the annex chosen the field only shows it.
    request.target_annex_c = choices.targetAnnexC;
    // Blanks and tabs alone count as empty: "  " asks for no target, " 11.8" asks for one.
    const bool targeted =
        !choices.targetAnnexC && texts.targetDiameter.find_first_not_of(" \t") != std::string::npos;
    const struct {
        BandField field;
        conductor::Band& band;
        bool given;
    } bands[] = {
        {{"fill of the dies before the last", texts.fill, "fill", "0.9 or 0.84–0.92"},
         request.fill,
         true},
        {{"target diameter", texts.targetDiameter, "diameter", "11.8 or 11.6–12.0"},
         target,
         targeted},
        {{"layer coverage", texts.coverage, "percentage", "95 or 90–95"},
         request.coverage_percent,
         true},
        {{"diameter reduction per die", texts.reduction, "percentage", "5 or 1–12"},
         request.reduction_percent,
         true},
    };
    // The band can be assigned although the entry is const, since the member is a reference and
    // const does not reach what it refers to.
    for (const auto& [field, band, given] : bands) {
        if (!given) {
            continue;
        }
        auto read = ReadBand(field, decimalSeparator);
        if (const auto* problem = std::get_if<std::string>(&read)) {
            return *problem;
        }
        band = std::get<conductor::Band>(read);
    }
    if (targeted) {
        request.target_diameter = conductor::DiameterBand{target.min, target.max};
    }
    // "Auto" or an empty text leaves the request's layers untouched. TextsOf shows an empty list
    // of layers as "Auto", so the two agree. The word is matched exactly; "auto" goes on to
    // ParseLayers.
    if (texts.layers != "Auto" && !texts.layers.empty()) {
        const auto layers = conductor::ParseLayers(texts.layers);
        if (!layers) {
            return "construction: \"" + texts.layers + "\" is neither Auto nor layers as 1+6+12";
        }
        request.layers = *layers;
    }
    request.wires = choices.wires;
    request.wire_sizes = choices.wireSizes;
    // The wire step is read only for a range. With a list of wires, whatever its field still holds
    // cannot stop the request.
    if (choices.wires == conductor::WireChoice::Range) {
        const std::optional<report::NumberRange> range =
            report::ReadRange(texts.wires, decimalSeparator);
        if (!range) {
            return "wire diameters: \"" + texts.wires + "\" is no range as 0.50-5.00";
        }
        request.wire_min_mm = range->low;
        request.wire_max_mm = range->high;
        const std::optional<double> step = number(texts.wireStep);
        if (!step) {
            return NoNumber("wire step", texts.wireStep);
        }
        request.wire_step_mm = *step;
    } else if (const auto list = numbers(texts.wires)) {
        request.wire_list_mm = *list;
    } else {
        return "wire diameters: \"" + texts.wires + "\" is no list of diameters";
    }
    // One field serves two meanings, and the choice decides which. The list is filled only for
    // bores in stock, as ChoicesOf later tells the choice from it.
    if (choices.boresInStock) {
        const auto bores = numbers(texts.bores);
        if (!bores) {
            return "bores in stock: \"" + texts.bores + "\" is no list of bores";
        }
        request.bores_mm = *bores;
    } else if (const std::optional<double> step = number(texts.bores)) {
        request.bore_step_mm = *step;
    } else {
        return NoNumber("bore step", texts.bores);
    }
    // Comes last because it judges the request as a whole; any earlier it would see values not yet
    // taken from the fields.
    if (std::optional<std::string> problem = conductor::PlanRequestError(request)) {
        return *problem;
    }
    return request;
}

std::string PlanDescription(const conductor::Plan& plan, double marginPercent) {
    const conductor::Settings& settings = plan.checks.settings;
    // Brings its own comma, so that a plan without a checked conductor leaves no gap in the
    // sentence.
    const std::string construction =
        plan.checks.conductor ? ", " + plan.checks.conductor->construction : std::string{};
    return "Planned: " + SizeText(settings) + " " +
           std::string(conductor::TitleOf(settings.material)) + ", " +
           std::string(conductor::TitleOf(settings.standard)) + construction + ", margin " +
           conductor::Shortest(marginPercent) + " %";
}

conductor::Settings PlannedSettings(const conductor::Plan& plan,
                                    const conductor::PlanOptions& request) {
    // A copy, so the plan itself keeps its measured value and description.
    conductor::Settings settings = plan.checks.settings;
    settings.measured.reset();
    settings.description = PlanDescription(plan, request.margin_percent);
    settings.plan = request;
    return settings;
}

}  // namespace ui
