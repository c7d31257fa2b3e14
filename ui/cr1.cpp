/*
 * Builds the calculation window from layout tables, recalculates it on a timer and answers its
 * keys, clicks, opening and closing. The controls are created first and the handlers bound to them
 * afterwards. Each tick of Timer1 reads the die fields as text, hands them to the chain
 * calculation and applies the operations it returns to the fields. The first activation prepares
 * the data folder and the guide's batch file, then starts a second timer whose one tick places the
 * panel above this window. The windows share the die count, the activation flags and the line list
 * through the context.
 */
#include "ui/cr1.h"

#include <stdexcept>

#include "core/die_chain.h"
#include "core/layout_rules.h"
#include "platform/os/files.h"
#include "ui/command_launcher.h"
#include "ui/cr1_layout.h"
#include "ui/cr2.h"
#include "ui/errlog.h"

namespace ui {

namespace {

using toolkit::Edit;
using toolkit::Label;
using toolkit::MouseButton;
using toolkit::ShiftState;

// The label members in the creation order of the layout.
constexpr Label* TCompact1::*kLabelMembers[] = {
    &TCompact1::Label1,  &TCompact1::Label2,  &TCompact1::Label3,  &TCompact1::Label4,
    &TCompact1::Label5,  &TCompact1::Label6,  &TCompact1::Label7,  &TCompact1::Label8,
    &TCompact1::Label9,  &TCompact1::Label10, &TCompact1::Label11, &TCompact1::Label12,
    &TCompact1::Label13, &TCompact1::Label14, &TCompact1::Label15, &TCompact1::Label16,
    &TCompact1::Label17, &TCompact1::Label18, &TCompact1::Label19, &TCompact1::Label20,
    &TCompact1::Label21, &TCompact1::Label22, &TCompact1::Label23, &TCompact1::Label24,
    &TCompact1::Label25, &TCompact1::Label26, &TCompact1::Label27, &TCompact1::Label28,
    &TCompact1::Label29, &TCompact1::Label30, &TCompact1::Label31, &TCompact1::Label32,
    &TCompact1::Label33, &TCompact1::Label34, &TCompact1::Label35, &TCompact1::Label36,
    &TCompact1::Label37, &TCompact1::Label38, &TCompact1::Label39, &TCompact1::Label40,
    &TCompact1::Label41, &TCompact1::Label42, &TCompact1::Label43, &TCompact1::Label44,
    &TCompact1::Label45, &TCompact1::Label46, &TCompact1::Label47, &TCompact1::Label48,
    &TCompact1::Label49, &TCompact1::Label50, &TCompact1::Label51, &TCompact1::Label52,
    &TCompact1::Label53, &TCompact1::Label54, &TCompact1::Label55, &TCompact1::Label56,
    &TCompact1::Label57, &TCompact1::Label58, &TCompact1::Label59, &TCompact1::Label60,
    &TCompact1::Label61, &TCompact1::dcr12a,  &TCompact1::dcr12b,  &TCompact1::dcr23a,
    &TCompact1::dcr23b,  &TCompact1::dcr34a,  &TCompact1::dcr34b,  &TCompact1::dcr45a,
    &TCompact1::dcr45b,  &TCompact1::CapLab,
};

// The edit field members in creation order.
constexpr Edit* TCompact1::*kFieldMembers[] = {
    &TCompact1::bd1,    &TCompact1::wd1,    &TCompact1::n1,     &TCompact1::cr1,    &TCompact1::bd2,
    &TCompact1::wd2,    &TCompact1::n2,     &TCompact1::cr2,    &TCompact1::bd3,    &TCompact1::wd3,
    &TCompact1::n3,     &TCompact1::cr3,    &TCompact1::bd4,    &TCompact1::wd4,    &TCompact1::n4,
    &TCompact1::cr4,    &TCompact1::wa1,    &TCompact1::ba1,    &TCompact1::wa2,    &TCompact1::ba2,
    &TCompact1::wa3,    &TCompact1::ba3,    &TCompact1::wa4,    &TCompact1::ba4,    &TCompact1::bd5,
    &TCompact1::wd5,    &TCompact1::n5,     &TCompact1::cr5,    &TCompact1::wa5,    &TCompact1::ba5,
    &TCompact1::DCR1_2, &TCompact1::DCR2_3, &TCompact1::DCR3_4, &TCompact1::DCR4_5,
};

// A colour other than red is shown as black.
toolkit::Colour ColourOf(core::ResultColour colour) {
    return colour == core::ResultColour::Red ? toolkit::colours::Red : toolkit::colours::Black;
}

}  // namespace

TCompact1::TCompact1(Context& context) : Form(context.application, "Compact1"), context_(context) {
    // The panel's first activation replaces this with the short caption.
    SetCaption(core::kLongCaption);
    KeyPreview = true;
    CloseBox = true;
    MinimizeBox = false;
    // Only the position counts here; the size follows from the client size on the next line.
    SetBounds({cr1::kLeft, cr1::kTop, 0, 0});
    SetClientSize(cr1::kClientWidth, cr1::kClientHeight);
    // Must come before BindHandlers, which goes through the timer and field pointers set here.
    CreateControls();
    BindHandlers();
}

// Labels are matched to members by position alone, so LabelLayouts and kLabelMembers must agree in
// order and length. Index 0 is Label1 in both, 60 is Label61, 61 is dcr12a and 69 is CapLab.
void TCompact1::CreateControls() {
    const std::vector<cr1::LabelLayout> labels = cr1::LabelLayouts();
    for (size_t i = 0; i < labels.size(); ++i) {
        const cr1::LabelLayout& layout = labels[i];
        Label* label = Add<Label>(layout.name);
        label->SetBounds({layout.left, layout.top, 0, 0});
        label->SetFont(layout.font);
        label->SetCaption(layout.caption);
        label->SetVisible(layout.visible);
        this->*kLabelMembers[i] = label;
    }
    for (const cr1::FieldLayout& layout : cr1::FieldLayouts()) {
        // Names, tags and members are looked up by the field's number, not by its place in the
        // layout, so kFieldMembers has to follow the order of the enumeration.
        const int index = layout.field;
        Edit* field = Add<Edit>(std::string(core::kCalculationFieldNames[index]));
        field->SetFont(layout.font);
        field->SetBounds({layout.left, layout.top, cr1::kFieldWidth, cr1::kFieldHeight});
        field->SetTag(core::kCalculationFieldTags[index]);
        // One number decides three things: wd1 with tab order 1 can be typed in and reached by
        // Tab, while cr1 with -1 is read-only and skipped.
        field->SetReadOnly(layout.tabOrder < 0);
        field->SetTabStop(layout.tabOrder >= 0);
        field->SetTabOrder(layout.tabOrder);
        field->SetVisible(index < core::DCR1_2);  // the differential fields start hidden
        this->*kFieldMembers[index] = field;
        // The same pointer is kept twice, under its name for single uses and by number for loops
        // over the fields.
        calculationFields_[index] = field;
    }
    Timer1 = Add<toolkit::Timer>("Timer1");
    Timer1->SetInterval(400);
    Resize = Add<toolkit::Timer>("Resize");
    Resize->SetInterval(100);
    // Held back until the first activation, so the panel is not placed before this window has its
    // position.
    Resize->SetEnabled(false);
}

void TCompact1::BindHandlers() {
    OnActivate = [this] { FormActivate(); };
    OnClose = [this] { FormClose(); };
    OnKeyUp = [this](int& key, ShiftState shift) { FormKeyUp(key, shift); };
    OnMouseDown = [this](MouseButton b, ShiftState s, int x, int y) { FormMouseDown(b, s, x, y); };
    Timer1->OnTimer = [this] { Timer1Timer(); };
    Resize->OnTimer = [this] { ResizeTimer(); };
    // The fifth wire field gets no such handler, as no die lies to its right to be filled.
    wd1->OnMouseDown = [this](MouseButton b, ShiftState s, int x, int y) {
        wd1MouseDown(b, s, x, y);
    };
    wd2->OnMouseDown = [this](MouseButton b, ShiftState s, int x, int y) {
        wd2MouseDown(b, s, x, y);
    };
    wd3->OnMouseDown = [this](MouseButton b, ShiftState s, int x, int y) {
        wd3MouseDown(b, s, x, y);
    };
    wd4->OnMouseDown = [this](MouseButton b, ShiftState s, int x, int y) {
        wd4MouseDown(b, s, x, y);
    };
}

// Results follow typing by polling: the fields are read anew at each tick, so an edit shows its
// effect at the next one, up to about 400 ms later.
void TCompact1::Timer1Timer() {
    ApplyCalculation();
}

// All inputs are read before a field is written, so one run works on a single state of the window.
// Every die is read, whatever die count is chosen, and the texts go on unparsed, with the decimal
// separator to read them by.
void TCompact1::ApplyCalculation() {
    core::ChainInputs inputs;
    for (int die = 0; die < core::kDieCount; ++die) {
        const core::DieFields& fields = core::kDieFields[die];
        inputs[die] = {calculationFields_[fields.bore]->Text(),
                       calculationFields_[fields.wire]->Text(),
                       calculationFields_[fields.count]->Text()};
    }
    const auto operations =
        core::CalculateDieChain(inputs, context_.values.PiValue, context_.values.DecimalSeparator);
    // Applied in the order returned, so of two texts for the same field the later one stays.
    for (const core::FieldOperation& operation : operations) {
        Edit& field = *calculationFields_[operation.field];
        switch (operation.kind) {
            case core::FieldOperation::Kind::SetText:
                field.SetText(operation.text);
                break;
            case core::FieldOperation::Kind::SetColour:
                field.SetFontColour(ColourOf(operation.colour));
                break;
            case core::FieldOperation::Kind::Clear:
                field.Clear();
                break;
        }
    }
}

void TCompact1::FormKeyUp(int& key, ShiftState) {
    if (key == toolkit::keys::Escape) {
        Close();
    }
    if (key == toolkit::keys::F2) {
        OpenUserGuide(context_.values, context_.system);
    }
}

void TCompact1::FormMouseDown(MouseButton button, ShiftState, int, int) {
    TLogForm& log = *context_.windows.LogForm;
    // An empty log is not opened; the right click then does nothing.
    if (button == MouseButton::Right && log.LogMemo->LineCount() > 0) {
        log.ShowModal();
    }
}

// The work is done once: the flag set at the end makes later activations return at once.
void TCompact1::FormActivate() {
    ProgramValues& values = context_.values;
    if (values.MainActivated) {
        return;
    }
    CapLab->SetCaption("");
    MoveOntoScreen();
    // Lives from here until FormClose releases it.
    values.LineList = std::make_unique<core::LineList>();
    // On a first run the data folder does not exist yet; it is made before the first file.
    RunFileStep([&] {
        if (!os::EnsureFolder(values.BaseFolder)) {
            throw std::runtime_error("Cannot create folder " + values.BaseFolder);
        }
    });
    // Each step reports its own failure, so this one is still tried after the folder could not be
    // made, and the window opens in either case.
    RunFileStep([&] { WriteGuideBatchFile(values); });
    Resize->SetEnabled(true);
    // The panel's own timer later applies this count to the layout.
    values.DieCount = 1;
    values.MainActivated = true;
}

// Shows the message of a standard exception and carries on; an exception of another type passes
// through to the caller.
void TCompact1::RunFileStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        context_.application.ShowError(error.what());
    }
}

// A window that would cross the right or bottom edge goes to 0 on that axis. With its left at 124
// and a width of 1019 it would end at 1143, so on a screen 1024 wide it moves to the left edge;
// one that just fits stays.
void TCompact1::MoveOntoScreen() {
    const toolkit::Size screen = context_.application.ScreenSize();
    if (screen.width < Left() + Width()) {
        SetLeft(0);
    }
    if (screen.height < Top() + Height()) {
        SetTop(0);
    }
}

void TCompact1::FormClose() {
    ProgramValues& values = context_.values;
    values.LineList.reset();
    // Removes the batch file that the first activation wrote.
    os::DeleteFileQuietly(GuideBatchFile(values));
}

void TCompact1::ResizeTimer() {
    // Stopped first, so the panel is placed and shown only once.
    Resize->SetEnabled(false);
    TAdjForm& panel = *context_.windows.AdjForm;
    panel.SetLeft(Left());
    // Leaves a gap of 2 between the panel's bottom and this window's top: with the top at 180 and
    // a panel 140 high, the panel goes to 38, or to 30 with the 8 taken off below.
    int top = Top() - panel.Height() - 2;
    if (context_.values.OsVersion == "6.2") {
        top -= 8;
    }
    panel.SetTop(top);
    panel.Show();
}

// Copies a wire diameter to all dies on the right. The die counts from 1 but the table from 0, so
// for die 2 the source is index 1 and the loop starts at index 2, which is die 3.
void TCompact1::FillWireDiameters(int die, MouseButton button) {
    // A reference into the source field, which stays valid because only fields further right are
    // written.
    const std::string& text = calculationFields_[core::kDieFields[die - 1].wire]->Text();
    // An empty source is ignored, so a right click on it cannot wipe the diameters already typed.
    if (button != MouseButton::Right || text.empty()) {
        return;
    }
    for (int right = die; right < core::kDieCount; ++right) {
        calculationFields_[core::kDieFields[right].wire]->SetText(text);
    }
}

void TCompact1::wd1MouseDown(MouseButton button, ShiftState, int, int) {
    FillWireDiameters(1, button);
}
void TCompact1::wd2MouseDown(MouseButton button, ShiftState, int, int) {
    FillWireDiameters(2, button);
}
void TCompact1::wd3MouseDown(MouseButton button, ShiftState, int, int) {
    FillWireDiameters(3, button);
}
void TCompact1::wd4MouseDown(MouseButton button, ShiftState, int, int) {
    FillWireDiameters(4, button);
}

}  // namespace ui
