#pragma once
// The text boundary between the model (Windows-1252 bytes, lines ended by CR LF) and Qt
// (Unicode, lines ended by LF).

#include <QString>
#include <string>
#include <string_view>

#include "core/text_encoding.h"
#include "platform/toolkit/types.h"

namespace qt_host {

QString ToQt(std::string_view text);
// With the characters noted as typed that Windows-1252 cannot hold.
QString ToQt(std::string_view text, const core::ForeignCharacters& foreign);
// A text of a window held in that encoding.
QString ToQt(std::string_view text, toolkit::TextEncoding encoding);
// Characters outside Windows-1252 become "?".
std::string ToModel(const QString& text);
// The same, noting each such character as typed.
core::NotedText ToNotedModel(const QString& text);

// The same for multi-line texts: the model's CR LF is Qt's LF.
QString LinesToQt(std::string_view text);
std::string LinesToModel(const QString& text);

}  // namespace qt_host
