// A display scale of 2: windows twice as large, text drawn at the screen's resolution, the
// layout in logical pixels unchanged, snapshots at the client area's logical size.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <cstdlib>

#include "platform/qt/qt_host.h"
#include "platform/toolkit/application.h"
#include "tests/qt/real_user.h"
#include "tests/qt/scale_factor.h"

namespace qt_host_test {
namespace {

QRect ModelRect(const toolkit::Control& control) {
    return {control.Left(), control.Top(), control.Width(), control.Height()};
}

// What a small window with a label and a field looks like at one display scale, in logical
// pixels for the places and in device pixels for the images.
struct ScaledWindow {
    QRect labelModel;
    QRect labelWidget;
    QRect fieldModel;
    QRect fieldWidget;
    QSize clientSize;
    QSize windowSize;
    qreal devicePixelRatio = 0;
    QImage fieldOnScreen;  // as the screen shows it
    QImage fieldAtOne;     // drawn at one device pixel per logical pixel
    QImage snapshot;       // QtHost::RenderClientImage
    QSize clientArea;      // the size of QtHost::RenderClientArea's image
};

// Shows the window on a fresh host, started at the display scale given.
ScaledWindow ShowAtScale(const char* factor) {
    const ScopedScaleFactor scale(factor);
    const OffscreenPlatform platform;
    qt_host::QtHost host;
    toolkit::Application app{host};
    toolkit::Form form(app, "Main");
    toolkit::Label& label = *form.Add<toolkit::Label>("Label");
    toolkit::Edit& field = *form.Add<toolkit::Edit>("Field");
    form.SetCaption("Scaled");
    form.SetClientSize(260, 90);
    label.SetLeft(10);
    label.SetTop(8);
    label.SetFont({"Arial", 16, true});
    label.SetCaption("Compacting ratio");
    field.SetBounds({10, 40, 160, 0});
    field.SetFont({"MS Sans Serif", 11});  // the height follows the font
    field.SetText("Ratio 0,9876");
    form.Show();

    ScaledWindow scaled;
    const RealUser user(host, form);
    if (!user.WaitUntilShown()) {
        ADD_FAILURE() << "the window never showed at scale " << factor;
        return scaled;
    }
    QWidget* fieldWidget = user.WidgetOf(field);
    scaled.labelModel = ModelRect(label);
    scaled.labelWidget = user.WidgetOf(label)->geometry();
    scaled.fieldModel = ModelRect(field);
    scaled.fieldWidget = fieldWidget->geometry();
    scaled.clientSize = {form.ClientWidth(), form.ClientHeight()};
    scaled.windowSize = user.Window()->size();
    scaled.devicePixelRatio = user.Window()->devicePixelRatio();
    scaled.fieldOnScreen = fieldWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    scaled.fieldAtOne = QImage(fieldWidget->size(), QImage::Format_RGB32);
    fieldWidget->render(&scaled.fieldAtOne);
    scaled.snapshot = host.RenderClientImage(form);
    const toolkit::Image area = host.RenderClientArea(form);
    scaled.clientArea = {area.width, area.height};
    return scaled;
}

// The bounding box of the text's dark pixels, inside the field's frame.
QRect InkBox(const QImage& image, int frame) {
    QRect box;
    for (int y = frame; y < image.height() - frame; ++y) {
        for (int x = frame; x < image.width() - frame; ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// Pixels of the box where the two images differ by more than a quarter of the grey range.
int DifferentPixels(const QImage& one, const QImage& other, const QRect& box) {
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            count += std::abs(qGray(one.pixel(x, y)) - qGray(other.pixel(x, y))) > 64 ? 1 : 0;
        }
    }
    return count;
}

// Aligned 2x2 blocks of the box that are not one colour: an image scaled up by 2 from one
// pixel per logical pixel, without smoothing, has none.
int MixedBlocks(const QImage& image, const QRect& box) {
    int count = 0;
    for (int y = box.top() & ~1; y + 1 <= box.bottom(); y += 2) {
        for (int x = box.left() & ~1; x + 1 <= box.right(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            const bool uniform = image.pixel(x + 1, y) == corner &&
                                 image.pixel(x, y + 1) == corner &&
                                 image.pixel(x + 1, y + 1) == corner;
            count += uniform ? 0 : 1;
        }
    }
    return count;
}

TEST(HighDpiTest, LayoutInLogicalPixelsIsTheSameAtScaleTwo) {
    const ScaledWindow one = ShowAtScale("1");
    const ScaledWindow two = ShowAtScale("2");
    EXPECT_EQ(one.devicePixelRatio, 1);
    EXPECT_EQ(two.devicePixelRatio, 2);
    // The model measures text in logical pixels, so the label's width and the field's height,
    // which follow its font, come out the same at both scales.
    EXPECT_EQ(two.labelModel, one.labelModel);
    EXPECT_EQ(two.fieldModel, one.fieldModel);
    EXPECT_EQ(two.labelWidget, two.labelModel);
    EXPECT_EQ(two.fieldWidget, two.fieldModel);
    EXPECT_EQ(two.windowSize, two.clientSize);
}

TEST(HighDpiTest, FieldTextIsDrawnAtTheScreensResolution) {
    const ScaledWindow two = ShowAtScale("2");
    ASSERT_EQ(two.fieldOnScreen.size(), 2 * two.fieldWidget.size());
    ASSERT_EQ(two.fieldAtOne.size(), two.fieldWidget.size());

    const QRect inkAtOne = InkBox(two.fieldAtOne, 3);
    const QRect inkOnScreen = InkBox(two.fieldOnScreen, 6);
    ASSERT_FALSE(inkAtOne.isEmpty());
    // Twice as large: the text's box doubles, give or take a device pixel at each edge.
    EXPECT_NEAR(inkOnScreen.width(), 2 * inkAtOne.width(), 2);
    EXPECT_NEAR(inkOnScreen.height(), 2 * inkAtOne.height(), 2);

    // Not blown up: the glyphs have single-device-pixel detail, and differ from the text at
    // one pixel per logical pixel scaled up by 2, with or without smoothing.
    const QSize doubled = two.fieldOnScreen.size();
    const QImage blocky =
        two.fieldAtOne.scaled(doubled, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage smooth =
        two.fieldAtOne.scaled(doubled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int inkPixels = inkOnScreen.width() * inkOnScreen.height();
    const int mixed = MixedBlocks(two.fieldOnScreen, inkOnScreen);
    const int fromBlocky = DifferentPixels(two.fieldOnScreen, blocky, inkOnScreen);
    const int fromSmooth = DifferentPixels(two.fieldOnScreen, smooth, inkOnScreen);
    EXPECT_GT(mixed, inkPixels / 40);
    EXPECT_GT(fromBlocky, inkPixels / 20);
    EXPECT_GT(fromSmooth, inkPixels / 20);
}

TEST(HighDpiTest, SnapshotKeepsTheClientAreasLogicalSize) {
    const ScaledWindow two = ShowAtScale("2");
    EXPECT_EQ(two.snapshot.size(), two.clientSize);
    EXPECT_EQ(two.snapshot.devicePixelRatio(), 1);
    EXPECT_EQ(two.clientArea, two.clientSize);
}

}  // namespace
}  // namespace qt_host_test
