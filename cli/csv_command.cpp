// csv: the dies of calculation files as rows for a spreadsheet.

#include <algorithm>
#include <string_view>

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

// The byte-order mark by which spreadsheets on Windows know a CSV file as UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// How the cells are written, from the options.
class CellStyle {
  public:
    explicit CellStyle(const CsvOptions& options) : options_(options) {}

    char Separator() const { return options_.decimalComma ? ';' : options_.separator; }
    char DecimalSeparator() const { return options_.decimalComma ? ',' : '.'; }

    // An input field's text, in UTF-8; a number in it with the decimal separator in use.
    std::string Input(const std::string& field) const {
        std::string text = core::Windows1252ToUtf8(field);
        if (options_.decimalComma && IsPlainNumber(text, '.')) {
            std::replace(text.begin(), text.end(), '.', ',');
        }
        return text;
    }

    // The row, each cell kept from running as a formula unless the cells are to stay raw.
    std::string Row(std::vector<std::string> cells) const {
        if (!options_.raw) {
            for (std::string& cell : cells) {
                cell = FormulaSafeCell(cell, DecimalSeparator());
            }
        }
        return CsvRow(cells, Separator());
    }

  private:
    const CsvOptions& options_;
};

// A result without the blank that the window puts before it.
std::string ResultCell(const ResultText& result) {
    return std::string(core::TrimControlAndBlank(result.text));
}

std::vector<std::string> DieCells(const CellStyle& style, const std::string& path,
                                  const std::string& title, int dieCount, int dieNumber,
                                  const DieRow& row) {
    return {path,
            title,
            std::to_string(dieCount),
            std::to_string(dieNumber),
            style.Input(row.inputs.bore),
            style.Input(row.inputs.wire),
            style.Input(row.inputs.count),
            ResultCell(row.wireArea),
            ResultCell(row.boreArea),
            ResultCell(row.ratio),
            ResultCell(row.differential)};
}

}  // namespace

int RunCsv(const std::vector<std::string>& arguments, const CsvOptions& options, std::ostream& out,
           std::ostream& err) {
    const CellStyle style(options);
    if (options.excel) {
        out << kByteOrderMark;
    }
    out << style.Row(kHeading);
    return ForEachCalculation(
        arguments, err, [&](const std::string& path, const CalculationReading& reading) {
            const std::string title = core::TitleFromFileName(FileNameOf(path));
            const ChainRows rows = CalculateRows(reading.inputs, style.DecimalSeparator());
            for (int die = 0, listed = ListedDieCount(rows, reading.dieCount); die < listed;
                 ++die) {
                out << style.Row(
                    DieCells(style, path, title, reading.dieCount, die + 1, rows[die]));
            }
        });
}

}  // namespace cli
