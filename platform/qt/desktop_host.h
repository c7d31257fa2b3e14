#pragma once
// The desktop host for main(), without Qt in sight: code above the platform layer includes
// no Qt header.

#include <memory>

#include "platform/toolkit/host.h"

namespace qt_host {

// A QtHost: it creates the QApplication, so make it before the toolkit::Application and
// keep it until that is gone.
std::unique_ptr<toolkit::Host> MakeDesktopHost();

}  // namespace qt_host
