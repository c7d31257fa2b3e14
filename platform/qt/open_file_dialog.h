#pragma once
// The open-file dialog of a toolkit::OpenDialog, and the save dialog of a toolkit::SaveRequest,
// as QFileDialogs.

#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

#include "platform/toolkit/host.h"
#include "platform/toolkit/open_dialog.h"

class QWidget;

namespace qt_host {

// "description|pattern|..." as Qt's name filters "description (pattern)"; patterns
// separated by ";" become separated by spaces.
QStringList NameFilters(std::string_view filter);

// Runs the dialog modally over the parent; on true the dialog's FileName (and FilterIndex)
// hold the choice. The initial folder and the file chosen are named as on disk.
bool RunOpenFileDialog(toolkit::OpenDialog& dialog, QWidget* parent);

// Runs the desktop's save dialog modally over the parent, in the request's folder with its
// name proposed; the path chosen as named on disk, nothing when cancelled.
std::optional<std::string> RunSaveFileDialog(const toolkit::SaveRequest& request, QWidget* parent);

}  // namespace qt_host
