#pragma once
// Every keyboard shortcut of the program's windows, in one table: the user guide lists each
// line, and the tests check the table against what the windows bind.

#include <span>
#include <string_view>

namespace ui {

struct Shortcut {
    // As the guide names it: "F2", "Ctrl+P", "Alt+A".
    std::string_view keys;
    // The windows where it works.
    std::string_view where;
    std::string_view what;
};

std::span<const Shortcut> Shortcuts();

}  // namespace ui
