#include "platform/os/files.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

namespace os {

namespace {

// A file descriptor that is closed when it goes out of scope, unless closed before.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Closes now; false when the system reports an error (for a written file: data lost).
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return close(fd) == 0;
    }

  private:
    int fd_;
};

// A read moves at most this many bytes, so a reader that keeps only part of a file needs no
// more memory than that, whatever the file's size.
constexpr size_t kPieceSize = 65536;

// Temporary files of this program: ".compacting-ratio-<process id>-<number>.tmp", short
// whatever the target's name, and hidden.
constexpr std::string_view kTemporaryPrefix = ".compacting-ratio-";
constexpr std::string_view kTemporarySuffix = ".tmp";
// A nameless file gets its name through its descriptor's entry in this folder.
constexpr const char* kOwnDescriptors = "/proc/self/fd/";
constexpr int kNamingAttempts = 100;

std::runtime_error CannotOpen(const std::string& path) {
    return std::runtime_error("Cannot open file " + path);
}

std::runtime_error CannotCreate(const std::string& path) {
    return std::runtime_error("Cannot create file " + path);
}

bool WriteAll(int fd, const std::string& content) {
    size_t written = 0;
    while (written < content.size()) {
        const ssize_t count = write(fd, content.data() + written, content.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        written += static_cast<size_t>(count);
    }
    return true;
}

// A name nobody uses yet in this process: the running number tells this process's files
// apart, the process id those of other runs.
std::string TemporaryName() {
    static std::atomic<unsigned long> counter{0};
    return std::string(kTemporaryPrefix) + std::to_string(getpid()) + "-" +
           std::to_string(counter++) + std::string(kTemporarySuffix);
}

bool IsNumber(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process that wrote a temporary file of this program; nothing for any other name.
std::optional<pid_t> WriterOf(std::string_view name) {
    if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) {
        return std::nullopt;
    }
    name.remove_prefix(kTemporaryPrefix.size());
    name.remove_suffix(kTemporarySuffix.size());
    const size_t dash = name.find('-');
    if (dash == std::string_view::npos || !IsNumber(name.substr(0, dash)) ||
        !IsNumber(name.substr(dash + 1))) {
        return std::nullopt;
    }
    pid_t writer = 0;
    const auto parsed = std::from_chars(name.data(), name.data() + dash, writer);
    if (parsed.ec != std::errc() || writer <= 0) {
        return std::nullopt;
    }
    return writer;
}

// Removes the temporary files that killed runs left in the folder. A file whose writer still
// runs may be on its way to its target and stays.
void RemoveStaleTemporaries(int folder) {
    const int listed = dup(folder);
    DIR* listing = listed >= 0 ? fdopendir(listed) : nullptr;
    if (!listing) {
        if (listed >= 0) {
            close(listed);
        }
        return;
    }
    std::unique_ptr<DIR, int (*)(DIR*)> closing(listing, closedir);
    while (const dirent* entry = readdir(listing)) {
        const std::optional<pid_t> writer = WriterOf(entry->d_name);
        if (writer && kill(*writer, 0) != 0 && errno == ESRCH) {
            unlinkat(folder, entry->d_name, 0);
        }
    }
}

// The file that a save writes, as its folder and its name there.
struct Target {
    std::string folder;
    std::string name;
};

// A followed symbolic link leads to the file it points to, so the link stays; a dangling one
// is replaced. A link that is not followed is the name itself, which the save then refuses.
Target TargetOf(const std::string& path, bool followsLink) {
    std::string written = path;
    struct stat link {};
    if (followsLink && lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        const std::unique_ptr<char, void (*)(void*)> resolved(realpath(path.c_str(), nullptr),
                                                              free);
        if (resolved) {
            written = resolved.get();
        }
    }
    const size_t separator = written.rfind('/');
    if (separator == std::string::npos) {
        return {".", written};
    }
    return {separator == 0 ? "/" : written.substr(0, separator), written.substr(separator + 1)};
}

// Opens a new file for writing in the folder: nameless where the system allows it, so a
// killed process leaves nothing behind; else under a temporary name, which name receives.
// -1 with errno set when the folder refuses new files.
int CreateTemporary(int folder, std::string& name) {
    name.clear();
    if (access(kOwnDescriptors, X_OK) == 0) {
        const int fd = openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) {
            return fd;
        }
    }
    for (int attempt = 0; attempt < kNamingAttempts; ++attempt) {
        name = TemporaryName();
        // Mode 0666, so the process's umask applies as for any newly created file.
        const int fd = openat(folder, name.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Gives a nameless file a temporary name in the folder, which the rename then moves.
bool NameTemporary(int file, int folder, std::string& name) {
    const std::string descriptor = kOwnDescriptors + std::to_string(file);
    for (int attempt = 0; attempt < kNamingAttempts; ++attempt) {
        name = TemporaryName();
        if (linkat(AT_FDCWD, descriptor.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return true;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    name.clear();
    return false;
}

// A replacing file takes over the owner, group and mode of the file it replaces. Only a
// privileged process may give a file away, so the group alone is tried next; a group this
// process is not in stays its own. The mode comes last, as a change of owner clears set-id bits.
bool TakeOverOwnerAndMode(int file, const struct stat& earlier) {
    if (fchown(file, earlier.st_uid, earlier.st_gid) != 0) {
        [[maybe_unused]] const int refusedGroup =
            fchown(file, static_cast<uid_t>(-1), earlier.st_gid);
    }
    return fchmod(file, earlier.st_mode & 07777) == 0;
}

bool RefusesNewFiles(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// Overwrites an existing regular file where it stands: its new length is reserved first, so a
// full disk refuses the write before the first byte changes; then it is written from its
// start, cut to the new length and flushed.
bool WriteInPlace(int folder, const std::string& name, const std::string& content) {
    Descriptor file(openat(folder, name.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW));
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        (!content.empty() &&
         posix_fallocate(file.Get(), 0, static_cast<off_t>(content.size())) != 0)) {
        return false;
    }
    const bool written = WriteAll(file.Get(), content) &&
                         ftruncate(file.Get(), static_cast<off_t>(content.size())) == 0 &&
                         fsync(file.Get()) == 0;
    return file.Close() && written;
}

}  // namespace

std::string JoinPath(const std::string& folder, const std::string& name) {
    return folder + name;
}

std::string FileNameOf(const std::string& path) {
    const size_t separator = path.rfind('/');
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

bool FileExists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileStamp{status.st_dev,         status.st_ino,          status.st_size,
                     status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_ctim.tv_sec,
                     status.st_ctim.tv_nsec};
}

bool EnsureFolder(const std::string& path) {
    mkdir(path.c_str(), 0777);  // the umask applies; an existing folder fails with EEXIST
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

void DeleteFileQuietly(const std::string& path) {
    unlink(path.c_str());
}

void ReadInPieces(const std::string& path, const std::function<bool(std::string_view)>& take) {
    ReadInPieces(path, take, std::numeric_limits<std::size_t>::max());
}

void ReadInPieces(const std::string& path, const std::function<bool(std::string_view)>& take,
                  std::size_t mostBytes) {
    // Opened without waiting, so that a pipe without a writer cannot hold the program; a
    // regular file then reads as usual.
    Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        throw CannotOpen(path);
    }
    const std::unique_ptr<char[]> buffer(new char[kPieceSize]);
    for (std::size_t bytesRead = 0; bytesRead < mostBytes;) {
        const ssize_t count =
            read(file.Get(), buffer.get(), std::min(kPieceSize, mostBytes - bytesRead));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            throw CannotOpen(path);
        }
        bytesRead += static_cast<std::size_t>(count);
        if (count == 0 || !take(std::string_view(buffer.get(), static_cast<size_t>(count)))) {
            return;
        }
    }
}

std::string ReadWholeFile(const std::string& path) {
    std::string content;
    ReadInPieces(path, [&content](std::string_view piece) {
        content.append(piece);
        return true;
    });
    return content;
}

void ReplaceWholeFile(const std::string& path, const std::string& content, Replacement how) {
    detail::ReplaceWholeFile(path, content, how, fsync);
}

void ReplaceWholeFile(const std::string& path, const std::string& content) {
    ReplaceWholeFile(path, content, kChosenFile);
}

namespace detail {

void ReplaceWholeFile(const std::string& path, const std::string& content, Replacement how,
                      int (*syncFolder)(int folder)) {
    const Target target = TargetOf(path, how.followsLink);
    Descriptor folder(open(target.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen()) {
        throw CannotCreate(path);
    }
    // An existing file that this process may not write is not replaced, even though its
    // folder would allow the rename; nor is a link that is not to be followed. The rename
    // replaces the name itself, so a link put there afterwards is never written through.
    struct stat earlier {};
    const bool existed = fstatat(folder.Get(), target.name.c_str(), &earlier,
                                 how.followsLink ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
    if (existed && (!S_ISREG(earlier.st_mode) ||
                    faccessat(folder.Get(), target.name.c_str(), W_OK, AT_EACCESS) != 0)) {
        throw CannotCreate(path);
    }
    RemoveStaleTemporaries(folder.Get());

    std::string temporaryName;
    Descriptor file(CreateTemporary(folder.Get(), temporaryName));
    if (!file.IsOpen()) {
        const bool writtenInPlace = how.inPlace && existed && RefusesNewFiles(errno) &&
                                    WriteInPlace(folder.Get(), target.name, content);
        if (!writtenInPlace) {
            throw CannotCreate(path);
        }
        return;
    }
    const bool written =
        (!existed || TakeOverOwnerAndMode(file.Get(), earlier)) && WriteAll(file.Get(), content) &&
        fsync(file.Get()) == 0 &&
        (!temporaryName.empty() || NameTemporary(file.Get(), folder.Get(), temporaryName));
    const bool closed = file.Close();
    if (!written || !closed ||
        renameat(folder.Get(), temporaryName.c_str(), folder.Get(), target.name.c_str()) != 0) {
        if (!temporaryName.empty()) {
            unlinkat(folder.Get(), temporaryName.c_str(), 0);
        }
        throw CannotCreate(path);
    }
    // The rename lasts through a crash only once the folder is on the disk as well.
    if (syncFolder(folder.Get()) != 0) {
        throw CannotCreate(path);
    }
}

}  // namespace detail

}  // namespace os
