// Starts the desktop host as the program does and prints the name of the Qt platform it runs
// on, for wayland_start.sh. With a file argument it also starts a program, as the calculator
// starts its viewers, that writes the QT_QPA_PLATFORM it was given ("unset" for none) there.

#include <QGuiApplication>
#include <iostream>
#include <memory>

#include "platform/os/launcher.h"
#include "platform/qt/desktop_host.h"

int main(int argc, char* argv[]) {
    const std::unique_ptr<toolkit::Host> host = qt_host::MakeDesktopHost();
    std::cout << QGuiApplication::platformName().toStdString() << std::endl;  // flushed before exit
    if (argc > 1) {
        os::StartDetached(
            {"/bin/sh", "-c", "printf %s \"${QT_QPA_PLATFORM-unset}\" >\"$0\"", argv[1]});
    }
    return 0;
}
