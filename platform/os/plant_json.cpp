/*
 * Turns JSON text into a conductor::Plant and a plant back into JSON text. Reading settles first
 * whether the document can be used at all, then takes each part on its own, so one bad value costs
 * that value or its band and not the rest. The helpers answer with an empty optional, a null
 * pointer or a shorter list, and report through one shared Problems, which keeps the messages in
 * the order of the checks. Writing leaves out what is unset.
 */
#include "platform/os/plant_json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

namespace os {
namespace {

using Json = nlohmann::ordered_json;

// The problems of one reading, each naming the file.
class Problems {
  public:
    // Holds a reference only: the list must outlive this object, and messages land in it at once.
    explicit Problems(std::vector<std::string>& lines) : lines_(lines) {}
    void Add(const std::string& what) {
        lines_.push_back(std::string(kPlantJsonFile) + ": " + what);
    }

  private:
    std::vector<std::string>& lines_;
};

std::string Named(std::string_view key) {
    std::string named(1, '"');
    named += key;
    named += '"';
    return named;
}

// A key set to null counts as absent, so it is skipped without a problem. The pointer leads into
// the document and holds only while that lives unchanged.
const Json* Member(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// Null has two causes here, an absent key (silent) and a wrong kind (named), and callers skip the
// part either way.
const Json* ObjectMember(const Json& object, std::string_view key, Problems& problems) {
    const Json* value = Member(object, key);
    if (value && !value->is_object()) {
        problems.Add(Named(key) + " is not an object");
        return nullptr;
    }
    return value;
}

// The numbers a value may take, each end in or out, and how a problem names them.
struct Range {
    double low;
    double high;
    bool low_included;
    bool high_included;
    std::string_view words;  // "above 0 up to 1"
};

// The flags decide the ends: a fill of 0 is refused and 1 is taken, while a reduction of 0 is
// taken and 100 refused. The words must be kept in step with them, as nothing derives one from the
// other.
constexpr Range kFillRange{0, 1, false, true, "above 0 up to 1"};
constexpr Range kCoverageRange{0, 100, false, true, "above 0 up to 100"};
constexpr Range kReductionRange{0, 100, true, false, "from 0 below 100"};

// A number in its range, or nothing with the problem named.
std::optional<double> NumberIn(const Json& object, std::string_view key, const Range& range,
                               Problems& problems) {
    const Json* value = Member(object, key);
    if (!value) {
        return std::nullopt;
    }
    if (!value->is_number()) {
        problems.Add(Named(key) + " is not a number");
        return std::nullopt;
    }
    const double number = value->get<double>();
    const bool aboveLow = range.low_included ? number >= range.low : number > range.low;
    const bool belowHigh = range.high_included ? number <= range.high : number < range.high;
    if (!aboveLow || !belowHigh) {
        // Quotes the value as JSON, for example: "fill_max" is 1.5, not above 0 up to 1.
        problems.Add(Named(key) + " is " + value->dump() + ", not " + std::string(range.words));
        return std::nullopt;
    }
    return number;
}

// Takes 1 to 100000, which keeps the cast to int from losing anything. The kind is tested first,
// so 3.0, parsed as a floating number, is refused like a text. An unsigned value too large for
// long long turns negative and fails the lower test.
std::optional<int> WholeNumberIn(const Json& value, const std::string& what, Problems& problems) {
    if (!value.is_number_integer() || value.get<long long>() < 1 ||
        value.get<long long>() > 100000) {
        problems.Add(what + " is " + value.dump() + ", not a whole number of 1 or more");
        return std::nullopt;
    }
    return static_cast<int>(value.get<long long>());
}

// A band's two ends: a minimum above its maximum leaves both out.
void ReadBand(const Json& limits, std::string_view minKey, std::string_view maxKey,
              const Range& range, std::optional<double>& min, std::optional<double>& max,
              Problems& problems) {
    min = NumberIn(limits, minKey, range, problems);
    max = NumberIn(limits, maxKey, range, problems);
    // Compares only when both ends passed their own range. With 0.9 and 0.7 both go, as nothing
    // tells which is wrong; with 0.9 and 1.5 the maximum is already out and 0.9 stays alone. Equal
    // ends are kept.
    if (min && max && *min > *max) {
        problems.Add(Named(minKey) + " is above " + Named(maxKey));
        min.reset();
        max.reset();
    }
}

conductor::ToolingLimits LimitsOf(const Json& limits, Problems& problems) {
    conductor::ToolingLimits read;
    ReadBand(limits, "fill_min", "fill_max", kFillRange, read.fill_min, read.fill_max, problems);
    ReadBand(limits, "coverage_min_percent", "coverage_max_percent", kCoverageRange,
             read.coverage_min_percent, read.coverage_max_percent, problems);
    ReadBand(limits, "reduction_min_percent", "reduction_max_percent", kReductionRange,
             read.reduction_min_percent, read.reduction_max_percent, problems);
    if (const Json* sizes = Member(limits, "wire_sizes_max")) {
        read.wire_sizes_max = WholeNumberIn(*sizes, Named("wire_sizes_max"), problems);
    }
    return read;
}

// Gives the cages in rising order without repeats: [18, 12, 18] becomes 12, 18. A bad entry is
// named and skipped, and the others stay.
std::vector<int> CagesOf(const Json& strander, Problems& problems) {
    const Json* cages = Member(strander, "cages");
    if (!cages) {
        return {};
    }
    if (!cages->is_array()) {
        problems.Add(Named("cages") + " is not a list");
        return {};
    }
    std::vector<int> read;
    for (std::size_t i = 0; i < cages->size(); ++i) {
        // Counted from 1 by the place in the file, before sorting, so the user can find the entry.
        const std::string what = "cage " + std::to_string(i + 1);
        if (const std::optional<int> cage = WholeNumberIn((*cages)[i], what, problems)) {
            read.push_back(*cage);
        }
    }
    std::sort(read.begin(), read.end());
    // unique drops only equal neighbours, so the sort has to come first.
    read.erase(std::unique(read.begin(), read.end()), read.end());
    return read;
}

conductor::MetalPrices PricesOf(const Json& prices, Problems& problems) {
    constexpr Range kPriceRange{0, 1e12, false, true, "above 0"};
    conductor::MetalPrices read;
    read.cu = NumberIn(prices, "cu", kPriceRange, problems);
    read.cu_coated = NumberIn(prices, "cu-coated", kPriceRange, problems);
    read.al = NumberIn(prices, "al", kPriceRange, problems);
    if (const Json* currency = Member(prices, "currency")) {
        if (currency->is_string()) {
            read.currency = currency->get<std::string>();
        } else {
            problems.Add(Named("currency") + " is not a text");
        }
    }
    return read;
}

// An absent or refused part leaves the plant's member as it was constructed.
void ReadDocument(const Json& object, conductor::Plant& plant, Problems& problems) {
    if (const Json* name = Member(object, "name")) {
        if (name->is_string()) {
            plant.name = name->get<std::string>();
        } else {
            problems.Add(Named("name") + " is not a text");
        }
    }
    if (const Json* limits = ObjectMember(object, "limits", problems)) {
        plant.limits = LimitsOf(*limits, problems);
    }
    if (const Json* strander = ObjectMember(object, "strander", problems)) {
        plant.cages = CagesOf(*strander, problems);
    }
    if (const Json* prices = ObjectMember(object, "prices", problems)) {
        plant.prices = PricesOf(*prices, problems);
    }
}

Json LimitsJson(const conductor::ToolingLimits& limits) {
    Json object = Json::object();
    // Generic, so that wire_sizes_max goes out in its own type: written as a double, 3 would
    // become 3.0, which WholeNumberIn refuses.
    const auto put = [&object](const char* key, const auto& value) {
        if (value) {
            object[key] = *value;
        }
    };
    put("fill_min", limits.fill_min);
    put("fill_max", limits.fill_max);
    put("coverage_min_percent", limits.coverage_min_percent);
    put("coverage_max_percent", limits.coverage_max_percent);
    put("reduction_min_percent", limits.reduction_min_percent);
    put("reduction_max_percent", limits.reduction_max_percent);
    put("wire_sizes_max", limits.wire_sizes_max);
    return object;
}

Json PricesJson(const conductor::MetalPrices& prices) {
    Json object = Json::object();
    const auto put = [&object](const char* key, const std::optional<double>& price) {
        if (price) {
            object[key] = *price;
        }
    };
    put("cu", prices.cu);
    put("cu-coated", prices.cu_coated);
    put("al", prices.al);
    if (!prices.currency.empty()) {
        object["currency"] = prices.currency;
    }
    return object;
}

}  // namespace

PlantJsonReading ReadPlantJson(std::string_view text) {
    PlantJsonReading reading;
    Problems problems(reading.problems);
    // Values nested deeper than any key of the file are not kept, so that a deep file cannot
    // run the copies and dumps of what it builds out of stack.
    constexpr int kDeepestKept = 8;
    // The final false makes broken text come back as a discarded value instead of an exception.
    // The document itself is level 0 and the cage numbers, the deepest values read, are level 3,
    // well within the limit.
    const Json parsed = Json::parse(
        text, [](int level, Json::parse_event_t, Json&) { return level <= kDeepestKept; }, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        problems.Add("not a JSON object; nothing of it is used");
        return reading;
    }
    const Json* format = Member(parsed, "format");
    // The integer test is needed besides the comparison, because the library holds 1.0 equal to 1.
    // This check precedes ReadDocument, so a refused document leaves the plant untouched.
    if (!format || !format->is_number_integer() || *format != kPlantFormat) {
        problems.Add("not format " + std::to_string(kPlantFormat) + "; nothing of it is used");
        return reading;
    }
    ReadDocument(parsed, reading.plant, problems);
    return reading;
}

std::string PlantJsonText(const conductor::Plant& plant) {
    // A list of key and value pairs becomes an object. The ordered type keeps keys as inserted, so
    // the format stands first and equal plants give equal text.
    Json object = {{"format", kPlantFormat}};
    if (!plant.name.empty()) {
        object["name"] = plant.name;
    }
    if (Json limits = LimitsJson(plant.limits); !limits.empty()) {
        object["limits"] = std::move(limits);
    }
    if (!plant.cages.empty()) {
        object["strander"] = {{"cages", plant.cages}};
    }
    if (Json prices = PricesJson(plant.prices); !prices.empty()) {
        object["prices"] = std::move(prices);
    }
    // Bytes that are not UTF-8, in the name for instance, are written as the replacement
    // character; the default handler would throw.
    return object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace os
