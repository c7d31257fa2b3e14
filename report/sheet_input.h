#pragma once
// The calculation sheet's input, assembled in one place for the checks window and for
// compacting-ratio --sheet: from the texts the window shows or from a calculation file's bytes,
// with the conductor settings, the sheet's details, its date and paper, and the hashes.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "conductor/plant.h"
#include "conductor/settings.h"
#include "core/calculation_fields.h"
#include "core/sheet_details.h"
#include "report/calculation_sheet.h"

namespace report {

// What the sheet takes beside the calculation; the caller reads the files and the environment.
struct SheetSurroundings {
    conductor::Settings settings;  // the checks are made under them
    core::SheetDetails details;
    std::string settingsName;                  // the settings file, as a problem names it
    std::optional<std::string> settingsBytes;  // nothing without a settings file
    // The plant the checks are made against, with the SHA-256 of its files; nothing without.
    std::optional<conductor::Plant> plant;
    std::string plantSha256;
    std::optional<std::string> date;             // YYYY-MM-DD chosen over the two below
    std::optional<std::string> sourceDateEpoch;  // the environment's SOURCE_DATE_EPOCH
    std::string today;                           // YYYY-MM-DD where the user is
    report::Paper paper = report::Paper::A4;
    std::string version;
    std::function<std::string(std::string_view bytes)> sha256;  // in hex
};

// The calculation as the window shows it.
struct ShownCalculation {
    core::FieldTexts fields{};  // Windows-1252, the results as the window calculated them
    int dieCount = 1;
    std::string title;      // Windows-1252, as the window's caption holds it
    std::string fileBytes;  // of the calculation's file; empty when it has none
};

// The sheet's input, or the one-line reason why there is none.
using SheetAssembly = std::variant<report::SheetInput, std::string>;

// The hash is of the file's bytes while they match the window, else of the bytes the window
// would save them as, marked as not saved.
SheetAssembly SheetOfShownCalculation(const ShownCalculation& calculation,
                                      const SheetSurroundings& surroundings);

// The file as the window's Open reads it, its results as the window calculates them with the
// decimal separator, titled as given; the path names the file in a problem.
SheetAssembly SheetOfCalculationFile(const std::string& path, const std::string& bytes,
                                     std::string title, char decimalSeparator,
                                     const SheetSurroundings& surroundings);

// The UTC date of SOURCE_DATE_EPOCH's seconds; nothing when the text is not such a number.
std::optional<std::string> DateOfEpoch(const std::string& seconds);

}  // namespace report
