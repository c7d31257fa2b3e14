#pragma once
// The conductor checks window: the die chain of the calculation window checked against a
// standard, live beside it. Its settings belong to the calculation and are kept beside its
// file; it only reads the calculation.

#include <optional>
#include <string>
#include <vector>

#include "conductor/chain_dies.h"
#include "conductor/checks_result.h"
#include "platform/os/conductor_settings_json.h"
#include "platform/os/plant_folder.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/open_dialog.h"
#include "platform/toolkit/view_controls.h"
#include "ui/conductor/checks_window_tables.h"
#include "ui/windows.h"

namespace ui {

class TConductorChecks : public toolkit::Form {
  public:
    explicit TConductorChecks(Context& context);
    ~TConductorChecks() override;
    TConductorChecks(const TConductorChecks&) = delete;
    TConductorChecks& operator=(const TConductorChecks&) = delete;

    // The boxes, from the window's own down.
    toolkit::Box *PageBox = nullptr, *ChoiceRow = nullptr, *ValueRow = nullptr, *LimitRow = nullptr,
                 *TargetRow = nullptr, *DescriptionRow = nullptr, *DieColumn = nullptr,
                 *ConductorRow = nullptr, *ConductorColumn = nullptr, *ResultRow = nullptr,
                 *CheckColumn = nullptr, *VerdictBand = nullptr, *LayerColumn = nullptr;
    toolkit::Label *StandardLabel = nullptr, *MaterialLabel = nullptr, *CompactionLabel = nullptr,
                   *NominalLabel = nullptr, *KLabel = nullptr;
    toolkit::ChoiceList *StandardList = nullptr, *MaterialList = nullptr, *CompactionList = nullptr,
                        *NominalList = nullptr;
    toolkit::Edit* KEdit = nullptr;
    toolkit::Label *MeasuredLabel = nullptr, *CelsiusLabel = nullptr, *FillLabel = nullptr,
                   *FillToLabel = nullptr, *ReductionLabel = nullptr;
    toolkit::Edit *MeasuredEdit = nullptr, *CelsiusEdit = nullptr, *FillMinEdit = nullptr,
                  *FillMaxEdit = nullptr, *ReductionEdit = nullptr;
    // The target the conductor is made to: its finished diameter, a value or a band, and its
    // reference mass with the tolerance.
    toolkit::Label *TargetLabel = nullptr, *TargetMassLabel = nullptr,
                   *MassToleranceLabel = nullptr;
    toolkit::Edit *TargetDiameterEdit = nullptr, *TargetMassEdit = nullptr,
                  *MassToleranceEdit = nullptr;
    toolkit::Label* DescriptionLabel = nullptr;
    toolkit::Edit* DescriptionEdit = nullptr;
    // The calculation sheet: its details, kept with the settings, and its two commands.
    toolkit::Box* SheetRow = nullptr;
    toolkit::Label *CalcNoLabel = nullptr, *RevisionLabel = nullptr, *PreparedLabel = nullptr,
                   *CheckedLabel = nullptr;
    toolkit::Edit *CalcNoEdit = nullptr, *RevisionEdit = nullptr, *PreparedEdit = nullptr,
                  *CheckedEdit = nullptr;
    toolkit::Button *SaveSheetButton = nullptr, *PrintButton = nullptr, *PlanButton = nullptr;
    // The plant the checks are made against: its tooling, and the folder that holds it.
    toolkit::Button *PlantButton = nullptr, *PlantFolderButton = nullptr;
    toolkit::OpenDialog* PlantFolderDialog = nullptr;
    toolkit::Label *DieLabel = nullptr, *LayerLabel = nullptr, *ConductorLabel = nullptr,
                   *CheckLabel = nullptr, *VerdictLabel = nullptr, *WarningLabel = nullptr;
    toolkit::Table *DieGrid = nullptr, *LayerGrid = nullptr, *ConductorGrid = nullptr,
                   *CheckGrid = nullptr, *WarningGrid = nullptr;
    toolkit::DrawingArea* SectionDrawing = nullptr;

    // The size the window asks for beside the calculation window: every row of every table in
    // sight, with a target and with room for a few rows more, on a screen 1024 pixels high.
    static constexpr toolkit::Size kClientSize{980, 980};
    // The smallest the window is made to stand beside the calculation window: its settings
    // still in a row each, its tables still showing three rows.
    static constexpr toolkit::Size kLeastClientSize{670, 700};
    // The window stands clear of the screen's lower edge by so much, which its frame may still
    // grow by: before it is first shown it expects the calculation window's frame, and a window
    // manager may give a window the user can resize a wider lower border to do so by.
    static constexpr int kFrameAllowance = 8;

    // Shows the window beside the calculation window (see toolkit::PlaceBeside), or brings it
    // to the front when shown.
    void Open();

    void StandardListChange();
    void MaterialListChange();
    void CompactionListChange();
    void NominalListChange();
    void KEditChange();
    void MeasuredEditChange();
    void CelsiusEditChange();
    void FillMinEditChange();
    void FillMaxEditChange();
    void ReductionEditChange();
    void TargetEditChange();
    void DescriptionEditChange();
    void SheetEditChange();
    // Save Sheet… (Ctrl+S): the desktop's save dialog, then the sheet as a PDF file.
    void SaveSheetButtonClick();
    // Print… (Ctrl+P): the desktop's print dialog, then the sheet's pages.
    void PrintButtonClick();
    // Plan…: the planner's dialog; the plan it hands back replaces the calculation as Open
    // does, and the settings follow the plan.
    void PlanButtonClick();
    // Plant…: the plant dialog over the plant folder; the checks follow what it wrote.
    void PlantButtonClick();
    // Plant folder…: a folder chosen becomes the plant folder at once and at the next start.
    void PlantFolderButtonClick();
    // The calculation was written to the file: settings that waited for it go beside it.
    void CalculationWritten(const std::string& path);
    void DieGridSelect();
    void FormKeyDown(int& key, toolkit::ShiftState shift);
    void FormKeyUp(int& key, toolkit::ShiftState shift);

    // The tables, verdict and warnings as tab-separated text, as Ctrl+C copies them.
    std::string TablesText() const;

  private:
    void CreateControls();
    void BindHandlers();
    void PlaceBesideCalculation();
    void FollowCalculation();
    // The settings of the calculation's own file, when it is not the one they were read for:
    // at the start, and whenever the calculation tells that its own file changed.
    void FollowCalculationFile();
    void ShowSettings();
    void FillNominalList();
    // Takes the settings from the controls; valid ones are written at once and checked.
    void SettingChanged();
    void ShowCalculationTitle();
    void Recheck();
    void ShowResult();
    void ShowCrossSection();
    core::drawing::Drawing SheetDrawing() const;
    void WriteSettings();
    // Reads the plant folder again and checks against what it holds.
    void ReadPlantAgain();

    Context& context_;
    // What the window hears from the calculation.
    int changeListener_ = 0, ownFileListener_ = 0, writtenListener_ = 0, moveListener_ = 0;
    // Once the user moves or resizes the shown window, it stays where they put it.
    bool movedByUser_ = false;
    // The calculation file the settings belong to, and what was read from beside it.
    std::optional<std::string> calculationFile_;
    os::ConductorSettingsDocument document_;
    std::optional<std::string> readWarning_;
    // The settings of a calculation put in from a plan wait here for its first save, since
    // its own file still holds another calculation.
    bool awaitingSave_ = false;
    // Why the settings file did not take the last change, while the settings live on in memory.
    std::optional<std::string> writeWarning_;
    std::string entryProblem_;
    std::vector<conductor::Die> dies_;
    // The plant of the program's plant folder, read as the window is built and again whenever
    // the plant dialog writes it or another folder is chosen.
    os::PlantReading plant_;
    // Why the folder chosen could not be kept for the next start; it is used all the same.
    std::optional<std::string> plantChoiceWarning_;
    conductor::ChecksResult result_;
    // The last request the planner's dialog planned while the program runs; it opens with it
    // for a calculation that keeps no request of its own.
    std::optional<conductor::PlanOptions> lastPlanRequest_;
};

// Shows the table with all its rows in sight: as high as its rows, and never lower than its
// least rows.
void ShowAllRows(toolkit::Table& grid, TextTable table,
                 std::vector<std::vector<toolkit::Emphasis>> emphases = {});

// Builds the window when it is first asked for, and opens it.
void ShowConductorChecks(Context& context);

}  // namespace ui
