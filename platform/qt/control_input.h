#pragma once
// Raw input from Qt into the model: keys, mouse presses and releases, focus, typing. The
// model decides what they do; Qt handles what the model leaves (typing, caret, selection).

#include <QObject>
#include <QPoint>

#include "platform/toolkit/form.h"

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace qt_host {

// Feeds a key press or release to the form; true when the model used it, so that Qt must
// not see it. Auto-repeated releases are left to Qt: holding a key gives one release.
bool FeedKey(toolkit::Form& form, const QKeyEvent& event);

// The event filter of one control's widget (and of a memo's viewport, which takes its
// mouse input).
class ControlInput : public QObject {
  public:
    // While `applying` is set the host is showing model state, and the widget's own change
    // notifications are not input.
    ControlInput(toolkit::Control& control, QWidget& widget, const bool& applying);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool Mouse(QWidget& surface, QMouseEvent& event);
    void ShowPressed(bool down, QPoint point);
    bool IsEdit() const;

    toolkit::Control& control_;
    QWidget& widget_;
    QWidget* mouseSurface_;
    const bool& applying_;
};

}  // namespace qt_host
