// Paths reach the disk as the file system's bytes; only where a path meets the program's
// Windows-1252 texts is it converted.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/os/system.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileBytes;
using testing_support::TemporaryFolder;
using testing_support::WriteFileBytes;

std::string ErrorOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(ShownPath, NamesOnDiskAsTheProgramsTextsShowThem) {
    struct Case {
        std::string onDisk, shown;
    };
    for (const Case& c :
         {Case{"/home/ann/Cable 7.CRC", "/home/ann/Cable 7.CRC"},
          Case{"/home/j\xC3\xBCrgen/\xC3\x98 12.CRC", "/home/j\xFCrgen/\xD8 12.CRC"},
          Case{"/home/\xCE\xA9mega/\xD0\x96.CRC", "/home/?mega/?.CRC"},
          Case{"/home/j\xFCrgen/\xFF\xFE.CRC", "/home/j?rgen/??.CRC"}, Case{"\xE2\x82", "?"}}) {
        EXPECT_EQ(os::ShownPath(c.onDisk), c.shown) << c.onDisk;
    }
    EXPECT_EQ(os::DiskName("\xD8 12 mm\xB2"), "\xC3\x98 12 mm\xC2\xB2");
}

// Two names that the program's texts show alike are two files, each reached by its own bytes;
// a failure's message shows the path as the texts do.
TEST(PosixSystem, ReachesEachFileByItsBytes) {
    TemporaryFolder temporary;
    const std::string folder = temporary.Path() + "\xCE\xA9mega/";
    os::PosixSystem system;
    ASSERT_TRUE(system.EnsureFolder(folder));
    EXPECT_TRUE(fs::is_directory(folder));
    const std::string omega = folder + "\xCE\xA9.CRC";
    const std::string zhe = folder + "\xD0\x96.CRC";
    const std::string question = folder + "?.CRC";
    system.ReplaceWholeFile(omega, "omega", os::kOwnFile);
    system.ReplaceWholeFile(question, "question", os::kOwnFile);
    EXPECT_EQ(FileBytes(omega), "omega");
    EXPECT_EQ(system.ReadWholeFile(omega), "omega");
    EXPECT_EQ(system.ReadWholeFile(question), "question");
    EXPECT_TRUE(system.FileExists(omega));
    EXPECT_FALSE(system.FileExists(zhe));
    EXPECT_EQ(ErrorOf([&] { system.ReadWholeFile(zhe); }),
              "Cannot open file " + temporary.Path() + "?mega/?.CRC");
    system.DeleteFileQuietly(omega);
    EXPECT_FALSE(fs::exists(omega));
    EXPECT_EQ(FileBytes(question), "question");

    const std::string missing = temporary.Path() + "\xCE\xA9 gone/\xCE\xA9.CRC";
    EXPECT_EQ(ErrorOf([&] { system.ReplaceWholeFile(missing, "x", os::kOwnFile); }),
              "Cannot create file " + temporary.Path() + "? gone/?.CRC");
}

}  // namespace
