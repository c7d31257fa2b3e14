/*
 * Works out which sections fit between the title block and the sign-off boxes of the first page,
 * sends the rest to later pages, and paints both as texts and lines measured in millimetres, with
 * y growing down the page. HeightOf predicts what DrawSection will use, and the choice of moved
 * sections rests on that prediction, so the two must change together. Later pages are filled
 * before the first, since the first may have to name the sheet of the warnings; title blocks come
 * last, once the number of sheets is known.
 */
#include "report/calculation_sheet.h"

#include <algorithm>
#include <numeric>

#include "core/text_encoding.h"
#include "report/sheet_cross_sections.h"
#include "report/sheet_sections.h"

namespace report {

namespace {

using core::drawing::Colour;
using core::drawing::Line;
using core::drawing::Page;
using core::drawing::Point;

// Body text of 2.5 mm is 7.1 pt, the smallest the sheet uses.
constexpr double kText_mm = 2.5;
constexpr double kHeading_mm = 3.2;
constexpr double kRow_mm = 3.0;
constexpr double kHeadingRow_mm = 4.4;
constexpr double kSectionGap_mm = 1.0;
constexpr double kMargin_mm = 12;
constexpr double kTitleBlock_mm = 21;
constexpr double kSignOff_mm = 18;
constexpr double kCrossSection_mm = 25;    // the drawings and their labels
constexpr double kSignedElsewhere_mm = 5;  // the line of a later sheet that names sheet 1
constexpr double kClauseColumn_mm = 150;
constexpr Colour kInk{0, 0, 0};
constexpr Colour kRule{110, 110, 110};

struct PaperSize {
    double width_mm, height_mm;
};

PaperSize SizeOf(Paper paper) {
    return paper == Paper::Letter ? PaperSize{215.9, 279.4} : PaperSize{210, 297};
}

double Right(const Page& page) {
    return page.width_mm - kMargin_mm;
}

void Text(Page& page, double x, double y, std::string text, double height = kText_mm,
          bool bold = false) {
    page.texts.push_back({{x, y}, std::move(text), height, kInk, bold});
}

void Rule(Page& page, Point from, Point to, double width = 0.2, Colour colour = kRule) {
    page.lines.push_back(Line{from, to, width, colour});
}

void Box(Page& page, double left, double top, double right, double bottom) {
    Rule(page, {left, top}, {right, top}, 0.3, kInk);
    Rule(page, {right, top}, {right, bottom}, 0.3, kInk);
    Rule(page, {right, bottom}, {left, bottom}, 0.3, kInk);
    Rule(page, {left, bottom}, {left, top}, 0.3, kInk);
}

// A labelled cell of the title block; an empty value leaves the box empty for a pen.
void Cell(Page& page, double left, double right, double top, const std::string& label,
          const std::string& value) {
    Box(page, left, top, right, top + 9);
    Text(page, left + 1.5, top + 3.3, label);
    Text(page, left + 1.5, top + 7.5, value, 3);
}

void DrawTitleBlock(Page& page, const SheetInput& input, int sheet, int sheets) {
    const double left = kMargin_mm;
    const double right = Right(page);
    const double top = kMargin_mm;
    Box(page, left, top, right, top + kTitleBlock_mm);
    Text(page, left + 2, top + 5, "Compacting Ratio " + input.version + " · Calculation sheet", 4,
         true);
    Text(page, left + 2, top + 10.3, "Title: " + core::Windows1252ToUtf8(input.title), 3.5);
    // The cells are 9 mm high and share their bottom line with the block: on A4 the block runs
    // from 12 to 33 mm and the cells start at 24, each 46.5 mm wide.
    const double cells = top + kTitleBlock_mm - 9;
    const double width = (right - left) / 4;
    Cell(page, left, left + width, cells, "Calculation no.", input.details.calc_no);
    Cell(page, left + width, left + 2 * width, cells, "Revision", input.details.revision);
    Cell(page, left + 2 * width, left + 3 * width, cells, "Date", input.date);
    Cell(page, left + 3 * width, right, cells, "Sheet",
         "Sheet " + std::to_string(sheet) + " of " + std::to_string(sheets));
}

void DrawSignOff(Page& page, const SheetInput& input) {
    const double left = kMargin_mm;
    const double top = page.height_mm - kMargin_mm - kSignOff_mm;
    const double width = (Right(page) - left) / 3;
    const std::string names[] = {input.details.prepared, input.details.checked, ""};
    const char* roles[] = {"Prepared", "Checked", "Approved"};
    for (int box = 0; box < 3; ++box) {
        const double x = left + box * width;
        Box(page, x, top, x + width, top + kSignOff_mm);
        Text(page, x + 2, top + 4, roles[box], kHeading_mm, true);
        Text(page, x + 2, top + 8.5, "Name: " + names[box]);
        Text(page, x + 2, top + 12.5, std::string("Date: ") + (box == 0 ? input.date : ""));
        Text(page, x + 2, top + 16.5, "Signature:");
    }
}

// Must equal what DrawRows answers for the whole section, or sections would run into the sign-off
// boxes or be moved needlessly. Ten rows take 4.4 + 30 + 1 = 35.4 mm; the cross sections take a
// fixed 30.4 mm whatever rows they hold.
double HeightOf(const SheetSection& section) {
    if (section.role == SectionRole::CrossSections) {
        return kHeadingRow_mm + kCrossSection_mm + kSectionGap_mm;
    }
    return kHeadingRow_mm + kRow_mm * static_cast<double>(section.rows.size()) + kSectionGap_mm;
}

// Later sheets name the sheet that carries the sign-off boxes.
void DrawSignedElsewhere(Page& page) {
    Text(page, kMargin_mm, page.height_mm - kMargin_mm - 1, "Signed on sheet 1");
}

// The rule runs below the heading's descenders and above the next row's capitals.
void DrawHeading(Page& page, double top, const std::string& heading) {
    Text(page, kMargin_mm, top + kHeading_mm + 0.3, heading, kHeading_mm, true);
    Rule(page, {kMargin_mm, top + kHeadingRow_mm - 0.05},
         {Right(page), top + kHeadingRow_mm - 0.05}, 0.25, kInk);
}

// Rows [first, end) of the section from the top given; answers the height used.
double DrawRows(Page& page, const SheetSection& section, std::size_t first, std::size_t end,
                double top, bool continued) {
    DrawHeading(page, top, section.heading + (continued ? " (continued)" : ""));
    double y = top + kHeadingRow_mm;
    // Row numbers count within the section, not within the piece drawn, so a continued piece that
    // starts past the heads and bold rows is plain throughout.
    const auto bold = static_cast<std::size_t>(section.headerRows + section.boldRows);
    for (std::size_t row = first; row < end; ++row) {
        const std::vector<std::string>& cells = section.rows[row];
        // An entry of columns_mm is the cell's distance from the left margin, not a width; cells
        // beyond the last entry are not drawn.
        for (std::size_t cell = 0; cell < cells.size() && cell < section.columns_mm.size();
             ++cell) {
            if (!cells[cell].empty()) {
                Text(page, kMargin_mm + section.columns_mm[cell], y + kText_mm, cells[cell],
                     kText_mm, row < bold);
            }
        }
        y += kRow_mm;
        // Between the heads' descenders and the next row's capitals.
        if (static_cast<int>(row) + 1 == section.headerRows) {
            Rule(page, {kMargin_mm, y + 0.35}, {Right(page), y + 0.35});
        }
    }
    return y - top + kSectionGap_mm;
}

void DrawCrossSectionSection(Page& page, const SheetInput& input, const SheetSection& section,
                             double top) {
    DrawHeading(page, top, section.heading);
    // The half millimetre added at the top is taken off the height, so the space given to the
    // drawings still ends 29.4 mm below the section's top, 1 mm short of HeightOf. The scale is
    // known only from this call, hence the text after it.
    const std::string scale =
        DrawCrossSections(page, input.dies, input.checks, {kMargin_mm, top + kHeadingRow_mm + 0.5},
                          Right(page) - kMargin_mm, kCrossSection_mm - 0.5);
    Text(page, kMargin_mm + kClauseColumn_mm, top + kHeading_mm + 0.3, "scale " + scale);
}

double DrawSection(Page& page, const SheetInput& input, const SheetSection& section, double top) {
    if (section.role == SectionRole::CrossSections) {
        DrawCrossSectionSection(page, input, section, top);
        return HeightOf(section);
    }
    return DrawRows(page, section, 0, section.rows.size(), top, false);
}

// The sections that leave the first page, in the order they leave, until the rest fits.
std::vector<bool> MovedSections(const std::vector<SheetSection>& sections, double room) {
    std::vector<bool> moved(sections.size(), false);
    double height = std::accumulate(
        sections.begin(), sections.end(), 0.0,
        [](double sum, const SheetSection& section) { return sum + HeightOf(section); });
    // The drawings leave only when the tables alone do not fit.
    for (SectionRole role : {SectionRole::Warnings, SectionRole::Equations, SectionRole::References,
                             SectionRole::CrossSections}) {
        // Stops as soon as the rest fits: with 250 mm of sections and 229 mm of room, warnings of
        // 15 mm leave 235, equations of 20 mm leave 215, and the references stay. Sections of
        // other roles are never moved, even if what is left is still too high.
        for (std::size_t index = 0; index < sections.size() && height > room; ++index) {
            if (sections[index].role == role) {
                moved[index] = true;
                height -= HeightOf(sections[index]);
            }
        }
    }
    return moved;
}

Page NewPage(PaperSize size) {
    Page page;
    page.width_mm = size.width_mm;
    page.height_mm = size.height_mm;
    return page;
}

double FirstLine() {
    return kMargin_mm + kTitleBlock_mm + 3;
}

// The moved sections on the pages after the first, split between rows where a page is full;
// answers the sheet, counted from 1, on which each section begins (0 for those not moved).
std::vector<int> FlowOntoLaterPages(std::vector<Page>& pages, const SheetInput& input,
                                    const std::vector<SheetSection>& sections,
                                    const std::vector<bool>& moved, PaperSize size) {
    std::vector<int> sheets(sections.size(), 0);
    // The last 5 mm are kept for the line that names sheet 1, so on A4 the sections stop at 280
    // mm.
    const double bottom = size.height_mm - kMargin_mm - kSignedElsewhere_mm;
    double y = bottom;  // a page is started at the first moved section
    const auto startPage = [&] {
        // Adding a page may move the others in memory, so the code below takes pages.back() afresh
        // rather than holding a reference.
        pages.push_back(NewPage(size));
        y = FirstLine();
    };
    for (std::size_t index = 0; index < sections.size(); ++index) {
        const SheetSection& section = sections[index];
        if (!moved[index]) {
            continue;
        }
        if (section.role == SectionRole::CrossSections) {
            if (y + HeightOf(section) > bottom) {
                startPage();
            }
            // The first page is already in pages, so the size after startPage is the sheet number;
            // the first later page is sheet 2.
            sheets[index] = static_cast<int>(pages.size());
            y += DrawSection(pages.back(), input, section, y);
            continue;
        }
        for (std::size_t row = 0; row < section.rows.size();) {
            const double room = bottom - y - kHeadingRow_mm - kSectionGap_mm;
            // Whole rows only, after the heading and the gap. A new A4 page has 280 - 36 - 5.4 =
            // 238.6 mm, or 79 rows, and Letter has 73, so the retry after startPage makes
            // progress. The lower bound of 0 matters at the start, where y equals bottom and the
            // room is -5.4, since a negative number must not be turned into an unsigned one.
            const auto fitting = static_cast<std::size_t>(std::max(0.0, room / kRow_mm));
            if (fitting == 0) {
                startPage();
                continue;
            }
            if (row == 0) {
                sheets[index] = static_cast<int>(pages.size());
            }
            // A section of 100 rows begun on a new A4 page is split into 79 and 21, the second
            // piece under a heading marked as continued.
            const std::size_t end = std::min(section.rows.size(), row + fitting);
            y += DrawRows(pages.back(), section, row, end, y, row > 0);
            row = end;
        }
    }
    return sheets;
}

// The sheet on which the warnings begin; 0 while they stand on the first.
int WarningsSheet(const std::vector<SheetSection>& sections, const std::vector<int>& sheets) {
    for (std::size_t index = 0; index < sections.size(); ++index) {
        if (sections[index].role == SectionRole::Warnings) {
            return sheets[index];
        }
    }
    return 0;
}

}  // namespace

core::drawing::Drawing LayOutCalculationSheet(const SheetInput& input) {
    const PaperSize size = SizeOf(input.paper);
    std::vector<SheetSection> sections = SheetSections(input);
    // On A4 this is 297 - 12 - 18 - 2 = 265 mm; less the 36 mm at which the first line starts, the
    // sections have 229 mm. On Letter they have 211.4 mm.
    const double bottom = size.height_mm - kMargin_mm - kSignOff_mm - 2;
    const std::vector<bool> moved = MovedSections(sections, bottom - FirstLine());

    // The later sheets first, so that the first can say where the warnings went.
    std::vector<Page> pages{NewPage(size)};
    const std::vector<int> sheets = FlowOntoLaterPages(pages, input, sections, moved, size);
    // A moved section begins on sheet 2 or later, so a value above 1 means that the warnings left
    // the first sheet. The note must be put into sections before the loop below draws them.
    if (const int warnings = WarningsSheet(sections, sheets); warnings > 1) {
        NoteWhereTheWarningsStand(sections, input.checks.warnings.size(), warnings);
    }
    double y = FirstLine();
    for (std::size_t index = 0; index < sections.size(); ++index) {
        if (!moved[index]) {
            y += DrawSection(pages.front(), input, sections[index], y);
        }
    }
    DrawSignOff(pages.front(), input);
    const int count = static_cast<int>(pages.size());
    for (int sheet = 0; sheet < count; ++sheet) {
        DrawTitleBlock(pages[sheet], input, sheet + 1, count);
        if (sheet > 0) {
            DrawSignedElsewhere(pages[sheet]);
        }
    }
    return {std::move(pages)};
}

}  // namespace report
