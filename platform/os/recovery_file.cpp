#include "platform/os/recovery_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace os {

namespace {

constexpr std::string_view kStem = "Recovered";
constexpr std::string_view kExtension = ".CRC";
constexpr std::string_view kPartSuffix = ".part";
// Room for " 4294967295": far more recoveries than any folder holds.
constexpr std::size_t kNumberRoom = 11;
constexpr unsigned kMostRecoveries = 100000;

// Appends text at at, and answers the end.
char* Put(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

char* PutNumber(char* at, unsigned number) {
    char digits[10];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0);
    while (count > 0) {
        *at++ = digits[--count];
    }
    return at;
}

int OpenRetrying(const char* path, int flags) {
    int fd = -1;
    do {
        fd = ::open(path, flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes, flushes and closes; false when any step failed.
bool WriteAndClose(int fd, std::string_view bytes) {
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

}  // namespace

RecoveryFile::RecoveryFile(const std::string& folder)
    : folderLength_(folder.size()),
      folder_(folder.begin(), folder.end()),
      path_(folder.size() + kStem.size() + kNumberRoom + kExtension.size() + 1),
      part_(path_.size() + kPartSuffix.size()),
      list_(folder.size() + std::strlen(kUnannouncedRecoveriesFile) + 1) {
    folder_.push_back(folder.empty() ? '.' : '\0');
    folder_.push_back('\0');
    Put(path_.data(), folder);
    Put(part_.data(), folder);
    *Put(Put(list_.data(), folder), kUnannouncedRecoveriesFile) = '\0';
    pathLength_ = static_cast<std::size_t>(
        Put(Put(path_.data() + folderLength_, kStem), kExtension) - path_.data());
    path_[pathLength_] = '\0';
}

bool RecoveryFile::Keep(std::string_view bytes) {
    if (!Reserve()) {
        return false;
    }
    if (!WriteReserved(bytes)) {
        ::unlink(path_.data());
        return false;
    }
    List();
    return true;
}

// Makes the first name that is free, empty, so that no later recovery takes it. A name that
// anything stands on, a symbolic link (dangling or not) included, is not free: the next is
// taken, and nothing is written through the link.
bool RecoveryFile::Reserve() {
    for (unsigned number = 1; number <= kMostRecoveries; ++number) {
        char* end = Put(path_.data() + folderLength_, kStem);
        if (number > 1) {
            end = PutNumber(Put(end, " "), number);
        }
        end = Put(end, kExtension);
        *end = '\0';
        pathLength_ = static_cast<std::size_t>(end - path_.data());
        const int fd = OpenRetrying(path_.data(), O_WRONLY | O_CREAT | O_EXCL);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    // The first name is the one reported.
    *Put(Put(path_.data() + folderLength_, kStem), kExtension) = '\0';
    pathLength_ = folderLength_ + kStem.size() + kExtension.size();
    return false;
}

// The content goes to a twin first and takes the reserved name whole, so the name never
// holds half a calculation. The twin is always a new file: whatever stands on its name (what
// a killed recovery left, or a symbolic link) is removed first, never written through.
bool RecoveryFile::WriteReserved(std::string_view bytes) {
    *Put(Put(part_.data() + folderLength_,
             {path_.data() + folderLength_, pathLength_ - folderLength_}),
         kPartSuffix) = '\0';
    constexpr int kNewFile = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    int fd = OpenRetrying(part_.data(), kNewFile);
    if (fd < 0 && errno == EEXIST && ::unlink(part_.data()) == 0) {
        fd = OpenRetrying(part_.data(), kNewFile);
    }
    if (fd < 0) {
        return false;
    }
    if (!WriteAndClose(fd, bytes) || ::rename(part_.data(), path_.data()) != 0) {
        ::unlink(part_.data());
        return false;
    }
    const int folder = OpenRetrying(folder_.data(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

// A list that cannot be written loses the notice only; the file is kept all the same. So does
// a symbolic link or anything else that is not a regular file on the list's name: nothing is
// written through it, and opening a pipe does not wait for a reader.
void RecoveryFile::List() const {
    const int fd =
        OpenRetrying(list_.data(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        return;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return;
    }
    char line[kStem.size() + kNumberRoom + kExtension.size() + 1];
    const std::string_view name{path_.data() + folderLength_, pathLength_ - folderLength_};
    *Put(line, name) = '\n';
    WriteAndClose(fd, {line, name.size() + 1});
}

}  // namespace os
