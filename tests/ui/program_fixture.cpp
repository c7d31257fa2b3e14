#include "tests/ui/program_fixture.h"

#include <stdlib.h>

namespace testing_support {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "compacting-ratio-XXXXXX");
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void ProgramTest::Start() {
    program = std::make_unique<app::Program>(host, system, folder.Path());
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
