/*
 * Joins the model's items and a text field's standard edit actions into one menu, runs it, and
 * turns the chosen action back into the index of its item. The entries are kept in the order of
 * the items, so that a position in one is a position in the other.
 */
#include "platform/qt/context_menu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <memory>

#include "platform/qt/qt_text.h"

namespace qt_host {

namespace {

std::unique_ptr<QMenu> EditMenuOf(QWidget& widget) {
    if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
        return std::unique_ptr<QMenu>(line->createStandardContextMenu());
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(&widget)) {
        return std::unique_ptr<QMenu>(plain->createStandardContextMenu());
    }
    return std::make_unique<QMenu>(&widget);
}

// Where a keyboard opens the menu: at the caret of a text field, as Qt does.
QPoint MenuPlace(QWidget& widget) {
    if (qobject_cast<QLineEdit*>(&widget) || qobject_cast<QPlainTextEdit*>(&widget)) {
        return widget.inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomRight();
    }
    return widget.rect().center();
}

}  // namespace

std::optional<int> RunContextMenu(QWidget& widget, const std::vector<toolkit::MenuItem>& items) {
    const std::unique_ptr<QMenu> menu = EditMenuOf(widget);
    // Null for a menu without edit actions; insertAction then appends. Inserting each item before
    // this same action keeps the items in their order.
    QAction* firstEditAction = menu->actions().value(0);
    std::vector<QAction*> entries;
    for (const toolkit::MenuItem& item : items) {
        QString caption = ToQt(item.caption);
        // A single ampersand would mark an access key: "R&D" becomes "R&&D", which the menu shows
        // as "R&D".
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        auto* action = new QAction(caption, menu.get());
        action->setEnabled(item.enabled);
        menu->insertAction(firstEditAction, action);
        entries.push_back(action);
    }
    if (firstEditAction && !entries.empty()) {
        menu->insertSeparator(firstEditAction);
    }
    const QAction* chosen = menu->exec(widget.mapToGlobal(MenuPlace(widget)));
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // A menu closed without a choice gives null, which equals no entry.
        if (entries[index] == chosen) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}

}  // namespace qt_host
