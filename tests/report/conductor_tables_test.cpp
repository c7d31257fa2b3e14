// The die, layer, check and conductor tables that every face picks its cells from.

#include "report/conductor_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "conductor/conductor_checks.h"

namespace {

namespace cc = conductor;
using report::CheckColumn;
using report::ConductorRow;
using report::DieColumn;
using report::Marks;

// 95 mm² copper: 7 wires of 2.60 mm into 7.25 mm, then 12 wires of 2.50 mm into 11.53 mm.
cc::ChecksResult Worked(cc::Settings settings = {}) {
    // Each die is given as its bore, the wire diameter and the number of wires that join there, so
    // die 2 carries 7 + 12 = 19 wires. The metal is 7·π/4·2.60² = 37.165 mm² plus 12·π/4·2.50² =
    // 58.905 mm², together the 96.070 mm² that the expected resistances, masses and fills below
    // rest on. A change to a number here moves nearly all of them.
    const std::vector<cc::Die> dies = {{7.25, 2.60, 7}, {11.53, 2.50, 12}};
    return cc::CheckConductor(dies, settings);
}

// Die 1 takes its twelve wires as a loose bunch, so every strand after it is approximate.
cc::ChecksResult LooseBunch() {
    // Twelve wires of 2.5 mm bunch to about 9.995 mm, which is less than the 10.0 mm bore, so the
    // strand goes on at 9.995 and not at 10.0. Die 2 then sees 9.995 + 2·2.0 = 13.995 mm in front
    // of its 13.6 mm bore, and the doubt about the first strand carries over to its figures.
    const std::vector<cc::Die> dies = {{10.0, 2.5, 12}, {13.6, 2.0, 18}};
    return cc::CheckConductor(dies, cc::Settings{});
}

// One expected cell of the die table, found by die and column. The text alone would not tell a
// dash from a value, so each case also says whether the cell holds one.
struct DieCase {
    std::size_t die;  // from 0
    DieColumn column;
    const char* text;
    // False goes with the cells written as a dash: die 1 has no layer laid on a core, and a layer
    // that fits needs no other core.
    bool holds;
};

// CR = A_in / B: die 1 37.165 / 41.282, die 2 (37.165 + 58.905) / 104.412; the strand of 1+6
// is exactly 3 wires across, die 2's layer covers 12·asin(2.5/9.75)/π.
const DieCase kWorkedDies[] = {
    {0, DieColumn::Die, "1", true},
    {0, DieColumn::WiresJoining, "7", true},
    {0, DieColumn::WiresTotal, "7", true},
    {0, DieColumn::StrandIn, "7.800", true},
    {0, DieColumn::Bore, "7.250", true},
    {0, DieColumn::DiameterReduction, "7.05", true},
    {0, DieColumn::TouchesStrand, "yes", true},
    {0, DieColumn::StrandOut, "7.250", true},
    {0, DieColumn::AreaIn, "37.165", true},
    {0, DieColumn::BoreArea, "41.282", true},
    {0, DieColumn::Ratio, "0.9003", true},
    {0, DieColumn::Fill, "90.03", true},
    {0, DieColumn::PassElongation, "0.00", true},
    {0, DieColumn::LayerMostWires, "–", false},
    {0, DieColumn::LayerCoverage, "–", false},
    {0, DieColumn::CoreNeeded, "–", false},
    {1, DieColumn::Die, "2", true},
    {1, DieColumn::WiresJoining, "12", true},
    {1, DieColumn::WiresTotal, "19", true},
    {1, DieColumn::StrandIn, "12.250", true},
    {1, DieColumn::Bore, "11.530", true},
    {1, DieColumn::DiameterReduction, "5.88", true},
    {1, DieColumn::AreaIn, "96.070", true},
    {1, DieColumn::AreaOut, "96.070", true},
    {1, DieColumn::BoreArea, "104.412", true},
    {1, DieColumn::Ratio, "0.9201", true},
    {1, DieColumn::Fill, "92.01", true},
    {1, DieColumn::AreaReduction, "0.00", true},
    {1, DieColumn::CoreElongation, "0.00", true},
    {1, DieColumn::LayerMostWires, "12", true},
    {1, DieColumn::LayerCoverage, "99.05", true},
    {1, DieColumn::CoreNeeded, "–", false},
};

// Reads the cells by column and not by position, so a new column does not disturb the cases. The
// strand before die 2 is 7.25 + 2·2.50 = 12.250 mm, and its reduction is (12.250 − 11.530) /
// 12.250 = 5.88 %. Die 1 likewise gives (7.800 − 7.250) / 7.800 = 7.05 %.
TEST(ConductorTables, TheWorkedExampleDiesInTheirShapes) {
    const std::vector<report::DieCells> dies = report::DieRows(Worked(), Marks::Typeset);
    // The cases index the rows directly, so a wrong number of dies has to end the test here.
    ASSERT_EQ(dies.size(), 2u);
    for (const DieCase& test : kWorkedDies) {
        // The index counts from 0 and the table from 1; the trace names the die as the table does.
        SCOPED_TRACE(std::to_string(test.die + 1) + " / " + test.text);
        EXPECT_EQ(dies[test.die][test.column], test.text);
        EXPECT_EQ(dies[test.die].Holds(test.column), test.holds);
    }
}

// Compares whole rows, so the order of the checks and of their cells is held as well as the texts.
// A check with nothing to compare against still has its row, marked "not held".
TEST(ConductorTables, TheWorkedExampleLayersAndChecks) {
    const cc::ChecksResult result = Worked();
    EXPECT_EQ(report::AllTexts(report::LayerRows(result, Marks::Typeset)),
              (std::vector<std::vector<std::string>>{{"1", "7", "2.600", "2.600", "0.00"},
                                                     {"2", "12", "2.500", "2.500", "0.00"}}));
    // Each row is the check, its value, the limit, the unit, the margin in percent and the result.
    // The margins have different bases: layer fit is 100.00 − 99.05, resistance 1 − 0.18305 /
    // 0.19300, wire count (19 − 15) / 15. The diameter's 0.47 mm below the upper limit is taken
    // against 11.5 mm, the middle of the 11.0–12.0 mm band.
    EXPECT_EQ(report::AllTexts(report::CheckRows(result, Marks::Typeset)),
              (std::vector<std::vector<std::string>>{
                  {"layer fit", "99.05", "100.00", "%", "0.95", "PASS"},
                  {"resistance", "0.18305", "0.19300", "Ω/km", "5.15", "PASS"},
                  {"wire count", "19", "15", "wires", "26.67", "PASS"},
                  {"diameter (IEC 60228 Annex C)", "11.530", "12.000", "mm", "4.09", "PASS"},
                  {"diameter to target", "11.530", "–", "mm", "–", "not held"},
                  {"mass to target", "871.1", "–", "kg/km", "–", "not held"},
                  {"die in stock", "–", "–", "", "–", "not held"},
                  {"wire drawn", "–", "–", "", "–", "not held"},
                  {"strander cage", "–", "–", "wires", "–", "not held"}}));
}

// Against 11.6–12.0 mm and 843 kg/km ± 3 %: 11.53 / 11.8 − 1, 871.1 / 843 − 1.
TEST(ConductorTables, TheTargetsRowsAndChecks) {
    cc::Settings settings;
    // The diameter target is a band by its ends, the mass a reference with a tolerance in percent.
    // The conductor misses both, which gives the test negative margins and two FAIL results.
    settings.target = {cc::DiameterBand{11.6, 12.0}, cc::ReferenceMass{843, 3}};
    const cc::ChecksResult result = Worked(settings);
    const report::ConductorCells made = report::ConductorValues(*result.conductor, Marks::Typeset);
    EXPECT_EQ(made[ConductorRow::TargetDiameter], "11.600–12.000");
    // Deviations are signed and taken from the middle of the band, (11.6 + 12.0) / 2 = 11.8 mm,
    // not from its nearer end.
    EXPECT_EQ(made[ConductorRow::DiameterDeviation], "-0.270");
    EXPECT_EQ(made[ConductorRow::DiameterDeviationPercent], "-2.29");
    EXPECT_EQ(made[ConductorRow::TargetMass], "843.0");
    EXPECT_EQ(made[ConductorRow::MassDeviation], "28.1");
    EXPECT_EQ(made[ConductorRow::MassDeviationPercent], "3.34");
    EXPECT_EQ(report::UnitOf(ConductorRow::MassDeviationPercent), "%");
    // The dash inside a range follows the marks too: an en dash when typeset, a plain hyphen in
    // ASCII.
    EXPECT_EQ(
        report::ConductorValues(*result.conductor, Marks::Ascii)[ConductorRow::TargetDiameter],
        "11.600-12.000");
    const std::vector<std::vector<std::string>> checks =
        report::AllTexts(report::CheckRows(result, Marks::Typeset));
    // The limit shown is the end of the band that was missed. 11.530 lies under 11.600, and the
    // margin is −0.07 / 11.8 = −0.59 %, taken against the middle of the band like the deviation.
    EXPECT_EQ(checks.at(4), (std::vector<std::string>{"diameter to target", "11.530", "11.600",
                                                      "mm", "-0.59", "FAIL"}));
    // The upper limit is 843·1.03 = 868.3 kg/km. The margin is taken against the reference of 843
    // and from unrounded masses, which gives −0.34; dividing by the limit would give −0.33.
    EXPECT_EQ(checks.at(5), (std::vector<std::string>{"mass to target", "871.1", "868.3", "kg/km",
                                                      "-0.34", "FAIL"}));
}

// A band whose ends are equal is written as one number instead of "11.500–11.500". The mass is
// left unset, which shows that the two targets are independent of each other.
TEST(ConductorTables, ASingleTargetDiameterIsOneValue) {
    cc::Settings settings;
    settings.target.diameter = cc::DiameterBand{11.5, 11.5};
    const report::ConductorCells made =
        report::ConductorValues(*Worked(settings).conductor, Marks::Typeset);
    EXPECT_EQ(made[ConductorRow::TargetDiameter], "11.500");
    EXPECT_FALSE(made.Holds(ConductorRow::TargetMass));
    EXPECT_EQ(made[ConductorRow::TargetMass], "–");
}

// One expected row of the conductor table. The unit belongs to the row and not to its value, so
// rows without a value still state theirs.
struct ConductorCase {
    ConductorRow row;
    const char* text;
    const char* unit;
};

// R20 = 17.241 · 1.02 / 96.070, against the 0.193 of 95 mm²; A_min = 17.241 · 1.02 / 0.193.
const ConductorCase kWorkedConductor[] = {
    {ConductorRow::Diameter, "11.530", "mm"},
    {ConductorRow::Area, "96.070", "mm²"},
    {ConductorRow::Fill, "92.01", "%"},
    {ConductorRow::Wires, "19", ""},
    {ConductorRow::Construction, "1+6+12", ""},
    {ConductorRow::Compacted, "yes", ""},
    {ConductorRow::R20, "0.18305", "Ω/km"},
    {ConductorRow::Mass, "871.1", "kg/km"},
    {ConductorRow::NominalSize, "95", ""},
    {ConductorRow::NominalArea, "95.000", "mm²"},
    {ConductorRow::R20Max, "0.19300", "Ω/km"},
    {ConductorRow::ResistanceMargin, "5.15", "%"},
    {ConductorRow::LeastMetal, "91.118", "mm²"},
    {ConductorRow::LeastWires, "15", ""},
    {ConductorRow::SpareMetal, "4.952", "mm²"},
    {ConductorRow::SpareMass, "44.9", "kg/km"},
    {ConductorRow::MeasuredR20, "–", "Ω/km"},
    {ConductorRow::MeasuredMetal, "–", "mm²"},
    {ConductorRow::ElongationBeyondModel, "–", "%"},
    {ConductorRow::TargetDiameter, "–", "mm"},
    {ConductorRow::DiameterDeviationPercent, "–", "%"},
    {ConductorRow::TargetMass, "–", "kg/km"},
    {ConductorRow::MassDeviationPercent, "–", "%"},
};

// The spare metal is 96.070 − 91.118 = 4.952 mm², what is left over the least metal that meets the
// resistance limit. The rows for a measurement and for targets stay dashes, since the default
// settings give neither.
TEST(ConductorTables, TheWorkedExampleConductorWithItsUnits) {
    const report::ConductorCells made =
        report::ConductorValues(*Worked().conductor, Marks::Typeset);
    for (const ConductorCase& test : kWorkedConductor) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(made[test.row], test.text);
        EXPECT_EQ(report::UnitOf(test.row), test.unit);
    }
}

TEST(ConductorTables, AMeasuredResistanceFillsItsRows) {
    cc::Settings settings;
    // A resistance of 0.1900 Ω/km measured at 30 °C, which is brought back to 20 °C before
    // anything is worked out from it.
    settings.measured = cc::MeasuredResistance{0.1900, 30};
    const report::ConductorCells made =
        report::ConductorValues(*Worked(settings).conductor, Marks::Typeset);
    // 0.1900 · 254.5 / 264.5
    EXPECT_EQ(made[ConductorRow::MeasuredR20], "0.18282");
    // The metal follows from the resistance at 20 °C: 17.241·1.02 / 0.18282 = 96.194 mm². The next
    // row compares the model with it, 96.070 / 96.194 − 1 = −0.13 %; the sign is negative because
    // the measurement finds more metal than the model.
    EXPECT_EQ(made[ConductorRow::MeasuredMetal], "96.194");
    EXPECT_EQ(made[ConductorRow::ElongationBeyondModel], "-0.13");
}

// What the standard's tables do not hold decides nothing and is written as no value.
TEST(ConductorTables, WhatIsNotHeldIsNoValue) {
    cc::Settings astm;
    // The same two dies are held against another standard, so what changes in the rows comes from
    // the standard and the size alone.
    astm.standard = cc::Standard::AstmB496;
    astm.nominal = "4/0";
    const cc::ChecksResult result = Worked(astm);
    const std::vector<report::CheckCells> checks = report::CheckRows(result, Marks::Typeset);
    // Finds a row by the name in its first cell, so this test does not depend on the order of the
    // checks.
    const auto check = [&](const std::string& name) {
        return *std::find_if(checks.begin(), checks.end(), [&](const report::CheckCells& cells) {
            return cells[CheckColumn::Check] == name;
        });
    };
    // These checks keep their rows under the ASTM standard but have no limit there, so limit and
    // margin are dashes and the result is neither PASS nor FAIL.
    for (const char* name : {"resistance", "wire count", "diameter (IEC 60228 Annex C)"}) {
        SCOPED_TRACE(name);
        const report::CheckCells cells = check(name);
        EXPECT_EQ(cells[CheckColumn::Limit], "–");
        EXPECT_FALSE(cells.Holds(CheckColumn::Limit));
        EXPECT_EQ(cells[CheckColumn::Margin], "–");
        EXPECT_EQ(cells[CheckColumn::Result], "not held");
    }
    const report::ConductorCells made = report::ConductorValues(*result.conductor, Marks::Typeset);
    EXPECT_EQ(made[ConductorRow::NominalSize], "4/0");
    EXPECT_EQ(made[ConductorRow::NominalArea], "107.219");
    EXPECT_EQ(made[ConductorRow::R20Max], "–");
    // The count is written in words here, unlike the resistance limit above it, which is a dash.
    EXPECT_EQ(made[ConductorRow::LeastWires], "not held");
    // The least metal works out at 98 % of the nominal area, 0.98·107.219 = 105.075 mm², and
    // 96.070 − 105.075 = −9.005. A shortage is written as a negative spare and not cut off at
    // zero.
    EXPECT_EQ(made[ConductorRow::SpareMetal], "-9.005");  // metal missing
}

TEST(ConductorTables, TheLayerFitOfOneDieIsNotHeld) {
    // One wire of 0.5 mm in a 0.6 mm bore is the smallest conductor: it has no layer to fit, and
    // the wire passes the die without touching it.
    const std::vector<cc::Die> dies = {{0.6, 0.5, 1}};
    const cc::ChecksResult result = cc::CheckConductor(dies, cc::Settings{});
    const report::CheckCells fit = report::CheckRows(result, Marks::Typeset).front();
    EXPECT_EQ(fit.Texts(), (std::vector<std::string>{"layer fit", "–", "–", "%", "–", "not held"}));
    // Less metal than the smallest size needs: no size is met.
    const report::ConductorCells made = report::ConductorValues(*result.conductor, Marks::Typeset);
    EXPECT_EQ(made[ConductorRow::NominalSize], "–");
    EXPECT_FALSE(made.Holds(ConductorRow::NominalSize));
    EXPECT_EQ(report::DieRows(result, Marks::Typeset).front()[DieColumn::TouchesStrand], "no");
}

TEST(ConductorTables, ALayerThatDoesNotFitLeavesTheStrandWithoutValue) {
    // The second layer asks for 13 wires of 2.60 mm on a core of 7.25 mm. One wire takes asin(2.60
    // / 9.85) / π of the circle, about 8.5 %, so 11 find room and 13 would cover 110.54 %.
    const std::vector<cc::Die> dies = {{7.25, 2.60, 7}, {12.5, 2.60, 13}};
    const cc::ChecksResult result = cc::CheckConductor(dies, cc::Settings{});
    const report::DieCells die = report::DieRows(result, Marks::Typeset)[1];
    EXPECT_EQ(die[DieColumn::LayerMostWires], "11");
    EXPECT_EQ(die[DieColumn::LayerCoverage], "110.54");
    // The core on which 13 such wires would just close: 2.60 / sin(π/13) − 2.60 = 8.264 mm. The
    // column holds a value here because the layer does not fit.
    EXPECT_EQ(die[DieColumn::CoreNeeded], "8.264");
    // Without a closed layer there is no strand diameter, and what is derived from it falls away
    // too, down to the diameter of the finished conductor. The layer's own figures above remain,
    // as they need just the core and the wires.
    for (const DieColumn column : {DieColumn::StrandIn, DieColumn::DiameterReduction,
                                   DieColumn::TouchesStrand, DieColumn::StrandOut}) {
        EXPECT_EQ(die[column], "–");
        EXPECT_FALSE(die.Holds(column));
    }
    EXPECT_EQ(report::ConductorValues(*result.conductor, Marks::Typeset)[ConductorRow::Diameter],
              "–");
}

// One cell in both styles. The number has to be the same in each; the mark in front of it, or the
// dash for no value, is what differs.
struct MarksCase {
    std::size_t die;
    DieColumn column;
    const char* typeset;
    const char* ascii;
};

// The reduction is (13.995 − 13.600) / 13.995 = 2.82 %. It carries the mark because the strand
// before the die does, and even the strand after it does, although its number equals the bore.
const MarksCase kMarksCases[] = {
    {0, DieColumn::StrandIn, "≈9.995", "~9.995"},
    {1, DieColumn::StrandIn, "≈13.995", "~13.995"},
    {1, DieColumn::DiameterReduction, "≈2.82", "~2.82"},
    {1, DieColumn::StrandOut, "≈13.600", "~13.600"},
    {1, DieColumn::LayerMostWires, "≈18", "~18"},
    {1, DieColumn::LayerCoverage, "≈95.98", "~95.98"},
    {0, DieColumn::LayerCoverage, "–", "-"},
    {1, DieColumn::CoreNeeded, "–", "-"},
    {1, DieColumn::Bore, "13.600", "13.600"},  // typed, never approximate
};

// Both tables come from one result, so a difference between them can only come from the marks. The
// conductor's fill is approximate as well: 115.454 mm² of metal in a bore area of 145.267 mm² is
// 79.48 %.
TEST(ConductorTables, TheWindowsMarksOrCrcalcsAscii) {
    const cc::ChecksResult result = LooseBunch();
    const std::vector<report::DieCells> typeset = report::DieRows(result, Marks::Typeset);
    const std::vector<report::DieCells> ascii = report::DieRows(result, Marks::Ascii);
    for (const MarksCase& test : kMarksCases) {
        SCOPED_TRACE(test.ascii);
        EXPECT_EQ(typeset[test.die][test.column], test.typeset);
        EXPECT_EQ(ascii[test.die][test.column], test.ascii);
    }
    const report::ConductorCells made = report::ConductorValues(*result.conductor, Marks::Ascii);
    EXPECT_EQ(made[ConductorRow::Diameter], "~13.600");
    EXPECT_EQ(made[ConductorRow::Fill], "~79.48");
    EXPECT_EQ(made[ConductorRow::MeasuredR20], "-");
}

// The warning has no room for a mark, so it says "about"; its number is the table's.
TEST(ConductorTables, TheCoverageWarningWritesTheCoverageAsTheTablesDo) {
    const cc::ChecksResult result = LooseBunch();
    // Pins the number in the table first, so that a failure below points at the warning's text.
    // Changing the decimals of the coverage means changing both.
    ASSERT_EQ(report::DieRows(result, Marks::Ascii)[1][DieColumn::LayerCoverage], "~95.98");
    EXPECT_NE(std::find(result.warnings.begin(), result.warnings.end(),
                        "die 2: the layer covers about 95.98 % of its core; with a lay of 8 to 10 "
                        "times the diameter it may not close"),
              result.warnings.end());
}

// A column that a face composes itself from several cells. A missing value comes through as its
// dash, so die 1 gives "7/-" under the ASCII marks.
std::string JoiningAndMost(const report::DieCells& die) {
    return die[DieColumn::WiresJoining] + "/" + die[DieColumn::LayerMostWires];
}

TEST(ConductorTables, AFacePicksItsColumnsInItsOwnOrder) {
    const std::vector<report::DieCells> dies = report::DieRows(Worked(), Marks::Ascii);
    // A face's column is a heading with a function from a die's cells to a text. Showing makes one
    // from a single table column, and a function of the face's own can stand beside it.
    const report::FaceColumn<DieColumn> columns[] = {
        report::Showing("CR", DieColumn::Ratio),
        {"fit", JoiningAndMost},
        report::Showing("die", DieColumn::Die),
    };
    EXPECT_EQ(report::HeadingsOf<DieColumn>(columns),
              (std::vector<std::string>{"CR", "fit", "die"}));
    EXPECT_EQ(
        report::Tabulated<DieColumn>(columns, dies),
        (std::vector<std::vector<std::string>>{{"0.9003", "7/-", "1"}, {"0.9201", "12/12", "2"}}));
    // Picked takes bare columns without headings, and the cells follow the order of this list, not
    // that of the table.
    const DieColumn picked[] = {DieColumn::Bore, DieColumn::Die};
    EXPECT_EQ(report::Picked<DieColumn>(dies, picked),
              (std::vector<std::vector<std::string>>{{"7.250", "1"}, {"11.530", "2"}}));
    // The face chooses its own label for a row; value and unit come from the table. The unit keeps
    // its "Ω" even under the ASCII marks, which change the dashes and the approximation sign.
    const report::ConductorLine lines[] = {{"R20 max", ConductorRow::R20Max},
                                           {"construction", ConductorRow::Construction}};
    EXPECT_EQ(report::QuantityValueUnit(lines,
                                        report::ConductorValues(*Worked().conductor, Marks::Ascii)),
              (std::vector<std::vector<std::string>>{{"R20 max", "0.19300", "Ω/km"},
                                                     {"construction", "1+6+12", ""}}));
}

}  // namespace
