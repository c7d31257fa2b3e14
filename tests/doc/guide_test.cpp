// The user guide as the build made it: its PDF holds every chapter and every keyboard shortcut
// of the program's table, a bookmark per chapter and every picture whole within its margins, its
// fonts are embedded, its HTML carries its pictures within, and each picture is its window as
// the program draws it; so is each screenshot that the metainfo names.

#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/qt/qt_host.h"
#include "tests/support/test_support.h"
#include "ui/conductor/planner_dialog.h"
#include "ui/shortcuts.h"

namespace {

const std::string kSource = CR_GUIDE_SOURCE;
const std::string kPictures = CR_GUIDE_PICTURES;
const std::string kPdf = CR_GUIDE_FOLDER "/user-guide.pdf";
const std::string kHtml = CR_GUIDE_FOLDER "/user-guide.html";
const std::string kMetainfo = CR_METAINFO;
// The page of the PDF in millimetres: A4 with margins of 20 mm at the sides.
constexpr double kPageWidth = 210, kPageHeight = 297, kSideMargin = 20;
constexpr double kTextWidth = kPageWidth - 2 * kSideMargin;

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// What a command writes on standard output.
std::string Output(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t read = 0;
        while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            output.append(buffer, read);
        }
        EXPECT_EQ(pclose(pipe), 0) << command;
    }
    return output;
}

std::string PdfText(const std::string& options) {
    return Output("pdftotext " + options + " '" + kPdf + "' -");
}

// The rows of the table that a poppler tool prints about the PDF, below its heading and rule.
std::vector<std::string> TableRows(const std::string& tool) {
    std::istringstream table(Output(tool + " '" + kPdf + "'"));
    std::vector<std::string> rows;
    int line = 0;
    for (std::string row; std::getline(table, row); ++line) {
        if (line >= 2) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Every run of blanks and line breaks as one blank.
std::string Flattened(const std::string& text) {
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

// The titles of the guide's chapters, as the Markdown names them.
std::vector<std::string> ChapterTitles() {
    std::vector<std::string> titles;
    std::istringstream lines(FileText(kSource));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("# ") || line.starts_with("## ")) {
            titles.push_back(line.substr(line.find(' ') + 1));
        }
    }
    return titles;
}

// What the PDF's outline holds: each bookmark's title and the page (from 1) it opens.
struct Bookmark {
    std::string title;
    int page = 0;
    bool operator==(const Bookmark&) const = default;
};

std::string XmlUnescaped(std::string text) {
    static const std::vector<std::pair<std::string, std::string>> entities = {
        {"&lt;", "<"},   {"&gt;", ">"},  {"&quot;", "\""},
        {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        for (size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + character.size())) {
            text.replace(at, entity.size(), character);
        }
    }
    return text;
}

std::vector<Bookmark> Outline() {
    const std::string xml = Output("pdftohtml -xml -i -stdout -q '" + kPdf + "'");
    const std::regex item(R"re(<item page="(\d+)">([^<]*)</item>)re");
    std::vector<Bookmark> bookmarks;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), item); it != std::sregex_iterator();
         ++it) {
        bookmarks.push_back({XmlUnescaped((*it)[2]), std::stoi((*it)[1])});
    }
    return bookmarks;
}

// The first group of each match of pattern in text, in order.
std::vector<std::string> FirstGroups(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> groups;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        groups.push_back((*it)[1]);
    }
    return groups;
}

// The pictures the guide names, in order.
std::vector<std::string> PictureNames() {
    return FirstGroups(FileText(kSource), std::regex(R"(!\[[^\]]*\]\(pictures/([^)]+)\))"));
}

TEST(UserGuide, ThePdfHoldsEveryChapterTitle) {
    const std::string text = Flattened(PdfText(""));
    const std::vector<std::string> titles = ChapterTitles();
    ASSERT_GE(titles.size(), 10u);
    for (const std::string& title : titles) {
        EXPECT_NE(text.find(title), std::string::npos) << title;
    }
}

TEST(UserGuide, ThePdfHasABookmarkForEachChapterThatOpensItsPage) {
    const std::vector<Bookmark> outline = Outline();
    // The chapters follow the guide's own title.
    const std::vector<std::string> chapters = ChapterTitles();
    ASSERT_EQ(outline.size() + 1, chapters.size());
    for (size_t index = 0; index < outline.size(); ++index) {
        const Bookmark& bookmark = outline[index];
        EXPECT_EQ(bookmark.title, chapters[index + 1]);
        const std::string page = std::to_string(bookmark.page);
        EXPECT_NE(Flattened(PdfText("-f " + page + " -l " + page)).find(bookmark.title),
                  std::string::npos)
            << bookmark.title << " is not on page " << page;
    }
}

// Each picture as pdftohtml places it on its page, in points: it stands whole within the text
// column, and the widest, wider than the text, is narrowed to just that width.
TEST(UserGuide, EveryPictureOfThePdfStandsWholeWithinTheTextColumn) {
    testing_support::TemporaryFolder folder;
    Output("pdftohtml -xml -q -zoom 1 '" + kPdf + "' '" + folder.Path() + "guide'");
    const std::string xml = FileText(folder.Path() + "guide.xml");
    const std::regex picture(
        R"re(<image top="(-?\d+)" left="(-?\d+)" width="(\d+)" height="(\d+)")re");
    const double points = 72 / 25.4;
    size_t pictures = 0;
    int widest = 0;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), picture);
         it != std::sregex_iterator(); ++it) {
        const int top = std::stoi((*it)[1]), left = std::stoi((*it)[2]);
        const int width = std::stoi((*it)[3]), height = std::stoi((*it)[4]);
        SCOPED_TRACE(it->str());
        EXPECT_GE(left, kSideMargin * points - 1);
        EXPECT_LE(left + width, (kPageWidth - kSideMargin) * points + 1);
        EXPECT_GE(top, 0);
        EXPECT_LE(top + height, kPageHeight * points);
        widest = std::max(widest, width);
        ++pictures;
    }
    EXPECT_EQ(pictures, PictureNames().size());
    EXPECT_GE(widest, kTextWidth * points - 2);
}

// pdfimages gives the dots per inch each picture is drawn at: no picture is enlarged beyond its
// window's own pixels, 96 per inch, which would blur it.
TEST(UserGuide, NoPictureOfThePdfIsEnlarged) {
    const std::vector<std::string> rows = TableRows("pdfimages -list");
    for (const std::string& line : rows) {
        // page, number, type, width, height, colour, components, bits, encoding, interpolation,
        // object, generation, then the dots per inch across, rounded to whole ones.
        std::istringstream cells(line);
        std::string cell;
        for (int skipped = 0; skipped < 12; ++skipped) {
            cells >> cell;
        }
        double dotsPerInch = 0;
        cells >> dotsPerInch;
        EXPECT_GE(dotsPerInch, 95.5) << line;
    }
    EXPECT_EQ(rows.size(), PictureNames().size());
}

// What a user of the checks, the planner and the sheet asks, each with words of its answer as
// the PDF must hold them.
TEST(UserGuide, ThePdfAnswersWhatTheChecksThePlannerAndTheSheetLeaveOpen) {
    const std::string text = Flattened(PdfText(""));
    const std::vector<std::pair<std::string, std::string>> answers = {
        {"what \"may not close\" means",
         "a layer whose coverage is above 95 % may not close in practice"},
        {"which fill gives a wanted diameter", "The last die's bore is the finished diameter"},
        {"the relation of fill and diameter", "f = A / (π·D²/4), and so D = √(4·A / (π·f))"},
        {"what the save question of Use saves", "with its own conductor settings"},
        {"how a planned calculation is described",
         "Planned: <size> <material>, <standard>, <construction>, margin <m> %"},
        {"which sheet fields Use empties",
         "sheet fields (calculation no., Revision, Prepared by and Checked by) start empty"},
        {"that the planner can be stopped", "Cancel or Esc stops the planning"},
        {"that a new Plan stops the last", "Plan again stops the planning under way"},
        {"where the warnings stand", "\"2 warnings: sheet 2\""},
    };
    for (const auto& [question, answer] : answers) {
        EXPECT_NE(text.find(answer), std::string::npos) << question << ": " << answer;
    }
}

// Each line of the table, its keys, windows and effect in that order on one line of the page.
TEST(UserGuide, ThePdfListsEveryKeyboardShortcutOfTheProgram) {
    std::istringstream page(PdfText("-layout"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(page, line);) {
        lines.push_back(Flattened(line));
    }
    for (const ui::Shortcut& shortcut : ui::Shortcuts()) {
        const std::string row = std::string(shortcut.keys) + " " + std::string(shortcut.where) +
                                " " + std::string(shortcut.what);
        const bool listed = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(row) != std::string::npos;
        });
        EXPECT_TRUE(listed) << row;
    }
}

TEST(UserGuide, EveryFontOfThePdfIsEmbedded) {
    const std::vector<std::string> rows = TableRows("pdffonts");
    for (const std::string& line : rows) {
        // name, type words, encoding, then "emb sub uni" as yes or no.
        EXPECT_NE(line.find(" yes "), std::string::npos) << line;
        EXPECT_EQ(line.find(" no  no "), std::string::npos) << line;
    }
    EXPECT_FALSE(rows.empty());
}

TEST(UserGuide, TheHtmlIsOneFileWithItsPicturesWithin) {
    const std::string html = FileText(kHtml);
    const std::vector<std::string> names = PictureNames();
    EXPECT_NE(html.find("<title>Compacting Ratio: user guide</title>"), std::string::npos);
    EXPECT_EQ(html.find("src=\"pictures/"), std::string::npos);
    // Each picture as PNG bytes in base64, up to the closing quote, and narrowed with a narrow
    // browser window.
    const std::string embedded =
        "<img style=\"max-width: 100%; height: auto;\" src=\"data:image/png;base64,";
    long pictures = 0;
    for (size_t at = html.find(embedded); at != std::string::npos;
         at = html.find(embedded, at + 1)) {
        const size_t data = at + embedded.size();
        const size_t end = html.find('"', data);
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(html.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=", data),
                  end);
        ++pictures;
    }
    EXPECT_EQ(pictures, static_cast<long>(names.size()));
    for (const std::string& title : ChapterTitles()) {
        EXPECT_NE(html.find(title), std::string::npos) << title;
    }
}

// The client size of the window each picture shows, as the desktop host lays it out on the
// platform the pictures are made on, with the calculation and the message of the pictures.
std::map<std::string, toolkit::Size> WindowSizes() {
    testing_support::TemporaryFolder folder;
    testing_support::FakeSystem system;
    qt_host::QtHost host(qt_host::WindowBuilding::WhenFirstNeeded, std::string("offscreen"));
    app::Program program(host, system, folder.Path() + "Quorvanta/");
    std::map<std::string, toolkit::Size> sizes;
    const auto sizeOf = [](const toolkit::Form& form) {
        return toolkit::Size{form.ClientWidth(), form.ClientHeight()};
    };
    // After the start has applied its die count.
    QTimer::singleShot(400, [&] {
        program.AdjForm().RadioButton2->SetChecked(true);
        sizes["calculation.png"] = sizeOf(program.Compact1());
        sizes["panel.png"] = sizeOf(program.AdjForm());
        sizes["calculation-changed.png"] = sizeOf(program.AskChangesForm());
        sizes["file-already-exists.png"] = sizeOf(program.AskChangesForm());
        sizes["file-name-dialog.png"] = sizeOf(program.SaveAsForm());
        sizes["title-dialog.png"] = sizeOf(program.TitleForm());
        sizes["error-log.png"] = sizeOf(program.LogForm());
        sizes["viewer-choice.png"] = sizeOf(program.BitmapOpenSelectForm());
        ui::ShowConductorChecks(program.Context());
        sizes["conductor-checks.png"] = sizeOf(*program.ConductorChecks());
        sizes["planner-dialog.png"] =
            sizeOf(ui::TPlannerDialog(program.Context(), conductor::Settings{}));
        // The error dialog fits its message, which it has once it shows.
        QTimer::singleShot(0, [&] {
            sizes["error-dialog.png"] = sizeOf(program.ErrorDialog());
            program.ErrorDialog().Close();
        });
        const std::string notACalculation = program.Values().BaseFolder + "Notes.CRC";
        testing_support::WriteFileBytes(notACalculation, "not a calculation\r\n");
        program.AdjForm().OpenCalculationFile(notACalculation);
        program.Application().Terminate();
    });
    program.Run();
    return sizes;
}

// A picture that the build drew: the client area of its window, at the window's size, with more
// than two colours.
void ExpectPictureOfItsWindow(const std::string& picture,
                              const std::map<std::string, toolkit::Size>& sizes) {
    SCOPED_TRACE(picture);
    const QImage image(QString::fromStdString(kPictures + "/" + picture));
    ASSERT_FALSE(image.isNull()) << "missing";
    ASSERT_TRUE(sizes.contains(picture)) << "a picture of no window known here";
    EXPECT_EQ(image.width(), sizes.at(picture).width);
    EXPECT_EQ(image.height(), sizes.at(picture).height);
    std::set<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() <= 2; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    EXPECT_GT(colours.size(), 2u) << "blank";
}

TEST(GuidePictures, EveryPictureIsItsWindowAndNotBlank) {
    const std::map<std::string, toolkit::Size> sizes = WindowSizes();
    const std::vector<std::string> names = PictureNames();
    EXPECT_GE(names.size(), 9u);
    for (const std::string& picture : names) {
        ExpectPictureOfItsWindow(picture, sizes);
    }
}

// The install takes the screenshots from the guide's pictures under the file names of their web
// addresses in the metainfo: the calculation window, the checks window and the planner.
TEST(GuidePictures, EveryScreenshotOfTheMetainfoIsAPictureOfItsWindow) {
    const std::vector<std::string> screenshots = FirstGroups(
        FileText(kMetainfo), std::regex(R"re(<image[^>]*>https://[^<]*/([^/<]+)</image>)re"));
    EXPECT_EQ(screenshots, (std::vector<std::string>{"calculation.png", "conductor-checks.png",
                                                     "planner-dialog.png"}));
    const std::map<std::string, toolkit::Size> sizes = WindowSizes();
    for (const std::string& screenshot : screenshots) {
        ExpectPictureOfItsWindow(screenshot, sizes);
    }
}

}  // namespace
