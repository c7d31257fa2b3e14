#pragma once
// The 34 edit fields of the calculation window, in creation order. This order is the one in
// which calculation files hold the fields and in which the calculation clears them.

#include <array>
#include <string_view>

namespace core {

enum CalculationField : int {
    bd1,
    wd1,
    n1,
    cr1,
    bd2,
    wd2,
    n2,
    cr2,
    bd3,
    wd3,
    n3,
    cr3,
    bd4,
    wd4,
    n4,
    cr4,
    wa1,
    ba1,
    wa2,
    ba2,
    wa3,
    ba3,
    wa4,
    ba4,
    bd5,
    wd5,
    n5,
    cr5,
    wa5,
    ba5,
    DCR1_2,
    DCR2_3,
    DCR3_4,
    DCR4_5,
};

inline constexpr int kCalculationFieldCount = 34;
inline constexpr int kDieCount = 5;

// Tag of each field: 0 for inputs, k for the results of die k and for the
// differential field between die k-1 and die k.
inline constexpr std::array<int, kCalculationFieldCount> kCalculationFieldTags = {
    0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 1,
    1, 2, 2, 3, 3, 4, 4, 0, 0, 0, 5, 5, 5, 2, 3, 4, 5,
};

inline constexpr std::array<std::string_view, kCalculationFieldCount> kCalculationFieldNames = {
    "bd1", "wd1", "n1", "cr1", "bd2", "wd2", "n2",     "cr2",    "bd3",    "wd3",    "n3",  "cr3",
    "bd4", "wd4", "n4", "cr4", "wa1", "ba1", "wa2",    "ba2",    "wa3",    "ba3",    "wa4", "ba4",
    "bd5", "wd5", "n5", "cr5", "wa5", "ba5", "DCR1_2", "DCR2_3", "DCR3_4", "DCR4_5",
};

// The fields of one die (index 0 for die 1). Die 1 has no differential field (-1).
struct DieFields {
    CalculationField bore, wire, count, ratio, wireArea, boreArea;
    int differential;
};

inline constexpr std::array<DieFields, kDieCount> kDieFields = {{
    {bd1, wd1, n1, cr1, wa1, ba1, -1},
    {bd2, wd2, n2, cr2, wa2, ba2, DCR1_2},
    {bd3, wd3, n3, cr3, wa3, ba3, DCR2_3},
    {bd4, wd4, n4, cr4, wa4, ba4, DCR3_4},
    {bd5, wd5, n5, cr5, wa5, ba5, DCR4_5},
}};

}  // namespace core
