/*
 * Gathers the texts the calculation window shows, the chosen settings and the plant reading into
 * one input for the calculation sheet. Two records are filled in turn, the calculation and then
 * its surroundings, and a single call turns both into either a sheet or a problem text, which is
 * thrown. Files are only read here, so making a sheet leaves the calculation and its settings
 * untouched.
 */
#include "ui/conductor/window_sheet.h"

#include <stdexcept>
#include <variant>

#include "core/text_encoding.h"
#include "core/title_rules.h"
#include "platform/os/files.h"
#include "platform/os/local_date.h"
#include "platform/os/locale_paper.h"
#include "report/sheet_input.h"
#include "ui/calculation_view.h"

namespace ui {

namespace {

// A file that does not exist counts as no bytes rather than as an error.
std::string BytesOf(const std::string& path) {
    return os::FileExists(path) ? os::ReadWholeFile(path) : std::string();
}

}  // namespace

// The sheet is named by the calculation's title, converted from Windows-1252.
std::string SheetTitle(const Context& context) {
    const std::string& caption = context.windows.Calculation->Caption();
    return core::IsUnnamedCalculation(caption) ? "Untitled" : core::Windows1252ToUtf8(caption);
}

report::SheetInput WindowSheet(const Context& context,
                               const os::ConductorSettingsDocument& document,
                               const os::PlantReading& plant) {
    const std::string file = context.windows.Calculation->OwnFile();
    report::ShownCalculation calculation;
    calculation.fields = context.windows.Calculation->FieldTexts();
    calculation.dieCount = context.values.DieCount;
    // SheetTitle gives UTF-8, so the title is turned back into the encoding of the window's own
    // caption.
    calculation.title = core::Utf8ToWindows1252(SheetTitle(context));
    calculation.fileBytes = BytesOf(file);

    report::SheetSurroundings surroundings;
    surroundings.settings = document.settings;
    surroundings.details = document.sheet;
    surroundings.settingsName = os::ConductorSettingsPath(file);
    // The name is passed on even when the file does not exist; only the bytes then stay unset.
    if (os::FileExists(surroundings.settingsName)) {
        surroundings.settingsBytes = os::ReadWholeFile(surroundings.settingsName);
    }
    surroundings.plant = plant.plant;
    surroundings.plantSha256 = plant.sha256;
    surroundings.sourceDateEpoch = os::SourceDateEpoch();
    surroundings.today = os::LocalDateToday();
    surroundings.paper =
        os::PaperOfLocale() == os::LocalePaper::Letter ? report::Paper::Letter : report::Paper::A4;
    surroundings.version = context.values.ProgramVersion;
    toolkit::Host& host = context.application.host();
    // The function keeps a reference to the host, so it may be called only while the application
    // lives.
    surroundings.sha256 = [&host](std::string_view bytes) { return host.Sha256Text(bytes); };

    report::SheetAssembly sheet = report::SheetOfShownCalculation(calculation, surroundings);
    if (const auto* problem = std::get_if<std::string>(&sheet)) {
        throw std::runtime_error(*problem);
    }
    return std::get<report::SheetInput>(std::move(sheet));
}

}  // namespace ui
