/*
 * Builds the program's start values. The data folder is first given its closing separator, and the
 * paths that depend on it are then derived from that form.
 */
#include "ui/program_values.h"

#include "core/die_chain.h"
#include "core/title_rules.h"
#include "platform/os/files.h"
#include "platform/os/plant_folder.h"
#include "platform/os/program_files.h"

namespace ui {

ProgramValues MakeProgramValues(std::string baseFolder, std::string osVersion,
                                char decimalSeparator) {
    ProgramValues values;
    // Emptiness is tested first because back() on an empty string is undefined. "/data" becomes
    // "/data/", and "/data/" stays as it is.
    if (baseFolder.empty() || baseFolder.back() != '/') {
        baseFolder += '/';
    }
    values.BaseFolder = std::move(baseFolder);
    values.CurrentFile = os::JoinPath(values.BaseFolder, core::kCurrentFileName);
    values.ViewerChoiceFile = os::JoinPath(values.BaseFolder, "BMPOpen");
    values.PlantFolder = os::PlantFolder(std::nullopt, std::nullopt, values.BaseFolder);
    values.ProgramGuideFile = os::ProgramGuideFile();
    values.PiValue = core::kPiValue;
    values.OsVersion = std::move(osVersion);
    values.DecimalSeparator = decimalSeparator;
    return values;
}

}  // namespace ui
