// The calculation sheet's layout, read as a drawing without a display.

#include "report/calculation_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "conductor/conductor_checks.h"
#include "core/die_chain.h"

namespace {

using core::drawing::Drawing;
using core::drawing::Page;
using core::drawing::TextRun;

// A point is 1/72 inch and an inch 25.4 mm, so this is about 2.469 mm. It is the unit of the text
// heights and also serves to find the top of the sign-off boxes.
constexpr double kSevenPoints_mm = 7 * 25.4 / 72;

// The window's texts for the dies, with its results, and the checks of the same dies.
report::SheetInput SheetOf(const std::vector<core::DieInputTexts>& dies,
                           conductor::Settings settings = {}) {
    report::SheetInput input;
    // Places after the dies given keep their empty initial value, so a design of two dies is
    // passed on as a chain whose remaining places hold nothing.
    core::ChainInputs inputs{};
    for (std::size_t die = 0; die < dies.size(); ++die) {
        inputs[die] = dies[die];
        // The fields form one flat list shared by all dies; this table tells which places in it
        // belong to the die. The typed texts go in first and the results are added after them.
        const core::DieFields& fields = core::kDieFields[die];
        input.fields[fields.bore] = dies[die].bore;
        input.fields[fields.wire] = dies[die].wire;
        input.fields[fields.count] = dies[die].count;
    }
    // The same calculation that fills the window's fields is run here, and its operations are
    // replayed on the sheet's input. Operations of another kind than SetText carry no text for the
    // sheet and are passed over.
    for (const core::FieldOperation& operation :
         core::CalculateDieChain(inputs, core::kPiValue, '.')) {
        if (operation.kind == core::FieldOperation::Kind::SetText) {
            input.fields[operation.field] = operation.text;
        }
    }
    input.dieCount = static_cast<int>(dies.size());
    input.title = "Cable 95";
    // The checks start from the same typed texts as the fields above. Both parts of the sheet
    // therefore describe one design, and the tests may compare a result text with a check's
    // number.
    input.dies = conductor::ValidDies(inputs);
    input.checks = conductor::CheckConductor(input.dies, settings);
    input.date = "2026-12-24";
    // A SHA-256 digest is 64 hexadecimal digits, so the filler has the true length and takes the
    // width a real one would take in its row.
    input.calculationHash = std::string(64, 'a');
    input.version = "2.0.0";
    return input;
}

const std::vector<core::DieInputTexts> kTwoDies = {{"7.25", "2.60", "7"}, {"11.53", "2.50", "12"}};
const std::vector<core::DieInputTexts> kFiveDies = {{"4.62", "1.70", "7"},
                                                    {"7.50", "1.70", "12"},
                                                    {"10.30", "1.70", "18"},
                                                    {"13.10", "1.70", "24"},
                                                    {"15.90", "1.70", "30"}};

const TextRun* FindText(const Page& page, const std::string& text) {
    // The whole run must be equal, so "warning number 1" is not found in "warning number 12". With
    // several equal runs the first in the page's order is returned. The pointer leads into the
    // page and is good only as long as the drawing lives.
    const auto found = std::find_if(page.texts.begin(), page.texts.end(),
                                    [&](const TextRun& run) { return run.text == text; });
    return found == page.texts.end() ? nullptr : &*found;
}

bool HasText(const Drawing& drawing, const std::string& text) {
    return std::any_of(drawing.pages.begin(), drawing.pages.end(),
                       [&](const Page& page) { return FindText(page, text) != nullptr; });
}

// The page that holds the text, counted from 1; 0 when none does.
int PageOf(const Drawing& drawing, const std::string& text) {
    for (std::size_t page = 0; page < drawing.pages.size(); ++page) {
        if (FindText(drawing.pages[page], text) != nullptr) {
            return static_cast<int>(page) + 1;
        }
    }
    return 0;
}

TEST(CalculationSheet, EveryPageIsNumberedAndNoTextIsBelowSevenPoints) {
    for (const auto& dies : {kTwoDies, kFiveDies}) {
        const Drawing drawing = report::LayOutCalculationSheet(SheetOf(dies));
        const int sheets = static_cast<int>(drawing.pages.size());
        // The loop below would check nothing on a drawing without pages, so at least one is
        // demanded first.
        ASSERT_GE(sheets, 1);
        EXPECT_LE(sheets, 2) << dies.size() << " dies";
        for (int sheet = 1; sheet <= sheets; ++sheet) {
            const Page& page = drawing.pages[sheet - 1];
            EXPECT_NE(
                FindText(page, "Sheet " + std::to_string(sheet) + " of " + std::to_string(sheets)),
                nullptr);
            for (const TextRun& run : page.texts) {
                EXPECT_GE(run.height_mm, kSevenPoints_mm) << run.text;
                EXPECT_GE(run.at.x, 0) << run.text;
                EXPECT_LT(run.at.y, page.height_mm) << run.text;
            }
        }
    }
}

// Nothing of the sections runs into the sign-off boxes, which hold four lines each.
void ExpectSignOffClear(const Page& page) {
    const TextRun* prepared = FindText(page, "Prepared");
    ASSERT_NE(prepared, nullptr);
    // y grows down the page, so a smaller y is higher up. Two text heights above the heading
    // "Prepared" lies over the boxes' first line, and whatever has a larger y is counted as being
    // in the boxes.
    const double boxTop = prepared->at.y - kSevenPoints_mm * 2;
    const auto inBoxes = std::count_if(page.texts.begin(), page.texts.end(),
                                       [&](const TextRun& run) { return run.at.y > boxTop; });
    // Twelve is three boxes of four lines. A thirteenth text means that a section has run down
    // into the boxes; fewer mean that a line of theirs is gone.
    EXPECT_EQ(inBoxes, 12);
}

TEST(CalculationSheet, PaperSizes) {
    const struct {
        report::Paper paper;
        double width, height;
    } cases[] = {{report::Paper::A4, 210, 297}, {report::Paper::Letter, 215.9, 279.4}};
    for (const auto& test : cases) {
        report::SheetInput input = SheetOf(kFiveDies);
        input.paper = test.paper;
        const Drawing drawing = report::LayOutCalculationSheet(input);
        for (const Page& page : drawing.pages) {
            EXPECT_EQ(page.width_mm, test.width);
            EXPECT_EQ(page.height_mm, test.height);
            for (const TextRun& run : page.texts) {
                // The bottom 10 mm of the paper stay free of text: on A4 a text's y must be under
                // 287, on Letter under 269.4.
                EXPECT_LT(run.at.y, test.height - 10) << run.text;
            }
        }
        ExpectSignOffClear(drawing.pages.front());
        // Five dies keep their drawings on the first page.
        EXPECT_EQ(PageOf(drawing, "Die 5"), 1);
    }
}

TEST(CalculationSheet, ALongDescriptionMovesTheDrawingsLastOfAll) {
    report::SheetInput input = SheetOf(kFiveDies);
    input.paper = report::Paper::Letter;
    // Each round adds 37 characters ending in a blank, so the description grows to 14 × 37 + 6 =
    // 524 characters. Together with five dies on the shorter Letter paper this is too much for one
    // sheet, while the boxes must still be clear.
    for (int line = 0; line < 14; ++line) {
        input.checks.settings.description += "a note on the conductor that goes on ";
    }
    input.checks.settings.description += "and on";
    const Drawing drawing = report::LayOutCalculationSheet(input);
    ExpectSignOffClear(drawing.pages.front());
    EXPECT_EQ(PageOf(drawing, "Warnings"), 2);
    EXPECT_EQ(PageOf(drawing, "Equations"), 2);
    EXPECT_EQ(PageOf(drawing, "References"), 2);
}

TEST(CalculationSheet, SectionsComeInTheirOrderWithTheSummaryFirst) {
    const Drawing drawing = report::LayOutCalculationSheet(SheetOf(kTwoDies));
    const std::vector<std::string> headings = {
        "Summary of the checks",
        "Inputs and the calculation window's results",
        "Conductor settings",
        "Per die: strand and bore",
        "Per die: areas and elongation",
        "Per layer, after the last die",
        "Finished conductor",
        "Cross-section of the entry strand and the bore, per die",
        "Traceability",
        "Prepared"};
    // Each heading must lie strictly lower than the one before it. The list is searched on the
    // first page alone, so a heading that moved to a second sheet fails as well.
    double previous = 0;
    for (const std::string& heading : headings) {
        const TextRun* run = FindText(drawing.pages.front(), heading);
        ASSERT_NE(run, nullptr) << heading;
        EXPECT_GT(run->at.y, previous) << heading;
        previous = run->at.y;
    }
    // The verdict is the first row of the summary.
    const TextRun* verdict = FindText(drawing.pages.front(), "Verdict");
    ASSERT_NE(verdict, nullptr);
    EXPECT_LT(verdict->at.y, FindText(drawing.pages.front(), "resistance")->at.y);
    // Its values read as the checks window and crcalc show them, not in every digit.
    const TextRun* layerFit = FindText(drawing.pages.front(), "layer fit");
    ASSERT_NE(layerFit, nullptr);
    // 99.05 is 99.0478 rounded to two decimals. A value may stand on the sheet more than once; the
    // first run with it is the one measured, so the summary's texts must come before those of
    // later sections in the page's list as well.
    for (const char* shown : {"99.05", "0.18305", "0.19300"}) {
        const TextRun* value = FindText(drawing.pages.front(), shown);
        ASSERT_NE(value, nullptr) << shown;
        EXPECT_LT(value->at.y, FindText(drawing.pages.front(),
                                        "Inputs and the calculation "
                                        "window's results")
                                   ->at.y)
            << shown << " stands in the summary";
    }
    EXPECT_FALSE(HasText(drawing, "99.0478")) << "no value in all its digits";
}

TEST(CalculationSheet, ShowsTheWindowsTextsAndTheChecksNumbers) {
    report::SheetInput input = SheetOf(kTwoDies);
    // The literal is split because a hexadecimal escape takes all the hex digits that follow it:
    // written in one piece, \xD8 would run on into 95. The title comes in as Windows-1252 and is
    // expected below as UTF-8, so the sheet has to convert it.
    input.title =
        "\xD8"
        "95\xB2";  // Ø95² in Windows-1252
    input.details = {"C-17", "B", "A. Maker", "J. Smith"};
    const Drawing drawing = report::LayOutCalculationSheet(input);
    // The checks' numbers of the worked 95 mm² example.
    const std::vector<std::string> texts = {
        "Title: Ø95²",    "C-17",           "B",
        "Name: A. Maker", "Name: J. Smith", "Date: 2026-12-24",
        "96.070",         "0.18305",        "0.19300",
        "91.118",         "4.952",          "5.15",
        "1+6+12",         "PASS",           "Compacting Ratio 2.0.0"};
    // The numbers hang together. The strand's area is (7 × 2.60² + 12 × 2.50²) × π/4 = 96.070;
    // 96.070 - 91.118 = 4.952, which is 5.15 % of 96.070. 0.18305 is the calculated resistance, to
    // be held against 0.19300.
    for (const std::string& text : texts) {
        EXPECT_TRUE(HasText(drawing, text)) << text;
    }
}

// Without a target the sheet leaves its checks out; with one it shows them in the summary and
// the target with both deviations right after it.
TEST(CalculationSheet, ShowsTheTargetAndBothDeviationsBesideTheChecks) {
    const Drawing without = report::LayOutCalculationSheet(SheetOf(kTwoDies));
    for (const char* text : {"diameter to target", "mass to target", "Target"}) {
        EXPECT_FALSE(HasText(without, text)) << text;
    }
    conductor::Settings settings;
    settings.target = {conductor::DiameterBand{11.6, 12.0}, conductor::ReferenceMass{843, 3}};
    const Drawing drawing = report::LayOutCalculationSheet(SheetOf(kTwoDies, settings));
    const Page& first = drawing.pages.front();
    // The middle of the band is 11.8, so the bore of 11.53 is off by -0.270, or -2.29 %. It is
    // also 0.07 under the lower limit, and -0.07 / 11.8 gives the margin of -0.59 %. The mass is
    // 28.1 over 843, or 3.34 %, where 3 % is allowed: the margin is 3 - 3.34 = -0.34. Both checks
    // therefore fail.
    for (const char* text :
         {"diameter to target", "mass to target", "11.600–12.000 mm", "-0.270 mm", "-2.29 %",
          "843.0 kg/km ± 3 %", "28.1 kg/km", "3.34 %", "FAIL", "-0.59", "-0.34"}) {
        EXPECT_NE(FindText(first, text), nullptr) << text;
    }
    const TextRun* target = FindText(first, "Target");
    ASSERT_NE(target, nullptr);
    EXPECT_GT(target->at.y, FindText(first, "mass to target")->at.y);
    EXPECT_LT(target->at.y, FindText(first, "Inputs and the calculation window's results")->at.y);
    // A part of the target alone shows only its own check and row.
    settings.target.diameter.reset();
    // With the diameter taken away the mass target is still set, which shows that the two parts
    // are left out independently and not together.
    const Drawing massOnly = report::LayOutCalculationSheet(SheetOf(kTwoDies, settings));
    EXPECT_FALSE(HasText(massOnly, "diameter to target"));
    EXPECT_TRUE(HasText(massOnly, "mass to target"));
    EXPECT_FALSE(HasText(massOnly, "11.600–12.000 mm"));
}

// The request that made the dies stands under the checks, on the first sheet; a calculation
// planned by no request has no such line.
TEST(CalculationSheet, NamesThePlanRequestUnderTheChecks) {
    const Drawing without = report::LayOutCalculationSheet(SheetOf(kTwoDies));
    // The wording after these two words depends on the request, so the beginning of each run is
    // looked at instead of searching for one full text.
    for (const Page& page : without.pages) {
        for (const TextRun& run : page.texts) {
            EXPECT_FALSE(run.text.starts_with("Planned with")) << run.text;
        }
    }
    conductor::Settings settings;
    conductor::PlanOptions plan;
    // The margin of 2 % and the reduction of 1–12 % expected in the line are not set here; they
    // are the options' own defaults. A change to those defaults has to be followed in this text
    // and in that of the Annex C test.
    plan.target_diameter = conductor::DiameterBand{11.6, 12.0};
    plan.fill = {0.84, 0.92};
    plan.wire_sizes = conductor::WireSizes::AtMostTwo;
    plan.coverage_percent = {90, 95};
    settings.plan = plan;
    const Drawing drawing = report::LayOutCalculationSheet(SheetOf(kTwoDies, settings));
    const Page& first = drawing.pages.front();
    const TextRun* line =
        FindText(first,
                 "Planned with: target 11.6–12.0 mm, margin 2 %, fill 0.84–0.92, at most two wire "
                 "sizes, coverage 90–95 %, reduction 1–12 %");
    ASSERT_NE(line, nullptr);
    EXPECT_GT(line->at.y, FindText(first, "Verdict")->at.y);
    EXPECT_LT(line->at.y, FindText(first, "Inputs and the calculation window's results")->at.y);
}

TEST(CalculationSheet, ShowsTheWindowsResultTextsAsTheWindowHoldsThem) {
    const report::SheetInput input = SheetOf(kTwoDies);
    const Drawing drawing = report::LayOutCalculationSheet(input);
    // The results follow from the typed dies. Areas are 7 × 2.60² × π/4 = 37.165 and 7.25² × π/4 =
    // 41.282, and their ratio is 0.900; for the second die 96.070 / 104.411 = 0.920. The last,
    // 0.933, sets what the second die adds against each other: 58.905 / 63.129.
    const struct {
        core::CalculationField field;
        const char* shown;
    } cases[] = {{core::wa1, "37.165"},  {core::ba1, "41.282"},  {core::cr1, "0.900"},
                 {core::wa2, "96.070"},  {core::ba2, "104.411"}, {core::cr2, "0.920"},
                 {core::DCR1_2, "0.933"}};
    for (const auto& test : cases) {
        const std::string& text = input.fields[test.field];
        // The field's text need not be the bare number, so the number is looked for inside it. The
        // sheet is then searched for the complete text, which must appear unaltered as one run.
        EXPECT_NE(text.find(test.shown), std::string::npos) << text;
        EXPECT_TRUE(HasText(drawing, text)) << text;
    }
}

// The text in the same row as the label, to its right.
std::string CellRightOf(const Page& page, const std::string& label) {
    const TextRun* run = FindText(page, label);
    if (run == nullptr) {
        // A label that is not there gives this text, while an empty place beside it gives "". A
        // failed comparison so tells which of the two it was.
        return "(no " + label + ")";
    }
    // The cell returned is the first to the right in the page's list, not the nearest by x, so a
    // row's cells have to be listed from left to right. The heights are compared exactly, which
    // works for runs laid at the very same y.
    for (const TextRun& other : page.texts) {
        if (other.at.y == run->at.y && other.at.x > run->at.x) {
            return other.text;
        }
    }
    return "";
}

// The annex's check in the summary names the whole band as its limit, and a plan to that band
// names it under the checks; a circular conductor has no band.
TEST(CalculationSheet, NamesTheAnnexCBandInTheChecks) {
    conductor::Settings settings;
    conductor::PlanOptions plan;
    // Here the request asks for the annex's band and gives no diameter of its own, so the
    // 11.0–12.0 in the line below has to come from the annex. Fill, coverage and the wire sizes
    // are left at their defaults: 0.84–0.92, 90–100 % and any.
    plan.target_annex_c = true;
    settings.plan = plan;
    const Drawing drawing = report::LayOutCalculationSheet(SheetOf(kTwoDies, settings));
    const Page& first = drawing.pages.front();
    // The diameter checked is the bore of the last die, 11.53, shown with three decimals; it lies
    // within 11.0–12.0.
    EXPECT_EQ(CellRightOf(first, "diameter (IEC 60228 Annex C)"), "11.530");
    const TextRun* band = FindText(first, "11.0–12.0");
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->at.y, FindText(first, "diameter (IEC 60228 Annex C)")->at.y);
    const TextRun* line =
        FindText(first,
                 "Planned with: target IEC 60228 Annex C 11.0–12.0 mm, margin 2 %, fill "
                 "0.84–0.92, any wire sizes, coverage 90–100 %, reduction 1–12 %");
    ASSERT_NE(line, nullptr);
    EXPECT_GT(line->at.y, band->at.y);
    EXPECT_LT(line->at.y, FindText(first, "Inputs and the calculation window's results")->at.y);
    // The plan stays as it was and still asks for the annex, so its line must remain and lose just
    // the two limits.
    settings.compaction = conductor::Compaction::Circular;
    const Drawing circular = report::LayOutCalculationSheet(SheetOf(kTwoDies, settings));
    EXPECT_FALSE(HasText(circular, "11.0–12.0"));
    EXPECT_TRUE(HasText(circular,
                        "Planned with: target IEC 60228 Annex C, margin 2 %, fill "
                        "0.84–0.92, any wire sizes, coverage 90–100 %, reduction 1–12 %"));
}

TEST(CalculationSheet, MarksAnUnsavedCalculationAndNamesTheSettingsFile) {
    report::SheetInput input = SheetOf(kTwoDies);
    // Hash and mark are separate: the hash is still printed, and the words "(not saved)" are added
    // behind it. The second sheet below leaves the flag and the settings' hash at their defaults,
    // which gives no mark and "none".
    input.calculationSaved = false;
    input.settingsHash = std::string(64, 'b');
    const Drawing drawing = report::LayOutCalculationSheet(input);
    const Page& page = drawing.pages.front();
    EXPECT_EQ(CellRightOf(page, "Calculation SHA-256"), std::string(64, 'a') + " (not saved)");
    EXPECT_EQ(CellRightOf(page, "Settings file SHA-256"), std::string(64, 'b'));

    const Drawing saved = report::LayOutCalculationSheet(SheetOf(kTwoDies));
    EXPECT_EQ(CellRightOf(saved.pages.front(), "Calculation SHA-256"), std::string(64, 'a'));
    EXPECT_EQ(CellRightOf(saved.pages.front(), "Settings file SHA-256"), "none");
}

TEST(CalculationSheet, AFailingDesignSaysFailInTheVerdict) {
    // Seven wires of 2.60 mm are 37 mm², far from the 50 mm² asked for.
    conductor::Settings settings;
    settings.nominal = "50";
    const Drawing drawing = report::LayOutCalculationSheet(SheetOf({kTwoDies.front()}, settings));
    const Page& page = drawing.pages.front();
    const TextRun* verdict = FindText(page, "Verdict");
    ASSERT_NE(verdict, nullptr);
    // The single checks have results of their own in other rows, so finding FAIL somewhere on the
    // page would prove nothing. The run must have exactly the y of the verdict.
    const auto fail = std::find_if(page.texts.begin(), page.texts.end(), [&](const TextRun& run) {
        return run.at.y == verdict->at.y && run.text == "FAIL";
    });
    EXPECT_NE(fail, page.texts.end());
}

TEST(CalculationSheet, DrawsOneLabelledCrossSectionPerDieToOneScaleWithItsBoreMarked) {
    const report::SheetInput input = SheetOf(kFiveDies);
    const Drawing drawing = report::LayOutCalculationSheet(input);
    const Page& page = drawing.pages.front();
    // The dies hold 7 + 12 + 18 + 24 + 30 = 91 wires. With five bores and four cores the page must
    // have 100 circles: a die's drawing shows the wires it adds, and one core circle stands for
    // the strand that enters it.
    std::size_t wires = 0;
    for (std::size_t die = 1; die <= kFiveDies.size(); ++die) {
        EXPECT_NE(FindText(page, "Die " + std::to_string(die)), nullptr);
        wires += std::stoul(kFiveDies[die - 1].count);
    }
    // Every wire, a bore per die and the core of each die after the first.
    EXPECT_EQ(page.circles.size(), wires + kFiveDies.size() + kFiveDies.size() - 1);
    std::vector<core::drawing::Circle> bores;
    // Wires and cores are filled and bores are mere outlines, which is how they are told apart.
    // The copy keeps the page's order, so the bore at an index belongs to the die at that index;
    // the comparisons below need this.
    std::copy_if(page.circles.begin(), page.circles.end(), std::back_inserter(bores),
                 [](const core::drawing::Circle& circle) { return !circle.fill; });
    ASSERT_EQ(bores.size(), kFiveDies.size());
    // Millimetres on paper per real millimetre, taken from the first die and then demanded of the
    // others.
    const double scale = bores.front().radius_mm * 2 / input.dies.front().bore_diameter_mm;
    for (std::size_t die = 0; die < bores.size(); ++die) {
        const core::drawing::Circle& bore = bores[die];
        // The same millimetres on paper per millimetre of every die.
        EXPECT_NEAR(bore.radius_mm * 2 / input.dies[die].bore_diameter_mm, scale, 1e-9) << die;
        // Its diameter drawn across it in its colour, and labelled in that colour.
        const core::drawing::Line across{{bore.centre.x - bore.radius_mm, bore.centre.y},
                                         {bore.centre.x + bore.radius_mm, bore.centre.y},
                                         0.15,
                                         *bore.outline};
        // The lines are compared for equality, without a tolerance. The ends must therefore come
        // from the same sums of centre and radius as here, and the width must be 0.15; another way
        // to reach the ends could differ in the last bit and fail.
        EXPECT_NE(std::find(page.lines.begin(), page.lines.end(), across), page.lines.end()) << die;
        // The dies are typed with two decimals and the label shows three, so a "0" is added: 4.62
        // becomes "bore 4.620 mm". Dies typed with another number of decimals would need another
        // text here.
        const TextRun* label = FindText(page, "bore " + std::string(kFiveDies[die].bore) + "0 mm");
        ASSERT_NE(label, nullptr) << die;
        EXPECT_EQ(label->colour, *bore.outline);
    }
    // Five dies up to 16 mm fit their cells reduced, at the scale the heading names.
    ASSERT_LT(scale, 1);
    std::array<char, 32> reduction{};
    // The heading names the inverse of the factor: a scale of 0.5 reads "scale 1 : 2". %g drops
    // trailing zeros and the noise of the division behind six significant digits.
    std::snprintf(reduction.data(), reduction.size(), "%g", 1 / scale);
    EXPECT_NE(FindText(page, "scale 1 : " + std::string(reduction.data())), nullptr)
        << reduction.data();
}

TEST(CalculationSheet, WarningsLeaveTheFirstPageFirstAndFlowOntoMorePages) {
    report::SheetInput input = SheetOf(kFiveDies);
    // These come on top of the warnings the checks gave themselves, so the tests below ask for
    // numbered ones and not for a total.
    for (int warning = 1; warning <= 120; ++warning) {
        input.checks.warnings.push_back("warning number " + std::to_string(warning));
    }
    const Drawing drawing = report::LayOutCalculationSheet(input);
    ASSERT_EQ(drawing.pages.size(), 3u);
    EXPECT_EQ(PageOf(drawing, "Warnings"), 2);
    EXPECT_EQ(PageOf(drawing, "Warnings (continued)"), 3);
    // The first and the last warning are looked up on different sheets, which shows that the list
    // is divided and continued under its own heading rather than cut off.
    EXPECT_EQ(PageOf(drawing, "• warning number 1"), 2);
    EXPECT_EQ(PageOf(drawing, "• warning number 120"), 3);
    EXPECT_EQ(PageOf(drawing, "Sheet 3 of 3"), 3);
    // The sign-off boxes stay on the first page.
    EXPECT_EQ(PageOf(drawing, "Prepared"), 1);
}

// A sheet of five aluminium dies whose many warnings leave the first sheet.
report::SheetInput WarnedAluminium() {
    conductor::Settings settings;
    settings.material = conductor::Material::Aluminium;
    report::SheetInput input = SheetOf(kFiveDies, settings);
    input.details.calc_no = "C-22";
    // The checks' own warnings are removed so that exactly forty remain; the verdict's text "40
    // warnings: sheet 2" counts on it.
    input.checks.warnings.clear();
    for (int warning = 1; warning <= 40; ++warning) {
        input.checks.warnings.push_back("warning number " + std::to_string(warning));
    }
    return input;
}

std::size_t Characters(const std::string& utf8) {
    // In UTF-8 a character's second and later bytes have the bits 10 at the top, and these are
    // skipped. "ρ20" is four bytes but counts 3, so Greek letters and signs do not make a text
    // seem wider than it is.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Where a text's letters reach, from the tops of its capitals to the bottoms of its descenders,
// and at most as wide as as many wide letters (the sheet's face is Liberation Sans).
struct Extent {
    double left, right, top, bottom;
};

Extent ExtentOf(const TextRun& run) {
    // The run's y is its baseline. At 7 points, 2.469 mm, the letters reach about 1.85 mm above it
    // and 0.54 mm below, and ten characters are taken as 15.3 mm wide. The width is an upper
    // estimate, so a rule ending close behind a text may be reported although it misses the ink.
    return {run.at.x, run.at.x + 0.62 * run.height_mm * static_cast<double>(Characters(run.text)),
            run.at.y - 0.75 * run.height_mm, run.at.y + 0.22 * run.height_mm};
}

bool Crosses(const core::drawing::Line& line, const Extent& text) {
    // The line is widened by half its width on all sides and taken as a box. For level and upright
    // rules that is their inked shape; a slanting one would be judged by the whole rectangle
    // around it, which is stricter. Edges that merely touch do not count as crossing.
    const double half = line.width_mm / 2;
    const double left = std::min(line.from.x, line.to.x) - half;
    const double right = std::max(line.from.x, line.to.x) + half;
    const double top = std::min(line.from.y, line.to.y) - half;
    const double bottom = std::max(line.from.y, line.to.y) + half;
    return left < text.right && right > text.left && top < text.bottom && bottom > text.top;
}

TEST(CalculationSheet, NoRuleCrossesAText) {
    // The second sheet has five dies and forty warnings, so the rules of a later sheet are
    // examined as well as those of the first.
    for (const report::SheetInput& input : {SheetOf(kTwoDies), WarnedAluminium()}) {
        const Drawing drawing = report::LayOutCalculationSheet(input);
        for (std::size_t sheet = 0; sheet < drawing.pages.size(); ++sheet) {
            const Page& page = drawing.pages[sheet];
            for (const core::drawing::Line& line : page.lines) {
                // The cross-sections' own lines lie over their drawings, not over texts.
                for (const TextRun& run : page.texts) {
                    EXPECT_FALSE(Crosses(line, ExtentOf(run)))
                        << "sheet " << sheet + 1 << ": the rule at y " << line.from.y
                        << " crosses \"" << run.text << "\" at y " << run.at.y;
                }
            }
        }
    }
}

TEST(CalculationSheet, HeadingsColumnHeadsAndTheVerdictAreBold) {
    const Drawing drawing = report::LayOutCalculationSheet(SheetOf(kTwoDies));
    const Page& page = drawing.pages.front();
    // "Name: " with nothing behind it is what a sign-off line reads when the input has no details,
    // as here. A case with several equal runs is judged by the first of them.
    const struct {
        const char* text;
        bool bold;
    } cases[] = {{"Summary of the checks", true},
                 {"Finished conductor", true},
                 {"Cross-section of the entry strand and the bore, per die", true},
                 {"Check", true},
                 {"Margin %", true},
                 {"Strand in", true},
                 {"Verdict", true},
                 {"PASS", true},
                 {"Prepared", true},
                 {"layer fit", false},
                 {"0.18305", false},
                 {"1+6+12", false},
                 {"Name: ", false}};
    for (const auto& test : cases) {
        const TextRun* run = FindText(page, test.text);
        ASSERT_NE(run, nullptr) << test.text;
        EXPECT_EQ(run->bold, test.bold) << test.text;
    }
    // The first PASS is the verdict's; the checks' own results are plain.
    const auto plain = std::count_if(page.texts.begin(), page.texts.end(), [](const TextRun& run) {
        return run.text == "PASS" && !run.bold;
    });
    EXPECT_EQ(plain, 4);  // layer fit, resistance, wire count, Annex C diameter
}

// The text in the verdict's row of the summary, in the value column; "" when none.
std::string BesideTheVerdict(const Page& page) {
    const TextRun* verdict = FindText(page, "Verdict");
    // The column is found by the x of its head, so a text must begin exactly where "Value" begins
    // to count. This keeps the verdict's own PASS, which stands in another column, from being
    // returned.
    const TextRun* value = FindText(page, "Value");
    if (verdict == nullptr || value == nullptr) {
        return "(no summary)";
    }
    for (const TextRun& run : page.texts) {
        if (run.at.y == verdict->at.y && run.at.x == value->at.x) {
            return run.text;
        }
    }
    return "";
}

TEST(CalculationSheet, TheVerdictSaysOnWhichSheetTheWarningsStand) {
    // One warning and none are set apart because the text differs: "1 warning" is singular, and
    // without warnings no sheet is named at all.
    report::SheetInput one = SheetOf(kFiveDies);
    one.checks.warnings = {"the only warning"};
    report::SheetInput none = SheetOf(kFiveDies);
    none.checks.warnings.clear();
    // Five dies on Letter paper leave no room for the warnings on the first sheet.
    one.paper = report::Paper::Letter;
    none.paper = report::Paper::Letter;
    // The table holds copies of the inputs, so the warnings and the paper have to be set before
    // this point; a later change to the two variables would not reach the cases.
    const struct {
        const char* name;
        report::SheetInput input;
        const char* beside;
    } cases[] = {
        {"warnings that stay", SheetOf(kTwoDies), ""},
        {"forty warnings", WarnedAluminium(), "40 warnings: sheet 2"},
        {"one warning moved", one, "1 warning: sheet 2"},
        {"none moved", none, "no warnings"},
    };
    for (const auto& test : cases) {
        const Drawing drawing = report::LayOutCalculationSheet(test.input);
        EXPECT_EQ(BesideTheVerdict(drawing.pages.front()), test.beside) << test.name;
        // Two of the four cases name a sheet, and for these the heading must really be where the
        // verdict sends the reader. The empty text means that the warnings stayed on the first
        // sheet and need no pointer.
        if (*test.beside != '\0' && std::string(test.beside) != "no warnings") {
            EXPECT_EQ(PageOf(drawing, "Warnings"), 2) << test.name;
        }
    }
}

TEST(CalculationSheet, EveryLaterSheetCarriesTheCalculationNumberAndNamesTheSignedSheet) {
    const Drawing drawing = report::LayOutCalculationSheet(WarnedAluminium());
    ASSERT_GE(drawing.pages.size(), 2u);
    for (std::size_t sheet = 0; sheet < drawing.pages.size(); ++sheet) {
        const Page& page = drawing.pages[sheet];
        EXPECT_NE(FindText(page, "Calculation no."), nullptr) << sheet + 1;
        EXPECT_NE(FindText(page, "C-22"), nullptr) << sheet + 1;
        const bool first = sheet == 0;
        // The boxes and the line that points to them exclude each other: the first sheet has the
        // boxes, later ones have the line.
        EXPECT_EQ(FindText(page, "Prepared") != nullptr, first) << sheet + 1;
        const TextRun* signedOn = FindText(page, "Signed on sheet 1");
        EXPECT_EQ(signedOn != nullptr, !first) << sheet + 1;
        if (signedOn != nullptr) {
            // Below everything else of its sheet.
            for (const TextRun& run : page.texts) {
                // The line itself is among the page's runs, so equal height has to be allowed.
                EXPECT_LE(run.at.y, signedOn->at.y) << run.text;
            }
        }
    }
}

TEST(CalculationSheet, EachMaterialCitesTheSourceOfItsResistivity) {
    using conductor::Material;
    const struct {
        Material material;
        const char* clause;
        const char* reference;
        const char* notCited;
    } cases[] = {
        {Material::Copper, "ρ20 IEC 60028", "IEC 60028, ", "IEC 60889"},
        {Material::CopperCoated, "ρ20 IEC 60028, IEC 60228 Table 2", "IEC 60028, ", "IEC 60889"},
        {Material::Aluminium, "ρ20 IEC 60889",
         "IEC 60889, Hard-drawn aluminium wire: ρ20 of aluminium, 0.028264 Ω·mm²/m at 20 °C.",
         "IEC 60028"},
    };
    for (const auto& test : cases) {
        conductor::Settings settings;
        settings.material = test.material;
        settings.nominal = "95";
        const Drawing drawing = report::LayOutCalculationSheet(SheetOf(kTwoDies, settings));
        // This stays if no equation with the beginning below is found, so a missing equation does
        // not pass for a missing clause.
        std::string clause = "(no equation)";
        std::string all;
        for (const Page& page : drawing.pages) {
            for (const TextRun& run : page.texts) {
                // The line break keeps the texts apart, so that a citation cannot be found by
                // accident across the end of one run and the start of the next.
                all += run.text + "\n";
                // Searching backwards from position 0 can match only at the start, so this is a
                // test for a beginning. The numbers behind the last "=" depend on the material and
                // are left open.
                if (run.text.rfind("R20 = ρ20 · k / A = ", 0) == 0) {
                    clause = CellRightOf(page, run.text);
                }
            }
        }
        EXPECT_EQ(clause, test.clause);
        EXPECT_NE(all.find(test.reference), std::string::npos) << test.reference;
        EXPECT_EQ(all.find(test.notCited), std::string::npos) << test.notCited;
    }
}

// The wrapped lines of a warning, joined again at blanks, are the warning: no word is lost or
// added at a break, and no line is longer than the sheet holds.
TEST(CalculationSheet, ALongWarningIsWrappedAtBlanksAndKeepsEveryWord) {
    // The finished text has 6 + 10 × 6 + 50 × 7 = 416 characters. At 120 to a line it needs at
    // least four lines.
    std::string warning = "die 2:";
    for (int word = 0; word < 60; ++word) {
        warning += " word" + std::to_string(word);
    }
    const std::string longWord(130, 'x');  // longer than a line: it stands alone
    const std::string cases[] = {warning, warning + " " + longWord + " end"};
    for (const std::string& text : cases) {
        report::SheetInput input = SheetOf(kTwoDies);
        // The checks' own warnings are replaced, as their lines would otherwise be collected and
        // joined with this one.
        input.checks.warnings = {text};
        const Drawing drawing = report::LayOutCalculationSheet(input);
        std::vector<std::string> lines;
        for (const Page& page : drawing.pages) {
            for (const TextRun& run : page.texts) {
                // A warning's first line begins with a bullet and a blank, its further lines with
                // three blanks. The bullet takes several bytes in UTF-8, so the length to cut is
                // asked of the string and not written as 2.
                if (run.text.rfind("• ", 0) == 0 || run.text.rfind("   ", 0) == 0) {
                    lines.push_back(
                        run.text.substr(run.text[0] == ' ' ? 3 : std::string("• ").size()));
                }
            }
        }
        ASSERT_GE(lines.size(), 2u) << "the warning is wrapped";
        std::string joined;
        for (const std::string& line : lines) {
            // The limit is counted in bytes, which equals characters as these warnings are plain
            // ASCII. The word of 130 letters may exceed it, but only when it has the line to
            // itself.
            EXPECT_TRUE(line.size() <= 120 || line == longWord) << line;
            // A break swallows one blank, and putting one back between lines must give the
            // original. A word cut in two would come back with a blank inside it, and a doubled or
            // lost word would show as well.
            joined += (joined.empty() ? "" : " ") + line;
        }
        EXPECT_EQ(joined, text);
    }
}

}  // namespace

namespace {

// The clause beside an equation that begins with the text given; "(no equation)" without one.
std::string ClauseOf(const Drawing& drawing, const std::string& start) {
    for (const Page& page : drawing.pages) {
        for (const TextRun& run : page.texts) {
            // Unlike the lookup by label, the beginning is enough here and all pages are searched,
            // because equations may have moved to a later sheet. An equation without a text to its
            // right gives "".
            if (run.text.rfind(start, 0) == 0) {
                for (const TextRun& other : page.texts) {
                    if (other.at.y == run.at.y && other.at.x > run.at.x) {
                        return other.text;
                    }
                }
                return "";
            }
        }
    }
    return "(no equation)";
}

TEST(CalculationSheet, EquationsCarryTheirValuesAndClauses) {
    conductor::Settings copper;
    copper.measured = conductor::MeasuredResistance{0.19, 30};
    // Copied after the measurement was set, so both materials are corrected from the same 0.19 at
    // 30 °C and differ in their constants alone.
    conductor::Settings aluminium = copper;
    aluminium.material = conductor::Material::Aluminium;
    // Copper gives 17.241 × 1.02 / 96.070 = 0.18305 and aluminium 28.264 × 1.02 / 96.070 =
    // 0.30009. The measured 0.19 is brought to 20 °C with 254.5 / 264.5 = 0.96219 for copper,
    // giving 0.18282, and with 248 / 258 = 0.96124 for aluminium, giving 0.18264.
    const struct {
        conductor::Settings settings;
        const char* resistance;
        const char* resistivityClause;
        const char* correction;
    } cases[] = {
        {copper, "R20 = ρ20 · k / A = 17.241 Ω·mm²/km × 1.02 / 96.070 mm² = 0.18305 Ω/km",
         "ρ20 IEC 60028", "R20 = R_t · 254.5 / (234.5 + t) = 0.19 × 0.96219 = 0.18282 Ω/km"},
        {aluminium, "R20 = ρ20 · k / A = 28.264 Ω·mm²/km × 1.02 / 96.070 mm² = 0.30009 Ω/km",
         "ρ20 IEC 60889", "R20 = R_t · 248 / (228 + t) = 0.19 × 0.96124 = 0.18264 Ω/km"},
    };
    for (const auto& test : cases) {
        const Drawing drawing = report::LayOutCalculationSheet(SheetOf(kTwoDies, test.settings));
        // The equation is looked up by its full text with the numbers in it, so a wrong digit
        // appears here as "(no equation)" and not as a wrong clause.
        EXPECT_EQ(ClauseOf(drawing, test.resistance), test.resistivityClause);
        EXPECT_EQ(ClauseOf(drawing, test.correction), "IEC 60228 Annex B");
        EXPECT_EQ(ClauseOf(drawing, "Margin = (R20,max − R20) / R20,max × 100"),
                  "IEC 60228 Table 2");
    }
}

}  // namespace
