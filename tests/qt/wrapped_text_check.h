#pragma once
// What a message box or dialog showed of a long text in its wrapped, selectable text, noted
// while it was open, and the checks that it stood within the screen, whole and selectable.

#include <gtest/gtest.h>

#include <QRect>
#include <QScreen>
#include <QString>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

namespace qt_host_test {

struct WrappedTextSeen {
    QRect window;  // the frame, on the screen
    QRect screen;
    QRect text;  // in the window
    QString shown;
    Qt::TextInteractionFlags flags;
    int textHeight = 0;
    int lineHeight = 0;
};

inline WrappedTextSeen SeeWrappedText(const QWidget& window, const QTextEdit& text) {
    return {window.frameGeometry(),
            window.screen()->geometry(),
            QRect(text.mapTo(&window, QPoint(0, 0)), text.size()),
            text.toPlainText(),
            text.textInteractionFlags(),
            static_cast<int>(text.document()->size().height()),
            text.fontMetrics().height()};
}

inline void ExpectWrappedWithinTheScreen(const WrappedTextSeen& seen, const QString& expected) {
    EXPECT_LE(seen.window.width(), seen.screen.width());
    EXPECT_GE(seen.window.left(), seen.screen.left());
    EXPECT_TRUE(QRect(QPoint(0, 0), seen.window.size()).contains(seen.text))
        << "the text stands in the window";
    EXPECT_EQ(seen.shown, expected) << "the whole text, as it is";
    EXPECT_TRUE(seen.flags.testFlag(Qt::TextSelectableByMouse));
    EXPECT_GE(seen.textHeight, 3 * seen.lineHeight) << "the text wraps";
    EXPECT_LE(seen.textHeight, seen.text.height()) << "no line is cut off";
}

}  // namespace qt_host_test
