/*
 * Assembles the input of a calculation sheet, either from a calculation on show or from a file's
 * bytes. Both routes end in Assemble, which settles the date, checks the conductor and hashes the
 * calculation's bytes. A failure comes back as a message in place of the input. The file route
 * first opens the bytes and recalculates the result fields, so that the sheet shows what the
 * window would.
 */
#include "report/sheet_input.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "conductor/conductor_checks.h"
#include "core/calculation_file.h"
#include "core/die_chain.h"

namespace report {

namespace {

core::ChainInputs InputsOf(const core::FieldTexts& fields) {
    core::ChainInputs inputs;
    for (int die = 0; die < core::kDieCount; ++die) {
        const core::DieFields& names = core::kDieFields[die];
        inputs[die] = {fields[names.bore], fields[names.wire], fields[names.count]};
    }
    return inputs;
}

// The result fields as the window shows them once it has recalculated the inputs.
void Recalculate(core::FieldTexts& fields, char decimalSeparator) {
    for (const core::FieldOperation& operation :
         core::CalculateDieChain(InputsOf(fields), core::kPiValue, decimalSeparator)) {
        // Only operations that set or clear a text touch the fields; other kinds are passed over.
        if (operation.kind == core::FieldOperation::Kind::SetText) {
            fields[operation.field] = operation.text;
        } else if (operation.kind == core::FieldOperation::Kind::Clear) {
            fields[operation.field].clear();
        }
    }
}

// The file as the window's Open command reads it; nothing when it refuses the file.
std::optional<ShownCalculation> OpenedCalculation(const std::string& bytes) {
    core::LineList lines;
    lines.SetBytes(bytes, core::kLinesReadersUse);
    const std::optional<core::CalculationContent> content = core::ReadForOpen(lines);
    if (!content) {
        return std::nullopt;
    }
    ShownCalculation calculation;
    calculation.dieCount = content->dieCount;
    // Stops at the shorter of the two, so fields the file does not supply keep their initial
    // value.
    for (std::size_t field = 0;
         field < content->fieldTexts.size() && field < calculation.fields.size(); ++field) {
        calculation.fields[field] = content->fieldTexts[field];
    }
    return calculation;
}

// The date chosen, else SOURCE_DATE_EPOCH's, else today; nothing when the epoch is no number.
std::optional<std::string> DateOf(const SheetSurroundings& surroundings) {
    // A chosen date wins before the epoch is parsed, so a malformed epoch matters only when no
    // date was chosen.
    if (surroundings.date) {
        return surroundings.date;
    }
    if (surroundings.sourceDateEpoch) {
        return DateOfEpoch(*surroundings.sourceDateEpoch);
    }
    return surroundings.today;
}

SheetAssembly Assemble(const ShownCalculation& calculation, std::string_view hashedBytes,
                       bool saved, const SheetSurroundings& surroundings) {
    report::SheetInput input;
    const std::optional<std::string> date = DateOf(surroundings);
    if (!date) {
        return "SOURCE_DATE_EPOCH is not a number of seconds: " + *surroundings.sourceDateEpoch;
    }
    input.date = *date;
    input.fields = calculation.fields;
    input.dieCount = calculation.dieCount;
    input.title = calculation.title;
    input.dies = conductor::ValidDies(InputsOf(input.fields));
    try {
        // The plant is optional, and a null pointer stands for none. An invalid argument thrown by
        // the checks is reported under the settings' name; other exceptions pass through to the
        // caller.
        input.checks = conductor::CheckConductor(
            input.dies, surroundings.settings, surroundings.plant ? &*surroundings.plant : nullptr);
    } catch (const std::invalid_argument& error) {
        return surroundings.settingsName + ": " + error.what();
    }
    input.details = surroundings.details;
    input.paper = surroundings.paper;
    // The hash covers the bytes handed in, not the fields: the file's own bytes when saved, or
    // else those a file of these fields would have.
    input.calculationHash = surroundings.sha256(hashedBytes);
    input.calculationSaved = saved;
    if (surroundings.settingsBytes) {
        input.settingsHash = surroundings.sha256(*surroundings.settingsBytes);
    }
    if (surroundings.plant) {
        input.plant = SheetPlant{surroundings.plant->name, surroundings.plantSha256};
    }
    input.version = surroundings.version;
    return input;
}

}  // namespace

SheetAssembly SheetOfShownCalculation(const ShownCalculation& calculation,
                                      const SheetSurroundings& surroundings) {
    core::LineList lines;
    lines.SetBytes(calculation.fileBytes, core::kLinesReadersUse);
    // The calculation counts as saved only while its file bytes still match the die count and
    // fields on show. Empty bytes mean there is no file to compare, so they go straight to the
    // unsaved route.
    if (!calculation.fileBytes.empty() &&
        core::MatchesWindow(lines, calculation.dieCount, calculation.fields)) {
        return Assemble(calculation, calculation.fileBytes, true, surroundings);
    }
    // The file is built in memory only, to give the hash its bytes.
    core::LineList unsaved;
    core::FillCalculationFile(unsaved, calculation.dieCount, calculation.fields);
    return Assemble(calculation, unsaved.Bytes(), false, surroundings);
}

SheetAssembly SheetOfCalculationFile(const std::string& path, const std::string& bytes,
                                     std::string title, char decimalSeparator,
                                     const SheetSurroundings& surroundings) {
    std::optional<ShownCalculation> calculation = OpenedCalculation(bytes);
    if (!calculation) {
        return path + ": not a calculation file";
    }
    // Checked before recalculating, so a file without a valid die ends in a message and not in an
    // empty sheet.
    if (conductor::ValidDies(InputsOf(calculation->fields)).empty()) {
        return path + ": no valid die";
    }
    Recalculate(calculation->fields, decimalSeparator);
    calculation->title = std::move(title);
    // The hash is taken over the bytes as read, although the result fields were recalculated after
    // opening.
    return Assemble(*calculation, bytes, true, surroundings);
}

std::optional<std::string> DateOfEpoch(const std::string& seconds) {
    long long value = 0;
    const char* end = seconds.data() + seconds.size();
    const auto [stop, error] = std::from_chars(seconds.data(), end, value);
    // The whole text must be an integer, so "12s" or a trailing blank is refused.
    if (seconds.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    // Rounds down to the day in UTC, also before 1970: -1 gives 1969-12-31, where cutting towards
    // zero would give 1970-01-01.
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(
        std::chrono::sys_seconds(std::chrono::seconds(value)))};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return std::string(text);
}

}  // namespace report
