#pragma once
// The desktop host for main(), without Qt in sight: code above the platform layer includes
// no Qt header.

#include <functional>
#include <memory>

#include "platform/toolkit/desktop_ending.h"
#include "platform/toolkit/host.h"

namespace qt_host {

// A QtHost: it creates the QApplication, so make it before the toolkit::Application and
// keep it until that is gone.
std::unique_ptr<toolkit::Host> MakeDesktopHost();

// Needs the desktop host (or a QtHost) to exist, and goes before it.
std::unique_ptr<toolkit::EndingWatch> WatchEndings(toolkit::EndingHandlers handlers);

}  // namespace qt_host
