#pragma once
// The whole program on the headless host, with a temporary data folder and a stand-in for
// the operating system's settings.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/program.h"
#include "platform/headless/headless_host.h"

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

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override { Start(); }
    void TearDown() override;

    // Builds the program and runs it: the calculation window is shown.
    void Start();
    // Focuses a field with a left click and types into it.
    void TypeInto(toolkit::Edit* field, const std::string& text) { host.TypeInto(*field, text); }
    // Lets the calculation timer run once.
    void Tick() { host.Advance(400); }

    ui::TCompact1& Compact1() { return program->Compact1(); }
    toolkit::Application& App() { return program->Application(); }

    TemporaryFolder folder;
    headless::HeadlessHost host;
    FakeSystem system;
    std::unique_ptr<app::Program> program;
    // Error boxes the test expects; any other one fails it.
    size_t expectedErrorBoxes = 0;
};

}  // namespace testing_support
