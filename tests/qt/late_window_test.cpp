// A window whose widgets are built when it is first shown, after the calculation window, looks
// exactly like one built while the program starts: the same widgets at the same places, with
// the same fonts, colours and texts, at display scales 1 and 2.

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "tests/qt/real_user.h"
#include "tests/qt/scale_factor.h"
#include "tests/support/test_support.h"

namespace qt_host_test {
namespace {

// What a control's widget shows, read from the widget alone.
struct WidgetLook {
    std::string name;
    std::string className;
    // Relative to the widget's parent, so where the window stands on the screen does not matter.
    QRect geometry;
    QString family;
    // Qt gives -1 here for a font whose size was set in points, so a change of unit also shows up
    // as a difference.
    int pixelSize = 0;
    bool bold = false;
    QColor text;
    QColor windowText;
    QColor buttonText;
    bool visible = false;
    bool enabled = false;
    // Compares every field, so a field added here takes part in the test by itself. LookOf fills
    // the struct by position: keep the order of the fields in step with it, and extend PrintTo so
    // that a failure shows the new value.
    bool operator==(const WidgetLook&) const = default;
};

// Has no comparison of its own; the test compares the members one by one, so that a failure names
// the part that differs.
struct WindowLook {
    QSize size;
    qreal devicePixelRatio = 0;
    QColor background;
    std::vector<WidgetLook> controls;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WidgetLook. Without it a mismatch would be printed as raw bytes.
void PrintTo(const WidgetLook& look, std::ostream* out) {
    *out << look.name << " (" << look.className << ") at " << look.geometry.x() << ','
         << look.geometry.y() << ' ' << look.geometry.width() << 'x' << look.geometry.height()
         << ", " << look.family.toStdString() << ' ' << look.pixelSize << "px"
         << (look.bold ? " bold" : "") << ", text " << look.text.name().toStdString() << '/'
         << look.windowText.name().toStdString() << '/' << look.buttonText.name().toStdString()
         << (look.visible ? ", visible" : ", hidden") << (look.enabled ? "" : ", disabled");
}

WindowLook LookOf(qt_host::QtHost& host, const toolkit::Form& form) {
    WindowLook look;
    // The window must have been built already, as its widget is used without a check; ShowDialog
    // calls this only after the dialog has shown.
    const QWidget* window = host.WindowOf(form);
    look.size = window->size();
    look.devicePixelRatio = window->devicePixelRatio();
    look.background = window->palette().color(QPalette::Window);
    // Follows the order of the form's components, so entries at the same index in two looks belong
    // to the same control if the form is built alike.
    for (const auto& component : form.Components()) {
        const auto* control = dynamic_cast<const toolkit::Control*>(component.get());
        // Components that are not controls have no look to compare.
        if (!control) {
            continue;
        }
        const QWidget* widget = host.WidgetOf(*control);
        if (!widget) {
            WidgetLook none;
            none.name = control->Name();
            // A control without a widget still gets an entry. If one way of building made the
            // widget and the other did not, the two lists would differ here instead of one control
            // being silently left out.
            none.className = "none";
            look.controls.push_back(none);
            continue;
        }
        const QPalette& palette = widget->palette();
        // Visibility is asked relative to the window: it tells whether the control would show when
        // the window does, taking hidden parents in between into account.
        look.controls.push_back({control->Name(), widget->metaObject()->className(),
                                 widget->geometry(), widget->font().family(),
                                 widget->font().pixelSize(), widget->font().bold(),
                                 palette.color(QPalette::Text), palette.color(QPalette::WindowText),
                                 palette.color(QPalette::ButtonText), widget->isVisibleTo(window),
                                 widget->isEnabled()});
    }
    return look;
}

using DialogOf = std::function<toolkit::Form&(app::Program&)>;

// Starts the program at the display scale given, its windows built as the host is told, and
// shows the calculation window, then the dialog.
WindowLook ShowDialog(const char* scale, qt_host::WindowBuilding building,
                      const DialogOf& dialogOf) {
    // The order of these locals matters. The scale must be set before the platform starts, and
    // each later object builds on earlier ones. They are destroyed in reverse, the program before
    // the host it uses and the host before the platform.
    const ScopedScaleFactor scaleFactor(scale);
    const OffscreenPlatform platform;
    const testing_support::TemporaryFolder folder;
    testing_support::FakeSystem system;
    qt_host::QtHost host(building);
    app::Program program(host, system, folder.Path());
    // Shown first in both ways of building, so that a dialog built when first needed is built with
    // the calculation window already up.
    program.Application().Dispatch([&] { program.Compact1().Show(); });
    if (!RealUser(host, program.Compact1()).WaitUntilShown()) {
        ADD_FAILURE() << "the calculation window never showed";
        // An empty look has no controls, which the test catches for the first dialog and sees as a
        // difference for the second.
        return {};
    }
    toolkit::Form& dialog = dialogOf(program);
    program.Application().Dispatch([&] { dialog.Show(); });
    if (!RealUser(host, dialog).WaitUntilShown()) {
        ADD_FAILURE() << "the dialog never showed";
        return {};
    }
    // The window manager's frame and the layout may still arrive after the window shows: the
    // look is read once three readings, with events handled between them, agree.
    WindowLook look = LookOf(host, dialog);
    // Counts readings in a row that equal the one before. Any difference sets it back to 0, so
    // same, same, different, same gives 1. Reaching 3 takes four equal looks, the first included.
    // The limit of 500 readings, 10 ms apart, ends the wait after about five seconds if the look
    // never settles.
    int unchanged = 0;
    for (int reading = 0; unchanged < 3 && reading < 500; ++reading) {
        QTest::qWait(10);
        WindowLook again = LookOf(host, dialog);
        const bool same = again.size == look.size && again.controls == look.controls;
        unchanged = same ? unchanged + 1 : 0;
        look = std::move(again);
    }
    // When the limit is reached, the failure is recorded here and the last reading is still
    // returned.
    EXPECT_EQ(unchanged, 3) << "the dialog's look settles";
    return look;
}

struct DialogCase {
    const char* name;
    DialogOf dialogOf;
    const char* scale;
};

class LateWindowTest : public testing::TestWithParam<DialogCase> {};

TEST_P(LateWindowTest, LooksAsIfBuiltAtStart) {
    const DialogCase& c = GetParam();
    // Each call starts and ends a whole program of its own, so the two looks share no widgets.
    const WindowLook atStart = ShowDialog(c.scale, qt_host::WindowBuilding::AtOnce, c.dialogOf);
    const WindowLook later =
        ShowDialog(c.scale, qt_host::WindowBuilding::WhenFirstNeeded, c.dialogOf);
    // Two empty looks would compare equal, and the test would pass without having seen a dialog.
    ASSERT_FALSE(atStart.controls.empty());
    EXPECT_EQ(later.size, atStart.size);
    EXPECT_EQ(later.devicePixelRatio, atStart.devicePixelRatio);
    EXPECT_EQ(later.background, atStart.background);
    EXPECT_EQ(later.controls, atStart.controls);
}

std::vector<DialogCase> Cases() {
    // The lambdas spell out their return type because a deduced one would drop the reference and
    // return the form by value.
    const std::vector<std::pair<const char*, DialogOf>> dialogs{
        {"ErrorDialog", [](app::Program& p) -> toolkit::Form& { return p.ErrorDialog(); }},
        {"AskChangesForm", [](app::Program& p) -> toolkit::Form& { return p.AskChangesForm(); }},
        {"TitleForm", [](app::Program& p) -> toolkit::Form& { return p.TitleForm(); }},
        {"LogForm", [](app::Program& p) -> toolkit::Form& { return p.LogForm(); }},
        {"BitmapOpenSelectForm",
         [](app::Program& p) -> toolkit::Form& { return p.BitmapOpenSelectForm(); }},
        {"SaveAsForm", [](app::Program& p) -> toolkit::Form& { return p.SaveAsForm(); }},
    };
    std::vector<DialogCase> cases;
    // Six dialogs at two scales give twelve cases.
    for (const char* scale : {"1", "2"}) {
        for (const auto& [name, dialogOf] : dialogs) {
            cases.push_back({name, dialogOf, scale});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, LateWindowTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<DialogCase>& info) {
                             // Gives names such as ErrorDialogAtScale1. GoogleTest needs them
                             // unique and made of letters, digits and underscores, so a scale such
                             // as "1.5" could not be put in as it stands.
                             return std::string(info.param.name) + "AtScale" + info.param.scale;
                         });

}  // namespace
}  // namespace qt_host_test
