#pragma once
// The plant dialog: the plant folder's die stock, wires drawn, limits, cages and prices shown
// and edited, written back as one step on OK. It watches the folder while it is open, and never
// writes over a change someone else saved there without saying so first.

#include <string>
#include <vector>

#include "platform/os/plant_folder.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/open_dialog.h"
#include "platform/toolkit/timer.h"
#include "platform/toolkit/view_controls.h"
#include "ui/conductor/plant_entry.h"
#include "ui/windows.h"

namespace ui {

class TPlantDialog : public toolkit::Form {
  public:
    // Shows the plant of the folder (an empty one where the folder holds none).
    TPlantDialog(Context& context, std::string folder);
    TPlantDialog(const TPlantDialog&) = delete;
    TPlantDialog& operator=(const TPlantDialog&) = delete;

    toolkit::Box *PageBox = nullptr, *NameRow = nullptr, *LimitRow = nullptr, *PriceRow = nullptr,
                 *TableRow = nullptr, *DieColumn = nullptr, *DieFieldRow = nullptr,
                 *DieButtonRow = nullptr, *WireColumn = nullptr, *WireFieldRow = nullptr,
                 *WireButtonRow = nullptr, *ButtonRow = nullptr;
    // Each label's access key focuses the control after it.
    toolkit::Label *NameLabel = nullptr, *FillLabel = nullptr, *CoverageLabel = nullptr,
                   *ReductionLabel = nullptr, *WireSizesLabel = nullptr, *CagesLabel = nullptr,
                   *CuPriceLabel = nullptr, *CuCoatedPriceLabel = nullptr, *AlPriceLabel = nullptr,
                   *CurrencyLabel = nullptr;
    toolkit::Edit *NameEdit = nullptr, *FillEdit = nullptr, *CoverageEdit = nullptr,
                  *ReductionEdit = nullptr, *WireSizesEdit = nullptr, *CagesEdit = nullptr,
                  *CuPriceEdit = nullptr, *CuCoatedPriceEdit = nullptr, *AlPriceEdit = nullptr,
                  *CurrencyEdit = nullptr;
    // The die stock and the fields that edit its chosen row.
    toolkit::Label *DieLabel = nullptr, *BoreLabel = nullptr, *CountLabel = nullptr,
                   *DieIdLabel = nullptr, *DieNoteLabel = nullptr;
    toolkit::Table* DieGrid = nullptr;
    toolkit::Edit *BoreEdit = nullptr, *CountEdit = nullptr, *DieIdEdit = nullptr,
                  *DieNoteEdit = nullptr;
    toolkit::Button *AddDieButton = nullptr, *RemoveDieButton = nullptr, *ImportButton = nullptr;
    // The wires drawn and the fields that edit the chosen one.
    toolkit::Label *WireLabel = nullptr, *MaterialLabel = nullptr, *DiameterLabel = nullptr,
                   *WireNoteLabel = nullptr;
    toolkit::Table* WireGrid = nullptr;
    toolkit::ChoiceList* MaterialList = nullptr;
    toolkit::Edit *DiameterEdit = nullptr, *WireNoteEdit = nullptr;
    toolkit::Button *AddWireButton = nullptr, *RemoveWireButton = nullptr;
    // "The plant's files were changed by someone else…"; Reload then stands beside OK.
    toolkit::WrappingLabel* NoticeLabel = nullptr;
    toolkit::Button* ReloadButton = nullptr;
    // What OK could not read or write.
    toolkit::WrappingLabel* ProblemLabel = nullptr;
    toolkit::Button *OkButton = nullptr, *CancelButton = nullptr;
    // Looks at the folder's files while the dialog is open.
    toolkit::Timer* WatchTimer = nullptr;
    toolkit::OpenDialog* ImportFileDialog = nullptr;

    void DieGridSelect();
    void DieFieldChange();
    void AddDieButtonClick();
    void RemoveDieButtonClick();
    // Import CSV…: a die shop's export, its columns mapped in the import dialog.
    void ImportButtonClick();
    void WireGridSelect();
    void WireFieldChange();
    void AddWireButtonClick();
    void RemoveWireButtonClick();
    // Shows the plant as the files now hold it, dropping the edits.
    void ReloadButtonClick();
    // Writes the plant when the files are still those it was read from (or the user was told
    // they are not and pressed OK again), and closes.
    void OkButtonClick();
    void CancelButtonClick();
    void WatchTimerTimer();
    void FormKeyDown(int& key, toolkit::ShiftState shift);

    // Centred over the window, and wholly on the screen.
    void PlaceOver(const toolkit::Form& window);
    // True once OK has written the files.
    bool Written() const { return written_; }
    // Adds the dies, each replacing a row of the same bore, and shows the stock by bore.
    void TakeImportedDies(const std::vector<conductor::StockDie>& dies);

  private:
    void CreateControls();
    void BindHandlers();
    void Load();
    void ShowTexts();
    void ShowDies();
    void ShowWires();
    void ShowChosenDie();
    void ShowChosenWire();
    PlantEntryTexts EnteredTexts() const;
    // Whether the files on disk are no longer those the dialog last read or was told of.
    bool ChangedOnDisk(std::string& sha256) const;

    Context& context_;
    std::string folder_;
    PlantEntryTexts texts_;
    // The SHA-256 of the files as the dialog read them, or as they stood when it last told the
    // user that someone else changed them.
    std::string knownSha256_;
    bool written_ = false;
};

}  // namespace ui
