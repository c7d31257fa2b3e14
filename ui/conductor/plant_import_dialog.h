#pragma once
// Import CSV…: a die shop's own export of its dies, its columns mapped to bore, count, id and
// note, with the dies it gives and the rows it cannot read shown before they are taken.

#include <optional>
#include <string>
#include <vector>

#include "conductor/die_import.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/view_controls.h"
#include "ui/windows.h"

namespace ui {

// The bytes of an export chosen for import; throws std::runtime_error "Cannot read <path>"
// for a file that cannot be read or is larger than a plant's file may be.
std::string ReadImportFile(const std::string& path);

class TPlantImportDialog : public toolkit::Form {
  public:
    TPlantImportDialog(Context& context, const std::string& path, std::string text);
    TPlantImportDialog(const TPlantImportDialog&) = delete;
    TPlantImportDialog& operator=(const TPlantImportDialog&) = delete;

    toolkit::Box *PageBox = nullptr, *ColumnRow = nullptr, *ButtonRow = nullptr;
    toolkit::Label *HeaderLabel = nullptr, *BoreLabel = nullptr, *CountLabel = nullptr,
                   *IdLabel = nullptr, *NoteLabel = nullptr, *PreviewLabel = nullptr,
                   *ProblemLabel = nullptr;
    // Which column of the export holds each part, "(none)" first.
    toolkit::ChoiceList *HeaderList = nullptr, *BoreList = nullptr, *CountList = nullptr,
                        *IdList = nullptr, *NoteList = nullptr;
    toolkit::Table *PreviewGrid = nullptr, *ProblemGrid = nullptr;
    toolkit::Button *ImportButton = nullptr, *CancelButton = nullptr;

    void ColumnListChange();
    void ImportButtonClick();
    void FormKeyDown(int& key, toolkit::ShiftState shift);
    void PlaceOver(const toolkit::Form& window);

    // The dies of the export as mapped, after Import; nothing after Cancel.
    const std::optional<std::vector<conductor::StockDie>>& Imported() const { return imported_; }

  private:
    void CreateControls();
    void FillColumnLists();
    conductor::DieColumns ChosenColumns() const;
    void ShowPreview();

    Context& context_;
    std::string text_;
    conductor::DieStockReading preview_;
    std::optional<std::vector<conductor::StockDie>> imported_;
};

}  // namespace ui
