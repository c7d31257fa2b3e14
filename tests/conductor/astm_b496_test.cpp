#include "conductor/astm_b496.h"

#include <gtest/gtest.h>

#include <string>

namespace conductor {
namespace {

struct SizeCase {
    const char* name;
    double area_mm2;
};

// 1/0: 0.005 in * 92^(36/39) = 0.32490 in, printed 0.3249 in; 4/0: 0.4600 in; kcmil by the
// factor. 8 AWG: 0.1285 in.
TEST(AstmB496, NominalAreasOfTheWorkedSizes) {
    const SizeCase cases[] = {
        {"1/0", 53.488}, {"4/0", 107.219},        {"250kcmil", 126.677},
        {"8", 8.367},    {"1000kcmil", 506.7075},
    };
    for (const SizeCase& size : cases) {
        SCOPED_TRACE(size.name);
        const std::optional<AstmSize> found = FindAstmSize(size.name);
        ASSERT_TRUE(found);
        EXPECT_NEAR(found->area_mm2, size.area_mm2, 0.0005);
    }
}

// Rounding the diameter to 0.0001 in first gives 1/0 its printed 53.488 mm², not the
// 53.475 mm² of the unrounded diameter.
TEST(AstmB496, DiameterIsRoundedAsPrintedBeforeTheArea) {
    EXPECT_NEAR(AwgAreaMm2(0), 3.14159265358979 / 4 * (0.3249 * 25.4) * (0.3249 * 25.4), 1e-9);
    EXPECT_NEAR(KcmilAreaMm2(250), 126.676875, 1e-9);
}

TEST(AstmB496, SizesGrowAndUnknownNamesAreNotFound) {
    const std::span<const AstmSize> sizes = AstmB496Sizes();
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.front().name, "8");
    EXPECT_EQ(sizes.back().name, "1000kcmil");
    for (std::size_t index = 1; index < sizes.size(); ++index) {
        EXPECT_GT(sizes[index].area_mm2, sizes[index - 1].area_mm2) << sizes[index].name;
    }
    for (const char* name : {"5", "7", "0", "5/0", "250", "250 kcmil", "95", ""}) {
        EXPECT_FALSE(FindAstmSize(name)) << name;
    }
}

}  // namespace
}  // namespace conductor
