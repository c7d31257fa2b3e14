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

}  // namespace
}  // namespace qt_host_test
