/*
 * Runs the modal dialogs for opening and saving, turning the model's strings into Qt's and the
 * choice back. Paths go through QFile's decodeName and encodeName, while titles and filters are
 * converted as text. Opening writes its result into the object it was given and leaves that
 * untouched on cancel; saving returns the path, or nothing on cancel.
 */
#include "platform/qt/open_file_dialog.h"

#include <QFile>
#include <QFileDialog>

#include "platform/qt/qt_text.h"

namespace qt_host {

QStringList NameFilters(std::string_view filter) {
    const QStringList parts = ToQt(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Parts come in pairs of description and patterns: "Cables|*.crc;*.txt" becomes "Cables (*.crc
    // *.txt)". A last part without a partner is dropped, so an empty filter gives an empty list.
    for (qsizetype index = 0; index + 1 < parts.size(); index += 2) {
        QString pattern = parts[index + 1];
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters.append(parts[index] + QStringLiteral(" (") + pattern.simplified() +
                       QLatin1Char(')'));
    }
    return filters;
}

bool RunOpenFileDialog(toolkit::OpenDialog& dialog, QWidget* parent) {
    QFileDialog fileDialog(parent, ToQt(dialog.Title),
                           QFile::decodeName(dialog.InitialDir.c_str()));
    // Qt's own dialog on every desktop: its patterns match names in any letter case ("*.CRC"
    // lists "cable.crc" too), which the desktops' native dialogs do not.
    fileDialog.setOption(QFileDialog::DontUseNativeDialog);
    fileDialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name of a file that does not exist is returned too: the caller checks it.
    fileDialog.setFileMode(dialog.ChoosesFolder ? QFileDialog::Directory : QFileDialog::AnyFile);
    fileDialog.setOption(QFileDialog::ShowDirsOnly, dialog.ChoosesFolder);
    fileDialog.setDefaultSuffix(ToQt(dialog.DefaultExt));
    const QStringList filters = NameFilters(dialog.Filter);
    if (!filters.isEmpty()) {
        fileDialog.setNameFilters(filters);
        // FilterIndex counts from 1, so 2 picks the second filter; an index out of range falls
        // back to the first.
        fileDialog.selectNameFilter(filters.value(dialog.FilterIndex - 1, filters.front()));
    }
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty()) {
        return false;
    }
    dialog.FileName = QFile::encodeName(fileDialog.selectedFiles().front()).toStdString();
    if (!filters.isEmpty()) {
        // Back to counting from 1; a filter that is not in the list gives 0.
        dialog.FilterIndex = static_cast<int>(filters.indexOf(fileDialog.selectedNameFilter())) + 1;
    }
    return true;
}

}  // namespace qt_host

namespace qt_host {

std::optional<std::string> RunSaveFileDialog(const toolkit::SaveRequest& request, QWidget* parent) {
    QFileDialog fileDialog(parent, QString::fromStdString(request.title),
                           QFile::decodeName(request.folder.c_str()));
    fileDialog.setAcceptMode(QFileDialog::AcceptSave);
    fileDialog.setNameFilter(QString::fromStdString(request.kind + " (" + request.pattern + ")"));
    // The suffix is what follows the pattern's last dot, so "*.pdf" gives "pdf", which Qt adds to
    // a name typed without one.
    fileDialog.setDefaultSuffix(QString::fromStdString(request.pattern).section('.', -1));
    fileDialog.selectFile(QFile::decodeName(request.name.c_str()));
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(fileDialog.selectedFiles().front()).toStdString();
}

}  // namespace qt_host
