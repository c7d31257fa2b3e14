#include "ui/calculator/command_launcher.h"

#include "platform/os/files.h"
#include "ui/calculator/line_list_files.h"
#include "ui/program_guide.h"

namespace ui {

namespace {

// The data folder's guide without its extension: the batch file puts ".pdf" after the quotes.
constexpr const char* kDataFolderGuideStem = "ze vizaredeveza v2.0 user guide";

}  // namespace

void RunCommand(os::System& system, const std::string& commandLine) {
    const bool batchFile = commandLine.find(".BAT") != std::string::npos;
    system.Execute(commandLine, batchFile ? os::ShowState::Minimized : os::ShowState::Normal);
}

std::string GuideBatchFile(const ProgramValues& values) {
    return os::JoinPath(values.BaseFolder, "UGuide.BAT");
}

std::string SnapshotFile(const ProgramValues& values) {
    return os::JoinPath(values.BaseFolder, "VIZeva.BMP");
}

std::string DataFolderGuideFile(const ProgramValues& values) {
    return os::JoinPath(values.BaseFolder, kDataFolderGuideStem) + ".pdf";
}

void WriteGuideBatchFile(ProgramValues& values, os::System& system) {
    core::LineList& lines = *values.LineList;
    lines.Clear();
    lines.Add("echo off");
    lines.Add("cls");
    // The quotes group the blanks of the name; the extension follows the closing quote. Quotes
    // or line breaks in the folder's path are read back by the launch plan, which knows the
    // guide lies beside the batch file.
    std::string guide = "\"";
    guide += os::JoinPath(values.BaseFolder, kDataFolderGuideStem);
    guide += "\".pdf";
    lines.Add(std::move(guide));
    SaveLineList(system, lines, GuideBatchFile(values), os::kOwnFile);
}

void OpenUserGuide(ProgramValues& values, os::System& system) {
    if (system.FileExists(DataFolderGuideFile(values))) {
        RunCommand(system, GuideBatchFile(values));
    } else {
        OpenProgramGuide(values, system);
    }
}

}  // namespace ui
