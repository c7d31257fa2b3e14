/*
 * Writes check results and die plans as JSON text. ConductorJson, PlansJson and SizesJson each
 * build one object from the small helpers, and Dumped turns it into text. Keys come out in the
 * order they are put in, so the order of the statements is part of the output. AddFindings is
 * shared by results and plans, which is why conductor, checks, warnings and verdict have the same
 * keys in both. No state is kept between calls.
 */
#include "cli/conductor_json.h"

#include <nlohmann/json.hpp>

#include "report/number_entry.h"

namespace cli {
namespace {

using Json = nlohmann::ordered_json;

// Keeps the key in the object when a value does not apply: a script finds null there, not a
// missing key.
template <typename Value>
Json OrNull(const std::optional<Value>& value) {
    return value ? Json(*value) : Json();
}

// Writes a choice by its key rather than its title, so that rewording a title in the reports
// leaves scripts alone.
template <typename Choice>
Json Key(Choice choice) {
    return std::string(conductor::KeyOf(choice));
}

// The stock's bores beside a die's bore that is not in stock; null for one in stock or
// without a stock.
Json NearestBores(const conductor::DieResult& die) {
    // in_stock is optional, and an empty one compares unequal to false. So both true and no stock
    // return null here, and only a definite false goes on.
    if (die.in_stock != false) {
        return Json();
    }
    // Below comes first, then above: a bore larger than any in stock gives a pair such as [1.75,
    // null].
    return Json::array({OrNull(die.stock_bore_below_mm), OrNull(die.stock_bore_above_mm)});
}

Json PlantJson(const os::PlantReading& plant) {
    if (!plant.plant) {
        return Json();
    }
    // A braced list whose elements are all pairs starting with a string becomes an object in this
    // JSON library; one element of another shape would turn the whole into an array.
    return {{"name", plant.plant->name}, {"sha256", plant.sha256}};
}

// Values passed without OrNull are there for every die; the optional ones, such as the strand
// diameter or the layer's figures, turn to null when empty.
Json DieJson(const conductor::DieResult& die) {
    return {
        {"die", die.die},
        {"wires_joining", die.wires_joining},
        {"wires_total", die.wires_total},
        {"strand_diameter_in_mm", OrNull(die.strand_diameter_in_mm)},
        {"bore_diameter_mm", die.bore_diameter_mm},
        {"diameter_reduction_percent", OrNull(die.diameter_reduction_percent)},
        {"area_in_mm2", die.area_in_mm2},
        {"bore_area_mm2", die.bore_area_mm2},
        {"cr", die.cr},
        {"fill_percent", die.fill_percent},
        {"pass_elongation_percent", die.pass_elongation_percent},
        {"area_reduction_percent", die.area_reduction_percent},
        {"cumulative_elongation_percent", die.cumulative_elongation_percent},
        {"layer_max_wires", OrNull(die.layer_max_wires)},
        {"layer_coverage_percent", OrNull(die.layer_coverage_percent)},
        {"in_stock", OrNull(die.in_stock)},
        {"nearest_bores_mm", NearestBores(die)},
    };
}

Json SettingsJson(const conductor::Settings& settings) {
    // A default Json is null, so "measured" stays null unless the settings hold a measured
    // resistance.
    Json measured;
    if (settings.measured) {
        measured = {{"ohm_per_km", settings.measured->ohm_per_km},
                    {"celsius", settings.measured->celsius}};
    }
    // Neither the target nor the description is written here; the target's figures appear in the
    // conductor object.
    return {
        {"standard", Key(settings.standard)},
        {"material", Key(settings.material)},
        {"compaction", Key(settings.compaction)},
        {"nominal", settings.nominal},
        {"k", settings.k},
        {"measured", measured},
    };
}

// A count of the table, or null when the table does not hold one or has no such construction.
Json MinWiresJson(const conductor::WireCountCell& cell) {
    // Only the state Held gives a number. The other states all become null, so the JSON does not
    // tell them apart.
    return cell.state == conductor::WireCountCell::State::Held ? Json(cell.count) : Json();
}

// Null as a whole without a conductor, so a reader must test for that before using its keys. A key
// added here shows up in single results and in plans alike.
Json ConductorObject(const std::optional<conductor::ConductorResult>& result) {
    if (!result) {
        return Json();
    }
    const conductor::ConductorResult& c = *result;
    return {
        {"diameter_mm", OrNull(c.diameter_mm)},
        {"area_mm2", c.area_mm2},
        {"wires", c.wires},
        {"construction", c.construction},
        {"compacted", c.compacted},
        {"fill_percent", OrNull(c.fill_percent)},
        {"r20_ohm_per_km", OrNull(c.r20_ohm_per_km)},
        {"mass_kg_per_km", c.mass_kg_per_km},
        {"nominal_size", OrNull(c.nominal_size)},
        {"nominal", OrNull(c.nominal)},
        {"r20_max_ohm_per_km", OrNull(c.r20_max_ohm_per_km)},
        {"resistance_margin_percent", OrNull(c.resistance_margin_percent)},
        {"min_wires", MinWiresJson(c.min_wires)},
        {"area_min_mm2", OrNull(c.area_min_mm2)},
        {"spare_area_mm2", OrNull(c.spare_area_mm2)},
        {"spare_mass_kg_per_km", OrNull(c.spare_mass_kg_per_km)},
        {"r20_measured_ohm_per_km", OrNull(c.r20_measured_ohm_per_km)},
        {"area_measured_mm2", OrNull(c.area_measured_mm2)},
        {"elongation_beyond_model_percent", OrNull(c.elongation_beyond_model_percent)},
        {"annex_c_min_mm", OrNull(c.annex_c_min_mm)},
        {"annex_c_max_mm", OrNull(c.annex_c_max_mm)},
        {"target_diameter_min_mm", OrNull(c.target_diameter_min_mm)},
        {"target_diameter_max_mm", OrNull(c.target_diameter_max_mm)},
        {"diameter_deviation_mm", OrNull(c.diameter_deviation_mm)},
        {"diameter_deviation_percent", OrNull(c.diameter_deviation_percent)},
        {"target_mass_kg_per_km", OrNull(c.target_mass_kg_per_km)},
        {"mass_deviation_kg_per_km", OrNull(c.mass_deviation_kg_per_km)},
        {"mass_deviation_percent", OrNull(c.mass_deviation_percent)},
        {"cost_per_km", OrNull(c.cost_per_km)},
        {"currency", OrNull(c.currency)},
    };
}

// Value, limit and margin can each be null while the result is still given.
Json CheckJson(const conductor::Check& check) {
    return {
        {"name", check.name},           {"value", OrNull(check.value)},
        {"limit", OrNull(check.limit)}, {"margin_percent", OrNull(check.margin_percent)},
        {"result", Key(check.result)},
    };
}

// The conductor, checks, warnings and verdict of a result, put into the object.
void AddFindings(Json& object, const conductor::ChecksResult& result) {
    // Each key is added behind those already in the object, so the place of the call decides the
    // order: after the settings in ConductorJson, after the dies in PlanList.
    object["conductor"] = ConductorObject(result.conductor);
    // Set to an array first, so that a result without checks gives [] and not null.
    object["checks"] = Json::array();
    for (const conductor::Check& check : result.checks) {
        object["checks"].push_back(CheckJson(check));
    }
    object["warnings"] = result.warnings;
    object["verdict"] = Key(result.verdict);
}

// A negative indent puts the object on one line. The replace handler writes replacement characters
// for bytes that are not valid UTF-8, where the library's default handler would throw and the
// whole output would be lost.
std::string Dumped(const Json& object, int indent) {
    return object.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

namespace {

// Per plan its dies, then the findings of ConductorJson.
Json PlanList(const std::vector<conductor::Plan>& plans) {
    // An empty list of plans prints as [] and not as null.
    Json list = Json::array();
    for (const conductor::Plan& plan : plans) {
        Json object = Json::object();
        object["dies"] = Json::array();
        for (std::size_t at = 0; at < plan.dies.size(); ++at) {
            const conductor::PlannedDie& die = plan.dies[at];
            // The texts become numbers here, and the readings are dereferenced unchecked: a
            // planned die must hold bore and wire texts that ReadNumber accepts.
            Json planned = {{"bore_diameter_mm", *report::ReadNumber(die.bore)},
                            {"wire_diameter_mm", *report::ReadNumber(die.wire)},
                            {"wires", die.wires}};
            // The plan's dies and the checked dies are matched by position. If fewer were checked,
            // the remaining dies go without the two stock keys altogether rather than with null.
            if (at < plan.checks.dies.size()) {
                planned["in_stock"] = OrNull(plan.checks.dies[at].in_stock);
                planned["nearest_bores_mm"] = NearestBores(plan.checks.dies[at]);
            }
            object["dies"].push_back(std::move(planned));
        }
        AddFindings(object, plan.checks);
        object["note"] = plan.note.empty() ? Json(nullptr) : Json(plan.note);
        const std::optional<conductor::ConductorResult>& made = plan.checks.conductor;
        // Cost and currency stand on the plan itself as well as inside its conductor, and are null
        // when there is no conductor.
        object["cost_per_km"] = made ? OrNull(made->cost_per_km) : Json(nullptr);
        object["currency"] = made ? OrNull(made->currency) : Json(nullptr);
        object["needs"] = plan.needs;
        list.push_back(std::move(object));
    }
    return list;
}

}  // namespace

std::string PlansJson(const std::vector<conductor::Plan>& plans, const os::PlantReading& plant) {
    return Dumped(Json{{"plant", PlantJson(plant)}, {"plans", PlanList(plans)}}, 2);
}

std::string SizesJson(const std::vector<SizePlans>& sizes, const os::PlantReading& plant) {
    Json list = Json::array();
    for (const SizePlans& size : sizes) {
        Json object = {{"nominal", size.nominal}};
        // Without a catalogue row these keys are left out, not null. A row without a diameter band
        // gives null for both ends.
        if (const std::optional<CatalogueRow>& row = size.catalogue) {
            const std::optional<conductor::DiameterBand>& band = row->diameter;
            object["row"] = row->row;
            object["material"] = row->material;
            object["target_diameter_min_mm"] = band ? Json(band->min_mm) : Json();
            object["target_diameter_max_mm"] = band ? Json(band->max_mm) : Json();
            object["target_mass_kg_per_km"] = OrNull(row->mass_kg_per_km);
        }
        object["plans"] = PlanList(size.result.plans);
        // A reason is written only when the list of plans is empty; any text held beside plans is
        // not shown.
        object["reason"] = size.result.plans.empty() ? Json(size.result.reason) : Json();
        list.push_back(std::move(object));
    }
    return Dumped(Json{{"plant", PlantJson(plant)}, {"sizes", std::move(list)}}, 2);
}

std::string ConductorJson(const conductor::ChecksResult& result, const os::PlantReading& plant,
                          std::optional<long> row) {
    Json object = Json::object();
    // Put in before everything else, as the object keeps the order of insertion.
    if (row) {
        object["row"] = *row;
    }
    object["plant"] = PlantJson(plant);
    object["standard"] = Key(result.settings.standard);
    object["material"] = Key(result.settings.material);
    object["dies"] = Json::array();
    for (const conductor::DieResult& die : result.dies) {
        object["dies"].push_back(DieJson(die));
    }
    object["settings"] = SettingsJson(result.settings);
    AddFindings(object, result);
    // The row number also chooses the layout: with one the indent is -1, giving one object per
    // line; without one it is 2.
    return Dumped(object, row ? -1 : 2);
}

}  // namespace cli
