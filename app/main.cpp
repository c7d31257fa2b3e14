// Compacting Ratio: starts the calculator on the desktop and ends when its main window closes,
// when the desktop session ends or when a termination signal arrives.

#include <exception>
#include <iostream>
#include <memory>

#include "app/desktop_start.h"
#include "platform/os/system.h"
#include "platform/qt/desktop_host.h"

int main() {
    try {
        // The host comes first, so that even a missing home folder can be shown in a box.
        std::unique_ptr<toolkit::Host> host = qt_host::MakeDesktopHost();
        os::PosixSystem system;
        return app::RunDesktopProgram(*host, system, os::HomeFolder, qt_host::WatchEndings);
    } catch (const std::exception& error) {
        std::cerr << "compacting-ratio: " << error.what() << '\n';
        return 1;
    }
}
