/*
 * Answers what the program asks about the kernel, the locale and the user's folders. The members
 * and functions that query the system hand plain values to VersionFromRelease,
 * SeparatorFromLocaleRadix and ChooseHomeFolder, which hold the rules and touch no system state. A
 * failed version or locale query yields a fixed fallback, while a home folder that neither source
 * names is an exception.
 */
#include "platform/os/system.h"

#include <langinfo.h>
#include <locale.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "core/text_encoding.h"

namespace os {

namespace {

// The decimal number at the start of text, from pos; pos moves past it.
std::string LeadingNumber(const std::string& text, size_t& pos) {
    const size_t start = pos;
    // The cast matters because isdigit is undefined for the negative values a plain char can have.
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        ++pos;
    }
    std::string digits = text.substr(start, pos - start);
    // Leading zeros go, but zeros alone leave one: "007" gives "7", "00" gives "0", and no digits
    // give an empty text.
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? (digits.empty() ? "" : "0") : digits.substr(first);
}

}  // namespace

std::string VersionFromRelease(const std::string& release) {
    size_t pos = 0;
    std::string major = LeadingNumber(release, pos);
    std::string minor;
    // A minor number counts only right after the dot: "6.1.0-21-amd64" stops at the second dot
    // with "6.1", and "5-rc1" gives "5.0".
    if (pos < release.size() && release[pos] == '.') {
        ++pos;
        minor = LeadingNumber(release, pos);
    }
    return (major.empty() ? "0" : major) + "." + (minor.empty() ? "0" : minor);
}

char SeparatorFromLocaleRadix(const std::string& radixUtf8) {
    const std::string separator = core::Utf8ToWindows1252(radixUtf8);
    return separator.size() == 1 && separator != "?" ? separator[0] : '.';
}

std::string PosixSystem::VersionText() {
    utsname name{};
    return uname(&name) == 0 ? VersionFromRelease(name.release) : "0.0";
}

char PosixSystem::DecimalSeparator() {
    // A locale object of its own, so the process-wide locale (and printf) stays untouched.
    locale_t user = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (user == static_cast<locale_t>(0)) {
        return '.';
    }
    // The radix text belongs to the locale object, so it is converted before that object is freed.
    const char separator = SeparatorFromLocaleRadix(nl_langinfo_l(RADIXCHAR, user));
    freelocale(user);
    return separator;
}

namespace {

// The home folder of the user running the program, as the user database has it.
std::optional<std::string> DatabaseHomeFolder() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when it has no size to suggest, hence the fixed size.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is no error to getpwuid_r: it returns 0 and leaves found null, so
    // both are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir) {
        return std::nullopt;
    }
    // pw_dir points into buffer, so the text is copied out before buffer goes.
    return found->pw_dir;
}

std::optional<std::string> EnvironmentHomeFolder() {
    const char* home = std::getenv("HOME");
    return home ? std::optional<std::string>(home) : std::nullopt;
}

bool Names(const std::optional<std::string>& folder) {
    return folder && !folder->empty();
}

}  // namespace

std::string ChooseHomeFolder(const std::optional<std::string>& database,
                             const std::optional<std::string>& environment) {
    if (Names(database)) {
        return *database;
    }
    if (Names(environment)) {
        return *environment;
    }
    throw std::runtime_error(
        "No home folder: the user database has no entry for this user, and HOME is not set.");
}

std::string HomeFolder() {
    return ChooseHomeFolder(DatabaseHomeFolder(), EnvironmentHomeFolder());
}

std::string DataFolder(const std::string& homeFolder) {
    return homeFolder + "/Quorvanta/";
}

}  // namespace os
