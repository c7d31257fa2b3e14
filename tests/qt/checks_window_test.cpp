// The conductor checks window on the real Qt host: F3 opens it with real choice lists, tables
// and a painted cross-section, in a window the user may resize.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "tests/qt/desktop_program_fixture.h"
#include "ui/conductor/planner_dialog.h"

namespace qt_host_test {
namespace {

using DesktopChecksTest = DesktopPanelTest;

// Pixels of the drawing area that are neither white nor grey: the metal and the bore.
int ColouredPixels(const QImage& image) {
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // A pixel is grey when its three parts are equal, which takes in black and white. The
            // comparison adds 1 or 0: (200, 200, 200) adds nothing, (200, 120, 50) adds 1.
            coloured += colour.red() != colour.green() || colour.green() != colour.blue();
        }
    }
    return coloured;
}

// The column under the heading, as a screen reader reads it however the screen breaks it;
// -1 for none.
int HeadingColumn(const QTableWidget& table, const QString& heading) {
    for (int column = 0; column < table.columnCount(); ++column) {
        if (table.horizontalHeaderItem(column)->data(Qt::AccessibleTextRole).toString() ==
            heading) {
            return column;
        }
    }
    return -1;
}

TEST_F(DesktopChecksTest, F3ShowsTheChecksWithRealWidgetsAndAPaintedCrossSection) {
    TypeDie1("7.25", "2.6", "7");
    user.Key(Qt::Key_F3);
    ASSERT_TRUE(RealUser::WaitFor(
        [&] { return program.ConductorChecks() && Showing(host, *program.ConductorChecks()); }));
    ui::TConductorChecks& checks = *program.ConductorChecks();
    QWidget* window = host.WindowOf(checks);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Conductor checks – working calculation"));
    EXPECT_NE(window->minimumSize(), window->maximumSize()) << "the window can be resized";

    auto* material = qobject_cast<QComboBox*>(host.WidgetOf(*checks.MaterialList));
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->count(), 3);
    EXPECT_EQ(material->currentText(), "copper");
    EXPECT_EQ(material->accessibleName(), "Material");
    // As a screen reader hears it: the list by its label, the chosen item as its value.
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(material);
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->text(QAccessible::Name), "Material");
    EXPECT_EQ(heard->text(QAccessible::Value), "copper");
    auto* nominal = qobject_cast<QComboBox*>(host.WidgetOf(*checks.NominalList));
    ASSERT_NE(nominal, nullptr);
    EXPECT_EQ(nominal->itemText(0), "Auto");

    auto* dies = qobject_cast<QTableWidget*>(host.WidgetOf(*checks.DieGrid));
    ASSERT_NE(dies, nullptr);
    ASSERT_TRUE(RealUser::WaitFor([&] { return dies->rowCount() == 1; }));
    const int metal = HeadingColumn(*dies, QString::fromUtf8("metal in (mm²)"));
    EXPECT_GE(metal, 0) << "UTF-8 texts reach Qt as written";
    EXPECT_EQ(dies->item(0, HeadingColumn(*dies, "bore (mm)"))->text(), "7.250");
    // At the size the window asks for, which this screen is too small to give, the table of
    // dies holds its five rows and leaves the rest of the height to the tables below it.
    const toolkit::Size asked = ui::TConductorChecks::kClientSize;
    program.Application().Dispatch([&] { checks.SetClientSize(asked.width, asked.height); });
    ASSERT_TRUE(
        RealUser::WaitFor([&] { return window->size() == QSize(asked.width, asked.height); }));
    window->layout()->activate();
    const int row = dies->verticalHeader()->defaultSectionSize();
    EXPECT_GE(dies->viewport()->height(), 5 * row);
    EXPECT_LT(dies->height() - dies->horizontalHeader()->height(), 7 * row);

    // The user's choice in the real list reaches the model.
    material->setCurrentIndex(2);
    emit material->activated(2);
    EXPECT_EQ(checks.MaterialList->ChosenText(), "aluminium");

    QWidget* drawing = host.WidgetOf(*checks.SectionDrawing);
    ASSERT_NE(drawing, nullptr);
    EXPECT_TRUE(drawing->isVisible());
    EXPECT_GT(drawing->width(), 60) << "in the room the tables leave";
    EXPECT_GT(ColouredPixels(drawing->grab().toImage()), 500) << "the wires are painted";
    EXPECT_TRUE(Showing(host, program.Compact1())) << "the calculation window stays";
}

TEST_F(DesktopChecksTest, PlanShowsThePlannersDialogWithRealWidgetsAndItsPlans) {
    user.Key(Qt::Key_F3);
    ASSERT_TRUE(RealUser::WaitFor(
        [&] { return program.ConductorChecks() && Showing(host, *program.ConductorChecks()); }));
    QString title, layersName, firstDies;
    int plans = 0;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        ui::TPlannerDialog* dialog = nullptr;
        RealUser::WaitFor([&] {
            dialog = dynamic_cast<ui::TPlannerDialog*>(program.Application().ActiveForm());
            return dialog && Showing(host, *dialog);
        });
        if (!dialog) {
            return;
        }
        QWidget* window = host.WindowOf(*dialog);
        title = window->windowTitle();
        modal = window->isModal();
        const auto& sizes = dialog->NominalList->Items();
        dialog->NominalList->ChosenByUser(
            static_cast<int>(std::find(sizes.begin(), sizes.end(), "95") - sizes.begin()));
        auto* layers = qobject_cast<QLineEdit*>(host.WidgetOf(*dialog->LayersEdit));
        layersName = layers ? layers->accessibleName() : QString();
        dialog->LayersEdit->SetText("1+6+12");
        dialog->WireList->ChosenByUser(2);
        dialog->WireEdit->SetText("2.60, 2.50");
        dialog->PlanButton->Click();
        auto* table = qobject_cast<QTableWidget*>(host.WidgetOf(*dialog->PlanGrid));
        if (table && RealUser::WaitFor([&] { return table->rowCount() > 0; })) {
            plans = table->rowCount();
            firstDies = table->item(0, 1)->text();
        }
        dialog->Close();
    });
    program.ConductorChecks()->PlanButtonClick();
    EXPECT_EQ(title, "Plan a die chain");
    EXPECT_TRUE(modal);
    EXPECT_EQ(layersName, "Construction: Auto or layers as 1+6+12");
    EXPECT_GE(plans, 1);
    EXPECT_TRUE(firstDies.contains(QString::fromUtf8("/2.600×7"))) << firstDies.toStdString();
    EXPECT_TRUE(Showing(host, *program.ConductorChecks())) << "only the dialog closes";
}

}  // namespace
}  // namespace qt_host_test
