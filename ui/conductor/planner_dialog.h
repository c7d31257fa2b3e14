#pragma once
// The planner's dialog: from a nominal size, a material and the plant's fill factors to the
// chains of dies with the least metal, all from the planner; "Use" hands the chosen plan back.
// The planner searches on a thread of its own while the dialog shows how far it has come.

#include <memory>
#include <optional>
#include <vector>

#include "conductor/planner.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/timer.h"
#include "platform/toolkit/view_controls.h"
#include "ui/conductor/planner_run.h"
#include "ui/windows.h"

namespace ui {

class TPlannerDialog : public toolkit::Form {
  public:
    // The request starts from the checks window's settings: the request they keep (the
    // plant's defaults without one, else the planner's), with their target diameter when they
    // have one. With a plant, the plans show their cost per km and the new tooling they need.
    TPlannerDialog(Context& context, const conductor::Settings& settings,
                   Planner planner = ThePlanner(), const conductor::Plant* plant = nullptr);
    ~TPlannerDialog() override;
    TPlannerDialog(const TPlannerDialog&) = delete;
    TPlannerDialog& operator=(const TPlannerDialog&) = delete;

    toolkit::Box *PageBox = nullptr, *SizeRow = nullptr, *FillRow = nullptr, *TargetRow = nullptr,
                 *WireRow = nullptr, *BoreRow = nullptr, *ButtonRow = nullptr;
    // Each label's access key focuses the control after it.
    toolkit::Label *StandardLabel = nullptr, *MaterialLabel = nullptr, *NominalLabel = nullptr,
                   *KLabel = nullptr, *MarginLabel = nullptr, *LayersLabel = nullptr,
                   *FillLabel = nullptr, *FillLastLabel = nullptr, *TargetLabel = nullptr,
                   *CoverageLabel = nullptr, *ReductionLabel = nullptr, *WireLabel = nullptr,
                   *WireValuesLabel = nullptr, *WireStepLabel = nullptr, *WireSizesLabel = nullptr,
                   *BoreLabel = nullptr, *BoreValuesLabel = nullptr, *TargetChoiceLabel = nullptr;
    toolkit::ChoiceList *StandardList = nullptr, *MaterialList = nullptr, *NominalList = nullptr,
                        *WireList = nullptr, *WireSizesList = nullptr, *BoreList = nullptr;
    // The target diameter as typed into TargetEdit, or the IEC 60228 Annex C band of the size,
    // which TargetEdit then shows.
    toolkit::ChoiceList* TargetList = nullptr;
    toolkit::Edit *KEdit = nullptr, *MarginEdit = nullptr, *LayersEdit = nullptr,
                  *FillEdit = nullptr, *FillLastEdit = nullptr, *TargetEdit = nullptr,
                  *CoverageEdit = nullptr, *ReductionEdit = nullptr, *WireEdit = nullptr,
                  *WireStepEdit = nullptr, *BoreEdit = nullptr;
    toolkit::Button *PlanButton = nullptr, *UseButton = nullptr, *CancelButton = nullptr;
    // "Planning… 42 %" while the planner searches, "Planning stopped." after Cancel.
    toolkit::Label* ProgressLabel = nullptr;
    // Looks at the planning while it runs.
    toolkit::Timer* PlanTimer = nullptr;
    toolkit::Label* PlansLabel = nullptr;
    toolkit::Table* PlanGrid = nullptr;
    // Why no plan is shown: the request's problem or the rule that stopped every plan.
    toolkit::Label* ReasonLabel = nullptr;

    void StandardListChange();
    void MaterialListChange();
    void WireListChange();
    void BoreListChange();
    void TargetListChange();
    // Starts a planning of the request the fields hold, stopping one that runs.
    void PlanButtonClick();
    void UseButtonClick();
    // Cancel and Esc stop a planning that runs and keep the dialog open; else they close it.
    void CancelButtonClick();
    void PlanTimerTimer();
    void FormKeyDown(int& key, toolkit::ShiftState shift);
    // Stops the planning and waits for its thread.
    void FormClose();

    // Centred over the window, and wholly on the screen.
    void PlaceOver(const toolkit::Form& window);

    // A plan chosen by Use, with the settings its calculation starts with.
    struct UsedPlan {
        conductor::Plan plan;
        conductor::Settings settings;
    };
    // The plan chosen by Use; nothing after Cancel.
    const std::optional<UsedPlan>& Chosen() const { return chosen_; }
    bool Planning() const { return running_ != nullptr; }
    // Waits until the planning that runs has ended; its result is shown at the next tick.
    void WaitForPlanning();
    // The plans as tab-separated text, as Ctrl+C copies them.
    std::string PlansText() const;
    // The request of the last Plan that the planner took; nothing before one.
    const std::optional<conductor::PlanOptions>& LastRequest() const { return lastRequest_; }

  private:
    void CreateControls();
    void BindHandlers();
    void FillNominalList(const std::string& nominal);
    void ShowRequest(const conductor::PlanRequest& request);
    conductor::Settings ChosenSettings() const;
    // With the annex chosen, the target field shows the band of the size chosen.
    void ShowAnnexCTarget();
    // The table of the plans found, none before the first Plan.
    void ShowPlans();
    void ShowOutcome(conductor::PlanResult result);
    // Stops the planning that runs; its thread ends in the background.
    void StopPlanning();

    Context& context_;
    conductor::Settings settings_;
    Planner planner_;
    const conductor::Plant* plant_;  // the checks window's; nullptr for none
    // The planning whose result the dialog waits for, and the request it searches.
    std::unique_ptr<PlanRun> running_;
    conductor::PlanRequest runningRequest_;
    // Plannings stopped whose threads have not ended yet.
    std::vector<std::unique_ptr<PlanRun>> stopped_;
    std::vector<conductor::Plan> plans_;
    conductor::PlanOptions plansRequest_;  // the request of the plans shown
    std::optional<conductor::PlanOptions> lastRequest_;
    std::optional<UsedPlan> chosen_;
    std::string typedTarget_;  // the typed target, given back when "typed" is chosen again
};

}  // namespace ui
