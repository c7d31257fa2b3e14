#pragma once
// What tests of the whole program share: a stand-in for the operating system's settings and
// a temporary data folder.

#include <filesystem>
#include <string>

#include "platform/os/system.h"

namespace testing_support {

class FakeSystem : public os::System {
  public:
    std::string VersionText() override { return version; }
    char DecimalSeparator() override { return separator; }

    std::string version = "6.1";
    char separator = '.';
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
  public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    // With a trailing separator.
    std::string Path() const { return path_.string() + "/"; }

  private:
    std::filesystem::path path_;
};

}  // namespace testing_support
