/*
 * Holds the compiled-in class 2 table to its committed CSV, cell by cell, and then checks the
 * order of its rows. Two small parsers turn CSV text into the table's own cell types, so that an
 * absent value and a number stay distinct. DataRows gives every row the header's width, which
 * keeps the fixed cell indexes valid even for a short row.
 */
#include "conductor/iec60228_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "csv_cells.h"

namespace conductor {
namespace {

using testing_support::DataRows;

// An empty cell means no value; parsed as a number it would read as 0.
std::optional<double> ResistanceCell(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    return std::strtod(text.c_str(), nullptr);
}

// Tells apart three states: empty, a dash, and a count. The first two must be handled before
// std::stoi, which throws on both.
WireCountCell CountCell(const std::string& text) {
    if (text.empty()) {
        return kNotHeld;
    }
    if (text == "-") {
        return kNoSuchConstruction;
    }
    return Count(std::stoi(text));
}

TEST(Iec60228Table, EqualsTheCommittedCsvCellByCell) {
    const std::vector<std::vector<std::string>> csv = DataRows(
        CR_IEC60228_CSV, {"nominal_mm2", "min_wires_circular_cu", "min_wires_circular_al",
                          "min_wires_compacted_cu", "min_wires_compacted_al", "r20_max_cu_plain",
                          "r20_max_cu_coated", "r20_max_al", "source"});
    const std::span<const Iec60228Row> table = Iec60228Class2();
    ASSERT_EQ(table.size(), csv.size());
    for (std::size_t index = 0; index < table.size(); ++index) {
        const std::vector<std::string>& cells = csv[index];
        const Iec60228Row& row = table[index];
        SCOPED_TRACE("size " + cells[0]);
        EXPECT_EQ(row.nominal, cells[0]);
        EXPECT_EQ(row.nominal_mm2, std::strtod(cells[0].c_str(), nullptr));
        EXPECT_EQ(row.min_wires_circular_cu, CountCell(cells[1]));
        EXPECT_EQ(row.min_wires_circular_al, CountCell(cells[2]));
        EXPECT_EQ(row.min_wires_compacted_cu, CountCell(cells[3]));
        EXPECT_EQ(row.min_wires_compacted_al, CountCell(cells[4]));
        EXPECT_EQ(row.r20_max_cu_plain, ResistanceCell(cells[5]));
        EXPECT_EQ(row.r20_max_cu_coated, ResistanceCell(cells[6]));
        EXPECT_EQ(row.r20_max_al, ResistanceCell(cells[7]));
        EXPECT_EQ(row.source, cells[8]);
    }
}

// Auto size walks the table in order: larger sizes must allow less resistance.
TEST(Iec60228Table, SizesGrowAndResistancesFall) {
    // Each row is compared with the one before it, so the loop starts at 1. Both copper
    // resistances are read without a test and must be present in every row.
    const std::span<const Iec60228Row> table = Iec60228Class2();
    for (std::size_t index = 1; index < table.size(); ++index) {
        SCOPED_TRACE(std::string(table[index].nominal));
        EXPECT_GT(table[index].nominal_mm2, table[index - 1].nominal_mm2);
        EXPECT_LT(*table[index].r20_max_cu_plain, *table[index - 1].r20_max_cu_plain);
        EXPECT_LT(*table[index].r20_max_cu_coated, *table[index - 1].r20_max_cu_coated);
        // Small sizes may lack an aluminium value. Once one size has it, the next must have it as
        // well, because only the earlier row is tested.
        if (table[index - 1].r20_max_al) {
            EXPECT_LT(*table[index].r20_max_al, *table[index - 1].r20_max_al);
        }
    }
}

}  // namespace
}  // namespace conductor
