#pragma once
// A host without a display, for tests: a virtual clock that fires due timers in order, input
// injection, and scripted answers for modal windows and the open dialog. A modal window
// that no responder closes is recorded as a failure instead of hanging.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/toolkit/application.h"
#include "platform/toolkit/open_dialog.h"

namespace headless {

class HeadlessHost : public toolkit::Host {
  public:
    using ModalResponder = std::function<void(toolkit::Form&)>;
    using OpenResponder = std::function<std::optional<std::string>(toolkit::OpenDialog&)>;
    using SaveResponder = std::function<std::optional<std::string>(const toolkit::SaveRequest&)>;
    // Sees the drawing to print and its title; true prints it.
    using PrintResponder =
        std::function<bool(const core::drawing::Drawing&, const std::string& title)>;
    // A menu as it was shown: its window, its control ("" for the window's own), its items
    // and whether the control's edit actions followed them.
    struct ShownMenu {
        std::string form;
        std::string control;
        std::vector<toolkit::MenuItem> items;
        bool editActions = false;
    };
    // Answers the index of the item chosen, or none to close the menu.
    using MenuResponder = std::function<std::optional<int>(const ShownMenu&)>;

    // --- the virtual clock
    long long Now() const { return now_; }
    void Advance(int milliseconds);

    // --- input, as a user would give it
    void KeyDown(toolkit::Form& form, int key, toolkit::ShiftState shift = {});
    void KeyUp(toolkit::Form& form, int key, toolkit::ShiftState shift = {});
    // A repeat of the press of a key held down, as the window system marks it.
    void RepeatKey(toolkit::Form& form, int key, toolkit::ShiftState shift = {});
    void PressKey(toolkit::Form& form, int key, toolkit::ShiftState shift = {});
    // Types into the focused field of the active window.
    void Type(toolkit::Application& application, const std::string& text);
    // Focuses the field as a left click would, then types.
    void TypeInto(toolkit::Edit& field, const std::string& text);
    // At a point of the control (its top left corner by default); a release outside the
    // control is over nothing there.
    void Press(toolkit::Control& control, toolkit::MouseButton button, int x = 1, int y = 1);
    void Release(toolkit::Control& control, toolkit::MouseButton button, int x = 1, int y = 1);
    void Click(toolkit::Control& control, toolkit::MouseButton button = toolkit::MouseButton::Left,
               int x = 1, int y = 1);
    void PressBackground(toolkit::Form& form, toolkit::MouseButton button);
    void ReleaseBackground(toolkit::Form& form, toolkit::MouseButton button);
    // The window system asks to close the window (its close box, or the window manager).
    void RequestClose(toolkit::Form& form);
    // The user or the window manager moves the window's outer top left corner there.
    void MoveWindow(toolkit::Form& form, int left, int top);

    // --- scripted answers, used in the order given; one never used is a failure
    void WhenModal(const std::string& formName, ModalResponder responder);
    void WhenOpenDialog(OpenResponder responder);
    void WhenSaveDialog(SaveResponder responder);
    void WhenPrintDialog(PrintResponder responder);
    void WhenContextMenu(MenuResponder responder);

    // What a rendering of a client area drew: its size, and the visible controls with their
    // place, text and text colour, in creation order.
    struct RenderedControl {
        std::string name;
        toolkit::Rect bounds;
        std::string text;
        toolkit::Colour colour;
    };
    struct Rendering {
        std::string form;
        int width, height;
        std::vector<RenderedControl> controls;
    };

    // --- what the program showed
    const std::vector<std::string>& ErrorBoxes() const { return errorBoxes_; }
    const std::string& Clipboard() const { return clipboard_; }
    const std::string& ApplicationTitle() const { return title_; }
    const std::string& ApplicationId() const { return applicationId_; }
    // Modal windows nobody answered, answers nobody asked for, and the like: a test expects
    // none.
    std::vector<std::string> Failures() const;
    void SetScreenSize(toolkit::Size size) { screen_ = size; }
    const std::vector<Rendering>& Renderings() const { return renderings_; }
    void SetDisplayDepth(int depth) { displayDepth_ = depth; }

    // --- toolkit::Host
    void Changed(toolkit::Component& component, toolkit::Aspect aspect) override;
    void SetApplicationTitle(const std::string& title) override { title_ = title; }
    void SetApplicationId(const std::string& id) override { applicationId_ = id; }
    toolkit::Size MeasureText(const toolkit::Font& font, std::string_view text) override;
    // Every character has the same advance here, and lines break after as many as fit.
    toolkit::Size MeasureWrappedText(const toolkit::Font& font, std::string_view text,
                                     int width) override;
    int LineHeight(const toolkit::Font& font) override;
    toolkit::Size ScreenSize() override { return screen_; }
    // The fixed frame of the desktop the layouts were drawn for; no window manager reports
    // another one here.
    toolkit::Frame InitialFrame() override;
    int DisplayDepth() override { return displayDepth_; }
    // A picture of the background only; what stands on it is recorded in Renderings().
    toolkit::Image RenderClientArea(const toolkit::Form& form) override;
    void RunEventLoop(toolkit::Application&) override {}
    void RunModalLoop(toolkit::Form& form) override;
    void Quit() override {}
    void ShowErrorBox(const std::string& caption, const std::string& text) override;
    bool RunOpenDialog(toolkit::OpenDialog& dialog) override;
    std::optional<std::string> RunSaveDialog(const toolkit::SaveRequest& request) override;
    bool PrintDrawing(const core::drawing::Drawing& drawing, const std::string& title) override;
    // Stand-ins without a PDF writer or a hash library: the details and the drawing's texts,
    // one a line, and the bytes' length with a check sum of them.
    std::string DrawingPdf(const core::drawing::Drawing& drawing,
                           const toolkit::PdfDetails& details) override;
    std::string Sha256Text(std::string_view bytes) override;
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    void SetClipboardUtf8(const std::string& text) override { clipboard_ = text; }
    std::optional<int> ShowContextMenu(toolkit::Form& form, toolkit::Control* control,
                                       const std::vector<toolkit::MenuItem>& items) override;

  private:
    struct Schedule {
        long long due;
        long long order;  // timers due at the same moment fire in the order they were armed
    };
    void Arm(toolkit::Timer& timer);
    toolkit::Timer* NextDue(long long until);

    long long now_ = 0;
    long long armed_ = 0;
    std::map<toolkit::Timer*, Schedule> timers_;
    std::map<std::string, std::deque<ModalResponder>> modalResponders_;
    std::deque<OpenResponder> openResponders_;
    std::deque<SaveResponder> saveResponders_;
    std::deque<PrintResponder> printResponders_;
    std::deque<MenuResponder> menuResponders_;
    std::vector<std::string> errorBoxes_;
    std::vector<std::string> failures_;
    std::string clipboard_;
    std::string title_;
    std::string applicationId_;
    toolkit::Size screen_{1280, 1024};
    int displayDepth_ = 0;
    std::vector<Rendering> renderings_;
};

}  // namespace headless
