/*
 * Turns conductor settings into JSON text and back. Reading checks the nesting depth, parses, and
 * lets DocumentOf fill a document that starts from the defaults; the helpers throw Damage at the
 * first bad value, and ParseConductorSettings turns that into a problem text. Writing builds the
 * known keys in a fixed order, then adds the unknown top-level keys carried along from the file.
 * The reading and writing helpers mirror each other, so a new key needs both sides and, at the top
 * level, an entry in IsKnownKey.
 */
#include "platform/os/conductor_settings_json.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "conductor/planner.h"
#include "conductor/request_names.h"

namespace os {
namespace {

// The plan key's word for a target diameter taken from IEC 60228 Annex C.
constexpr const char* kAnnexCTarget = "annex-c";

using Json = nlohmann::ordered_json;

// What makes a file unusable; caught once, at the top, and turned into the problem text.
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A key set to null counts as missing, so "k": null takes the default. The pointer leads into the
// object and is valid no longer than that object.
const Json* Member(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// Whole numbers are accepted as well and become doubles.
double NumberOf(const Json& value, std::string_view key) {
    if (!value.is_number()) {
        throw Damage("\"" + std::string(key) + "\" is not a number");
    }
    return value.get<double>();
}

// Missing and wrong are different things here: a missing key gives nothing and leaves the default
// to the caller, while a value of another kind throws.
std::optional<double> OptionalNumber(const Json& object, std::string_view key) {
    const Json* value = Member(object, key);
    return value ? std::optional<double>(NumberOf(*value, key)) : std::nullopt;
}

std::string TextOf(const Json& value, std::string_view key) {
    if (!value.is_string()) {
        throw Damage("\"" + std::string(key) + "\" is not a text");
    }
    return value.get<std::string>();
}

// Leaves the choice as it was when the key is missing, so the caller's default stands. The unknown
// word is quoted through dump, which escapes line breaks and so keeps the message on one line.
template <typename Choice>
void ReadChoice(const Json& object, std::string_view key, Choice& choice) {
    if (const Json* value = Member(object, key)) {
        const std::string text = TextOf(*value, key);
        const std::optional<Choice> parsed = conductor::ParseChoice<Choice>(text);
        if (!parsed) {
            throw Damage("\"" + std::string(key) +
                         "\" is not a known choice: " + Json(text).dump());
        }
        choice = *parsed;
    }
}

// Gives null for a missing part, which callers skip, but throws when the part is there and is not
// an object.
const Json* ObjectMember(const Json& object, std::string_view key) {
    const Json* value = Member(object, key);
    if (value && !value->is_object()) {
        throw Damage("\"" + std::string(key) + "\" is not an object");
    }
    return value;
}

// Unlike the other keys this one is required. It must be stored as an integer: a number written
// with a decimal point is refused even when its value matches.
void ReadFormat(const Json& object) {
    const Json* format = Member(object, "format");
    if (!format || !format->is_number_integer() || *format != kConductorSettingsFormat) {
        throw Damage("not format " + std::to_string(kConductorSettingsFormat));
    }
}

// Has to agree with the top-level keys DocumentOf reads. A key listed here but not read would be
// lost at the next write, since it would not be carried along either.
bool IsKnownKey(std::string_view key) {
    for (const std::string_view known :
         {"format", "standard", "material", "compaction", "nominal", "k", "measured", "limits",
          "target", "plan", "description", "sheet"}) {
        if (key == known) {
            return true;
        }
    }
    return false;
}

// The sheet's details are texts; one that is missing stays empty.
core::SheetDetails SheetDetailsOf(const Json& sheet) {
    core::SheetDetails details;
    const auto read = [&sheet](std::string_view key, std::string& text) {
        if (const Json* value = Member(sheet, key)) {
            text = TextOf(*value, key);
        }
    };
    read("calc_no", details.calc_no);
    read("revision", details.revision);
    read("prepared", details.prepared);
    read("checked", details.checked);
    return details;
}

// Empty details are left out; if all are empty the object is empty too, and the caller then writes
// no "sheet" at all.
Json SheetJson(const core::SheetDetails& details) {
    Json object = Json::object();
    const auto put = [&object](const char* key, const std::string& text) {
        if (!text.empty()) {
            object[key] = text;
        }
    };
    put("calc_no", details.calc_no);
    put("revision", details.revision);
    put("prepared", details.prepared);
    put("checked", details.checked);
    return object;
}

// Text outside the known keys, written in one line: a kept value never grows by indenting.
std::string CompactText(const Json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The band's ends, or its one value "diameter_mm" as both; the mass with its tolerance, 3 %
// when the file gives none.
conductor::Target TargetOf(const Json& target) {
    conductor::Target read;
    const std::optional<double> middle = OptionalNumber(target, "diameter_mm");
    const std::optional<double> least = OptionalNumber(target, "diameter_min_mm");
    const std::optional<double> largest = OptionalNumber(target, "diameter_max_mm");
    // Two ends take precedence over the single value. One end alone is not enough for a band: with
    // "diameter_mm" 11.3 beside it the band is 11.3 to 11.3, and without it there is none.
    if (least && largest) {
        read.diameter = conductor::DiameterBand{*least, *largest};
    } else if (middle) {
        read.diameter = conductor::DiameterBand{*middle, *middle};
    }
    // A tolerance without a mass is ignored.
    if (const std::optional<double> mass = OptionalNumber(target, "mass_kg_per_km")) {
        read.mass =
            conductor::ReferenceMass{*mass, OptionalNumber(target, "mass_tolerance_percent")
                                                .value_or(conductor::kDefaultMassTolerancePercent)};
    }
    return read;
}

Json TargetJson(const conductor::Target& target) {
    Json object = Json::object();
    if (target.diameter) {
        // The middle is written beside the ends, but TargetOf prefers the ends, so a band reads
        // back with its own width.
        object["diameter_mm"] = target.diameter->Middle();
        object["diameter_min_mm"] = target.diameter->min_mm;
        object["diameter_max_mm"] = target.diameter->max_mm;
    }
    if (target.mass) {
        object["mass_kg_per_km"] = target.mass->kg_per_km;
        object["mass_tolerance_percent"] = target.mass->tolerance_percent;
    }
    return object;
}

// Both ends of a band, either one missing taking the default's; a band whose low end lies above
// its high end is damaged.
conductor::Band BandOf(const Json& plan, const std::string& low, const std::string& high,
                       conductor::Band band) {
    band.min = OptionalNumber(plan, low).value_or(band.min);
    band.max = OptionalNumber(plan, high).value_or(band.max);
    // Tested after the defaults are filled in, so one given end can clash with a default: with a
    // default band of 0.6 to 0.9, a low end of 0.95 alone is damaged. Written as a negation so
    // that a NaN fails as well.
    if (!(band.min <= band.max)) {
        throw Damage("\"" + low + "\" is above \"" + high + "\"");
    }
    return band;
}

// A missing list is an empty one; a single entry that is not a number damages the whole file.
std::vector<double> NumbersOf(const Json& plan, std::string_view key) {
    std::vector<double> numbers;
    if (const Json* list = Member(plan, key)) {
        if (!list->is_array()) {
            throw Damage("\"" + std::string(key) + "\" is not a list");
        }
        for (const Json& value : *list) {
            numbers.push_back(NumberOf(value, key));
        }
    }
    return numbers;
}

// A missing key and the word for automatic layers both give an empty list, which is how the
// request expresses automatic; PlanJson turns an empty list back into that word.
std::vector<int> LayersOf(const Json& plan) {
    const Json* layers = Member(plan, "layers");
    if (!layers) {
        return {};
    }
    const std::string text = TextOf(*layers, "layers");
    if (text == conductor::kAutoLayers) {
        return {};
    }
    const std::optional<std::vector<int>> parsed = conductor::ParseLayers(text);
    if (!parsed) {
        throw Damage("\"layers\" is neither auto nor wire counts joined by +: " +
                     Json(text).dump());
    }
    return *parsed;
}

// The request that made the dies; a key missing takes the request's default.
conductor::PlanOptions PlanOf(const Json& plan) {
    conductor::PlanOptions read;
    // Passes the field's present value as the fallback, so the defaults stay in PlanOptions and
    // are not repeated here.
    const auto number = [&plan](std::string_view key, double& value) {
        value = OptionalNumber(plan, key).value_or(value);
    };
    number("margin_percent", read.margin_percent);
    read.layers = LayersOf(plan);
    read.fill = BandOf(plan, "fill_min", "fill_max", read.fill);
    number("fill_last", read.fill_last);
    const std::optional<double> least = OptionalNumber(plan, "target_diameter_min_mm");
    const std::optional<double> largest = OptionalNumber(plan, "target_diameter_max_mm");
    if (least || largest) {
        const conductor::Band band =
            BandOf(plan, "target_diameter_min_mm", "target_diameter_max_mm",
                   {least.value_or(*largest), largest.value_or(*least)});
        read.target_diameter = conductor::DiameterBand{band.min, band.max};
    }
    if (const Json* target = Member(plan, "target_diameter")) {
        const std::string text = TextOf(*target, "target_diameter");
        if (text != kAnnexCTarget) {
            throw Damage("\"target_diameter\" is not annex-c: " + Json(text).dump());
        }
        // Relies on the typed diameter having been read above. The two ways to set a target
        // exclude each other, and the file is refused rather than one of them being preferred.
        if (read.target_diameter) {
            throw Damage("\"target_diameter\" is annex-c beside a typed target diameter");
        }
        read.target_annex_c = true;
    }
    ReadChoice(plan, "wires", read.wires);
    number("wire_min_mm", read.wire_min_mm);
    number("wire_max_mm", read.wire_max_mm);
    number("wire_step_mm", read.wire_step_mm);
    read.wire_list_mm = NumbersOf(plan, "wire_list_mm");
    ReadChoice(plan, "wire_sizes", read.wire_sizes);
    read.coverage_percent =
        BandOf(plan, "coverage_min_percent", "coverage_max_percent", read.coverage_percent);
    read.reduction_percent =
        BandOf(plan, "reduction_min_percent", "reduction_max_percent", read.reduction_percent);
    number("bore_step_mm", read.bore_step_mm);
    read.bores_mm = NumbersOf(plan, "bores_mm");
    // Tested before the conversion, because get<int> would narrow a large value without complaint:
    // 3000000000 is an integer to the parser but is refused here. 3.0 is refused too, for the
    // parser holds it as a floating-point number.
    if (const Json* count = Member(plan, "count")) {
        if (!count->is_number_integer() || *count < std::numeric_limits<int>::min() ||
            *count > std::numeric_limits<int>::max()) {
            throw Damage("\"count\" is not a whole number");
        }
        read.count = count->get<int>();
    }
    return read;
}

// Every value of the request, so that it reads back as it was; the target only when asked.
Json PlanJson(const conductor::PlanOptions& plan) {
    // The keys come out in the order they are added, since ordered_json keeps it; that is why the
    // target keys are inserted between this first group and the wires.
    Json object = {
        {"margin_percent", plan.margin_percent},
        {"layers", plan.layers.empty() ? std::string(conductor::kAutoLayers)
                                       : conductor::LayersText(plan.layers)},
        {"fill_min", plan.fill.min},
        {"fill_max", plan.fill.max},
        {"fill_last", plan.fill_last},
    };
    // Nothing is written for an unset target, for a null or a zero in its place would blur the
    // difference between no target and a given one.
    if (plan.target_diameter) {
        object["target_diameter_min_mm"] = plan.target_diameter->min_mm;
        object["target_diameter_max_mm"] = plan.target_diameter->max_mm;
    }
    if (plan.target_annex_c) {
        object["target_diameter"] = kAnnexCTarget;
    }
    object["wires"] = std::string(conductor::KeyOf(plan.wires));
    object["wire_min_mm"] = plan.wire_min_mm;
    object["wire_max_mm"] = plan.wire_max_mm;
    object["wire_step_mm"] = plan.wire_step_mm;
    // An empty list is written as [] and reads back as empty.
    object["wire_list_mm"] = plan.wire_list_mm;
    object["wire_sizes"] = std::string(conductor::KeyOf(plan.wire_sizes));
    object["coverage_min_percent"] = plan.coverage_percent.min;
    object["coverage_max_percent"] = plan.coverage_percent.max;
    object["reduction_min_percent"] = plan.reduction_percent.min;
    object["reduction_max_percent"] = plan.reduction_percent.max;
    object["bore_step_mm"] = plan.bore_step_mm;
    object["bores_mm"] = plan.bores_mm;
    object["count"] = plan.count;
    return object;
}

// Checks the format before the other keys, so a file of another format is reported as such and not
// by whichever of its values happens to differ. A problem in any later step throws away the whole
// document, so a caller never gets settings of which only a part was read.
ConductorSettingsDocument DocumentOf(const Json& object) {
    if (!object.is_object()) {
        throw Damage("not a JSON object");
    }
    ReadFormat(object);
    ConductorSettingsDocument document;
    conductor::Settings& settings = document.settings;
    ReadChoice(object, "standard", settings.standard);
    ReadChoice(object, "material", settings.material);
    ReadChoice(object, "compaction", settings.compaction);
    if (const Json* nominal = Member(object, "nominal")) {
        settings.nominal = TextOf(*nominal, "nominal");
    }
    settings.k = OptionalNumber(object, "k").value_or(settings.k);
    if (const Json* measured = ObjectMember(object, "measured")) {
        // A missing value becomes a null here, which NumberOf refuses: a measurement needs both
        // its resistance and its temperature, and half of one is damaged.
        settings.measured = conductor::MeasuredResistance{
            NumberOf(measured->value("ohm_per_km", Json()), "ohm_per_km"),
            NumberOf(measured->value("celsius", Json()), "celsius")};
    }
    if (const Json* limits = ObjectMember(object, "limits")) {
        // A limit not given stays unset instead of taking a number, so LimitsJson can leave it out
        // again.
        settings.limits = {OptionalNumber(*limits, "fill_min"), OptionalNumber(*limits, "fill_max"),
                           OptionalNumber(*limits, "diameter_reduction_max_percent")};
    }
    if (const Json* target = ObjectMember(object, "target")) {
        settings.target = TargetOf(*target);
    }
    if (const Json* plan = ObjectMember(object, "plan")) {
        settings.plan = PlanOf(*plan);
    }
    if (const Json* description = Member(object, "description")) {
        settings.description = TextOf(*description, "description");
    }
    if (const Json* sheet = ObjectMember(object, "sheet")) {
        document.sheet = SheetDetailsOf(*sheet);
    }
    // Runs once all the settings are filled in, so that it judges them together, defaults
    // included.
    if (const std::optional<std::string> error = conductor::SettingsError(settings)) {
        throw Damage(*error);
    }
    // Unknown top-level keys are kept as compact text in file order, for ConductorSettingsText to
    // write back. Unknown keys inside parts such as "plan" or "sheet" are not collected.
    for (const auto& [key, value] : object.items()) {
        if (!IsKnownKey(key)) {
            document.otherKeys.emplace_back(key, CompactText(value));
        }
    }
    return document;
}

// Tests whether a limit is set, not its value, so a limit of 0 is written too.
Json LimitsJson(const conductor::PlantLimits& limits) {
    Json object = Json::object();
    const auto put = [&object](const char* key, const std::optional<double>& value) {
        if (value) {
            object[key] = *value;
        }
    };
    put("fill_min", limits.fill_min);
    put("fill_max", limits.fill_max);
    put("diameter_reduction_max_percent", limits.diameter_reduction_max_percent);
    return object;
}

// How deeply the text's arrays and objects nest, counted outside its strings, without parsing
// it: the parser, and the dump and copy of what it builds, go as deep into the stack.
std::size_t NestingDepth(std::string_view bytes) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : bytes) {
        // The character after a backslash is passed over, so an escaped quote does not end the
        // string and the brackets behind it still count as text.
        if (escaped) {
            escaped = false;
        } else if (inString) {
            escaped = c == '\\';
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The object {"a": [1]} reaches 2, while {"a": "[["} stays at 1.
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

ConductorSettingsParse ParseConductorSettings(std::string_view bytes) {
    // Has to come before the parse, as it protects the stack during the parse itself.
    if (NestingDepth(bytes) > kDeepestConductorSettingsNesting) {
        return {std::nullopt, "nested deeper than " +
                                  std::to_string(kDeepestConductorSettingsNesting) + " levels"};
    }
    // With exceptions switched off, malformed text comes back as a discarded value, which is
    // tested next.
    const Json parsed = Json::parse(bytes, nullptr, false);
    if (parsed.is_discarded()) {
        return {std::nullopt, "not JSON"};
    }
    try {
        // Either the document or the problem text is filled in, and callers test the document to
        // tell which.
        return {DocumentOf(parsed), {}};
    } catch (const Damage& damage) {
        return {std::nullopt, damage.what()};
    } catch (const nlohmann::json::exception&) {
        // A number too large for its type, and the like.
        return {std::nullopt, "a value of the wrong kind"};
    }
}

// The keys up to "k" are written even at their defaults; the parts after them appear only when
// they hold something, so a missing part reads back as unset.
std::string ConductorSettingsText(const ConductorSettingsDocument& document) {
    const conductor::Settings& settings = document.settings;
    Json object = {
        {"format", kConductorSettingsFormat},
        {"standard", std::string(conductor::KeyOf(settings.standard))},
        {"material", std::string(conductor::KeyOf(settings.material))},
        {"compaction", std::string(conductor::KeyOf(settings.compaction))},
        {"nominal", settings.nominal},
        {"k", settings.k},
    };
    if (settings.measured) {
        object["measured"] = {{"ohm_per_km", settings.measured->ohm_per_km},
                              {"celsius", settings.measured->celsius}};
    }
    // The limits are built first and added only when not empty, which keeps "limits": {} out of
    // the file. The target and the sheet are handled alike.
    if (Json limits = LimitsJson(settings.limits); !limits.empty()) {
        object["limits"] = std::move(limits);
    }
    if (Json target = TargetJson(settings.target); !target.empty()) {
        object["target"] = std::move(target);
    }
    if (settings.plan) {
        object["plan"] = PlanJson(*settings.plan);
    }
    if (!settings.description.empty()) {
        object["description"] = settings.description;
    }
    if (Json sheet = SheetJson(document.sheet); !sheet.empty()) {
        object["sheet"] = std::move(sheet);
    }
    // A description that is not UTF-8 is written with U+FFFD for its bad bytes.
    std::string text = object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    // The other keys go in before the line of the closing brace, one a line.
    text.resize(text.size() - 2);
    // The indented text ends in a line break and a brace, the two characters cut off above.
    // "format" is in the object in any case, so a leading comma is right for the first kept key
    // too. A key "note" holding [1,2] adds a comma, a new line and "note": [1,2].
    for (const auto& [key, value] : document.otherKeys) {
        // The kept text is parsed again, so that a value that is not valid JSON is dropped instead
        // of spoiling the whole file.
        const Json kept = Json::parse(value, nullptr, false);
        // A key the settings have already written wins over a kept one of the same name, which
        // would otherwise stand in the file twice.
        if (!object.contains(key) && !kept.is_discarded()) {
            text += ",\n  " + CompactText(Json(key)) + ": " + CompactText(kept);
        }
    }
    // Puts back the line break and brace cut off above and ends the file with a line break.
    return text + "\n}\n";
}

}  // namespace os
