#pragma once
// A text that wraps at blanks where it can and anywhere in a word too long for a line (a
// path without blanks), and stays selectable by mouse and keyboard: the text of the message
// boxes, which must never get wider than the screen.

#include <QSize>
#include <QTextEdit>

class QMessageBox;

namespace qt_host {

class WrappedText : public QTextEdit {
  public:
    explicit WrappedText(QWidget* parent);
    // The text in a width of at most widthLimit pixels, its lines wrapped as needed; the
    // widget takes the size the text needs.
    void ShowText(const QString& text, int widthLimit);
    // Breaks lines where a text measured in width breaks them (0: never), so that a line
    // measured as fitting its widget does not wrap on a pixel of rounding.
    void BreakLinesAt(int width);
};

// The size of the text in the font as WrappedText lays it out in at most widthLimit pixels.
QSize WrappedTextSize(const QFont& font, const QString& text, int widthLimit);

// Shows the box's text as a WrappedText no wider than the box's screen allows.
void WrapMessageText(QMessageBox& box);

}  // namespace qt_host
