// The planner's dialog on the real Qt host: the window goes on repainting while the planner
// searches, Cancel stops the search, and the modal dialog offers no maximise box.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "tests/qt/desktop_program_fixture.h"
#include "ui/conductor/checks_window.h"
#include "ui/conductor/planner_dialog.h"

namespace qt_host_test {
namespace {

using DesktopPlannerTest = DesktopPanelTest;

TEST_F(DesktopPlannerTest, TheDialogRepaintsWhileThePlannerSearchesAndCancelStopsIt) {
    user.Key(Qt::Key_F3);
    ASSERT_TRUE(RealUser::WaitFor(
        [&] { return program.ConductorChecks() && Showing(host, *program.ConductorChecks()); }));
    // A search that has come 42 % of its way and goes on until it is stopped.
    std::atomic<bool> stopSeen{false};
    const ui::Planner endless = [&](const conductor::PlanRequest&, conductor::PlanWatch& watch) {
        watch.permille = 420;
        while (!watch.stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        stopSeen = true;
        return conductor::PlanResult{{}, "too late", false};
    };
    conductor::Settings settings;
    settings.nominal = "95";
    ui::TPlannerDialog dialog(program.Context(), settings, endless);
    dialog.PlaceOver(*program.ConductorChecks());
    bool maximiseBox = true;
    QString progress, afterCancel, reason;
    bool openAfterCancel = false;
    QTimer::singleShot(0, [&] {
        RealUser planning(host, dialog);
        if (!planning.WaitUntilShown()) {
            return;
        }
        maximiseBox = planning.Window()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
        planning.Click(*dialog.PlanButton);
        auto* label = qobject_cast<QLabel*>(planning.WidgetOf(*dialog.ProgressLabel));
        if (label && RealUser::WaitFor([&] { return label->text().contains("42 %"); })) {
            progress = label->text();
        }
        planning.Click(*dialog.CancelButton);
        RealUser::WaitFor([&] { return stopSeen.load(); });
        afterCancel = label ? label->text() : QString();
        openAfterCancel = planning.Window()->isVisible();
        planning.Click(*dialog.CancelButton);
    });
    program.Application().Dispatch([&] { dialog.ShowModal(); });
    EXPECT_FALSE(maximiseBox) << "a modal dialog offers no maximise box";
    EXPECT_EQ(progress, QString::fromUtf8("Planning… 42 %"));
    EXPECT_TRUE(stopSeen);
    EXPECT_TRUE(openAfterCancel) << "the first Cancel stops the search only";
    EXPECT_EQ(afterCancel, "Planning stopped.");
    EXPECT_EQ(dialog.ReasonLabel->Caption(), "") << "the stopped search's answer is dropped";
    EXPECT_FALSE(dialog.Visible());
}

// A label's access key is underlined on the desktop, the label tells a screen reader the field it
// labels, and Alt with its letter moves the focus there through the model.
TEST_F(DesktopPlannerTest, ALabelsAccessKeyFocusesItsField) {
    conductor::Settings settings;
    settings.nominal = "95";
    ui::TPlannerDialog dialog(program.Context(), settings);
    QWidget* buddy = nullptr;
    QWidget* target = nullptr;
    QString shown;
    bool focused = false;
    QTimer::singleShot(0, [&] {
        RealUser planning(host, dialog);
        if (!planning.WaitUntilShown()) {
            return;
        }
        auto* label = qobject_cast<QLabel*>(planning.WidgetOf(*dialog.TargetLabel));
        buddy = label ? label->buddy() : nullptr;
        shown = label ? label->text() : QString();
        target = planning.WidgetOf(*dialog.TargetEdit);
        planning.Key(Qt::Key_T, Qt::AltModifier);
        focused = RealUser::WaitFor([&] { return dialog.ActiveControl() == dialog.TargetEdit; });
        planning.Click(*dialog.CancelButton);
    });
    program.Application().Dispatch([&] { dialog.ShowModal(); });
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(buddy, target);
    EXPECT_EQ(shown, "&Target diameter (mm)");
    EXPECT_TRUE(focused);
}

}  // namespace
}  // namespace qt_host_test
