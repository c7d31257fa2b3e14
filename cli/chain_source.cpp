/*
 * Feeds a CSV file or standard input piece by piece to a ChainCsvReader and sums up the outcome in
 * one exit status. Chains go to the caller's callback while the reading is still under way, so
 * output for early rows can exist before a later row or the source fails.
 */
#include "cli/chain_source.h"

#include <array>
#include <stdexcept>

#include "cli/chain_csv_input.h"
#include "cli/exit_status.h"
#include "cli/file_reading.h"
#include "cli/terminal.h"
#include "platform/os/files.h"

namespace cli {
namespace {

constexpr std::size_t kPieceSize = 64 * 1024;

void ReadStream(std::istream& in, ChainCsvReader& reader) {
    std::array<char, kPieceSize> piece{};
    // The last read is usually short and fails, yet gcount() still tells of bytes to feed. 100000
    // bytes arrive as 65536 and then 34464; the read after that gives 0 and ends the loop.
    while (in.read(piece.data(), piece.size()) || in.gcount() > 0) {
        reader.Feed(std::string_view(piece.data(), static_cast<std::size_t>(in.gcount())));
    }
}

}  // namespace

int ReadChains(const ChainSource& source, std::ostream& err,
               const std::function<bool(long row, const core::ChainInputs& inputs)>& take) {
    // Both callbacks set this to the failure value and neither sets it back, so one bad row
    // decides the status while the later rows are still read.
    int status = kExitOk;
    ChainCsvReader reader(
        [&](long row, const core::ChainInputs& inputs) {
            if (!take(row, inputs)) {
                status = kExitNothingToCheck;
            }
        },
        [&](long row, const std::string& problem) {
            err << "row " << row << ": " << problem << '\n';
            status = kExitNothingToCheck;
        });
    if (source.path == "-") {
        ReadStream(*source.standardInput, reader);
    } else {
        // Tested first, so that a missing file is told apart from one that cannot be read.
        if (!os::FileExists(source.path)) {
            err << TerminalText(source.path) << ": " << ReadProblemText(ReadStatus::NotFound)
                << '\n';
            return kExitNothingToCheck;
        }
        try {
            os::ReadInPieces(source.path, [&reader](std::string_view piece) {
                reader.Feed(piece);
                return true;
            });
        } catch (const std::runtime_error&) {
            // Rows taken before the failure stay taken. Returning without Finish keeps a row that
            // the failure cut short from being handled as a whole one.
            err << TerminalText(source.path) << ": " << ReadProblemText(ReadStatus::CannotRead)
                << '\n';
            return kExitNothingToCheck;
        }
    }
    reader.Finish();
    return status;
}

}  // namespace cli
