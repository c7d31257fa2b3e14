#pragma once
// The one operation that writes a calculation file: compare the window with the file, trace
// what was found, ask when the caller wants that, and write when the window differs and
// holds anything. The steps are decided here; the window, the dialogs, the log and the files
// are reached through SaveEnvironment.

#include <string>

#include "core/calculation_file.h"
#include "core/line_list.h"

namespace core {

// What the caller sets just before the call.
struct SaveFlags {
    bool askBeforeSaving = false;  // ask "save or discard" before writing
    bool saveAsMode = false;       // ask "overwrite or cancel" for an existing file; then retitle
};

class SaveEnvironment {
  public:
    virtual ~SaveEnvironment() = default;
    virtual bool FileExists(const std::string& path) = 0;
    // The file's whole content replaces the list; throws "Cannot open file <path>".
    virtual void Load(LineList& lines, const std::string& path) = 0;
    // Creates or replaces the file; throws "Cannot create file <path>".
    virtual void Save(const LineList& lines, const std::string& path) = 0;
    // A trace line; a path in it stands as the caller gave it.
    virtual void LogLine(const std::string& line) = 0;
    // The texts of the 34 fields as they stand now.
    virtual FieldTexts Fields() = 0;
    // The question "CALCULATION CHANGED"; true when the user chose to save.
    virtual bool AskSaveChanges() = 0;
    // The question "FILE ALREADY EXISTS"; true when the user chose to overwrite.
    virtual bool AskOverwrite() = 0;
    // After a write in save-as mode: the caption becomes the new title.
    virtual void TakeNewTitle() = 0;
};

// The log lines of a comparison.
std::string FileExistsLine(const std::string& path);
std::string DifferentLine(const std::string& path);
inline constexpr const char* kNoDifferencesLine =
    "NO DIFFERENCES c.f. Current Calc. - No need to Save";

// dieCount is compared with the file's header and written into it; one outside 1 to 5 is put
// back to 1 before writing, and stays so. lines is the shared list (its content is lost).
// A window whose fields are all empty is tested first and the file is then never read: its log
// tells that the file exists and that it differs, and nothing is asked or written.
void SaveIfChanged(const std::string& path, SaveFlags flags, int& dieCount, LineList& lines,
                   SaveEnvironment& environment);

}  // namespace core
