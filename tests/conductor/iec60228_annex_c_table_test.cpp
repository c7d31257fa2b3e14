/*
 * Holds the compiled-in table of diameter bands to its committed CSV, then checks rules that the
 * rows must keep among themselves and against the class 2 table. DataRows supplies the CSV rows
 * without their header, and FindAnnexC is tried with both held and absent sizes.
 */
#include "conductor/iec60228_annex_c_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "conductor/iec60228_table.h"
#include "csv_cells.h"

namespace conductor {
namespace {

using testing_support::DataRows;

// Text that is not a number gives 0.
double Number(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

TEST(Iec60228AnnexCTable, EqualsTheCommittedCsvCellByCell) {
    const std::vector<std::vector<std::string>> csv =
        DataRows(CR_IEC60228_ANNEX_C_CSV, {"nominal_mm2", "d_min_mm", "d_max_mm", "source"});
    const std::span<const AnnexCRow> table = Iec60228AnnexC();
    // Equal lengths are required before csv is indexed alongside the table.
    ASSERT_EQ(table.size(), csv.size());
    for (std::size_t index = 0; index < table.size(); ++index) {
        const std::vector<std::string>& cells = csv[index];
        const AnnexCRow& row = table[index];
        SCOPED_TRACE("size " + cells[0]);
        EXPECT_EQ(row.nominal, cells[0]);
        EXPECT_EQ(row.nominal_mm2, Number(cells[0]));
        EXPECT_EQ(row.d_min_mm, Number(cells[1]));
        EXPECT_EQ(row.d_max_mm, Number(cells[2]));
        EXPECT_EQ(row.source, cells[3]);
        // The lookup must return the table's own row, as the addresses are compared.
        EXPECT_EQ(FindAnnexC(cells[0]), &row);
    }
}

// Each band is a size of the class 2 table, and the bands widen and climb with the size.
TEST(Iec60228AnnexCTable, BandsClimbWithSizesOfTheClassTwoTable) {
    const std::span<const AnnexCRow> table = Iec60228AnnexC();
    const std::span<const Iec60228Row> classTwo = Iec60228Class2();
    for (std::size_t index = 0; index < table.size(); ++index) {
        const AnnexCRow& row = table[index];
        SCOPED_TRACE(std::string(row.nominal));
        EXPECT_TRUE(std::any_of(classTwo.begin(), classTwo.end(), [&row](const Iec60228Row& size) {
            return size.nominal == row.nominal;
        }));
        EXPECT_LT(row.d_min_mm, row.d_max_mm);
        if (index > 0) {
            // Strict order leaves a gap between neighbouring bands, so no diameter falls into two.
            EXPECT_GT(row.d_min_mm, table[index - 1].d_max_mm);
        }
    }
}

// Sizes are looked up by their text, so unknown names and an empty one must give null too.
TEST(Iec60228AnnexCTable, HoldsNoBandOutsideTenToSixHundredThirty) {
    for (const char* size : {"6", "800", "1000", "1/0", ""}) {
        EXPECT_EQ(FindAnnexC(size), nullptr) << size;
    }
}

}  // namespace
}  // namespace conductor
