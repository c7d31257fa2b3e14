/*
 * Pairs each size name with its nominal area in mm², worked out from the gauge for AWG sizes and
 * by a plain factor for kcmil sizes. The table is built on the first call of AstmB496Sizes and
 * kept until the program ends, so its spans stay valid; FindAstmSize searches it for an exact
 * name.
 */
#include "conductor/astm_b496.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace conductor {
namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kMm2PerKcmil = 0.5067075;
constexpr double kPrintedInches = 1e4;  // the tables print diameters to 0.0001 in

struct SizeName {
    std::string_view name;
    int gauge;     // AWG sizes
    double kcmil;  // kcmil sizes; 0 for AWG
};

constexpr std::array kSizeNames = std::to_array<SizeName>({
    {"8", 8, 0},          {"6", 6, 0},          {"4", 4, 0},          {"3", 3, 0},
    {"2", 2, 0},          {"1", 1, 0},          {"1/0", 0, 0},        {"2/0", -1, 0},
    {"3/0", -2, 0},       {"4/0", -3, 0},       {"250kcmil", 0, 250}, {"300kcmil", 0, 300},
    {"350kcmil", 0, 350}, {"400kcmil", 0, 400}, {"450kcmil", 0, 450}, {"500kcmil", 0, 500},
    {"550kcmil", 0, 550}, {"600kcmil", 0, 600}, {"650kcmil", 0, 650}, {"700kcmil", 0, 700},
    {"750kcmil", 0, 750}, {"800kcmil", 0, 800}, {"900kcmil", 0, 900}, {"1000kcmil", 0, 1000},
});

std::array<AstmSize, kSizeNames.size()> MakeSizes() {
    std::array<AstmSize, kSizeNames.size()> sizes{};
    std::transform(kSizeNames.begin(), kSizeNames.end(), sizes.begin(), [](const SizeName& size) {
        // The kcmil field decides, as a gauge of 0 is ambiguous: it is the real gauge of 1/0 but a
        // filler in the kcmil rows.
        const double area = size.kcmil > 0 ? KcmilAreaMm2(size.kcmil) : AwgAreaMm2(size.gauge);
        return AstmSize{size.name, area};
    });
    return sizes;
}

}  // namespace

double AwgAreaMm2(int gauge) {
    const double inches = 0.005 * std::pow(92.0, (36.0 - gauge) / 39.0);
    // The area follows from the rounded diameter, not the exact one: gauge 8 gives about 0.12849
    // in, rounded to 0.1285 in, or 3.2639 mm and about 8.367 mm².
    const double printed = std::round(inches * kPrintedInches) / kPrintedInches;
    const double mm = printed * kMmPerInch;
    return std::numbers::pi / 4 * mm * mm;
}

double KcmilAreaMm2(double kcmil) {
    return kcmil * kMm2PerKcmil;
}

std::span<const AstmSize> AstmB496Sizes() {
    static const std::array<AstmSize, kSizeNames.size()> sizes = MakeSizes();
    return sizes;
}

std::optional<AstmSize> FindAstmSize(std::string_view name) {
    const std::span<const AstmSize> sizes = AstmB496Sizes();
    const auto found = std::find_if(sizes.begin(), sizes.end(),
                                    [name](const AstmSize& size) { return size.name == name; });
    if (found == sizes.end()) {
        return std::nullopt;
    }
    return *found;
}

}  // namespace conductor
