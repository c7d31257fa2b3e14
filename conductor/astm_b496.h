#pragma once
// The sizes of ASTM B496 (compact round concentric-lay copper) and their nominal areas, from
// the AWG rule and the kcmil; the standard's own Table 1 is not held.

#include <optional>
#include <span>
#include <string_view>

namespace conductor {

struct AstmSize {
    std::string_view name;  // as the standard names it: "8", "1/0", "250kcmil"
    double area_mm2;
};

// The gauge number n of an AWG size (8 to 1, and 1/0 = 0 down to 4/0 = -3): its wire diameter
// 0.005 in * 92^((36 - n)/39), rounded to 0.0001 in as the tables print it, as an area in mm².
double AwgAreaMm2(int gauge);

// 0.5067075 mm² per kcmil.
double KcmilAreaMm2(double kcmil);

// Every size of the standard, smallest first.
std::span<const AstmSize> AstmB496Sizes();

// The size of that name; nothing when the standard has none.
std::optional<AstmSize> FindAstmSize(std::string_view name);

}  // namespace conductor
