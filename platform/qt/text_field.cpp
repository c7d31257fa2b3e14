/*
 * Carries text and selection between a toolkit::Edit and Qt's single-line and multi-line edit
 * widgets. TextField holds the shared logic and asks each widget class for raw access and for a
 * pair of conversions, DisplayOf towards the widget and ModelOf back. Towards the widget, the text
 * is converted and set where it differs, and the selection follows. On the way back, the widget's
 * signals run the callbacks, and their handlers can read the text and selection in the model's
 * characters.
 */
#include "platform/qt/text_field.h"

#include <QTextCursor>
#include <QValidator>
#include <algorithm>
#include <utility>

#include "platform/qt/qt_text.h"

namespace qt_host {

namespace {

// Asks the model whether the characters of an edited text are ones it takes; QLineEdit undoes
// an edit its validator finds invalid. Texts set by the program are not validated.
class ModelCharacterCheck : public QValidator {
  public:
    ModelCharacterCheck(QObject* parent,
                        std::function<bool(const core::ForeignCharacters&)> accepts)
        : QValidator(parent), accepts_(std::move(accepts)) {}
    State validate(QString& input, int&) const override {
        // QLineEdit passes the whole text as it would stand after the edit, so accepts judges
        // foreign characters already in the field together with the new ones.
        return accepts_(ToNotedModel(input).foreign) ? Acceptable : Invalid;
    }

  private:
    std::function<bool(const core::ForeignCharacters&)> accepts_;
};

}  // namespace

void TextField::ShowText(const toolkit::Edit& edit) {
    const QString text = DisplayOf(edit.Text(), edit.Foreign());
    // Setting an equal text again would cost the widget its caret, selection and undo history.
    if (Text() != text) {
        SetText(text);
    }
    // Comes after the text, because the positions refer to the new text and setting it moves the
    // caret.
    ShowSelection(edit);
}

void TextField::ShowSelection(const toolkit::Edit& edit) {
    const std::string_view text = edit.Text();
    // Model and widget count differently, so a position is found by converting the text before it
    // and taking the length. In a Utf8LineField "é" is two bytes, and SelStart 2 becomes widget
    // position 1. A count past the end is cut to the text's length by substr.
    const auto start =
        static_cast<int>(DisplayOf(text.substr(0, edit.SelStart()), edit.Foreign()).size());
    const auto end = static_cast<int>(
        DisplayOf(text.substr(0, edit.SelStart() + edit.SelLength()), edit.Foreign()).size());
    // Select puts the caret at the end of the range, so repeating it would turn round a selection
    // the user made backwards.
    if (SelectionStart() != start || SelectionEnd() != end) {
        Select(start, end);
    }
}

core::NotedText TextField::ModelText() const {
    return ModelOf(Text());
}

int TextField::ModelSelStart() const {
    return ModelPosition(SelectionStart());
}

int TextField::ModelSelLength() const {
    return ModelPosition(SelectionEnd()) - ModelPosition(SelectionStart());
}

// Positions count characters of the model's text: one for every character the model has
// for the part of the widget's text before the position.
int TextField::ModelPosition(int position) const {
    // In a Utf8LineField holding "aé", position 2 gives 3, as "é" takes two bytes.
    return static_cast<int>(ModelOf(Text().left(position)).text.size());
}

void TextField::Edited() const {
    // A callback may be left unset; calling an empty std::function would throw.
    if (OnEdited) {
        OnEdited();
    }
}

void TextField::SelectionMoved() const {
    if (OnSelectionMoved) {
        OnSelectionMoved();
    }
}

LineField::LineField(QWidget* parent) : QLineEdit(parent) {
    // textEdited, unlike textChanged, is not emitted for setText, so showing the model's text is
    // not reported as an edit.
    connect(this, &QLineEdit::textEdited, this, [this] { Edited(); });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { SelectionMoved(); });
    // Select All with the caret already at the end changes the selection but not the caret, so
    // both signals are needed. One move can therefore run the callback twice.
    connect(this, &QLineEdit::selectionChanged, this, [this] { SelectionMoved(); });
}

void LineField::RefuseEditsUnless(std::function<bool(const core::ForeignCharacters&)> accepts) {
    // The field owns the check as its QObject parent and deletes it when it goes.
    setValidator(new ModelCharacterCheck(this, std::move(accepts)));
}

int LineField::SelectionStart() const {
    // Without a selection QLineEdit's selectionStart() is -1, so the caret stands for both ends.
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int LineField::SelectionEnd() const {
    return hasSelectedText() ? selectionEnd() : cursorPosition();
}

void LineField::Select(int start, int end) {
    if (start == end) {
        setCursorPosition(start);
    } else {
        setSelection(start, end - start);
    }
}

QString LineField::DisplayOf(std::string_view modelText,
                             const core::ForeignCharacters& foreign) const {
    return ToQt(modelText, foreign);
}

core::NotedText LineField::ModelOf(const QString& text) const {
    return ToNotedModel(text);
}

QString Utf8LineField::DisplayOf(std::string_view modelText, const core::ForeignCharacters&) const {
    return ToQt(modelText, toolkit::TextEncoding::Utf8);
}

core::NotedText Utf8LineField::ModelOf(const QString& text) const {
    const QByteArray utf8 = text.toUtf8();
    // UTF-8 has a form for each Unicode character, so the list of foreign characters stays empty.
    // The size is passed along so that a NUL inside the text does not end it.
    return {std::string(utf8.constData(), static_cast<std::size_t>(utf8.size())), {}};
}

MemoField::MemoField(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // textChanged is also emitted for text set by the program, so OnEdited can run from within
    // SetText unless the widget's signals are blocked.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { Edited(); });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { SelectionMoved(); });
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] { SelectionMoved(); });
}

void MemoField::ShowReadOnly(bool readOnly) {
    // Goes first: setReadOnly resets the interaction flags itself, to full editing when readOnly
    // is false.
    setReadOnly(readOnly);
    if (readOnly) {
        // Read-only text can still be selected and copied with the keyboard.
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
}

void MemoField::Select(int start, int end) {
    const auto size = static_cast<int>(toPlainText().size());
    QTextCursor cursor = textCursor();
    // QTextCursor ignores a position beyond the text and stays where it was, so both ends are cut
    // to the size: with 5 characters, Select(3, 9) selects from 3 to 5.
    cursor.setPosition(std::min(start, size));
    cursor.setPosition(std::min(end, size), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

// The log's lines are the program's own texts: no typed characters are noted there.
QString MemoField::DisplayOf(std::string_view modelText, const core::ForeignCharacters&) const {
    return LinesToQt(modelText);
}

core::NotedText MemoField::ModelOf(const QString& text) const {
    return {LinesToModel(text), {}};
}

}  // namespace qt_host
