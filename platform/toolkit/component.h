#pragma once
// Components belong to a form, in creation order. Controls are the visible ones: they have a
// position inside their parent, a font, a text, visibility and a Tag.

#include <functional>
#include <map>
#include <string>

#include "platform/toolkit/context_menu.h"
#include "platform/toolkit/host.h"
#include "platform/toolkit/placement.h"
#include "platform/toolkit/types.h"

namespace toolkit {

class Form;
class Panel;

enum class Kind {
    Form,
    Label,
    Edit,
    Memo,
    Button,
    RadioButton,
    Panel,
    SpinButton,
    ChoiceList,
    Table,
    DrawingArea,
    Box,
    Timer,
    OpenDialog
};

class Component {
  public:
    explicit Component(std::string name) : name_(std::move(name)) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual Kind kind() const = 0;
    const std::string& Name() const { return name_; }
    Form* Owner() const { return owner_; }

  protected:
    // Tells the host, once the component belongs to a form of an application.
    void Changed(Aspect aspect);
    virtual Host* host() const;

  private:
    friend class Form;
    std::string name_;
    Form* owner_ = nullptr;
};

class Control : public Component, public Placement<Control> {
  public:
    using Component::Component;

    // Position relative to the parent's client area.
    const Rect& Bounds() const { return bounds_; }
    void SetBounds(const Rect& bounds);

    const Font& GetFont() const { return font_; }
    void SetFont(const Font& font);
    void SetFontColour(Colour colour);
    void SetFontPointSize(int points);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible itself, and every parent too.
    bool Showing() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // Tab order among the controls of the same parent; only tab stops take part.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool stop) { tabStop_ = stop; }
    virtual bool CanFocus() const { return false; }

    // The panel that holds the control; none for a control placed on the form itself.
    Panel* Parent() const { return parent_; }

    const std::string& Text() const { return text_; }
    // Characters of a typed text that the program's character set cannot hold: the text
    // holds "?" in their place, and here is how each was typed (UTF-8), by position. Texts the
    // program sets carry none.
    using ForeignCharacters = std::map<int, std::string>;
    const ForeignCharacters& Foreign() const { return foreign_; }

    // What a screen reader calls the control, and what it adds on how to use it. A control
    // given no name has the kind's own (a button its caption); labels need none, they are
    // read as text. A name is read without its "&" marks, as a caption is ("&&" reads "&").
    std::string AccessibleName() const;
    void SetAccessibleName(std::string name);
    const std::string& AccessibleDescription() const { return accessibleDescription_; }
    void SetAccessibleDescription(std::string description);

    // The mouse handlers of the window (sender ignored).
    std::function<void(MouseButton, ShiftState, int x, int y)> OnMouseDown;
    std::function<void(MouseButton, ShiftState, int x, int y)> OnMouseUp;
    // The entries of the menu that the Menu key or Shift+F10 opens while the control has the
    // focus; a control without entries of its own offers its window's.
    MenuEntries ContextMenu;

  protected:
    void SetTextValue(std::string text, ForeignCharacters foreign = {});
    // Sizes that follow from the text and the font (labels, single-line edit fields).
    virtual void AdjustSize() {}
    virtual std::string DefaultAccessibleName() const { return {}; }

  private:
    friend class Form;
    Rect bounds_;
    Font font_;
    bool visible_ = true;
    bool enabled_ = true;
    int tag_ = 0;
    int tabOrder_ = -1;
    bool tabStop_ = false;
    Panel* parent_ = nullptr;
    std::string text_;
    ForeignCharacters foreign_;
    std::string accessibleName_;
    std::string accessibleDescription_;
};

}  // namespace toolkit
