/*
 * Keeps the places, captions, fonts and tab order of the calculation window's controls as tables
 * and expands them into the lists the window is built from. Labels are written as rows across five
 * columns, one column per die, and then sorted by their number, because the window assigns them to
 * its members by position. The fields come from a table that is built once and handed out by
 * reference. Labels and fields share one coordinate system, so moving a column means changing both
 * tables.
 */
#include "ui/cr1_layout.h"

#include <algorithm>

namespace ui::cr1 {

namespace {

using toolkit::Colour;
using toolkit::Font;
namespace colours = toolkit::colours;

Font SansSerif(int height, bool bold, Colour colour = colours::WindowText) {
    return {"MS Sans Serif", height, bold, colour};
}

// The label rows refer to these fonts instead of copying them, so a change here reaches each row
// that names the font.
const Font kHeading = SansSerif(13, true);
const Font kBold = SansSerif(11, true);
const Font kRatio = SansSerif(11, true, colours::Maroon);
const Font kArea = SansSerif(11, false, colours::Teal);
const Font kDifferential = SansSerif(11, true, colours::Blue);
const Font kTitle{"Arial Narrow", 13, false, colours::WindowText};

// One row of labels across the five columns.
struct LabelRow {
    // One height for the whole row; only the left edges differ between columns.
    int top;
    const char* firstCaption;  // column 1
    const char* otherCaption;  // columns 2 to 5
    const Font& font;
    std::array<int, 5> lefts;
    std::array<int, 5> numbers;  // LabelN
};

// The numbers do not run evenly across a row. The first eight rows step by 8 and then jump, as in
// 1, 9, 17, 25, 49; the four area rows step by 4 and then jump, as in 33, 37, 41, 45, 57. Together
// they give 1 to 60 once each, and a gap or a duplicate would shift later labels to the wrong
// members.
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

}  // namespace

// The rows give 60 labels and Label61 makes 61; eight differential labels and CapLab bring the
// list to 70, the length of the window's member table.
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
    // Compared as numbers, since as text "Label10" would come before "Label2". The other names
    // must be added after the sort: what follows their fifth character is no number, and std::stoi
    // would throw.
    std::sort(numbered.begin(), numbered.end(), [](const LabelLayout& a, const LabelLayout& b) {
        return std::stoi(a.name.substr(5)) < std::stoi(b.name.substr(5));
    });
    for (const DifferentialLabels& pair : kDifferentialLabels) {
        numbered.push_back({pair.upper, "Differential", pair.left, 252, kDifferential, false});
        // Set 45 to the right of the upper label and 14 below it, so the first pair stands at 155
        // and 200.
        numbered.push_back({pair.lower, "CR:", pair.left + 45, 266, kDifferential, false});
    }
    // The caption is a placeholder that the window empties on its first activation.
    numbered.push_back({"CapLab", "CapLab", 7, 375, kTitle, true});
    return numbered;
}

// Each die has three typed fields in the tab order, 0 to 2 for the first and 12 to 14 for the
// fifth. Within a column the ratio field stands 18 to the right of the typed ones and the area
// fields 2 to the left, so 110 goes with 128 and 108.
const std::array<FieldLayout, core::kCalculationFieldCount>& FieldLayouts() {
    const Font input = SansSerif(11, false, colours::Blue);
    const Font ratio = SansSerif(11, true, colours::Black);
    const Font area = SansSerif(11, false, colours::Teal);
    const Font differential = SansSerif(11, true, colours::Blue);
    // Built at the first call and kept, so the returned reference stays valid. The entries hold
    // their own copies of the fonts above.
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

}  // namespace ui::cr1
