// The plant folder's tables read from what a spreadsheet or an editor saves: good rows taken,
// bad ones named with their file and row, and the tables written so that they read back the
// same.

#include "conductor/plant_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace cc = conductor;
using cc::Material;

// One text of dies.csv with the rows expected from it and the problems expected, word for word and
// in order. Both can be filled at once, because a bad row does not stop the good ones from being
// read.
struct DieStockCase {
    const char* name;
    std::string text;
    std::vector<cc::StockDie> dies;
    std::vector<std::string> problems;
};

// Rows are counted as a spreadsheet shows them: the header is row 1 and a blank row counts too. In
// the bad rows, 11.30 is row 2, row 3 is blank, and "11,3x" is therefore row 4. Of two equal bores
// the first row stays, and 11.3004 is close enough to 11.30 to be refused as the same.
const DieStockCase kDieStockCases[] = {
    {"good rows, sorted by bore",
     "bore_mm,count,id,note\n11.40,1,D-1140,\n11.30,2,D-1130,spare\n",
     {{11.30, 2, "D-1130", "spare"}, {11.40, 1, "D-1140", ""}},
     {}},
    {"CR LF, a byte-order mark and blank rows",
     "\xEF\xBB\xBF"
     "bore_mm,count,id,note\r\n\r\n11.30,2,D-1130,\r\n,,,\r\n11.40,0,D-1140,worn\r\n",
     {{11.30, 2, "D-1130", ""}, {11.40, 0, "D-1140", "worn"}},
     {}},
    {"a header in another column order, with a column of its own",
     "note,id,shelf,count,bore_mm\nspare,D-1,B3,2,11.3\n",
     {{11.3, 2, "D-1", "spare"}},
     {}},
    {"a header without id and note", "count,bore_mm\n2,11.3\n", {{11.3, 2, "", ""}}, {}},
    {"no header: the columns in their own order", "11.3,2,D-1,x\n", {{11.3, 2, "D-1", "x"}}, {}},
    {"quoted cells with commas, quotes and a line end",
     "bore_mm,count,id,note\n\"11.30\",\"2\",\"D-1\",\"new, \"\"fine\"\"\nshelf 3\"\n11.4,1,,\n",
     {{11.30, 2, "D-1", "new, \"fine\"\nshelf 3"}, {11.4, 1, "", ""}},
     {}},
    {"a decimal comma in a quoted cell and under semicolons",
     "bore_mm;count;id;note\n11,30;2;;\n\"11,4\";1;;\n",
     {{11.30, 2, "", ""}, {11.4, 1, "", ""}},
     {}},
    {"bad rows named by the row a spreadsheet shows",
     "bore_mm,count,id,note\n11.30,2,,\n\n\"11,3x\",1,,\n-1,2,,\n0,2,,\n,2,,\n12,,,\n12,1.5,,\n"
     "12,-1,,\n11.3,1,,again\n11.3004,1,,close\n",
     {{11.30, 2, "", ""}},
     {"dies.csv row 4: the bore \"11,3x\" is no number",
      "dies.csv row 5: the bore -1 is not above 0", "dies.csv row 6: the bore 0 is not above 0",
      "dies.csv row 7: no bore", "dies.csv row 8: no count",
      "dies.csv row 9: the count \"1.5\" is no whole number of 0 or more",
      "dies.csv row 10: the count \"-1\" is no whole number of 0 or more",
      "dies.csv row 11: the bore 11.3 is already in row 2",
      "dies.csv row 12: the bore 11.3004 is already in row 2"}},
    {"a quote left open",
     "bore_mm,count,id,note\n11.3,2,,\n11.4,1,,\"open\n",
     {{11.3, 2, "", ""}},
     {"dies.csv row 3: a quote is not closed"}},
    {"an empty file", "", {}, {}},
};

// Compares whole lists, so a row too many, a lost row or a changed order fails as well as a wrong
// value.
TEST(DieStock, TakesGoodRowsAndNamesBadOnes) {
    for (const DieStockCase& c : kDieStockCases) {
        const cc::DieStockReading reading = cc::ReadDieStock(c.text);
        EXPECT_EQ(reading.dies, c.dies) << c.name;
        EXPECT_EQ(reading.problems, c.problems) << c.name;
    }
}

// Like DieStockCase, for wires.csv.
struct WiresCase {
    const char* name;
    std::string text;
    std::vector<cc::DrawnWire> wires;
    std::vector<std::string> problems;
};

// A size is a duplicate only within its material: 2.50 is accepted for both cu and cu-coated in
// the first case, while a second cu 2.5 is refused and the message points to the row that holds
// it.
const WiresCase kWiresCases[] = {
    {"each material",
     "material,diameter_mm,note\r\ncu,2.50,\r\ncu-coated,2.50,tinned\r\nal,3.1,\r\n",
     {{Material::Copper, 2.50, ""},
      {Material::CopperCoated, 2.50, "tinned"},
      {Material::Aluminium, 3.1, ""}},
     {}},
    {"bad rows",
     "material,diameter_mm,note\ncu,2.5,\nsteel,2,\n,2,\ncu,,\ncu,2.5x,\ncu,2.5,again\n",
     {{Material::Copper, 2.5, ""}},
     {"wires.csv row 3: the material \"steel\" is not cu, cu-coated or al",
      "wires.csv row 4: no material", "wires.csv row 5: no diameter",
      "wires.csv row 6: the diameter \"2.5x\" is no number",
      "wires.csv row 7: the cu wire 2.5 is already in row 2"}},
};

TEST(WiresDrawn, TakesGoodRowsAndNamesBadOnes) {
    for (const WiresCase& c : kWiresCases) {
        const cc::WiresDrawnReading reading = cc::ReadWiresDrawn(c.text);
        EXPECT_EQ(reading.wires, c.wires) << c.name;
        EXPECT_EQ(reading.problems, c.problems) << c.name;
    }
}

// Writes and reads again cells that are hard to keep: commas, quotes, a line end inside a cell,
// letters beyond ASCII, and texts that begin with =, +, - or an apostrophe.
TEST(PlantTables, ReadBackWhatTheyWrite) {
    // Listed by rising bore, because the reader sorts by bore; in another order the comparison
    // below would fail even though nothing was lost.
    const std::vector<cc::StockDie> dies = {{6.5, 3, "D-65", ""},
                                            {11.35, 0, "D,1135", "on order \"May\""},
                                            {12.125, 1, "=SUM(A1)", "-shelf\r\n2"},
                                            {13.1, 1, "Ø 13", "-1.5"}};
    const std::string diesText = cc::DieStockText(dies);
    const cc::DieStockReading readDies = cc::ReadDieStock(diesText);
    EXPECT_EQ(readDies.dies, dies);
    EXPECT_TRUE(readDies.problems.empty());

    // Aluminium 3.1 comes before copper 2.535 and must stay there: wires are not sorted by
    // diameter as dies are by bore. The note with its own leading apostrophe must not lose it to
    // the mark the writer puts before a formula.
    const std::vector<cc::DrawnWire> wires = {{Material::Aluminium, 3.1, "'quoted"},
                                              {Material::Copper, 2.535, "+x"}};
    const cc::WiresDrawnReading readWires = cc::ReadWiresDrawn(cc::WiresDrawnText(wires));
    EXPECT_EQ(readWires.wires, wires);
    EXPECT_TRUE(readWires.problems.empty());
}

TEST(PlantTables, WriteWhatASpreadsheetReads) {
    // Pins the exact bytes: rows end in CR LF, numbers carry no trailing zeros, and a cell with a
    // comma is quoted. "=1+1" gets a leading apostrophe so that a spreadsheet takes it as text,
    // while "-2" is a plain number and is left alone.
    EXPECT_EQ(cc::DieStockText(
                  std::vector<cc::StockDie>{{11.3, 2, "D-1", "a, b"}, {12, 0, "=1+1", "-2"}}),
              "bore_mm,count,id,note\r\n11.3,2,D-1,\"a, b\"\r\n12,0,'=1+1,-2\r\n");
    // A text beyond ASCII makes the file lead with a byte-order mark, for a spreadsheet.
    EXPECT_EQ(cc::WiresDrawnText(std::vector<cc::DrawnWire>{{Material::Copper, 2.5, "Ø"}}),
              "\xEF\xBB\xBFmaterial,diameter_mm,note\r\ncu,2.5,Ø\r\n");
    // An empty list still writes the header.
    EXPECT_EQ(cc::WiresDrawnText(std::vector<cc::DrawnWire>{}), "material,diameter_mm,note\r\n");
}

}  // namespace
