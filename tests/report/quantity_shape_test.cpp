// Each quantity's decimals and unit, and the marks a face writes them with.

#include "report/quantity_shape.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "conductor/checks_result.h"
#include "report/check_shape.h"

namespace {

using report::Marks;
using report::Quantity;

// A quantity with a raw value and how it should be written. The unit is kept apart, since the text
// holds the number alone.
struct ShapeCase {
    Quantity quantity;
    double value;
    const char* text;
    const char* unit;
};

// The values carry more digits than are shown, so that rounding is tested: 7.2166 becomes "7.217"
// and 0.193 is filled up to "0.19300". Ratios and plain numbers have no unit.
const ShapeCase kShapes[] = {
    {Quantity::Diameter, 7.2166, "7.217", "mm"}, {Quantity::Area, 96.0704, "96.070", "mm²"},
    {Quantity::Ratio, 0.92011, "0.9201", ""},    {Quantity::Fill, 92.0149, "92.01", "%"},
    {Quantity::Coverage, 95.976, "95.98", "%"},  {Quantity::Reduction, 5.877, "5.88", "%"},
    {Quantity::Elongation, 0.0, "0.00", "%"},    {Quantity::Margin, -8.5744, "-8.57", "%"},
    {Quantity::Deviation, 3.3389, "3.34", "%"},  {Quantity::Resistance, 0.193, "0.19300", "Ω/km"},
    {Quantity::Mass, 871.12, "871.1", "kg/km"},  {Quantity::Wires, 12, "12", "wires"},
    {Quantity::Number, 1.5, "1.50", ""},
};

// The plain rounding and the marked text have to agree when the value is exact, so that a number
// in a message matches the one in a table.
TEST(QuantityShape, EachQuantityHasItsDecimalsAndUnit) {
    for (const ShapeCase& test : kShapes) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(conductor::Rounded(test.quantity, test.value), test.text);
        EXPECT_EQ(report::Shaped(test.quantity, test.value, Marks::Typeset), test.text);
        EXPECT_EQ(conductor::ShapeOf(test.quantity).unit, test.unit);
    }
}

// One value in both styles, with whether it is approximate. The value is optional because a
// missing one has its own mark.
struct MarkCase {
    std::optional<double> value;
    bool approximate;
    const char* typeset;
    const char* ascii;
};

const MarkCase kMarks[] = {
    {13.9951, true, "≈13.995", "~13.995"},
    {13.9951, false, "13.995", "13.995"},
    {std::nullopt, false, "–", "-"},
    {std::nullopt, true, "–", "-"},  // no value is no value, approximate or not
};

// The mark goes in front of the rounded number and does not change its digits. A missing value
// gives the dash of its style, and the approximation sign is dropped then, as there is no number
// for it to stand before.
TEST(QuantityShape, TheWindowsMarksOrCrcalcsAscii) {
    for (const MarkCase& test : kMarks) {
        SCOPED_TRACE(test.ascii);
        EXPECT_EQ(report::Shaped(Quantity::Diameter, test.value, Marks::Typeset, test.approximate),
                  test.typeset);
        EXPECT_EQ(report::Shaped(Quantity::Diameter, test.value, Marks::Ascii, test.approximate),
                  test.ascii);
    }
}

// The quantity is found from the check's name and decides the decimals its row is written with. A
// name that is not known falls back to a plain number with two decimals and no unit, so a new
// check that needs another shape has to be added to this mapping.
TEST(QuantityShape, EachCheckIsTheQuantityItMeasures) {
    const struct {
        std::string_view check;
        Quantity quantity;
    } cases[] = {
        {conductor::kLayerFitCheck, Quantity::Coverage},
        {conductor::kResistanceCheck, Quantity::Resistance},
        {conductor::kMeasuredResistanceCheck, Quantity::Resistance},
        {conductor::kWireCountCheck, Quantity::Wires},
        {conductor::kAstmAreaCheck, Quantity::Area},
        {"a check of no quantity named", Quantity::Number},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(report::QuantityOfCheck(test.check), test.quantity) << test.check;
    }
}

}  // namespace
