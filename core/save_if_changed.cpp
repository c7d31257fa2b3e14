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
    if (environment.FileExists(path)) {
        environment.LogLine(FileExistsLine(path));
        environment.Load(lines, path);
        if (MatchesWindow(lines, dieCount, environment.Fields())) {
            environment.LogLine(kNoDifferencesLine);
            return;
        }
    }
    environment.LogLine(DifferentLine(path));
    // A field of blanks is not empty; only a window without any text is not stored.
    if (AllFieldsEmpty(environment.Fields())) {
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
