#include "ui/conductor/planner_entry.h"

#include <optional>
#include <vector>

#include "conductor/nominal_size.h"
#include "conductor/text_format.h"
#include "report/number_entry.h"

namespace ui {

namespace {

std::string NoNumber(const char* name, const std::string& text) {
    return std::string(name) + ": \"" + text + "\" is no number";
}

// "240 mm²", "4/0 AWG" or "250kcmil", as the standard names the size.
std::string SizeText(const conductor::Settings& settings) {
    const std::optional<conductor::NominalSize> size =
        conductor::FindNominalSize(settings.standard, settings.material, settings.nominal);
    if (size && size->iec) {
        return settings.nominal + " mm²";
    }
    return settings.nominal.ends_with("kcmil") ? settings.nominal : settings.nominal + " AWG";
}

}  // namespace

PlanTexts TextsOf(const conductor::PlanRequest& request) {
    using conductor::Shortest;
    return {
        Shortest(request.settings.k),
        Shortest(request.margin_percent),
        "Auto",
        Shortest(request.fill.max),
        Shortest(request.fill_last),
        conductor::Fixed(request.wire_min_mm, 2) + "-" + conductor::Fixed(request.wire_max_mm, 2),
        Shortest(request.wire_step_mm),
        Shortest(request.bore_step_mm)};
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
    request.settings = settings;
    struct Single {
        const char* name;
        const std::string& text;
        double& value;
    };
    const Single singles[] = {
        {"stranding factor", texts.k, request.settings.k},
        {"resistance margin", texts.margin, request.margin_percent},
        {"fill of the dies before the last", texts.fill, request.fill.max},
        {"fill of the last die", texts.fillLast, request.fill_last},
    };
    for (const Single& single : singles) {
        const std::optional<double> value = number(single.text);
        if (!value) {
            return NoNumber(single.name, single.text);
        }
        single.value = *value;
    }
    if (texts.layers != "Auto" && !texts.layers.empty()) {
        const auto layers = conductor::ParseLayers(texts.layers);
        if (!layers) {
            return "construction: \"" + texts.layers + "\" is neither Auto nor layers as 1+6+12";
        }
        request.layers = *layers;
    }
    request.wires = choices.wires;
    if (choices.sameWire) {
        request.wire_sizes = conductor::WireSizes::One;
    }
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
    if (std::optional<std::string> problem = conductor::PlanRequestError(request)) {
        return *problem;
    }
    return request;
}

std::string PlanDescription(const conductor::Plan& plan, double marginPercent) {
    const conductor::Settings& settings = plan.checks.settings;
    const std::string construction =
        plan.checks.conductor ? ", " + plan.checks.conductor->construction : std::string{};
    return "Planned: " + SizeText(settings) + " " +
           std::string(conductor::TitleOf(settings.material)) + ", " +
           std::string(conductor::TitleOf(settings.standard)) + construction + ", margin " +
           conductor::Shortest(marginPercent) + " %";
}

conductor::Settings PlannedSettings(const conductor::Plan& plan, double marginPercent) {
    conductor::Settings settings = plan.checks.settings;
    settings.measured.reset();
    settings.description = PlanDescription(plan, marginPercent);
    return settings;
}

}  // namespace ui
