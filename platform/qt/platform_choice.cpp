#include "platform/qt/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

namespace qt_host {

namespace {

std::string EnvironmentValue(const char* name) {
    return qgetenv(name).toStdString();
}

}  // namespace

std::optional<std::string> PlatformToRequest(const SessionEnvironment& session) {
    const bool wayland = session.sessionType == "wayland" || !session.waylandDisplay.empty();
    const bool xwayland = !session.display.empty();
    if (wayland && xwayland && session.qtPlatform.empty()) {
        return "xcb";
    }
    return std::nullopt;
}

// An exception to the program reading no environment settings: these values describe the
// desktop session it runs in, not settings of the program.
std::optional<std::string> ChosenPlatform() {
    return PlatformToRequest({EnvironmentValue("WAYLAND_DISPLAY"),
                              EnvironmentValue("XDG_SESSION_TYPE"), EnvironmentValue("DISPLAY"),
                              EnvironmentValue("QT_QPA_PLATFORM")});
}

}  // namespace qt_host
