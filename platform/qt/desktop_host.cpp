#include "platform/qt/desktop_host.h"

#include "platform/qt/qt_host.h"

namespace qt_host {

std::unique_ptr<toolkit::Host> MakeDesktopHost() {
    return std::make_unique<QtHost>();
}

}  // namespace qt_host
