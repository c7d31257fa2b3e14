/*
 * Draws a page in its own millimetres and leaves the conversion to target units to the painter's
 * transform. Fills go down first, then circles, lines and text, so a later kind covers an earlier
 * one. Each shape sets the pen and brush it needs, and the caller's painter state is put back at
 * the end.
 */
#include "platform/qt/drawing_painter.h"

#include <QFont>
#include <QPolygonF>
#include <algorithm>

namespace qt_host {

namespace {

QColor ToQColor(const core::drawing::Colour& colour) {
    return {colour.red, colour.green, colour.blue};
}

QPointF ToQPoint(const core::drawing::Point& point) {
    return {point.x, point.y};
}

QPen PenOf(const core::drawing::Colour& colour, double width) {
    QPen pen(ToQColor(colour));
    // The width is in page units and grows with the page; zero gives Qt's cosmetic pen, one pixel
    // wide at any scale.
    pen.setWidthF(width);
    return pen;
}

}  // namespace

void PaintPage(QPainter& painter, const core::drawing::Page& page, const QRectF& target) {
    if (page.width_mm <= 0 || page.height_mm <= 0) {
        return;
    }
    // The smaller ratio fits both ways: a 200 by 100 page in a 400 by 400 target gets min(2, 4) =
    // 2 and covers 400 by 200.
    const double scale = std::min(target.width() / page.width_mm, target.height() / page.height_mm);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Moved before scaling, so the offset is in target units.
    painter.translate(target.center().x() - page.width_mm * scale / 2,
                      target.center().y() - page.height_mm * scale / 2);
    painter.scale(scale, scale);
    for (const core::drawing::Fill& fill : page.fills) {
        QPolygonF corners;
        for (const core::drawing::Point& corner : fill.corners) {
            corners << ToQPoint(corner);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(fill.colour));
        painter.drawPolygon(corners);
    }
    for (const core::drawing::Circle& circle : page.circles) {
        painter.setPen(circle.outline ? PenOf(*circle.outline, circle.outline_width_mm)
                                      : QPen(Qt::NoPen));
        painter.setBrush(circle.fill ? QBrush(ToQColor(*circle.fill)) : QBrush(Qt::NoBrush));
        painter.drawEllipse(ToQPoint(circle.centre), circle.radius_mm, circle.radius_mm);
    }
    for (const core::drawing::Line& line : page.lines) {
        painter.setPen(PenOf(line.colour, line.width_mm));
        painter.drawLine(ToQPoint(line.from), ToQPoint(line.to));
    }
    for (const core::drawing::TextRun& run : page.texts) {
        QFont font = painter.font();
        // Qt refuses pixel sizes below 1; the cast drops fractions, so a height of 0.35 gives 3.
        font.setPixelSize(std::max(1, static_cast<int>(run.height_mm * 10)));
        font.setBold(run.bold);
        painter.save();
        // Text is set at ten times the size and drawn at a tenth, so small sizes keep their form.
        painter.translate(ToQPoint(run.at));
        painter.scale(0.1, 0.1);
        painter.setFont(font);
        painter.setPen(ToQColor(run.colour));
        painter.drawText(QPointF(0, 0), QString::fromStdString(run.text));
        painter.restore();
    }
    painter.restore();
}

}  // namespace qt_host
