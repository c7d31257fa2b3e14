/*
 * Keeps the text, size, selection and group state of the controls in step. Captions and edited
 * texts are stored through SetTextValue; a label then measures itself anew, and an edit field
 * given a new text sets its selection. Sizes come from the host, so without one the bounds stay as
 * they are. Click and change handlers run last, when the new state is in place.
 */
#include "platform/toolkit/controls.h"

#include <algorithm>

#include "platform/toolkit/access_marks.h"
#include "platform/toolkit/form.h"

namespace toolkit {

namespace {
constexpr std::string_view kLineEnd = "\r\n";
// Border and margins of a single-line edit field around its text.
constexpr int kEditFrameHeight = 8;
}  // namespace

void Label::SetCaption(std::string caption, ForeignCharacters foreign) {
    SetTextValue(std::move(caption), std::move(foreign));
    AdjustSize();
}

// With a focus control "&Name" is measured as "Name"; without one the "&" is ordinary text and
// counts towards the width.
void Label::AdjustSize() {
    if (Host* target = host()) {
        const Size size = target->MeasureText(
            GetFont(), focusControl_ ? WithoutAccessMarks(Caption()) : Caption());
        SetBounds({Left(), Top(), size.width, size.height});
    }
}

void Label::SetFocusControl(Control* control) {
    focusControl_ = control;
    AdjustSize();
    Changed(Aspect::Accessibility);
}

std::string Label::DefaultAccessibleName() const {
    return focusControl_ ? WithoutAccessMarks(Caption()) : std::string{};
}

void WrappingLabel::SetWrapWidth(int width) {
    wrapWidth_ = std::max(0, width);
    AdjustSize();
}

void WrappingLabel::AdjustSize() {
    Host* target = host();
    if (!target) {
        return;
    }
    Size size = target->MeasureText(GetFont(), Caption());
    // With a wrap width of 200, a caption 150 wide keeps its one-line size, and one 260 wide is
    // measured again, wrapped.
    if (wrapWidth_ > 0 && size.width > wrapWidth_) {
        size = target->MeasureWrappedText(GetFont(), Caption(), wrapWidth_);
    }
    SetBounds({Left(), Top(), size.width, size.height});
}

void Edit::SetText(std::string text) {
    // An equal text that has foreign characters recorded still goes on, so that the record is
    // dropped.
    if (text == Text() && Foreign().empty()) {
        return;
    }
    SetTextValue(std::move(text));
    SetSelection(0, 0);
}

void Edit::SetReadOnly(bool readOnly) {
    if (readOnly == readOnly_) {
        return;
    }
    readOnly_ = readOnly;
    Changed(Aspect::ReadOnly);
}

void Edit::SetSelection(int start, int length) {
    const int size = static_cast<int>(Text().size());
    start = std::clamp(start, 0, size);
    // The start is clamped first because the room left for the length depends on it: in a text of
    // 5 characters, start 3 and length 10 become 3 and 2.
    length = std::clamp(length, 0, size - start);
    if (start == selStart_ && length == selLength_) {
        return;
    }
    selStart_ = start;
    selLength_ = length;
    Changed(Aspect::Selection);
}

void Edit::TypeText(const std::string& text) {
    if (readOnly_) {
        return;
    }
    std::string edited = Text();
    edited.replace(selStart_, selLength_, text);
    const int caret = selStart_ + static_cast<int>(text.size());
    // Compared before the move below takes the text out of edited. Typing "X" over the "bc" of
    // "abcd" gives "aXd" with the caret at 2.
    const bool changed = edited != Text();
    SetTextValue(std::move(edited));
    SetSelection(caret, 0);
    if (changed && OnChange) {
        OnChange();
    }
}

void Edit::TextEditedByUser(std::string text, int selStart, int selLength,
                            ForeignCharacters foreign) {
    if (!AcceptsEdit(foreign)) {
        return;
    }
    const bool changed = text != Text();
    SetTextValue(std::move(text), std::move(foreign));
    SetSelection(selStart, selLength);
    if (changed && OnChange) {
        OnChange();
    }
}

void Edit::SelectionMovedByUser(int selStart, int selLength) {
    SetSelection(selStart, selLength);
}

void Edit::AdjustSize() {
    if (Host* target = host()) {
        SetHeight(target->LineHeight(GetFont()) + kEditFrameHeight);
    }
}

std::vector<std::string> Memo::Lines() const {
    std::vector<std::string> lines;
    std::string_view rest = Text();
    while (!rest.empty()) {
        const size_t end = rest.find(kLineEnd);
        lines.emplace_back(rest.substr(0, end));
        // Steps over both characters of the line end, so two line ends in a row give an empty line
        // between them.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 2);
    }
    return lines;
}

void Memo::AddLine(const std::string& line) {
    std::string text = Text();
    if (!text.empty() && !text.ends_with(kLineEnd)) {
        text += kLineEnd;
    }
    text += line;
    text += kLineEnd;
    SetTextValue(std::move(text));
}

void Button::Click() {
    if (OnClick) {
        OnClick();
    }
}

// A button is called by its caption as it reads.
std::string Button::DefaultAccessibleName() const {
    return WithoutAccessMarks(Caption());
}

std::string RadioButton::DefaultAccessibleName() const {
    return WithoutAccessMarks(Caption());
}

void RadioButton::SetChecked(bool checked) {
    if (checked == checked_) {
        return;
    }
    checked_ = checked;
    Changed(Aspect::Checked);
    if (!checked) {
        return;
    }
    // Selecting needs an owner, since the group is found among the form's components. Buttons
    // placed on the form itself share a null parent and so form one group. The others are cleared
    // directly, and OnClick waits until only this button is selected.
    for (const auto& component : Owner()->Components()) {
        auto* other = dynamic_cast<RadioButton*>(component.get());
        if (other && other != this && other->Parent() == Parent() && other->checked_) {
            other->checked_ = false;
            other->Changed(Aspect::Checked);
        }
    }
    if (OnClick) {
        OnClick();
    }
}

}  // namespace toolkit
