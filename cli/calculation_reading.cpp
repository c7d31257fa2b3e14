/*
 * Loads a calculation file as lines, lets core::ReadForOpen decide whether it is acceptable, and
 * turns the answer into a CalculationReading. RejectionReason applies the reader's rules a second
 * time, only to put a refusal into words. ForEachCalculation runs this reading over the paths that
 * its arguments name, passes accepted readings to its callback and reports the others through
 * TroubleText. One file that fails does not stop the files after it.
 */
#include "cli/calculation_reading.h"

#include <string_view>

#include "cli/exit_status.h"
#include "cli/file_arguments.h"
#include "cli/file_reading.h"
#include "cli/terminal.h"
#include "core/calculation_file.h"
#include "core/numbers.h"

namespace cli {
namespace {

// The open reader's rules (core/calculation_file.cpp): the header and nine field lines, the
// keyword in the header, and a count of 1 to 5 after its first six characters.
constexpr int kShortestOpenedFile = 10;
constexpr std::string_view kKeyword = "NDIES:";
constexpr std::size_t kRemovedBeforeNumber = 6;

// Picks each die's three inputs out of the flat list of field texts, by the positions in
// core::kDieFields.
core::ChainInputs InputsFrom(const std::vector<std::string>& fieldTexts) {
    const auto text = [&](core::CalculationField field) {
        // The list may be shorter than the highest field position; a field beyond its end becomes
        // an empty text.
        return field < static_cast<int>(fieldTexts.size()) ? fieldTexts[field] : std::string();
    };
    core::ChainInputs inputs;
    for (int die = 0; die < core::kDieCount; ++die) {
        const core::DieFields& fields = core::kDieFields[die];
        inputs[die] = {text(fields.bore), text(fields.wire), text(fields.count)};
    }
    return inputs;
}

// Any status but NotFound becomes CannotRead, so ReadCalculation has to deal with Read and
// LineTooLong before it calls this.
CalculationReading::Outcome OutcomeOf(ReadStatus status) {
    return status == ReadStatus::NotFound ? CalculationReading::Outcome::NotFound
                                          : CalculationReading::Outcome::CannotRead;
}

}  // namespace

std::optional<std::string> RejectionReason(const core::LineList& lines) {
    if (lines.Count() < kShortestOpenedFile) {
        return "fewer than 10 lines";
    }
    const std::string& header = lines.Get(0);
    // The keyword may stand anywhere in the header. Finding it also proves that the header has at
    // least six characters, so the substr below cannot throw.
    if (header.find(kKeyword) == std::string::npos) {
        return "no NDIES: header";
    }
    // The count is what follows the first six characters, wherever the keyword stands: "NDIES:3"
    // leaves "3".
    const core::IntegerParse count =
        core::ParseInteger(core::TrimControlAndBlank(header.substr(kRemovedBeforeNumber)));
    if (!count.ok) {
        return "die count is not a number";
    }
    if (count.value < 1 || count.value > core::kDieCount) {
        return "die count outside 1 to 5";
    }
    return std::nullopt;
}

CalculationReading ReadCalculation(const std::string& path) {
    core::LineList lines;
    const ReadStatus status = ReadLines(path, lines, core::kLinesReadersUse);
    // An overlong line counts as a fault of the content, so it gives Rejected with a reason. It
    // has to be tested before the general status check, which would turn it into CannotRead.
    if (status == ReadStatus::LineTooLong) {
        return {CalculationReading::Outcome::Rejected,
                "a line longer than " + std::to_string(kLongestLine) + " bytes"};
    }
    if (status != ReadStatus::Read) {
        return {OutcomeOf(status), {}};
    }
    const std::optional<std::string> reason = RejectionReason(lines);
    const std::optional<core::CalculationContent> content = core::ReadForOpen(lines);
    if (!content) {
        // The reader decides; the reason only explains its decision.
        return {CalculationReading::Outcome::Rejected, reason.value_or("not a calculation file")};
    }
    // The values follow the order of the fields in CalculationReading; the empty braces are the
    // rejection text.
    return {CalculationReading::Outcome::Accepted,
            {},
            content->dieCount,
            InputsFrom(content->fieldTexts)};
}

// A rejected file gets one fixed sentence here; the rule that it breaks stays in
// reading.rejection. An accepted reading gives an empty text.
std::string TroubleText(const CalculationReading& reading) {
    switch (reading.outcome) {
        case CalculationReading::Outcome::Rejected:
            return "File does not meet required format";
        case CalculationReading::Outcome::NotFound:
            return std::string(ReadProblemText(ReadStatus::NotFound));
        case CalculationReading::Outcome::CannotRead:
            return std::string(ReadProblemText(ReadStatus::CannotRead));
        case CalculationReading::Outcome::Accepted:
            break;
    }
    return {};
}

int ForEachCalculation(
    const std::vector<std::string>& arguments, std::ostream& err,
    const std::function<void(const std::string& path, const CalculationReading& reading)>& take) {
    int status = kExitOk;
    for (const std::string& path : CalculationFilePaths(arguments)) {
        const CalculationReading reading = ReadCalculation(path);
        if (reading.outcome != CalculationReading::Outcome::Accepted) {
            err << TerminalText(path) << ": " << TroubleText(reading) << '\n';
            // Later accepted files do not set the status back.
            status = kExitFailed;
            continue;
        }
        take(path, reading);
    }
    return status;
}

}  // namespace cli
