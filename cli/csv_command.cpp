// csv: the dies of calculation files as rows for a spreadsheet.

#include "cli/calculation_reading.h"
#include "cli/commands.h"
#include "cli/csv_writer.h"
#include "cli/exit_status.h"
#include "cli/file_arguments.h"
#include "core/numbers.h"
#include "core/text_encoding.h"
#include "core/title_rules.h"

namespace cli {
namespace {

const std::vector<std::string> kHeading = {
    "file",  "title",     "die count", "die", "bore", "wire",
    "count", "wire area", "bore area", "CR",  "DCR",
};

// A result without the blank that the window puts before it.
std::string ResultCell(const ResultText& result) {
    return std::string(core::TrimControlAndBlank(result.text));
}

std::vector<std::string> DieCells(const std::string& path, const std::string& title, int dieCount,
                                  int dieNumber, const DieRow& row) {
    return {path,
            title,
            std::to_string(dieCount),
            std::to_string(dieNumber),
            core::Windows1252ToUtf8(row.inputs.bore),
            core::Windows1252ToUtf8(row.inputs.wire),
            core::Windows1252ToUtf8(row.inputs.count),
            ResultCell(row.wireArea),
            ResultCell(row.boreArea),
            ResultCell(row.ratio),
            ResultCell(row.differential)};
}

}  // namespace

int RunCsv(const std::vector<std::string>& arguments, char separator, std::ostream& out,
           std::ostream& err) {
    out << CsvRow(kHeading, separator);
    return ForEachCalculation(
        arguments, err, [&](const std::string& path, const CalculationReading& reading) {
            const std::string title = core::TitleFromFileName(FileNameOf(path));
            const ChainRows rows = CalculateRows(reading.inputs);
            for (int die = 0; die < reading.dieCount; ++die) {
                out << CsvRow(DieCells(path, title, reading.dieCount, die + 1, rows[die]),
                              separator);
            }
        });
}

}  // namespace cli
