/*
 * Builds and runs the program for a test, then at teardown turns the host's recorded failures and
 * any unexpected number of error boxes into test failures.
 */
#include "tests/ui/program_fixture.h"

namespace testing_support {

void ProgramTest::Start() {
    program = std::make_unique<app::Program>(host, system, DataFolder());
    program->Run();
}

void ProgramTest::TearDown() {
    for (const std::string& failure : host.Failures()) {
        ADD_FAILURE() << failure;
    }
    EXPECT_EQ(host.ErrorBoxes().size(), expectedErrorBoxes)
        << (host.ErrorBoxes().empty() ? "" : host.ErrorBoxes().back());
}

}  // namespace testing_support
