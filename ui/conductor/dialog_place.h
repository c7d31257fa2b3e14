#pragma once
// Where a dialog opens: centred over the window it belongs to, and wholly on the screen.

#include <algorithm>

#include "platform/toolkit/form.h"

namespace ui {

inline void PlaceDialogOver(toolkit::Form& dialog, const toolkit::Form& window,
                            toolkit::Size screen) {
    const auto onScreen = [](int start, int length, int room) {
        return std::max(0, std::min(start, room - length));
    };
    dialog.SetBounds({onScreen(window.Left() + (window.Width() - dialog.Width()) / 2,
                               dialog.Width(), screen.width),
                      onScreen(window.Top() + (window.Height() - dialog.Height()) / 2,
                               dialog.Height(), screen.height),
                      dialog.Width(), dialog.Height()});
}

}  // namespace ui
