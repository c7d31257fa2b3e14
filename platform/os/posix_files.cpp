// The files of the POSIX system: the program's paths are Windows-1252, names on disk UTF-8,
// and the messages of failures name the program's path.

#include <stdexcept>

#include "core/text_encoding.h"
#include "platform/os/files.h"
#include "platform/os/system.h"

namespace os {

namespace {

// Runs a file operation on the disk's name of the path; its failure is told with the
// program's name of it.
template <typename Operation>
auto OnDisk(const std::string& path, const char* failure, Operation operation) {
    try {
        return operation(DiskPath(path));
    } catch (const std::runtime_error&) {
        throw std::runtime_error(failure + path);
    }
}

}  // namespace

std::string DiskPath(const std::string& path) {
    return core::Windows1252ToUtf8(path);
}

std::string ProgramPath(const std::string& diskPath) {
    return core::Utf8ToWindows1252(diskPath);
}

bool PosixSystem::FileExists(const std::string& path) {
    return os::FileExists(DiskPath(path));
}

bool PosixSystem::EnsureFolder(const std::string& path) {
    return os::EnsureFolder(DiskPath(path));
}

void PosixSystem::DeleteFileQuietly(const std::string& path) {
    os::DeleteFileQuietly(DiskPath(path));
}

std::string System::ReadWholeFile(const std::string& path) {
    std::string content;
    ReadInPieces(path, [&content](std::string_view piece) {
        content.append(piece);
        return true;
    });
    return content;
}

void PosixSystem::ReadInPieces(const std::string& path,
                               const std::function<bool(std::string_view)>& take) {
    OnDisk(path, "Cannot open file ",
           [&take](const std::string& disk) { os::ReadInPieces(disk, take); });
}

void PosixSystem::ReplaceWholeFile(const std::string& path, const std::string& content) {
    OnDisk(path, "Cannot create file ",
           [&](const std::string& disk) { os::ReplaceWholeFile(disk, content); });
}

}  // namespace os
