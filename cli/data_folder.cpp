/*
 * Finds the user's home folder and builds the data folder's path from it, without checking that
 * the folder exists.
 */
#include "cli/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace cli {
namespace {

std::optional<std::string> DatabaseHomeFolder() {
    const long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when it knows no limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives 0 with found still null, so both are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir || found->pw_dir[0] == '\0') {
        return std::nullopt;
    }
    // pw_dir points into buffer; the returned string copies it before buffer is freed.
    return found->pw_dir;
}

std::optional<std::string> EnvironmentHomeFolder() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        return std::nullopt;
    }
    return home;
}

}  // namespace

std::optional<std::string> HomeFolder() {
    if (std::optional<std::string> database = DatabaseHomeFolder()) {
        return database;
    }
    return EnvironmentHomeFolder();
}

std::string DataFolder() {
    const std::optional<std::string> home = HomeFolder();
    if (!home) {
        throw std::runtime_error("no home folder: the user database has none and HOME is not set");
    }
    return *home + "/Quorvanta/";
}

}  // namespace cli
