#pragma once
// Qt's keys, modifiers and mouse buttons as the model names them.

#include <Qt>
#include <optional>

#include "platform/toolkit/types.h"

namespace qt_host {

// The Windows virtual key code of a Qt key, 0 for a key without one. Keys of the numeric
// keypad have codes of their own.
int VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers);

toolkit::ShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);
// The shift state of a key press or release: a modifier key counts as held in its own press
// and as released in its own release.
toolkit::ShiftState KeyShiftState(int qtKey, bool press, Qt::KeyboardModifiers modifiers);

std::optional<toolkit::MouseButton> MouseButtonOf(Qt::MouseButton button);

}  // namespace qt_host
