#include "platform/os/launcher.h"

#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/os/files.h"
#include "platform/os/system.h"

extern char** environ;

namespace os {

namespace {

// The folders to search for programs: PATH, or the system's default when it is unset.
std::string SearchPath() {
    if (const char* path = std::getenv("PATH")) {
        return path;
    }
    const size_t size = confstr(_CS_PATH, nullptr, 0);  // with the terminating zero
    if (size == 0) {
        return "";
    }
    std::string path(size, '\0');
    confstr(_CS_PATH, path.data(), size);
    path.pop_back();
    return path;
}

}  // namespace

void StartDetached(const Arguments& arguments) {
    if (arguments.empty()) {
        return;
    }
    // Everything the children need is prepared here, so that the intermediate child calls
    // nothing but setsid, posix_spawnp and _exit: after a fork of a process with several
    // threads, a child must not take locks (such as the allocator's) another thread held.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    sigset_t allSignals;
    sigset_t noSignals;
    sigfillset(&allSignals);
    sigemptyset(&noSignals);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &allSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    // Double fork: the intermediate child starts the program and ends at once; this process
    // reaps it right away, and the program, now without a parent here, is reaped by the
    // system. No SIGCHLD handling of this process is touched.
    const pid_t intermediate = fork();
    if (intermediate == 0) {
        setsid();
        pid_t started;
        posix_spawnp(&started, argv[0], nullptr, &attributes, argv.data(), environ);
        _exit(0);
    }
    if (intermediate > 0) {
        while (waitpid(intermediate, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    posix_spawnattr_destroy(&attributes);
}

bool IsOnSearchPath(const std::string& program, const std::string& searchPath) {
    size_t start = 0;
    while (start <= searchPath.size()) {
        const size_t end = std::min(searchPath.find(':', start), searchPath.size());
        const std::string folder = searchPath.substr(start, end - start);
        start = end + 1;
        if (folder.empty()) {
            continue;
        }
        const std::string candidate = folder + "/" + program;
        struct stat status {};
        if (stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

LaunchContext SystemLaunchContext() {
    return {
        [](const std::string& path) -> std::optional<std::string> {
            try {
                return ReadWholeFile(path);
            } catch (const std::runtime_error&) {
                return std::nullopt;
            }
        },
        [](const std::string& program) { return IsOnSearchPath(program, SearchPath()); },
    };
}

// The show state, which the caller chooses by the ".BAT" rule, is accepted but not applied:
// Linux has no portable way to start a program minimised.
void PosixSystem::Execute(const std::string& commandLine, ShowState /*show*/) {
    for (const Arguments& arguments : PlanLaunch(commandLine, SystemLaunchContext())) {
        StartDetached(arguments);
    }
}

void PosixSystem::OpenDocument(const std::string& path) {
    StartDetached(PlanOpenDocument(path));
}

}  // namespace os
