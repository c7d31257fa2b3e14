/*
 * Shows which dies a CSV export gives under a chosen column mapping and holds the accepted ones
 * for the caller. The constructor fills the column lists, sets a guessed mapping and draws the
 * first preview. A change in a list runs ColumnListChange, which renames the columns and has the
 * text read again into preview_. Import copies the dies of preview_ to imported_ and closes, so
 * the caller gets what the grid last showed; Cancel and Escape close with imported_ still empty.
 * ReadImportFile stands apart and loads a file's bytes under a size limit.
 */
#include "ui/conductor/plant_import_dialog.h"

#include <stdexcept>
#include <utility>

#include "platform/os/plant_folder.h"
#include "platform/toolkit/application.h"
#include "ui/conductor/box_builder.h"
#include "ui/conductor/dialog_place.h"
#include "ui/conductor/plant_entry.h"

namespace ui {

namespace {

using toolkit::Box;

constexpr int kClientWidth = 720;
constexpr int kClientHeight = 520;
// Item 0 of the column lists, which is why ColumnAt and ItemOf shift by one.
constexpr const char* kNoColumn = "(none)";

// The list's choice as a column of the export; the first item is none.
std::optional<std::size_t> ColumnAt(const toolkit::ChoiceList& list) {
    // Item 3 is column 2, counted from 0. Testing for above 0 also turns a negative index into
    // none, where the subtraction would wrap to a huge size_t.
    return list.ItemIndex() > 0 ? std::optional<std::size_t>(list.ItemIndex() - 1) : std::nullopt;
}

// The reverse of ColumnAt: column 2 is item 3, and no column is item 0.
int ItemOf(const std::optional<std::size_t>& column) {
    return column ? static_cast<int>(*column) + 1 : 0;
}

}  // namespace

std::string ReadImportFile(const std::string& path) {
    std::optional<std::string> bytes;
    try {
        // An empty result without an exception is taken to mean that the file exceeds the limit,
        // so the two failures get different messages.
        bytes = os::BytesUpTo(path, os::kLargestPlantFile);
    } catch (const std::runtime_error&) {
        // Replaces the caught error's own text with one that names the path.
        throw std::runtime_error("Cannot read " + path);
    }
    if (!bytes) {
        throw std::runtime_error("Cannot read " + path + ": it is larger than " +
                                 std::to_string(os::kLargestPlantFile / (1024 * 1024)) + " MiB");
    }
    return *bytes;
}

TPlantImportDialog::TPlantImportDialog(Context& context, const std::string& path, std::string text)
    : Form(context.application, "PlantImportDialog"), context_(context), text_(std::move(text)) {
    Texts = toolkit::TextEncoding::Utf8;
    KeyPreview = true;
    Resizable = true;
    SetCaption("Import dies – " + path);
    SetClientSize(kClientWidth, kClientHeight);
    // Must come before the handlers are bound, since the control pointers are null until then.
    CreateControls();
    OnKeyDown = [this](int& key, toolkit::ShiftState shift) { FormKeyDown(key, shift); };
    for (toolkit::ChoiceList* list : {HeaderList, BoreList, CountList, IdList, NoteList}) {
        list->OnChange = [this] { ColumnListChange(); };
    }
    ImportButton->OnClick = [this] { ImportButtonClick(); };
    CancelButton->OnClick = [this] { Close(); };
    HeaderList->SetItems({"names the columns", "is a die"});
    // FillColumnLists reads this choice to decide how the columns are named, so it is set first.
    HeaderList->SetItemIndex(0);
    FillColumnLists();
    const conductor::DieColumns guessed =
        conductor::GuessDieColumns(conductor::ExportColumns(text_));
    // The items must exist before one can be chosen, so the guesses follow FillColumnLists. A part
    // without a guess shows "(none)".
    BoreList->SetItemIndex(ItemOf(guessed.bore));
    CountList->SetItemIndex(ItemOf(guessed.count));
    IdList->SetItemIndex(ItemOf(guessed.id));
    NoteList->SetItemIndex(ItemOf(guessed.note));
    ShowPreview();
}

void TPlantImportDialog::CreateControls() {
    BoxBuilder build(*this);
    PageBox = build.Box("PageBox", nullptr, Box::Orientation::Column);
    ColumnRow = build.Box("ColumnRow", PageBox, Box::Orientation::Row);
    HeaderLabel = build.Label("HeaderLabel", ColumnRow, "&First row");
    HeaderList = build.Labelled(HeaderLabel, build.Choice("HeaderList", ColumnRow, "First row"));
    BoreLabel = build.Label("BoreLabel", ColumnRow, "&Bore (mm)");
    BoreList = build.Labelled(BoreLabel, build.Choice("BoreList", ColumnRow, "Column of the bore"));
    CountLabel = build.Label("CountLabel", ColumnRow, "&Count");
    CountList =
        build.Labelled(CountLabel, build.Choice("CountList", ColumnRow, "Column of the count"));
    IdLabel = build.Label("IdLabel", ColumnRow, "&Id");
    IdList = build.Labelled(IdLabel, build.Choice("IdList", ColumnRow, "Column of the id"));
    NoteLabel = build.Label("NoteLabel", ColumnRow, "&Note");
    NoteList = build.Labelled(NoteLabel, build.Choice("NoteList", ColumnRow, "Column of the note"));
    PreviewLabel = build.Label("PreviewLabel", PageBox, "&Dies it gives, by bore");
    PreviewGrid =
        build.Labelled(PreviewLabel, build.Grid("PreviewGrid", PageBox, "Dies it gives, by bore"));
    ProblemLabel = build.Label("ProblemLabel", PageBox, "&Rows it cannot read");
    ProblemGrid =
        build.Labelled(ProblemLabel, build.Grid("ProblemGrid", PageBox, "Rows it cannot read"));
    ProblemGrid->SetWrapsCells(true);
    ButtonRow = build.Box("ButtonRow", PageBox, Box::Orientation::Row);
    // The access key is M because Id already has I. Cancel has none, as C belongs to Count.
    ImportButton = build.Button("ImportButton", ButtonRow, "I&mport");
    CancelButton = build.Button("CancelButton", ButtonRow, "Cancel");
}

// Each column as "2: Qty", or "column 2" where the first row is a die.
void TPlantImportDialog::FillColumnLists() {
    const std::vector<std::string> header = conductor::ExportColumns(text_);
    std::vector<std::string> items = {kNoColumn};
    // With "(none)" at 0, an item's index equals the number it shows: "2: Qty" is item 2 and
    // stands for column 1 counted from 0.
    for (std::size_t column = 0; column < header.size(); ++column) {
        items.push_back(HeaderList->ItemIndex() == 0
                            ? std::to_string(column + 1) + ": " + header[column]
                            : "column " + std::to_string(column + 1));
    }
    for (toolkit::ChoiceList* list : {BoreList, CountList, IdList, NoteList}) {
        list->SetItems(items);
    }
}

conductor::DieColumns TPlantImportDialog::ChosenColumns() const {
    // Filled by position; the last value says whether the first row is a header, which is so for
    // the first item of HeaderList.
    return {ColumnAt(*BoreList), ColumnAt(*CountList), ColumnAt(*IdList), ColumnAt(*NoteList),
            HeaderList->ItemIndex() == 0};
}

void TPlantImportDialog::ShowPreview() {
    // Kept in a member because ImportButtonClick later takes the dies from here instead of reading
    // the text again.
    preview_ = conductor::ImportDieStock(text_, ChosenColumns());
    std::vector<toolkit::Table::Row> rows;
    for (const conductor::StockDie& die : preview_.dies) {
        const DieRowTexts texts = DieRowOf(die);
        rows.emplace_back(texts.begin(), texts.end());
    }
    PreviewGrid->SetContent({"bore (mm)", "count", "id", "note"}, std::move(rows));
    std::vector<toolkit::Table::Row> problems;
    // Stands ahead of the row problems, since nothing can be imported until a bore column is
    // chosen.
    if (!BoreList->ItemIndex()) {
        problems.push_back({"Choose the column of the bore."});
    }
    for (const std::string& problem : preview_.problems) {
        problems.push_back({problem});
    }
    ProblemGrid->SetContent({"row not read"}, std::move(problems));
    // Rows that cannot be read do not block the import: a bore column and one readable die are
    // enough.
    ImportButton->SetEnabled(BoreList->ItemIndex() > 0 && !preview_.dies.empty());
}

// Runs for HeaderList as well as for the four column lists. The names are rebuilt because the
// header choice switches them between "2: Qty" and "column 2".
void TPlantImportDialog::ColumnListChange() {
    FillColumnLists();
    ShowPreview();
}

void TPlantImportDialog::ImportButtonClick() {
    // Repeats the condition that enables the button, so a direct call cannot hand over an empty
    // stock either.
    if (BoreList->ItemIndex() <= 0 || preview_.dies.empty()) {
        return;
    }
    imported_ = preview_.dies;
    Close();
}

void TPlantImportDialog::PlaceOver(const toolkit::Form& window) {
    PlaceDialogOver(*this, window, context_.application.ScreenSize());
}

// Escape closes as Cancel does, leaving imported_ unset. The key is set to 0 before closing to
// mark it as used.
void TPlantImportDialog::FormKeyDown(int& key, toolkit::ShiftState) {
    if (key == toolkit::keys::Escape) {
        key = 0;
        Close();
    }
}

}  // namespace ui
