#pragma once
// The whole program on the headless host, with a temporary data folder and a stand-in for
// the operating system's settings.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/program.h"
#include "platform/headless/headless_host.h"
#include "tests/support/test_support.h"

namespace testing_support {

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
