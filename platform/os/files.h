#pragma once
// Files and folders. Paths and contents are bytes; nothing is converted.

#include <string>

namespace os {

// The file name inside a folder: the folder's path ends in a separator.
std::string JoinPath(const std::string& folder, const std::string& name);
// The last part of a path, after its last separator.
std::string FileNameOf(const std::string& path);

// True when something other than a folder exists at the path: a regular file, also a device
// or a pipe. A symbolic link counts as what it points to; a dangling one does not exist.
bool FileExists(const std::string& path);
// Creates the folder when it is missing; an existing folder is no failure. False when the
// folder does not exist afterwards.
bool EnsureFolder(const std::string& path);
// Deletes the file; a failure (for example a file already gone) is ignored.
void DeleteFileQuietly(const std::string& path);

// The whole content of a file. Throws std::runtime_error "Cannot open file <path>".
std::string ReadWholeFile(const std::string& path);
// Replaces the file's content as one step: a temporary file in the same folder is written,
// flushed to the disk and renamed over the target, so a failure never leaves a half-written
// file where the earlier one stood. Throws std::runtime_error "Cannot create file <path>"
// when the complete file could not be produced; the earlier file is then unchanged and no
// temporary file is left behind. An existing file that this process may not write counts as
// such a failure; a replaced file keeps its permission bits, a new one gets 0666 less the umask.
void ReplaceWholeFile(const std::string& path, const std::string& content);

}  // namespace os
