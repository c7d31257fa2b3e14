// The program's own data folder, found from its executable's folder, and the start that opens
// a document with the desktop's default program.

#include "platform/os/program_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/os/launch_plan.h"

namespace {

TEST(ProgramDataFolder, LiesInShareBesideTheExecutablesFolder) {
    struct Case {
        std::string executableFolder;
        std::string dataFolder;
    };
    for (const Case& c : {
             // Installed under a prefix.
             Case{"/usr/bin/", "/usr/share/compacting-ratio/"},
             Case{"/opt/cr/bin/", "/opt/cr/share/compacting-ratio/"},
             // A build tree, whose programs lie one folder below its root.
             Case{"/home/ann/cr/build/test/app/",
                  "/home/ann/cr/build/test/share/compacting-ratio/"},
             Case{"/home/ann/my cable/b/cli/", "/home/ann/my cable/b/share/compacting-ratio/"},
             // Unknown: nothing, rather than a folder relative to wherever the program runs.
             Case{"", ""},
         }) {
        EXPECT_EQ(os::ProgramDataFolder(c.executableFolder), c.dataFolder) << c.executableFolder;
    }
}

// The test's own executable is found, so the guide is looked for beside it.
TEST(ProgramDataFolder, TheRunningExecutablesFolderIsFound) {
    const std::string folder = os::ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(os::ProgramGuideFile(), os::ProgramDataFolder(folder) + "user-guide.pdf");
}

TEST(PlanOpenDocument, ThePathIsOneArgumentThatNeverReadsAsAnOption) {
    EXPECT_EQ(os::PlanOpenDocument("/usr/share/compacting-ratio/user-guide.pdf"),
              (os::Arguments{"xdg-open", "/usr/share/compacting-ratio/user-guide.pdf"}));
    EXPECT_EQ(os::PlanOpenDocument("/a b/\"c\"; rm x.pdf"),
              (os::Arguments{"xdg-open", "/a b/\"c\"; rm x.pdf"}));
    EXPECT_EQ(os::PlanOpenDocument("-guide.pdf"), (os::Arguments{"xdg-open", "./-guide.pdf"}));
}

}  // namespace
