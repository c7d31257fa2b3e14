// The Qt platform the desktop program asks for, from the desktop session's environment.

#include "platform/qt/platform_choice.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <optional>
#include <string>
#include <utility>

namespace qt_host {
namespace {

struct ChoiceCase {
    const char* session;
    SessionEnvironment environment;
    std::optional<std::string> platform;
};

// Wayland is recognised by either value; XWayland is there when DISPLAY is set.
const ChoiceCase kChoices[] = {
    {"Wayland session with XWayland", {"wayland-0", "wayland", ":0", ""}, "xcb"},
    {"only the session type says Wayland", {"", "wayland", ":0", ""}, "xcb"},
    {"only the Wayland display says Wayland", {"wayland-0", "", ":0", ""}, "xcb"},
    {"Wayland display inside an X11 session", {"wayland-1", "x11", ":0", ""}, "xcb"},
    {"Wayland without XWayland", {"wayland-0", "wayland", "", ""}, std::nullopt},
    {"user chose Wayland", {"wayland-0", "wayland", ":0", "wayland"}, std::nullopt},
    {"user chose offscreen", {"wayland-0", "wayland", ":0", "offscreen"}, std::nullopt},
    {"X11 session", {"", "x11", ":0", ""}, std::nullopt},
    {"console without any display", {"", "tty", "", ""}, std::nullopt},
    {"nothing known", {"", "", "", ""}, std::nullopt},
};

TEST(PlatformChoiceTest, RequestsXcbOnlyOnWaylandWithXWaylandAndNoChoiceOfTheUser) {
    for (const ChoiceCase& choice : kChoices) {
        EXPECT_EQ(PlatformToRequest(choice.environment), choice.platform) << choice.session;
    }
}

// Sets the session's environment values for a scope and restores the earlier ones after, so
// that later tests in the same process start on the platform they expect.
class ScopedSession {
  public:
    explicit ScopedSession(const SessionEnvironment& session) {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            earlier_[i] = {qEnvironmentVariableIsSet(kNames[i]), qgetenv(kNames[i])};
        }
        Set("WAYLAND_DISPLAY", session.waylandDisplay);
        Set("XDG_SESSION_TYPE", session.sessionType);
        Set("DISPLAY", session.display);
        Set("QT_QPA_PLATFORM", session.qtPlatform);
    }
    ~ScopedSession() {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (earlier_[i].first) {
                qputenv(kNames[i], earlier_[i].second);
            } else {
                qunsetenv(kNames[i]);
            }
        }
    }
    ScopedSession(const ScopedSession&) = delete;
    ScopedSession& operator=(const ScopedSession&) = delete;

  private:
    static void Set(const char* name, const std::string& value) {
        if (value.empty()) {
            qunsetenv(name);
        } else {
            qputenv(name, QByteArray::fromStdString(value));
        }
    }

    static constexpr std::array<const char*, 4> kNames{"WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                                                       "DISPLAY", "QT_QPA_PLATFORM"};
    std::array<std::pair<bool, QByteArray>, 4> earlier_;
};

std::optional<std::string> QtPlatformVariable() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
               ? std::optional(qgetenv("QT_QPA_PLATFORM").toStdString())
               : std::nullopt;
}

// The programs the calculator starts inherit its environment: the platform it chose for
// itself must not be in it, the one the user chose must stay.
TEST(PlatformChoiceTest, TheChoiceIsReadFromTheEnvironmentAndLeavesItAsItWas) {
    for (const ChoiceCase& choice : kChoices) {
        const ScopedSession session(choice.environment);
        EXPECT_EQ(ChosenPlatform(), choice.platform) << choice.session;
        const std::string& own = choice.environment.qtPlatform;
        EXPECT_EQ(QtPlatformVariable(), own.empty() ? std::nullopt : std::optional(own))
            << choice.session;
    }
}

}  // namespace
}  // namespace qt_host
