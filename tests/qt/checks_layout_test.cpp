// What the checks window shows of the worked 95 mm² chain on the real Qt host, at the size it
// takes beside the calculation window on screens 1280 and 1920 pixels wide, with a target and
// without, and with the rows it is still to gain: every column and every row of every table in
// sight without a scroll bar, the verdict and the warnings wrapped, nothing beyond the window.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
#include <QTableWidget>

#include "platform/toolkit/placement.h"
#include "tests/qt/checks_window_sight.h"

namespace qt_host_test {
namespace {

class ChecksLayoutTest : public ChecksWindowTest {
  protected:
    void SetUp() override {
        ChecksWindowTest::SetUp();
        if (!HasFatalFailure()) {
            OpenOnTheWorkedChain();
        }
    }

    // The window at that client size, laid out.
    void SizeTo(int width, int height) {
        program.Application().Dispatch([&] { Checks().SetClientSize(width, height); });
        ASSERT_TRUE(RealUser::WaitFor([&] { return Window().size() == QSize(width, height); }));
        Window().layout()->activate();
        QCoreApplication::processEvents();
    }
};

TEST_F(ChecksLayoutTest, AtItsOwnSizeTheConductorKeepsToItsColumnsAndTheWarningsWrap) {
    SizeTo(ui::TConductorChecks::kClientSize.width, ui::TConductorChecks::kClientSize.height);
    ExpectEveryRowAndColumn();
    // The finished conductor keeps to its columns: the unit, last, no wider than the value
    // but for the room of a scroll bar.
    QTableWidget& conductor = Table(Checks().ConductorGrid);
    EXPECT_LE(conductor.horizontalHeader()->sectionSize(5),
              conductor.horizontalHeader()->sectionSize(4) +
                  conductor.verticalScrollBar()->sizeHint().width());
    // The warning of the worked chain wraps onto a second line rather than being cut.
    QTableWidget& warnings = Table(Checks().WarningGrid);
    EXPECT_GE(warnings.rowHeight(0), 2 * warnings.fontMetrics().lineSpacing());
    EXPECT_LE(warnings.horizontalHeader()->sectionSize(0), warnings.viewport()->width());
    EXPECT_GT(host.WidgetOf(*Checks().SectionDrawing)->width(), 150) << "the cross-section";
}

struct ScreenCase {
    const char* name;
    toolkit::Size screen;
    bool target;
    bool rowsToCome;
};

class ChecksOnAScreenTest : public ChecksLayoutTest,
                            public ::testing::WithParamInterface<ScreenCase> {};

// At the place the window takes beside the calculation window on the screen (narrowed on the
// smaller one), every row and column in sight.
TEST_P(ChecksOnAScreenTest, ShowsEveryRowAndColumnWithoutScrolling) {
    const ScreenCase& screen = GetParam();
    if (screen.target) {
        TypeTarget();
    }
    if (screen.rowsToCome) {
        ShowRowsToCome();
    }
    const toolkit::Frame& frame = Checks().WindowFrame();
    const auto outer = [&frame](toolkit::Size client) {
        return toolkit::Size{client.width + frame.Width(), client.height + frame.Height()};
    };
    const toolkit::Rect place = toolkit::PlaceBeside(program.Compact1().Bounds(), screen.screen,
                                                     outer(ui::TConductorChecks::kClientSize),
                                                     outer(ui::TConductorChecks::kLeastClientSize));
    EXPECT_EQ(place.height, outer(ui::TConductorChecks::kClientSize).height)
        << "the screen has room for the window's whole height";
    SizeTo(place.width - frame.Width(), place.height - frame.Height());
    ExpectEveryRowAndColumn();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ChecksOnAScreenTest,
    ::testing::Values(ScreenCase{"Common", {1280, 1024}, false, false},
                      ScreenCase{"CommonWithATarget", {1280, 1024}, true, false},
                      ScreenCase{"CommonWithTheRowsToCome", {1280, 1024}, true, true},
                      ScreenCase{"Wide", {1920, 1080}, false, false},
                      ScreenCase{"WideWithATarget", {1920, 1080}, true, false},
                      ScreenCase{"WideWithTheRowsToCome", {1920, 1080}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChecksLayoutTest, AtItsLeastSizeItsContentStillFits) {
    const toolkit::Size least = ui::TConductorChecks::kLeastClientSize;
    SizeTo(least.width, least.height);
    EXPECT_LE(Window().layout()->minimumSize().width(), least.width);
    EXPECT_LE(Window().layout()->minimumSize().height(), least.height);
    ExpectColumnsWhole(Checks().CheckGrid);
}

}  // namespace
}  // namespace qt_host_test
