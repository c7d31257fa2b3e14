/*
 * Checks the rules that turn raw operating system answers into a version text, a decimal separator
 * and a home folder. These rules are free functions fed with fixed inputs, so their fallbacks can
 * be tested without depending on the host. PosixSystem and HomeFolder are asked on the running
 * machine instead, where the answers are just checked for being usable.
 */
#include "platform/os/system.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// Leading zeros go, so "5.01-rc1" gives 5.1; a missing minor becomes 0, and a release that does
// not start with a digit gives "0.0".
TEST(VersionFromRelease, MajorPointMinorFromTheKernelRelease) {
    struct Case {
        const char* release;
        const char* version;
    };
    for (const Case& c :
         {Case{"6.1.0-21-amd64", "6.1"}, Case{"6.2", "6.2"}, Case{"10.10.3", "10.10"},
          Case{"5.01-rc1", "5.1"}, Case{"4", "4.0"}, Case{"", "0.0"}, Case{"x86", "0.0"}}) {
        EXPECT_EQ(os::VersionFromRelease(c.release), c.version) << c.release;
    }
}

TEST(SeparatorFromLocaleRadix, SingleWindows1252CharacterOrPoint) {
    EXPECT_EQ(os::SeparatorFromLocaleRadix("."), '.');
    EXPECT_EQ(os::SeparatorFromLocaleRadix(","), ',');
    // The two UTF-8 bytes C2 B7 are U+00B7, which Windows-1252 holds as the single byte B7. D9 AB
    // is U+066B, which has no place there, so the point stands in.
    EXPECT_EQ(os::SeparatorFromLocaleRadix("\xC2\xB7"), '\xB7') << "middle dot is in Windows-1252";
    EXPECT_EQ(os::SeparatorFromLocaleRadix("\xD9\xAB"), '.') << "Arabic separator is not";
    EXPECT_EQ(os::SeparatorFromLocaleRadix(""), '.');
}

TEST(PosixSystem, AnswersFromTheRunningSystem) {
    os::PosixSystem system;
    EXPECT_NE(system.VersionText(), "0.0");
    EXPECT_NE(system.DecimalSeparator(), '\0');
    EXPECT_TRUE(std::filesystem::is_directory(os::HomeFolder()));
}

TEST(ChooseHomeFolder, TheUserDatabaseFirstThenHome) {
    using Answer = std::optional<std::string>;
    struct Case {
        Answer database, environment;
        const char* home;
    };
    for (const Case& c :
         {Case{"/home/ada", "/tmp/elsewhere", "/home/ada"},
          Case{std::nullopt, "/home/ada", "/home/ada"}, Case{"", "/home/ada", "/home/ada"},
          Case{"/home/ada", std::nullopt, "/home/ada"}}) {
        EXPECT_EQ(os::ChooseHomeFolder(c.database, c.environment), c.home)
            << c.database.value_or("(no entry)") << " / " << c.environment.value_or("(unset)");
    }
}

TEST(ChooseHomeFolder, WithoutEitherTheReasonIsThrown) {
    // An unset HOME and an empty one must end in the same message.
    for (const std::optional<std::string>& environment :
         {std::optional<std::string>(), std::optional<std::string>("")}) {
        try {
            os::ChooseHomeFolder(std::nullopt, environment);
            // ADD_FAILURE records the failure without throwing here, so the handler below sees
            // just what ChooseHomeFolder throws.
            ADD_FAILURE() << "no home folder was expected";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(),
                         "No home folder: the user database has no entry for this user, and "
                         "HOME is not set.");
        }
    }
}

}  // namespace
