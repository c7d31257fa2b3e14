#include "platform/qt/shared_fonts.h"

#include <QFontMetricsF>
#include <cmath>

#include "platform/qt/font_mapping.h"
#include "platform/qt/qt_text.h"

namespace qt_host {

struct SharedFonts::Entry {
    explicit Entry(const toolkit::Font& model)
        : name(model.name),
          height(model.height),
          bold(model.bold),
          font(ToQtFont(model)),
          metrics(font),
          lineHeight(LineHeightOf(font)) {}

    static int LineHeightOf(const QFont& font) {
        const QFontMetricsF metrics(font);
        return static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
    }

    bool Holds(const toolkit::Font& model) const {
        return height == model.height && bold == model.bold && name == model.name;
    }

    std::string name;
    int height;
    bool bold;
    QFont font;
    QFontMetrics metrics;
    int lineHeight;
};

SharedFonts::SharedFonts() = default;
SharedFonts::~SharedFonts() = default;

SharedFonts::Entry& SharedFonts::EntryOf(const toolkit::Font& font) {
    for (const std::unique_ptr<Entry>& entry : entries_) {
        if (entry->Holds(font)) {
            return *entry;
        }
    }
    return *entries_.emplace_back(std::make_unique<Entry>(font));
}

const QFont& SharedFonts::FontOf(const toolkit::Font& font) {
    return EntryOf(font).font;
}

int SharedFonts::TextWidth(const toolkit::Font& font, std::string_view text) {
    // An empty caption (a label before its text is set) needs no measuring.
    return text.empty() ? 0 : EntryOf(font).metrics.horizontalAdvance(ToQt(text));
}

int SharedFonts::LineHeight(const toolkit::Font& font) {
    return EntryOf(font).lineHeight;
}

}  // namespace qt_host
