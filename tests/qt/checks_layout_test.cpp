// What the checks window shows of the worked 95 mm² chain on the real Qt host: at its own size
// every column of every table whole, every row of the finished conductor, the verdict and the
// warnings wrapped, nothing beyond the window; narrowed beside a wide calculation window still
// the finished conductor whole and the checks with their results.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
#include <QTableWidget>

#include "tests/qt/desktop_program_fixture.h"

namespace qt_host_test {
namespace {

class ChecksLayoutTest : public DesktopPanelTest {
  protected:
    void SetUp() override {
        DesktopPanelTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ui::TCompact1& w = program.Compact1();
        panel.Click(*program.AdjForm().RadioButton2);
        const std::pair<toolkit::Edit*, const char*> typed[] = {{w.bd1, "7.25"}, {w.wd1, "2.60"},
                                                                {w.n1, "7"},     {w.bd2, "11.53"},
                                                                {w.wd2, "2.50"}, {w.n2, "12"}};
        for (const auto& [field, text] : typed) {
            user.Click(*field);
            user.Type(text);
        }
        user.Key(Qt::Key_F3);
        ASSERT_TRUE(RealUser::WaitFor([&] {
            return program.ConductorChecks() && Showing(host, *program.ConductorChecks());
        }));
        ASSERT_TRUE(RealUser::WaitFor([&] { return Table(Checks().WarningGrid).rowCount() > 0; }));
    }

    ui::TConductorChecks& Checks() { return *program.ConductorChecks(); }
    QTableWidget& Table(const toolkit::Table* grid) {
        return *qobject_cast<QTableWidget*>(host.WidgetOf(*grid));
    }
    QWidget& Window() { return *host.WindowOf(Checks()); }

    // The window at that client size, laid out.
    void SizeTo(int width, int height) {
        program.Application().Dispatch([&] { Checks().SetClientSize(width, height); });
        ASSERT_TRUE(RealUser::WaitFor([&] { return Window().size() == QSize(width, height); }));
        Window().layout()->activate();
        QCoreApplication::processEvents();
    }

    // The widget lies wholly within the window's client area.
    void ExpectInWindow(const toolkit::Control& control) {
        QWidget& widget = *host.WidgetOf(control);
        SCOPED_TRACE(control.Name());
        EXPECT_TRUE(widget.isVisible());
        const QRect place(widget.mapTo(&Window(), QPoint(0, 0)), widget.size());
        EXPECT_TRUE(Window().rect().contains(place))
            << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
    }

    // Every column of the table in sight, none of its cells or headings cut, and no scroll
    // bar to reach them.
    void ExpectColumnsWhole(const toolkit::Table* grid) {
        ExpectInWindow(*grid);
        QTableWidget& table = Table(grid);
        SCOPED_TRACE(grid->Name());
        EXPECT_FALSE(table.horizontalScrollBar()->isVisible());
        QHeaderView& header = *table.horizontalHeader();
        for (int column = 0; column < table.columnCount(); ++column) {
            SCOPED_TRACE(column);
            EXPECT_LE(header.sectionViewportPosition(column) + header.sectionSize(column),
                      table.viewport()->width());
            EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column));
            for (int row = 0; row < table.rowCount(); ++row) {
                const QTableWidgetItem& cell = *table.item(row, column);
                const QFont font = cell.data(Qt::FontRole).isValid() ? cell.font() : table.font();
                EXPECT_GE(header.sectionSize(column),
                          QFontMetrics(font).horizontalAdvance(cell.text()))
                    << cell.text().toStdString();
            }
        }
    }

    // Every row of the table in sight, without a scroll bar.
    void ExpectRowsWhole(const toolkit::Table* grid) {
        QTableWidget& table = Table(grid);
        SCOPED_TRACE(grid->Name());
        EXPECT_FALSE(table.verticalScrollBar()->isVisible());
        EXPECT_LE(table.verticalHeader()->length(), table.viewport()->height());
    }

    void ExpectWhatACheckerReads() {
        ui::TConductorChecks& checks = Checks();
        ASSERT_EQ(Table(checks.ConductorGrid).rowCount(), 19);
        ExpectColumnsWhole(checks.ConductorGrid);
        ExpectRowsWhole(checks.ConductorGrid);
        ExpectColumnsWhole(checks.LayerGrid);
        ExpectColumnsWhole(checks.CheckGrid);
        ExpectInWindow(*checks.VerdictBand);
        ExpectInWindow(*checks.WarningGrid);
        // The window's content fits the window: nothing of it lies beyond an edge.
        EXPECT_LE(Window().layout()->minimumSize().width(), Window().width());
        EXPECT_LE(Window().layout()->minimumSize().height(), Window().height());
    }
};

TEST_F(ChecksLayoutTest, AtItsOwnSizeEveryColumnAndEveryRowOfTheConductorShows) {
    SizeTo(980, 760);
    ExpectWhatACheckerReads();
    ExpectColumnsWhole(Checks().DieGrid);
    // The finished conductor keeps to its columns: the unit, last, no wider than the value
    // but for the room of a scroll bar.
    QTableWidget& conductor = Table(Checks().ConductorGrid);
    EXPECT_LE(conductor.horizontalHeader()->sectionSize(2),
              conductor.horizontalHeader()->sectionSize(1) +
                  conductor.verticalScrollBar()->sizeHint().width());
    // The warning of the worked chain wraps onto a second line rather than being cut.
    QTableWidget& warnings = Table(Checks().WarningGrid);
    EXPECT_GE(warnings.rowHeight(0), 2 * warnings.fontMetrics().lineSpacing());
    EXPECT_LE(warnings.horizontalHeader()->sectionSize(0), warnings.viewport()->width());
    EXPECT_GT(host.WidgetOf(*Checks().SectionDrawing)->width(), 150) << "the cross-section";
}

TEST_F(ChecksLayoutTest, NarrowedBesideTheCalculationTheConductorAndTheResultsStillShow) {
    // The room a two-die calculation window leaves on a screen 1280 pixels wide.
    SizeTo(704, 760);
    ExpectWhatACheckerReads();
}

TEST_F(ChecksLayoutTest, AtItsLeastSizeItsContentStillFits) {
    const toolkit::Size least = ui::TConductorChecks::kLeastClientSize;
    SizeTo(least.width, least.height);
    EXPECT_LE(Window().layout()->minimumSize().width(), least.width);
    EXPECT_LE(Window().layout()->minimumSize().height(), least.height);
    ExpectColumnsWhole(Checks().CheckGrid);
}

}  // namespace
}  // namespace qt_host_test
