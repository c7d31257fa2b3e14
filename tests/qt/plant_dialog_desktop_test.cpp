// The plant dialog on the real Qt host: a label's access key focuses its field, Add die puts
// the caret in the new die's bore, and Enter writes the plant.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>

#include "platform/os/plant_folder.h"
#include "tests/qt/desktop_program_fixture.h"
#include "ui/conductor/plant_dialog.h"

namespace qt_host_test {
namespace {

using DesktopPlantTest = DesktopPanelTest;

TEST_F(DesktopPlantTest, AddsADieByKeyboardAndWritesItOnEnter) {
    const std::string plant = program.Values().PlantFolder;
    conductor::Plant before;
    before.name = "North works";
    before.dies = {{11.3, 2, "D-1130", ""}};
    os::WritePlant(plant, before);
    ui::TPlantDialog dialog(program.Context(), plant);
    dialog.PlaceOver(program.Compact1());
    QWidget* buddy = nullptr;
    QWidget* bore = nullptr;
    bool caretInBore = false;
    QTimer::singleShot(0, [&] {
        RealUser user(host, dialog);
        if (!user.WaitUntilShown()) {
            return;
        }
        auto* label = qobject_cast<QLabel*>(user.WidgetOf(*dialog.BoreLabel));
        buddy = label ? label->buddy() : nullptr;
        bore = user.WidgetOf(*dialog.BoreEdit);
        user.Key(Qt::Key_A, Qt::AltModifier);
        caretInBore = RealUser::WaitFor([&] { return dialog.ActiveControl() == dialog.BoreEdit; });
        user.Type("12.5");
        RealUser::WaitFor([&] { return dialog.BoreEdit->Text() == "12.5"; });
        user.Key(Qt::Key_Return);
        // A dialog that did not write is closed, so that the test fails rather than waits.
        if (!RealUser::WaitFor([&] { return dialog.Written(); })) {
            dialog.Close();
        }
    });
    program.Application().Dispatch([&] { dialog.ShowModal(); });
    ASSERT_NE(bore, nullptr);
    EXPECT_EQ(buddy, bore);
    EXPECT_TRUE(caretInBore);
    EXPECT_TRUE(dialog.Written());
    const os::PlantReading reading = os::ReadPlant(plant);
    ASSERT_TRUE(reading.plant);
    EXPECT_EQ(reading.plant->dies,
              (std::vector<conductor::StockDie>{{11.3, 2, "D-1130", ""}, {12.5, 1, "", ""}}));
}

}  // namespace
}  // namespace qt_host_test
