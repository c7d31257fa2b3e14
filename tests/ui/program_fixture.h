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
    // Past the panel's placement (100 ms) and the die count it applies 250 ms later.
    void SettleStart() { host.Advance(350); }
    // The data folder handed to the program: missing until the program creates it.
    std::string DataFolder() const { return folder.Path() + "Quorvanta/"; }
    // Focuses a field with a left click and types into it.
    void TypeInto(toolkit::Edit* field, const std::string& text) { host.TypeInto(*field, text); }
    // Lets the calculation timer run once.
    void Tick() { host.Advance(400); }

    ui::TCompact1& Compact1() { return program->Compact1(); }
    ui::TAdjForm& AdjForm() { return program->AdjForm(); }
    ui::TErrorDialog& ErrorDialog() { return program->ErrorDialog(); }
    ui::TAskChangesForm& AskChangesForm() { return program->AskChangesForm(); }
    ui::TTitleForm& TitleForm() { return program->TitleForm(); }
    ui::TLogForm& LogForm() { return program->LogForm(); }
    ui::TBitmapOpenSelectForm& BitmapOpenSelectForm() { return program->BitmapOpenSelectForm(); }
    ui::TSaveAsForm& SaveAsForm() { return program->SaveAsForm(); }
    ui::ProgramValues& Values() { return program->Values(); }
    toolkit::Application& App() { return program->Application(); }

    TemporaryFolder folder;
    headless::HeadlessHost host;
    FakeSystem system;
    std::unique_ptr<app::Program> program;
    // Error boxes the test expects; any other one fails it.
    size_t expectedErrorBoxes = 0;
};

// For tests that set the scene before the program starts.
class UnstartedProgramTest : public ProgramTest {
  protected:
    void SetUp() override {}
};

}  // namespace testing_support
