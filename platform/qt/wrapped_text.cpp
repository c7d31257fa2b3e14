/*
 * Measures text wrapped to a pixel width, shows it in a widget of just that size, and swaps the
 * text label of a message box for such a widget. LayOut gives the measuring document and the
 * widget's own document the same font, margin and wrapping, so that the size from WrappedTextSize
 * fits what WrappedText draws.
 */
#include "platform/qt/wrapped_text.h"

#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace qt_host {

namespace {

// What a message box needs beside its text: its icon, margins and frame.
constexpr int kMessageBoxSurround = 160;
// Also the width used when the box has no screen: 0 - 160 is below it.
constexpr int kLeastTextWidth = 100;

void LayOut(QTextDocument& document, const QFont& font) {
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
}

int Pixels(qreal length) {
    // Rounds up, 120.2 to 121, because a width rounded down could force another line break.
    return static_cast<int>(std::ceil(length));
}

}  // namespace

WrappedText::WrappedText(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // The text stands on the window's background, as a label's does.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    LayOut(*document(), font());
}

void WrappedText::ShowText(const QString& text, int widthLimit) {
    // The font may have changed since construction, as it does in WrapMessageText.
    LayOut(*document(), font());
    setPlainText(text);
    setFixedSize(WrappedTextSize(font(), text, widthLimit));
}

void WrappedText::BreakLinesAt(int width) {
    if (width > 0) {
        setLineWrapMode(QTextEdit::FixedPixelWidth);
        setLineWrapColumnOrWidth(width);
    } else {
        setLineWrapMode(QTextEdit::NoWrap);
    }
}

QSize WrappedTextSize(const QFont& font, const QString& text, int widthLimit) {
    QTextDocument document;
    LayOut(document, font);
    document.setPlainText(text);
    document.setTextWidth(widthLimit);
    // The first layout, at the limit, shows how wide the longest line really is; the second gives
    // the height at that width. With a limit of 400 and an ideal width of 250.3 the text is 251
    // wide.
    const int width = std::min(widthLimit, Pixels(document.idealWidth()));
    document.setTextWidth(width);
    return {width, Pixels(document.size().height())};
}

void WrapMessageText(QMessageBox& box) {
    const QList<QLabel*> labels = box.findChildren<QLabel*>();
    // The label is recognised by its text alone; without a match the box stays as it is.
    const auto found = std::find_if(labels.begin(), labels.end(), [&](const QLabel* label) {
        return label->text() == box.text();
    });
    if (found == labels.end() || !box.layout()) {
        return;
    }
    const QScreen* screen = box.screen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 0;
    auto* text = new WrappedText(&box);
    text->setFont((*found)->font());
    text->ShowText(box.text(), std::max(kLeastTextWidth, screenWidth - kMessageBoxSurround));
    // replaceWidget hands back the old layout item, which the caller must delete. The label itself
    // remains a child of the box, hence the hiding.
    delete box.layout()->replaceWidget(*found, text);
    (*found)->hide();
}

}  // namespace qt_host
