#pragma once
// compacting-ratio --sheet: the calculation sheet of a calculation file written as a PDF file,
// without a window. What only the desktop host can do (the hash, the PDF) is handed in.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/sheet_arguments.h"
#include "core/drawing.h"

namespace app {

struct SheetTools {
    std::function<std::string(std::string_view bytes)> hash;
    // The PDF file's bytes for the pages, with the calculation's title (UTF-8) and the date.
    std::function<std::string(const core::drawing::Drawing& drawing, const std::string& title,
                              const std::string& date)>
        pdf;
    report::Paper localePaper = report::Paper::A4;
    char decimalSeparator = '.';  // of the user's regional settings, as the window's results
    std::optional<std::string> sourceDateEpoch;  // the environment's SOURCE_DATE_EPOCH
    std::string today;                           // YYYY-MM-DD
    std::string version;
    // Where the plant folder is when --plant names none: COMPACTING_RATIO_PLANT, else Plant
    // in the data folder.
    std::optional<std::string> plantVariable;
    std::string dataFolder;
};

struct SheetOutcome {
    int status;          // 0, or 1 when no sheet was written
    std::string reason;  // one line, when the status is 1
    // The plant's rows and files that could not be read; the sheet is made with the rest.
    std::vector<std::string> warnings = {};
};

// Reads the calculation and its settings file, lays out the sheet and replaces the output as
// one step, so that a failure leaves no part of a PDF behind.
SheetOutcome WriteSheetFile(const SheetOptions& options, const SheetTools& tools);

}  // namespace app
