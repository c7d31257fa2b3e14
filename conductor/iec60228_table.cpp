/*
 * Holds the class 2 table as an array built at compile time and hands it out as a read-only span.
 * Each row joins a size with its least wire counts, its largest resistances and a note on where
 * these come from. Material.cpp picks the columns that belong to a metal, and nominal_size.cpp
 * makes its list of sizes from the rows. That list keeps pointers to the rows, which works because
 * the array lives as long as the program.
 */
#include "conductor/iec60228_table.h"

#include <array>

namespace conductor {
namespace {

// The sources of the rows from 300 mm² up, whose compacted counts two national adoptions give.
constexpr std::string_view kAdoptedCounts =
    "resistances: two sources; compacted counts: two national adoptions of IEC 60228 (IS "
    "8130:2013 Table 2, GB/T 3956-2008 Table 2)";
// For the sizes from 630 mm² up, where the coated resistance rests on one source instead of two.
constexpr std::string_view kAdoptedCountsCoatedOne =
    "resistances: two sources (coated: one); compacted counts: two national adoptions of IEC "
    "60228 (IS 8130:2013 Table 2, GB/T 3956-2008 Table 2)";

// After the name and the area come the least wires for circular copper, circular aluminium,
// compacted copper and compacted aluminium, then the largest resistance of plain copper, coated
// copper and aluminium. At 240 mm² that reads 37 and 37 circular, 34 and 30 compacted, then
// 0.0754, 0.0762 and 0.125 ohm/km. Neighbouring columns share a type, so two swapped values would
// still compile. The array takes its length from the rows, so adding one needs no other change
// here.
constexpr std::array kRows = std::to_array<Iec60228Row>({
    {"0.5", 0.5, Count(7), kNotHeld, kNoSuchConstruction, kNoSuchConstruction, 36.0, 36.7,
     std::nullopt,
     "resistances: two makers' tables; coated: one table; compacted: no such construction (-)"},
    {"0.75", 0.75, Count(7), kNotHeld, kNoSuchConstruction, kNoSuchConstruction, 24.5, 24.8,
     std::nullopt,
     "resistances: two makers' tables; coated: one table; compacted: no such construction (-)"},
    {"1", 1, Count(7), kNotHeld, kNoSuchConstruction, kNoSuchConstruction, 18.1, 18.2, std::nullopt,
     "two makers' tables; compacted: no such construction (-)"},
    {"1.5", 1.5, Count(7), kNotHeld, kNoSuchConstruction, kNoSuchConstruction, 12.1, 12.2,
     std::nullopt, "two makers' tables; compacted: no such construction (-)"},
    {"2.5", 2.5, Count(7), kNotHeld, kNoSuchConstruction, kNoSuchConstruction, 7.41, 7.56,
     std::nullopt, "two makers' tables; compacted: no such construction (-)"},
    {"4", 4, Count(7), kNotHeld, kNoSuchConstruction, kNoSuchConstruction, 4.61, 4.70, std::nullopt,
     "two makers' tables; compacted: no such construction (-)"},
    {"6", 6, Count(7), kNotHeld, kNoSuchConstruction, kNoSuchConstruction, 3.08, 3.11, std::nullopt,
     "two makers' tables; compacted: no such construction (-)"},
    {"10", 10, Count(7), Count(7), Count(6), Count(6), 1.83, 1.84, 3.08,
     "resistances: two sources; compacted counts: one maker's table"},
    {"16", 16, Count(7), Count(7), Count(6), Count(6), 1.15, 1.16, 1.91,
     "resistances: two sources; compacted counts: one maker's table"},
    {"25", 25, Count(7), Count(7), Count(6), Count(6), 0.727, 0.734, 1.20,
     "resistances: two sources; compacted counts: two sources"},
    {"35", 35, Count(7), Count(7), Count(6), Count(6), 0.524, 0.529, 0.868,
     "resistances: two sources; compacted counts: one maker's table"},
    {"50", 50, Count(19), Count(19), Count(6), Count(6), 0.387, 0.391, 0.641,
     "resistances: two sources; compacted counts: one maker's table"},
    {"70", 70, Count(19), Count(19), Count(12), Count(12), 0.268, 0.270, 0.443,
     "resistances: two sources; compacted counts: one maker's table"},
    {"95", 95, Count(19), Count(19), Count(15), Count(15), 0.193, 0.195, 0.320,
     "resistances: two sources; compacted counts: one maker's table"},
    {"120", 120, Count(37), Count(37), Count(18), Count(15), 0.153, 0.154, 0.253,
     "resistances: two sources; compacted counts: one maker's table"},
    {"150", 150, Count(37), Count(37), Count(18), Count(15), 0.124, 0.126, 0.206,
     "resistances: two sources; compacted counts: one maker's table"},
    {"185", 185, Count(37), Count(37), Count(30), Count(30), 0.0991, 0.100, 0.164,
     "resistances: two sources; compacted counts: one maker's table"},
    {"240", 240, Count(37), Count(37), Count(34), Count(30), 0.0754, 0.0762, 0.125,
     "resistances: two sources; compacted counts: one maker's table"},
    {"300", 300, Count(61), Count(61), Count(34), Count(30), 0.0601, 0.0607, 0.100, kAdoptedCounts},
    {"400", 400, Count(61), Count(61), Count(53), Count(53), 0.0470, 0.0475, 0.0778,
     kAdoptedCounts},
    {"500", 500, Count(61), Count(61), Count(53), Count(53), 0.0366, 0.0369, 0.0605,
     kAdoptedCounts},
    {"630", 630, Count(91), Count(91), Count(53), Count(53), 0.0283, 0.0286, 0.0469,
     kAdoptedCountsCoatedOne},
    {"800", 800, Count(91), Count(91), Count(53), Count(53), 0.0221, 0.0224, 0.0367,
     kAdoptedCountsCoatedOne},
    {"1000", 1000, Count(91), Count(91), Count(53), Count(53), 0.0176, 0.0177, 0.0291,
     kAdoptedCountsCoatedOne},
});

}  // namespace

// The order of the rows reaches the user, because NominalSizes lists the sizes as it meets them
// here. The rows up to 6 mm² have no aluminium resistance, and this empty value is what keeps
// those sizes out of the aluminium list. Their circular aluminium count is marked as not held,
// which is a different state from the compacted counts, where the construction does not exist.
std::span<const Iec60228Row> Iec60228Class2() {
    return kRows;
}

}  // namespace conductor
