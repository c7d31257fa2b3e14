#pragma once
// Paints a page of a drawing with a QPainter: onto a widget, and later a PDF file or a printer.

#include <QPainter>
#include <QRectF>

#include "core/drawing.h"

namespace qt_host {

// The page scaled to fit the target, keeping its proportions, centred in it.
void PaintPage(QPainter& painter, const core::drawing::Page& page, const QRectF& target);

}  // namespace qt_host
