#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/qt/accessibility.h"
#include "platform/qt/context_menu.h"
#include "platform/qt/control_input.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/form_window.h"
#include "platform/qt/model_timer.h"
#include "platform/qt/open_file_dialog.h"
#include "platform/qt/program_icon.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/sheet_pdf.h"
#include "platform/qt/view_widgets.h"
#include "platform/qt/wrapped_text.h"

namespace qt_host {

using toolkit::Aspect;
using toolkit::Kind;

namespace {

// Sets a flag for a scope, restoring its earlier value after (the scopes nest).
class ScopedFlag {
  public:
    // The earlier value is read before the body sets the flag. When Changed builds a window,
    // BuildWindow's own guard saves true and puts true back; only the end of Changed returns
    // applying_ to false.
    explicit ScopedFlag(bool& flag) : flag_(flag), earlier_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = earlier_; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

  private:
    bool& flag_;
    bool earlier_;
};

// The font and colour that most controls placed on the form itself show (the default font
// where there are none): the window holds them for all of these.
toolkit::Font MostCommonFont(const toolkit::Form& form) {
    // Kept in the order the fonts are first met, and searched one by one, so a font needs only
    // equality here, no hash or ordering.
    std::vector<std::pair<toolkit::Font, int>> counts;
    for (const auto& component : form.Components()) {
        const auto* control = dynamic_cast<const toolkit::Control*>(component.get());
        // The cast gives null for timers and dialogs. Controls inside a panel have a parent and do
        // not count.
        if (!control || control->Parent()) {
            continue;
        }
        const auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& count) {
            return count.first == control->GetFont();
        });
        if (found == counts.end()) {
            counts.emplace_back(control->GetFont(), 1);
        } else {
            ++found->second;
        }
    }
    // Of equal counts the first wins: with counts 3, 5, 5 the second font is taken. A form without
    // such controls leaves the list empty, and the result is the default font.
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? toolkit::Font{} : most->first;
}

// Looks up without inserting a null entry, as operator[] would. The mapped value is copied out, so
// this suits the maps of plain pointers but not timers_, whose values are unique_ptrs.
template <typename Map, typename Key>
auto Find(const Map& map, const Key* key) -> typename Map::mapped_type {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

// The QApplication's arguments: the program's name, then the platform to start on, if any.
std::vector<std::string> ApplicationArguments(const std::optional<std::string>& platform) {
    std::vector<std::string> arguments{"compacting-ratio"};
    if (platform) {
        arguments.insert(arguments.end(), {"-platform", *platform});
    }
    return arguments;
}

// The pointers lead into the strings' own buffers, so the strings must not be changed or moved
// afterwards. The closing null is not counted in argc_: with a platform given, argc_ is 3 and the
// list has 4 entries.
std::vector<char*> ArgumentPointers(std::vector<std::string>& arguments) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

QtHost::QtHost(WindowBuilding building, const std::optional<std::string>& platform)
    : arguments_(ApplicationArguments(platform)),
      argv_(ArgumentPointers(arguments_)),
      argc_(static_cast<int>(arguments_.size())),
      application_(std::make_unique<GuardedApplication>(argc_, argv_.data())),
      keys_(std::make_unique<KeyInput>()),
      building_(building) {
    // Windows are hidden, never closed by Qt, and the model ends the program itself.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallAccessibleInterfaces();
    application_->OnEscaped = [this](std::exception_ptr escaped) { ReportEscaped(escaped); };
}

// Every form belongs to the one application; with none left there is no model to tell.
void QtHost::ReportEscaped(std::exception_ptr escaped) {
    const toolkit::Form* form = !windows_.empty()   ? windows_.begin()->first
                                : !waiting_.empty() ? waiting_.begin()->second
                                                    : nullptr;
    if (form) {
        form->App().ReportEscaped(escaped);
        return;
    }
    try {
        std::rethrow_exception(escaped);
    } catch (const std::exception& error) {
        qCritical("%s", error.what());
    } catch (...) {
        qCritical("an exception escaped a handler");
    }
}

// This body runs before the members are destroyed, so the windows go while the QApplication still
// exists, as Qt demands of widgets.
QtHost::~QtHost() {
    for (const auto& [form, window] : windows_) {
        delete window;
    }
}

// waiting_ maps the const address to the mutable form, which lets a caller holding only a const
// form set off the building.
QWidget* QtHost::WindowOf(const toolkit::Form& form) {
    if (toolkit::Form* waiting = Find(waiting_, &form)) {
        return BuildWindow(*waiting);
    }
    return Find(windows_, &form);
}

// WindowOf is called for its effect alone: it builds a waiting form's window, and with it the
// widget looked up next.
QWidget* QtHost::WidgetOf(const toolkit::Control& control) {
    if (control.Owner()) {
        WindowOf(*control.Owner());
    }
    return Find(widgets_, &control);
}

bool QtHost::HoldsKeyRelease() const {
    return keys_->Holding();
}

void QtHost::Changed(toolkit::Component& component, Aspect aspect) {
    const ScopedFlag applying(applying_);
    // The casts are unchecked and rely on kind() telling the true type. Every kind not named here
    // is taken for a control.
    switch (component.kind()) {
        case Kind::Form:
            FormChanged(static_cast<toolkit::Form&>(component), aspect);
            break;
        case Kind::Timer:
            TimerChanged(static_cast<toolkit::Timer&>(component), aspect);
            break;
        case Kind::OpenDialog:
            break;  // shown only while it runs
        default:
            ControlChanged(static_cast<toolkit::Control&>(component), aspect);
            break;
    }
}

void QtHost::FormChanged(toolkit::Form& form, Aspect aspect) {
    if (aspect == Aspect::Added) {
        // A form built at once passes through waiting_ too; BuildWindow takes it out again.
        waiting_[&form] = &form;
        if (building_ == WindowBuilding::AtOnce || form.Visible()) {
            BuildWindow(form);
        }
        return;
    }
    if (aspect == Aspect::Removed) {
        RemoveForm(form);
        return;
    }
    // Without a window there is nothing to do, since BuildWindow reads the owner itself. An owner
    // that still waits is built here.
    if (aspect == Aspect::OwnerWindow) {
        if (FormWindow* window = Find(windows_, &form)) {
            window->ShowOwner(form.OwnerWindow() ? WindowOf(*form.OwnerWindow()) : nullptr);
        }
        return;
    }
    // There is no return after building: BuildWindow shows only the caption and bounds, so the
    // code below must still show the window and set its focus.
    if (aspect == Aspect::Visible && form.Visible() && waiting_.contains(&form)) {
        BuildWindow(form);
    }
    // RunModalLoop registers a loop only for a form that is already modal, so a change into the
    // modal state normally finds none to quit.
    if (aspect == Aspect::Modal) {
        if (QEventLoop* loop = Find(modalLoops_, &form)) {
            loop->quit();
        }
        return;
    }
    FormWindow* window = Find(windows_, &form);
    if (!window) {
        return;
    }
    window->ShowAspect(aspect);
    if (aspect == Aspect::Focus || (aspect == Aspect::Visible && form.Visible())) {
        ShowFocus(form);
    }
}

// The form's focused control takes the keyboard focus; with none, the window itself.
void QtHost::ShowFocus(const toolkit::Form& form) {
    // If the active control has no widget, the focus stays where it is; the window takes it only
    // when no control is active.
    const toolkit::Control* active = form.ActiveControl();
    QWidget* target = active ? Find(widgets_, active) : Find(windows_, &form);
    if (target) {
        target->setFocus(Qt::OtherFocusReason);
    }
}

FormWindow* QtHost::BuildWindow(toolkit::Form& form) {
    const ScopedFlag applying(applying_);
    waiting_.erase(&form);
    const toolkit::Font controlFont = MostCommonFont(form);
    auto* window = new FormWindow(form, *keys_, controlFont, fonts_.FontOf(controlFont));
    windows_[&form] = window;
    window->ShowAspect(Aspect::Text);
    window->ShowAspect(Aspect::Bounds);
    if (form.OwnerWindow()) {
        window->ShowOwner(WindowOf(*form.OwnerWindow()));
    }
    // In creation order, so that panels come before what they hold.
    for (const auto& component : form.Components()) {
        if (auto* control = dynamic_cast<toolkit::Control*>(component.get())) {
            AddControl(*control);
        }
    }
    // A label with an access key shows it underlined, and tells a screen reader what it
    // labels; the model, not Qt, acts on the key.
    for (const auto& component : form.Components()) {
        const auto* label = dynamic_cast<const toolkit::Label*>(component.get());
        auto* shown = label ? qobject_cast<QLabel*>(Find(widgets_, label)) : nullptr;
        if (shown && label->FocusControl()) {
            const toolkit::Control* named = label->FocusControl();
            shown->setBuddy(Find(widgets_, named));
        }
    }
    return window;
}

void QtHost::RemoveForm(toolkit::Form& form) {
    keys_->Forget(form);
    waiting_.erase(&form);
    // The entries go while the form can still list its components. Erasing a control only drops a
    // pointer to a widget the window owns, whereas erasing a timer destroys its ModelTimer.
    for (const auto& component : form.Components()) {
        if (auto* control = dynamic_cast<const toolkit::Control*>(component.get())) {
            widgets_.erase(control);
        } else if (auto* timer = dynamic_cast<const toolkit::Timer*>(component.get())) {
            timers_.erase(timer);
        }
    }
    // The window takes its widgets with it.
    delete Find(windows_, &form);
    windows_.erase(&form);
}

// Changes to a control without a widget are dropped. Nothing is lost by it, as AddControl shows
// the control's state when the widget is made.
void QtHost::ControlChanged(toolkit::Control& control, Aspect aspect) {
    if (aspect == Aspect::Added) {
        AddControl(control);
    } else if (QWidget* widget = Find(widgets_, &control)) {
        ShowControlAspect(control, *widget, aspect, fonts_);
    }
}

// A control of a form whose window waits is built with the window.
void QtHost::AddControl(toolkit::Control& control) {
    QWidget* parent =
        control.Parent() ? Find(widgets_, control.Parent()) : Find(windows_, control.Owner());
    if (!parent) {
        return;
    }
    QWidget* widget = CreateControlWidget(control, parent);
    // Input is connected before ShowControl fills the widget, so applying_ must be set by now.
    // Both ways here, through Changed and through BuildWindow, see to that.
    new ControlInput(control, *widget, *keys_, applying_);
    widgets_[&control] = widget;
    PlaceInLayout(control, *widget, *parent);
    ShowControl(control, *widget, fonts_);
}

void QtHost::TimerChanged(toolkit::Timer& timer, Aspect aspect) {
    auto found = timers_.find(&timer);
    // A ModelTimer is made only on Added; other changes to a timer not in the map are ignored.
    if (found == timers_.end()) {
        if (aspect != Aspect::Added) {
            return;
        }
        found = timers_.emplace(&timer, std::make_unique<ModelTimer>(timer)).first;
    }
    found->second->ShowState();
}

// WindowOf is called to build a waiting window; the second lookup gets it as a FormWindow. A form
// the host does not know gives a null image.
QImage QtHost::RenderClientImage(const toolkit::Form& form) {
    WindowOf(form);
    FormWindow* window = Find(windows_, &form);
    if (!window) {
        return {};
    }
    window->ShowBackground();
    // Drawn at one device pixel per pixel, whatever the screen's scale.
    QImage image(window->size(), QImage::Format_RGB32);
    window->render(&image);
    return image;
}

// The name the desktop shows for the program; window captions stay exactly the forms' own.
void QtHost::SetApplicationTitle(const std::string& title) {
    QCoreApplication::setApplicationName(ToQt(title));
}

// The desktop entry's name: the window system's hint by which the task bar finds the entry
// and its icon for the windows. Window managers that read the icon from the windows
// themselves get the same icon there.
void QtHost::SetApplicationId(const std::string& id) {
    QGuiApplication::setDesktopFileName(QString::fromStdString(id));
    QApplication::setWindowIcon(ProgramIcon(QString::fromStdString(id)));
}

// The height is that of one line, whatever the text: an empty text is 0 wide but still a full line
// high.
toolkit::Size QtHost::MeasureText(const toolkit::Font& font, std::string_view text) {
    return {fonts_.TextWidth(font, text), fonts_.LineHeight(font)};
}

// As the widget of a wrapping label lays its text out.
toolkit::Size QtHost::MeasureWrappedText(const toolkit::Font& font, std::string_view text,
                                         int width) {
    const QSize size = WrappedTextSize(fonts_.FontOf(font), ToQt(text), width);
    return {size.width(), size.height()};
}

int QtHost::LineHeight(const toolkit::Font& font) {
    return fonts_.LineHeight(font);
}

toolkit::Image QtHost::RenderClientArea(const toolkit::Form& form) {
    // The format makes each pixel one QRgb, which the cast of the rows below relies on. A null
    // image stays null and gives a size of 0 by 0 without pixels.
    const QImage rendered = RenderClientImage(form).convertToFormat(QImage::Format_RGB32);
    toolkit::Image image{rendered.width(), rendered.height(), {}};
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < rendered.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rendered.constScanLine(y));
        for (int x = 0; x < rendered.width(); ++x) {
            // Drops the top byte, which this format keeps at 0xFF: 0xFF336699 becomes 0x336699.
            image.pixels.push_back(row[x] & 0xFFFFFF);
        }
    }
    return image;
}

// Platforms that draw into memory only (offscreen, minimal) have no display depth.
int QtHost::DisplayDepth() {
    const QString platform = QGuiApplication::platformName();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        return 0;
    }
    return screen->depth();
}

toolkit::Size QtHost::ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return {};
    }
    const QRect geometry = screen->geometry();
    return {geometry.width(), geometry.height()};
}

void QtHost::RunEventLoop(toolkit::Application& application) {
    // Quit does nothing before a loop is registered, so a program that ended during its start
    // would otherwise enter a loop that nobody stops.
    if (application.Terminated()) {
        return;
    }
    QEventLoop loop;
    eventLoop_ = &loop;
    loop.exec();
    eventLoop_ = nullptr;
}

// Ends the main loop only. If a modal loop runs inside it, RunEventLoop returns once that one has
// ended as well.
void QtHost::Quit() {
    if (eventLoop_) {
        eventLoop_->quit();
    }
}

// Window modality is set when the form is shown (it is modal by then); the loop ends when
// the model ends the modal state.
void QtHost::RunModalLoop(toolkit::Form& form) {
    // The modal state may have ended before this call, when no loop was there to quit; waiting now
    // could last forever.
    if (!form.Modal()) {
        return;
    }
    QEventLoop loop;
    modalLoops_[&form] = &loop;
    loop.exec();
    modalLoops_.erase(&form);
}

void QtHost::ShowErrorBox(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, ToQt(caption), LinesToQt(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    // Otherwise Qt would guess the format, and a text that looks like markup would be shown as
    // rich text.
    box.setTextFormat(Qt::PlainText);
    WrapMessageText(box);
    box.exec();
}

bool QtHost::RunOpenDialog(toolkit::OpenDialog& dialog) {
    return RunOpenFileDialog(dialog, QApplication::activeWindow());
}

std::optional<std::string> QtHost::RunSaveDialog(const toolkit::SaveRequest& request) {
    return RunSaveFileDialog(request, QApplication::activeWindow());
}

bool QtHost::PrintDrawing(const core::drawing::Drawing& drawing, const std::string& title) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(title));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // The qualification is needed: inside the class the member of the same name hides the free
    // function. The same holds for DrawingPdf and Sha256Text below.
    qt_host::PrintDrawing(printer, drawing);
    return true;
}

std::string QtHost::DrawingPdf(const core::drawing::Drawing& drawing,
                               const toolkit::PdfDetails& details) {
    return qt_host::DrawingPdf(drawing, details);
}

std::string QtHost::Sha256Text(std::string_view bytes) {
    return qt_host::Sha256Text(bytes);
}

void QtHost::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(ToQt(text));
}

// The bytes are read as UTF-8 here: C3 A9 gives one "é", where SetClipboardText would give the two
// characters "Ã©".
void QtHost::SetClipboardUtf8(const std::string& text) {
    QGuiApplication::clipboard()->setText(ToQt(text, toolkit::TextEncoding::Utf8));
}

// Without a control the menu belongs to the form's window. Either lookup may build a waiting
// window first.
std::optional<int> QtHost::ShowContextMenu(toolkit::Form& form, toolkit::Control* control,
                                           const std::vector<toolkit::MenuItem>& items) {
    QWidget* widget = control ? WidgetOf(*control) : WindowOf(form);
    return widget ? RunContextMenu(*widget, items) : std::nullopt;
}

}  // namespace qt_host
