#pragma once
// The checks window on the real Qt host over the worked 95 mm² chain of two dies, and what a
// checker must see of its tables: every column whole and every row in sight, without a scroll
// bar, inside the window. With the rows the window is still to gain simulated: the plant's three
// checks, two more quantities of the finished conductor, and five dies.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
#include <QTableWidget>
#include <string>
#include <vector>

#include "tests/qt/desktop_program_fixture.h"
#include "ui/conductor/checks_window.h"

namespace qt_host_test {

class ChecksWindowTest : public DesktopPanelTest {
  protected:
    // Types the chain into the calculation window and opens the checks with F3.
    void OpenOnTheWorkedChain() {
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

    // A target band and a reference mass, typed as a user types them.
    void TypeTarget() {
        const RealUser checker(host, Checks());
        checker.Click(*Checks().TargetDiameterEdit);
        checker.Type("11.6-12.0");
        checker.Click(*Checks().TargetMassEdit);
        checker.Type("843");
        ASSERT_TRUE(RealUser::WaitFor([&] { return Checks().CheckGrid->Rows().size() == 6; }))
            << "the checks of the diameter and the mass to the target";
    }

    // The rows still to come, in the shapes they will have, and the dies and layers of a chain
    // of five.
    void ShowRowsToCome() {
        program.Application().Dispatch([&] {
            ui::TConductorChecks& checks = Checks();
            ShowMore(*checks.CheckGrid, {{"die in stock", "11.530", "11.530", "mm", "–", "PASS"},
                                         {"wire drawn", "2.500", "2.500", "mm", "–", "FAIL"},
                                         {"strander cage", "12", "12", "wires", "–", "PASS"}});
            std::vector<std::vector<std::string>> quantities =
                InReadingOrder(*checks.ConductorGrid);
            quantities.push_back({"diameter band (IEC 60228 Annex C)", "11.000–12.000", "mm"});
            quantities.push_back({"cost", "12345.67", "€/km"});
            ui::ShowAllRows(*checks.ConductorGrid,
                            ui::SideBySide({{"quantity", "value", "unit"}, quantities}));
            for (toolkit::Table* perDie : {checks.DieGrid, checks.LayerGrid}) {
                const std::vector<std::string> last = perDie->Rows().back();
                ShowMore(*perDie, std::vector<std::vector<std::string>>(
                                      core::kDieCount - perDie->Rows().size(), last));
            }
        });
        QCoreApplication::processEvents();
    }

    ui::TConductorChecks& Checks() { return *program.ConductorChecks(); }
    QTableWidget& Table(const toolkit::Table* grid) {
        return *qobject_cast<QTableWidget*>(host.WidgetOf(*grid));
    }
    QWidget& Window() { return *host.WindowOf(Checks()); }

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
        RealUser::WaitFor([&] { return !table.verticalScrollBar()->isVisible(); });
        EXPECT_FALSE(table.verticalScrollBar()->isVisible());
        EXPECT_LE(table.verticalHeader()->length(), table.viewport()->height());
    }

    // Every column and every row of the dies, the finished conductor, the checks and the
    // layers; the verdict and the warnings in the window; nothing beyond its edges.
    void ExpectEveryRowAndColumn() {
        Window().layout()->activate();
        QCoreApplication::processEvents();
        ui::TConductorChecks& checks = Checks();
        for (const toolkit::Table* grid :
             {checks.DieGrid, checks.ConductorGrid, checks.CheckGrid, checks.LayerGrid}) {
            ExpectColumnsWhole(grid);
            ExpectRowsWhole(grid);
        }
        ExpectInWindow(*checks.VerdictBand);
        ExpectInWindow(*checks.WarningGrid);
        ExpectInWindow(*checks.SectionDrawing);
        EXPECT_LE(Window().layout()->minimumSize().width(), Window().width());
        EXPECT_LE(Window().layout()->sizeHint().height(), Window().height())
            << "the window is as high as its content asks";
    }

  private:
    // The table with rows added under its own, each result standing out as it will.
    static void ShowMore(toolkit::Table& grid, const std::vector<std::vector<std::string>>& more) {
        ui::TextTable table{grid.Headings(), grid.Rows()};
        table.rows.insert(table.rows.end(), more.begin(), more.end());
        std::vector<std::vector<toolkit::Emphasis>> emphases;
        for (std::size_t row = 0; row < table.rows.size(); ++row) {
            emphases.emplace_back();
            for (std::size_t column = 0; column < table.headings.size(); ++column) {
                emphases.back().push_back(grid.CellEmphasis(row, column));
            }
            const std::string& result = table.rows[row].back();
            if (row >= grid.Rows().size() && (result == "PASS" || result == "FAIL")) {
                emphases.back().back() =
                    result == "PASS" ? toolkit::Emphasis::Pass : toolkit::Emphasis::Fail;
            }
        }
        ui::ShowAllRows(grid, std::move(table), std::move(emphases));
    }

    // The finished conductor's quantities as one list: down its left half, then its right.
    static std::vector<std::vector<std::string>> InReadingOrder(const toolkit::Table& grid) {
        const auto part = static_cast<std::size_t>(grid.ColumnsPerPart());
        std::vector<std::vector<std::string>> quantities;
        for (std::size_t first = 0; first < grid.Headings().size(); first += part) {
            for (const std::vector<std::string>& row : grid.Rows()) {
                if (!row[first].empty()) {
                    quantities.emplace_back(row.begin() + first, row.begin() + first + part);
                }
            }
        }
        return quantities;
    }
};

}  // namespace qt_host_test
