/*
 * Turns a plant into the texts of an entry form and reads such texts back into a plant. On the way
 * out, TextsOf formats limits, cages, prices and rows, leaving an unset value blank. On the way
 * in, ReadPlantTexts passes the fields through one Reader, whose methods return a value or nothing
 * and add a line to problems when a text is wrong. The rows of dies and wires are first written as
 * CSV, so that the CSV readers of conductor check them. The plant is returned if problems is still
 * empty at the end; otherwise the caller gets the collected lines.
 */
#include "ui/conductor/plant_entry.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "conductor/csv_text.h"
#include "conductor/die_import.h"
#include "conductor/plant_tables.h"
#include "conductor/text_format.h"
#include "report/number_entry.h"

namespace ui {

namespace {

// Three bytes in UTF-8, so code that steps over the dash must use its size and not 1.
constexpr std::string_view kEnDash = "\xE2\x80\x93";

std::string OptionalText(const std::optional<double>& value) {
    return value ? conductor::Shortest(*value) : std::string();
}

// Equal ends collapse to one number, which Band reads back as both ends. Otherwise an unset end is
// left blank beside the dash: a low of 0.88 without a high gives "0.88–".
std::string BandText(const std::optional<double>& low, const std::optional<double>& high) {
    if (!low && !high) {
        return {};
    }
    if (low && high && *low == *high) {
        return conductor::Shortest(*low);
    }
    return OptionalText(low) + std::string(kEnDash) + OptionalText(high);
}

// Strips spaces alone; tabs stay. The early return is needed because first is npos for a blank
// text, and substr would throw on it.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Collects what the texts get wrong, one line each.
class Reader {
  public:
    explicit Reader(char decimalSeparator) : separator_(decimalSeparator) {}
    std::vector<std::string> problems;

    std::optional<double> Number(const std::string& name, const std::string& text) {
        // A blank text is not bad: it comes back as no value and adds no problem, so an empty
        // result alone does not mean an error. Infinities and NaN are refused here, which leaves
        // the range checks finite numbers to compare.
        const report::OptionalNumber read = report::ReadOptionalNumber(text, separator_);
        if (read.bad || (read.value && !std::isfinite(*read.value))) {
            problems.push_back(name + ": \"" + text + "\" is no number");
            return std::nullopt;
        }
        return read.value;
    }

    // A value that must lie in (0, most] or, with zeroAllowed, in [0, most).
    std::optional<double> InRange(const std::string& name, const std::string& text, double most,
                                  bool zeroAllowed = false) {
        const std::optional<double> value = Number(name, text);
        // Which end is closed swaps with zeroAllowed: a coverage of 100 passes and 0 fails, while
        // a reduction of 0 passes and 100 fails.
        const bool inside =
            value && (zeroAllowed ? *value >= 0 && *value < most : *value > 0 && *value <= most);
        if (value && !inside) {
            // An infinite most stands for no upper limit, as for the prices, so the message then
            // names just the lower one.
            const std::string range = zeroAllowed ? "from 0 to below " + conductor::Shortest(most)
                                      : std::isinf(most)
                                          ? std::string("above 0")
                                          : "above 0 up to " + conductor::Shortest(most);
            problems.push_back(name + ": " + text + " is not " + range);
            return std::nullopt;
        }
        return value;
    }

    // Splits the text at an en dash or, failing that, at the first hyphen, and reads each side
    // with InRange. Since a hyphen parts the ends, "-5" is an open low end with a high of 5, not a
    // negative number. A blank side sets its end to nothing.
    void Band(const std::string& name, const std::string& text, double most, bool zeroAllowed,
              std::optional<double>& low, std::optional<double>& high) {
        std::size_t dash = text.find(kEnDash);
        std::size_t dashLength = kEnDash.size();
        if (dash == std::string::npos) {
            dash = text.find('-');
            dashLength = 1;
        }
        // Without a dash, substr up to npos takes the whole text and highText repeats it, so "0.9"
        // gives 0.9 for both ends.
        const std::string lowText = Trimmed(text.substr(0, dash));
        const std::string highText =
            dash == std::string::npos ? lowText : Trimmed(text.substr(dash + dashLength));
        const std::size_t before = problems.size();
        low = InRange(name, lowText, most, zeroAllowed);
        high = InRange(name, highText, most, zeroAllowed);
        // Order matters only when both ends were read: "0.94–0.88" is reported here, equal ends
        // pass, and an open band has nothing to compare.
        if (problems.size() == before && low && high && *low > *high) {
            problems.push_back(name + ": \"" + text + "\" runs from high to low");
        }
    }

    // A whole number of 1 or more.
    std::optional<int> Whole(const std::string& name, const std::string& text) {
        const std::optional<double> value = Number(name, text);
        // The bound of 10000 is tested before the cast below, so the value fits an int. A blank
        // text passes through as nothing.
        if (value && (*value < 1 || *value > 10000 || std::floor(*value) != *value)) {
            problems.push_back(name + ": " + text + " is no whole number of 1 or more");
            return std::nullopt;
        }
        return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
    }

  private:
    char separator_;
};

// Parses the list, then sends each number through Whole, so 6.5 or 0 is reported by its value
// while the good sizes are still collected. "12, 6" comes back as 6, 12; repeated sizes stay.
std::vector<int> CagesIn(Reader& reader, const std::string& text) {
    // A blank field means no cages and is settled before the list is parsed.
    if (Trimmed(text).empty()) {
        return {};
    }
    const std::optional<std::vector<double>> values = report::ReadNumbers(text);
    if (!values) {
        reader.problems.push_back("Cage sizes: \"" + text + "\" is no list of numbers");
        return {};
    }
    std::vector<int> cages;
    for (const double value : *values) {
        if (const std::optional<int> cage =
                reader.Whole("Cage sizes", conductor::Shortest(value))) {
            cages.push_back(*cage);
        }
    }
    std::sort(cages.begin(), cages.end());
    return cages;
}

// Gives the text of a CSV file, one header line and then a line for each row. The cells carry no
// names of their own, so the header must list as many columns as N, in the order of the cells.
template <std::size_t N>
std::string TableText(std::vector<std::string> header,
                      const std::vector<std::array<std::string, N>>& rows) {
    std::string text = conductor::CsvLine(header);
    for (const std::array<std::string, N>& row : rows) {
        text += conductor::CsvLine({row.begin(), row.end()});
    }
    return text;
}

// The table's problems named by the dialog's own rows, which lack the file's header.
void AppendRows(Reader& reader, const conductor::RowProblems& problems, std::string_view file,
                const std::string& table) {
    // The header counts as row 1 of the text, so its row 4 is reported as "Dies in stock, row 3".
    for (std::string& problem : conductor::RowsRenamed(problems, file, [&table](long row) {
             return table + ", row " + std::to_string(row - 1);
         })) {
        reader.problems.push_back(std::move(problem));
    }
}

}  // namespace

// The cell order must match the header that ReadPlantTexts writes for the dies, because the cells
// are read back under those names.
DieRowTexts DieRowOf(const conductor::StockDie& die) {
    return {conductor::Shortest(die.bore_mm), std::to_string(die.count), die.id, die.note};
}

PlantEntryTexts TextsOf(const conductor::Plant& plant) {
    const conductor::ToolingLimits& limits = plant.limits;
    // Filled by position, so the order must follow the members of PlantEntryTexts. The empty
    // braces are cages, dies and wires, which the loops below fill.
    PlantEntryTexts texts{plant.name,
                          BandText(limits.fill_min, limits.fill_max),
                          BandText(limits.coverage_min_percent, limits.coverage_max_percent),
                          BandText(limits.reduction_min_percent, limits.reduction_max_percent),
                          limits.wire_sizes_max ? std::to_string(*limits.wire_sizes_max) : "",
                          {},
                          OptionalText(plant.prices.cu),
                          OptionalText(plant.prices.cu_coated),
                          OptionalText(plant.prices.al),
                          plant.prices.currency,
                          {},
                          {}};
    for (const int cage : plant.cages) {
        texts.cages += (texts.cages.empty() ? "" : ", ") + std::to_string(cage);
    }
    for (const conductor::StockDie& die : plant.dies) {
        texts.dies.push_back(DieRowOf(die));
    }
    for (const conductor::DrawnWire& wire : plant.wires) {
        texts.wires.push_back({std::string(conductor::KeyOf(wire.material)),
                               conductor::Shortest(wire.diameter_mm), wire.note});
    }
    return texts;
}

// Reading goes on after a problem, so one call reports the mistakes of several fields together.
// The plant may be partly filled by then and is dropped.
std::variant<conductor::Plant, std::vector<std::string>> ReadPlantTexts(
    const PlantEntryTexts& texts, char decimalSeparator) {
    Reader reader(decimalSeparator);
    conductor::Plant plant;
    plant.name = Trimmed(texts.name);
    conductor::ToolingLimits& limits = plant.limits;
    // Fill is a share of the bore, hence at most 1, while coverage and reduction are percentages
    // up to 100.
    reader.Band("Fill", texts.fill, 1, false, limits.fill_min, limits.fill_max);
    reader.Band("Coverage", texts.coverage, 100, false, limits.coverage_min_percent,
                limits.coverage_max_percent);
    reader.Band("Reduction", texts.reduction, 100, true, limits.reduction_min_percent,
                limits.reduction_max_percent);
    limits.wire_sizes_max = reader.Whole("Wire sizes at most", texts.wireSizesMax);
    plant.cages = CagesIn(reader, texts.cages);
    const double noLimit = HUGE_VAL;
    // A braced list is evaluated from left to right, so problems with the prices are added in the
    // order cu, cu-coated, al.
    plant.prices = {reader.InRange("Price of cu", texts.cu, noLimit),
                    reader.InRange("Price of cu-coated", texts.cuCoated, noLimit),
                    reader.InRange("Price of al", texts.al, noLimit), Trimmed(texts.currency)};
    conductor::DieStockReading dies =
        conductor::ReadDieStock(TableText({"bore_mm", "count", "id", "note"}, texts.dies));
    AppendRows(reader, dies.problems, conductor::kDieStockFile, "Dies in stock");
    plant.dies = std::move(dies.dies);
    conductor::WiresDrawnReading wires =
        conductor::ReadWiresDrawn(TableText({"material", "diameter_mm", "note"}, texts.wires));
    AppendRows(reader, wires.problems, conductor::kWiresDrawnFile, "Wires drawn");
    plant.wires = std::move(wires.wires);
    if (!reader.problems.empty()) {
        return reader.problems;
    }
    return plant;
}

}  // namespace ui
