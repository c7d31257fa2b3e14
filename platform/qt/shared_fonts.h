#pragma once
// The program's fonts as Qt fonts, made once for each face and size and shared by every widget
// and measurement that uses them: a font engine is looked up once, not once per widget.

#include <QFont>
#include <QFontMetrics>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/toolkit/types.h"

namespace qt_host {

class SharedFonts {
  public:
    SharedFonts();
    ~SharedFonts();
    SharedFonts(const SharedFonts&) = delete;
    SharedFonts& operator=(const SharedFonts&) = delete;

    // The Qt font of a model font; its colour is not part of it.
    const QFont& FontOf(const toolkit::Font& font);
    int TextWidth(const toolkit::Font& font, std::string_view text);
    // Ascent and descent each rounded up, as the desktop the layouts were drawn for measures a
    // line: an 11-pixel sans-serif line is 13 pixels high, so its edit field is 21.
    int LineHeight(const toolkit::Font& font);

  private:
    struct Entry;
    Entry& EntryOf(const toolkit::Font& font);

    // A program uses a handful of fonts: a short list is the quickest to search.
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace qt_host
