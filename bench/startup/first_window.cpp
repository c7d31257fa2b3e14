// first_window COMMAND [ARGS...]: starts the command and times it on the X display of DISPLAY,
// from the start to the first drawing into a new top-level window of that command. Prints
//
//   ms=<milliseconds> rss_kib=<resident memory of the command half a second after that>
//
// then ends the command (SIGTERM, SIGKILL when it is still there two seconds later). The
// command's windows are told by their _NET_WM_PID where they carry one, so the command must be
// the program itself or exec it. Exit status 0 after a measurement, 1 when the command shows no
// window (it ends first, or ten seconds pass), 2 for a wrong command line or when there is no X
// server with the DAMAGE extension.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kWindowTimeout = std::chrono::seconds(10);
constexpr auto kSettleTime = std::chrono::milliseconds(500);
constexpr auto kTerminationGrace = std::chrono::seconds(2);

constexpr const char* kRunningCopyHint =
    "a copy of the calculator already running on this display for this user takes the start "
    "over, and the new one exits";

// xcb hands out replies and events allocated with malloc.
struct FreeDeleter {
    void operator()(void* memory) const { std::free(memory); }
};
template <typename T>
using XcbPointer = std::unique_ptr<T, FreeDeleter>;

[[noreturn]] void Fail(int status, const std::string& message) {
    std::fprintf(stderr, "first_window: %s\n", message.c_str());
    std::exit(status);
}

struct Display {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    uint8_t damageNotify = 0;  // the response type of DamageNotify
    xcb_atom_t pidAtom = 0;    // _NET_WM_PID
};

Display Connect() {
    Display display;
    int screenNumber = 0;
    display.connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(display.connection)) {
        const char* name = std::getenv("DISPLAY");
        Fail(2, name && *name ? std::string("cannot connect to the X server on DISPLAY=") + name
                              : std::string("DISPLAY is not set; an X server is needed"));
    }
    // The command does not inherit the connection.
    fcntl(xcb_get_file_descriptor(display.connection), F_SETFD, FD_CLOEXEC);

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(display.connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    display.root = screens.data->root;

    const xcb_query_extension_reply_t* damage =
        xcb_get_extension_data(display.connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        Fail(2, "the X server has no DAMAGE extension");
    }
    display.damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
    // The extension serves a client only once it has asked for its version.
    XcbPointer<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        display.connection,
        xcb_damage_query_version(display.connection, XCB_DAMAGE_MAJOR_VERSION,
                                 XCB_DAMAGE_MINOR_VERSION),
        nullptr));

    const char pidName[] = "_NET_WM_PID";
    XcbPointer<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        display.connection, xcb_intern_atom(display.connection, 0, sizeof pidName - 1, pidName),
        nullptr));
    if (!version || !atom) {
        Fail(2, "the X server does not answer");
    }
    display.pidAtom = atom->atom;

    // Every window created on the root from now on is reported; the checked request makes sure
    // that holds before the command starts.
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    XcbPointer<xcb_generic_error_t> error(xcb_request_check(
        display.connection, xcb_change_window_attributes_checked(display.connection, display.root,
                                                                 XCB_CW_EVENT_MASK, &events)));
    if (error) {
        Fail(2, "cannot watch the root window of the X server");
    }
    return display;
}

// The process that a window names as its owner in _NET_WM_PID, if it names one.
std::optional<pid_t> WindowOwner(const Display& display, xcb_window_t window) {
    XcbPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        display.connection,
        xcb_get_property(display.connection, 0, window, display.pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) {
        return std::nullopt;
    }
    return static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(reply.get())));
}

// Starts the command. A failed exec reports its errno through a pipe that a successful exec
// closes, so a wrong command name is told apart from a program that ends at once.
pid_t Start(char** command) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        Fail(1, std::string("cannot make a pipe: ") + std::strerror(errno));
    }
    const pid_t pid = fork();
    if (pid < 0) {
        Fail(1, std::string("cannot fork: ") + std::strerror(errno));
    }
    if (pid == 0) {
        close(report[0]);
        execvp(command[0], command);
        const int error = errno;
        [[maybe_unused]] const ssize_t written = write(report[1], &error, sizeof error);
        _exit(127);
    }
    close(report[1]);
    int error = 0;
    const bool failed = read(report[0], &error, sizeof error) == sizeof error;
    close(report[0]);
    if (failed) {
        waitpid(pid, nullptr, 0);
        Fail(1, std::string("cannot run ") + command[0] + ": " + std::strerror(error));
    }
    return pid;
}

// Ends the command: SIGTERM, then SIGKILL when it has not ended within the grace time.
void Stop(pid_t pid, int pidfd) {
    kill(pid, SIGTERM);
    pollfd ended{pidfd, POLLIN, 0};
    const int graceMs = static_cast<int>(std::chrono::milliseconds(kTerminationGrace).count());
    if (poll(&ended, 1, graceMs) == 0) {
        kill(pid, SIGKILL);
    }
    waitpid(pid, nullptr, 0);
}

std::string DescribeEnd(int status) {
    if (WIFEXITED(status)) {
        return "exited with status " + std::to_string(WEXITSTATUS(status));
    }
    if (WIFSIGNALED(status)) {
        return std::string("was ended by signal ") + strsignal(WTERMSIG(status));
    }
    return "ended";
}

// VmRSS of a process in KiB, from /proc/<pid>/status; none once the process has ended.
std::optional<long> ResidentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return std::nullopt;
}

// Waits for the first drawing into a new top-level window of the command and returns its time
// since start; none when the command ends first or the time-out passes. Each window created on
// the root gets a Damage object at once, before the command can map and draw it. A window
// manager reparents the client into a frame that it creates on the root and draws itself: the
// client keeps its Damage object, and the frame does not count.
std::optional<Clock::duration> WaitForFirstWindow(const Display& display, pid_t pid, int pidfd,
                                                  Clock::time_point start) {
    std::set<xcb_window_t> frames;
    const int xFd = xcb_get_file_descriptor(display.connection);
    for (;;) {
        while (XcbPointer<xcb_generic_event_t> event{xcb_poll_for_event(display.connection)}) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
                // Override-redirect windows are popups and tooltips, never the window shown.
                if (!created->override_redirect) {
                    xcb_damage_create(display.connection, xcb_generate_id(display.connection),
                                      created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(display.connection);
                }
            } else if (type == XCB_REPARENT_NOTIFY) {
                const auto* reparented =
                    reinterpret_cast<xcb_reparent_notify_event_t*>(event.get());
                if (reparented->parent != display.root) {
                    frames.insert(reparented->parent);
                }
            } else if (type == display.damageNotify) {
                const Clock::duration shown = Clock::now() - start;
                const xcb_window_t window =
                    reinterpret_cast<xcb_damage_notify_event_t*>(event.get())->drawable;
                const std::optional<pid_t> owner = WindowOwner(display, window);
                if (owner ? *owner == pid : !frames.contains(window)) {
                    return shown;
                }
            }
            // Errors, such as a window gone before its Damage object was made, are ignored.
        }
        if (xcb_connection_has_error(display.connection)) {
            Stop(pid, pidfd);
            Fail(2, "lost the connection to the X server");
        }
        const auto left = kWindowTimeout - (Clock::now() - start);
        if (left <= Clock::duration::zero()) {
            return std::nullopt;
        }
        pollfd watched[2] = {{xFd, POLLIN, 0}, {pidfd, POLLIN, 0}};
        const auto leftMs = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        if (poll(watched, 2, static_cast<int>(leftMs)) > 0 && (watched[1].revents & POLLIN)) {
            return std::nullopt;
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_window COMMAND [ARGS...]\n");
        return 2;
    }
    const Display display = Connect();

    const Clock::time_point start = Clock::now();
    const pid_t pid = Start(argv + 1);
    // Readable once the command has ended (the pidfd_open of glibc 2.36 cannot be linked from C++).
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidfd < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        Fail(1, std::string("cannot watch the command: ") + std::strerror(errno));
    }

    const std::optional<Clock::duration> shown = WaitForFirstWindow(display, pid, pidfd, start);
    if (!shown) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            Fail(1, std::string(argv[1]) + " " + DescribeEnd(status) +
                        " before showing a window (" + kRunningCopyHint + ")");
        }
        Stop(pid, pidfd);
        Fail(1, std::string("no window of ") + argv[1] + " was drawn within " +
                    std::to_string(kWindowTimeout.count()) + " s (" + kRunningCopyHint + ")");
    }

    std::this_thread::sleep_for(kSettleTime);
    const std::optional<long> rss = ResidentKib(pid);
    if (!rss) {
        int status = 0;
        waitpid(pid, &status, 0);
        Fail(1, std::string(argv[1]) + " " + DescribeEnd(status) +
                    " within half a second of showing its window");
    }
    Stop(pid, pidfd);
    std::printf("ms=%.2f rss_kib=%ld\n", std::chrono::duration<double, std::milli>(*shown).count(),
                *rss);
    xcb_disconnect(display.connection);
    return 0;
}
