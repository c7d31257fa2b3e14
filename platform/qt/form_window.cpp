#include "platform/qt/form_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/qt/control_input.h"
#include "platform/qt/font_mapping.h"
#include "platform/qt/key_mapping.h"
#include "platform/qt/qt_text.h"
#include "platform/toolkit/application.h"

namespace qt_host {

using toolkit::Aspect;

FormWindow::FormWindow(toolkit::Form& form, KeyInput& keys, const toolkit::Font& controlFont,
                       const QFont& qtControlFont)
    : QWidget(nullptr, Qt::Window), form_(form), keys_(keys), controlFont_(controlFont) {
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setFont(qtControlFont);
    ShowBackground();
}

void FormWindow::ShowAspect(Aspect aspect) {
    switch (aspect) {
        case Aspect::Text:
            setWindowTitle(ToQt(form_.Caption(), form_.Texts));
            setAccessibleName(ToQt(form_.AccessibleName(), form_.Texts));
            break;
        case Aspect::Bounds:
            move(form_.Left(), form_.Top());
            if (form_.Resizable) {
                resize(std::max(0, form_.ClientWidth()), std::max(0, form_.ClientHeight()));
            } else {
                setFixedSize(std::max(0, form_.ClientWidth()), std::max(0, form_.ClientHeight()));
            }
            break;
        case Aspect::Visible:
            ShowVisible();
            break;
        default:
            break;
    }
}

void FormWindow::ShowVisible() {
    if (!form_.Visible()) {
        hide();
        return;
    }
    // The title-bar buttons are plain fields of the form too.
    if (windowFlags() != Flags()) {
        setWindowFlags(Flags());
    }
    setWindowModality(form_.Modal() ? Qt::ApplicationModal : Qt::NonModal);
    ShowBackground();
    ShowTransientParent();
    show();
    raise();
    activateWindow();
}

void FormWindow::ShowBackground() {
    QPalette background = palette();
    background.setColor(QPalette::Window, ToQtColour(form_.Background));
    SetTextColour(background, ToQtColour(controlFont_.colour));
    if (!testAttribute(Qt::WA_SetPalette) || background != palette()) {
        setPalette(background);
    }
}

void FormWindow::ShowOwner(QWidget* owner) {
    owner_ = owner;
    if (isVisible()) {
        ShowTransientParent();
    }
}

void FormWindow::ShowTransientParent() {
    QWindow* parent = nullptr;
    if (owner_) {
        owner_->winId();  // creates the owner's QWindow when it has none yet
        parent = owner_->windowHandle();
    }
    winId();  // and the window's own, so that it has its parent before it is mapped
    windowHandle()->setTransientParent(parent);
}

// A title, the close and minimise boxes the form asks for, and a maximise box for a resizable
// window that is not modal. A window with an owner is a dialog of it.
Qt::WindowFlags FormWindow::Flags() const {
    // On X11 Qt passes the transient parent to the window manager for dialogs only.
    Qt::WindowFlags flags =
        (owner_ ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form_.CloseBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (form_.MinimizeBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (form_.Resizable && !form_.Modal()) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

bool FormWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // Keys reach the window itself when no control has the focus; those that come
            // up from a control were given to the model there already.
            QWidget* focused = focusWidget();
            const bool own = focused == nullptr || focused == this;
            if (own && keys_.Feed(form_, static_cast<QKeyEvent&>(*event))) {
                return true;
            }
            break;
        }
        case QEvent::ShortcutOverride:
            event->accept();  // keys go to the model, as in the controls
            return true;
        case QEvent::WindowActivate:
            ReportFrame();
            form_.App().Activate(form_);
            break;
        case QEvent::Move:
            ReportFrame();
            ReportPlace();
            break;
        case QEvent::Resize:
            ReportSize();
            ReportFrame();
            break;
        case QEvent::Show:
        case QEvent::UpdateRequest:
            // The window manager frames the window once it is mapped; Qt learns the frame
            // then and moves the window by it.
            ReportFrame();
            break;
        case QEvent::LocaleChange:
            // Every window hears of the change; the model hears of it once.
            if (form_.App().MainForm() == &form_) {
                form_.App().SettingsChanged();
            }
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void FormWindow::ReportFrame() {
    const QWindow* window = windowHandle();
    if (!window || !window->isVisible()) {
        return;
    }
    const QMargins margins = window->frameMargins();
    const toolkit::Frame frame{margins.left(), margins.top(), margins.right(), margins.bottom()};
    if (reportedFrame_ != frame) {
        reportedFrame_ = frame;
        form_.App().FrameReported(form_, frame);
    }
}

// A window's position is its frame's, as the model's. A move the model made finds the model
// there already; one before the frame is known may be Qt's own placing of the window.
void FormWindow::ReportPlace() {
    if (!isVisible() || !reportedFrame_) {
        return;
    }
    const QPoint place = pos();
    if (place.x() != form_.Left() || place.y() != form_.Top()) {
        form_.App().WindowMoved(form_, {place.x(), place.y()});
    }
}

// A resizable window's new size is the model's; a fixed one's size is always the model's.
void FormWindow::ReportSize() {
    if (form_.Resizable && isVisible() &&
        (width() != form_.ClientWidth() || height() != form_.ClientHeight())) {
        form_.App().WindowResized(form_, {width(), height()});
    }
}

// The model decides whether the window closes, and hides it if so.
void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    form_.App().CloseRequested(form_);
}

// Presses on controls stay with them, so a press that arrives here is on the window's own
// surface. A double click arrives here as a second press.
void FormWindow::mousePressEvent(QMouseEvent* event) {
    pressedOnSurface_ = true;
    if (const std::optional<toolkit::MouseButton> button = MouseButtonOf(event->button())) {
        const QPoint point = event->position().toPoint();
        form_.App().FormMouseDown(form_, *button, ShiftStateOf(event->modifiers()), point.x(),
                                  point.y());
    }
}

// Qt gives the release to the window that was pressed, wherever the pointer is now.
void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (std::exchange(pressedOnSurface_, false)) {
        FeedMouseRelease(form_, *this, event->position().toPoint(), *event);
    }
}

}  // namespace qt_host
