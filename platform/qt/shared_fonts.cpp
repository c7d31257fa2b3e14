#include "platform/qt/shared_fonts.h"

#include <QFontMetricsF>
#include <cmath>
#include <string>
#include <unordered_map>

#include "platform/qt/font_mapping.h"
#include "platform/qt/qt_text.h"

namespace qt_host {

namespace {
constexpr std::size_t kCachedWidths = 256;
}  // namespace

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
    // Captions come again and again (the same headings for every die): each is shaped once.
    std::unordered_map<std::string, int> widths;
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
    if (text.empty()) {
        return 0;
    }
    Entry& entry = EntryOf(font);
    // Texts set while the program runs (file names, messages) keep coming: the cache stays small.
    if (entry.widths.size() >= kCachedWidths) {
        entry.widths.clear();
    }
    const auto [found, added] = entry.widths.try_emplace(std::string(text), 0);
    if (added) {
        found->second = entry.metrics.horizontalAdvance(ToQt(text));
    }
    return found->second;
}

int SharedFonts::LineHeight(const toolkit::Font& font) {
    return EntryOf(font).lineHeight;
}

}  // namespace qt_host
