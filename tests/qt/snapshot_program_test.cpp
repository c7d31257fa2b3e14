// The snapshot of the calculation window on the real Qt host: Print on the panel and Ctrl+P
// in the calculation window write the client area as the BMP file, titled at its bottom
// right; Print also puts the title on the clipboard and opens the paint program. The files
// are read back with Qt's own image reader.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QPalette>
#include <QRect>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/qt/desktop_program_fixture.h"

namespace qt_host_test {
namespace {

using testing_support::FileBytes;
using Started = testing_support::FakeSystem::Started;

bool IsRed(QColor colour) {
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
}
// The pixels of text drawn in the window's text colour on its light background.
bool IsDark(QColor colour) {
    return colour.red() < 100 && colour.green() < 100 && colour.blue() < 100;
}

int PixelsIn(const QImage& image, const QRect& area, const std::function<bool(QColor)>& wanted) {
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            count += wanted(image.pixelColor(x, y));
        }
    }
    return count;
}

QRect RectOf(const toolkit::Control& control) {
    return {control.Left(), control.Top(), control.Width(), control.Height()};
}

// The first pixel where the two pictures differ outside the excluded rectangle, as text;
// empty when they are equal there.
std::string FirstDifference(const QImage& saved, const QImage& shown, const QRect& excluded) {
    if (saved.size() != shown.size()) {
        return "the sizes differ";
    }
    for (int y = 0; y < saved.height(); ++y) {
        for (int x = 0; x < saved.width(); ++x) {
            if (excluded.contains(x, y)) {
                continue;
            }
            const QRgb a = saved.pixel(x, y) & 0xFFFFFF;
            const QRgb b = shown.pixel(x, y) & 0xFFFFFF;
            if (a != b) {
                return "at (" + std::to_string(x) + ", " + std::to_string(y) +
                       "): " + QColor(a).name().toStdString() + " saved, " +
                       QColor(b).name().toStdString() + " shown";
            }
        }
    }
    return "";
}

// Answers a modal window from inside its own nested event loop once it is ready; the check
// itself never waits, so it cannot hold up a loop. Should a modal window stay unanswered, it
// is closed after a bound longer than any wait of a test, so a failing test fails instead of
// hanging.
class ModalAnswer {
  public:
    ModalAnswer(app::Program& program, std::function<bool()> ready, std::function<void()> answer)
        : ready_(std::move(ready)), answer_(std::move(answer)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (ready_()) {
                poll_.stop();
                answered_ = true;
                answer_();
            }
        });
        poll_.start(10);
        safety_.setSingleShot(true);
        QObject::connect(&safety_, &QTimer::timeout, [&program] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "a message box was left open";
                box->reject();
            }
            for (toolkit::Form* form : program.Application().Forms()) {
                if (form->Modal()) {
                    ADD_FAILURE() << form->Name() << " was left open";
                    program.Application().Dispatch([form] { form->Close(); });
                }
            }
        });
        safety_.start(45000);
    }
    bool Answered() const { return answered_; }

  private:
    std::function<bool()> ready_;
    std::function<void()> answer_;
    QTimer poll_;
    QTimer safety_;
    bool answered_ = false;
};

// The panel over the calculation window, once the panel's timer has applied the die count
// (which gives the window its generic caption).
class DesktopSnapshotTest : public DesktopPanelTest {
  protected:
    void SetUp() override {
        DesktopPanelTest::SetUp();
        ASSERT_TRUE(RealUser::WaitFor([&] { return !program.AdjForm().Timer1->Enabled(); }));
    }

    std::string SnapshotPath() const { return folder.Path() + "VIZeva.BMP"; }
    bool SnapshotWritten() const { return std::filesystem::exists(SnapshotPath()); }
    QImage ReadSnapshot() const {
        QImageReader reader(QString::fromStdString(SnapshotPath()), "bmp");
        QImage image = reader.read();
        EXPECT_FALSE(image.isNull()) << reader.errorString().toStdString();
        return image;
    }
    // Die 1 with a compacting ratio above 1, once the window's timer has shown it.
    void EnterRedDie1() {
        TypeDie1("6.5", "2.5", "7");
        ASSERT_TRUE(
            RealUser::WaitFor([&] { return Field(program.Compact1().cr1)->text() == " 1.036"; }));
    }
    void NameCalculation(const std::string& title) {
        program.Compact1().SetCaption(title);
        ASSERT_EQ(user.Window()->windowTitle().toStdString(), title);
    }
    QWidget* CalculationWindow() const { return user.Window(); }
    // Where a title stands on the snapshot: its right end 15 pixels inside the window's outer
    // right edge, on CapLab's line.
    QRect TitleRect(const std::string& title) {
        const toolkit::Label& capLab = *program.Compact1().CapLab;
        const int width = host.MeasureText(capLab.GetFont(), title).width;
        const int right = program.Compact1().Width() - 15;
        return {right - width, capLab.Top(), width, host.LineHeight(capLab.GetFont())};
    }
    // CapLab's whole line across the window.
    QRect TitleBand() {
        const toolkit::Label& capLab = *program.Compact1().CapLab;
        return {0, capLab.Top(), CalculationWindow()->width(), host.LineHeight(capLab.GetFont())};
    }
    // The title stands at the bottom right of the picture, and nothing else is written on
    // its line.
    void ExpectTitleAtTheBottomRight(const QImage& image, const std::string& title) {
        const QRect at = TitleRect(title);
        EXPECT_GT(PixelsIn(image, at, IsDark), 10) << "the title is on the picture";
        EXPECT_EQ(PixelsIn(image, TitleBand(), IsDark), PixelsIn(image, at, IsDark))
            << "the title's line holds nothing besides it";
    }
    void ExpectNoTitle(const QImage& image) { EXPECT_EQ(PixelsIn(image, TitleBand(), IsDark), 0); }
    void ExpectClipboard(const std::string& text) {
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text);
    }
    void ClickPrint() { panel.Click(*program.AdjForm().PrintButton); }
    // The paint program started on the snapshot file, shown normally.
    std::vector<Started> PaintOpenedTheSnapshot() const {
        return {{"MSPaint " + SnapshotPath(), os::ShowState::Normal}};
    }
};

TEST_F(DesktopSnapshotTest, PrintOnANamedCalculationWritesTheTitledClientAreaAndCopiesTheTitle) {
    ui::TCompact1& w = program.Compact1();
    EnterRedDie1();
    NameCalculation("Cable 7");
    ASSERT_FALSE(SnapshotWritten());

    ClickPrint();
    const QImage shown = host.RenderClientImage(w);
    EXPECT_FALSE(program.TitleForm().Visible()) << "a named calculation asks for no title";
    ASSERT_TRUE(SnapshotWritten());
    const std::string bytes = FileBytes(SnapshotPath());
    ASSERT_GE(bytes.size(), 30u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24) << "24-bit pixels without a depth";

    const QImage saved = ReadSnapshot();
    ASSERT_EQ(saved.size(), CalculationWindow()->size());
    EXPECT_GT(PixelsIn(saved, RectOf(*w.cr1), IsRed), 10) << "a ratio of 1 or more is red";
    EXPECT_EQ(PixelsIn(saved, RectOf(*w.wa1), IsRed), 0);
    ExpectTitleAtTheBottomRight(saved, "Cable 7");

    // The window shows what was saved, except the title, which has gone again.
    EXPECT_EQ(w.CapLab->Caption(), "");
    EXPECT_EQ(FirstDifference(saved, shown, TitleRect("Cable 7")), "");
    ExpectNoTitle(shown);

    ExpectClipboard("Cable 7");
    EXPECT_EQ(w.Caption(), "Cable 7");
    EXPECT_EQ(system.started, PaintOpenedTheSnapshot());
}

TEST_F(DesktopSnapshotTest, AnotherWindowLyingOverTheCalculationWindowIsNotInThePicture) {
    EnterRedDie1();
    NameCalculation("Cable 7");
    const QColor green(0, 255, 0);
    QWidget cover;
    cover.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    QPalette palette = cover.palette();
    palette.setColor(QPalette::Window, green);
    cover.setPalette(palette);
    cover.setAutoFillBackground(true);
    cover.setGeometry(CalculationWindow()->geometry());
    cover.show();
    cover.raise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    ASSERT_TRUE(cover.geometry().intersects(CalculationWindow()->geometry()));

    ClickPrint();
    ASSERT_TRUE(SnapshotWritten());
    const QImage saved = ReadSnapshot();
    ASSERT_EQ(saved.size(), CalculationWindow()->size());
    EXPECT_EQ(PixelsIn(saved, saved.rect(), [&](QColor c) { return c == green; }), 0);
    EXPECT_GT(PixelsIn(saved, RectOf(*program.Compact1().cr1), IsRed), 10);
    EXPECT_EQ(
        FirstDifference(saved, host.RenderClientImage(program.Compact1()), TitleRect("Cable 7")),
        "");
}

TEST_F(DesktopSnapshotTest, PrintOnTheUnnamedCalculationAsksForATitleAndOpensThePaintProgram) {
    ui::TTitleForm& form = program.TitleForm();
    EnterRedDie1();
    const std::string generic = program.Compact1().Caption();
    ASSERT_EQ(generic, "CR Calcs. for Quorvanta");
    RealUser titleUser(host, form);
    ModalAnswer answer(
        program, [&] { return Showing(host, form); },
        [&] {
            ASSERT_TRUE(titleUser.WaitUntilShown());
            QWidget* window = titleUser.Window();
            EXPECT_EQ(window->windowTitle(), "Calculation Title (Optional)");
            EXPECT_TRUE(window->isModal());
            EXPECT_EQ(QApplication::activeModalWidget(), window);
            EXPECT_FALSE(SnapshotWritten()) << "the picture waits for the title";
            titleUser.Type("Cu 7x2.5");
            titleUser.Key(Qt::Key_Return);
        });
    ClickPrint();
    ASSERT_TRUE(answer.Answered());
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(titleUser.Window()->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    ASSERT_TRUE(SnapshotWritten());
    const QImage saved = ReadSnapshot();
    ASSERT_EQ(saved.size(), CalculationWindow()->size());
    ExpectTitleAtTheBottomRight(saved, "Cu 7x2.5");
    EXPECT_GT(PixelsIn(saved, RectOf(*program.Compact1().cr1), IsRed), 10);
    ExpectClipboard("Cu 7x2.5");
    EXPECT_EQ(program.Compact1().Caption(), generic) << "the title names only the picture";
    EXPECT_EQ(system.started, PaintOpenedTheSnapshot()) << "a first run opens snapshots in Paint";
}

// A snapshot that cannot be written is reported and ends there: the last picture stays, the
// title is left on the window, nothing reaches the clipboard and no program starts.
TEST_F(DesktopSnapshotTest, AFailedWriteIsReportedAndKeepsTheLastSnapshot) {
    EnterRedDie1();
    NameCalculation("Cable 7");
    ClickPrint();
    ASSERT_TRUE(SnapshotWritten());
    const std::string last = FileBytes(SnapshotPath());
    system.started.clear();
    QGuiApplication::clipboard()->setText("kept on the clipboard");
    system.unwritable.insert(SnapshotPath());

    QString reported;
    ModalAnswer answer(
        program, [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
        [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
            reported = box->text();
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            ASSERT_NE(ok, nullptr);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
    ClickPrint();
    ASSERT_TRUE(answer.Answered()) << "the failure is reported";
    EXPECT_NE(reported.toStdString().find(SnapshotPath()), std::string::npos)
        << reported.toStdString();
    EXPECT_EQ(FileBytes(SnapshotPath()), last);
    EXPECT_EQ(program.Compact1().CapLab->Caption(), "Cable 7");
    ExpectClipboard("kept on the clipboard");
    EXPECT_EQ(system.started, std::vector<Started>{});
}

// Ctrl+P with neither Shift nor Alt writes the picture at once: titled when the calculation
// has a name, never asking for a title, leaving the clipboard alone and starting nothing.
TEST_F(DesktopSnapshotTest, CtrlPWritesThePictureAtOnceAndOtherModifiersWriteNothing) {
    struct Case {
        const char* name;
        const char* caption;  // empty for the unnamed calculation
        Qt::KeyboardModifiers modifiers;
        bool writes;
    };
    const Case cases[] = {
        {"Ctrl+P, named", "Cable 7", Qt::ControlModifier, true},
        {"Ctrl+P, unnamed", "", Qt::ControlModifier, true},
        {"Ctrl+Shift+P", "Cable 7", Qt::ControlModifier | Qt::ShiftModifier, false},
        {"Ctrl+Alt+P", "Cable 7", Qt::ControlModifier | Qt::AltModifier, false},
    };
    ui::TCompact1& w = program.Compact1();
    const std::string generic = w.Caption();
    EnterRedDie1();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(SnapshotPath());
        w.SetCaption(*c.caption ? c.caption : generic);
        QGuiApplication::clipboard()->setText("kept on the clipboard");
        ModalAnswer unexpected(
            program, [&] { return Showing(host, program.TitleForm()); },
            [&] {
                ADD_FAILURE() << "Ctrl+P asked for a title";
                program.Application().Dispatch([&] { program.TitleForm().Close(); });
            });

        user.Click(*w.cr1);
        user.Key(Qt::Key_P, c.modifiers);
        EXPECT_FALSE(unexpected.Answered());
        EXPECT_EQ(SnapshotWritten(), c.writes);
        ExpectClipboard("kept on the clipboard");
        EXPECT_EQ(system.started, std::vector<Started>{});
        EXPECT_EQ(w.CapLab->Caption(), "");
        if (!c.writes || !SnapshotWritten()) {
            continue;
        }
        const QImage saved = ReadSnapshot();
        ASSERT_EQ(saved.size(), CalculationWindow()->size());
        EXPECT_GT(PixelsIn(saved, RectOf(*w.cr1), IsRed), 10);
        if (*c.caption) {
            ExpectTitleAtTheBottomRight(saved, c.caption);
        } else {
            ExpectNoTitle(saved);
        }
        EXPECT_EQ(FirstDifference(saved, host.RenderClientImage(w),
                                  *c.caption ? TitleRect(c.caption) : QRect()),
                  "");
    }
}

}  // namespace
}  // namespace qt_host_test
