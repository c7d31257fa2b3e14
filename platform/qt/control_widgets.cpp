#include "platform/qt/control_widgets.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "platform/qt/font_mapping.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/spin_widget.h"
#include "platform/qt/text_field.h"
#include "platform/qt/view_widgets.h"
#include "platform/qt/wrapped_text.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/form.h"

namespace qt_host {

using toolkit::Aspect;
using toolkit::Kind;

namespace {

QWidget* NewWidget(const toolkit::Control& control, QWidget* parent) {
    switch (control.kind()) {
        case Kind::Label: {
            if (dynamic_cast<const toolkit::WrappingLabel*>(&control)) {
                return new WrappedText(parent);
            }
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(false);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setIndent(0);
            return label;
        }
        case Kind::Edit:
            if (control.Owner()->Texts == toolkit::TextEncoding::Utf8) {
                return new Utf8LineField(parent);
            }
            return new LineField(parent);
        case Kind::Memo:
            return new MemoField(parent);
        case Kind::Button: {
            auto* button = new QPushButton(parent);
            button->setAutoDefault(false);
            return button;
        }
        case Kind::RadioButton:
            // Exclusive, as the model's group is (and so a radio button to a screen reader).
            return new QRadioButton(parent);
        case Kind::Panel: {
            auto* panel = new QFrame(parent);
            panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
            return panel;
        }
        case Kind::SpinButton:
            return new SpinWidget(parent);
        default:
            return NewViewWidget(control, parent);
    }
}

// A widget placed on the window itself with the window's font and colour shows the window's
// own, which the window holds for all of them: it needs no font or palette of its own.
bool ShowsWindowDefaults(const toolkit::Font& font, const QWidget& widget) {
    const auto* window = dynamic_cast<const FormWindow*>(widget.parentWidget());
    return window && font == window->ControlFont();
}

// The font's colour for the text of every kind of widget; disabled widgets keep the grey
// of their palette.
void ShowFont(const toolkit::Font& font, QWidget& widget, SharedFonts& fonts) {
    if (!widget.testAttribute(Qt::WA_SetFont) && !widget.testAttribute(Qt::WA_SetPalette) &&
        ShowsWindowDefaults(font, widget)) {
        return;
    }
    widget.setFont(fonts.FontOf(font));
    QPalette palette = widget.palette();
    SetTextColour(palette, ToQtColour(font.colour));
    widget.setPalette(palette);
}

// A caption as the window holds it, with the characters noted as typed.
QString ShownText(const toolkit::Control& control) {
    if (control.Owner()->Texts == toolkit::TextEncoding::Utf8) {
        return ToQt(control.Text(), toolkit::TextEncoding::Utf8);
    }
    return ToQt(control.Text(), control.Foreign());
}

void ShowText(const toolkit::Control& control, QWidget& widget) {
    if (auto* field = dynamic_cast<TextField*>(&widget)) {
        field->ShowText(static_cast<const toolkit::Edit&>(control));
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(ShownText(control));
    } else if (auto* wrapped = dynamic_cast<WrappedText*>(&widget)) {
        wrapped->BreakLinesAt(static_cast<const toolkit::WrappingLabel&>(control).WrapWidth());
        wrapped->setPlainText(ShownText(control));
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        // "&" underlines the access key, and Qt makes it the button's shortcut, which a screen
        // reader announces. The model handles the key: the widgets override every shortcut.
        button->setText(ShownText(control));
    }
}

// Qt keeps the selected button of an exclusive group selected; the model may deselect it.
void ShowChecked(QRadioButton& radio, bool checked) {
    if (!checked && radio.isChecked()) {
        radio.setAutoExclusive(false);
        radio.setChecked(false);
        radio.setAutoExclusive(true);
    } else {
        radio.setChecked(checked);
    }
}

// The control's accessible name and description, told to a screen reader when they change.
void ShowAccessibility(const toolkit::Control& control, QWidget& widget) {
    const toolkit::TextEncoding encoding = control.Owner()->Texts;
    const QString name = ToQt(control.AccessibleName(), encoding);
    if (widget.accessibleName() != name) {
        widget.setAccessibleName(name);
    }
    const QString description = ToQt(control.AccessibleDescription(), encoding);
    if (widget.accessibleDescription() != description) {
        widget.setAccessibleDescription(description);
    }
}

}  // namespace

QWidget* CreateControlWidget(const toolkit::Control& control, QWidget* parent) {
    QWidget* widget = NewWidget(control, parent);
    // Focus moves only when the model moves it: no click gives a widget the focus, and the
    // window keeps Qt's focus chain out. A screen reader hears which controls can take it.
    widget->setFocusPolicy(control.CanFocus() ? Qt::TabFocus : Qt::NoFocus);
    return widget;
}

void ShowControlAspect(const toolkit::Control& control, QWidget& widget, Aspect aspect,
                       SharedFonts& fonts) {
    auto* field = dynamic_cast<TextField*>(&widget);
    switch (aspect) {
        case Aspect::Text:
            ShowText(control, widget);
            // A button is named by its caption.
            ShowAccessibility(control, widget);
            break;
        case Aspect::Accessibility:
            ShowAccessibility(control, widget);
            break;
        case Aspect::Bounds:
            if (InBoxLayout(control)) {
                break;
            }
            // A new wrap width comes with the bounds it gives.
            if (auto* wrapped = dynamic_cast<WrappedText*>(&widget)) {
                wrapped->BreakLinesAt(
                    static_cast<const toolkit::WrappingLabel&>(control).WrapWidth());
            }
            widget.setGeometry(control.Left(), control.Top(), std::max(0, control.Width()),
                               std::max(0, control.Height()));
            break;
        case Aspect::Font:
            ShowFont(control.GetFont(), widget, fonts);
            break;
        case Aspect::Visible:
            widget.setVisible(control.Visible());
            break;
        case Aspect::Enabled:
            widget.setEnabled(control.Enabled());
            break;
        case Aspect::ReadOnly:
            if (field) {
                field->ShowReadOnly(static_cast<const toolkit::Edit&>(control).ReadOnly());
            }
            break;
        case Aspect::Selection:
            if (field) {
                field->ShowSelection(static_cast<const toolkit::Edit&>(control));
            }
            break;
        case Aspect::Checked:
            if (auto* radio = qobject_cast<QRadioButton*>(&widget)) {
                ShowChecked(*radio, static_cast<const toolkit::RadioButton&>(control).Checked());
            }
            break;
        case Aspect::Content:
        case Aspect::Chosen:
            ShowViewAspect(control, widget, aspect);
            break;
        default:
            break;
    }
}

void ShowControl(const toolkit::Control& control, QWidget& widget, SharedFonts& fonts) {
    for (const Aspect aspect :
         {Aspect::Font, Aspect::Text, Aspect::Bounds, Aspect::ReadOnly, Aspect::Checked,
          Aspect::Content, Aspect::Chosen, Aspect::Enabled, Aspect::Visible}) {
        ShowControlAspect(control, widget, aspect, fonts);
    }
}

}  // namespace qt_host
