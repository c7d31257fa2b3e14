// The launch plan over the real disk, for data folders whose paths hold blanks, a batch
// file's extension before a blank, and letters beyond ASCII.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/launcher.h"
#include "platform/os/system.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using Plan = std::vector<os::Arguments>;
using testing_support::TemporaryFolder;
using testing_support::WriteFileBytes;

// A guide batch file that is missing, or a folder in its place, starts nothing: no part of
// its path before a blank is taken for a program, nor for a batch file such as "Ann Lee.bat".
TEST(LaunchOnDisk, GuideBatchFileThatCannotBeReadStartsNothing) {
    TemporaryFolder temporary;
    const std::string root = temporary.Path();
    WriteFileBytes(root + "Ann Lee.bat", "other document.pdf\r\n");
    for (const std::string& folder : {root + "Ann Lee/Quorvanta/", root + "Ann Lee.bat x/"}) {
        fs::create_directories(folder);
        const std::string batch = folder + "UGuide.BAT";
        EXPECT_EQ(os::PlanLaunch(batch, os::SystemLaunchContext()), Plan{}) << "missing " << batch;
        fs::create_directory(batch);
        EXPECT_EQ(os::PlanLaunch(batch, os::SystemLaunchContext()), Plan{}) << "folder " << batch;
    }
}

// The batch file is read under its name on disk, and the document it names keeps its bytes for
// the start, whatever letters the folder's name holds.
TEST(LaunchOnDisk, BatchFileInAFolderWithLettersBeyondAsciiIsReadUnderItsNameOnDisk) {
    TemporaryFolder temporary;
    const std::string folder = temporary.Path() + "J\xC3\xBCrgen \xCE\xA9mega/";
    fs::create_directory(folder);
    WriteFileBytes(folder + "UGuide.BAT", "\"" + folder + "guide \xC3\xBC.pdf\"\r\n");
    EXPECT_EQ(os::PlanLaunch(folder + "UGuide.BAT", os::SystemLaunchContext()),
              (Plan{{"xdg-open", folder + "guide \xC3\xBC.pdf"}}));
}

}  // namespace
