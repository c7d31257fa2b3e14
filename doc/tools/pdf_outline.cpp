/*
 * Reads a finished PDF from memory, hangs a flat, doubly linked list of outline items under its
 * catalog and writes the result to a file. Every item is built and linked before the writer is
 * created, so a bad bookmark throws before the output is opened.
 */
#include "pdf_outline.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>

namespace guide {

namespace {

using Object = QPDFObjectHandle;

// A destination that shows the page with the given top at the window's top, zoom unchanged.
Object Destination(const Object& page, double top) {
    return Object::newArray({page, Object::newName("/XYZ"), Object::newNull(),
                             Object::newReal(top, 2), Object::newNull()});
}

}  // namespace

void WritePdfWithOutline(const std::string& pdf, const std::vector<Bookmark>& bookmarks,
                         const std::string& path) {
    QPDF document;
    // The bytes are not copied, so pdf must outlive document; path serves here only as the name in
    // qpdf's error messages.
    document.processMemoryFile(path.c_str(), pdf.data(), pdf.size());
    const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(document).getAllPages();

    Object outline = document.makeIndirectObject(Object::newDictionary());
    outline.replaceKey("/Type", Object::newName("/Outlines"));
    std::vector<Object> items;
    for (const Bookmark& bookmark : bookmarks) {
        // Checked before pages is indexed below. The message counts from 1: index 5 in a five-page
        // PDF reads "page 6 of 5".
        if (bookmark.page < 0 || bookmark.page >= static_cast<int>(pages.size())) {
            throw std::out_of_range("the bookmark \"" + bookmark.title + "\" names page " +
                                    std::to_string(bookmark.page + 1) + " of " +
                                    std::to_string(pages.size()));
        }
        // Indirect, because parent and siblings refer to each other in cycles, which only
        // references can express.
        Object item = document.makeIndirectObject(Object::newDictionary());
        item.replaceKey("/Title", Object::newUnicodeString(bookmark.title));
        item.replaceKey("/Parent", outline);
        item.replaceKey("/Dest", Destination(pages[bookmark.page].getObjectHandle(), bookmark.top));
        if (!items.empty()) {
            item.replaceKey("/Prev", items.back());
            items.back().replaceKey("/Next", item);
        }
        items.push_back(item);
    }
    // Without bookmarks the catalog stays untouched and the unreferenced outline is not written.
    if (!items.empty()) {
        outline.replaceKey("/First", items.front());
        outline.replaceKey("/Last", items.back());
        // A positive count marks the outline as open: three chapters give 3, all visible.
        outline.replaceKey("/Count", Object::newInteger(static_cast<long long>(items.size())));
        Object root = document.getRoot();
        root.replaceKey("/Outlines", outline);
        root.replaceKey("/PageMode", Object::newName("/UseOutlines"));
    }

    QPDFWriter writer(document, path.c_str());
    // The same guide gives the same bytes at every build.
    writer.setDeterministicID(true);
    writer.write();
}

}  // namespace guide
