// Compacting Ratio: starts the calculator on the desktop and ends when its main window closes.

#include <exception>
#include <iostream>
#include <memory>

#include "app/program.h"
#include "platform/os/system.h"
#include "platform/qt/desktop_host.h"

int main() {
    try {
        std::unique_ptr<toolkit::Host> host = qt_host::MakeDesktopHost();
        os::PosixSystem system;
        app::Program program(*host, system, app::DataFolder());
        program.Run();
    } catch (const std::exception& error) {
        std::cerr << "compacting-ratio: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
