#pragma once
// The open-file dialog of a toolkit::OpenDialog, as a QFileDialog.

#include <QStringList>
#include <string_view>

#include "platform/toolkit/open_dialog.h"

class QWidget;

namespace qt_host {

// "description|pattern|..." as Qt's name filters "description (pattern)"; patterns
// separated by ";" become separated by spaces.
QStringList NameFilters(std::string_view filter);

// Runs the dialog modally over the parent; on true the dialog's FileName (and FilterIndex)
// hold the choice. The initial folder and the file chosen are named as on disk.
bool RunOpenFileDialog(toolkit::OpenDialog& dialog, QWidget* parent);

}  // namespace qt_host
