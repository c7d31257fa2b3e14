// A timer tick whose results are the ones shown already leaves every widget of the calculation
// window alone: the host hears of no change and nothing is drawn again.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTest>
#include <QWidget>
#include <array>
#include <set>

#include "core/calculation_fields.h"
#include "tests/qt/desktop_program_fixture.h"

namespace qt_host_test {
namespace {

// What reaches the widgets of one window: paints and changes of their state.
class WidgetEvents : public QObject {
  public:
    explicit WidgetEvents(QWidget& window) : window_(window) {
        QApplication::instance()->installEventFilter(this);
    }
    ~WidgetEvents() override { QApplication::instance()->removeEventFilter(this); }
    WidgetEvents(const WidgetEvents&) = delete;
    WidgetEvents& operator=(const WidgetEvents&) = delete;

    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        static const std::set<QEvent::Type> kStateEvents{
            QEvent::Paint,         QEvent::UpdateRequest, QEvent::FontChange,
            QEvent::PaletteChange, QEvent::Move,          QEvent::Resize,
            QEvent::Show,          QEvent::Hide,          QEvent::EnabledChange};
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && (widget == &window_ || window_.isAncestorOf(widget)) &&
            kStateEvents.contains(event->type())) {
            ++count;
        }
        return false;
    }

  private:
    QWidget& window_;
};

// Counts what the model tells the host.
class CountingHost : public qt_host::QtHost {
  public:
    void Changed(toolkit::Component& component, toolkit::Aspect aspect) override {
        ++changes;
        QtHost::Changed(component, aspect);
    }
    int changes = 0;
};

TEST(IdleTickTest, ATickWithUnchangedResultsTouchesNoWidget) {
    const OffscreenPlatform platform;
    const testing_support::TemporaryFolder folder;
    testing_support::FakeSystem system;
    CountingHost host;
    app::Program program(host, system, folder.Path());
    ui::TCompact1& window = program.Compact1();
    program.Application().Dispatch([&] { window.Show(); });
    ASSERT_TRUE(RealUser(host, window).WaitUntilShown());
    // No blinking caret: it would draw its field again on its own.
    QApplication::setCursorFlashTime(0);
    const auto& fields = window.CalculationFields();
    const std::array<const char*, 3> die{"10", "2.5", "12"};
    fields[core::kDieFields[0].bore]->SetText(die[0]);
    fields[core::kDieFields[0].wire]->SetText(die[1]);
    fields[core::kDieFields[0].count]->SetText(die[2]);
    window.Timer1Timer();
    ASSERT_FALSE(window.cr1->Text().empty()) << "the die's results are shown";
    // The control panel opens over the window after the start; what it changes comes first.
    ASSERT_TRUE(RealUser::WaitFor([&] { return program.Values().PanelActivated; }));
    QTest::qWait(500);

    WidgetEvents events(*host.WindowOf(window));
    const int changesBefore = host.changes;
    for (int tick = 0; tick < 3; ++tick) {
        window.Timer1Timer();
    }
    QTest::qWait(500);  // and the window's own timer ticks too
    EXPECT_EQ(host.changes, changesBefore);
    EXPECT_EQ(events.count, 0);
}

}  // namespace
}  // namespace qt_host_test
