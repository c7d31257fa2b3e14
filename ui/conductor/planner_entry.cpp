#include "ui/conductor/planner_entry.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "conductor/nominal_size.h"
#include "conductor/text_format.h"

namespace ui {

namespace {

std::optional<double> NumberOf(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Numbers parted by blanks, commas or semicolons; nothing when one is no number or none is
// given.
std::optional<std::vector<double>> NumbersOf(const std::string& text) {
    std::vector<double> numbers;
    std::string word;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        const char c = at < text.size() ? text[at] : ' ';
        if (c == ' ' || c == ',' || c == ';' || c == '\t') {
            if (!word.empty()) {
                const std::optional<double> number = NumberOf(word);
                if (!number) {
                    return std::nullopt;
                }
                numbers.push_back(*number);
                word.clear();
            }
        } else {
            word += c;
        }
    }
    if (numbers.empty()) {
        return std::nullopt;
    }
    return numbers;
}

std::string NoNumber(const char* name, const std::string& text) {
    return std::string(name) + ": \"" + text + "\" is no number";
}

// "0.50-5.00" as the least and largest diameter.
bool ReadRange(const std::string& text, conductor::PlanRequest& request) {
    const auto dash = text.find('-', 1);
    if (dash == std::string::npos) {
        return false;
    }
    const auto from = NumbersOf(text.substr(0, dash));
    const auto to = NumbersOf(text.substr(dash + 1));
    if (!from || !to || from->size() != 1 || to->size() != 1) {
        return false;
    }
    request.wire_min_mm = from->front();
    request.wire_max_mm = to->front();
    return true;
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
        Shortest(request.fill),
        Shortest(request.fill_last),
        conductor::Fixed(request.wire_min_mm, 2) + "-" + conductor::Fixed(request.wire_max_mm, 2),
        Shortest(request.wire_step_mm),
        Shortest(request.bore_step_mm)};
}

std::variant<conductor::PlanRequest, std::string> ReadPlanTexts(const conductor::Settings& settings,
                                                                const PlanChoices& choices,
                                                                const PlanTexts& texts) {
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
        {"fill of the dies before the last", texts.fill, request.fill},
        {"fill of the last die", texts.fillLast, request.fill_last},
    };
    for (const Single& single : singles) {
        const std::optional<double> number = NumberOf(single.text);
        if (!number) {
            return NoNumber(single.name, single.text);
        }
        single.value = *number;
    }
    if (texts.layers != "Auto" && !texts.layers.empty()) {
        const auto layers = conductor::ParseLayers(texts.layers);
        if (!layers) {
            return "construction: \"" + texts.layers + "\" is neither Auto nor layers as 1+6+12";
        }
        request.layers = *layers;
    }
    request.wires = choices.wires;
    request.same_wire = choices.sameWire;
    if (choices.wires == conductor::WireChoice::Range) {
        if (!ReadRange(texts.wires, request)) {
            return "wire diameters: \"" + texts.wires + "\" is no range as 0.50-5.00";
        }
        const std::optional<double> step = NumberOf(texts.wireStep);
        if (!step) {
            return NoNumber("wire step", texts.wireStep);
        }
        request.wire_step_mm = *step;
    } else if (const auto list = NumbersOf(texts.wires)) {
        request.wire_list_mm = *list;
    } else {
        return "wire diameters: \"" + texts.wires + "\" is no list of diameters";
    }
    if (choices.boresInStock) {
        const auto bores = NumbersOf(texts.bores);
        if (!bores) {
            return "bores in stock: \"" + texts.bores + "\" is no list of bores";
        }
        request.bores_mm = *bores;
    } else if (const std::optional<double> step = NumberOf(texts.bores)) {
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
