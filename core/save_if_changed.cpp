#include "core/save_if_changed.h"

#include <algorithm>

namespace core {

namespace {

bool AllFieldsEmpty(const FieldTexts& fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [](const std::string& text) { return text.empty(); });
}

}  // namespace

std::string FileExistsLine(const std::string& path) {
    return "FILE EXISTS - " + path;
}

std::string DifferentLine(const std::string& path) {
    return path + " is different from CR calculation";
}

void SaveIfChanged(const std::string& path, SaveFlags flags, int& dieCount, LineList& lines,
                   SaveEnvironment& environment) {
    // A window without any text is never stored, so its file is not read at all: a file that
    // cannot be read (or a pipe, or a device) cannot hold up a close that has nothing to save.
    // A field of blanks is not empty.
    const bool nothingToStore = AllFieldsEmpty(environment.Fields());
    if (environment.FileExists(path)) {
        environment.LogLine(FileExistsLine(path));
        if (!nothingToStore) {
            environment.Load(lines, path);
            if (MatchesWindow(lines, dieCount, environment.Fields())) {
                environment.LogLine(kNoDifferencesLine);
                return;
            }
        }
    }
    environment.LogLine(DifferentLine(path));
    if (nothingToStore) {
        return;
    }
    if (flags.askBeforeSaving && !environment.AskSaveChanges()) {
        return;
    }
    // The file may have appeared while the question was open: looked up again.
    if (flags.saveAsMode && environment.FileExists(path) && !environment.AskOverwrite()) {
        return;
    }
    if (dieCount < 1 || dieCount > kDieCount) {
        dieCount = 1;
    }
    FillCalculationFile(lines, dieCount, environment.Fields());
    environment.Save(lines, path);
    if (flags.saveAsMode) {
        environment.TakeNewTitle();
    }
}

}  // namespace core
