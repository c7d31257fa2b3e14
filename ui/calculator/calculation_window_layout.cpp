#include "ui/calculator/calculation_window_layout.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/calculation_fields.h"
#include "ui/calculator/calculation_window.h"

namespace ui::cr1 {

namespace {

using toolkit::Colour;
using toolkit::ControlLayout;
using toolkit::Edit;
using toolkit::Font;
using toolkit::Label;
namespace colours = toolkit::colours;

Font SansSerif(int height, bool bold, Colour colour = colours::WindowText) {
    return {"MS Sans Serif", height, bold, colour};
}

const Font kHeading = SansSerif(13, true);
const Font kBold = SansSerif(11, true);
const Font kRatio = SansSerif(11, true, colours::Maroon);
const Font kArea = SansSerif(11, false, colours::Teal);
const Font kDifferential = SansSerif(11, true, colours::Blue);
const Font kTitle{"Arial Narrow", 13, false, colours::WindowText};

// One row of labels across the five columns.
struct LabelRow {
    int top;
    const char* firstCaption;  // column 1
    const char* otherCaption;  // columns 2 to 5
    const Font& font;
    std::array<int, 5> lefts;
    std::array<int, 5> numbers;  // LabelN
};

const LabelRow kRows[] = {
    {27, "Considered", "Next Larger Die", kHeading, {95, 255, 450, 654, 858}, {1, 9, 17, 25, 49}},
    {71, "Bore Diameter:", "Bore Diameter:", kBold, {19, 219, 418, 618, 822}, {2, 10, 18, 26, 50}},
    {103,
     "Dia. of Wires",
     "Dia. of new Wires",
     kBold,
     {25, 199, 398, 598, 802},
     {3, 11, 19, 27, 51}},
    {119, "Entering Die:", "Entering Die:", kBold, {29, 229, 428, 628, 832}, {4, 12, 20, 28, 52}},
    {148, "No. of Wires", "No. of new Wires", kBold, {28, 203, 401, 601, 805}, {5, 13, 21, 29, 53}},
    {164, "Entering Die:", "Entering Die:", kBold, {29, 230, 428, 628, 832}, {6, 14, 22, 30, 54}},
    {211, "Compacting", "Compacting", kRatio, {47, 247, 446, 646, 850}, {7, 15, 23, 31, 55}},
    {226, "Ratio:", "Ratio:", kRatio, {83, 283, 482, 682, 886}, {8, 16, 24, 32, 56}},
    {292, "Total X-Sect", "Total X-Sect", kArea, {35, 234, 434, 633, 837}, {33, 37, 41, 45, 57}},
    {308, "Area of Wires", "Area of Wires", kArea, {30, 229, 429, 628, 832}, {34, 38, 42, 46, 58}},
    {338, "X-Sect.", "X-Sect.", kArea, {59, 258, 458, 657, 861}, {35, 39, 43, 47, 59}},
    {353, "Area of Bore", "Area of Bore", kArea, {35, 234, 434, 633, 837}, {36, 40, 44, 48, 60}},
};

// The "Differential" and "CR:" labels beside each differential field, hidden at start.
struct DifferentialLabels {
    const char* upper;
    const char* lower;
    int left;
};

const DifferentialLabels kDifferentialLabels[] = {
    {"dcr12a", "dcr12b", 155},
    {"dcr23a", "dcr23b", 355},
    {"dcr34a", "dcr34b", 555},
    {"dcr45a", "dcr45b", 755},
};

// What the fields of each row hold, in the words of their labels, for their accessible
// names: the first die's wording and the other dies' ("new wires" join at each later die).
struct Quantity {
    std::string_view prefix;  // of the field's name, before the die's number
    const char* firstDie;
    const char* laterDies;
};

const Quantity kQuantities[] = {
    {"bd", "Bore diameter", "Bore diameter"},
    {"wd", "Diameter of wires", "Diameter of new wires"},
    {"n", "Number of wires", "Number of new wires"},
    {"cr", "Compacting ratio", "Compacting ratio"},
    {"wa", "Total wire area", "Total wire area"},
    {"ba", "Bore area", "Bore area"},
};

// "Bore diameter, die 3" for bd3; "Differential CR, dies 1 to 2" for DCR1_2.
std::string AccessibleNameOf(core::CalculationField field) {
    const std::string_view name = core::kCalculationFieldNames[field];
    if (name.starts_with("DCR")) {
        return "Differential CR, dies " + std::string(name.substr(3, 1)) + " to " +
               std::string(name.substr(5, 1));
    }
    const std::string_view prefix = name.substr(0, name.size() - 1);
    const char die = name.back();
    for (const Quantity& quantity : kQuantities) {
        if (quantity.prefix == prefix) {
            return std::string(die == '1' ? quantity.firstDie : quantity.laterDies) + ", die " +
                   die;
        }
    }
    return {};
}

constexpr int kFieldWidth = 66;
constexpr int kFieldHeight = 21;

// The label members in creation order.
constexpr Label* TCompact1::*kLabelMembers[] = {
    &TCompact1::Label1,  &TCompact1::Label2,  &TCompact1::Label3,  &TCompact1::Label4,
    &TCompact1::Label5,  &TCompact1::Label6,  &TCompact1::Label7,  &TCompact1::Label8,
    &TCompact1::Label9,  &TCompact1::Label10, &TCompact1::Label11, &TCompact1::Label12,
    &TCompact1::Label13, &TCompact1::Label14, &TCompact1::Label15, &TCompact1::Label16,
    &TCompact1::Label17, &TCompact1::Label18, &TCompact1::Label19, &TCompact1::Label20,
    &TCompact1::Label21, &TCompact1::Label22, &TCompact1::Label23, &TCompact1::Label24,
    &TCompact1::Label25, &TCompact1::Label26, &TCompact1::Label27, &TCompact1::Label28,
    &TCompact1::Label29, &TCompact1::Label30, &TCompact1::Label31, &TCompact1::Label32,
    &TCompact1::Label33, &TCompact1::Label34, &TCompact1::Label35, &TCompact1::Label36,
    &TCompact1::Label37, &TCompact1::Label38, &TCompact1::Label39, &TCompact1::Label40,
    &TCompact1::Label41, &TCompact1::Label42, &TCompact1::Label43, &TCompact1::Label44,
    &TCompact1::Label45, &TCompact1::Label46, &TCompact1::Label47, &TCompact1::Label48,
    &TCompact1::Label49, &TCompact1::Label50, &TCompact1::Label51, &TCompact1::Label52,
    &TCompact1::Label53, &TCompact1::Label54, &TCompact1::Label55, &TCompact1::Label56,
    &TCompact1::Label57, &TCompact1::Label58, &TCompact1::Label59, &TCompact1::Label60,
    &TCompact1::Label61, &TCompact1::dcr12a,  &TCompact1::dcr12b,  &TCompact1::dcr23a,
    &TCompact1::dcr23b,  &TCompact1::dcr34a,  &TCompact1::dcr34b,  &TCompact1::dcr45a,
    &TCompact1::dcr45b,  &TCompact1::CapLab,
};

// The edit field members in creation order.
constexpr Edit* TCompact1::*kFieldMembers[] = {
    &TCompact1::bd1,    &TCompact1::wd1,    &TCompact1::n1,     &TCompact1::cr1,    &TCompact1::bd2,
    &TCompact1::wd2,    &TCompact1::n2,     &TCompact1::cr2,    &TCompact1::bd3,    &TCompact1::wd3,
    &TCompact1::n3,     &TCompact1::cr3,    &TCompact1::bd4,    &TCompact1::wd4,    &TCompact1::n4,
    &TCompact1::cr4,    &TCompact1::wa1,    &TCompact1::ba1,    &TCompact1::wa2,    &TCompact1::ba2,
    &TCompact1::wa3,    &TCompact1::ba3,    &TCompact1::wa4,    &TCompact1::ba4,    &TCompact1::bd5,
    &TCompact1::wd5,    &TCompact1::n5,     &TCompact1::cr5,    &TCompact1::wa5,    &TCompact1::ba5,
    &TCompact1::DCR1_2, &TCompact1::DCR2_3, &TCompact1::DCR3_4, &TCompact1::DCR4_5,
};

struct LabelLayout {
    std::string name;
    std::string caption;
    int left, top;
    Font font;
    bool visible;
};

struct FieldLayout {
    core::CalculationField field;
    int left, top;
    Font font;
    int tabOrder;  // -1: a read-only result field, no tab stop
};

std::vector<LabelLayout> LabelLayouts() {
    std::vector<LabelLayout> numbered;
    for (const LabelRow& row : kRows) {
        for (int column = 0; column < 5; ++column) {
            numbered.push_back({"Label" + std::to_string(row.numbers[column]),
                                column == 0 ? row.firstCaption : row.otherCaption,
                                row.lefts[column], row.top, row.font, true});
        }
    }
    numbered.push_back({"Label61", "First Die", 105, 8, kHeading, true});
    std::sort(numbered.begin(), numbered.end(), [](const LabelLayout& a, const LabelLayout& b) {
        return std::stoi(a.name.substr(5)) < std::stoi(b.name.substr(5));
    });
    for (const DifferentialLabels& pair : kDifferentialLabels) {
        numbered.push_back({pair.upper, "Differential", pair.left, 252, kDifferential, false});
        numbered.push_back({pair.lower, "CR:", pair.left + 45, 266, kDifferential, false});
    }
    numbered.push_back({"CapLab", "CapLab", 7, 375, kTitle, true});
    return numbered;
}

const std::array<FieldLayout, core::kCalculationFieldCount>& FieldLayouts() {
    const Font input = SansSerif(11, false, colours::Blue);
    const Font ratio = SansSerif(11, true, colours::Black);
    const Font area = SansSerif(11, false, colours::Teal);
    const Font differential = SansSerif(11, true, colours::Blue);
    static const std::array<FieldLayout, core::kCalculationFieldCount> layouts = {{
        {core::bd1, 110, 68, input, 0},
        {core::wd1, 110, 111, input, 1},
        {core::n1, 110, 155, input, 2},
        {core::cr1, 128, 216, ratio, -1},
        {core::bd2, 310, 68, input, 3},
        {core::wd2, 310, 111, input, 4},
        {core::n2, 310, 155, input, 5},
        {core::cr2, 328, 216, ratio, -1},
        {core::bd3, 509, 68, input, 6},
        {core::wd3, 509, 111, input, 7},
        {core::n3, 509, 155, input, 8},
        {core::cr3, 527, 216, ratio, -1},
        {core::bd4, 709, 68, input, 9},
        {core::wd4, 709, 111, input, 10},
        {core::n4, 709, 155, input, 11},
        {core::cr4, 727, 216, ratio, -1},
        {core::wa1, 108, 298, area, -1},
        {core::ba1, 108, 342, area, -1},
        {core::wa2, 308, 298, area, -1},
        {core::ba2, 308, 342, area, -1},
        {core::wa3, 507, 298, area, -1},
        {core::ba3, 507, 342, area, -1},
        {core::wa4, 707, 298, area, -1},
        {core::ba4, 707, 342, area, -1},
        {core::bd5, 913, 68, input, 12},
        {core::wd5, 913, 111, input, 13},
        {core::n5, 913, 155, input, 14},
        {core::cr5, 931, 216, ratio, -1},
        {core::wa5, 911, 298, area, -1},
        {core::ba5, 911, 342, area, -1},
        {core::DCR1_2, 226, 257, differential, -1},
        {core::DCR2_3, 426, 257, differential, -1},
        {core::DCR3_4, 626, 257, differential, -1},
        {core::DCR4_5, 826, 257, differential, -1},
    }};
    return layouts;
}

std::vector<ControlLayout<TCompact1>> BuildLayout() {
    std::vector<ControlLayout<TCompact1>> table;
    const std::vector<LabelLayout> labels = LabelLayouts();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const LabelLayout& label = labels[i];
        ControlLayout<TCompact1> entry = ControlLayout<TCompact1>(
            kLabelMembers[i], label.name, label.caption, {label.left, label.top, 0, 0});
        entry = entry.WithFont(label.font);
        table.push_back(label.visible ? entry : entry.Hidden());
    }
    for (const FieldLayout& field : FieldLayouts()) {
        const int index = field.field;
        ControlLayout<TCompact1> entry =
            ControlLayout<TCompact1>(kFieldMembers[index],
                                     std::string(core::kCalculationFieldNames[index]), "",
                                     {field.left, field.top, kFieldWidth, kFieldHeight})
                .WithFont(field.font)
                .WithTag(core::kCalculationFieldTags[index])
                .WithAccessibleName(AccessibleNameOf(field.field));
        // Inputs are the only tab stops, and hold only what a calculation file can; results
        // are read-only, the differential ones hidden.
        entry = field.tabOrder == toolkit::kNoTabStop
                    ? entry.ReadOnly()
                    : entry.TabStop(field.tabOrder).RefusingForeign();
        table.push_back(index < core::DCR1_2 ? entry : entry.Hidden());
    }
    return table;
}

}  // namespace

const std::vector<ControlLayout<TCompact1>>& Layout() {
    static const std::vector<ControlLayout<TCompact1>> layout = BuildLayout();
    return layout;
}

}  // namespace ui::cr1
