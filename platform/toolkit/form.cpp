/*
 * Holds a window's state as a model and reports changes to the host, which displays them. A setter
 * returns early when the value is the same, otherwise stores it and calls Changed() with the
 * aspect concerned. What the window system does comes in through TakeFrame, TakePlace and
 * TakeClientSize; the last two tell the place listeners but not the host. The application keeps
 * plain pointers to its forms, so construction, hiding and destruction have to keep those in step.
 */
#include "platform/toolkit/form.h"

#include <algorithm>

#include "platform/toolkit/application.h"

namespace toolkit {

// Starts from the frame already reported to the application, if there is one, so that the first
// outer size computed from a client size is likely to stand; otherwise from the host's initial
// frame.
Form::Form(Application& application, std::string name)
    : Component(std::move(name)),
      application_(application),
      frame_(application.reportedFrame_.value_or(application.host().InitialFrame())) {
    application_.forms_.push_back(this);
    Changed(Aspect::Added);
}

Form::~Form() {
    // Reported first, while the form is still registered and its components still exist.
    Changed(Aspect::Removed);
    auto& forms = application_.forms_;
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    if (application_.activeForm_ == this) {
        application_.activeForm_ = nullptr;
    }
    if (application_.leftCapture_.form == this) {
        application_.leftCapture_ = {};
    }
    std::erase_if(application_.keyPresses_,
                  [this](const auto& press) { return press.second == this; });
    // Windows owned by this one become windows of their own; their ownerWindow_ would otherwise
    // dangle.
    for (Form* owned : forms) {
        if (owned->ownerWindow_ == this) {
            owned->SetOwnerWindow(nullptr);
        }
    }
}

Host* Form::host() const {
    return &application_.host();
}

// Owner, parent and font are set before Added is reported, so the host finds them in place. The
// font is copied from WindowFont as it stands now: assigning WindowFont later does not reach
// controls already adopted.
void Form::Adopt(std::unique_ptr<Component> component, Panel* parent) {
    component->owner_ = this;
    if (auto* control = dynamic_cast<Control*>(component.get())) {
        control->parent_ = parent;
        control->font_ = WindowFont;
    }
    components_.push_back(std::move(component));
    components_.back()->Changed(Aspect::Added);
}

void Form::SetCaption(std::string caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = std::move(caption);
    Changed(Aspect::Text);
}

void Form::SetOwnerWindow(Form* owner) {
    if (owner == ownerWindow_ || owner == this) {
        return;
    }
    ownerWindow_ = owner;
    Changed(Aspect::OwnerWindow);
}

void Form::SetBounds(const Rect& bounds) {
    if (bounds == bounds_) {
        return;
    }
    bounds_ = bounds;
    Changed(Aspect::Bounds);
    PlaceChanged(PlaceChange::ByProgram);
}

// Numbers start at 1 and are not reused after a removal, so an old number cannot remove a newer
// listener.
int Form::AddPlaceListener(std::function<void(PlaceChange)> listener) {
    placeListeners_[++lastPlaceListener_] = std::move(listener);
    return lastPlaceListener_;
}

void Form::RemovePlaceListener(int listener) {
    placeListeners_.erase(listener);
}

// A copy, so that a listener may remove itself.
void Form::PlaceChanged(PlaceChange change) const {
    // A listener removed during the round is still called in it, and one added hears only of the
    // next change.
    const auto listeners = placeListeners_;
    for (const auto& [number, listener] : listeners) {
        listener(change);
    }
}

void Form::SetClientSize(int width, int height) {
    SetBounds({bounds_.left, bounds_.top, width + frame_.Width(), height + frame_.Height()});
}

void Form::TakeFrame(const Frame& frame) {
    // Read before frame_ is replaced, since the client size is derived from it. With an outer
    // width of 308 and a frame of 8 the client width is 300; a new frame of 10 makes the outer
    // width 310.
    const int clientWidth = ClientWidth();
    const int clientHeight = ClientHeight();
    frame_ = frame;
    SetClientSize(clientWidth, clientHeight);
}

void Form::TakePlace(Point where) {
    if (bounds_.left == where.x && bounds_.top == where.y) {
        return;
    }
    bounds_.left = where.x;
    bounds_.top = where.y;
    PlaceChanged(PlaceChange::ByUser);
}

void Form::TakeClientSize(Size size) {
    const Rect before = bounds_;
    bounds_.width = size.width + frame_.Width();
    bounds_.height = size.height + frame_.Height();
    if (bounds_ != before) {
        PlaceChanged(PlaceChange::ByUser);
    }
}

void Form::FocusFirst() {
    const std::vector<Control*> sequence = TabSequence();
    if (!sequence.empty()) {
        SetActiveControl(sequence.front());
    }
}

void Form::Show() {
    if (!visible_) {
        if (!activeControl_) {
            FocusFirst();
        }
        visible_ = true;
        Changed(Aspect::Visible);
    }
    application_.ActivateNow(*this);
}

// The active control is kept, so a later Show() returns the focus to it.
void Form::Hide() {
    if (!visible_) {
        return;
    }
    visible_ = false;
    Changed(Aspect::Visible);
    if (application_.activeForm_ == this) {
        application_.activeForm_ = nullptr;
    }
}

void Form::ShowModal() {
    Form* previous = application_.ActiveForm();
    if (previous) {
        SetOwnerWindow(previous);
    }
    modal_ = true;
    application_.modalStack_.push_back(this);
    // A destructor does the clean-up, so it also runs when the loop throws. It pops the top of the
    // stack, which is this form only if nested modal windows end in reverse order.
    struct EndModal {
        Form& form;
        Form* previous;
        ~EndModal() {
            form.modal_ = false;
            form.application_.modalStack_.pop_back();
            form.Hide();
            if (previous && previous->Visible()) {
                form.application_.ActivateNow(*previous);
            }
        }
    } endModal{*this, previous};
    // A dialog opens with the focus on the first control of its tab order, every time.
    if (!visible_) {
        // Show() alone would keep the control that was active when the dialog last closed.
        FocusFirst();
    }
    Show();
    application_.host().RunModalLoop(*this);
}

void Form::Close() {
    if (OnClose) {
        OnClose();
    }
    // A modal window only ends its loop here; ShowModal() hides it once RunModalLoop() returns.
    if (modal_) {
        modal_ = false;
        Changed(Aspect::Modal);
        return;
    }
    if (this == application_.MainForm()) {
        application_.Terminate();
    }
    Hide();
}

Image Form::RenderClientArea() const {
    return application_.host().RenderClientArea(*this);
}

void Form::SetActiveControl(Control* control) {
    if (control == activeControl_) {
        return;
    }
    activeControl_ = control;
    Changed(Aspect::Focus);
}

namespace {
// Of a group of radio buttons only the selected one is a tab stop.
bool IsGroupTabStop(const Control& control) {
    const auto* radio = dynamic_cast<const RadioButton*>(&control);
    return !radio || radio->Checked();
}
}  // namespace

// Panels are not stops themselves: their controls take the panel's place, and a hidden or disabled
// panel leaves out all its controls. Equal tab orders keep creation order. An edit at 0, a panel
// at 1 holding two buttons and a button at 2 give edit, both panel buttons, last button.
void Form::AppendTabStops(const Panel* parent, std::vector<Control*>& out) const {
    std::vector<Control*> children;
    for (const auto& component : components_) {
        auto* control = dynamic_cast<Control*>(component.get());
        if (control && control->Parent() == parent && control->Showing() && control->Enabled()) {
            children.push_back(control);
        }
    }
    std::stable_sort(children.begin(), children.end(), [](const Control* a, const Control* b) {
        return a->TabOrder() < b->TabOrder();
    });
    for (Control* child : children) {
        if (auto* panel = dynamic_cast<Panel*>(child)) {
            AppendTabStops(panel, out);
        } else if (child->CanFocus() && child->TabStop() && IsGroupTabStop(*child)) {
            out.push_back(child);
        }
    }
}

std::vector<Control*> Form::TabSequence() const {
    std::vector<Control*> sequence;
    AppendTabStops(nullptr, sequence);
    return sequence;
}

void Form::FocusNext(bool backwards) {
    const std::vector<Control*> sequence = TabSequence();
    if (sequence.empty()) {
        return;
    }
    const auto found = std::find(sequence.begin(), sequence.end(), activeControl_);
    const int count = static_cast<int>(sequence.size());
    // The active control may be missing from the sequence, being null or disabled, for example.
    // These starting values then lead to the first stop going forwards and the last going
    // backwards.
    int index =
        found == sequence.end() ? (backwards ? 0 : -1) : static_cast<int>(found - sequence.begin());
    // Adding count - 1 steps back without a negative remainder: of 3 stops, backwards from 0 gives
    // (0 + 2) % 3 = 2, and forwards from 2 gives 0.
    index = (index + (backwards ? count - 1 : 1)) % count;
    SetActiveControl(sequence[index]);
}

}  // namespace toolkit
