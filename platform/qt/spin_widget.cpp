/*
 * Paints an up and a down button, one above the other, in the current style. ShowPressed and
 * ShowReleased only record the pressed half and ask for a repaint, and paintEvent draws from that
 * record.
 */
#include "platform/qt/spin_widget.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace qt_host {

SpinWidget::SpinWidget(QWidget* parent) : QWidget(parent) {}

void SpinWidget::ShowPressed(QPoint point) {
    // Splits at the same row as paintEvent: at a height of 21, rows 0 to 9 are up and 10 to 20
    // down, so the lower half gets the odd row.
    pressed_ = point.y() < height() / 2 ? Half::Up : Half::Down;
    update();
}

void SpinWidget::ShowReleased() {
    pressed_ = Half::None;
    update();
}

void SpinWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int middle = height() / 2;
    DrawHalf(painter, QRect(0, 0, width(), middle), Half::Up);
    DrawHalf(painter, QRect(0, middle, width(), height() - middle), Half::Down);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// The widget takes no focus of its own accord, so Qt would not redraw it when it gains or
// loses the focus the model gives it.
void SpinWidget::focusInEvent(QFocusEvent*) {
    update();
}

void SpinWidget::focusOutEvent(QFocusEvent*) {
    update();
}

void SpinWidget::DrawHalf(QPainter& painter, const QRect& area, Half half) const {
    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = area;
    // Added to the flags from initFrom, so that the enabled and focus states are kept.
    button.state |= pressed_ == half ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &painter, this);

    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = area.adjusted(2, 1, -2, -1);
    const auto primitive =
        half == Half::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown;
    style()->drawPrimitive(primitive, &arrow, &painter, this);
}

}  // namespace qt_host
