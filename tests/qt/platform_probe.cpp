// Starts the desktop host as the program does and prints the name of the Qt platform it runs
// on, for wayland_start.sh.

#include <QGuiApplication>
#include <iostream>
#include <memory>

#include "platform/qt/desktop_host.h"

int main() {
    const std::unique_ptr<toolkit::Host> host = qt_host::MakeDesktopHost();
    std::cout << QGuiApplication::platformName().toStdString() << std::endl;  // flushed before exit
    return 0;
}
