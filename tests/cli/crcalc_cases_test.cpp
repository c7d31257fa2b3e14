// Every case of the case files in tests/cli/cases, run on crcalc in a folder of its own files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "tests/cli/crcalc_case_files.h"
#include "tests/cli/crcalc_test_support.h"

namespace crcalc_test {

// A case is shown by where it stands in its case file.
void PrintTo(const Case& testCase, std::ostream* out) {
    *out << testCase.origin;
}

}  // namespace crcalc_test

namespace {

using crcalc_test::Case;

// Makes the folder the working folder while it lives.
class WorkingFolder {
  public:
    explicit WorkingFolder(const std::string& folder) : before_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(before_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

  private:
    std::filesystem::path before_;
};

// The output with the CR LF line ends of csv read as line ends.
std::string WithPlainLineEnds(std::string text) {
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        text.erase(at, 1);
    }
    return text;
}

class CrcalcCase : public testing::TestWithParam<Case> {};

TEST_P(CrcalcCase, GivesItsOutputAndStatus) {
    const Case& testCase = GetParam();
    ASSERT_TRUE(testCase.error.empty()) << testCase.origin << ": " << testCase.error;
    const crcalc_test::TemporaryFolder folder;
    for (const crcalc_test::CaseFile& file : testCase.files) {
        std::string bytes;
        for (const std::string& line : file.lines) {
            bytes += line + "\r\n";
        }
        folder.Write(file.name, bytes);
    }
    const WorkingFolder working(folder.Folder());
    const crcalc_test::Run run = crcalc_test::RunCrcalc(testCase.arguments, ".");
    SCOPED_TRACE(testCase.origin);
    EXPECT_EQ(WithPlainLineEnds(run.out), testCase.out);
    EXPECT_EQ(run.err, testCase.err);
    EXPECT_EQ(run.status, testCase.status);
}

INSTANTIATE_TEST_SUITE_P(Cases, CrcalcCase,
                         testing::ValuesIn(crcalc_test::ReadCaseFiles(CR_CRCALC_CASES)),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
