#include "app/sheet_command.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "conductor/conductor_checks.h"
#include "core/calculation_file.h"
#include "core/die_chain.h"
#include "core/text_encoding.h"
#include "core/title_rules.h"
#include "platform/os/conductor_settings_file.h"
#include "platform/os/files.h"
#include "platform/os/system.h"
#include "report/calculation_sheet.h"

namespace app {

namespace {

struct Calculation {
    core::FieldTexts fields{};
    int dieCount = 0;
};

// The file as the window's Open command reads it; nothing when it refuses the file.
std::optional<Calculation> ReadCalculation(const std::string& bytes) {
    core::LineList lines;
    lines.SetBytes(bytes, core::kLinesReadersUse);
    const std::optional<core::CalculationContent> content = core::ReadForOpen(lines);
    if (!content) {
        return std::nullopt;
    }
    Calculation calculation;
    calculation.dieCount = content->dieCount;
    for (std::size_t field = 0;
         field < content->fieldTexts.size() && field < calculation.fields.size(); ++field) {
        calculation.fields[field] = content->fieldTexts[field];
    }
    return calculation;
}

core::ChainInputs InputsOf(const core::FieldTexts& fields) {
    core::ChainInputs inputs;
    for (int die = 0; die < core::kDieCount; ++die) {
        const core::DieFields& names = core::kDieFields[die];
        inputs[die] = {fields[names.bore], fields[names.wire], fields[names.count]};
    }
    return inputs;
}

// The result fields as the window shows them once it has recalculated the file's inputs.
void Recalculate(core::FieldTexts& fields, char decimalSeparator) {
    for (const core::FieldOperation& operation :
         core::CalculateDieChain(InputsOf(fields), core::kPiValue, decimalSeparator)) {
        if (operation.kind == core::FieldOperation::Kind::SetText) {
            fields[operation.field] = operation.text;
        } else if (operation.kind == core::FieldOperation::Kind::Clear) {
            fields[operation.field].clear();
        }
    }
}

// An option given wins over the detail the settings file keeps.
void Override(std::string& detail, const std::optional<std::string>& option) {
    if (option) {
        detail = *option;
    }
}

SheetOutcome Refuse(const std::string& reason) {
    return {1, reason};
}

bool EndsWithInAnyCase(const std::string& name, std::string_view ending) {
    return name.size() >= ending.size() &&
           std::equal(ending.begin(), ending.end(), name.end() - ending.size(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// True when both paths name one file: the same name, or (through a link or another path) the
// same file on the same device.
bool SameFile(const std::string& one, const std::string& other) {
    if (one == other) {
        return true;
    }
    const std::optional<os::FileStamp> a = os::StampOf(one);
    const std::optional<os::FileStamp> b = os::StampOf(other);
    return a && b && a->device == b->device && a->inode == b->inode;
}

// The sheet never takes the place of a calculation or of conductor settings, whatever file
// the output names.
std::optional<std::string> OutputRefusal(const std::string& output, const std::string& file,
                                         const std::string& settingsPath) {
    for (const std::string_view ending : {".crc", ".dat", ".conductor"}) {
        if (EndsWithInAnyCase(output, ending)) {
            return output +
                   ": the sheet is not written over a file ending in .CRC, .DAT or "
                   ".conductor";
        }
    }
    if (SameFile(output, file)) {
        return output + ": that is the calculation file itself";
    }
    if (SameFile(output, settingsPath)) {
        return output + ": that is the calculation's settings file";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> DateOfEpoch(const std::string& seconds) {
    long long value = 0;
    const char* end = seconds.data() + seconds.size();
    const auto [stop, error] = std::from_chars(seconds.data(), end, value);
    if (seconds.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(
        std::chrono::sys_seconds(std::chrono::seconds(value)))};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return std::string(text);
}

SheetOutcome WriteSheetFile(const SheetOptions& options, const SheetTools& tools) {
    const std::string settingsPath = os::ConductorSettingsPath(options.file);
    if (const std::optional<std::string> refusal =
            OutputRefusal(options.output, options.file, settingsPath)) {
        return Refuse(*refusal);
    }
    ui::SheetInput input;
    if (options.date) {
        input.date = *options.date;
    } else if (tools.sourceDateEpoch) {
        const std::optional<std::string> date = DateOfEpoch(*tools.sourceDateEpoch);
        if (!date) {
            return Refuse("SOURCE_DATE_EPOCH is not a number of seconds: " +
                          *tools.sourceDateEpoch);
        }
        input.date = *date;
    } else {
        input.date = tools.today;
    }
    if (!os::FileExists(options.file)) {
        return Refuse(options.file + ": no such calculation file");
    }
    std::string bytes;
    try {
        bytes = os::ReadWholeFile(options.file);
    } catch (const std::runtime_error& error) {
        return Refuse(error.what());
    }
    const std::optional<Calculation> calculation = ReadCalculation(bytes);
    if (!calculation) {
        return Refuse(options.file + ": not a calculation file");
    }
    const std::vector<conductor::Die> dies = conductor::ValidDies(InputsOf(calculation->fields));
    if (dies.empty()) {
        return Refuse(options.file + ": no valid die");
    }

    const os::ConductorSettingsReading settings = os::ReadConductorSettings(settingsPath);
    // The sheet is made from the settings kept, never from defaults in their place.
    if (settings.damage) {
        return Refuse(*settings.damage);
    }
    if (os::FileExists(settingsPath)) {
        input.settingsHash = tools.hash(os::ReadWholeFile(settingsPath));
    }
    try {
        input.checks = conductor::CheckConductor(dies, settings.document.settings);
    } catch (const std::invalid_argument& error) {
        return Refuse(settingsPath + ": " + error.what());
    }

    input.dies = dies;
    input.fields = calculation->fields;
    Recalculate(input.fields, tools.decimalSeparator);
    input.dieCount = calculation->dieCount;
    input.title = core::TitleFromFileName(os::ShownPath(os::FileNameOf(options.file)));
    input.details = settings.document.sheet;
    Override(input.details.calc_no, options.calcNo);
    Override(input.details.revision, options.revision);
    Override(input.details.prepared, options.prepared);
    Override(input.details.checked, options.checked);
    input.paper = options.paper.value_or(tools.localePaper);
    input.calculationHash = tools.hash(bytes);
    input.version = tools.version;

    const std::string pdf = tools.pdf(ui::LayOutCalculationSheet(input),
                                      core::Windows1252ToUtf8(input.title), input.date);
    try {
        os::ReplaceWholeFile(options.output, pdf, os::kChosenSheet);
    } catch (const std::runtime_error& error) {
        return Refuse(std::string(error.what()) + ": the output is not writable");
    }
    return {0, {}};
}

}  // namespace app
