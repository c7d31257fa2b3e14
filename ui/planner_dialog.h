#pragma once
// The planner's dialog: from a nominal size, a material and the plant's fill factors to the
// chains of dies with the least metal, all from the planner; "Use" hands the chosen plan back.

#include <optional>

#include "core/conductor/planner.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/view_controls.h"
#include "ui/windows.h"

namespace ui {

class TPlannerDialog : public toolkit::Form {
  public:
    // The request starts from the checks window's settings.
    TPlannerDialog(Context& context, const core::conductor::Settings& settings);

    toolkit::Box *PageBox = nullptr, *SizeRow = nullptr, *FillRow = nullptr, *WireRow = nullptr,
                 *BoreRow = nullptr, *ButtonRow = nullptr;
    toolkit::Label *StandardLabel = nullptr, *MaterialLabel = nullptr, *NominalLabel = nullptr,
                   *KLabel = nullptr, *MarginLabel = nullptr, *LayersLabel = nullptr,
                   *FillLabel = nullptr, *FillLastLabel = nullptr, *WireLabel = nullptr,
                   *WireStepLabel = nullptr, *BoreLabel = nullptr;
    toolkit::ChoiceList *StandardList = nullptr, *MaterialList = nullptr, *NominalList = nullptr,
                        *WireList = nullptr, *SameWireList = nullptr, *BoreList = nullptr;
    toolkit::Edit *KEdit = nullptr, *MarginEdit = nullptr, *LayersEdit = nullptr,
                  *FillEdit = nullptr, *FillLastEdit = nullptr, *WireEdit = nullptr,
                  *WireStepEdit = nullptr, *BoreEdit = nullptr;
    toolkit::Button *PlanButton = nullptr, *UseButton = nullptr, *CancelButton = nullptr;
    toolkit::Label* PlansLabel = nullptr;
    toolkit::Table* PlanGrid = nullptr;
    // Why no plan is shown: the request's problem or the rule that stopped every plan.
    toolkit::Label* ReasonLabel = nullptr;

    void StandardListChange();
    void MaterialListChange();
    void WireListChange();
    void BoreListChange();
    void PlanButtonClick();
    void UseButtonClick();
    void CancelButtonClick();
    void FormKeyDown(int& key, toolkit::ShiftState shift);

    // The plan chosen by Use, with the settings it was planned for; nothing after Cancel.
    const std::optional<core::conductor::Plan>& Chosen() const { return chosen_; }
    // The plans as tab-separated text, as Ctrl+C copies them.
    std::string PlansText() const;

  private:
    void CreateControls();
    void BindHandlers();
    void FillNominalList(const std::string& nominal);
    core::conductor::Settings ChosenSettings() const;
    // The table of the plans found, none before the first Plan.
    void ShowPlans();

    Context& context_;
    core::conductor::Settings settings_;
    std::vector<core::conductor::Plan> plans_;
    std::optional<core::conductor::Plan> chosen_;
};

}  // namespace ui
