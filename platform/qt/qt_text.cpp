/*
 * Converts between the model's bytes and QString by way of UTF-8, the form that core's conversions
 * and Qt share. The multi-line pair adds the exchange of line ends to the plain conversions.
 */
#include "platform/qt/qt_text.h"

#include "core/text_encoding.h"

namespace qt_host {

QString ToQt(std::string_view text) {
    const std::string utf8 = core::Windows1252ToUtf8(text);
    // The size is passed along, so a zero byte does not end the text.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString ToQt(std::string_view text, const core::ForeignCharacters& foreign) {
    const std::string utf8 = core::Windows1252ToUtf8(text, foreign);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString ToQt(std::string_view text, toolkit::TextEncoding encoding) {
    if (encoding == toolkit::TextEncoding::Utf8) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    return ToQt(text);
}

std::string ToModel(const QString& text) {
    return ToNotedModel(text).text;
}

core::NotedText ToNotedModel(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return core::Utf8ToWindows1252Noting(std::string_view(utf8.constData(), utf8.size()));
}

QString LinesToQt(std::string_view text) {
    QString lines = ToQt(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return lines;
}

std::string LinesToModel(const QString& text) {
    QString lines = text;
    // Expects lines ended by LF alone: a CR already before the LF would be doubled.
    lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return ToModel(lines);
}

}  // namespace qt_host
