#pragma once
// IEC 60228 Annex C (informative) as this program holds it: per nominal size the least and the
// largest diameter of a circular compacted class 2 conductor, copper and aluminium alike.
// data/iec60228-annexc-compacted.csv is the same table as text, with a test that keeps the two
// equal.

#include <span>
#include <string_view>

namespace conductor {

struct AnnexCRow {
    std::string_view nominal;  // the size as the standard names it: "95"
    double nominal_mm2;
    double d_min_mm;
    double d_max_mm;
    std::string_view source;  // where the row was taken from
};

// Every size the annex gives a band for, smallest first.
std::span<const AnnexCRow> Iec60228AnnexC();

// The band of the size of that name; nullptr where the annex gives none.
const AnnexCRow* FindAnnexC(std::string_view nominal);

}  // namespace conductor
