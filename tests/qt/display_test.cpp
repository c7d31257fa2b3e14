// The model's state on screen: windows, widget geometry, fonts, colours, texts, pixels.

#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <cmath>

#include "tests/qt/qt_host_fixture.h"

namespace qt_host_test {
namespace {

using DisplayTest = QtHostTest;

// Left and Top count from the control's parent, as QWidget::geometry does, so the two compare
// directly. For a control placed straight on the form, the rectangle also fits the rendered client
// image.
QRect ModelRect(const toolkit::Control& control) {
    return {control.Left(), control.Top(), control.Width(), control.Height()};
}

TEST_F(DisplayTest, WindowHasTheCaptionClientSizeAndPlaceOfTheModel) {
    ShowForm();
    QWidget* window = Window();
    EXPECT_EQ(window->windowTitle(), "Ratio");
    EXPECT_EQ(window->size(), QSize(400, 300));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    // The model's position is the outer corner, frame included, while size() above leaves the
    // frame out.
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(120, 90));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Compacting Ratio");

    // SetBounds takes the outer size, so the frame is added to get a client area of exactly 300 by
    // 200.
    const toolkit::Frame frame = form.WindowFrame();
    form.SetBounds({50, 40, 300 + frame.Width(), 200 + frame.Height()});
    EXPECT_EQ(window->size(), QSize(300, 200));
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(50, 40));
}

TEST_F(DisplayTest, FormsWithoutCloseBoxGetNoCloseButton) {
    // Both flags are set before the form is first shown, so they are in place when its window
    // appears.
    form.CloseBox = false;
    form.MinimizeBox = true;
    ShowForm();
    EXPECT_FALSE(Window()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(Window()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(DisplayTest, EveryControlIsAWidgetAtItsModelBounds) {
    ShowForm();
    EXPECT_NE(qobject_cast<QLabel*>(WidgetOf(title)), nullptr);
    EXPECT_NE(qobject_cast<QLineEdit*>(WidgetOf(input)), nullptr);
    EXPECT_NE(qobject_cast<QPlainTextEdit*>(WidgetOf(notes)), nullptr);
    EXPECT_NE(qobject_cast<QPushButton*>(WidgetOf(go)), nullptr);
    EXPECT_NE(qobject_cast<QRadioButton*>(WidgetOf(metric)), nullptr);
    EXPECT_NE(qobject_cast<QFrame*>(WidgetOf(panel)), nullptr);
    // The casts give the list one element type, since the controls are of different classes.
    for (const toolkit::Control* control :
         {static_cast<toolkit::Control*>(&title), static_cast<toolkit::Control*>(&input),
          static_cast<toolkit::Control*>(&notes), static_cast<toolkit::Control*>(&go),
          static_cast<toolkit::Control*>(&metric), static_cast<toolkit::Control*>(&panel),
          static_cast<toolkit::Control*>(&spin)}) {
        EXPECT_EQ(WidgetOf(*control)->geometry(), ModelRect(*control)) << control->Name();
        EXPECT_TRUE(WidgetOf(*control)->isVisible()) << control->Name();
    }
    // The spin control sits inside the panel, so its bounds checked above count from the panel's
    // corner, not the window's.
    EXPECT_EQ(WidgetOf(spin)->parentWidget(), WidgetOf(panel));
    EXPECT_EQ(WidgetOf(title)->parentWidget(), Window());

    input.SetBounds({30, 70, 150, input.Height()});
    EXPECT_EQ(WidgetOf(input)->geometry(), QRect(30, 70, 150, input.Height()));
}

TEST_F(DisplayTest, LabelsAreAsLargeAsTheirTextOnScreen) {
    ShowForm();
    const auto* label = qobject_cast<QLabel*>(WidgetOf(title));
    const QFontMetrics metrics(label->font());
    EXPECT_EQ(title.Width(), metrics.horizontalAdvance(label->text()));
    // A line is its ascent and descent, each rounded up.
    const QFontMetricsF exact(label->font());
    // Rounding each part differs from rounding the sum: an ascent of 14.5 and a descent of 3.4
    // give 15 + 4 = 19, while their sum, 17.9, gives 18.
    EXPECT_EQ(title.Height(), std::ceil(exact.ascent()) + std::ceil(exact.descent()));
    EXPECT_GE(title.Height(), metrics.height());

    // A new caption must resize the label at once, without showing the form again.
    title.SetCaption("Die chain of the press");
    EXPECT_EQ(label->width(), metrics.horizontalAdvance("Die chain of the press"));
}

TEST_F(DisplayTest, FontsAreInstalledLookAlikesAtTheModelsPixelHeight) {
    ShowForm();
    const QFont titleFont = WidgetOf(title)->font();
    // QFontInfo tells which font was really found, whereas QFont::family would only repeat the one
    // asked for. The test therefore needs the Liberation fonts installed.
    EXPECT_EQ(QFontInfo(titleFont).family(), "Liberation Sans");
    EXPECT_EQ(titleFont.pixelSize(), 16);
    EXPECT_TRUE(titleFont.bold());
    EXPECT_EQ(QFontInfo(WidgetOf(warning)->font()).family(), "Liberation Sans");
    EXPECT_EQ(WidgetOf(warning)->font().pixelSize(), 11);
    EXPECT_EQ(QFontInfo(WidgetOf(notes)->font()).family(), "Liberation Mono");

    go.SetFont({"Arial Narrow", 12});
    EXPECT_EQ(QFontInfo(WidgetOf(go)->font()).family(), "Liberation Sans Narrow");
    EXPECT_FALSE(WidgetOf(go)->font().bold());
}

TEST_F(DisplayTest, TextColoursComeFromTheModel) {
    ShowForm();
    // Entry fields draw with the palette's Text role and labels with WindowText, so the role
    // checked depends on the kind of widget.
    EXPECT_EQ(WidgetOf(input)->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(WidgetOf(warning)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // A read-only field keeps its colour.
    EXPECT_EQ(WidgetOf(result)->palette().color(QPalette::Text), QColor(128, 0, 0));
    EXPECT_EQ(Window()->palette().color(QPalette::Window), QColor(240, 240, 240));

    input.SetFontColour(toolkit::colours::Teal);
    EXPECT_EQ(WidgetOf(input)->palette().color(QPalette::Text), QColor(0, 128, 128));
}

TEST_F(DisplayTest, ModelChangesShowInTheWidgets) {
    ShowForm();
    // Model text is held in single Windows-1252 bytes: E9 is é and 80 is the euro sign, which
    // Latin-1 would not give.
    input.SetText("caf\xE9 \x80");
    EXPECT_EQ(qobject_cast<QLineEdit*>(WidgetOf(input))->text(), QString::fromUtf8("café €"));
    // A label without a buddy shows the ampersand as it is, while in the button's caption below it
    // marks the shortcut letter.
    warning.SetCaption("R&D");
    EXPECT_EQ(qobject_cast<QLabel*>(WidgetOf(warning))->text(), "R&D");
    go.SetCaption("&Stop");
    EXPECT_EQ(qobject_cast<QPushButton*>(WidgetOf(go))->text(), "&Stop");
    notes.AddLine("first");
    notes.AddLine("second");
    // AddLine ends every line with a break, so one also follows the last line.
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(WidgetOf(notes))->toPlainText(), "first\nsecond\n");

    imperial.SetChecked(true);
    EXPECT_TRUE(qobject_cast<QRadioButton*>(WidgetOf(imperial))->isChecked());
    EXPECT_FALSE(qobject_cast<QRadioButton*>(WidgetOf(metric))->isChecked());

    second.SetEnabled(false);
    EXPECT_FALSE(WidgetOf(second)->isEnabled());
    // This comes before the form is hidden, because a child of a hidden window is invisible anyway
    // and the check would prove nothing.
    title.Hide();
    EXPECT_FALSE(WidgetOf(title)->isVisible());
    form.SetCaption("Ratio 2");
    EXPECT_EQ(Window()->windowTitle(), "Ratio 2");
    form.Hide();
    EXPECT_FALSE(Window()->isVisible());
}

TEST_F(DisplayTest, ModelSelectionShowsInTheField) {
    ShowForm();
    input.SetText("12345");
    // The arguments are start and length: from offset 1, three characters give "234", where an end
    // offset of 3 would give "23".
    input.SetSelection(1, 3);
    const auto* line = qobject_cast<QLineEdit*>(WidgetOf(input));
    EXPECT_EQ(line->selectedText(), "234");
    notes.SetText("ab\r\ncd");
    // The model counts CR and LF separately, so length 4 covers b, CR, LF and c. Qt holds the
    // break as one character, and selectedText returns it as a paragraph separator, making three.
    notes.SetSelection(1, 4);
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(WidgetOf(notes))->textCursor().selectedText(),
              QString("b") + QChar::ParagraphSeparator + "c");
}

// The limits accept nearly pure red only. Glyph edges blended far into the grey background fail on
// green and blue, as does the background itself at 240 each.
bool IsRed(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

// QRect's bottom and right are the last pixels inside, so the loops include them: top 10 and
// height 5 cover rows 10 to 14. The area must lie within the image.
int RedPixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += IsRed(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

TEST_F(DisplayTest, RenderedClientAreaShowsTheRedLabel) {
    ShowForm();
    const QImage image = host.RenderClientImage(form);
    ASSERT_EQ(image.size(), QSize(400, 300));
    EXPECT_GT(RedPixels(image, ModelRect(warning)), 5);
    // The title is the counter-check: text that isn't red must add nothing to the count.
    EXPECT_EQ(RedPixels(image, ModelRect(title)), 0);
    EXPECT_EQ(image.pixel(395, 5), QColor(240, 240, 240).rgb());
}

TEST_F(DisplayTest, ServicesMeasureWithTheMappedFontsAndKnowTheScreen) {
    const toolkit::Font plain{"MS Sans Serif", 11};
    const toolkit::Font bold{"MS Sans Serif", 11, true};
    EXPECT_GT(host.MeasureText(plain, "1000").width, host.MeasureText(plain, "1").width);
    EXPECT_GT(host.MeasureText(bold, "Width").width, host.MeasureText(plain, "Width").width);
    EXPECT_EQ(host.MeasureText(plain, "x").height, host.LineHeight(plain));
    // Byte E9 must be measured as the single letter é, which is as wide as e in this font.
    EXPECT_EQ(host.MeasureText(plain, "\xE9").width, host.MeasureText(plain, "e").width);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The size is that of the whole screen, including any part the desktop reserves for its own
    // panels.
    EXPECT_EQ(host.ScreenSize(), (toolkit::Size{screen.width(), screen.height()}));
}

}  // namespace
}  // namespace qt_host_test
