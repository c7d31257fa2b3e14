#pragma once
// The Qt platform the desktop program asks for, decided from the values that describe the
// desktop session. On Wayland a program cannot place its own windows; through XWayland (the
// X server a Wayland desktop runs for X programs) every placement the windows make holds.

#include <optional>
#include <string>

namespace qt_host {

// The session's environment values the choice depends on; an unset value is empty.
struct SessionEnvironment {
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string sessionType;     // XDG_SESSION_TYPE
    std::string display;         // DISPLAY: an X server, XWayland on a Wayland session
    std::string qtPlatform;      // QT_QPA_PLATFORM: the user's own choice
};

// "xcb" on a Wayland session that has XWayland, unless the user chose a platform; nothing,
// that is Qt's own choice, otherwise.
std::optional<std::string> PlatformToRequest(const SessionEnvironment& session);

// Reads the session's values from the process environment and sets QT_QPA_PLATFORM to the
// platform to request, if any. Must run before the QApplication exists, which reads it.
void ApplyPlatformChoice();

}  // namespace qt_host
