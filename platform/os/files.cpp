#include "platform/os/files.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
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

// Creates a new, empty file beside the target under a name nobody uses: the process id and a
// running number, so that a name left behind by an earlier run is skipped. Created with mode
// 0666 so the process's umask applies, as for any newly created file. Returns the name in
// temporaryPath, or -1 when no such file can be created.
int CreateTemporaryBeside(const std::string& path, std::string& temporaryPath) {
    static std::atomic<unsigned long> counter{0};
    const std::string prefix = path + ".tmp-" + std::to_string(getpid()) + "-";
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temporaryPath = prefix + std::to_string(counter++);
        const int fd =
            open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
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

bool EnsureFolder(const std::string& path) {
    mkdir(path.c_str(), 0777);  // the umask applies; an existing folder fails with EEXIST
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

void DeleteFileQuietly(const std::string& path) {
    unlink(path.c_str());
}

std::string ReadWholeFile(const std::string& path) {
    Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        throw std::runtime_error("Cannot open file " + path);
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t count = read(file.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {  // also a folder, which opens but cannot be read
            throw std::runtime_error("Cannot open file " + path);
        }
        if (count == 0) {
            return content;
        }
        content.append(buffer, static_cast<size_t>(count));
    }
}

void ReplaceWholeFile(const std::string& path, const std::string& content) {
    // An existing file that this process may not write is not replaced, even though its
    // folder would allow the rename; a replaced file keeps its permission bits.
    struct stat earlier {};
    const bool existed = stat(path.c_str(), &earlier) == 0;
    if (existed &&
        (S_ISDIR(earlier.st_mode) || faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)) {
        throw CannotCreate(path);
    }

    std::string temporaryPath;
    Descriptor file(CreateTemporaryBeside(path, temporaryPath));
    if (!file.IsOpen()) {
        throw CannotCreate(path);
    }
    const bool written = (!existed || fchmod(file.Get(), earlier.st_mode & 0777) == 0) &&
                         WriteAll(file.Get(), content) && fsync(file.Get()) == 0;
    if (!file.Close() || !written || rename(temporaryPath.c_str(), path.c_str()) != 0) {
        unlink(temporaryPath.c_str());
        throw CannotCreate(path);
    }
}

}  // namespace os
