/*
 * Checks the conductor made by the calculation window's dies against the chosen settings and shows
 * tables, a verdict and a cross-section. A change in the calculation, or in a setting that can be
 * read, ends in Recheck, which fetches the valid dies, computes result_ and passes on to
 * ShowResult. The settings and the sheet's details live in document_, which is written to a
 * settings file whose path comes from the calculation's own. Listeners on the calculation view
 * drive the window, so that view must outlive it.
 */
#include "ui/conductor/checks_window.h"

#include <algorithm>
#include <stdexcept>

#include "conductor/conductor_checks.h"
#include "conductor/cross_section.h"
#include "conductor/nominal_size.h"
#include "core/calculation_fields.h"
#include "core/text_encoding.h"
#include "core/title_rules.h"
#include "platform/os/conductor_settings_file.h"
#include "platform/os/files.h"
#include "platform/os/plant_folder_choice.h"
#include "platform/os/system.h"
#include "platform/toolkit/application.h"
#include "report/calculation_sheet.h"
#include "ui/calculation_view.h"
#include "ui/conductor/box_builder.h"
#include "ui/conductor/checks_window_tables.h"
#include "ui/conductor/choice_names.h"
#include "ui/conductor/planner_dialog.h"
#include "ui/conductor/plant_dialog.h"
#include "ui/conductor/settings_entry.h"
#include "ui/conductor/window_sheet.h"
#include "ui/program_guide.h"

namespace ui {

namespace {

using toolkit::Box;
using toolkit::ShiftState;

constexpr int kClientWidth = TConductorChecks::kClientSize.width;
constexpr int kClientHeight = TConductorChecks::kClientSize.height;
// The smallest the window is made to stand beside the calculation window: its settings still
// in a row each, its tables still showing three rows.
constexpr int kLeastClientWidth = TConductorChecks::kLeastClientSize.width;
constexpr int kLeastClientHeight = TConductorChecks::kLeastClientSize.height;
constexpr int kLeastRows = 3;
// The finished conductor's quantity, value and unit.
constexpr int kConductorColumns = 3;
// Compared with key codes and not with typed characters: the capital names the key, although
// FormKeyDown wants Shift to be up.
constexpr int kCopyKey = 'C';
constexpr int kSaveKey = 'S';
constexpr int kPrintKey = 'P';

void ShowTable(toolkit::Table& grid, const TextTable& table) {
    grid.SetContent(table.headings, table.rows);
}

// A check that is not held leaves the switch and stands out in no way. There is no default case,
// so a compiler can warn when a result is added and not treated here.
toolkit::Emphasis EmphasisOf(conductor::CheckResult result) {
    switch (result) {
        case conductor::CheckResult::Pass:
            return toolkit::Emphasis::Pass;
        case conductor::CheckResult::Fail:
            return toolkit::Emphasis::Fail;
        case conductor::CheckResult::NotHeld:
            break;
    }
    return toolkit::Emphasis::None;
}

// The result whose title the row's last cell shows.
conductor::CheckResult ResultTitled(const std::string& title) {
    // Goes from the text shown back to its result, so the titles in this table must be the ones
    // CheckTable writes. A text that matches none counts as not held and gets no emphasis.
    for (const conductor::ChoiceName<conductor::CheckResult>& name : conductor::kCheckResultNames) {
        if (name.title == title) {
            return name.choice;
        }
    }
    return conductor::CheckResult::NotHeld;
}

// The checks, their result cells standing out as passed or failed.
void ShowChecks(toolkit::Table& grid, const conductor::ChecksResult& result) {
    TextTable table = CheckTable(result);
    std::vector<std::vector<toolkit::Emphasis>> emphases;
    for (const std::vector<std::string>& row : table.rows) {
        // One emphasis for each heading, of which only the last is then set: with five headings, a
        // failed check gives four times None and then Fail. The result must therefore stay the
        // last column of CheckTable, and no row may be empty.
        emphases.emplace_back(table.headings.size(), toolkit::Emphasis::None);
        emphases.back().back() = EmphasisOf(ResultTitled(row.back()));
    }
    ShowAllRows(grid, std::move(table), std::move(emphases));
}

std::string Titled(const std::string& title, const toolkit::Table& grid) {
    return title + "\r\n" + grid.TabSeparated() + "\r\n";
}

}  // namespace

void ShowAllRows(toolkit::Table& grid, TextTable table,
                 std::vector<std::vector<toolkit::Emphasis>> emphases) {
    // As many rows in sight as the table has, but not fewer than its least: where that is 3, one
    // row still takes the room of 3 and seven rows take 7. The rows are counted here because the
    // next line moves them away.
    grid.SetShownRows(std::max(static_cast<int>(table.rows.size()), grid.LeastRows()));
    grid.SetContent(std::move(table.headings), std::move(table.rows), std::move(emphases));
}

TConductorChecks::TConductorChecks(Context& context)
    : Form(context.application, "ConductorChecks"), context_(context) {
    // This window's captions hold characters such as Ω and ±, written in UTF-8; the calculation's
    // title comes in Windows-1252 and is converted in ShowCalculationTitle.
    Texts = toolkit::TextEncoding::Utf8;
    Resizable = true;
    KeyPreview = true;
    MinimizeBox = true;
    SetClientSize(kClientWidth, kClientHeight);
    // The controls come first: BindHandlers and the filling at the end of this constructor go
    // through the pointers set here.
    CreateControls();
    BindHandlers();
    CalculationView& calculation = *context_.windows.Calculation;
    // Each listener holds this window's pointer. The handles are kept so that the destructor can
    // take the listeners off again; one left behind would call into a destroyed window.
    changeListener_ = calculation.AddChangeListener([this] { Recheck(); });
    ownFileListener_ = calculation.AddOwnFileListener([this] { FollowCalculationFile(); });
    writtenListener_ = calculation.AddWrittenListener(
        [this](const std::string& path) { CalculationWritten(path); });
    moveListener_ = calculation.AddMoveListener([this] { FollowCalculation(); });
    AddPlaceListener([this](PlaceChange change) {
        // Once set, the flag stays until Open shows the window after it was hidden, and
        // FollowCalculation leaves the window where the user put it. Moves of a hidden window do
        // not count.
        movedByUser_ = movedByUser_ || (change == PlaceChange::ByUser && Visible());
    });
    // The plant and the settings must both be there before the first Recheck, which hands them to
    // CheckConductor.
    plant_ = os::ReadPlant(context_.values.PlantFolder);
    FollowCalculationFile();
    Recheck();
}

TConductorChecks::~TConductorChecks() {
    CalculationView& calculation = *context_.windows.Calculation;
    calculation.RemoveChangeListener(changeListener_);
    calculation.RemoveOwnFileListener(ownFileListener_);
    calculation.RemoveWrittenListener(writtenListener_);
    calculation.RemoveMoveListener(moveListener_);
}

void TConductorChecks::CreateControls() {
    // The builder numbers boxes and controls that take the focus as they are made, so moving a
    // line in this method also changes the tab order.
    BoxBuilder build(*this);
    using Orientation = Box::Orientation;
    PageBox = build.Box("PageBox", nullptr, Orientation::Column);
    ChoiceRow = build.Box("ChoiceRow", PageBox, Orientation::Row);
    StandardLabel = build.Label("StandardLabel", ChoiceRow, "Standard");
    StandardList = build.Choice("StandardList", ChoiceRow, "Standard");
    MaterialLabel = build.Label("MaterialLabel", ChoiceRow, "Material");
    MaterialList = build.Choice("MaterialList", ChoiceRow, "Material");
    CompactionLabel = build.Label("CompactionLabel", ChoiceRow, "Compaction");
    CompactionList = build.Choice("CompactionList", ChoiceRow, "Compaction");
    // Short rows of settings, so that the window can be narrowed beside a wide calculation
    // window.
    ValueRow = build.Box("ValueRow", PageBox, Orientation::Row);
    NominalLabel = build.Label("NominalLabel", ValueRow, "Nominal size");
    NominalList = build.Choice("NominalList", ValueRow, "Nominal size");
    KLabel = build.Label("KLabel", ValueRow, "Stranding factor");
    KEdit = build.Field("KEdit", ValueRow, "Stranding factor");
    // Made before the last fields of ValueRow. The parent given in each call decides the row a
    // control stands in, not its place among these lines.
    LimitRow = build.Box("LimitRow", PageBox, Orientation::Row);
    MeasuredLabel = build.Label("MeasuredLabel", ValueRow, "Measured resistance (Ω/km)");
    MeasuredEdit =
        build.Field("MeasuredEdit", ValueRow, "Measured resistance in ohms per kilometre");
    CelsiusLabel = build.Label("CelsiusLabel", ValueRow, "at (°C)");
    CelsiusEdit = build.Field("CelsiusEdit", ValueRow, "Measuring temperature in degrees Celsius");
    FillLabel = build.Label("FillLabel", LimitRow, "Fill from (%)");
    FillMinEdit = build.Field("FillMinEdit", LimitRow, "Least fill of a die in percent");
    FillToLabel = build.Label("FillToLabel", LimitRow, "to");
    FillMaxEdit = build.Field("FillMaxEdit", LimitRow, "Largest fill of a die in percent");
    ReductionLabel =
        build.Label("ReductionLabel", LimitRow, "Largest diameter reduction per die (%)");
    ReductionEdit =
        build.Field("ReductionEdit", LimitRow, "Largest diameter reduction per die in percent");
    TargetRow = build.Box("TargetRow", PageBox, Orientation::Row);
    TargetLabel = build.Label("TargetLabel", TargetRow, "Target (mm)");
    TargetDiameterEdit = build.Field("TargetDiameterEdit", TargetRow,
                                     "Target finished diameter in millimetres, a value or a band");
    TargetMassLabel = build.Label("TargetMassLabel", TargetRow, "mass (kg/km)");
    TargetMassEdit =
        build.Field("TargetMassEdit", TargetRow, "Reference mass in kilograms per kilometre");
    MassToleranceLabel = build.Label("MassToleranceLabel", TargetRow, "± (%)");
    MassToleranceEdit =
        build.Field("MassToleranceEdit", TargetRow, "Tolerance of the reference mass in percent");
    // The plant's commands stand beside the target, where the row has room.
    PlantButton = build.Button("PlantButton", TargetRow, "Pla&nt…");
    PlantFolderButton = build.Button("PlantFolderButton", TargetRow, "Plant &folder…");
    // The description takes the row's width beside the sheet's and the planner's commands.
    DescriptionRow = build.Box("DescriptionRow", PageBox, Orientation::Row);
    DescriptionRow->SetPacked(false);
    DescriptionLabel = build.Label("DescriptionLabel", DescriptionRow, "Description");
    DescriptionEdit =
        build.Field("DescriptionEdit", DescriptionRow, "Description of the conductor");
    SaveSheetButton = build.Button("SaveSheetButton", DescriptionRow, "Save S&heet…");
    PrintButton = build.Button("PrintButton", DescriptionRow, "P&rint…");
    PlanButton = build.Button("PlanButton", DescriptionRow, "P&lan…");
    PlantFolderDialog = Add<toolkit::OpenDialog>("PlantFolderDialog");
    PlantFolderDialog->Title = "Plant folder";
    PlantFolderDialog->ChoosesFolder = true;
    SheetRow = build.Box("SheetRow", PageBox, Orientation::Row);
    CalcNoLabel = build.Label("CalcNoLabel", SheetRow, "Sheet: calculation no.");
    CalcNoEdit = build.Field("CalcNoEdit", SheetRow, "Calculation number of the sheet");
    RevisionLabel = build.Label("RevisionLabel", SheetRow, "Revision");
    RevisionEdit = build.Field("RevisionEdit", SheetRow, "Revision of the sheet");
    PreparedLabel = build.Label("PreparedLabel", SheetRow, "Prepared by");
    PreparedEdit = build.Field("PreparedEdit", SheetRow, "Prepared by");
    CheckedLabel = build.Label("CheckedLabel", SheetRow, "Checked by");
    CheckedEdit = build.Field("CheckedEdit", SheetRow, "Checked by");
    // The dies across the window's width, every column in sight at its own size.
    DieColumn = build.Box("DieColumn", PageBox, Orientation::Column);
    DieColumn->SetPacked(true);
    DieLabel = build.Label("DieLabel", DieColumn, "Dies");
    DieGrid = build.Grid("DieGrid", DieColumn, "Dies");
    // Under them the finished conductor, its rows in two halves side by side, beside the
    // cross-section at the die chosen in the table of dies; then the checks with their verdict
    // beside the layers and the warnings, which take the room left.
    ConductorRow = build.Box("ConductorRow", PageBox, Orientation::Row);
    // The builder makes rows packed and columns unpacked. Rows whose contents are to fill the
    // width are switched the one way here, columns whose contents keep their own size the other.
    ConductorRow->SetPacked(false);
    ConductorColumn = build.Box("ConductorColumn", ConductorRow, Orientation::Column);
    ConductorColumn->SetPacked(true);
    ConductorLabel = build.Label("ConductorLabel", ConductorColumn, "Finished conductor");
    ConductorGrid = build.Grid("ConductorGrid", ConductorColumn, "Finished conductor");
    // ShowResult fills this table through SideBySide, so the three columns of quantity, value and
    // unit come again within a row.
    ConductorGrid->SetColumnsPerPart(kConductorColumns);
    SectionDrawing = Add<toolkit::DrawingArea>("SectionDrawing", ConductorRow);
    ResultRow = build.Box("ResultRow", PageBox, Orientation::Row);
    ResultRow->SetPacked(false);
    CheckColumn = build.Box("CheckColumn", ResultRow, Orientation::Column);
    CheckColumn->SetPacked(true);
    CheckLabel = build.Label("CheckLabel", CheckColumn, "Checks");
    CheckGrid = build.Grid("CheckGrid", CheckColumn, "Checks");
    // The verdict's band spans the checks; the room beside them goes to the layers and the
    // warnings.
    VerdictBand = build.Box("VerdictBand", CheckColumn, Orientation::Row);
    VerdictBand->SetPacked(false);
    VerdictLabel = build.Label("VerdictLabel", VerdictBand, "");
    // A quarter higher than the label's own font: a height of 16 becomes 20. The product comes
    // before the division, since 5 / 4 alone would be 1 in whole numbers.
    VerdictLabel->SetFont({.name = VerdictLabel->GetFont().name,
                           .height = VerdictLabel->GetFont().height * 5 / 4,
                           .bold = true});
    LayerColumn = build.Box("LayerColumn", ResultRow, Orientation::Column);
    LayerLabel = build.Label("LayerLabel", LayerColumn, "Layers");
    LayerGrid = build.Grid("LayerGrid", LayerColumn, "Layers");
    WarningLabel = build.Label("WarningLabel", LayerColumn, "Warnings");
    WarningGrid = build.Grid("WarningGrid", LayerColumn, "Warnings");
    WarningGrid->SetWrapsCells(true);
    // What a checker reads first shows whole: the quantities, the layers and the checks with
    // their results.
    for (toolkit::Table* whole : {ConductorGrid, LayerGrid, CheckGrid}) {
        whole->SetWholeColumns(true);
    }
    // The dies and layers hold room for every die, so that nothing moves as dies come and go;
    // the finished conductor and the checks stand as high as their rows (see ShowAllRows).
    // Every table keeps three rows in sight where the window is made shorter.
    for (toolkit::Table* perDie : {DieGrid, LayerGrid}) {
        perDie->SetShownRows(core::kDieCount);
    }
    for (toolkit::Table* grid : {DieGrid, LayerGrid, CheckGrid, ConductorGrid, WarningGrid}) {
        grid->SetLeastRows(kLeastRows);
    }
    SectionDrawing->SetAccessibleName("Cross-section at the die chosen in the table of dies");
    // ShowSettings chooses among these items with IndexOf, and SettingChanged reads the choice
    // back with ChoiceAt, so both depend on the order the items are given in here.
    StandardList->SetItems(TitlesOf<conductor::Standard>(conductor::kStandardNames));
    MaterialList->SetItems(TitlesOf<conductor::Material>(conductor::kMaterialNames));
    CompactionList->SetItems(TitlesOf<conductor::Compaction>(conductor::kCompactionNames));
}

void TConductorChecks::BindHandlers() {
    OnKeyDown = [this](int& key, ShiftState shift) { FormKeyDown(key, shift); };
    OnKeyUp = [this](int& key, ShiftState shift) { FormKeyUp(key, shift); };
    StandardList->OnChange = [this] { StandardListChange(); };
    MaterialList->OnChange = [this] { MaterialListChange(); };
    CompactionList->OnChange = [this] { CompactionListChange(); };
    NominalList->OnChange = [this] { NominalListChange(); };
    KEdit->OnChange = [this] { KEditChange(); };
    MeasuredEdit->OnChange = [this] { MeasuredEditChange(); };
    CelsiusEdit->OnChange = [this] { CelsiusEditChange(); };
    FillMinEdit->OnChange = [this] { FillMinEditChange(); };
    FillMaxEdit->OnChange = [this] { FillMaxEditChange(); };
    ReductionEdit->OnChange = [this] { ReductionEditChange(); };
    // One handler serves all three fields, and another the four fields of the sheet: both read
    // their fields anew, so they need not know which one changed.
    for (toolkit::Edit* edit : {TargetDiameterEdit, TargetMassEdit, MassToleranceEdit}) {
        edit->OnChange = [this] { TargetEditChange(); };
    }
    DescriptionEdit->OnChange = [this] { DescriptionEditChange(); };
    for (toolkit::Edit* edit : {CalcNoEdit, RevisionEdit, PreparedEdit, CheckedEdit}) {
        edit->OnChange = [this] { SheetEditChange(); };
    }
    SaveSheetButton->OnClick = [this] { SaveSheetButtonClick(); };
    PrintButton->OnClick = [this] { PrintButtonClick(); };
    PlanButton->OnClick = [this] { PlanButtonClick(); };
    PlantButton->OnClick = [this] { PlantButtonClick(); };
    PlantFolderButton->OnClick = [this] { PlantFolderButtonClick(); };
    DieGrid->OnSelect = [this] { DieGridSelect(); };
}

void TConductorChecks::Open() {
    // A window already in sight keeps its place. One that was hidden is placed afresh and follows
    // the calculation window again, wherever the user had moved it before.
    if (!Visible()) {
        movedByUser_ = false;
        PlaceBesideCalculation();
    }
    Show();
}

void TConductorChecks::PlaceBesideCalculation() {
    // Bounds are outer sizes, while the constants are client sizes, so the frame is added to the
    // wanted and to the least size. With a frame 16 wide, the window asks for kClientWidth + 16.
    const toolkit::Frame& frame = WindowFrame();
    toolkit::Size screen = context_.application.ScreenSize();
    screen.height -= kFrameAllowance;
    SetBounds(toolkit::PlaceBeside(
        context_.windows.Calculation->Bounds(), screen,
        {kClientWidth + frame.Width(), kClientHeight + frame.Height()},
        {kLeastClientWidth + frame.Width(), kLeastClientHeight + frame.Height()}));
}

// A calculation window that grows or moves takes the checks along, unless the user has
// placed them.
void TConductorChecks::FollowCalculation() {
    if (Visible() && !movedByUser_) {
        PlaceBesideCalculation();
    }
}

void TConductorChecks::FollowCalculationFile() {
    const std::string file = context_.windows.Calculation->OwnFile();
    // The same file named again changes nothing. Reading it once more would replace settings that
    // are held only in memory because their file could not be written.
    if (calculationFile_ == file) {
        return;
    }
    calculationFile_ = file;
    // Another own file ends the wait of a planned calculation for its first save. This is why
    // PlanButtonClick sets the flag only after it has handed over the chain.
    awaitingSave_ = false;
    // A calculation without a file of its own yet has no settings file either.
    os::ConductorSettingsReading reading =
        file.empty() ? os::ConductorSettingsReading{}
                     : os::ReadConductorSettings(os::ConductorSettingsPath(file));
    document_ = std::move(reading.document);
    readWarning_ = std::move(reading.warning);
    // WriteSettings reports only a warning that differs from this one, so it is forgotten here:
    // the first failure for the new file is then reported even if it reads the same.
    writeWarning_.reset();
    entryProblem_.clear();
    ShowSettings();
}

void TConductorChecks::ShowSettings() {
    const conductor::Settings& settings = document_.settings;
    // The standard and the material must be chosen before FillNominalList runs, because it reads
    // both back from the lists and not from document_.
    StandardList->SetItemIndex(IndexOf(settings.standard));
    MaterialList->SetItemIndex(IndexOf(settings.material));
    CompactionList->SetItemIndex(IndexOf(settings.compaction));
    FillNominalList();
    const SettingsTexts texts = TextsOf(settings);
    KEdit->SetText(texts.k);
    MeasuredEdit->SetText(texts.measuredOhmPerKm);
    CelsiusEdit->SetText(texts.measuredCelsius);
    FillMinEdit->SetText(texts.fillMinPercent);
    FillMaxEdit->SetText(texts.fillMaxPercent);
    ReductionEdit->SetText(texts.reductionMaxPercent);
    TargetDiameterEdit->SetText(texts.targetDiameter);
    TargetMassEdit->SetText(texts.targetMass);
    MassToleranceEdit->SetText(texts.massTolerancePercent);
    DescriptionEdit->SetText(texts.description);
    CalcNoEdit->SetText(document_.sheet.calc_no);
    RevisionEdit->SetText(document_.sheet.revision);
    PreparedEdit->SetText(document_.sheet.prepared);
    CheckedEdit->SetText(document_.sheet.checked);
}

// "Auto", then the sizes of the table for the chosen standard and material; a size that is
// no longer among them gives way to Auto, and so does one chosen under the other standard,
// where the same name may be another size ("6": 6 mm² or 6 AWG).
void TConductorChecks::FillNominalList() {
    std::vector<std::string> items{"Auto"};
    const auto standard = ChoiceAt<conductor::Standard>(*StandardList);
    const auto sizes =
        conductor::NominalSizes(standard, ChoiceAt<conductor::Material>(*MaterialList));
    int chosen = 0;
    for (const conductor::NominalSize& size : sizes) {
        if (size.name == document_.settings.nominal && standard == document_.settings.standard) {
            // Taken before the size is added, so this is the index it is about to get: the first
            // size finds only Auto in the list and gets 1. Without a match, 0 remains, which is
            // Auto.
            chosen = static_cast<int>(items.size());
        }
        items.emplace_back(size.name);
    }
    NominalList->SetItems(std::move(items));
    NominalList->SetItemIndex(chosen);
}

void TConductorChecks::StandardListChange() {
    // The refill has to come first, since SettingChanged reads the nominal size from the list. At
    // this point document_ still holds the earlier standard; a list set to another one therefore
    // matches no size and falls back to Auto.
    FillNominalList();
    SettingChanged();
}
void TConductorChecks::MaterialListChange() {
    // While the standard is the one in document_, a size that the new material also has stays
    // chosen; otherwise SettingChanged finds Auto.
    FillNominalList();
    SettingChanged();
}
void TConductorChecks::CompactionListChange() {
    // The sizes on offer depend on the standard and the material alone, so the list is not
    // refilled.
    SettingChanged();
}
void TConductorChecks::NominalListChange() {
    SettingChanged();
}
void TConductorChecks::KEditChange() {
    SettingChanged();
}
void TConductorChecks::MeasuredEditChange() {
    SettingChanged();
}
void TConductorChecks::CelsiusEditChange() {
    SettingChanged();
}
void TConductorChecks::FillMinEditChange() {
    SettingChanged();
}
void TConductorChecks::FillMaxEditChange() {
    SettingChanged();
}
void TConductorChecks::ReductionEditChange() {
    SettingChanged();
}
void TConductorChecks::TargetEditChange() {
    SettingChanged();
}
void TConductorChecks::DescriptionEditChange() {
    SettingChanged();
}

// The sheet's details are texts of any kind: each change is kept at once.
void TConductorChecks::SheetEditChange() {
    const core::SheetDetails details{CalcNoEdit->Text(), RevisionEdit->Text(), PreparedEdit->Text(),
                                     CheckedEdit->Text()};
    // Unchanged details cause no write. No Recheck follows a change either, because CheckConductor
    // is given the settings and not the sheet.
    if (details == document_.sheet) {
        return;
    }
    document_.sheet = details;
    // Writes the whole document: the new details go out with the last settings that could be
    // taken, even while a settings field holds a text that could not.
    WriteSettings();
}

// A calculation without a file of its own keeps its settings unwritten, and so does a planned
// calculation until its first save. A settings file that
// cannot take them (a link, a folder, a full disk, a folder that refuses writing) leaves them
// in memory, with one warning line in the window and one line in the error log when that
// begins.
void TConductorChecks::WriteSettings() {
    if (calculationFile_->empty() || awaitingSave_) {
        return;
    }
    const std::string path = os::ConductorSettingsPath(*calculationFile_);
    const std::optional<os::UnwrittenSettings> unwritten =
        os::TryWriteConductorSettings(path, document_);
    std::optional<std::string> warning;
    if (unwritten) {
        // The window's line gives the file name alone, the log line below the whole path. The line
        // for the window also serves to tell a new failure from one already reported.
        warning = os::UnwrittenSettingsLine(os::FileNameOf(path), *unwritten);
    }
    // The same outcome as last time, good or bad, is passed over. Typing ten characters while the
    // folder refuses writing thus logs one line and not ten. Another reason is logged and shown; a
    // write that succeeds again only takes the warning away.
    if (warning == writeWarning_) {
        return;
    }
    if (unwritten) {
        context_.windows.Calculation->LogLine(
            os::ShownPath(os::UnwrittenSettingsLine(path, *unwritten)));
    }
    writeWarning_ = std::move(warning);
    ShowResult();
}

core::drawing::Drawing TConductorChecks::SheetDrawing() const {
    return report::LayOutCalculationSheet(WindowSheet(context_, document_, plant_));
}

void TConductorChecks::SaveSheetButtonClick() {
    // Brings the tables and the caption up to date with the calculation before its sheet is made.
    Recheck();
    toolkit::Host& host = context_.application.host();
    const std::string title = SheetTitle(context_);
    const std::optional<std::string> path = host.RunSaveDialog(
        {"Save Sheet", context_.values.BaseFolder, title + ".pdf", "PDF document", "*.pdf"});
    if (!path) {
        return;
    }
    // Gathered once, after the dialog is answered, so that the drawing and the PDF's version and
    // date come from the same data.
    const report::SheetInput sheet = WindowSheet(context_, document_, plant_);
    // The PDF is made in full before the replacing starts, so a failure while drawing it leaves a
    // file already at that path as it was.
    os::ReplaceWholeFile(*path,
                         host.DrawingPdf(report::LayOutCalculationSheet(sheet),
                                         {title, "Compacting Ratio " + sheet.version, sheet.date}),
                         os::kChosenSheet);
}

void TConductorChecks::PrintButtonClick() {
    Recheck();
    context_.application.host().PrintDrawing(SheetDrawing(), SheetTitle(context_));
}

void TConductorChecks::PlanButtonClick() {
    // The planner needs a size: under Auto, the one the checks found for the calculation.
    conductor::Settings request = document_.settings;
    // Only the copy for the planner gets the size; document_ stays on Auto. When the checks found
    // no nominal size, the request goes out with Auto.
    if (request.nominal == conductor::kAutoNominal && result_.conductor &&
        result_.conductor->nominal_size) {
        request.nominal = *result_.conductor->nominal_size;
    }
    // The calculation's own request, else the last one planned.
    if (!request.plan) {
        request.plan = lastPlanRequest_;
    }
    TPlannerDialog dialog(context_, request, ThePlanner(os::PlantOf(plant_)), os::PlantOf(plant_));
    dialog.PlaceOver(*this);
    dialog.ShowModal();
    // Kept even when no plan is taken over, so that the next opening can start from it.
    if (dialog.LastRequest()) {
        lastPlanRequest_ = dialog.LastRequest();
    }
    if (!dialog.Chosen()) {
        return;
    }
    const TPlannerDialog::UsedPlan& used = *dialog.Chosen();
    // Must come before document_ and awaitingSave_ are set. Taking the chain can call this
    // window's listeners, and FollowCalculationFile would then load other settings over the plan's
    // and clear the flag.
    context_.windows.Calculation->TakePlannedChain(conductor::InputsOf(used.plan),
                                                   static_cast<int>(used.plan.dies.size()));
    // The calculation the question saved keeps the settings beside its file. The planned one,
    // now the unnamed calculation, starts with the plan's settings and an empty sheet; they
    // are written when it is first saved.
    document_ = {used.settings, {}, {}};
    awaitingSave_ = true;
    readWarning_.reset();
    entryProblem_.clear();
    ShowSettings();
    // The check has to be made with the planned dies and the plan's settings together; one that
    // ran while the chain was taken still used the earlier settings.
    Recheck();
}

void TConductorChecks::PlantButtonClick() {
    TPlantDialog dialog(context_, context_.values.PlantFolder);
    dialog.PlaceOver(*this);
    dialog.ShowModal();
    // Without a write, the plant already in memory stands and nothing is checked again.
    if (dialog.Written()) {
        ReadPlantAgain();
    }
}

void TConductorChecks::PlantFolderButtonClick() {
    PlantFolderDialog->InitialDir = context_.values.PlantFolder;
    if (!PlantFolderDialog->Execute()) {
        return;
    }
    const std::string& folder = PlantFolderDialog->FileName;
    // Takes effect for this run before the choice is written for the next one. If that write
    // fails, the folder is used all the same and a warning line says so until a later choice can
    // be kept.
    context_.values.PlantFolder = os::PlantFolder(folder, std::nullopt, context_.values.BaseFolder);
    try {
        os::WritePlantFolderChoice(context_.values.BaseFolder, folder);
        plantChoiceWarning_.reset();
    } catch (const std::runtime_error& error) {
        plantChoiceWarning_ =
            std::string("plant folder not kept for the next start: ") + error.what();
    }
    ReadPlantAgain();
}

void TConductorChecks::ReadPlantAgain() {
    plant_ = os::ReadPlant(context_.values.PlantFolder);
    Recheck();
}

void TConductorChecks::CalculationWritten(const std::string& path) {
    // Only a planned calculation waits for its first save; for others, a change of file is handled
    // by FollowCalculationFile.
    if (!awaitingSave_) {
        return;
    }
    // Cleared before WriteSettings, which returns at once while the flag is set. Taking over the
    // path here also makes a FollowCalculationFile that comes later for the same file return
    // early, so that it does not read other settings over the plan's.
    awaitingSave_ = false;
    calculationFile_ = path;
    WriteSettings();
}

void TConductorChecks::SettingChanged() {
    // A copy, so that document_ stays whole until every text has been read, and so that settings
    // without a field in this window, such as the plan request, are carried along.
    conductor::Settings chosen = document_.settings;
    chosen.standard = ChoiceAt<conductor::Standard>(*StandardList);
    chosen.material = ChoiceAt<conductor::Material>(*MaterialList);
    chosen.compaction = ChoiceAt<conductor::Compaction>(*CompactionList);
    // The first item is Auto, and an index below 0 is treated the same. Any other item's text is
    // the size's name, as FillNominalList added it.
    chosen.nominal = NominalList->ItemIndex() <= 0 ? std::string(conductor::kAutoNominal)
                                                   : NominalList->ChosenText();
    const SettingsEntry entry = ReadSettingsTexts(
        chosen,
        {KEdit->Text(), MeasuredEdit->Text(), CelsiusEdit->Text(), FillMinEdit->Text(),
         FillMaxEdit->Text(), ReductionEdit->Text(), DescriptionEdit->Text(),
         TargetDiameterEdit->Text(), TargetMassEdit->Text(), MassToleranceEdit->Text()},
        context_.values.DecimalSeparator);
    // An entry that cannot be read is held back whole, along with a choice made in a list at the
    // same time. The document, its file and the last result stay, and ShowResult adds the line
    // that says why.
    if (!entry.settings) {
        entryProblem_ = entry.problem;
        ShowResult();
        return;
    }
    entryProblem_.clear();
    document_.settings = *entry.settings;
    // The settings just taken replace what was read from the file, so a warning about that reading
    // no longer applies.
    readWarning_.reset();
    // When its warning changes, this call shows the old result once more; the Recheck after it
    // puts the new one in place.
    WriteSettings();
    Recheck();
}

// The caption names the calculation checked, its title converted from the calculation
// window's Windows-1252.
void TConductorChecks::ShowCalculationTitle() {
    const std::string& title = context_.windows.Calculation->Caption();
    SetCaption(core::IsUnnamedCalculation(title)
                   ? std::string("Conductor checks – working calculation")
                   : "Conductor checks – " + core::Windows1252ToUtf8(title));
}

void TConductorChecks::Recheck() {
    ShowCalculationTitle();
    // The dies and their result are replaced together and kept, because ShowResult and
    // ShowCrossSection draw from them again without a new check, as when a die is chosen or a
    // warning changes.
    dies_ = context_.windows.Calculation->ValidDies();
    result_ = conductor::CheckConductor(dies_, document_.settings, os::PlantOf(plant_));
    ShowResult();
}

void TConductorChecks::ShowResult() {
    // Computes nothing and fills every table anew from result_ and the warnings held, so it also
    // serves when only a warning has changed.
    ShowTable(*DieGrid, DieTable(result_));
    ShowTable(*LayerGrid, LayerTable(result_));
    ShowAllRows(*ConductorGrid, SideBySide(ConductorTable(result_)));
    ShowChecks(*CheckGrid, result_);
    VerdictLabel->SetCaption(VerdictText(result_));
    VerdictBand->SetEmphasis(EmphasisOf(result_.verdict));
    std::vector<std::vector<std::string>> warnings;
    // Troubles with the files head the list, followed by the entry not taken, the plant's problems
    // and last the warnings of the check itself.
    for (const std::optional<std::string>& fileWarning :
         {readWarning_, writeWarning_, plantChoiceWarning_}) {
        if (fileWarning) {
            warnings.push_back({*fileWarning});
        }
    }
    if (!entryProblem_.empty()) {
        warnings.push_back({"settings not taken: " + entryProblem_});
    }
    for (const std::string& problem : plant_.problems) {
        warnings.push_back({problem});
    }
    for (const std::string& warning : result_.warnings) {
        warnings.push_back({warning});
    }
    WarningGrid->SetContent({"warning"}, std::move(warnings));
    // Comes after the table of dies has its new content, because the drawing asks that table for
    // the chosen row.
    ShowCrossSection();
}

void TConductorChecks::ShowCrossSection() {
    // A negative row counts as the first die: -1 becomes 0. The limit is applied before the cast,
    // which would turn -1 into a huge index.
    SectionDrawing->SetDrawing(conductor::CrossSection(
        dies_, result_, static_cast<std::size_t>(std::max(0, DieGrid->ChosenRow()))));
}

void TConductorChecks::DieGridSelect() {
    ShowCrossSection();
}

std::string TConductorChecks::TablesText() const {
    // Read from the tables and the verdict's label, not from result_, so the text holds what the
    // window shows. The verdict follows the checks it sums up, with an empty line before the
    // warnings.
    return Titled("Dies", *DieGrid) + Titled("Layers", *LayerGrid) +
           Titled("Finished conductor", *ConductorGrid) + Titled("Checks", *CheckGrid) +
           VerdictLabel->Caption() + "\r\n\r\n" + Titled("Warnings", *WarningGrid);
}

// Ctrl+C copies the selection of a text field that holds one, else every table; Ctrl+S and
// Ctrl+P save and print the sheet.
void TConductorChecks::FormKeyDown(int& key, ShiftState shift) {
    // Esc closes whatever other keys are held, while the letter commands want Ctrl alone. On
    // Windows, AltGr counts as Ctrl with Alt, so a character typed with it starts no command.
    if (key == toolkit::keys::Escape) {
        key = 0;
        Close();
    } else if (key == kSaveKey && shift.ctrl && !shift.alt && !shift.shift) {
        key = 0;
        SaveSheetButtonClick();
    } else if (key == kPrintKey && shift.ctrl && !shift.alt && !shift.shift) {
        key = 0;
        PrintButtonClick();
    } else if (key == kCopyKey && shift.ctrl && !shift.alt && !shift.shift) {
        key = 0;
        // Null when nothing has the focus or when it is on something other than a text field;
        // every table is copied then, as it is for a field without a selection.
        const auto* field = dynamic_cast<const toolkit::Edit*>(ActiveControl());
        toolkit::Host& host = context_.application.host();
        if (field && field->SelLength() > 0) {
            host.SetClipboardUtf8(field->Text().substr(field->SelStart(), field->SelLength()));
        } else {
            host.SetClipboardUtf8(TablesText());
        }
    }
}

// F1 opens the program's own guide, whatever the data folder holds; F3 brings the window back.
void TConductorChecks::FormKeyUp(int& key, ShiftState) {
    if (key == toolkit::keys::F1) {
        OpenProgramGuide(context_.values, context_.system);
    }
    if (key == toolkit::keys::F3) {
        Show();
    }
}

void ShowConductorChecks(Context& context) {
    // Goes through Open and not Show, so that a window hidden until now is first placed beside the
    // calculation window.
    context.windows.ConductorChecks().Open();
}

}  // namespace ui
