// The files of the POSIX system: paths go to the disk as they are, and the messages of
// failures show them as the program's texts do.

#include <stdexcept>

#include "core/text_encoding.h"
#include "platform/os/files.h"
#include "platform/os/system.h"

namespace os {

namespace {

// Runs a file operation on the path; its failure is told with the path as the program shows it.
template <typename Operation>
auto ShowingFailure(const std::string& path, const char* failure, Operation operation) {
    try {
        return operation();
    } catch (const std::runtime_error&) {
        throw std::runtime_error(failure + ShownPath(path));
    }
}

}  // namespace

std::string ShownPath(const std::string& diskPath) {
    return core::Utf8ToWindows1252(diskPath);
}

std::string DiskName(const std::string& name) {
    return core::Windows1252ToUtf8(name);
}

bool PosixSystem::FileExists(const std::string& path) {
    return os::FileExists(path);
}

bool PosixSystem::EnsureFolder(const std::string& path) {
    return os::EnsureFolder(path);
}

void PosixSystem::DeleteFileQuietly(const std::string& path) {
    os::DeleteFileQuietly(path);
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
    ShowingFailure(path, "Cannot open file ", [&] { os::ReadInPieces(path, take); });
}

void PosixSystem::ReplaceWholeFile(const std::string& path, const std::string& content,
                                   Replacement how) {
    ShowingFailure(path, "Cannot create file ", [&] { os::ReplaceWholeFile(path, content, how); });
}

}  // namespace os
