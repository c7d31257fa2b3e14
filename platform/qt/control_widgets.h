#pragma once
// The widget of each kind of control, and how a control's state shows on it. Display only:
// input goes back to the model through ControlInput.

#include <QWidget>

#include "platform/qt/shared_fonts.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/host.h"

namespace qt_host {

// A new widget for the control, inside the parent (its panel, or the window).
QWidget* CreateControlWidget(const toolkit::Control& control, QWidget* parent);
// Shows one aspect of the control's state; aspects a kind does not have are ignored.
void ShowControlAspect(const toolkit::Control& control, QWidget& widget, toolkit::Aspect aspect,
                       SharedFonts& fonts);
// Shows every aspect, for a widget just created.
void ShowControl(const toolkit::Control& control, QWidget& widget, SharedFonts& fonts);

}  // namespace qt_host
