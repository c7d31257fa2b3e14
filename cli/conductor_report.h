#pragma once
// What crcalc conductor shows of a check, as tables of texts: the dies, the layers, the finished
// conductor, the checks, the warnings and the verdict. The text and CSV forms both write them.

#include <string>
#include <string_view>
#include <vector>

#include "conductor/checks_result.h"
#include "report/quantity_shape.h"

namespace cli {

// The text of a value that does not apply.
inline constexpr std::string_view kNoValue = report::NoValueMark(report::Marks::Ascii);

struct ReportTable {
    std::string title;  // "dies", "layers", ...
    std::vector<std::string> heading;
    std::vector<std::vector<std::string>> rows;  // UTF-8, numbers with a point
    // The columns whose texts stand right-aligned on a terminal.
    std::vector<bool> numeric;
};

// The line that says what was checked against: "IEC 60228 class 2, copper, compaction Auto,
// nominal auto, k 1.02", and the measured resistance when there is one.
std::string SettingsLine(const conductor::Settings& settings);

// "11.6-12 mm, 843 kg/km ± 3 %", or the no-value mark without a target.
std::string TargetText(const conductor::Target& target);

// The tables of a result that holds a conductor, numbers as the checks window shows them (CR to
// four decimals, diameters to 0.001 mm); "-" for a value that does not apply, "~" before an
// approximate one.
std::vector<ReportTable> ConductorReport(const conductor::ChecksResult& result);

// The settings as a table of choices and values, for the CSV form.
ReportTable SettingsTable(const conductor::Settings& settings);

// One row per chain, for many chains at once: the row number, then the finished conductor, the
// ratio of each die and the verdict; a value that does not apply is an empty cell.
std::vector<std::string> ConductorRowHeading(const conductor::Settings& settings);
std::vector<std::string> ConductorRowCells(long row, const conductor::ChecksResult& result);

// The target's columns of such a row: their headings, and the conductor's cells of the target
// diameter, its deviation in %, the reference mass and its deviation in %, empty where none.
std::vector<std::string> TargetHeading();
std::vector<std::string> TargetCells(const conductor::ConductorResult& made);

}  // namespace cli
