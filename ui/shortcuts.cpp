/*
 * Holds a fixed table of key texts and hands it out as a read-only view. Each row pairs a key with
 * the place where it applies and the effect it has there. The rows are plain text and bind no key,
 * so an edit here changes what readers of the table see, not what a window does. The same key may
 * appear in several rows, so a lookup needs the place as well: Alt+S is Save Calc. in the panel
 * but Save Changes under CALCULATION CHANGED.
 */
#include "ui/shortcuts.h"

#include <array>

namespace ui {

namespace {

// The texts are short, so that each row stays on one line of the guide's table.
constexpr std::array kShortcuts = {
    Shortcut{"F1", "calculation window, panel", "nothing"},
    Shortcut{"F2", "calculation window, panel", "opens the user guide"},
    Shortcut{"Ctrl+P", "calculation window", "saves the snapshot only"},
    Shortcut{"F3", "calculation window, panel", "opens the conductor checks"},
    Shortcut{"F1", "conductor checks window", "opens this user guide"},
    Shortcut{"F3", "conductor checks window", "shows it in front"},
    Shortcut{"Esc", "conductor checks window", "closes the window"},
    Shortcut{"Ctrl+C", "conductor checks window", "copies the tables"},
    Shortcut{"Ctrl+S", "conductor checks window", "Save Sheet…"},
    Shortcut{"Ctrl+P", "conductor checks window", "Print…"},
    Shortcut{"Esc", "calculation window, panel", "ends the program"},
    Shortcut{"Esc", "name, title and error dialogs", "closes the dialog"},
    Shortcut{"Esc", "error log, viewer choice", "closes the window"},
    Shortcut{"Enter", "title dialog", "closes it without a check"},
    Shortcut{"Tab", "every window", "next control"},
    Shortcut{"Shift+Tab", "every window", "previous control"},
    Shortcut{"Shift+F10", "every window", "menu of the control"},
    Shortcut{"Menu", "every window", "menu of the control"},
    Shortcut{"Alt+O", "panel", "Open Saved Calculation"},
    Shortcut{"Alt+A", "panel", "Clear All"},
    Shortcut{"Alt+S", "panel", "Save Calc."},
    Shortcut{"Alt+C", "panel", "Close"},
    Shortcut{"Alt+P", "panel", "Print"},
    Shortcut{"Alt+D", "CALCULATION CHANGED", "Discard Changes"},
    Shortcut{"Alt+S", "CALCULATION CHANGED", "Save Changes"},
    Shortcut{"Alt+C", "FILE ALREADY EXISTS", "Cancel"},
    Shortcut{"Alt+O", "FILE ALREADY EXISTS", "Overwrite File"},
    Shortcut{"Alt+C", "file-name dialog", "Cancel"},
    Shortcut{"Alt+S", "file-name dialog", "Save"},
    Shortcut{"Alt+C", "title dialog", "Continue"},
    Shortcut{"Alt+O", "error dialog", "OK"},
    // The planner's dialog, opened by Plan… in the conductor checks window.
    Shortcut{"F1", "planner dialog", "opens the user guide"},
    Shortcut{"Ctrl+C", "planner dialog", "copies the plans"},
    Shortcut{"Esc", "planner dialog", "closes the dialog"},
    // The plant dialog, opened by Plant… in the conductor checks window.
    Shortcut{"F1", "plant dialog", "opens the user guide"},
    Shortcut{"Enter", "plant dialog", "OK: writes the plant"},
    Shortcut{"Esc", "plant dialog", "closes the dialog, writing nothing"},
    Shortcut{"F5", "plant dialog", "Reload, once it says the files were changed"},
};

}  // namespace

// The view owns nothing, yet callers may keep it: the array has static storage and its texts are
// string literals, so both last as long as the program. Rows come in the order written above.
std::span<const Shortcut> Shortcuts() {
    // The array converts to a span that takes its length from the array's type, which is deduced
    // from the initializer, so a new row needs no count changed.
    return kShortcuts;
}

}  // namespace ui
