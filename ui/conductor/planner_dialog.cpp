/*
 * Reads a plan request from the dialog's fields, runs the planner on it and lists the plans it
 * finds. PlanButtonClick turns the texts into a request and starts a PlanRun; PlanTimerTimer polls
 * that run and hands its result to ShowOutcome, which fills the grid; UseButtonClick stores the
 * chosen plan with its settings and closes. A set running_ is what marks a planning as going on.
 * Stopping moves the run to stopped_, where it stays until its thread has ended or the dialog
 * closes. The constructor must create the controls before it binds handlers or shows values.
 */
#include "ui/conductor/planner_dialog.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <variant>

#include "conductor/nominal_size.h"
#include "platform/toolkit/application.h"
#include "report/plan_texts.h"
#include "ui/conductor/box_builder.h"
#include "ui/conductor/choice_names.h"
#include "ui/conductor/planner_entry.h"
#include "ui/program_guide.h"

namespace ui {

namespace {

using toolkit::Box;
using toolkit::ShiftState;

constexpr int kClientWidth = 900;
constexpr int kClientHeight = 500;
// Compared with the key code in FormKeyDown, where a letter key counts as its capital even though
// Shift must be up.
constexpr int kCopyKey = 'C';
// How often the dialog looks at a planning that runs.
constexpr int kPollMilliseconds = 100;

// The labels' captions, each with its access key; the controls they label are named by them as
// they read.
constexpr const char* kStandardTitle = "&Standard";
constexpr const char* kMaterialTitle = "&Material";
constexpr const char* kWireTitle = "&Wires";
constexpr const char* kWireSizesTitle = "Wire si&zes";
constexpr const char* kBoreTitle = "&Bores";
constexpr const char* kTargetChoiceTitle = "Target c&hoice";
// The target list's items: the field's own value, or the band of IEC 60228 Annex C.
constexpr int kTypedTarget = 0;
// Both numbers are positions in the list and must match the order of the items that CreateControls
// gives TargetList.
constexpr int kAnnexCTarget = 1;

// The sizes' unit as the standard names them.
std::string NominalTitle(conductor::Standard standard) {
    // Every standard other than AstmB496 gets the title in mm², and so would one added later. Both
    // titles use N as their access key.
    return standard == conductor::Standard::AstmB496 ? "&Nominal size (AWG or kcmil)"
                                                     : "&Nominal size (mm²)";
}

// A plan's row: its dies as bore/wire×count, the conductor, and every die's fill and
// reduction, all as the checks found them.
std::vector<std::string> PlanRow(std::size_t rank, const conductor::Plan& plan, bool plant) {
    const report::PlanTexts texts = report::PlanTextsOf(plan, report::Marks::Typeset, "×");
    // The row for a plant is the plain row with two cells put in before the last, so the warnings
    // stay at the end. The inner call passes false, so it goes no deeper. ShowPlans puts its two
    // extra headings in the same place; change both together.
    if (plant) {
        std::vector<std::string> row = PlanRow(rank, plan, false);
        row.insert(row.end() - 1, {texts.cost, report::Joined(plan.needs, ", ")});
        return row;
    }
    // These nine cells must keep the order of the nine headings in ShowPlans.
    return {std::to_string(rank),
            report::Joined(texts.dies, "  "),
            texts.diameter,
            texts.r20,
            texts.margin,
            texts.mass,
            report::Joined(texts.fills, " "),
            report::Joined(texts.reductions, " "),
            report::Joined(plan.checks.warnings, "; ")};
}

}  // namespace

// The settings are copied, but the context and the plant are held by reference and pointer, so
// both must outlive the dialog.
TPlannerDialog::TPlannerDialog(Context& context, const conductor::Settings& settings,
                               Planner planner, const conductor::Plant* plant)
    : Form(context.application, "PlannerDialog"),
      context_(context),
      settings_(settings),
      planner_(std::move(planner)),
      plant_(plant) {
    Texts = toolkit::TextEncoding::Utf8;
    Resizable = true;
    KeyPreview = true;
    SetCaption("Plan a die chain");
    SetClientSize(kClientWidth, kClientHeight);
    // Sets the control pointers that BindHandlers and all the lines after it dereference.
    CreateControls();
    BindHandlers();
    // Standard and material must be chosen before FillNominalList, which reads both lists to find
    // the sizes to offer.
    StandardList->SetItemIndex(IndexOf(settings.standard));
    MaterialList->SetItemIndex(IndexOf(settings.material));
    FillNominalList(settings.nominal);
    conductor::PlanRequest request;
    // Assigns only the PlanOptions part of the request. It must come before the target is set
    // below, which it would overwrite, and the settings are filled in separately.
    static_cast<conductor::PlanOptions&>(request) = StartingOptions(settings, plant);
    request.settings = settings;
    // A target diameter in the settings takes the place of the one from the starting options, and
    // the annex is switched off so that it does not compete with it.
    if (settings.target.diameter) {
        request.target_diameter = settings.target.diameter;
        request.target_annex_c = false;
    }
    ShowRequest(request);
    ShowPlans();
}

// The counterpart of PlanButtonClick, which reads the same fields back. Standard, material and
// size are left alone here, as the constructor has already chosen them. The texts are set after
// the lists, so the fields end up with the request's own values.
void TPlannerDialog::ShowRequest(const conductor::PlanRequest& request) {
    const PlanTexts texts = TextsOf(request);
    const PlanChoices choices = ChoicesOf(request);
    WireList->SetItemIndex(IndexOf(choices.wires));
    // The step belongs to a range of diameters only; WireListChange keeps the same rule when the
    // user changes the choice.
    WireStepEdit->SetEnabled(choices.wires == conductor::WireChoice::Range);
    WireSizesList->SetItemIndex(IndexOf(choices.wireSizes));
    BoreList->SetItemIndex(choices.boresInStock ? 1 : 0);
    TargetList->SetItemIndex(choices.targetAnnexC ? kAnnexCTarget : kTypedTarget);
    TargetEdit->SetEnabled(!choices.targetAnnexC);
    KEdit->SetText(texts.k);
    MarginEdit->SetText(texts.margin);
    LayersEdit->SetText(texts.layers);
    FillEdit->SetText(texts.fill);
    FillLastEdit->SetText(texts.fillLast);
    TargetEdit->SetText(texts.targetDiameter);
    CoverageEdit->SetText(texts.coverage);
    ReductionEdit->SetText(texts.reduction);
    WireEdit->SetText(texts.wires);
    WireStepEdit->SetText(texts.wireStep);
    BoreEdit->SetText(texts.bores);
}

// Covers a dialog destroyed without having been closed. After a normal close FormClose runs a
// second time and finds no planning left to stop.
TPlannerDialog::~TPlannerDialog() {
    FormClose();
}

// An ampersand marks the access key of a caption. No two captions in the dialog share a letter,
// which is why some sit in odd places, as in "Strandin&g factor" or "Wire si&zes". Only J, Q, X
// and Y are still free, so check a new or reworded caption against all the others.
void TPlannerDialog::CreateControls() {
    BoxBuilder build(*this);
    using Orientation = Box::Orientation;
    PageBox = build.Box("PageBox", nullptr, Orientation::Column);
    SizeRow = build.Box("SizeRow", PageBox, Orientation::Row);
    // Each choice list is named by its label, as a screen reader says it.
    StandardLabel = build.Label("StandardLabel", SizeRow, kStandardTitle);
    StandardList =
        build.Labelled(StandardLabel, build.Choice("StandardList", SizeRow, kStandardTitle));
    MaterialLabel = build.Label("MaterialLabel", SizeRow, kMaterialTitle);
    MaterialList =
        build.Labelled(MaterialLabel, build.Choice("MaterialList", SizeRow, kMaterialTitle));
    const std::string nominalTitle = NominalTitle(settings_.standard);
    NominalLabel = build.Label("NominalLabel", SizeRow, nominalTitle);
    NominalList = build.Labelled(NominalLabel, build.Choice("NominalList", SizeRow, nominalTitle));
    KLabel = build.Label("KLabel", SizeRow, "Strandin&g factor");
    KEdit = build.Labelled(KLabel, build.Field("KEdit", SizeRow, "Stranding factor"));
    MarginLabel = build.Label("MarginLabel", SizeRow, "&Resistance margin (%)");
    MarginEdit = build.Labelled(MarginLabel,
                                build.Field("MarginEdit", SizeRow, "Resistance margin in percent"));
    FillRow = build.Box("FillRow", PageBox, Orientation::Row);
    LayersLabel = build.Label("LayersLabel", FillRow, "C&onstruction");
    LayersEdit = build.Labelled(
        LayersLabel, build.Field("LayersEdit", FillRow, "Construction: Auto or layers as 1+6+12"));
    FillLabel = build.Label("FillLabel", FillRow, "&Fill of the dies before the last");
    FillEdit = build.Labelled(FillLabel, build.Field("FillEdit", FillRow,
                                                     "Fill wanted at the dies before the last, a "
                                                     "value or a band"));
    FillLastLabel = build.Label("FillLastLabel", FillRow, "Fill of the &last die");
    FillLastEdit =
        build.Labelled(FillLastLabel, build.Field("FillLastEdit", FillRow,
                                                  "Fill wanted at the last die without a "
                                                  "target diameter"));
    TargetRow = build.Box("TargetRow", PageBox, Orientation::Row);
    TargetLabel = build.Label("TargetLabel", TargetRow, "&Target diameter (mm)");
    TargetEdit =
        build.Labelled(TargetLabel, build.Field("TargetEdit", TargetRow,
                                                "Target diameter in millimetres, a value or "
                                                "a band; empty for none"));
    TargetChoiceLabel = build.Label("TargetChoiceLabel", TargetRow, kTargetChoiceTitle);
    TargetList = build.Labelled(TargetChoiceLabel,
                                build.Choice("TargetList", TargetRow, kTargetChoiceTitle));
    CoverageLabel = build.Label("CoverageLabel", TargetRow, "Layer co&verage (%)");
    CoverageEdit =
        build.Labelled(CoverageLabel, build.Field("CoverageEdit", TargetRow,
                                                  "Layer coverage in percent, a value or a "
                                                  "band"));
    ReductionLabel = build.Label("ReductionLabel", TargetRow, "&Diameter reduction per die (%)");
    ReductionEdit =
        build.Labelled(ReductionLabel, build.Field("ReductionEdit", TargetRow,
                                                   "Diameter reduction per die in percent, "
                                                   "a value or a band"));
    WireRow = build.Box("WireRow", PageBox, Orientation::Row);
    WireLabel = build.Label("WireLabel", WireRow, kWireTitle);
    WireList = build.Labelled(WireLabel, build.Choice("WireList", WireRow, kWireTitle));
    WireValuesLabel = build.Label("WireValuesLabel", WireRow, "D&iameters (mm)");
    WireEdit = build.Labelled(
        WireValuesLabel,
        build.Field("WireEdit", WireRow, "Wire diameters: a range, the stock or one per layer"));
    WireStepLabel = build.Label("WireStepLabel", WireRow, "st&ep");
    WireStepEdit = build.Labelled(
        WireStepLabel,
        build.Field("WireStepEdit", WireRow, "Step of the wire diameters in millimetres"));
    WireSizesLabel = build.Label("WireSizesLabel", WireRow, kWireSizesTitle);
    WireSizesList =
        build.Labelled(WireSizesLabel, build.Choice("WireSizesList", WireRow, kWireSizesTitle));
    BoreRow = build.Box("BoreRow", PageBox, Orientation::Row);
    BoreLabel = build.Label("BoreLabel", BoreRow, kBoreTitle);
    BoreList = build.Labelled(BoreLabel, build.Choice("BoreList", BoreRow, kBoreTitle));
    BoreValuesLabel = build.Label("BoreValuesLabel", BoreRow, "Bore step or stoc&k (mm)");
    BoreEdit = build.Labelled(BoreValuesLabel,
                              build.Field("BoreEdit", BoreRow, "Bore step or the bores in stock"));
    ButtonRow = build.Box("ButtonRow", PageBox, Orientation::Row);
    PlanButton = build.Button("PlanButton", ButtonRow, "&Plan");
    UseButton = build.Button("UseButton", ButtonRow, "&Use");
    CancelButton = build.Button("CancelButton", ButtonRow, "&Cancel");
    ProgressLabel = build.Label("ProgressLabel", ButtonRow, "");
    PlansLabel = build.Label("PlansLabel", PageBox, "Pl&ans, best first");
    PlanGrid = build.Labelled(PlansLabel, build.Grid("PlanGrid", PageBox, "Plans, best first"));
    ReasonLabel = build.Label("ReasonLabel", PageBox, "");
    // The titles must stand in the order that NamesOf gives, because IndexOf and ChoiceAt
    // translate between a choice and its list position by that order.
    StandardList->SetItems(TitlesOf<conductor::Standard>(conductor::kStandardNames));
    MaterialList->SetItems(TitlesOf<conductor::Material>(conductor::kMaterialNames));
    WireList->SetItems(TitlesOf<conductor::WireChoice>(conductor::kWireChoiceNames));
    WireSizesList->SetItems(TitlesOf<conductor::WireSizes>(conductor::kWireSizesNames));
    // Position 0 is the step and 1 the stock; ShowRequest, BoreListChange and PlanButtonClick rely
    // on these numbers.
    BoreList->SetItems({"any bore on a step", "bores in stock"});
    TargetList->SetItems({"typed", "IEC 60228 Annex C"});
    // There is nothing to use until ShowOutcome has found at least one plan.
    UseButton->SetEnabled(false);
    PlanTimer = Add<toolkit::Timer>("PlanTimer");
    PlanTimer->SetInterval(kPollMilliseconds);
    // Off until PlanButtonClick starts a run. From then on it ticks while a planning runs or a
    // stopped one has yet to end.
    PlanTimer->SetEnabled(false);
}

// The handlers capture a bare this, so the dialog must stay at its address while they can fire;
// the deleted copy operations in the header help to keep it there.
void TPlannerDialog::BindHandlers() {
    OnKeyDown = [this](int& key, ShiftState shift) { FormKeyDown(key, shift); };
    StandardList->OnChange = [this] { StandardListChange(); };
    MaterialList->OnChange = [this] { MaterialListChange(); };
    WireList->OnChange = [this] { WireListChange(); };
    BoreList->OnChange = [this] { BoreListChange(); };
    TargetList->OnChange = [this] { TargetListChange(); };
    // Another size leaves the list of sizes as it is, but it changes the annex band shown in
    // TargetEdit.
    NominalList->OnChange = [this] { ShowAnnexCTarget(); };
    PlanButton->OnClick = [this] { PlanButtonClick(); };
    UseButton->OnClick = [this] { UseButtonClick(); };
    CancelButton->OnClick = [this] { CancelButtonClick(); };
    PlanTimer->OnTimer = [this] { PlanTimerTimer(); };
    OnClose = [this] { FormClose(); };
}

// The sizes of the chosen standard's table for the chosen material; the planner needs one.
void TPlannerDialog::FillNominalList(const std::string& nominal) {
    std::vector<std::string> items;
    // A size that the new table lacks falls back to its first item.
    int chosen = 0;
    for (const conductor::NominalSize& size :
         conductor::NominalSizes(ChoiceAt<conductor::Standard>(*StandardList),
                                 ChoiceAt<conductor::Material>(*MaterialList))) {
        if (size.name == nominal) {
            // Taken before the name is appended, so the count so far is the position it will get:
            // for a match on the third size, items holds 2 names and chosen becomes 2.
            chosen = static_cast<int>(items.size());
        }
        items.emplace_back(size.name);
    }
    // The name to find may have come from NominalList itself, so the items are replaced only after
    // the search. The position is set after them, since it counts in the new list.
    NominalList->SetItems(std::move(items));
    NominalList->SetItemIndex(chosen);
}

void TPlannerDialog::StandardListChange() {
    const std::string title = NominalTitle(ChoiceAt<conductor::Standard>(*StandardList));
    NominalLabel->SetCaption(title);
    // The label's caption and the list's accessible name must change together, or a screen reader
    // would go on announcing the old unit.
    NominalList->SetAccessibleName(title);
    // Passes on the size chosen until now, which stays chosen if the new standard's table has the
    // same name.
    FillNominalList(NominalList->ChosenText());
    // Comes after the refill, which may have landed on another size with another band.
    ShowAnnexCTarget();
}
// The table of sizes depends on the material as well as the standard, so the list is refilled here
// too, with the chosen size kept where the table has it.
void TPlannerDialog::MaterialListChange() {
    FillNominalList(NominalList->ChosenText());
    ShowAnnexCTarget();
}

void TPlannerDialog::TargetListChange() {
    const bool annexC = TargetList->ItemIndex() == kAnnexCTarget;
    if (annexC) {
        // Saved before the band overwrites the field. If "11.3" was typed, the annex shows its
        // band and "typed" brings back "11.3". In a dialog that opened with the annex chosen
        // nothing has been saved, so "typed" gives an empty field.
        typedTarget_ = TargetEdit->Text();
    }
    TargetEdit->SetEnabled(!annexC);
    TargetEdit->SetText(annexC ? AnnexCTargetText(ChosenSettings()) : typedTarget_);
}

// Called after a change of standard, material or size. With a typed target it does nothing, so the
// user's own value is not overwritten.
void TPlannerDialog::ShowAnnexCTarget() {
    if (TargetList->ItemIndex() == kAnnexCTarget) {
        TargetEdit->SetText(AnnexCTargetText(ChosenSettings()));
    }
}

// A range has a step; a list has none.
void TPlannerDialog::WireListChange() {
    // Takes the first item as the range, so WireChoice::Range has to stay first in
    // kWireChoiceNames.
    const bool range = WireList->ItemIndex() == 0;
    WireStepEdit->SetEnabled(range);
    // A new choice replaces whatever the field held: a range starts from a default span, the stock
    // from the plant's wires for the chosen material, and any other choice starts empty for the
    // user to fill.
    WireEdit->SetText(range ? "0.50-5.00"
                      : ChoiceAt<conductor::WireChoice>(*WireList) == conductor::WireChoice::Stock
                          ? PlantListsOf(plant_, ChoiceAt<conductor::Material>(*MaterialList)).wires
                          : "");
}

// Bores in stock start from the plant's die stock.
void TPlannerDialog::BoreListChange() {
    // The stock is asked for with a value-initialised material, so the material chosen in the
    // dialog has no say in the bores.
    BoreEdit->SetText(
        BoreList->ItemIndex() == 0 ? "0.01" : PlantListsOf(plant_, conductor::Material{}).bores);
}

// Starts from the settings the dialog was opened with, so whatever has no control here, such as
// the checks' target, keeps its value. settings_ itself is not changed.
conductor::Settings TPlannerDialog::ChosenSettings() const {
    conductor::Settings chosen = settings_;
    chosen.standard = ChoiceAt<conductor::Standard>(*StandardList);
    chosen.material = ChoiceAt<conductor::Material>(*MaterialList);
    chosen.nominal = NominalList->ChosenText();
    return chosen;
}

// The earlier run and its plans go before the fields are read. A field that cannot be read thus
// leaves an empty table with the reason under it, not the plans of an older request.
void TPlannerDialog::PlanButtonClick() {
    StopPlanning();
    plans_.clear();
    ShowPlans();
    UseButton->SetEnabled(false);
    ProgressLabel->SetCaption("");
    const PlanChoices choices{ChoiceAt<conductor::WireChoice>(*WireList),
                              ChoiceAt<conductor::WireSizes>(*WireSizesList),
                              BoreList->ItemIndex() == 1, TargetList->ItemIndex() == kAnnexCTarget};
    // The eleven texts are passed by position and are all strings, so the compiler would not
    // notice two of them swapped. The decimal separator comes from the context, as the numbers are
    // read the way the user writes them.
    const auto read = ReadPlanTexts(
        ChosenSettings(), choices,
        {KEdit->Text(), MarginEdit->Text(), LayersEdit->Text(), FillEdit->Text(),
         FillLastEdit->Text(), TargetEdit->Text(), CoverageEdit->Text(), ReductionEdit->Text(),
         WireEdit->Text(), WireStepEdit->Text(), BoreEdit->Text()},
        context_.values.DecimalSeparator);
    // The result holds either a problem's text or a request. On a problem no run starts and
    // lastRequest_ keeps the request before it.
    if (const auto* problem = std::get_if<std::string>(&read)) {
        ReasonLabel->SetCaption(*problem);
        return;
    }
    ReasonLabel->SetCaption("");
    // Kept apart from the fields, which the user may edit while the planner searches; ShowOutcome
    // needs the request that the plans really came from.
    runningRequest_ = std::get<conductor::PlanRequest>(read);
    // Keeps only the PlanOptions part; the request's settings are cut off by the assignment.
    lastRequest_ = runningRequest_;
    running_ = std::make_unique<PlanRun>(planner_, runningRequest_);
    ProgressLabel->SetCaption("Planning… 0 %");
    PlanTimer->SetEnabled(true);
}

// Asks the run to stop but does not wait for it. Dropping it here would hold up the window until
// its thread had ended, as closing does, so it is set aside for PlanTimerTimer to let go. After
// the move running_ is null and Planning() is false at once. Without a run the call does nothing.
void TPlannerDialog::StopPlanning() {
    if (running_) {
        running_->Stop();
        stopped_.push_back(std::move(running_));
    }
}

// Plannings stopped are let go once their threads have ended; the one that runs shows how
// far it has come, and its result once it has ended.
void TPlannerDialog::PlanTimerTimer() {
    // Done first on every tick, so stopped runs are also let go while a newer one is still
    // searching.
    std::erase_if(stopped_, [](const std::unique_ptr<PlanRun>& run) { return run->Ended(); });
    if (running_ && !running_->Ended()) {
        // Whole percents by integer division: 427 per mille shows as 42 %.
        ProgressLabel->SetCaption("Planning… " + std::to_string(running_->Permille() / 10) + " %");
        return;
    }
    // Reached when the run has ended or when there is none, as after Cancel. The timer then goes
    // on only for stopped threads that are still to end.
    PlanTimer->SetEnabled(!stopped_.empty());
    if (running_) {
        // Empties running_ before the outcome is shown, because UseButtonClick refuses to act
        // while it is set. The local pointer keeps the run alive until its result has been taken.
        const std::unique_ptr<PlanRun> ended = std::move(running_);
        ProgressLabel->SetCaption("");
        ShowOutcome(ended->Take());
    }
}

void TPlannerDialog::ShowOutcome(conductor::PlanResult result) {
    plans_ = std::move(result.plans);
    // Changes together with plans_, since UseButtonClick works out a plan's settings from the
    // request that produced it.
    plansRequest_ = runningRequest_;
    ShowPlans();
    // A request's plans share one note, such as a size planned as a circular conductor.
    ReasonLabel->SetCaption(plans_.empty() ? "No plan: " + result.reason : plans_.front().note);
    UseButton->SetEnabled(!plans_.empty());
}

// Does not take the result: running_ stays set, and Planning() true, until PlanTimerTimer next
// runs.
void TPlannerDialog::WaitForPlanning() {
    if (running_) {
        running_->Wait();
    }
}

void TPlannerDialog::ShowPlans() {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t index = 0; index < plans_.size(); ++index) {
        // The rank shown counts from 1, while the row's position in the grid stays equal to the
        // plan's index in plans_.
        rows.push_back(PlanRow(index + 1, plans_[index], plant_ != nullptr));
    }
    std::vector<std::string> heading = {"#",
                                        "dies: bore/wire×count (mm)",
                                        "diameter (mm)",
                                        "R20 (Ω/km)",
                                        "margin (%)",
                                        "mass (kg/km)",
                                        "fill per die (%)",
                                        "diameter reduction per die (%)",
                                        "warnings"};
    // The same place before the warnings where PlanRow puts its two cells, which makes eleven
    // columns with a plant and nine without.
    if (plant_ != nullptr) {
        heading.insert(heading.end() - 1, {"cost per km", "needs"});
    }
    PlanGrid->SetContent(std::move(heading), std::move(rows));
    // The first plan is chosen from the start, so Use works without a click in the table; -1
    // stands for no row.
    PlanGrid->SetChosenRow(plans_.empty() ? -1 : 0);
}

void TPlannerDialog::UseButtonClick() {
    // While a planning runs there is no finished result to take, so Use does nothing.
    if (running_) {
        return;
    }
    const int row = PlanGrid->ChosenRow();
    // The chosen row serves as an index into plans_, so -1 for no row and anything past the end
    // are turned away before the lookup.
    if (row < 0 || static_cast<std::size_t>(row) >= plans_.size()) {
        return;
    }
    const conductor::Plan& plan = plans_[static_cast<std::size_t>(row)];
    // Copies the plan, so the choice does not depend on plans_ afterwards. It is stored before
    // Close, and leaving any other way keeps chosen_ empty.
    chosen_ = UsedPlan{plan, PlannedSettings(plan, plansRequest_)};
    // The plans were checked without the checks' target. The calculation keeps it, its diameter
    // the one the request planned to when it asked one.
    chosen_->settings.target = settings_.target;
    if (plansRequest_.target_diameter) {
        chosen_->settings.target.diameter = plansRequest_.target_diameter;
    }
    Close();
}

void TPlannerDialog::CancelButtonClick() {
    if (running_) {
        StopPlanning();
        // A stopped run never reaches ShowOutcome, which takes its result only from running_. The
        // table stays empty, as PlanButtonClick left it, and this caption stands until the next
        // Plan.
        ProgressLabel->SetCaption("Planning stopped.");
        return;
    }
    Close();
}

// However the dialog closes, no planning goes on behind it.
void TPlannerDialog::FormClose() {
    // Must come before the clearing below: it moves a current run to stopped_, so that one clear
    // lets go of every run and waits for its thread.
    StopPlanning();
    PlanTimer->SetEnabled(false);
    stopped_.clear();
}

void TPlannerDialog::PlaceOver(const toolkit::Form& window) {
    const toolkit::Size screen = context_.application.ScreenSize();
    const auto onScreen = [](int start, int length, int room) {
        // The inner min keeps the far edge on the screen, and the outer max then gives 0 to a
        // dialog larger than the screen. A dialog 900 wide over a window 400 wide at 1500, on a
        // screen of 1920, would start at 1250 and is moved back to 1020.
        return std::max(0, std::min(start, room - length));
    };
    SetBounds({onScreen(window.Left() + (window.Width() - Width()) / 2, Width(), screen.width),
               onScreen(window.Top() + (window.Height() - Height()) / 2, Height(), screen.height),
               Width(), Height()});
}

std::string TPlannerDialog::PlansText() const {
    // A reason or note follows the table on a line of its own, so a copy made when no plan was
    // found still says why.
    return PlanGrid->TabSeparated() +
           (ReasonLabel->Caption().empty() ? std::string{} : "\r\n" + ReasonLabel->Caption()) +
           "\r\n";
}

// Esc does what Cancel does, Ctrl+C copies the plans, F1 opens the guide.
void TPlannerDialog::FormKeyDown(int& key, ShiftState shift) {
    // F1 counts only without modifiers and the copy only with Ctrl alone, while Esc is taken
    // whatever else is held down. A key dealt with is set to 0 through the reference; any other
    // key is left as it came.
    const bool plain = !shift.ctrl && !shift.alt && !shift.shift;
    if (key == toolkit::keys::Escape) {
        key = 0;
        CancelButtonClick();
    } else if (key == toolkit::keys::F1 && plain) {
        key = 0;
        OpenProgramGuide(context_.values, context_.system);
    } else if (key == kCopyKey && shift.ctrl && !shift.alt && !shift.shift) {
        key = 0;
        context_.application.host().SetClipboardUtf8(PlansText());
    }
}

}  // namespace ui
