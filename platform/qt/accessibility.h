#pragma once
// What assistive technology reads of the widgets for which Qt has no fitting interface: the
// windows as frames, or as dialogs while modal, so that their titles are announced, and the
// spin button as a spin button with the actions of its two arrows, which go to the model.

namespace qt_host {

// Once, after the QApplication is made.
void InstallAccessibleInterfaces();

}  // namespace qt_host
