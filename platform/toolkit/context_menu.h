#pragma once
// The small menu that the Menu key or Shift+F10 opens on a control: the program's entries,
// each a caption and the command it runs. For a text field the host adds the field's edit
// actions after them and runs those itself.

#include <functional>
#include <string>
#include <vector>

namespace toolkit {

struct MenuEntry {
    std::string caption;
    std::function<void()> onClick;
    // Whether the command applies as the menu opens; none: it always does.
    std::function<bool()> enabled{};
};
using MenuEntries = std::vector<MenuEntry>;

// An entry as the host shows it.
struct MenuItem {
    std::string caption;
    bool enabled = true;
    bool operator==(const MenuItem&) const = default;
};

}  // namespace toolkit
