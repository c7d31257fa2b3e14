#pragma once
// The widgets of edit fields and memos: they show a toolkit::Edit's text and selection and
// report what the user does to them, in the model's terms (Windows-1252, CR LF).

#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <string>
#include <string_view>

#include "core/text_encoding.h"
#include "platform/toolkit/controls.h"

namespace qt_host {

class TextField {
  public:
    virtual ~TextField() = default;

    // Shows the model's text and selection where the widget shows something else.
    void ShowText(const toolkit::Edit& edit);
    void ShowSelection(const toolkit::Edit& edit);
    virtual void ShowReadOnly(bool readOnly) = 0;

    // The widget's text and selection as the model counts them, with the typed characters the
    // model's character set cannot hold.
    core::NotedText ModelText() const;
    int ModelSelStart() const;
    int ModelSelLength() const;

    // Called when the user changed the text, and when the caret or selection moved.
    std::function<void()> OnEdited;
    std::function<void()> OnSelectionMoved;

  protected:
    void Edited() const;
    void SelectionMoved() const;

  private:
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
    // Start and end of the selection (both the caret position when nothing is selected).
    virtual int SelectionStart() const = 0;
    virtual int SelectionEnd() const = 0;
    virtual void Select(int start, int end) = 0;
    virtual QString DisplayOf(std::string_view modelText,
                              const core::ForeignCharacters& foreign) const = 0;
    virtual core::NotedText ModelOf(const QString& text) const = 0;

    int ModelPosition(int position) const;
};

// A single-line field.
class LineField : public QLineEdit, public TextField {
  public:
    explicit LineField(QWidget* parent);
    void ShowReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    // Typing, pasting or dropping text is refused as it happens, so the field never shows it,
    // when the model would not take the characters it brings in.
    void RefuseEditsUnless(std::function<bool(const core::ForeignCharacters&)> accepts);

  private:
    QString Text() const override { return text(); }
    void SetText(const QString& text) override { setText(text); }
    int SelectionStart() const override;
    int SelectionEnd() const override;
    void Select(int start, int end) override;
    QString DisplayOf(std::string_view modelText,
                      const core::ForeignCharacters& foreign) const override;
    core::NotedText ModelOf(const QString& text) const override;
};

// A single-line field of a window whose texts are UTF-8: every character is taken as typed.
class Utf8LineField : public LineField {
  public:
    using LineField::LineField;

  private:
    QString DisplayOf(std::string_view modelText,
                      const core::ForeignCharacters& foreign) const override;
    core::NotedText ModelOf(const QString& text) const override;
};

// A multi-line field without wrapping, with both scroll bars.
class MemoField : public QPlainTextEdit, public TextField {
  public:
    explicit MemoField(QWidget* parent);
    void ShowReadOnly(bool readOnly) override;

  private:
    QString Text() const override { return toPlainText(); }
    void SetText(const QString& text) override { setPlainText(text); }
    int SelectionStart() const override { return textCursor().selectionStart(); }
    int SelectionEnd() const override { return textCursor().selectionEnd(); }
    void Select(int start, int end) override;
    QString DisplayOf(std::string_view modelText,
                      const core::ForeignCharacters& foreign) const override;
    core::NotedText ModelOf(const QString& text) const override;
};

}  // namespace qt_host
