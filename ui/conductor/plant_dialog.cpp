/*
 * Shows a plant folder's files for editing and writes them back on OK. Load reads the files into
 * texts_, and ShowTexts spreads these over the fields and the two tables. The tables' rows live in
 * texts_ and follow each edit, while the fields above them are read only when OK gathers the
 * texts, checks them and turns them into a plant. The files' SHA-256 from the last reading tells
 * whether someone else has saved since; a timer and OK both compare it with the folder. Nothing
 * reaches the disk before OK, an import included.
 */
#include "ui/conductor/plant_dialog.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <variant>

#include "platform/os/files.h"
#include "platform/toolkit/application.h"
#include "ui/conductor/box_builder.h"
#include "ui/conductor/dialog_place.h"
#include "ui/conductor/plant_import_dialog.h"
#include "ui/program_guide.h"

namespace ui {

namespace {

using toolkit::Box;
using toolkit::ShiftState;

constexpr int kClientWidth = 940;
constexpr int kClientHeight = 620;
constexpr int kTableRows = 12;
// How often the dialog looks at the folder's files.
constexpr int kWatchMilliseconds = 2000;
// Also the title of the error boxes.
constexpr const char* kCaption = "Plant";
constexpr const char* kChangedNotice =
    "The plant's files were changed by someone else. Reload (F5) shows their files and drops "
    "your edits; OK writes yours over theirs.";

// A bore as a number for sorting; a row whose bore is no number goes last.
double BoreOf(const DieRowTexts& row) {
    try {
        // Throws when the text is empty or does not start with a number, and when the number is
        // out of range; the handler below takes both. The value given then is infinite rather than
        // NaN, which a sort could not put in order.
        return std::stod(row[0]);
    } catch (const std::exception&) {
        return HUGE_VAL;
    }
}

void SortByBore(std::vector<DieRowTexts>& rows) {
    // Stable, so dies of equal bore, and the rows without a number among themselves, keep the
    // order they had.
    std::stable_sort(rows.begin(), rows.end(), [](const DieRowTexts& a, const DieRowTexts& b) {
        return BoreOf(a) < BoreOf(b);
    });
}

// N is the count of columns, which lets one function serve both the die rows and the wire rows.
template <std::size_t N>
std::vector<toolkit::Table::Row> GridRows(const std::vector<std::array<std::string, N>>& rows) {
    std::vector<toolkit::Table::Row> grid;
    for (const std::array<std::string, N>& row : rows) {
        grid.emplace_back(row.begin(), row.end());
    }
    return grid;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        // The line break goes before each line that follows some text, so "a" and "b" give "a\nb"
        // with none at the end.
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

}  // namespace

// The order of the calls matters: BindHandlers and Load both reach through the control pointers
// that CreateControls sets, and Load needs the folder set above.
TPlantDialog::TPlantDialog(Context& context, std::string folder)
    : Form(context.application, "PlantDialog"), context_(context), folder_(std::move(folder)) {
    Texts = toolkit::TextEncoding::Utf8;
    KeyPreview = true;
    Resizable = true;
    SetCaption(std::string(kCaption) + " – " + folder_);
    SetClientSize(kClientWidth, kClientHeight);
    CreateControls();
    BindHandlers();
    Load();
}

// Builds the page from top to bottom: the rows of plant fields, the two tables side by side with
// their own fields and buttons, the messages and the closing buttons. The letter after each & is
// that control's access key, and no two are alike. Only j and q are still free, so a new label has
// to take one of these or go without. OK, Cancel and Reload have none, since FormKeyDown gives
// them Enter, Esc and F5.
void TPlantDialog::CreateControls() {
    BoxBuilder build(*this);
    using Orientation = Box::Orientation;
    PageBox = build.Box("PageBox", nullptr, Orientation::Column);
    NameRow = build.Box("NameRow", PageBox, Orientation::Row);
    NameLabel = build.Label("NameLabel", NameRow, "T&he plant's name");
    NameEdit = build.Labelled(NameLabel, build.Field("NameEdit", NameRow, "The plant's name"));
    CurrencyLabel = build.Label("CurrencyLabel", NameRow, "Currenc&y");
    CurrencyEdit = build.Labelled(CurrencyLabel,
                                  build.Field("CurrencyEdit", NameRow, "Currency of the prices"));
    PriceRow = build.Box("PriceRow", PageBox, Orientation::Row);
    CuPriceLabel = build.Label("CuPriceLabel", PriceRow, "Price per kg: c&u");
    CuPriceEdit = build.Labelled(CuPriceLabel,
                                 build.Field("CuPriceEdit", PriceRow, "Price of copper per kg"));
    CuCoatedPriceLabel = build.Label("CuCoatedPriceLabel", PriceRow, "cu-&coated");
    CuCoatedPriceEdit = build.Labelled(
        CuCoatedPriceLabel,
        build.Field("CuCoatedPriceEdit", PriceRow, "Price of metal-coated copper per kg"));
    AlPriceLabel = build.Label("AlPriceLabel", PriceRow, "a&l");
    AlPriceEdit = build.Labelled(AlPriceLabel,
                                 build.Field("AlPriceEdit", PriceRow, "Price of aluminium per kg"));
    LimitRow = build.Box("LimitRow", PageBox, Orientation::Row);
    FillLabel = build.Label("FillLabel", LimitRow, "&Fill");
    FillEdit = build.Labelled(FillLabel, build.Field("FillEdit", LimitRow,
                                                     "Fill of a die as a share of the bore, a band "
                                                     "such as 0.88–0.94"));
    CoverageLabel = build.Label("CoverageLabel", LimitRow, "Covera&ge (%)");
    CoverageEdit = build.Labelled(
        CoverageLabel, build.Field("CoverageEdit", LimitRow, "Layer coverage in percent, a band"));
    ReductionLabel = build.Label("ReductionLabel", LimitRow, "&Reduction per die (%)");
    ReductionEdit = build.Labelled(
        ReductionLabel,
        build.Field("ReductionEdit", LimitRow, "Diameter reduction per die in percent, a band"));
    WireSizesLabel = build.Label("WireSizesLabel", LimitRow, "Wire sizes ma&x");
    WireSizesEdit = build.Labelled(
        WireSizesLabel, build.Field("WireSizesEdit", LimitRow, "Most wire sizes in one conductor"));
    CagesLabel = build.Label("CagesLabel", LimitRow, "Cage si&zes");
    CagesEdit =
        build.Labelled(CagesLabel, build.Field("CagesEdit", LimitRow,
                                               "Wires each cage of the strander holds, such "
                                               "as 6, 12, 18, 24, 30"));
    TableRow = build.Box("TableRow", PageBox, Orientation::Row);
    TableRow->SetPacked(false);
    DieColumn = build.Box("DieColumn", TableRow, Orientation::Column);
    DieLabel = build.Label("DieLabel", DieColumn, "Die stoc&k, by bore");
    DieGrid = build.Labelled(DieLabel, build.Grid("DieGrid", DieColumn, "Die stock, by bore"));
    DieFieldRow = build.Box("DieFieldRow", DieColumn, Orientation::Row);
    BoreLabel = build.Label("BoreLabel", DieFieldRow, "&Bore (mm)");
    BoreEdit = build.Labelled(BoreLabel,
                              build.Field("BoreEdit", DieFieldRow, "Bore of the chosen die in mm"));
    CountLabel = build.Label("CountLabel", DieFieldRow, "Cou&nt");
    CountEdit =
        build.Labelled(CountLabel, build.Field("CountEdit", DieFieldRow,
                                               "Count of the chosen die, 0 for worn out or on "
                                               "order"));
    DieIdLabel = build.Label("DieIdLabel", DieFieldRow, "&Id");
    DieIdEdit =
        build.Labelled(DieIdLabel, build.Field("DieIdEdit", DieFieldRow, "Id of the chosen die"));
    DieNoteLabel = build.Label("DieNoteLabel", DieFieldRow, "N&ote");
    DieNoteEdit = build.Labelled(DieNoteLabel,
                                 build.Field("DieNoteEdit", DieFieldRow, "Note on the chosen die"));
    DieButtonRow = build.Box("DieButtonRow", DieColumn, Orientation::Row);
    AddDieButton = build.Button("AddDieButton", DieButtonRow, "&Add die");
    RemoveDieButton = build.Button("RemoveDieButton", DieButtonRow, "Re&move die");
    ImportButton = build.Button("ImportButton", DieButtonRow, "Im&port CSV…");
    WireColumn = build.Box("WireColumn", TableRow, Orientation::Column);
    WireLabel = build.Label("WireLabel", WireColumn, "Wire&s drawn");
    WireGrid = build.Labelled(WireLabel, build.Grid("WireGrid", WireColumn, "Wires drawn"));
    WireFieldRow = build.Box("WireFieldRow", WireColumn, Orientation::Row);
    MaterialLabel = build.Label("MaterialLabel", WireFieldRow, "Mat&erial");
    MaterialList = build.Labelled(
        MaterialLabel, build.Choice("MaterialList", WireFieldRow, "Material of the chosen wire"));
    DiameterLabel = build.Label("DiameterLabel", WireFieldRow, "&Diameter (mm)");
    DiameterEdit = build.Labelled(DiameterLabel, build.Field("DiameterEdit", WireFieldRow,
                                                             "Diameter of the chosen wire in mm"));
    WireNoteLabel = build.Label("WireNoteLabel", WireFieldRow, "No&te");
    WireNoteEdit = build.Labelled(
        WireNoteLabel, build.Field("WireNoteEdit", WireFieldRow, "Note on the chosen wire"));
    WireButtonRow = build.Box("WireButtonRow", WireColumn, Orientation::Row);
    AddWireButton = build.Button("AddWireButton", WireButtonRow, "Add &wire");
    RemoveWireButton = build.Button("RemoveWireButton", WireButtonRow, "Remo&ve wire");
    NoticeLabel = Add<toolkit::WrappingLabel>("NoticeLabel", PageBox);
    // Leaves 20 of the client width free, so the text wraps at 920.
    NoticeLabel->SetWrapWidth(kClientWidth - 20);
    ProblemLabel = Add<toolkit::WrappingLabel>("ProblemLabel", PageBox);
    ProblemLabel->SetWrapWidth(kClientWidth - 20);
    ButtonRow = build.Box("ButtonRow", PageBox, Orientation::Row);
    OkButton = build.Button("OkButton", ButtonRow, "OK");
    CancelButton = build.Button("CancelButton", ButtonRow, "Cancel");
    ReloadButton = build.Button("ReloadButton", ButtonRow, "Reload (F5)");
    // These hold a short number or a currency, so a width of 60 is enough; the height stays as it
    // was.
    for (toolkit::Edit* narrow :
         {CountEdit, WireSizesEdit, CuPriceEdit, CuCoatedPriceEdit, AlPriceEdit, CurrencyEdit}) {
        narrow->SetBounds({0, 0, 60, narrow->Height()});
    }
    for (toolkit::Table* grid : {DieGrid, WireGrid}) {
        grid->SetShownRows(kTableRows);
        grid->SetLeastRows(3);
    }
    // The items are the material keys themselves. ShowChosenWire looks a row's material up among
    // them and WireFieldChange writes the chosen one back, so other wording here would break the
    // match.
    std::vector<std::string> materials;
    for (const auto& material : conductor::kMaterialNames) {
        materials.emplace_back(material.key);
    }
    MaterialList->SetItems(std::move(materials));
    // Hidden until a change on disk is told of. Its visibility is also the dialog's memory of
    // having told: F5 and the timer both ask for it.
    ReloadButton->SetVisible(false);
    WatchTimer = Add<toolkit::Timer>("WatchTimer");
    WatchTimer->SetInterval(kWatchMilliseconds);
    ImportFileDialog = Add<toolkit::OpenDialog>("ImportFileDialog");
    ImportFileDialog->Title = "Import a die shop's CSV file";
    ImportFileDialog->Filter = "CSV files|*.csv;*.txt|All files|*";
}

void TPlantDialog::BindHandlers() {
    OnKeyDown = [this](int& key, ShiftState shift) { FormKeyDown(key, shift); };
    DieGrid->OnSelect = [this] { DieGridSelect(); };
    // The four fields share one handler because it rewrites the whole row. The plant's own fields,
    // such as name, prices and limits, have no handler here; EnteredTexts reads them at OK.
    for (toolkit::Edit* field : {BoreEdit, CountEdit, DieIdEdit, DieNoteEdit}) {
        field->OnChange = [this] { DieFieldChange(); };
    }
    AddDieButton->OnClick = [this] { AddDieButtonClick(); };
    RemoveDieButton->OnClick = [this] { RemoveDieButtonClick(); };
    ImportButton->OnClick = [this] { ImportButtonClick(); };
    WireGrid->OnSelect = [this] { WireGridSelect(); };
    MaterialList->OnChange = [this] { WireFieldChange(); };
    for (toolkit::Edit* field : {DiameterEdit, WireNoteEdit}) {
        field->OnChange = [this] { WireFieldChange(); };
    }
    AddWireButton->OnClick = [this] { AddWireButtonClick(); };
    RemoveWireButton->OnClick = [this] { RemoveWireButtonClick(); };
    ReloadButton->OnClick = [this] { ReloadButtonClick(); };
    OkButton->OnClick = [this] { OkButtonClick(); };
    CancelButton->OnClick = [this] { CancelButtonClick(); };
    WatchTimer->OnTimer = [this] { WatchTimerTimer(); };
}

void TPlantDialog::Load() {
    const os::PlantReading reading = os::ReadPlant(folder_);
    // The state that ChangedOnDisk compares with from now on. It comes from the same reading as
    // the texts, so no save can slip in between the two.
    knownSha256_ = reading.sha256;
    // Replaces all texts, so unsaved edits are gone after a reload. When the reading gives no
    // plant, the dialog shows the texts of a default one.
    texts_ = TextsOf(reading.plant.value_or(conductor::Plant{}));
    ShowTexts();
    // The dialog now shows what is on disk, so an earlier notice of a change no longer holds.
    NoticeLabel->SetCaption("");
    ReloadButton->SetVisible(false);
    // What the files hold that the plant could not take stays out of the dialog, and OK
    // writes the plant without it.
    ProblemLabel->SetCaption(reading.problems.empty()
                                 ? std::string()
                                 : "Not taken from the files:\n" + Joined(reading.problems));
}

void TPlantDialog::ShowTexts() {
    NameEdit->SetText(texts_.name);
    FillEdit->SetText(texts_.fill);
    CoverageEdit->SetText(texts_.coverage);
    ReductionEdit->SetText(texts_.reduction);
    WireSizesEdit->SetText(texts_.wireSizesMax);
    CagesEdit->SetText(texts_.cages);
    CuPriceEdit->SetText(texts_.cu);
    CuCoatedPriceEdit->SetText(texts_.cuCoated);
    AlPriceEdit->SetText(texts_.al);
    CurrencyEdit->SetText(texts_.currency);
    ShowDies();
    // The rows go in first, then the choice, then the fields, because ShowChosenDie asks the grid
    // which row is chosen. An empty stock has no chosen row, which is -1.
    DieGrid->SetChosenRow(texts_.dies.empty() ? -1 : 0);
    ShowChosenDie();
    ShowWires();
    WireGrid->SetChosenRow(texts_.wires.empty() ? -1 : 0);
    ShowChosenWire();
}

void TPlantDialog::ShowDies() {
    // The headings stand in the order of the row's texts: 0 bore, 1 count, 2 id, 3 note.
    // DieFieldChange writes them back in the same order.
    DieGrid->SetContent({"bore (mm)", "count", "id", "note"}, GridRows(texts_.dies));
}

void TPlantDialog::ShowWires() {
    WireGrid->SetContent({"material", "diameter (mm)", "note"}, GridRows(texts_.wires));
}

// The fields show the chosen row; without one they are empty and cannot be edited.
void TPlantDialog::ShowChosenDie() {
    // The grid's row number is used as the index into texts_.dies. The two must therefore stay in
    // step: whatever adds, removes or sorts dies has to call ShowDies before a row is read again.
    const int row = DieGrid->ChosenRow();
    // A copy rather than a reference. Should setting a field raise its change handler,
    // DieFieldChange rewrites the row from fields only partly filled, and the copy still supplies
    // the right values for the rest.
    const DieRowTexts shown = row < 0 ? DieRowTexts{} : texts_.dies[static_cast<std::size_t>(row)];
    const std::array<toolkit::Edit*, 4> fields = {BoreEdit, CountEdit, DieIdEdit, DieNoteEdit};
    for (std::size_t column = 0; column < fields.size(); ++column) {
        fields[column]->SetText(shown[column]);
        fields[column]->SetEnabled(row >= 0);
    }
    RemoveDieButton->SetEnabled(row >= 0);
}

void TPlantDialog::ShowChosenWire() {
    const int row = WireGrid->ChosenRow();
    const WireRowTexts shown =
        row < 0 ? WireRowTexts{} : texts_.wires[static_cast<std::size_t>(row)];
    const auto& keys = MaterialList->Items();
    const auto key = std::find(keys.begin(), keys.end(), shown[0]);
    // A material that is not among the keys, as when no row is chosen, leaves the list without a
    // choice instead of showing a wrong one.
    MaterialList->SetItemIndex(key == keys.end() ? -1 : static_cast<int>(key - keys.begin()));
    DiameterEdit->SetText(shown[1]);
    WireNoteEdit->SetText(shown[2]);
    // The list's type is spelled out because the controls are of different classes, and a plain
    // braced list could not settle on one pointer type.
    for (toolkit::Control* field : std::initializer_list<toolkit::Control*>{
             MaterialList, DiameterEdit, WireNoteEdit, RemoveWireButton}) {
        field->SetEnabled(row >= 0);
    }
}

void TPlantDialog::DieGridSelect() {
    ShowChosenDie();
}

void TPlantDialog::DieFieldChange() {
    // The fields can also change while no row is chosen, as when ShowChosenDie empties them; there
    // is then no row to write to.
    const int row = DieGrid->ChosenRow();
    if (row < 0) {
        return;
    }
    // Takes all four texts whichever field changed. The rows are not sorted again here, so the die
    // being typed keeps its place and its index while its bore is still incomplete.
    texts_.dies[static_cast<std::size_t>(row)] = {BoreEdit->Text(), CountEdit->Text(),
                                                  DieIdEdit->Text(), DieNoteEdit->Text()};
    ShowDies();
}

// A new die counts one; its bore is typed next.
void TPlantDialog::AddDieButtonClick() {
    texts_.dies.push_back({"", "1", "", ""});
    ShowDies();
    // The new die is the last row, and the grid must already hold it before it can be chosen.
    DieGrid->SetChosenRow(static_cast<int>(texts_.dies.size()) - 1);
    ShowChosenDie();
    SetActiveControl(BoreEdit);
}

void TPlantDialog::RemoveDieButtonClick() {
    const int row = DieGrid->ChosenRow();
    if (row < 0) {
        return;
    }
    texts_.dies.erase(texts_.dies.begin() + row);
    ShowDies();
    // Chooses the row that moved up into the gap, or the new last one. With three dies, removing
    // row 2 chooses min(2, 1) = 1; removing the only die gives min(0, -1) = -1, and ShowChosenDie
    // then empties and disables the fields. The size is made an int first, as an unsigned 0 minus
    // 1 would wrap round.
    DieGrid->SetChosenRow(std::min(row, static_cast<int>(texts_.dies.size()) - 1));
    ShowChosenDie();
}

// Merges an import into the stock by bore. A die whose bore is already there replaces that whole
// row, note included; others are added, and dies the import does not name stay. Rows added earlier
// in the loop are searched too, so a bore that comes twice ends as one row with the later die's
// values.
void TPlantDialog::TakeImportedDies(const std::vector<conductor::StockDie>& dies) {
    for (const conductor::StockDie& die : dies) {
        const auto same =
            std::find_if(texts_.dies.begin(), texts_.dies.end(), [&die](const DieRowTexts& row) {
                return conductor::SameDiameter(BoreOf(row), die.bore_mm);
            });
        if (same == texts_.dies.end()) {
            texts_.dies.push_back(DieRowOf(die));
        } else {
            *same = DieRowOf(die);
        }
    }
    // Sorting moves rows to other indices, so the choice made before no longer points at the same
    // die and starts again at the first.
    SortByBore(texts_.dies);
    ShowDies();
    DieGrid->SetChosenRow(texts_.dies.empty() ? -1 : 0);
    ShowChosenDie();
}

void TPlantDialog::ImportButtonClick() {
    if (!ImportFileDialog->Execute()) {
        return;
    }
    std::string text;
    // The file is read before the import dialog is built, so one that cannot be read ends in an
    // error box and leaves the stock as it was.
    try {
        text = ReadImportFile(ImportFileDialog->FileName);
    } catch (const std::runtime_error& error) {
        context_.application.host().ShowErrorBox(kCaption, error.what());
        return;
    }
    TPlantImportDialog import(context_, ImportFileDialog->FileName, std::move(text));
    import.PlaceOver(*this);
    import.ShowModal();
    // Without an import taken, the rows stay untouched. One that is taken changes only the
    // dialog's texts, so Cancel can still drop it.
    if (import.Imported()) {
        TakeImportedDies(*import.Imported());
    }
}

void TPlantDialog::WireGridSelect() {
    ShowChosenWire();
}

void TPlantDialog::WireFieldChange() {
    const int row = WireGrid->ChosenRow();
    if (row < 0) {
        return;
    }
    // The material goes in as the list's own text, the same key that ShowChosenWire looks up when
    // the row is chosen again.
    texts_.wires[static_cast<std::size_t>(row)] = {MaterialList->ChosenText(), DiameterEdit->Text(),
                                                   WireNoteEdit->Text()};
    ShowWires();
}

// A new wire is of the material of the chosen one, copper without one.
void TPlantDialog::AddWireButtonClick() {
    // Read before the new row is chosen, while the list still shows the material of the wire
    // chosen so far.
    const std::string material =
        MaterialList->ItemIndex() < 0 ? MaterialList->Items().front() : MaterialList->ChosenText();
    texts_.wires.push_back({material, "", ""});
    ShowWires();
    WireGrid->SetChosenRow(static_cast<int>(texts_.wires.size()) - 1);
    ShowChosenWire();
    SetActiveControl(DiameterEdit);
}

void TPlantDialog::RemoveWireButtonClick() {
    const int row = WireGrid->ChosenRow();
    if (row < 0) {
        return;
    }
    texts_.wires.erase(texts_.wires.begin() + row);
    ShowWires();
    // The same rule as for the dies: the next row, else the last, else -1 for none.
    WireGrid->SetChosenRow(std::min(row, static_cast<int>(texts_.wires.size()) - 1));
    ShowChosenWire();
}

void TPlantDialog::ReloadButtonClick() {
    Load();
}

PlantEntryTexts TPlantDialog::EnteredTexts() const {
    // The copy brings the dies and wires, which their handlers keep up to date; the fields without
    // a handler are then laid over it. A new field of that kind has to be added both here and in
    // ShowTexts, or OK would write the value that was loaded instead of the one typed.
    PlantEntryTexts entered = texts_;
    entered.name = NameEdit->Text();
    entered.fill = FillEdit->Text();
    entered.coverage = CoverageEdit->Text();
    entered.reduction = ReductionEdit->Text();
    entered.wireSizesMax = WireSizesEdit->Text();
    entered.cages = CagesEdit->Text();
    entered.cu = CuPriceEdit->Text();
    entered.cuCoated = CuCoatedPriceEdit->Text();
    entered.al = AlPriceEdit->Text();
    entered.currency = CurrencyEdit->Text();
    return entered;
}

// Reads the folder afresh and hands its SHA-256 back through the parameter. The known one is left
// alone, so each caller decides whether the user now counts as told.
bool TPlantDialog::ChangedOnDisk(std::string& sha256) const {
    sha256 = os::ReadPlant(folder_).sha256;
    return sha256 != knownSha256_;
}

// Checks the texts first, then the disk, and writes last. Each step that fails returns with the
// dialog still open and the edits in place.
void TPlantDialog::OkButtonClick() {
    const auto read = ReadPlantTexts(EnteredTexts(), context_.values.DecimalSeparator);
    if (const auto* problems = std::get_if<std::vector<std::string>>(&read)) {
        ProblemLabel->SetCaption("Not written:\n" + Joined(*problems));
        return;
    }
    // Someone else saved since the dialog read the files: the user is told, and a second OK
    // writes over what they now know of.
    std::string onDisk;
    if (ChangedOnDisk(onDisk)) {
        // Takes the state on disk as known, which is what lets the next OK through. Say A was
        // loaded and the disk holds B: the first OK stores B and stops, the second finds B equal
        // to B and writes. If someone saves C in between, the second OK stops and tells again.
        knownSha256_ = onDisk;
        NoticeLabel->SetCaption(kChangedNotice);
        ReloadButton->SetVisible(true);
        return;
    }
    try {
        os::WritePlant(folder_, std::get<conductor::Plant>(read));
    } catch (const std::runtime_error& error) {
        context_.application.host().ShowErrorBox(kCaption, error.what());
        return;
    }
    // Reached only after the write came back without an error; Cancel closes without setting it.
    written_ = true;
    Close();
}

void TPlantDialog::CancelButtonClick() {
    Close();
}

// Tells of a change on disk as soon as it is seen; the files the user is told of stay those
// OK compares with until OK itself tells them.
void TPlantDialog::WatchTimerTimer() {
    std::string onDisk;
    // The known SHA-256 is not updated here, so the first OK after this notice still stops once. A
    // visible Reload button means the notice is already shown, and it is not set again.
    if (ChangedOnDisk(onDisk) && !ReloadButton->Visible()) {
        NoticeLabel->SetCaption(kChangedNotice);
        ReloadButton->SetVisible(true);
    }
}

void TPlantDialog::PlaceOver(const toolkit::Form& window) {
    PlaceDialogOver(*this, window, context_.application.ScreenSize());
}

// Esc does what Cancel does, Enter what OK does, F5 reloads once a change is told of, F1
// opens the guide.
void TPlantDialog::FormKeyDown(int& key, ShiftState shift) {
    const bool plain = !shift.ctrl && !shift.alt && !shift.shift;
    // Esc works with any modifier held, while the other keys need to be plain. The key is set to 0
    // before its action runs, which marks it as used. F5 without a told change matches no branch
    // and keeps its value.
    if (key == toolkit::keys::Escape) {
        key = 0;
        CancelButtonClick();
    } else if (key == toolkit::keys::Enter && plain) {
        key = 0;
        OkButtonClick();
    } else if (key == toolkit::keys::F5 && plain && ReloadButton->Visible()) {
        key = 0;
        ReloadButtonClick();
    } else if (key == toolkit::keys::F1 && plain) {
        key = 0;
        OpenProgramGuide(context_.values, context_.system);
    }
}

}  // namespace ui
