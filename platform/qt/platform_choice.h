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

// The platform to request in the session that the process environment describes. It is
// handed to the QApplication as its -platform argument, so that the environment stays as the
// program found it: the programs it starts (the PDF viewer, the paint program) run on the
// desktop's own platform, or on the one the user chose.
std::optional<std::string> ChosenPlatform();

}  // namespace qt_host
