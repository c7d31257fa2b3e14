#include "platform/qt/offscreen_run.h"

#include <QGuiApplication>
#include <QString>
#include <clocale>
#include <cstdio>

namespace qt_host {

namespace {

// Qt says on standard error that no runtime folder is set, as a command run from a script
// often has none; the work uses none, so that line is left out and the rest written as Qt
// writes it.
void WithoutRuntimeFolderNotes(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
    if (message.startsWith(QStringLiteral("QStandardPaths:"))) {
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int RunOffscreen(int argc, char* argv[], const std::function<int()>& work) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QtMessageHandler previous = qInstallMessageHandler(WithoutRuntimeFolderNotes);
    int status = 0;
    {
        QGuiApplication application(argc, argv);
        // Qt takes the user's locale for the C library too; the sheet's numbers keep their
        // point.
        std::setlocale(LC_NUMERIC, "C");
        status = work();
    }
    qInstallMessageHandler(previous);
    return status;
}

}  // namespace qt_host
