#pragma once
// The widget of a spin button: an up arrow above a down arrow, each half drawn as a button.
// It only draws (with a focus frame while it has the focus); presses and keys reach the model
// through the control's input filter.

#include <QWidget>

namespace qt_host {

class SpinWidget : public QWidget {
  public:
    explicit SpinWidget(QWidget* parent);
    // Shows the half under the point pressed, or neither.
    void ShowPressed(QPoint point);
    void ShowReleased();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    enum class Half { None, Up, Down };
    void DrawHalf(QPainter& painter, const QRect& area, Half half) const;

    Half pressed_ = Half::None;
};

}  // namespace qt_host
