#pragma once
// The values the whole program shares. One object, owned by the program, made fresh for
// every run (and every test), handed to the windows that use them.

#include <memory>
#include <string>

#include "core/line_list.h"

namespace ui {

// Paths are the names on disk, as the file system's bytes.
struct ProgramValues {
    // The one folder that holds every file of the program; ends in a path separator.
    std::string BaseFolder;
    std::string CurrentFile;
    // The file the calculation was last opened from or saved to under a name; empty before.
    // It is the calculation's own file while the caption names the calculation.
    std::string OwnFile;
    std::string ViewerChoiceFile;
    // The plant folder the checks and the sheet are made against, with a path separator at its
    // end: "Plant" in the data folder unless the program is pointed elsewhere.
    std::string PlantFolder;
    // The user guide that comes with the program, beside its executable.
    std::string ProgramGuideFile;
    // 3.14159 as a 32-bit float: every area uses it.
    float PiValue = 0;
    std::string OsVersion;
    // This program's version, which its calculation sheets name.
    std::string ProgramVersion;
    // The regional decimal separator of results; read at start and when the settings change.
    char DecimalSeparator = '.';

    bool MainActivated = false;
    bool PanelActivated = false;
    bool KeepTitle = false;
    bool AskBeforeSaving = false;
    bool SaveAsMode = false;
    bool DiscardChosen = false;
    bool UsePaintViewer = false;
    bool SaveAsCancelled = false;
    std::string NewTitle;
    int DieCount = 0;
    float ScaleStep = 1.0f;
    float ScaleLevel = 1.0f;
    // The list through which every file is read and written; it exists from the first
    // activation of the calculation window to its close.
    std::unique_ptr<core::LineList> LineList;
};

// The start values: paths inside the data folder, pi, the version text.
ProgramValues MakeProgramValues(std::string baseFolder, std::string osVersion,
                                char decimalSeparator);

}  // namespace ui
