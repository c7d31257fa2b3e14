#pragma once
// The top-level window of a form: client size, position, caption, title-bar buttons and
// background from the model; close requests, activation, presses on its own surface and
// keys while no control has the focus go to the model.

#include <QPointer>
#include <QWidget>
#include <optional>

#include "platform/toolkit/form.h"
#include "platform/toolkit/host.h"

namespace qt_host {

class KeyInput;

class FormWindow : public QWidget {
  public:
    // The window holds a font and its colour, the one that most of its controls show, for
    // every control placed on it that shows them.
    FormWindow(toolkit::Form& form, KeyInput& keys, const toolkit::Font& controlFont,
               const QFont& qtControlFont);
    toolkit::Form& Form() const { return form_; }
    const toolkit::Font& ControlFont() const { return controlFont_; }

    // Shows the caption, the geometry or the visibility (with the form's modality, title-bar
    // buttons and background) of the form.
    void ShowAspect(toolkit::Aspect aspect);
    // The form's background colour, a plain field that is read when it is shown or drawn, and
    // the default colour of text.
    void ShowBackground();
    // The window of the form's owner (null for none): this one becomes a dialog of it, which
    // the window manager keeps above it, minimises with it and leaves off the task bar.
    void ShowOwner(QWidget* owner);

  protected:
    bool event(QEvent* event) override;
    // The model moves the focus: Qt's focus chain (Tab, a focused widget hidden) moves none.
    bool focusNextPrevChild(bool) override { return true; }
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void ShowVisible();
    // Makes the window transient for its owner's; the window system reads this when the
    // window is mapped.
    void ShowTransientParent();
    // Tells the model the frame the window system draws, when it is new.
    void ReportFrame();
    // Tells the model where the window stands when the user or the window manager moved it.
    void ReportPlace();
    void ReportSize();
    Qt::WindowFlags Flags() const;

    toolkit::Form& form_;
    KeyInput& keys_;
    const toolkit::Font controlFont_;
    // Whether the last press was on the window's own surface, so that its release is the
    // window's (releases in controls come up here too when the control leaves them to Qt).
    bool pressedOnSurface_ = false;
    std::optional<toolkit::Frame> reportedFrame_;
    QPointer<QWidget> owner_;
};

}  // namespace qt_host
