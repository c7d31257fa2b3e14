/*
 * Holds the diameter bands of compacted conductors as a constant array and gives them out either
 * whole or by the name of a size. Both ways refer to the array itself, so what a caller gets stays
 * valid as long as the program runs.
 */
#include "conductor/iec60228_annex_c_table.h"

#include <algorithm>
#include <array>

namespace conductor {
namespace {

constexpr std::string_view kAdoptedInGbT3956 =
    "IEC 60228 Annex C Table C.2 (informative) as adopted in GB/T 3956-2008 Table C.2: one "
    "transcription; copper and aluminium alike";

// Keep the rows in ascending size, since the span hands them out in this order.
constexpr std::array kRows = std::to_array<AnnexCRow>({
    {"10", 10, 3.6, 4.0, kAdoptedInGbT3956},
    {"16", 16, 4.6, 5.2, kAdoptedInGbT3956},
    {"25", 25, 5.6, 6.5, kAdoptedInGbT3956},
    {"35", 35, 6.6, 7.5, kAdoptedInGbT3956},
    {"50", 50, 7.7, 8.6, kAdoptedInGbT3956},
    {"70", 70, 9.3, 10.2, kAdoptedInGbT3956},
    {"95", 95, 11.0, 12.0, kAdoptedInGbT3956},
    {"120", 120, 12.3, 13.5, kAdoptedInGbT3956},
    {"150", 150, 13.7, 15.0, kAdoptedInGbT3956},
    {"185", 185, 15.3, 16.8, kAdoptedInGbT3956},
    {"240", 240, 17.6, 19.2, kAdoptedInGbT3956},
    {"300", 300, 19.7, 21.6, kAdoptedInGbT3956},
    {"400", 400, 22.3, 24.6, kAdoptedInGbT3956},
    {"500", 500, 25.3, 27.6, kAdoptedInGbT3956},
    {"630", 630, 28.7, 32.5, kAdoptedInGbT3956},
});

}  // namespace

std::span<const AnnexCRow> Iec60228AnnexC() {
    return kRows;
}

const AnnexCRow* FindAnnexC(std::string_view nominal) {
    // The name must match as text: "95" is found, "95.0" is not. A linear search is enough for so
    // few rows.
    const auto found = std::find_if(kRows.begin(), kRows.end(), [nominal](const AnnexCRow& row) {
        return row.nominal == nominal;
    });
    return found == kRows.end() ? nullptr : &*found;
}

}  // namespace conductor
