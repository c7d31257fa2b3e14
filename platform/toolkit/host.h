#pragma once
// What a host does for the model: display its state, measure text, run event loops and
// provide the services only a real toolkit has. Hosts decide no behaviour.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/drawing.h"
#include "platform/toolkit/context_menu.h"
#include "platform/toolkit/types.h"

namespace toolkit {

class Application;
class Component;
class Control;
class Form;
class OpenDialog;

// A file that the desktop's save dialog proposes: in the folder, the name (paths as named on
// disk), and the one kind of file it offers ("PDF document", "*.pdf").
struct SaveRequest {
    std::string title;  // UTF-8
    std::string folder;
    std::string name;
    std::string kind;
    std::string pattern;
};

// What a PDF file of a drawing says about itself (UTF-8); its date is YYYY-MM-DD.
struct PdfDetails {
    std::string title;
    std::string creator;
    std::string date;
};

// Which part of a component's state has changed.
enum class Aspect {
    Added,    // the component joined its form (or the form joined the application)
    Removed,  // the component is about to be destroyed
    Text,     // caption or text
    Bounds,   // position or size (outer size for a form)
    Font,
    Visible,
    Enabled,
    ReadOnly,
    Checked,
    Selection,      // caret and selection of an edit field
    Focus,          // a form's focused control
    Timer,          // a timer's interval or enabled state
    Modal,          // a form's modal loop is to end
    Accessibility,  // what a screen reader is told of a control: its name or description
    OwnerWindow,    // the window a form belongs to
    Content,        // a choice list's items, a table's headings and rows, a drawing
    Chosen,         // a choice list's chosen item, a table's chosen row
};

class Host {
  public:
    virtual ~Host() = default;

    virtual void Changed(Component& component, Aspect aspect) = 0;
    virtual void SetApplicationTitle(const std::string& title) = 0;
    // The name under which the desktop knows the program (its desktop entry's name), so that
    // the task bar matches the windows to the entry and its icon.
    virtual void SetApplicationId(const std::string& id) = 0;

    virtual Size MeasureText(const Font& font, std::string_view text) = 0;
    // The text wrapped onto lines of at most width pixels, at blanks where it can and anywhere
    // in a word too long for a line.
    virtual Size MeasureWrappedText(const Font& font, std::string_view text, int width) = 0;
    virtual int LineHeight(const Font& font) = 0;
    virtual Size ScreenSize() = 0;
    // The frame a window has until the window system reports the one it draws.
    virtual Frame InitialFrame() = 0;
    // Bits per pixel of the display; 0 where there is none.
    virtual int DisplayDepth() = 0;

    // The form's client area drawn from the model's state: the background, then every visible
    // control as it stands (not a copy of the screen, so windows lying over it do not show).
    virtual Image RenderClientArea(const Form& form) = 0;

    // Runs until the application is terminated (the headless host returns at once: its test
    // drives the loop).
    virtual void RunEventLoop(Application& application) = 0;
    // Runs until the form is no longer modal.
    virtual void RunModalLoop(Form& form) = 0;
    // The application was terminated: the event loop is to end.
    virtual void Quit() = 0;

    virtual void ShowErrorBox(const std::string& caption, const std::string& text) = 0;
    // Shows the dialog; on true its FileName holds the chosen path.
    virtual bool RunOpenDialog(OpenDialog& dialog) = 0;
    // The desktop's save dialog; the path chosen, nothing when cancelled.
    virtual std::optional<std::string> RunSaveDialog(const SaveRequest& request) = 0;
    // The desktop's print dialog, then the drawing's pages on the printer chosen; false when
    // cancelled.
    virtual bool PrintDrawing(const core::drawing::Drawing& drawing, const std::string& title) = 0;
    // The bytes of a PDF file of the drawing's pages, the same for the same drawing.
    virtual std::string DrawingPdf(const core::drawing::Drawing& drawing,
                                   const PdfDetails& details) = 0;
    // The SHA-256 of the bytes in lowercase hex.
    virtual std::string Sha256Text(std::string_view bytes) = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    // The same for a text in UTF-8 (of the program's own windows).
    virtual void SetClipboardUtf8(const std::string& text) = 0;
    // Shows a control's menu (the window's, for none) with the items, followed by the edit
    // actions when the control is a text field, and answers the item chosen by its index:
    // none when the menu was closed or an edit action was chosen (the host runs those).
    virtual std::optional<int> ShowContextMenu(Form& form, Control* control,
                                               const std::vector<MenuItem>& items) = 0;
};

}  // namespace toolkit
