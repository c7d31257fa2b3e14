/*
 * Turns the model's fonts and colours into Qt's. A typeface is looked up in a small fixed table
 * that gives both the family to ask for and the style hint; a name outside it passes through as it
 * is and gets no hint. Nothing here checks that a family is installed, as Qt's font matching
 * settles that later.
 */
#include "platform/qt/font_mapping.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/qt/qt_text.h"

namespace qt_host {

namespace {

struct Substitute {
    std::string_view typeface;
    const char* family;
    QFont::StyleHint hint;
};

constexpr std::array<Substitute, 4> kSubstitutes{{
    {"MS Sans Serif", "Liberation Sans", QFont::SansSerif},
    {"Arial", "Liberation Sans", QFont::SansSerif},
    {"Arial Narrow", "Liberation Sans Narrow", QFont::SansSerif},
    {"Courier New", "Liberation Mono", QFont::TypeWriter},
}};

const Substitute* SubstituteFor(const std::string& typeface) {
    for (const Substitute& substitute : kSubstitutes) {
        if (substitute.typeface == typeface) {
            return &substitute;
        }
    }
    return nullptr;
}

}  // namespace

QString FontFamily(const std::string& typeface) {
    const Substitute* substitute = SubstituteFor(typeface);
    return substitute ? QString::fromLatin1(substitute->family) : ToQt(typeface);
}

QFont ToQtFont(const toolkit::Font& font) {
    QFont result(FontFamily(font.name));
    if (const Substitute* substitute = SubstituteFor(font.name)) {
        // Should the family be missing, fall back on one of the same kind.
        result.setStyleHint(substitute->hint);
    }
    // Qt takes only pixel sizes above zero, so a height of 0 or less becomes 1.
    result.setPixelSize(std::max(1, font.height));
    result.setBold(font.bold);
    return result;
}

QColor ToQtColour(toolkit::Colour colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

void SetTextColour(QPalette& palette, const QColor& colour) {
    // The disabled group is left out, so its colours stay as the caller's palette had them.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(group, role, colour);
        }
    }
}

}  // namespace qt_host
