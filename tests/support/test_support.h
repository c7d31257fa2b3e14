#pragma once
// What tests of the whole program share: a stand-in for the operating system's settings and
// programs, whose files are the real ones unless a test makes a path fail, and a temporary
// data folder.

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/calculation_fields.h"
#include "platform/os/launch_plan.h"
#include "platform/os/system.h"

namespace testing_support {

class FakeSystem : public os::PosixSystem {
  public:
    std::string VersionText() override { return version; }
    char DecimalSeparator() override { return separator; }
    void Execute(const std::string& commandLine, os::ShowState show) override {
        started.push_back({commandLine, show});
    }
    // The programs that open a document, as the desktop would start them.
    void OpenDocument(const std::string& path) override {
        opened.push_back(os::PlanOpenDocument(path));
    }
    void ReadInPieces(const std::string& path,
                      const std::function<bool(std::string_view)>& take) override;
    void ReplaceWholeFile(const std::string& path, const std::string& content,
                          os::Replacement how) override;

    struct Started {
        std::string commandLine;
        os::ShowState show;
        bool operator==(const Started&) const = default;
    };
    std::string version = "6.1";
    char separator = '.';
    // The command lines the program started, in order.
    std::vector<Started> started;
    std::vector<os::Arguments> opened;
    // Paths that cannot be read or written, as on a failing disk.
    std::set<std::string> unreadable;
    std::set<std::string> unwritable;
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

using FieldTexts = std::array<std::string, core::kCalculationFieldCount>;

// The bytes of a calculation file: the header, then the 34 field texts in file order.
std::string CalculationFile(int dieCount, const FieldTexts& fields);
// Die 1 of 10 mm bore with 12 wires of 2.5 mm, with the results the timer shows for it.
FieldTexts Die1Calculation();

// The bytes of a file; empty when it cannot be read.
std::string FileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

}  // namespace testing_support
