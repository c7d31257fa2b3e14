// The conductor's numbers in words are written with a point whatever locale the program runs
// in: a desktop program takes the user's locale for the C library too.

#include "conductor/text_format.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

TEST(TextFormat, WritesAPointUnderALocaleOfDecimalCommas) {
    const std::filesystem::path locales =
        std::filesystem::temp_directory_path() / ("cr-locales-" + std::to_string(getpid()));
    std::filesystem::create_directories(locales);
    const std::string make =
        "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0) << "localedef (Debian package locales)";
    // In a child of its own: glibc keeps what it read of LOCPATH to the end, which the leak
    // checker would report, and the child ends without running it.
    EXPECT_EXIT(
        {
            setenv("LOCPATH", locales.c_str(), 1);
            const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr &&
                               std::string(std::localeconv()->decimal_point) == ",";
            const bool point = conductor::Fixed(7.2166, 3) == "7.217" &&
                               conductor::Shortest(1.02) == "1.02" &&
                               conductor::Shortest(0.000125) == "0.000125";
            _exit(comma ? (point ? 0 : 2) : 1);
        },
        testing::ExitedWithCode(0), "");
    std::filesystem::remove_all(locales);
}

TEST(TextFormat, WritesAsPrintfDoesInTheCLocale) {
    struct Case {
        double value;
        int decimals;
        const char* fixed;
        const char* shortest;
    };
    for (const Case& c :
         {Case{7.2166, 3, "7.217", "7.2166"}, Case{0.5, 0, "0", "0.5"},
          Case{-1.25, 1, "-1.2", "-1.25"}, Case{1234567.0, 2, "1234567.00", "1.23457e+06"},
          Case{0.0001, 4, "0.0001", "0.0001"}, Case{0.00001, 2, "0.00", "1e-05"},
          Case{-0.00001, 2, "0.00", "-1e-05"}, Case{-0.0049, 2, "0.00", "-0.0049"},
          Case{-0.006, 2, "-0.01", "-0.006"}}) {
        SCOPED_TRACE(c.fixed);
        EXPECT_EQ(conductor::Fixed(c.value, c.decimals), c.fixed);
        EXPECT_EQ(conductor::Shortest(c.value), c.shortest);
    }
}

}  // namespace
