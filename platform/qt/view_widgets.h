#pragma once
// The widgets of the controls laid out in rows and columns: choice lists, tables, drawing
// areas and boxes. Display only; ControlInput feeds the user's choices back.

#include <QWidget>

#include "platform/toolkit/view_controls.h"

namespace qt_host {

// A new widget for a control of these kinds; null for another kind.
QWidget* NewViewWidget(const toolkit::Control& control, QWidget* parent);
// Shows the items, rows or drawing (Content) or the choice (Chosen).
void ShowViewAspect(const toolkit::Control& control, QWidget& widget, toolkit::Aspect aspect);
// Whether the control's widget is placed by a box's layout rather than at its bounds.
bool InBoxLayout(const toolkit::Control& control);
// Puts the widget into the layout of its box, or of its window for a box on the window.
void PlaceInLayout(const toolkit::Control& control, QWidget& widget, QWidget& parent);

}  // namespace qt_host
