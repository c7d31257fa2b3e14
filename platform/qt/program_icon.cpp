#include "platform/qt/program_icon.h"

#include <QtGlobal>

// Outside any namespace, as Qt's resource initialisation needs it.
static void LinkIconResources() {
    Q_INIT_RESOURCE(program_icon);
}

namespace qt_host {

QIcon ProgramIcon(const QString& id) {
    LinkIconResources();
    QIcon compiledIn;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        compiledIn.addFile(QStringLiteral(":/icons/%1-%2.png").arg(id).arg(size),
                           QSize(size, size));
    }
    return QIcon::fromTheme(id, compiledIn);
}

}  // namespace qt_host
