#pragma once
// The command line of the calculation sheet: compacting-ratio --sheet FILE -o OUT.pdf with its
// options, read without a host.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "report/calculation_sheet.h"

namespace app {

struct SheetOptions {
    std::string file;
    std::string output;
    std::optional<std::string> date;  // YYYY-MM-DD
    std::optional<report::Paper> paper;
    std::optional<std::string> calcNo, revision, prepared, checked;  // as typed
    std::optional<std::string> plant;                                // --plant DIR
    bool noPlant = false;  // --no-plant: checked against no plant
};

// True when the arguments ask for a sheet: "--sheet" before any "--".
bool AsksForSheet(const std::vector<std::string>& arguments);

// The options, or the one-line reason why the command line is wrong.
std::variant<SheetOptions, std::string> ReadSheetArguments(
    const std::vector<std::string>& arguments);

// True for a date YYYY-MM-DD that the calendar has.
bool IsSheetDate(const std::string& text);

}  // namespace app
