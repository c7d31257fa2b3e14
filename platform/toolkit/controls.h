#pragma once
// The controls the windows are built from.

#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/component.h"

namespace toolkit {

// A text that sizes itself to its caption and font. "&" marks no access key, unless the label
// names a control that its access key gives the focus to.
class Label : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::Label; }
    const std::string& Caption() const { return Text(); }
    // A caption may name characters the user typed that the character set cannot hold.
    void SetCaption(std::string caption, ForeignCharacters foreign = {});
    std::function<void()> OnClick;

    // The control, mostly a field, that the letter the caption marks with "&" focuses; the
    // caption then reads without its marks, and is the label's name for a screen reader.
    Control* FocusControl() const { return focusControl_; }
    void SetFocusControl(Control* control);

  protected:
    void AdjustSize() override;
    std::string DefaultAccessibleName() const override;

  private:
    Control* focusControl_ = nullptr;
};

// A label whose caption, when it is wider than the wrap width, wraps onto further lines: at
// blanks where it can, anywhere in a word too long for a line (a path). Its width is then the
// wrap width at most, and its height follows the lines. A wrap width of 0 keeps one line. The
// desktop host lets the user select its text.
class WrappingLabel : public Label {
  public:
    using Label::Label;
    void SetWrapWidth(int width);
    int WrapWidth() const { return wrapWidth_; }

  protected:
    void AdjustSize() override;

  private:
    int wrapWidth_ = 0;
};

// A single-line text field; its height follows its font.
class Edit : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::Edit; }
    bool CanFocus() const override { return true; }

    void SetText(std::string text);
    void Clear() { SetText({}); }

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    // Caret and selection, counted in characters from the start of the text.
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    void SetSelection(int start, int length);
    void SetSelStart(int start) { SetSelection(start, 0); }
    void SelectAll() { SetSelection(0, static_cast<int>(Text().size())); }

    // Typing: replaces the selection by the text and puts the caret after it. Ignored by a
    // read-only field.
    void TypeText(const std::string& text);
    // The host's editor changed the text (typing, pasting, deleting): take it over, with the
    // typed characters the character set cannot hold, unless the field refuses them.
    void TextEditedByUser(std::string text, int selStart, int selLength,
                          ForeignCharacters foreign = {});
    // A field that refuses characters the character set cannot hold keeps its text when an
    // edit would bring one in; the host's editor refuses such an edit as it is typed or pasted.
    bool RefusesForeign() const { return refusesForeign_; }
    void SetRefusesForeign(bool refuses) { refusesForeign_ = refuses; }
    bool AcceptsEdit(const ForeignCharacters& foreign) const {
        return !refusesForeign_ || foreign.empty();
    }
    void SelectionMovedByUser(int selStart, int selLength);

    std::function<void(int& key, ShiftState)> OnKeyDown;
    // The user changed the text (typing, pasting, deleting); texts the program sets run none.
    std::function<void()> OnChange;

  protected:
    void AdjustSize() override;

  private:
    bool readOnly_ = false;
    bool refusesForeign_ = false;
    int selStart_ = 0;
    int selLength_ = 0;
};

// A multi-line text field; its lines are separated by CR LF.
class Memo : public Edit {
  public:
    using Edit::Edit;
    Kind kind() const override { return Kind::Memo; }
    // Lines as a list: a final line end adds no empty line.
    std::vector<std::string> Lines() const;
    int LineCount() const { return static_cast<int>(Lines().size()); }
    void AddLine(const std::string& line);

  protected:
    void AdjustSize() override {}
};

// A push button: a left click delivers OnClick and then OnMouseUp; a right-button release
// delivers only OnMouseUp.
class Button : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::Button; }
    bool CanFocus() const override { return true; }
    const std::string& Caption() const { return Text(); }
    void SetCaption(std::string caption) { SetTextValue(std::move(caption)); }
    void Click();
    std::function<void()> OnClick;

  protected:
    std::string DefaultAccessibleName() const override;
};

// Radio buttons with the same parent form one group.
class RadioButton : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::RadioButton; }
    bool CanFocus() const override { return true; }
    const std::string& Caption() const { return Text(); }
    void SetCaption(std::string caption) { SetTextValue(std::move(caption)); }

    bool Checked() const { return checked_; }
    // Selecting a button that is not selected deselects the others of its group, then runs
    // OnClick once; selecting the selected one does nothing. Deselecting runs no handler.
    void SetChecked(bool checked);
    std::function<void()> OnClick;

  protected:
    std::string DefaultAccessibleName() const override;

  private:
    bool checked_ = false;
};

// A raised panel that holds other controls.
class Panel : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::Panel; }
};

// Up and down arrows. It takes the focus; the Up and Down keys then act as its arrows.
class SpinButton : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::SpinButton; }
    bool CanFocus() const override { return true; }
    std::function<void()> OnUpClick;
    std::function<void()> OnDownClick;
    // What a screen reader calls what each arrow does.
    std::string UpActionName = "Up";
    std::string DownActionName = "Down";
};

}  // namespace toolkit
