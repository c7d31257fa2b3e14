#pragma once
// The operating system as the program sees it. The program talks to this interface only, so
// tests can stand in for the parts that reach outside (regional settings, version).

#include <string>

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
};

// The POSIX system: the kernel's release and the user's locale.
class PosixSystem : public System {
  public:
    std::string VersionText() override;
    char DecimalSeparator() override;
    void Execute(const std::string& commandLine, ShowState show) override;
};

// "6.1" for a kernel release such as "6.1.0-21-amd64"; "0.0" when no number leads it.
std::string VersionFromRelease(const std::string& release);

// The decimal separator of a locale's numeric settings as one Windows-1252 character; a
// separator outside that character set falls back to ".".
char SeparatorFromLocaleRadix(const std::string& radixUtf8);

// The user's home folder from the user database (not from the environment).
std::string HomeFolder();

}  // namespace os
