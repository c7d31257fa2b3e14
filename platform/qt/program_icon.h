#pragma once
// The program's icon for its windows and the task bar.

#include <QIcon>
#include <QString>

namespace qt_host {

// The icon theme's icon of the desktop entry id, or the one compiled into the program when no
// theme has it (a build that is not installed).
QIcon ProgramIcon(const QString& id);

}  // namespace qt_host
