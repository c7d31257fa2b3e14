/*
 * Plays the window system to the toolkit in memory: time moves when Advance is called, user input
 * becomes calls on the form's Application, and dialogs are answered by responders queued
 * beforehand. Changed keeps timers_ in step with what the toolkit reports, and Advance fires
 * timers from there. A responder has to be queued before the window, dialog or menu it answers is
 * shown. Unanswered or misdirected steps are collected in failures_ rather than thrown, and
 * Failures adds the answers left over, so it belongs at the end of a test.
 */
#include "platform/headless/headless_host.h"

#include <algorithm>
#include <cstdint>

namespace headless {

using toolkit::Aspect;

// Timers get into timers_ here and are armed again here when they change, which restarts their
// interval from the present moment. Aspects other than Added and Timer leave a timer's schedule
// alone.
void HeadlessHost::Changed(toolkit::Component& component, Aspect aspect) {
    if (aspect == Aspect::Removed && component.kind() == toolkit::Kind::Form) {
        // The timers of a removed form go with it, so that Advance does not follow their pointers
        // later. The test calls Owner() on each timer, so they must still exist when the removal
        // is reported.
        std::erase_if(timers_,
                      [&](const auto& entry) { return entry.first->Owner() == &component; });
        return;
    }
    auto* timer = dynamic_cast<toolkit::Timer*>(&component);
    if (!timer || (aspect != Aspect::Added && aspect != Aspect::Timer)) {
        return;
    }
    if (timer->Enabled()) {
        Arm(*timer);
    } else {
        timers_.erase(timer);
    }
}

// Replaces a schedule the timer already has. The interval counts as at least 1: with 0 at time 100
// the timer is due at 101. Were it due at 100 again, the loop in Advance would never run out of
// due timers. The growing armed_ settles ties.
void HeadlessHost::Arm(toolkit::Timer& timer) {
    timers_[&timer] = {now_ + std::max(1, timer.Interval()), armed_++};
}

// Finds the earliest timer due at or before the given moment, or null when there is none. The map
// is sorted by address, which says nothing about time, so all entries are looked at.
toolkit::Timer* HeadlessHost::NextDue(long long until) {
    toolkit::Timer* next = nullptr;
    for (const auto& [timer, schedule] : timers_) {
        if (schedule.due > until) {
            continue;
        }
        // While there is no candidate the entry stands in for itself; looking up a null timer with
        // [] would insert an entry into the map being walked.
        const Schedule& best = next ? timers_[next] : schedule;
        if (!next || schedule.due < best.due ||
            (schedule.due == best.due && schedule.order < best.order)) {
            next = timer;
        }
    }
    return next;
}

// Steps from one due moment to the next, so a handler sees Now() at its own due time. A timer of
// 100 armed at 0 fires at 100 and 200 during Advance(250); the clock then stops at 250 and the
// timer stays due at 300.
void HeadlessHost::Advance(int milliseconds) {
    const long long until = now_ + milliseconds;
    while (toolkit::Timer* timer = NextDue(until)) {
        now_ = std::max(now_, timers_[timer].due);
        // Armed before the tick, so that the handler has the last word: if it disables the timer,
        // Changed erases the entry, and arming afterwards would bring it back. The timer is not
        // touched after the tick, as the handler may have removed its form.
        Arm(*timer);
        timer->Owner()->App().TimerTick(*timer);
    }
    // A handler may call Advance itself and take the clock beyond this call's end, and a negative
    // argument puts the end in the past; in both cases the clock stays where it is.
    now_ = std::max(now_, until);
}

void HeadlessHost::KeyDown(toolkit::Form& form, int key, toolkit::ShiftState shift) {
    form.App().KeyDown(form, key, shift);
}

void HeadlessHost::KeyUp(toolkit::Form& form, int key, toolkit::ShiftState shift) {
    form.App().KeyUp(form, key, shift);
}

void HeadlessHost::RepeatKey(toolkit::Form& form, int key, toolkit::ShiftState shift) {
    // The last argument marks the repeat. No KeyUp is sent, so the caller releases the key.
    form.App().KeyDown(form, key, shift, true);
}

// The form is used again for the release, so it must outlive whatever the key press sets off.
void HeadlessHost::PressKey(toolkit::Form& form, int key, toolkit::ShiftState shift) {
    KeyDown(form, key, shift);
    KeyUp(form, key, shift);
}

void HeadlessHost::Type(toolkit::Application& application, const std::string& text) {
    toolkit::Form* form = application.ActiveForm();
    // One null covers three cases: no active window, no active control, and an active control that
    // is not an edit field. The text is then dropped and a failure recorded.
    auto* field = form ? dynamic_cast<toolkit::Edit*>(form->ActiveControl()) : nullptr;
    if (!field) {
        failures_.push_back("typed \"" + text + "\" with no field in focus");
        return;
    }
    application.Dispatch([&] { field->TypeText(text); });
}

// Clicks at the default point first, then checks that the click really moved the focus; without
// that check a field that refuses the focus would receive text no user could type there.
void HeadlessHost::TypeInto(toolkit::Edit& field, const std::string& text) {
    Press(field, toolkit::MouseButton::Left);
    Release(field, toolkit::MouseButton::Left);
    if (field.Owner()->ActiveControl() != &field) {
        failures_.push_back("cannot type into " + field.Name() + ": it did not take the focus");
        return;
    }
    field.Owner()->App().Dispatch([&] { field.TypeText(text); });
}

// Reaches the application through the control's owner, so the control must belong to a form. The
// mouse events carry an empty shift state.
void HeadlessHost::Press(toolkit::Control& control, toolkit::MouseButton button, int x, int y) {
    control.Owner()->App().MouseDown(control, button, {}, x, y);
}

void HeadlessHost::Release(toolkit::Control& control, toolkit::MouseButton button, int x, int y) {
    control.Owner()->App().MouseUp(control, button, {}, x, y);
}

// Both halves go to the same control and point, so the control must survive its own press handler.
void HeadlessHost::Click(toolkit::Control& control, toolkit::MouseButton button, int x, int y) {
    Press(control, button, x, y);
    Release(control, button, x, y);
}

// Goes through the application's CloseRequested, not Form::Close, which RunModalLoop uses for a
// window left open.
void HeadlessHost::RequestClose(toolkit::Form& form) {
    form.App().CloseRequested(form);
}

void HeadlessHost::MoveWindow(toolkit::Form& form, int left, int top) {
    form.App().WindowMoved(form, {left, top});
}

std::vector<std::string> HeadlessHost::Failures() const {
    // Works on a copy, so that asking twice does not count the unused answers twice.
    std::vector<std::string> failures = failures_;
    for (const auto& [formName, queue] : modalResponders_) {
        // RunModalLoop creates an empty queue for a window shown without an answer, and used-up
        // queues stay in the map; neither is an unused answer.
        if (!queue.empty()) {
            failures.push_back(std::to_string(queue.size()) + " answer(s) for " + formName +
                               " never used: the window was not shown");
        }
    }
    if (!openResponders_.empty()) {
        failures.push_back(std::to_string(openResponders_.size()) +
                           " answer(s) for the open dialog never used");
    }
    if (!menuResponders_.empty()) {
        failures.push_back(std::to_string(menuResponders_.size()) +
                           " answer(s) for a menu never used");
    }
    if (!saveResponders_.empty()) {
        failures.push_back(std::to_string(saveResponders_.size()) +
                           " answer(s) for the save dialog never used");
    }
    if (!printResponders_.empty()) {
        failures.push_back(std::to_string(printResponders_.size()) +
                           " answer(s) for the print dialog never used");
    }
    return failures;
}

// Sent to the form itself at point 1, 1, without looking whether a control lies there.
void HeadlessHost::PressBackground(toolkit::Form& form, toolkit::MouseButton button) {
    form.App().FormMouseDown(form, button, {}, 1, 1);
}

void HeadlessHost::ReleaseBackground(toolkit::Form& form, toolkit::MouseButton button) {
    form.App().FormMouseUp(form, button, {}, 1, 1);
}

// Answers are kept per form name: two for the same name serve its first and second showing,
// whatever other windows appear in between.
void HeadlessHost::WhenModal(const std::string& formName, ModalResponder responder) {
    modalResponders_[formName].push_back(std::move(responder));
}

void HeadlessHost::WhenOpenDialog(OpenResponder responder) {
    openResponders_.push_back(std::move(responder));
}

void HeadlessHost::WhenSaveDialog(SaveResponder responder) {
    saveResponders_.push_back(std::move(responder));
}

void HeadlessHost::WhenPrintDialog(PrintResponder responder) {
    printResponders_.push_back(std::move(responder));
}

void HeadlessHost::WhenContextMenu(MenuResponder responder) {
    menuResponders_.push_back(std::move(responder));
}

std::optional<int> HeadlessHost::ShowContextMenu(toolkit::Form& form, toolkit::Control* control,
                                                 const std::vector<toolkit::MenuItem>& items) {
    // A null control means the window's own menu. The cast of null gives null too, so editActions
    // is then false.
    const ShownMenu shown{form.Name(), control ? control->Name() : "", items,
                          dynamic_cast<toolkit::Edit*>(control) != nullptr};
    if (menuResponders_.empty()) {
        failures_.push_back("menu of " + (control ? control->Name() : form.Name()) +
                            " shown without a responder");
        return std::nullopt;
    }
    // Taken out of the queue before it runs, so that a responder may queue further answers or
    // cause another menu without disturbing the one in use. The other dialogs do the same.
    MenuResponder responder = std::move(menuResponders_.front());
    menuResponders_.pop_front();
    return responder(shown);
}

// Does not loop: one answer runs, and control returns to the caller. The form must still exist
// after the answer has closed it, since Modal() is read next.
void HeadlessHost::RunModalLoop(toolkit::Form& form) {
    auto& queue = modalResponders_[form.Name()];
    if (!queue.empty()) {
        ModalResponder responder = std::move(queue.front());
        queue.pop_front();
        responder(form);
    }
    // Reached with the window still modal when there was no answer or when the answer did not
    // close it; both count as the same failure.
    if (form.Modal()) {
        failures_.push_back("modal window " + form.Name() + " was left open");
        form.App().Dispatch([&] { form.Close(); });
    }
}

// Kept apart from failures_, for an error box may be just what a test expects.
void HeadlessHost::ShowErrorBox(const std::string& caption, const std::string& text) {
    errorBoxes_.push_back(caption + ": " + text);
}

bool HeadlessHost::RunOpenDialog(toolkit::OpenDialog& dialog) {
    if (openResponders_.empty()) {
        failures_.push_back("open dialog shown without a responder");
        return false;
    }
    OpenResponder responder = std::move(openResponders_.front());
    openResponders_.pop_front();
    const std::optional<std::string> chosen = responder(dialog);
    // The dialog's FileName changes only on a choice. A responder that returns nothing cancels,
    // which the program sees just as it sees a missing responder; the recorded failure tells the
    // two apart.
    if (chosen) {
        dialog.FileName = *chosen;
    }
    return chosen.has_value();
}

std::optional<std::string> HeadlessHost::RunSaveDialog(const toolkit::SaveRequest& request) {
    if (saveResponders_.empty()) {
        failures_.push_back("save dialog shown without a responder");
        return std::nullopt;
    }
    SaveResponder responder = std::move(saveResponders_.front());
    saveResponders_.pop_front();
    return responder(request);
}

// Without a responder the answer is false, as if the user had cancelled printing.
bool HeadlessHost::PrintDrawing(const core::drawing::Drawing& drawing, const std::string& title) {
    if (printResponders_.empty()) {
        failures_.push_back("print dialog shown without a responder");
        return false;
    }
    PrintResponder responder = std::move(printResponders_.front());
    printResponders_.pop_front();
    return responder(drawing, title);
}

std::string HeadlessHost::DrawingPdf(const core::drawing::Drawing& drawing,
                                     const toolkit::PdfDetails& details) {
    std::string text = details.title + "\n" + details.creator + "\n" + details.date + "\n";
    // Texts follow in page order with no mark between pages, and other drawing elements leave no
    // trace in the result.
    for (const core::drawing::Page& page : drawing.pages) {
        for (const core::drawing::TextRun& run : page.texts) {
            text += run.text + "\n";
        }
    }
    return text;
}

std::string HeadlessHost::Sha256Text(std::string_view bytes) {
    // FNV-1a: enough for a test to tell different bytes apart.
    std::uint64_t sum = 14695981039346656037ull;
    for (const char c : bytes) {
        // The cast matters where char is signed: a byte of 0x80 or more would otherwise be widened
        // with its upper bits set and change the sum. The product wraps at 64 bits, as FNV-1a
        // expects.
        sum = (sum ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return std::to_string(bytes.size()) + " bytes, sum " + std::to_string(sum);
}

toolkit::Image HeadlessHost::RenderClientArea(const toolkit::Form& form) {
    Rendering rendering{form.Name(), form.ClientWidth(), form.ClientHeight(), {}};
    for (const auto& component : form.Components()) {
        const auto* control = dynamic_cast<const toolkit::Control*>(component.get());
        // Components that are not controls, such as timers, fail the cast and are left out, as are
        // controls not showing.
        if (control && control->Showing()) {
            rendering.controls.push_back(
                {control->Name(), control->Bounds(), control->Text(), control->GetFont().colour});
        }
    }
    renderings_.push_back(std::move(rendering));
    const toolkit::Colour background = form.Background;
    // Packed as 0x00RRGGBB: red 255, green 128, blue 0 gives 0xFF8000.
    const std::uint32_t pixel = (std::uint32_t{background.red} << 16) |
                                (std::uint32_t{background.green} << 8) | background.blue;
    // A negative size would turn into a huge pixel count when cast to size_t. The record above
    // keeps the size as the form gave it.
    const int width = std::max(0, form.ClientWidth());
    const int height = std::max(0, form.ClientHeight());
    return {width, height,
            std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, pixel)};
}

// A fixed metric: every character half the font's height wide (one more when bold), the
// line two pixels taller than the characters.
toolkit::Size HeadlessHost::MeasureText(const toolkit::Font& font, std::string_view text) {
    // Half the height is rounded up: height 13 gives 7, or 8 when bold, so a bold "abc" is 24 wide
    // and 15 high. Bytes are counted, so a character of two UTF-8 bytes counts as two.
    const int advance = (font.height + 1) / 2 + (font.bold ? 1 : 0);
    return {advance * static_cast<int>(text.size()), LineHeight(font)};
}

// Height 13 and width 50 give 7 characters a line, so 16 characters take 3 lines and measure 49 by
// 45. Breaks fall regardless of words. The font's height must be at least 1, since the advance is
// a divisor.
toolkit::Size HeadlessHost::MeasureWrappedText(const toolkit::Font& font, std::string_view text,
                                               int width) {
    const int advance = MeasureText(font, "x").width;
    // At least one character a line, even in a width narrower than that, for perLine divides
    // below.
    const int perLine = std::max(1, width / advance);
    const int count = static_cast<int>(text.size());
    // The division rounds up; an empty text still takes the height of one line.
    const int lines = std::max(1, (count + perLine - 1) / perLine);
    return {std::min(count, perLine) * advance, lines * LineHeight(font)};
}

// The frame of the desktop the layouts were drawn for: a 3-pixel border on each side and a
// 19-pixel caption bar above the client area.
toolkit::Frame HeadlessHost::InitialFrame() {
    constexpr int kBorder = 3;
    constexpr int kCaptionHeight = 19;
    return {kBorder, kBorder + kCaptionHeight, kBorder, kBorder};
}

// Both measuring methods take their heights from here, so one line of wrapped text is as high as
// unwrapped text.
int HeadlessHost::LineHeight(const toolkit::Font& font) {
    return font.height + 2;
}

}  // namespace headless
