#pragma once
// Files and folders. Paths and contents are bytes; nothing is converted.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace os {

// The file name inside a folder: the folder's path ends in a separator.
std::string JoinPath(const std::string& folder, const std::string& name);
// The last part of a path, after its last separator.
std::string FileNameOf(const std::string& path);

// True when something other than a folder exists at the path: a regular file, also a device
// or a pipe. A symbolic link counts as what it points to; a dangling one does not exist.
bool FileExists(const std::string& path);
// What writing or replacing a file changes: which file it is, its size and its times.
struct FileStamp {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedSeconds = 0;
    long long modifiedNanoseconds = 0;
    long long changedSeconds = 0;
    long long changedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of what the path names (a link: what it points to); none when nothing is there.
std::optional<FileStamp> StampOf(const std::string& path);
// Creates the folder when it is missing; an existing folder is no failure. False when the
// folder does not exist afterwards.
bool EnsureFolder(const std::string& path);
// Deletes the file; a failure (for example a file already gone) is ignored.
void DeleteFileQuietly(const std::string& path);

// Reads a regular file in pieces of a fixed size and hands them to take, in order, until take
// returns false or the file ends. Anything else (a folder, a pipe, a device) is refused
// without waiting on it. Throws std::runtime_error "Cannot open file <path>".
void ReadInPieces(const std::string& path, const std::function<bool(std::string_view)>& take);
// The same, reading no more than mostBytes of the file.
void ReadInPieces(const std::string& path, const std::function<bool(std::string_view)>& take,
                  std::size_t mostBytes);
// The whole content of a regular file, as ReadInPieces reads it.
std::string ReadWholeFile(const std::string& path);

// What a replacing write may do besides replacing a regular file by its name.
struct Replacement {
    // True only for a file the user named (a calculation saved onto a chosen file, crcalc's
    // outputs): a symbolic link in its place is followed and the file it points to replaced.
    // A file the program writes on its own leaves it false: a link, or anything else that is
    // not a regular file, standing in its place is refused, and nothing behind it is touched.
    bool followsLink = false;
    // Where the folder refuses new files, an existing file may be overwritten where it stands,
    // once its new length is reserved on the disk.
    bool inPlace = true;
};
// A file the program writes without the user naming it: the working calculation, the
// settings beside a calculation, the guide's batch file, the snapshot, the viewer choice.
inline constexpr Replacement kOwnFile{};
// A file the user named.
inline constexpr Replacement kChosenFile{.followsLink = true};
// A calculation sheet the user named: never written in place, so a full disk cannot leave half
// a document.
inline constexpr Replacement kChosenSheet{.followsLink = true, .inPlace = false};

// Replaces the file's content as one step: a nameless file in the target's folder is written,
// flushed to the disk, named and renamed over the target, and the folder is flushed too, so a
// failure or a killed process never leaves a half-written file where the earlier one stood,
// nor a temporary file behind. Temporary files that an earlier, killed run left in the folder
// are removed. Throws std::runtime_error "Cannot create file <path>" when the complete file
// could not be produced; the earlier file is then unchanged.
// - A symbolic link is followed as the Replacement says; a followed link stays, and the file
//   it points to is replaced in that file's folder.
// - A replaced file keeps its mode and, where the process may give it, its owner and group; a
//   new one gets 0666 less the umask.
// - An existing file that this process may not write, or that is not a regular file, is
//   refused.
// - An existing, writable file in a folder that refuses new files is written in place where
//   the Replacement allows it: its new length is reserved first, and a disk that cannot give
//   it refuses the write with the file untouched. A failure after that may still leave it
//   damaged, and is reported all the same.
void ReplaceWholeFile(const std::string& path, const std::string& content, Replacement how);
// The same for a file the user named (kChosenFile).
void ReplaceWholeFile(const std::string& path, const std::string& content);

namespace detail {

// ReplaceWholeFile with the call that flushes the folder given, so tests can make that last
// step fail, which no real disk does on demand.
void ReplaceWholeFile(const std::string& path, const std::string& content, Replacement how,
                      int (*syncFolder)(int folder));

}  // namespace detail

}  // namespace os
