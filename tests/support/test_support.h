#pragma once
// What tests of the whole program share: a stand-in for the operating system's settings and
// a temporary data folder.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/system.h"

namespace testing_support {

class FakeSystem : public os::System {
  public:
    std::string VersionText() override { return version; }
    char DecimalSeparator() override { return separator; }
    void Execute(const std::string& commandLine, os::ShowState show) override {
        started.push_back({commandLine, show});
    }

    struct Started {
        std::string commandLine;
        os::ShowState show;
        bool operator==(const Started&) const = default;
    };
    std::string version = "6.1";
    char separator = '.';
    // The command lines the program started, in order.
    std::vector<Started> started;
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
