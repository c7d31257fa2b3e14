#pragma once
// The operating system as the program sees it. The program talks to this interface only, so
// tests can stand in for the parts that reach outside (regional settings, version, files,
// programs) and make any of them fail on purpose. Paths are the names on disk, as the file
// system's bytes: they reach the disk exactly as they came. A failure's message shows the
// path as ShownPath does, since it is one of the program's Windows-1252 texts.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/files.h"

namespace os {

// How a started program's window is to show.
enum class ShowState { Normal, Minimized };

class System {
  public:
    virtual ~System() = default;
    // Major and minor version of the operating system, as "6.1".
    virtual std::string VersionText() = 0;
    // The decimal separator of the user's regional settings.
    virtual char DecimalSeparator() = 0;
    // Starts a command line and does not wait for it; a failure to start is not reported.
    virtual void Execute(const std::string& commandLine, ShowState show) = 0;
    // Opens a document with the desktop's default program, the path as one argument; a
    // failure to start is not reported.
    virtual void OpenDocument(const std::string& path) = 0;

    // Files and folders, as in files.h.
    virtual bool FileExists(const std::string& path) = 0;
    virtual bool EnsureFolder(const std::string& path) = 0;
    virtual void DeleteFileQuietly(const std::string& path) = 0;
    // Hands the content of a regular file to take piece by piece, until take answers false or
    // the content ends. Throws "Cannot open file <path>".
    virtual void ReadInPieces(const std::string& path,
                              const std::function<bool(std::string_view)>& take) = 0;
    // The whole content of a regular file, read as ReadInPieces reads it.
    std::string ReadWholeFile(const std::string& path);
    // Replaces the file as one step, following a link or not as how says (files.h). Throws
    // "Cannot create file <path>"; the earlier file then stays as it was.
    virtual void ReplaceWholeFile(const std::string& path, const std::string& content,
                                  Replacement how) = 0;
};

// The POSIX system: the kernel's release and the user's locale.
class PosixSystem : public System {
  public:
    std::string VersionText() override;
    char DecimalSeparator() override;
    void Execute(const std::string& commandLine, ShowState show) override;
    void OpenDocument(const std::string& path) override;
    bool FileExists(const std::string& path) override;
    bool EnsureFolder(const std::string& path) override;
    void DeleteFileQuietly(const std::string& path) override;
    void ReadInPieces(const std::string& path,
                      const std::function<bool(std::string_view)>& take) override;
    void ReplaceWholeFile(const std::string& path, const std::string& content,
                          Replacement how) override;
};

// A path as the program's Windows-1252 texts show it (a title, a log line, a message): names on
// disk are taken as UTF-8, and a character that Windows-1252 cannot hold, or a byte that is not
// UTF-8, shows as "?".
std::string ShownPath(const std::string& diskPath);
// A name of the program's texts (Windows-1252: a typed name, a title) as named on disk, for
// joining it into a path.
std::string DiskName(const std::string& name);

// "6.1" for a kernel release such as "6.1.0-21-amd64"; "0.0" when no number leads it.
std::string VersionFromRelease(const std::string& release);

// The decimal separator of a locale's numeric settings as one Windows-1252 character; a
// separator outside that character set falls back to ".".
char SeparatorFromLocaleRadix(const std::string& radixUtf8);

// The user's home folder as it is named on disk: the user database's entry, else the
// environment's HOME. Throws when neither names one.
std::string HomeFolder();

// The fixed data folder of the user's programs: "Quorvanta" in the home folder, both as named
// on disk, with a path separator at its end.
std::string DataFolder(const std::string& homeFolder);

// The choice behind HomeFolder, from the database's answer and the value of HOME (each
// missing or empty when there is none).
std::string ChooseHomeFolder(const std::optional<std::string>& database,
                             const std::optional<std::string>& environment);

}  // namespace os
