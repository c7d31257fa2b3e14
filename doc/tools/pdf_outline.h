#pragma once
// Bookmarks (the PDF's outline) for a PDF that a writer without an outline made: QPdfWriter
// has none, so the guide's PDF is read back with qpdf and written again with its outline.

#include <string>
#include <vector>

namespace guide {

// One chapter: its title, the page it starts on (0 for the first) and the top of its heading
// in PDF points from the page's bottom edge.
struct Bookmark {
    std::string title;
    int page = 0;
    double top = 0;
};

// Writes the PDF given as bytes to path, with one top-level bookmark per entry in order, and
// the outline shown when a viewer opens it. Throws std::exception on a damaged PDF, a page
// out of range or a file that cannot be written.
void WritePdfWithOutline(const std::string& pdf, const std::vector<Bookmark>& bookmarks,
                         const std::string& path);

}  // namespace guide
