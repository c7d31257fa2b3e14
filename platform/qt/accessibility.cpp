#include "platform/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

#include "platform/qt/control_input.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/spin_widget.h"
#include "platform/toolkit/application.h"

namespace qt_host {

namespace {

class FormAccessible : public QAccessibleWidget {
  public:
    explicit FormAccessible(FormWindow& window) : QAccessibleWidget(&window, QAccessible::Window) {}
    QAccessible::Role role() const override {
        // Asked anew at each query, so the role follows the form's present modal state. The cast
        // holds because the constructor accepts only a FormWindow.
        return static_cast<const FormWindow*>(widget())->Form().Modal() ? QAccessible::Dialog
                                                                        : QAccessible::Window;
    }
};

// The actions are the arrows' presses, named by the model; the Up and Down keys press them
// while the spin button has the focus.
class SpinAccessible : public QAccessibleWidget {
  public:
    explicit SpinAccessible(SpinWidget& widget)
        : QAccessibleWidget(&widget, QAccessible::SpinBox) {}

    QStringList actionNames() const override {
        const toolkit::SpinButton* spin = Spin();
        // The order is relied on below: doAction and keyBindingsForAction take the first name for
        // the up arrow and the other for the down arrow.
        return spin ? QStringList{ToQt(spin->UpActionName), ToQt(spin->DownActionName)}
                    : QStringList{};
    }
    QString localizedActionName(const QString& name) const override { return name; }
    void doAction(const QString& name) override {
        toolkit::SpinButton* spin = Spin();
        const QStringList names = actionNames();
        if (spin && names.contains(name)) {
            spin->Owner()->App().SpinArrowPressed(*spin, name == names.front());
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        const QStringList names = actionNames();
        if (!names.contains(name)) {
            return {};
        }
        return {name == names.front() ? QStringLiteral("Up") : QStringLiteral("Down")};
    }

  private:
    toolkit::SpinButton* Spin() const {
        // Null when the widget has no ControlInput or shows another kind of control; the widget
        // then offers no actions.
        return dynamic_cast<toolkit::SpinButton*>(ControlInput::ControlShownBy(*widget()));
    }
};

// A choice list is read by its name, then its chosen item as its value; Qt's own interface
// names it by the chosen item on Linux, so that two lists both read "Auto".
class ChoiceAccessible : public QAccessibleWidget {
  public:
    explicit ChoiceAccessible(QComboBox& combo) : QAccessibleWidget(&combo, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }
    QString text(QAccessible::Text kind) const override {
        const auto* combo = static_cast<const QComboBox*>(widget());
        if (kind == QAccessible::Name && !combo->accessibleName().isEmpty()) {
            return combo->accessibleName();
        }
        if (kind == QAccessible::Value || kind == QAccessible::Name) {
            return combo->currentText();
        }
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& name) override {
        if (name == showMenuAction()) {
            static_cast<QComboBox*>(widget())->showPopup();
        }
    }
};

// Qt asks by class name; these widgets are plain QWidgets to its meta-objects.
QAccessibleInterface* InterfaceFor(const QString& className, QObject* object) {
    if (className == QLatin1String("QComboBox")) {
        return new ChoiceAccessible(*static_cast<QComboBox*>(object));
    }
    if (className != QLatin1String("QWidget")) {
        return nullptr;
    }
    if (auto* window = dynamic_cast<FormWindow*>(object)) {
        return new FormAccessible(*window);
    }
    if (auto* spin = dynamic_cast<SpinWidget*>(object)) {
        return new SpinAccessible(*spin);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    QAccessible::installFactory(&InterfaceFor);
}

}  // namespace qt_host
