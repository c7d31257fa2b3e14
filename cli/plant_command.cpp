// crcalc plant: the plant's tooling as its folder holds it, and the rows it cannot read.

#include <algorithm>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/terminal.h"
#include "conductor/text_format.h"
#include "platform/os/plant_folder.h"

namespace cli {
namespace {

// The cells of a table, left-aligned in columns two blanks apart, each line indented.
void WriteColumns(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
    // The first pass finds the widest cell of each column. The resize only ever grows the list, so
    // rows may differ in length, and a new column starts at width 0. Without rows nothing is
    // written, which lets callers pass an empty table.
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], row[i].size());
        }
    }
    for (const auto& row : rows) {
        std::string line = " ";
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += " " + row[i];
            if (i + 1 < row.size()) {
                // Pads to the column's width plus one blank; the blank that opens the next cell
                // makes the gap two. A 4-character cell in a column 7 wide gets 7 - 4 + 1 = 4
                // blanks here, so the next cell starts 9 characters after this one did.
                line += std::string(widths[i] - row[i].size() + 1, ' ');
            }
        }
        // An empty last cell, such as a die without a note, would leave blanks at the line's end;
        // they are cut here.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
}

// "0.88 to 0.94", "at least 90 %", "at most 12 %"; nothing when neither end is held.
std::optional<std::string> BandText(const std::optional<double>& min,
                                    const std::optional<double>& max, std::string_view unit) {
    // The tests ask whether an end is present, not what it is worth, so a limit of 0 still counts
    // as held. The unit brings its own leading blank, and is empty for a plain ratio such as the
    // fill.
    if (min && max) {
        return conductor::Shortest(*min) + " to " + conductor::Shortest(*max) + std::string(unit);
    }
    if (min || max) {
        return (min ? "at least " : "at most ") + conductor::Shortest(min ? *min : *max) +
               std::string(unit);
    }
    return std::nullopt;
}

void WriteDies(std::ostream& out, const conductor::Plant& plant) {
    out << "Dies in stock:" << (plant.dies.empty() ? " none\n" : "\n");
    // Returning here keeps the column heading from being printed under "none".
    if (plant.dies.empty()) {
        return;
    }
    std::vector<std::vector<std::string>> rows = {{"bore mm", "count", "id", "note"}};
    for (const conductor::StockDie& die : plant.dies) {
        rows.push_back({conductor::DiameterText(die.bore_mm), std::to_string(die.count),
                        TerminalText(die.id), TerminalText(die.note)});
    }
    WriteColumns(out, rows);
}

void WriteWires(std::ostream& out, const conductor::Plant& plant) {
    out << "Wires drawn:" << (plant.wires.empty() ? " none\n" : "\n");
    if (plant.wires.empty()) {
        return;
    }
    // The plant is const, so a copy is sorted: by material in the order of the enum, then by
    // rising diameter. The sort is stable, so wires equal in both keep the order they have in the
    // plant.
    std::vector<conductor::DrawnWire> wires = plant.wires;
    std::stable_sort(wires.begin(), wires.end(), [](const auto& a, const auto& b) {
        return a.material != b.material ? a.material < b.material : a.diameter_mm < b.diameter_mm;
    });
    std::vector<std::vector<std::string>> rows = {{"material", "diameter mm", "note"}};
    for (const conductor::DrawnWire& wire : wires) {
        rows.push_back({std::string(conductor::KeyOf(wire.material)),
                        conductor::DiameterText(wire.diameter_mm), TerminalText(wire.note)});
    }
    WriteColumns(out, rows);
}

void WriteLimits(std::ostream& out, const conductor::ToolingLimits& limits) {
    // The rows are gathered before the title is written, because only then is it known whether the
    // title needs "none". A limit that is not held adds no row.
    std::vector<std::vector<std::string>> rows;
    const auto add = [&rows](const char* name, const std::optional<std::string>& text) {
        if (text) {
            rows.push_back({name, *text});
        }
    };
    add("fill", BandText(limits.fill_min, limits.fill_max, ""));
    add("coverage", BandText(limits.coverage_min_percent, limits.coverage_max_percent, " %"));
    add("reduction", BandText(limits.reduction_min_percent, limits.reduction_max_percent, " %"));
    if (limits.wire_sizes_max) {
        add("wire sizes", "at most " + std::to_string(*limits.wire_sizes_max));
    }
    out << "Limits:" << (rows.empty() ? " none\n" : "\n");
    WriteColumns(out, rows);
}

void WriteCagesAndPrices(std::ostream& out, const conductor::Plant& plant) {
    std::string cages;
    for (const int cage : plant.cages) {
        cages += (cages.empty() ? "" : ", ") + std::to_string(cage);
    }
    out << "Strander cages: " << (cages.empty() ? "none" : cages) << '\n';
    const conductor::MetalPrices& prices = plant.prices;
    std::string currency;
    // The blank belongs to the currency, so a price of 8.5 reads "8.50 EUR/kg" with one and
    // "8.50/kg" without.
    if (!prices.currency.empty()) {
        currency = ' ';
        currency += TerminalText(prices.currency);
    }
    std::vector<std::vector<std::string>> rows;
    // This list fixes both which materials are shown and their order; a material added to the enum
    // needs an entry here to appear. One without a price is left out.
    for (const conductor::Material material :
         {conductor::Material::Copper, conductor::Material::CopperCoated,
          conductor::Material::Aluminium}) {
        if (const std::optional<double> price = conductor::PriceOf(prices, material)) {
            rows.push_back({std::string(conductor::KeyOf(material)),
                            conductor::Fixed(*price, 2) + currency + "/kg"});
        }
    }
    out << "Prices per kg:" << (rows.empty() ? " none\n" : "\n");
    WriteColumns(out, rows);
}

}  // namespace

int RunPlant(const std::string& folder, std::ostream& out, std::ostream& err) {
    const os::PlantReading reading = os::ReadPlant(folder);
    // A missing plant ends the command before anything goes to out, so the functions below can
    // rely on having one.
    if (!reading.plant) {
        err << "crcalc: no plant: the folder " << TerminalText(folder) << " does not exist\n";
        return kExitFailed;
    }
    const conductor::Plant& plant = *reading.plant;
    out << "Plant: " << (plant.name.empty() ? "(no name)" : TerminalText(plant.name)) << '\n'
        << "Folder: " << TerminalText(folder) << '\n'
        << "SHA-256: " << reading.sha256 << '\n';
    WriteDies(out, plant);
    WriteWires(out, plant);
    WriteLimits(out, plant.limits);
    WriteCagesAndPrices(out, plant);
    // Problems do not hold back the report: what could be read has been written to out by now, and
    // the unread rows follow on err. Even one of them changes the exit status.
    for (const std::string& problem : reading.problems) {
        err << "crcalc: " << TerminalText(problem) << '\n';
    }
    return reading.problems.empty() ? kExitOk : kExitNothingToCheck;
}

}  // namespace cli
