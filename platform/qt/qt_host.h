#pragma once
// The desktop host: every form a top-level Qt window, every control a widget at its exact
// place, showing the model's state and feeding raw input back to it. It owns the
// QApplication, so it is created before the toolkit::Application and outlives it.

#include <QImage>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/qt/guarded_application.h"
#include "platform/qt/shared_fonts.h"
#include "platform/toolkit/application.h"

class QEventLoop;
class QWidget;

namespace qt_host {

class FormWindow;
class KeyInput;
class ModelTimer;

// When a form's window and widgets are built: when the window is first shown or asked for
// (hidden windows then cost the start nothing), or as soon as the form is made.
enum class WindowBuilding { WhenFirstNeeded, AtOnce };

class QtHost : public toolkit::Host {
  public:
    // The QApplication starts on the platform given, or on Qt's own choice without one.
    explicit QtHost(WindowBuilding building = WindowBuilding::WhenFirstNeeded,
                    const std::optional<std::string>& platform = std::nullopt);
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    // The form's client area as its widgets draw it, one pixel for each of the model's.
    QImage RenderClientImage(const toolkit::Form& form);
    // The window of a form and the widget of a control; null for one the host does not show.
    // A form's window is built when it is first shown or asked for here.
    QWidget* WindowOf(const toolkit::Form& form);
    QWidget* WidgetOf(const toolkit::Control& control);
    // Whether a key release is held back still, to tell it from a repeat.
    bool HoldsKeyRelease() const;

    // --- toolkit::Host
    void Changed(toolkit::Component& component, toolkit::Aspect aspect) override;
    void SetApplicationTitle(const std::string& title) override;
    void SetApplicationId(const std::string& id) override;
    toolkit::Size MeasureText(const toolkit::Font& font, std::string_view text) override;
    toolkit::Size MeasureWrappedText(const toolkit::Font& font, std::string_view text,
                                     int width) override;
    int LineHeight(const toolkit::Font& font) override;
    toolkit::Size ScreenSize() override;
    // Nothing: a window's frame is the window manager's, known once the window shows.
    toolkit::Frame InitialFrame() override { return {}; }
    int DisplayDepth() override;
    toolkit::Image RenderClientArea(const toolkit::Form& form) override;
    void RunEventLoop(toolkit::Application& application) override;
    void RunModalLoop(toolkit::Form& form) override;
    void Quit() override;
    void ShowErrorBox(const std::string& caption, const std::string& text) override;
    bool RunOpenDialog(toolkit::OpenDialog& dialog) override;
    std::optional<std::string> RunSaveDialog(const toolkit::SaveRequest& request) override;
    bool PrintDrawing(const core::drawing::Drawing& drawing, const std::string& title) override;
    std::string DrawingPdf(const core::drawing::Drawing& drawing,
                           const toolkit::PdfDetails& details) override;
    std::string Sha256Text(std::string_view bytes) override;
    void SetClipboardText(const std::string& text) override;
    void SetClipboardUtf8(const std::string& text) override;
    std::optional<int> ShowContextMenu(toolkit::Form& form, toolkit::Control* control,
                                       const std::vector<toolkit::MenuItem>& items) override;

  private:
    void FormChanged(toolkit::Form& form, toolkit::Aspect aspect);
    void ControlChanged(toolkit::Control& control, toolkit::Aspect aspect);
    void TimerChanged(toolkit::Timer& timer, toolkit::Aspect aspect);
    // The window of a form that waits for it, with every control's widget.
    FormWindow* BuildWindow(toolkit::Form& form);
    void AddControl(toolkit::Control& control);
    void RemoveForm(toolkit::Form& form);
    void ShowFocus(const toolkit::Form& form);
    // What escaped the handling of an event goes to the model of the windows shown.
    void ReportEscaped(std::exception_ptr escaped);

    // QApplication keeps argc and argv for its lifetime: the program's name, and -platform
    // with the platform when one is given.
    std::vector<std::string> arguments_;
    std::vector<char*> argv_;
    int argc_;
    std::unique_ptr<GuardedApplication> application_;
    std::unique_ptr<KeyInput> keys_;
    WindowBuilding building_;
    SharedFonts fonts_;

    std::unordered_map<const toolkit::Form*, FormWindow*> windows_;
    // Forms whose windows are not built yet: hidden ones cost nothing until they are needed.
    std::unordered_map<const toolkit::Form*, toolkit::Form*> waiting_;
    std::unordered_map<const toolkit::Control*, QWidget*> widgets_;
    // Timers run whether their form's window is built or not.
    std::unordered_map<const toolkit::Timer*, std::unique_ptr<ModelTimer>> timers_;
    std::unordered_map<const toolkit::Form*, QEventLoop*> modalLoops_;
    QEventLoop* eventLoop_ = nullptr;
    // Set while model state is being shown: the widgets' change signals are not input then.
    bool applying_ = false;
};

}  // namespace qt_host
