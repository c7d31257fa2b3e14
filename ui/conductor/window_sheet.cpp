#include "ui/conductor/window_sheet.h"

#include "core/calculation_file.h"
#include "core/text_encoding.h"
#include "core/title_rules.h"
#include "platform/os/conductor_settings_file.h"
#include "platform/os/files.h"
#include "platform/os/local_date.h"
#include "platform/os/locale_paper.h"
#include "platform/toolkit/application.h"
#include "ui/calculator/calculation_storage.h"
#include "ui/calculator/calculation_window.h"

namespace ui {

std::string SheetTitle(const Context& context) {
    const std::string& caption = context.windows.Compact1->Caption();
    return core::IsUnnamedCalculation(caption) ? "Untitled" : core::Windows1252ToUtf8(caption);
}

SheetInput WindowSheet(const Context& context, std::vector<conductor::Die> dies,
                       conductor::ChecksResult checks, core::SheetDetails details) {
    toolkit::Host& host = context.application.host();
    SheetInput input;
    input.fields = context.windows.Compact1->FieldTexts();
    input.dieCount = context.values.DieCount;
    input.title = core::Utf8ToWindows1252(SheetTitle(context));
    input.dies = std::move(dies);
    input.checks = std::move(checks);
    input.details = std::move(details);
    input.date = os::LocalDateToday();
    input.paper =
        os::PaperOfLocale() == os::LocalePaper::Letter ? ui::Paper::Letter : ui::Paper::A4;
    input.version = context.values.ProgramVersion;

    const std::string file = OwnCalculationFile(context);
    std::string bytes = os::FileExists(file) ? os::ReadWholeFile(file) : std::string();
    core::LineList lines;
    lines.SetBytes(bytes, core::kLinesReadersUse);
    input.calculationSaved =
        !bytes.empty() && core::MatchesWindow(lines, input.dieCount, input.fields);
    if (!input.calculationSaved) {
        core::LineList saved;
        core::FillCalculationFile(saved, input.dieCount, input.fields);
        bytes = saved.Bytes();
    }
    input.calculationHash = host.Sha256Text(bytes);
    const std::string settings = os::ConductorSettingsPath(file);
    if (os::FileExists(settings)) {
        input.settingsHash = host.Sha256Text(os::ReadWholeFile(settings));
    }
    return input;
}

}  // namespace ui
