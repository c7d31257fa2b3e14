#pragma once
// The model's fonts on this machine: Windows typefaces mapped onto installed
// metric-compatible ones, sized in pixels.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <string>

#include "platform/toolkit/types.h"

namespace qt_host {

// The installed family that stands in for a typeface; unknown names are kept.
QString FontFamily(const std::string& typeface);
QFont ToQtFont(const toolkit::Font& font);
QColor ToQtColour(toolkit::Colour colour);
// The colour of text of every kind (window, field and button text) while enabled.
void SetTextColour(QPalette& palette, const QColor& colour);

}  // namespace qt_host
