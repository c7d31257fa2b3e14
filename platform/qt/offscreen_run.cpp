#include "platform/qt/offscreen_run.h"

#include <QGuiApplication>
#include <clocale>

namespace qt_host {

int RunOffscreen(int argc, char* argv[], const std::function<int()>& work) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Qt takes the user's locale for the C library too; the sheet's numbers keep their point.
    std::setlocale(LC_NUMERIC, "C");
    return work();
}

}  // namespace qt_host
