#pragma once
// A control's menu as a real QMenu: the model's items first, then the edit actions of a text
// field as Qt offers them (Undo, Redo, Cut, Copy, Paste, Delete, Select All, as the field
// allows), at the caret of a text field or the middle of another widget.

#include <QWidget>
#include <optional>
#include <vector>

#include "platform/toolkit/context_menu.h"

namespace qt_host {

// Runs the menu until it closes; the index of the model's item chosen, none otherwise (an
// edit action has run by then).
std::optional<int> RunContextMenu(QWidget& widget, const std::vector<toolkit::MenuItem>& items);

}  // namespace qt_host
