/*
 * Runs the calculation window: its fields hold the calculation, and a repeating timer reads the
 * die inputs, applies the results as texts and colours, and tells listeners when texts or caption
 * differ from the tick before. The first activation prepares the data folder, restores the working
 * calculation and starts a one-shot timer that places the panel above the window. Closing saves
 * through SaveIfChanged and then drops the line list that activation made. The settings, file
 * paths and line list are shared with the other windows through the context, so the order of the
 * steps in activation and closing matters.
 */
#include "ui/calculator/calculation_window.h"

#include <stdexcept>
#include <utility>

#include "core/die_chain.h"
#include "core/layout_rules.h"
#include "core/title_rules.h"
#include "platform/os/system.h"
#include "ui/calculator/calculation_storage.h"
#include "ui/calculator/calculation_window_layout.h"
#include "ui/calculator/command_launcher.h"
#include "ui/calculator/control_panel.h"
#include "ui/calculator/error_log.h"
#include "ui/calculator/line_list_files.h"
#include "ui/calculator/snapshot_viewer_dialog.h"
#include "ui/conductor/checks_window.h"

namespace ui {

namespace {

using toolkit::Edit;
using toolkit::MouseButton;
using toolkit::ShiftState;

toolkit::Colour ColourOf(core::ResultColour colour) {
    return colour == core::ResultColour::Red ? toolkit::colours::Red : toolkit::colours::Black;
}

}  // namespace

TCompact1::TCompact1(Context& context) : Form(context.application, "Compact1"), context_(context) {
    // Only the system menu with its close box: no minimise or maximise box.
    toolkit::ApplyFormLayout(*this, {.caption = core::kLongCaption,
                                     .left = cr1::kLeft,
                                     .top = cr1::kTop,
                                     .clientWidth = cr1::kClientWidth,
                                     .clientHeight = cr1::kClientHeight,
                                     .keyPreview = true});
    // The controls have to exist before BindHandlers, which reaches through wd1 to wd4, Timer1 and
    // Resize.
    CreateControls();
    BindHandlers();
    // Every change of place is passed on alike, whatever its kind, so windows placed beside this
    // one can follow.
    AddPlaceListener([this](PlaceChange) { TellMoved(); });
    // Nobody listens yet: this notes the file the calculation starts with.
    TellIfOwnFileChanged();
}

void TCompact1::CreateControls() {
    toolkit::BuildControls<TCompact1>(*this, cr1::Layout());
    // The window holds no other edit fields: they are the calculation fields, in order.
    std::size_t index = 0;
    // The position of an Edit among the components becomes its field index, the one that
    // core::kDieFields and the restored texts use. Reordering the layout's edits therefore moves
    // texts to the wrong fields, and one edit more than the array holds makes at() throw.
    for (const auto& component : Components()) {
        if (auto* field = dynamic_cast<Edit*>(component.get())) {
            calculationFields_.at(index++) = field;
        }
    }
    Timer1 = Add<toolkit::Timer>("Timer1");
    Timer1->SetInterval(400);
    // Stays off until FormActivate enables it, and turns itself off in its first tick.
    Resize = Add<toolkit::Timer>("Resize");
    Resize->SetInterval(100);
    Resize->SetEnabled(false);
}

void TCompact1::BindHandlers() {
    OnActivate = [this] { FormActivate(); };
    OnClose = [this] { FormClose(); };
    OnKeyDown = [this](int& key, ShiftState shift) { FormKeyDown(key, shift); };
    OnKeyUp = [this](int& key, ShiftState shift) { FormKeyUp(key, shift); };
    OnMouseDown = [this](MouseButton b, ShiftState s, int x, int y) { FormMouseDown(b, s, x, y); };
    Timer1->OnTimer = [this] { Timer1Timer(); };
    Resize->OnTimer = [this] { ResizeTimer(); };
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
    BindKeyboardMenus();
}

// The Menu key offers what the right button does: on the wire fields of dies 1 to 4 their
// fill, on every other field and the window itself the error log.
void TCompact1::BindKeyboardMenus() {
    ContextMenu = {{"Show the Error Log", [this] { FormMouseDown(MouseButton::Right, {}, 0, 0); },
                    [this] { return context_.windows.LogForm->LogMemo->LineCount() > 0; }}};
    // Each entry calls the field's own mouse handler, so key and button share one path. The
    // pointer is captured by value because the loop variable is gone by the time the menu is used.
    for (Edit* wire : {wd1, wd2, wd3, wd4}) {
        wire->ContextMenu = {{"Fill the Dies to the Right",
                              [wire] { wire->OnMouseDown(MouseButton::Right, {}, 0, 0); },
                              [wire] { return !wire->Text().empty(); }}};
    }
}

// Recalculates at every tick instead of at every edit, so several edits between two ticks are told
// as one change. The texts are read after ApplyCalculation and so include the results; a change of
// colour alone is not told.
void TCompact1::Timer1Timer() {
    ApplyCalculation();
    core::FieldTexts texts = FieldTexts();
    if (texts != tickedTexts_ || Caption() != tickedCaption_) {
        // Noted before the listeners run, so that a tick arriving while one of them is still busy
        // does not tell the same change again.
        tickedTexts_ = std::move(texts);
        tickedCaption_ = Caption();
        TellChanged();
    }
}

// Dies are counted from 0 here, while FillWireDiameters takes them from 1.
core::ChainInputs TCompact1::Inputs() const {
    core::ChainInputs inputs;
    for (int die = 0; die < core::kDieCount; ++die) {
        const core::DieFields& fields = core::kDieFields[die];
        inputs[die] = {calculationFields_[fields.bore]->Text(),
                       calculationFields_[fields.wire]->Text(),
                       calculationFields_[fields.count]->Text()};
    }
    return inputs;
}

// The inputs are copied out before any field is written, so a result set here cannot alter the
// calculation under way. The operations are carried out in the order given, which decides the
// outcome when several touch one field.
void TCompact1::ApplyCalculation() {
    auto operations = core::CalculateDieChain(Inputs(), context_.values.PiValue,
                                              context_.values.DecimalSeparator);
    for (core::FieldOperation& operation : operations) {
        Edit& field = *calculationFields_[operation.field];
        switch (operation.kind) {
            case core::FieldOperation::Kind::SetText:
                // The operations are used once and then dropped, so the text can be moved out.
                field.SetText(std::move(operation.text));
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
    if (key == toolkit::keys::F3) {
        ShowConductorChecks(context_);
    }
}

// With an empty log the right button does nothing.
void TCompact1::FormMouseDown(MouseButton button, ShiftState, int, int) {
    TLogForm& log = *context_.windows.LogForm;
    if (button == MouseButton::Right && log.LogMemo->LineCount() > 0) {
        log.ShowModal();
    }
}

// Does its work once: MainActivated, set at the end, makes later activations return at once, even
// when a file step failed. The line list has to be made before RestoreWorkingCalculation, which
// dereferences it.
void TCompact1::FormActivate() {
    ProgramValues& values = context_.values;
    if (values.MainActivated) {
        return;
    }
    CapLab->SetCaption("");
    MoveOntoScreen();
    values.LineList = std::make_unique<core::LineList>();
    values.DieCount = 1;
    values.UsePaintViewer = true;
    // The data folder is made before its first file. When it cannot be made, none of the file
    // steps can succeed: the one failure is shown and the run goes on with nothing restored.
    const bool folderReady = RunFileStep([&] {
        if (!context_.system.EnsureFolder(values.BaseFolder)) {
            throw std::runtime_error("Cannot create folder " + os::ShownPath(values.BaseFolder));
        }
    });
    if (folderReady) {
        // A step of its own, so that a batch file that cannot be written is reported without
        // keeping the calculation from being restored.
        RunFileStep([&] { WriteGuideBatchFile(values, context_.system); });
    }
    // Enabled whether or not the folder is ready, since the panel is shown in either case.
    Resize->SetEnabled(true);
    if (folderReady) {
        RunFileStep([&] { RestoreWorkingCalculation(); });
        RunFileStep([&] { LoadViewerChoice(context_); });
    }
    values.MainActivated = true;
}

// Without a working file, one holding just the header is written and the fields and die count stay
// as they are. Failures are thrown for RunFileStep to show; a failed load throws before the die
// count or any field is touched.
void TCompact1::RestoreWorkingCalculation() {
    ProgramValues& values = context_.values;
    core::LineList& lines = *values.LineList;
    if (!context_.system.FileExists(values.CurrentFile)) {
        core::FillHeaderOnlyFile(lines);
        SaveLineList(context_.system, lines, values.CurrentFile);
        return;
    }
    // A line too long for any reader makes the file as good as unreadable.
    if (!LoadLineList(context_.system, lines, values.CurrentFile)) {
        throw std::runtime_error("Cannot open file " + os::ShownPath(values.CurrentFile));
    }
    const core::CalculationContent restored = core::ReadForRestore(lines);
    values.DieCount = restored.dieCount;
    TakeFieldTexts(restored.fieldTexts);
}

// Returns whether the step ran to its end. What it did before failing is not undone.
bool TCompact1::RunFileStep(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        context_.application.ShowError(error.what());
        return false;
    }
}

core::FieldTexts TCompact1::FieldTexts() const {
    core::FieldTexts texts;
    for (int index = 0; index < core::kCalculationFieldCount; ++index) {
        texts[index] = calculationFields_[index]->Text();
    }
    return texts;
}

// Stops at the shorter of the two lists: missing texts leave their fields unchanged, and surplus
// texts are ignored.
void TCompact1::TakeFieldTexts(const std::vector<std::string>& texts) {
    for (std::size_t index = 0; index < texts.size() && index < calculationFields_.size();
         ++index) {
        calculationFields_[index]->SetText(texts[index]);
    }
}

// Depends on both the caption and values.OwnFile. A Save As sets them one after the other, so
// SaveIfChanged tells the listeners only after both are in place.
std::string TCompact1::OwnFile() const {
    const ProgramValues& values = context_.values;
    return core::IsUnnamedCalculation(Caption()) ? values.CurrentFile : values.OwnFile;
}

void TCompact1::LogLine(const std::string& line) {
    context_.windows.LogForm->LogLine(line);
}

void TCompact1::TakePlannedChain(const core::ChainInputs& inputs, int dieCount) {
    context_.windows.AdjForm->TakePlannedChain(inputs, dieCount);
}

// Each axis is judged by itself. On a screen 1280 wide, a window at 900 with width 400 would end
// at 1300 and moves to 0; one ending exactly at 1280 stays.
void TCompact1::MoveOntoScreen() {
    const toolkit::Size screen = context_.application.ScreenSize();
    if (screen.width < Left() + Width()) {
        SetLeft(0);
    }
    if (screen.height < Top() + Height()) {
        SetTop(0);
    }
}

// A save that fails ends the close here: the window stays open, and a later close runs
// every step again.
void TCompact1::FormClose() {
    // Both flags are set before SaveIfChanged, which reads them: ask first, and write to the
    // calculation's own file. The line list is released only afterwards because the save works on
    // it; if the save throws, the list is still there for the next close.
    ProgramValues& values = context_.values;
    values.AskBeforeSaving = true;
    values.SaveAsMode = false;
    SaveIfChanged(context_, OwnCalculationFile(context_));
    values.LineList.reset();
    context_.system.DeleteFileQuietly(GuideBatchFile(values));
}

void TCompact1::ResizeTimer() {
    Resize->SetEnabled(false);
    TAdjForm& panel = *context_.windows.AdjForm;
    panel.SetLeft(Left());
    // The panel's lower edge ends 2 above this window. With Top 300 and a panel 120 high, top is
    // 178, or 170 after the further 8.
    int top = Top() - panel.Height() - 2;
    if (context_.values.OsVersion == "6.2") {
        top -= 8;
    }
    panel.SetTop(top);
    panel.Show();
}

// Takes die from 1, so die - 1 is the source's index and die already that of its right neighbour.
// For die 2 the text comes from index 1 and goes to index 2 onwards. The source is never written,
// so text stays valid throughout the loop, and an empty source leaves the other dies as they are.
void TCompact1::FillWireDiameters(int die, MouseButton button) {
    const std::string& text = calculationFields_[core::kDieFields[die - 1].wire]->Text();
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
// The last die that has another to its right, so this fill writes a single field.
void TCompact1::wd4MouseDown(MouseButton button, ShiftState, int, int) {
    FillWireDiameters(4, button);
}

}  // namespace ui
