/*
 * Collects a planning request from lists and text fields, runs the planner on it and shows the
 * plans in a table. The constructor builds the controls, binds the handlers and only then fills in
 * the starting texts. A click on Plan turns the fields into either a request or a problem text,
 * and plans_ keeps what the planner found. The table's rows follow the order of plans_, so a row
 * number is also an index into it. Use copies the plan of the chosen row for the caller and
 * closes; Cancel and Esc close without choosing.
 */
#include "ui/planner_dialog.h"

#include <stdexcept>
#include <variant>

#include "core/conductor/nominal_size.h"
#include "core/conductor/plan_texts.h"
#include "platform/toolkit/application.h"
#include "ui/box_builder.h"
#include "ui/choice_names.h"
#include "ui/command_launcher.h"
#include "ui/planner_entry.h"

namespace ui {

namespace {

namespace conductor = core::conductor;
using toolkit::Box;
using toolkit::ShiftState;

constexpr int kClientWidth = 900;
constexpr int kClientHeight = 460;
constexpr int kCopyKey = 'C';

// The titles of the wire list, in the order of WireChoice.
const std::vector<std::string> kWireTitles = {
    "Any diameter from–to, on a step", "Any of the diameters in stock", "One diameter per layer"};

// The separator is added only once something has been joined: "a" and "b" with "; " give "a; b",
// an empty list gives an empty string, and empty texts at the front leave no separator behind.
std::string Joined(const std::vector<std::string>& texts, const char* between) {
    std::string joined;
    for (const std::string& text : texts) {
        joined += (joined.empty() ? "" : between) + text;
    }
    return joined;
}

// A plan's row: its dies as bore/wire×count, the conductor, and every die's fill and
// reduction, all as the checks found them.
std::vector<std::string> PlanRow(std::size_t rank, const conductor::Plan& plan) {
    // The nine cells built from these texts must keep the order of the nine headings in ShowPlans.
    const conductor::PlanTexts texts = conductor::PlanTextsOf(plan, conductor::Marks::Typeset, "×");
    return {std::to_string(rank),
            Joined(texts.dies, "  "),
            texts.diameter,
            texts.r20,
            texts.margin,
            texts.mass,
            Joined(texts.fills, " "),
            Joined(texts.reductions, " "),
            Joined(plan.checks.warnings, "; ")};
}

}  // namespace

TPlannerDialog::TPlannerDialog(Context& context, const conductor::Settings& settings)
    : Form(context.application, "PlannerDialog"), context_(context), settings_(settings) {
    Texts = toolkit::TextEncoding::Utf8;
    Resizable = true;
    KeyPreview = true;
    SetCaption("Plan a die chain");
    SetClientSize(kClientWidth, kClientHeight);
    CreateControls();
    BindHandlers();
    // Only the settings are replaced, so the remaining fields open with the request's own default
    // values.
    conductor::PlanRequest request;
    request.settings = settings;
    const PlanTexts texts = TextsOf(request);
    StandardList->SetItemIndex(IndexOf(settings.standard));
    MaterialList->SetItemIndex(IndexOf(settings.material));
    // The sizes depend on the chosen standard and material, so both selections have to be made
    // before this call.
    FillNominalList(settings.nominal);
    KEdit->SetText(texts.k);
    MarginEdit->SetText(texts.margin);
    LayersEdit->SetText(texts.layers);
    FillEdit->SetText(texts.fill);
    FillLastEdit->SetText(texts.fillLast);
    WireEdit->SetText(texts.wires);
    WireStepEdit->SetText(texts.wireStep);
    BoreEdit->SetText(texts.bores);
    // No plans exist yet, so this puts up the headings with no rows and no chosen row.
    ShowPlans();
}

void TPlannerDialog::CreateControls() {
    BoxBuilder build(*this);
    using Orientation = Box::Orientation;
    // Each box is created before the controls placed in it, because they take its pointer as their
    // parent.
    PageBox = build.Box("PageBox", nullptr, Orientation::Column);
    SizeRow = build.Box("SizeRow", PageBox, Orientation::Row);
    StandardLabel = build.Label("StandardLabel", SizeRow, "Standard");
    StandardList = build.Choice("StandardList", SizeRow, "Standard");
    MaterialLabel = build.Label("MaterialLabel", SizeRow, "Material");
    MaterialList = build.Choice("MaterialList", SizeRow, "Material");
    NominalLabel = build.Label("NominalLabel", SizeRow, "Nominal size (mm²)");
    NominalList = build.Choice("NominalList", SizeRow, "Nominal size");
    KLabel = build.Label("KLabel", SizeRow, "Stranding factor");
    KEdit = build.Field("KEdit", SizeRow, "Stranding factor");
    MarginLabel = build.Label("MarginLabel", SizeRow, "Resistance margin (%)");
    MarginEdit = build.Field("MarginEdit", SizeRow, "Resistance margin in percent");
    FillRow = build.Box("FillRow", PageBox, Orientation::Row);
    LayersLabel = build.Label("LayersLabel", FillRow, "Construction");
    LayersEdit = build.Field("LayersEdit", FillRow, "Construction: Auto or layers as 1+6+12");
    FillLabel = build.Label("FillLabel", FillRow, "Fill of the dies before the last");
    FillEdit = build.Field("FillEdit", FillRow, "Fill wanted at the dies before the last");
    FillLastLabel = build.Label("FillLastLabel", FillRow, "Fill of the last die");
    FillLastEdit = build.Field("FillLastEdit", FillRow, "Fill wanted at the last die");
    WireRow = build.Box("WireRow", PageBox, Orientation::Row);
    WireLabel = build.Label("WireLabel", WireRow, "Wire diameters (mm)");
    WireList = build.Choice("WireList", WireRow, "Wire diameters to choose from");
    WireEdit =
        build.Field("WireEdit", WireRow, "Wire diameters: a range, the stock or one per layer");
    WireStepLabel = build.Label("WireStepLabel", WireRow, "step");
    WireStepEdit =
        build.Field("WireStepEdit", WireRow, "Step of the wire diameters in millimetres");
    SameWireList = build.Choice("SameWireList", WireRow, "Diameters of the layers");
    BoreRow = build.Box("BoreRow", PageBox, Orientation::Row);
    BoreLabel = build.Label("BoreLabel", BoreRow, "Bores (mm)");
    BoreList = build.Choice("BoreList", BoreRow, "Bores to choose from");
    BoreEdit = build.Field("BoreEdit", BoreRow, "Bore step or the bores in stock");
    ButtonRow = build.Box("ButtonRow", PageBox, Orientation::Row);
    PlanButton = build.Button("PlanButton", ButtonRow, "&Plan");
    UseButton = build.Button("UseButton", ButtonRow, "&Use");
    CancelButton = build.Button("CancelButton", ButtonRow, "Cancel");
    PlansLabel = build.Label("PlansLabel", PageBox, "Plans, least metal first");
    PlanGrid = build.Grid("PlanGrid", PageBox, "Plans, least metal first");
    ReasonLabel = build.Label("ReasonLabel", PageBox, "");
    StandardList->SetItems(TitlesOf<conductor::Standard>(conductor::kStandardNames));
    MaterialList->SetItems(TitlesOf<conductor::Material>(conductor::kMaterialNames));
    WireList->SetItems(kWireTitles);
    // Index 0 is the range, the one choice that uses the step field; WireListChange tests for the
    // same index.
    WireList->SetItemIndex(0);
    SameWireList->SetItems({"Each layer its own diameter", "All layers one diameter"});
    SameWireList->SetItemIndex(0);
    BoreList->SetItems({"Any bore on a step", "Bores in stock"});
    BoreList->SetItemIndex(0);
    // Use stays disabled until a click on Plan has found at least one plan.
    UseButton->SetEnabled(false);
}

void TPlannerDialog::BindHandlers() {
    OnKeyDown = [this](int& key, ShiftState shift) { FormKeyDown(key, shift); };
    StandardList->OnChange = [this] { StandardListChange(); };
    MaterialList->OnChange = [this] { MaterialListChange(); };
    WireList->OnChange = [this] { WireListChange(); };
    BoreList->OnChange = [this] { BoreListChange(); };
    PlanButton->OnClick = [this] { PlanButtonClick(); };
    UseButton->OnClick = [this] { UseButtonClick(); };
    CancelButton->OnClick = [this] { CancelButtonClick(); };
}

// The sizes of the chosen standard's table for the chosen material; the planner needs one.
void TPlannerDialog::FillNominalList(const std::string& nominal) {
    std::vector<std::string> items;
    // Stays at the first size when the table has none of the given name.
    int chosen = 0;
    for (const conductor::NominalSize& size :
         conductor::NominalSizes(ChoiceAt<conductor::Standard>(*StandardList),
                                 ChoiceAt<conductor::Material>(*MaterialList))) {
        // Compared before the size is added, so the count of items is the index it is about to
        // take: after two earlier sizes, a match gives 2.
        if (size.name == nominal) {
            chosen = static_cast<int>(items.size());
        }
        items.emplace_back(size.name);
    }
    NominalList->SetItems(std::move(items));
    NominalList->SetItemIndex(chosen);
}

void TPlannerDialog::StandardListChange() {
    // The name is taken from the list before the refill, so the same size stays chosen if the new
    // table has it too.
    FillNominalList(NominalList->ChosenText());
}
void TPlannerDialog::MaterialListChange() {
    FillNominalList(NominalList->ChosenText());
}

// A range has a step; a list has none.
void TPlannerDialog::WireListChange() {
    const bool range = WireList->ItemIndex() == 0;
    WireStepEdit->SetEnabled(range);
    // Changing the kind of choice discards the text typed before, since a range and a list are
    // written differently. The range starts with a usable default, the lists start empty.
    WireEdit->SetText(range ? "0.50-5.00" : "");
}

void TPlannerDialog::BoreListChange() {
    // The field holds a step for index 0 and a list of bores otherwise, so its old text is
    // replaced on each change.
    BoreEdit->SetText(BoreList->ItemIndex() == 0 ? "0.01" : "");
}

conductor::Settings TPlannerDialog::ChosenSettings() const {
    // Starting from a copy lets the settings that these three lists do not cover pass through as
    // the caller gave them.
    conductor::Settings chosen = settings_;
    chosen.standard = ChoiceAt<conductor::Standard>(*StandardList);
    chosen.material = ChoiceAt<conductor::Material>(*MaterialList);
    chosen.nominal = NominalList->ChosenText();
    return chosen;
}

void TPlannerDialog::PlanButtonClick() {
    // Cleared before the fields are read, so a request with a problem leaves an empty table and
    // not the plans of an earlier one.
    plans_.clear();
    // The list index is cast straight to WireChoice, so the titles must stay in the order of that
    // enum. In the other two lists index 1 stands for one diameter in all layers and for bores in
    // stock.
    const PlanChoices choices{static_cast<conductor::WireChoice>(WireList->ItemIndex()),
                              SameWireList->ItemIndex() == 1, BoreList->ItemIndex() == 1};
    const auto read = ReadPlanTexts(
        ChosenSettings(), choices,
        {KEdit->Text(), MarginEdit->Text(), LayersEdit->Text(), FillEdit->Text(),
         FillLastEdit->Text(), WireEdit->Text(), WireStepEdit->Text(), BoreEdit->Text()});
    std::string reason;
    // The result holds either a problem text or a request; the planner runs only for a request.
    if (const auto* problem = std::get_if<std::string>(&read)) {
        reason = *problem;
    } else {
        conductor::PlanResult result = conductor::PlanChain(std::get<conductor::PlanRequest>(read));
        plans_ = std::move(result.plans);
        // The planner's reason is shown only when it found no plan; otherwise the label is
        // emptied, which also removes the message of an earlier attempt.
        reason = plans_.empty() ? "No plan: " + result.reason : std::string{};
    }
    ShowPlans();
    ReasonLabel->SetCaption(reason);
    UseButton->SetEnabled(!plans_.empty());
}

void TPlannerDialog::ShowPlans() {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t index = 0; index < plans_.size(); ++index) {
        rows.push_back(PlanRow(index + 1, plans_[index]));
    }
    PlanGrid->SetContent(
        {"#", "dies: bore/wire×count (mm)", "diameter (mm)", "R20 (Ω/km)", "margin (%)",
         "mass (kg/km)", "fill per die (%)", "diameter reduction per die (%)", "warnings"},
        std::move(rows));
    // The first plan is chosen at once, so Use works without a click in the table; -1 chooses no
    // row.
    PlanGrid->SetChosenRow(plans_.empty() ? -1 : 0);
}

void TPlannerDialog::UseButtonClick() {
    const int row = PlanGrid->ChosenRow();
    // The sign is tested before the cast to an unsigned type. With three plans, rows 0 to 2 pass
    // and anything else leaves the dialog open.
    if (row < 0 || static_cast<std::size_t>(row) >= plans_.size()) {
        return;
    }
    // This is the only place that sets chosen_, so an empty value tells the caller that the dialog
    // closed without a plan.
    chosen_ = plans_[static_cast<std::size_t>(row)];
    Close();
}

void TPlannerDialog::CancelButtonClick() {
    Close();
}

std::string TPlannerDialog::PlansText() const {
    // A reason, if there is one, follows the table after a line break; the text ends with a line
    // break either way.
    return PlanGrid->TabSeparated() +
           (ReasonLabel->Caption().empty() ? std::string{} : "\r\n" + ReasonLabel->Caption()) +
           "\r\n";
}

// Esc closes the dialog only, Ctrl+C copies the plans, F1 opens the guide.
void TPlannerDialog::FormKeyDown(int& key, ShiftState shift) {
    // F1 counts only without modifier keys and the copy needs Ctrl alone, while Esc closes
    // whatever modifiers are held.
    const bool plain = !shift.ctrl && !shift.alt && !shift.shift;
    if (key == toolkit::keys::Escape) {
        key = 0;
        Close();
    } else if (key == toolkit::keys::F1 && plain) {
        key = 0;
        OpenProgramGuide(context_.values, context_.system);
    } else if (key == kCopyKey && shift.ctrl && !shift.alt && !shift.shift) {
        key = 0;
        context_.application.host().SetClipboardUtf8(PlansText());
    }
}

}  // namespace ui
