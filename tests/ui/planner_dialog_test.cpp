// The planner's dialog on the headless host: opened by Plan… in the conductor checks window
// with the checks' settings, it plans on a thread of its own and shows the planner's plans or
// its reason, and Use replaces the calculation as Open does.

#include "ui/conductor/planner_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "conductor/planner.h"
#include "core/calculation_fields.h"
#include "core/title_rules.h"
#include "platform/os/conductor_settings_file.h"
#include "platform/toolkit/access_marks.h"
#include "report/planned_with.h"
#include "tests/ui/program_fixture.h"
#include "ui/calculator/calculation_window.h"
#include "ui/conductor/checks_window.h"

namespace {

namespace keys = toolkit::keys;
using testing_support::FileBytes;
using testing_support::ProgramTest;

// A diameter as the window's text holds it ("2.6"), to three decimals ("2.600").
std::string ThreeDecimals(const std::string& text) {
    // std::stod throws on text that does not begin with a number, so callers pass a filled-in
    // diameter. snprintf keeps to the 32 characters of the buffer and ends the text itself: "2.6"
    // becomes 2.6 and then "2.600".
    std::array<char, 32> digits{};
    std::snprintf(digits.data(), digits.size(), "%.3f", std::stod(text));
    return digits.data();
}

// Base of the planner tests: the program runs on the headless host with the conductor checks
// window open. A test hands WithDialog a scene, which runs while the dialog is modal: it fills the
// fields, clicks Plan, calls FinishPlanning and must close the dialog itself with Cancel, Esc or
// Use. Fill95 and Expected95 describe the same request, once as typed text and once as data, so
// the dialog's rows can be compared with what PlanChain gives directly.
class PlannerDialogTest : public ProgramTest {
  protected:
    // The order matters. BeforeStart comes after the base set-up because an override reads
    // Values() there, and before SettleStart so that its files are in place while the program
    // settles. F3 then opens the checks window, whose pointer the tests share.
    void SetUp() override {
        ProgramTest::SetUp();
        BeforeStart();
        SettleStart();
        Tick();
        host.PressKey(Compact1(), keys::F3);
        checks = program->ConductorChecks();
    }
    // What the program's folders hold before it starts.
    virtual void BeforeStart() {}
    // Opens the dialog with Plan… and lets the scene act on it while it is shown.
    void WithDialog(const std::function<void(ui::TPlannerDialog&)>& scene) {
        // The scene runs inside the click on Plan…, so the expectations in it count only if the
        // dialog really came up. Without this flag a button that opened nothing would let the test
        // pass. The cast is to a reference, so a form of another type throws instead of giving
        // null.
        bool shown = false;
        host.WhenModal("PlannerDialog", [&](toolkit::Form& form) {
            shown = true;
            scene(dynamic_cast<ui::TPlannerDialog&>(form));
        });
        // A click as the mouse gives it: the button's size is the host's layout's.
        host.Click(*checks->PlanButton);
        EXPECT_TRUE(shown);
    }
    // Picks an item by its text, turning its place in the list into the index that ChosenByUser
    // takes. A missing item is a fatal failure, but ASSERT returns from this helper alone: the
    // calling scene goes on with the earlier choice.
    static void Choose(toolkit::ChoiceList& list, const std::string& item) {
        const auto& items = list.Items();
        const auto found = std::find(items.begin(), items.end(), item);
        ASSERT_NE(found, items.end()) << item;
        list.ChosenByUser(static_cast<int>(found - items.begin()));
    }
    // A request of one wire diameter per die, which the planner answers at once.
    static void FillRequest(ui::TPlannerDialog& dialog, const std::string& material,
                            const std::string& nominal, const std::string& layers,
                            const std::string& wires) {
        // The choice of wires is set before their text, since choosing in a list may refill the
        // field beside it, as BoreList does with BoreEdit. Index 2 is the item "one diameter per
        // layer", which matches WireChoice::PerDie in Expected95.
        Choose(*dialog.MaterialList, material);
        Choose(*dialog.NominalList, nominal);
        dialog.LayersEdit->SetText(layers);
        dialog.WireList->ChosenByUser(2);
        dialog.WireEdit->SetText(wires);
    }
    // 95 mm² copper of 1+6+12 wires, 2.60 mm at the centre and 2.50 mm outside.
    static void Fill95(ui::TPlannerDialog& dialog, const std::string& nominal = "95") {
        // Three layers take two diameters because the centre wire and the six around it pass the
        // first die together: 1+6 = 7 wires of 2.60 mm, then 12 of 2.50 mm at the second die.
        FillRequest(dialog, "copper", nominal, "1+6+12", "2.60, 2.50");
    }
    // Fills the form, plans and waits for the answer, so a scene can read the grid and the reason
    // straight afterwards. Another nominal size changes the target while the wires stay those of
    // 95 mm².
    void Request95(ui::TPlannerDialog& dialog, const std::string& nominal = "95") {
        Fill95(dialog, nominal);
        dialog.PlanButton->Click();
        FinishPlanning(dialog);
    }
    // Waits for the planner's thread, then lets the dialog look at it.
    void FinishPlanning(ui::TPlannerDialog& dialog) {
        // Both steps are needed: the wait ends the search on its thread, but the dialog takes the
        // answer over only when the host's clock moves on. With a held planner the search must be
        // released first, or this wait would not return.
        dialog.WaitForPlanning();
        host.Advance(kPollMilliseconds);
        EXPECT_FALSE(dialog.Planning());
    }
    // One step of the host's clock, long enough for the dialog to look at its planner once. The
    // held tests use the same step to let a progress figure or a late answer arrive.
    static constexpr int kPollMilliseconds = 100;
    // The request that Fill95 types, built without the dialog. Options not set here keep their
    // defaults, so comparing with the dialog's plans also relies on the dialog opening with those
    // defaults. Change this and Fill95 together.
    static conductor::PlanRequest Expected95() {
        conductor::PlanRequest request;
        request.settings.standard = conductor::Standard::Iec60228;
        request.settings.material = conductor::Material::Copper;
        request.settings.nominal = "95";
        request.layers = {1, 6, 12};
        request.wires = conductor::WireChoice::PerDie;
        request.wire_list_mm = {2.60, 2.50};
        return request;
    }
    // Plans 95 mm² copper, or 240 mm² aluminium of 1+6+12+18 wires, and uses the first plan.
    void UseFirstPlan(bool aluminium240 = false) {
        // No row is picked before Use, and the tests expect the first plan to be taken then. If
        // the calculation has unsaved changes, Use brings up the save question, so its answer must
        // be registered with WhenModal before this is called.
        WithDialog([&](ui::TPlannerDialog& dialog) {
            if (aluminium240) {
                FillRequest(dialog, "aluminium", "240", "1+6+12+18", "3.00, 2.90, 2.80");
                dialog.PlanButton->Click();
                FinishPlanning(dialog);
            } else {
                Request95(dialog);
            }
            ASSERT_FALSE(dialog.PlanGrid->Rows().empty());
            dialog.UseButton->Click();
        });
    }
    // 95 mm² copper typed into the calculation window: 7.25/2.60/7, 11.53/2.50/12.
    void Type95Chain() {
        // The first element alone names std::pair; the bare braces after it take the type deduced
        // from it. The seven wires of die 1 are the centre and the first layer of 1+6+12.
        for (const auto& [field, text] : {std::pair{core::bd1, "7.25"},
                                          {core::wd1, "2.60"},
                                          {core::n1, "7"},
                                          {core::bd2, "11.53"},
                                          {core::wd2, "2.50"},
                                          {core::n2, "12"}}) {
            TypeInto(Compact1().CalculationFields()[field], text);
        }
        // The calculation works its results out on the timer, not at the keystroke, so the checks
        // have the new chain after this tick.
        Tick();
    }
    // The text of a calculation field, found by its core index such as core::bd1. It is the raw
    // text, so "7.25" and "7.250" differ here.
    std::string Field(int field) { return Compact1().CalculationFields()[field]->Text(); }
    // The file of the working calculation, the one that has no name of its own. Its conductor
    // settings lie in a second file, whose path os::ConductorSettingsPath derives from this one.
    std::string Current() const { return DataFolder() + "Current.DAT"; }

    // The checks window that SetUp opened, borrowed from the program and not owned here. The first
    // test asserts that it is there; the later ones rely on that.
    ui::TConductorChecks* checks = nullptr;
};

// Sets a material and a k in the checks window that differ from the opening state, then opens the
// dialog twice, closing it once by Cancel and once by Esc. The second opening finds the same
// values, so the first close changed nothing.
TEST_F(PlannerDialogTest, OpensWithTheChecksSettingsAndCancelOrEscClosesOnlyIt) {
    ASSERT_NE(checks, nullptr);
    checks->MaterialList->ChosenByUser(2);
    checks->SetActiveControl(checks->KEdit);
    // Selecting the old text first makes the typed "1.03" replace it instead of joining it. The
    // assertion after the typing stops the test there if the field did not take the number, since
    // the dialog would then be compared with the wrong k.
    checks->KEdit->SelectAll();
    host.Type(App(), "1.03");
    ASSERT_EQ(checks->KEdit->Text(), "1.03");
    for (const bool byEscape : {false, true}) {
        WithDialog([&](ui::TPlannerDialog& dialog) {
            EXPECT_EQ(dialog.StandardList->ChosenText(), checks->StandardList->ChosenText());
            EXPECT_EQ(dialog.MaterialList->ChosenText(), checks->MaterialList->ChosenText());
            EXPECT_EQ(dialog.KEdit->Text(), "1.03");
            EXPECT_EQ(dialog.MarginEdit->Text(), "2");
            EXPECT_EQ(dialog.LayersEdit->Text(), "Auto");
            // The texts are compared byte for byte: the fill band carries an en dash, while the
            // range of wire diameters below it carries a plain hyphen.
            EXPECT_EQ(dialog.FillEdit->Text(), "0.84–0.92");
            EXPECT_EQ(dialog.FillLastEdit->Text(), "0.92");
            EXPECT_EQ(dialog.WireEdit->Text(), "0.50-5.00");
            EXPECT_EQ(dialog.BoreEdit->Text(), "0.01");
            EXPECT_FALSE(dialog.UseButton->Enabled()) << "nothing to use before a plan";
            if (byEscape) {
                host.PressKey(dialog, keys::Escape);
            } else {
                dialog.CancelButton->Click();
            }
        });
        EXPECT_TRUE(checks->Visible());
        EXPECT_EQ(App().ActiveForm(), checks);
    }
    EXPECT_EQ(Field(core::bd1), "") << "Cancel leaves the calculation";
}

// The checks' list stands on Auto, yet the dialog needs a definite size. The typed chain holds 7
// wires of 2.60 mm and 12 of 2.50 mm, 37.17 + 58.90 = 96.07 mm², from which the checks find 95,
// and the dialog must open on that.
TEST_F(PlannerDialogTest, UnderAutoSizeOpensOnTheSizeTheChecksFoundCentredOverTheChecks) {
    Type95Chain();
    ASSERT_EQ(checks->NominalList->ChosenText(), "Auto");
    WithDialog([&](ui::TPlannerDialog& dialog) {
        EXPECT_EQ(dialog.NominalList->ChosenText(), "95");
        EXPECT_EQ(dialog.Left(), checks->Left() + (checks->Width() - dialog.Width()) / 2);
        EXPECT_EQ(dialog.Top(), checks->Top() + (checks->Height() - dialog.Height()) / 2);
        dialog.CancelButton->Click();
    });
}

// Walks the dialog's components instead of a fixed list, so a control added later is covered too.
// Disabled controls are passed over; Use is one of them here, as there is no plan yet.
TEST_F(PlannerDialogTest, TabReachesEveryControlThatTakesTheFocusAndEachHasAName) {
    WithDialog([&](ui::TPlannerDialog& dialog) {
        const std::vector<toolkit::Control*> sequence = dialog.TabSequence();
        for (const auto& component : dialog.Components()) {
            const auto* control = dynamic_cast<const toolkit::Control*>(component.get());
            if (!control || !control->CanFocus() || !control->Enabled()) {
                continue;
            }
            EXPECT_NE(std::find(sequence.begin(), sequence.end(), control), sequence.end())
                << control->Name();
            EXPECT_FALSE(control->AccessibleName().empty()) << control->Name();
        }
        // The first stop of the Tab order and the control focused on opening must be the same, so
        // that Tab leads through the whole form from its beginning.
        EXPECT_EQ(sequence.front(), dialog.StandardList);
        EXPECT_EQ(dialog.ActiveControl(), dialog.StandardList) << "the focus starts there";
        dialog.CancelButton->Click();
    });
}

TEST_F(PlannerDialogTest, ShowsThePlannersPlansAndCopiesThemAsTabSeparatedText) {
    // The test runs the planner itself on the same request and takes its answer as the expected
    // one, so it does not fix particular bores. The assertion guards the calls of front() further
    // down.
    const conductor::PlanResult expected = conductor::PlanChain(Expected95());
    ASSERT_FALSE(expected.plans.empty());
    WithDialog([&](ui::TPlannerDialog& dialog) {
        Request95(dialog);
        const auto& rows = dialog.PlanGrid->Rows();
        ASSERT_EQ(rows.size(), expected.plans.size());
        std::string dies;
        // Builds the text of the dies cell: bore, wire and count of each die, with two blanks
        // between dies. A die of bore 7.25 with 7 wires of 2.6 reads "7.250/2.600×7".
        for (const conductor::PlannedDie& die : expected.plans.front().dies) {
            // Diameters to three decimals, as every table writes them.
            dies += (dies.empty() ? "" : "  ") + ThreeDecimals(die.bore) + "/" +
                    ThreeDecimals(die.wire) + "×" + std::to_string(die.wires);
        }
        EXPECT_EQ(rows.front().at(1), dies);
        EXPECT_EQ(dialog.ReasonLabel->Caption(), "");
        EXPECT_TRUE(dialog.UseButton->Enabled());
        host.PressKey(dialog, 'C', {.ctrl = true});
        // The copied text is the grid's own tab-separated text with a line end added. The search
        // after it wants a tab on both sides of the dies, so they must stand in a column of their
        // own between two others.
        EXPECT_EQ(host.Clipboard(), dialog.PlanGrid->TabSeparated() + "\r\n");
        EXPECT_NE(host.Clipboard().find("\t" + dies + "\t"), std::string::npos);
        dialog.CancelButton->Click();
    });
}

// With a plant in the program's plant folder the dialog starts from its tooling, and its plans
// show their cost per km and the new dies they need.
class PlantPlannerDialogTest : public PlannerDialogTest {
  protected:
    // Writes a small plant into the folder the program reads: a die stock, a wire stock, limits
    // and a price. It needs the folder path from Values(), and creates the folder first because
    // the files cannot be written without it.
    void BeforeStart() override {
        const std::string plant = Values().PlantFolder;
        std::filesystem::create_directories(plant);
        // The bore of 12.00 has a count of 0, so it is listed but not in stock. The test expects
        // the dialog to offer the four others and leave this one out.
        testing_support::WriteFileBytes(
            plant + "dies.csv",
            "bore_mm,count\r\n7.30,2\r\n7.50,1\r\n11.60,1\r\n11.80,2\r\n12.00,0\r\n");
        testing_support::WriteFileBytes(plant + "wires.csv",
                                        "material,diameter_mm\r\ncu,2.52\r\ncu,2.60\r\n");
        // The adjoining raw strings join into one JSON text. Coverage has only a lower limit and
        // reduction only an upper one, so the dialog fills the other end from its defaults: 92
        // gives "92–100", 11 gives "1–11".
        testing_support::WriteFileBytes(
            plant + "plant.json",
            R"({"format": 1, "name": "Works A", "limits": {"fill_min": 0.85, "fill_max": 0.91,)"
            R"( "coverage_min_percent": 92, "reduction_max_percent": 11, "wire_sizes_max": 2},)"
            R"( "prices": {"cu": 9.10, "currency": "EUR"}})");
    }
};

TEST_F(PlantPlannerDialogTest, StartsFromThePlantsToolingAndShowsEachPlansCostAndNeeds) {
    WithDialog([&](ui::TPlannerDialog& dialog) {
        // Index 1 of the bore list is the choice that takes a list of bores. The stock's "7.30"
        // comes back as "7.3", since the field drops trailing zeros.
        EXPECT_EQ(dialog.BoreList->ChosenText(), dialog.BoreList->Items().at(1));
        EXPECT_EQ(dialog.BoreEdit->Text(), "7.3 7.5 11.6 11.8");
        EXPECT_EQ(dialog.WireList->ItemIndex(), 1);
        EXPECT_EQ(dialog.WireEdit->Text(), "2.52 2.6");
        EXPECT_EQ(dialog.WireSizesList->ItemIndex(), 1);
        EXPECT_EQ(dialog.FillEdit->Text(), "0.85–0.91");
        EXPECT_EQ(dialog.CoverageEdit->Text(), "92–100");
        EXPECT_EQ(dialog.ReductionEdit->Text(), "1–11");
        // Any bore on a step: the plans from stock come first, then one with its new dies.
        Choose(*dialog.NominalList, "95");
        // Choosing in the bore list replaces the text of the field beside it: index 0 plans with
        // any bore on a step, so the stock list gives way to the step of 0.01.
        dialog.BoreList->ChosenByUser(0);
        EXPECT_EQ(dialog.BoreEdit->Text(), "0.01");
        dialog.PlanButton->Click();
        FinishPlanning(dialog);
        const std::vector<std::string>& heading = dialog.PlanGrid->Headings();
        // The cost column is looked up by its heading, so columns may be added before it. "needs"
        // must follow it directly, because the rows below are read at the next index.
        const auto cost = std::find(heading.begin(), heading.end(), "cost per km");
        ASSERT_NE(cost, heading.end());
        ASSERT_EQ(*(cost + 1), "needs");
        const auto column = static_cast<std::size_t>(cost - heading.begin());
        const auto& rows = dialog.PlanGrid->Rows();
        // Two rows at least, since the first is checked as a plan from stock with nothing needed
        // and the last as one that names a new die; a single row could not be both.
        ASSERT_GE(rows.size(), 2U);
        for (const auto& row : rows) {
            EXPECT_TRUE(row.at(column).ends_with(" EUR")) << row.at(column);
        }
        EXPECT_EQ(rows.front().at(column + 1), "");
        EXPECT_TRUE(rows.back().at(column + 1).starts_with("new die "))
            << rows.back().at(column + 1);
        // A list of bores starts from the die stock again.
        dialog.BoreList->ChosenByUser(1);
        EXPECT_EQ(dialog.BoreEdit->Text(), "7.3 7.5 11.6 11.8");
        dialog.CancelButton->Click();
    });
}

// Under a decimal comma the dialog reads its numbers as the checks window does, and its lists
// are parted by semicolons or blanks.
TEST_F(PlannerDialogTest, TakesTheUsersDecimalSeparatorAsTheChecksWindowDoes) {
    // The separator is changed in the simulated system first and then announced to the
    // application, before the dialog opens, so that the dialog reads and writes its numbers by the
    // new one.
    system.separator = ',';
    App().SettingsChanged();
    conductor::PlanRequest request = Expected95();
    request.settings.k = 1.03;
    // A single fill typed in the field stands for a band whose two ends are equal, so "0,91" must
    // plan like {0.91, 0.91}.
    request.fill = {0.91, 0.91};
    const conductor::PlanResult expected = conductor::PlanChain(request);
    ASSERT_FALSE(expected.plans.empty()) << expected.reason;
    WithDialog([&](ui::TPlannerDialog& dialog) {
        // The comma now belongs to the number, so it can no longer part the list: "2,60; 2,50" is
        // two diameters. The grid is still expected to write its bores with a decimal point.
        FillRequest(dialog, "copper", "95", "1+6+12", "2,60; 2,50");
        dialog.KEdit->SetText("1,03");
        dialog.FillEdit->SetText("0,91");
        dialog.PlanButton->Click();
        FinishPlanning(dialog);
        EXPECT_EQ(dialog.ReasonLabel->Caption(), "");
        ASSERT_EQ(dialog.PlanGrid->Rows().size(), expected.plans.size());
        EXPECT_NE(dialog.PlanGrid->Rows().front().at(1).find(
                      ThreeDecimals(expected.plans.front().dies.front().bore)),
                  std::string::npos);
        dialog.CancelButton->Click();
    });
}

// The size 4 with seven wires of 0.85 mm holds 7 × 0.5675 = 3.97 mm². One diameter is enough, as
// 1+6 passes a single die. Plans are found here, so the line that otherwise gives the reason
// carries the plan's note instead.
TEST_F(PlannerDialogTest, SaysThatASizeWithoutACompactedConstructionIsPlannedCircular) {
    conductor::PlanRequest request = Expected95();
    request.settings.nominal = "4";
    request.layers = {1, 6};
    request.wire_list_mm = {0.85};
    const conductor::PlanResult expected = conductor::PlanChain(request);
    ASSERT_FALSE(expected.plans.empty());
    ASSERT_FALSE(expected.plans.front().note.empty());
    WithDialog([&](ui::TPlannerDialog& dialog) {
        FillRequest(dialog, "copper", "4", "1+6", "0.85");
        dialog.PlanButton->Click();
        FinishPlanning(dialog);
        EXPECT_FALSE(dialog.PlanGrid->Rows().empty());
        EXPECT_EQ(dialog.ReasonLabel->Caption(), expected.plans.front().note);
        EXPECT_NE(dialog.ReasonLabel->Caption().find("circular"), std::string::npos);
        dialog.CancelButton->Click();
    });
}

// The wires stay those of 95 mm² and hold 96.07 mm², far short of 240, so the planner finds no
// plan and gives a reason. Two more requests follow in the same dialog: a fill too low to plan
// with and one that is no number.
TEST_F(PlannerDialogTest, SaysWhichRuleStoppedARequestNoPlanMeets) {
    conductor::PlanRequest request = Expected95();
    request.settings.nominal = "240";
    const conductor::PlanResult expected = conductor::PlanChain(request);
    ASSERT_TRUE(expected.plans.empty());
    WithDialog([&](ui::TPlannerDialog& dialog) {
        Request95(dialog, "240");
        EXPECT_TRUE(dialog.PlanGrid->Rows().empty());
        EXPECT_EQ(dialog.ReasonLabel->Caption(), "No plan: " + expected.reason);
        EXPECT_FALSE(dialog.UseButton->Enabled());
        dialog.FillEdit->SetText("0.5");
        dialog.PlanButton->Click();
        FinishPlanning(dialog);
        EXPECT_NE(dialog.ReasonLabel->Caption().find("fill"), std::string::npos)
            << dialog.ReasonLabel->Caption();
        // Text that cannot be read is refused in the click itself, before a search starts. That is
        // why there is no FinishPlanning here, and why the message lacks the "No plan: " that goes
        // before a planner's reason.
        dialog.FillEdit->SetText("x");
        dialog.PlanButton->Click();
        EXPECT_EQ(dialog.ReasonLabel->Caption(),
                  "fill of the dies before the last: \"x\" is no fill or band of two (0.9 or "
                  "0.84–0.92)");
        dialog.CancelButton->Click();
    });
}

// Compares the calculation with the plan's inputs as text, before and after the tick. Before it
// the inputs are there and the results still empty; after it the die count and the results follow.
// Closing the window then has to ask, because a plan that was used counts as an unsaved change.
TEST_F(PlannerDialogTest, UseFillsAnUnchangedCalculationUnnamedAndChanged) {
    // The plan is copied out here, because the result that holds it is a temporary and ends with
    // this statement.
    const conductor::Plan plan = conductor::PlanChain(Expected95()).plans.front();
    const core::ChainInputs inputs = conductor::InputsOf(plan);
    // No save question: an unanswered one would fail the test.
    UseFirstPlan();
    // The loop runs over every die place of the form, not just the two that the plan fills, so
    // text left over in a later place would fail the test.
    for (int die = 0; die < core::kDieCount; ++die) {
        const core::DieFields& place = core::kDieFields[die];
        EXPECT_EQ(Field(place.bore), inputs[die].bore) << die;
        EXPECT_EQ(Field(place.wire), inputs[die].wire) << die;
        EXPECT_EQ(Field(place.count), inputs[die].count) << die;
    }
    EXPECT_EQ(Compact1().Caption(), core::kLongCaption);
    EXPECT_EQ(checks->NominalList->ChosenText(), "95") << "the settings follow the plan";
    EXPECT_EQ(Field(core::cr2), "") << "results wait for the tick";
    Tick();
    EXPECT_EQ(Values().DieCount, 2);
    EXPECT_TRUE(AdjForm().RadioButton2->Checked());
    EXPECT_NE(Field(core::cr2), "");
    EXPECT_EQ(Compact1().Caption(), core::kLongCaption);
    bool asked = false;
    host.WhenModal("AskChangesForm", [&](toolkit::Form& form) {
        asked = true;
        EXPECT_EQ(form.Caption(), "CALCULATION CHANGED");
        host.Click(*AskChangesForm().DiscardButton);
    });
    host.RequestClose(Compact1());
    EXPECT_TRUE(asked);
}

// Goes through both answers to the question, Discard first. The two rounds type different bores,
// so 8.88 can be in the file only if the round that answers Save wrote it. The question's answer
// is registered before Use brings it up.
TEST_F(PlannerDialogTest, UseAsksFirstAboutAChangedCalculation) {
    for (const bool save : {false, true}) {
        TypeInto(Compact1().CalculationFields()[core::bd1], save ? "8.88" : "9.99");
        Tick();
        bool asked = false;
        host.WhenModal("AskChangesForm", [&](toolkit::Form& form) {
            asked = true;
            EXPECT_EQ(form.Caption(), "CALCULATION CHANGED");
            host.Click(save ? *AskChangesForm().SaveButton : *AskChangesForm().DiscardButton);
        });
        UseFirstPlan();
        EXPECT_TRUE(asked) << save;
        EXPECT_EQ(FileBytes(Current()).find("8.88") != std::string::npos, save) << save;
        EXPECT_EQ(Field(core::bd1),
                  conductor::InputsOf(conductor::PlanChain(Expected95()).plans.front())[0].bore);
        Tick();
    }
}

// A planner that holds each search until the test lets it end or the dialog stops it, and then
// answers all the same, as a search that saw the stop too late would.
class HeldPlanner {
  public:
    // The returned function runs on the dialog's planning thread and keeps a pointer to this
    // object, so the object must outlive the dialog. Searches are numbered from 1 in the order
    // they begin; the test's thread uses these numbers to wait for a search, release it or ask how
    // it ended.
    ui::Planner Planner() {
        return [this](const conductor::PlanRequest& request, conductor::PlanWatch& watch) {
            std::unique_lock lock(mutex_);
            watches_.push_back(&watch);
            const std::size_t search = watches_.size();
            changed_.notify_all();
            while (released_ < search && !watch.stop) {
                // The dialog stops a search by setting a flag in the watch and does not signal
                // this condition. Waking each millisecond to look at the flag is what ends the
                // wait; an untimed wait could sleep on after a stop.
                changed_.wait_for(lock, std::chrono::milliseconds(1));
            }
            // The stop flag is noted before the answer is made, while the lock is held, and the
            // waiting test is then woken. A search counts as ended from here on, even though its
            // answer is still to come.
            stoppedAtEnd_.push_back(watch.stop);
            changed_.notify_all();
            // With no answer function the result has no plans, and its reason carries the number
            // of the search, so a test can tell whose answer is shown. The lock is still held
            // here, so an answer function must not call back into this object.
            return answer ? answer(request)
                          : conductor::PlanResult{{}, "answer " + std::to_string(search)};
        };
    }
    // The watch of a search once it has begun; valid while it runs.
    conductor::PlanWatch& Begun(std::size_t search) {
        // Blocks the test until the search with this number has started on its thread. There is no
        // time limit, so asking for a search that nobody starts would hang the test.
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return watches_.size() >= search; });
        return *watches_[search - 1];
    }
    void Release(std::size_t search) {
        const std::lock_guard lock(mutex_);
        // The number only grows, and a release counts for earlier searches too: Release(2) would
        // let search 1 end as well. No signal is needed, because the held searches look again
        // within a millisecond.
        released_ = std::max(released_, search);
    }
    // Waits until the search has answered; whether it had been stopped by then.
    bool StoppedAtEnd(std::size_t search) {
        // The entries are in the order in which searches end, so the number fits only if they end
        // in the order they began. The tests see to that: the second search is still held when the
        // first is stopped.
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stoppedAtEnd_.size() >= search; });
        return stoppedAtEnd_[search - 1];
    }
    // Gives the count at once, without waiting. A test can therefore tell whether something else,
    // such as closing the dialog, has already waited for the search.
    std::size_t Ended() {
        const std::lock_guard lock(mutex_);
        return stoppedAtEnd_.size();
    }

    // Makes the answer once a search may end; left empty, the numbered reason is given. It is read
    // on the planning thread, so a test sets it before it starts planning.
    std::function<conductor::PlanResult(const conductor::PlanRequest&)> answer;

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    // One entry for each search begun. An address stays here after its search has ended, when it
    // may no longer be used.
    std::vector<conductor::PlanWatch*> watches_;
    std::vector<bool> stoppedAtEnd_;
    // Searches numbered up to this one may end by themselves; 0 holds them all until the dialog
    // stops them.
    std::size_t released_ = 0;
};

// Makes its own dialog instead of clicking Plan…, because the planner is handed over in the
// constructor. A search then lasts as long as the test wants, so the states during planning can be
// looked at without racing the thread.
class HeldPlanningTest : public PlannerDialogTest {
  protected:
    // The dialog over the checks window, planning with the held planner while it is shown.
    void WithHeldDialog(const std::function<void(ui::TPlannerDialog&)>& scene) {
        // The dialog lives in this function, so it can still be looked at after it has closed. It
        // opens on default settings, not on those of the checks window.
        ui::TPlannerDialog dialog(program->Context(), conductor::Settings{}, held.Planner());
        bool shown = false;
        host.WhenModal("PlannerDialog", [&](toolkit::Form&) {
            shown = true;
            scene(dialog);
        });
        dialog.ShowModal();
        EXPECT_TRUE(shown);
        EXPECT_FALSE(dialog.Visible());
        // The scenes given to this helper end by Cancel or by closing the window, so no plan may
        // have been chosen afterwards.
        EXPECT_FALSE(dialog.Chosen());
    }
    // Starts the search and returns while it is still held. Waiting for the planner at this point
    // would block, as nothing has released the search yet.
    void StartPlanning(ui::TPlannerDialog& dialog) {
        Fill95(dialog);
        dialog.PlanButton->Click();
    }

    // A member of the fixture, so it outlives the dialog made in WithHeldDialog, whose planner
    // points to it.
    HeldPlanner held;
};

TEST_F(HeldPlanningTest, WhileThePlannerSearchesTheWindowsGoOnAndALineSaysHowFarItHasCome) {
    held.answer = [](const conductor::PlanRequest& request) {
        return conductor::PlanChain(request);
    };
    WithHeldDialog([&](ui::TPlannerDialog& dialog) {
        StartPlanning(dialog);
        EXPECT_TRUE(dialog.Planning());
        EXPECT_EQ(dialog.ProgressLabel->Caption(), "Planning… 0 %");
        EXPECT_FALSE(dialog.UseButton->Enabled());
        // Progress is kept in thousandths and shown in whole per cent, cut and not rounded: 427
        // reads 42 %. The reference from Begun is good here because the search is held and its
        // watch still exists.
        held.Begun(1).permille = 427;
        host.Advance(kPollMilliseconds);
        EXPECT_EQ(dialog.ProgressLabel->Caption(), "Planning… 42 %");
        // The calculation window's timer runs on while the planner searches.
        for (const auto& [field, text] :
             {std::pair{core::bd1, "10"}, {core::wd1, "2.5"}, {core::n1, "12"}}) {
            Compact1().CalculationFields()[field]->SetText(text);
        }
        Tick();
        // Twelve wires of 2.5 mm in a bore of 10 mm give 12 × 6.25 / 100 = 0.750. That this
        // appears after a tick shows the calculation going on while the modal dialog is open and
        // the search runs.
        EXPECT_EQ(Field(core::cr1), " 0.750");
        EXPECT_TRUE(dialog.Planning());
        EXPECT_FALSE(dialog.UseButton->Enabled());
        held.Release(1);
        FinishPlanning(dialog);
        EXPECT_EQ(dialog.ProgressLabel->Caption(), "");
        EXPECT_FALSE(dialog.PlanGrid->Rows().empty());
        EXPECT_TRUE(dialog.UseButton->Enabled());
        dialog.CancelButton->Click();
    });
}

// Runs the test once for each way of cancelling: the parameter is true for Esc and false for the
// Cancel button.
class StopKeyTest : public HeldPlanningTest, public testing::WithParamInterface<bool> {};

TEST_P(StopKeyTest, CancelOrEscStopsAPlanningFirstAndItsAnswerIsNotShown) {
    const bool byEscape = GetParam();
    WithHeldDialog([&](ui::TPlannerDialog& dialog) {
        const auto cancel = [&] {
            if (byEscape) {
                host.PressKey(dialog, keys::Escape);
            } else {
                dialog.CancelButton->Click();
            }
        };
        StartPlanning(dialog);
        // Waiting until the search has begun makes sure that the press meets a running one, and
        // that search 1 exists for the check of how it ended.
        held.Begun(1);
        cancel();
        EXPECT_TRUE(dialog.Modal()) << "the first press keeps the dialog open";
        EXPECT_FALSE(dialog.Planning());
        EXPECT_EQ(dialog.ProgressLabel->Caption(), "Planning stopped.");
        // This waits until the stopped search has really ended. The step of the clock after it
        // then gives the dialog the chance to show that late answer, which it must drop.
        EXPECT_TRUE(held.StoppedAtEnd(1));
        host.Advance(kPollMilliseconds);
        EXPECT_EQ(dialog.ReasonLabel->Caption(), "") << "the stopped answer is dropped";
        EXPECT_TRUE(dialog.PlanGrid->Rows().empty());
        EXPECT_FALSE(dialog.UseButton->Enabled());
        cancel();
        EXPECT_FALSE(dialog.Modal()) << "with nothing running it closes";
    });
}

// Names the two runs Cancel and Esc in the test report, where they would otherwise be numbered.
INSTANTIATE_TEST_SUITE_P(Keys, StopKeyTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Esc" : "Cancel"; });

// Clicks Plan again while the first search is still held. The first must end as stopped, and its
// reason "answer 1" must not appear even after the dialog has looked at its planner; the second is
// then released and its answer shown.
TEST_F(HeldPlanningTest, ANewPlanStopsTheLastAndShowsOnlyTheNewAnswer) {
    WithHeldDialog([&](ui::TPlannerDialog& dialog) {
        StartPlanning(dialog);
        held.Begun(1);
        dialog.PlanButton->Click();
        held.Begun(2);
        EXPECT_TRUE(held.StoppedAtEnd(1));
        host.Advance(kPollMilliseconds);
        EXPECT_TRUE(dialog.Planning());
        EXPECT_EQ(dialog.ReasonLabel->Caption(), "");
        held.Release(2);
        FinishPlanning(dialog);
        EXPECT_FALSE(held.StoppedAtEnd(2));
        EXPECT_EQ(dialog.ReasonLabel->Caption(), "No plan: answer 2");
        dialog.CancelButton->Click();
    });
}

// Closes the window itself instead of pressing Cancel, with a search still running. One request
// must be enough here, while Cancel takes a second press. Ended does not wait, so the count of 1
// proves that the close did.
TEST_F(HeldPlanningTest, ClosingTheDialogStopsThePlanningAndWaitsForIt) {
    WithHeldDialog([&](ui::TPlannerDialog& dialog) {
        StartPlanning(dialog);
        held.Begun(1);
        host.RequestClose(dialog);
        EXPECT_EQ(held.Ended(), 1U) << "the close waited for the search";
    });
    EXPECT_TRUE(held.StoppedAtEnd(1));
}

TEST_F(PlannerDialogTest, ChoiceListsAreNamedByTheirLabels) {
    WithDialog([&](ui::TPlannerDialog& dialog) {
        // Run twice, because choosing another standard changes the label of the nominal size from
        // mm² to AWG or kcmil. A list that had copied its label's text on opening would keep the
        // old name and fail the second run.
        const auto expectNamed = [&] {
            for (const auto& [list, label] : {std::pair{dialog.StandardList, dialog.StandardLabel},
                                              {dialog.MaterialList, dialog.MaterialLabel},
                                              {dialog.NominalList, dialog.NominalLabel},
                                              {dialog.WireList, dialog.WireLabel},
                                              {dialog.WireSizesList, dialog.WireSizesLabel},
                                              {dialog.BoreList, dialog.BoreLabel}}) {
                EXPECT_EQ(list->AccessibleName(), label->AccessibleName()) << list->Name();
            }
        };
        expectNamed();
        EXPECT_EQ(dialog.NominalLabel->AccessibleName(), "Nominal size (mm²)");
        Choose(*dialog.StandardList, "ASTM B496");
        EXPECT_EQ(dialog.NominalLabel->AccessibleName(), "Nominal size (AWG or kcmil)");
        expectNamed();
        dialog.CancelButton->Click();
    });
}

// The dialog stands centred over the checks window and wholly on the screen.
TEST_F(PlannerDialogTest, OpensCentredOverTheChecksWindowAndOnTheScreen) {
    host.SetScreenSize({1280, 1024});
    struct Case {
        int left, top;
    };
    // The first place leaves room around the checks window; the other two put it near the lower
    // right corner and beyond the upper left one, where plain centring can carry the dialog off
    // the screen.
    for (const Case& c : {Case{100, 80}, Case{900, 700}, Case{-400, -300}}) {
        SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top));
        host.MoveWindow(*checks, c.left, c.top);
        WithDialog([&](ui::TPlannerDialog& dialog) {
            const int left = checks->Left() + (checks->Width() - dialog.Width()) / 2;
            const int top = checks->Top() + (checks->Height() - dialog.Height()) / 2;
            // The expected place is the centred one, held between 0 and the last place where the
            // dialog still fits. std::clamp needs its lower bound not above its upper one, so the
            // dialog must be no larger than the screen.
            EXPECT_EQ(dialog.Left(), std::clamp(left, 0, 1280 - dialog.Width()));
            EXPECT_EQ(dialog.Top(), std::clamp(top, 0, 1024 - dialog.Height()));
            dialog.CancelButton->Click();
        });
    }
}

// What Use keeps and starts afresh, whichever way the save question before it is answered.
struct UseCase {
    // Also the name of the run in the test report, so it may hold letters and digits only.
    const char* name;
    bool named;  // the calculation before the plan has a file of its own
    bool save;   // the answer to the save question
};
// GoogleTest finds this by the type of its argument and prints the case's name when a run fails,
// instead of its bytes.
void PrintTo(const UseCase& c, std::ostream* out) {
    *out << c.name;
}

// Runs one story for the four mixes of a named or unnamed calculation and a saved or discarded
// change. Its helpers read the settings file that lies beside a calculation and prepare the answer
// to the save question.
class PlannerUseTest : public PlannerDialogTest, public testing::WithParamInterface<UseCase> {
  protected:
    static os::ConductorSettingsDocument SettingsBeside(const std::string& file) {
        return os::ReadConductorSettings(os::ConductorSettingsPath(file)).document;
    }
    // Only registers the answer; the question comes later, from Use. It has to be called before
    // UseFirstPlan.
    void Answer(bool save) {
        host.WhenModal("AskChangesForm", [this, save](toolkit::Form&) {
            host.Click(save ? *AskChangesForm().SaveButton : *AskChangesForm().DiscardButton);
        });
    }
};

// Follows two sets of settings through Use. The old design's must stay in its own file whatever is
// answered, while the plan's live in the window until the plan is saved, and then go to the
// working file.
TEST_P(PlannerUseTest, TheSavedCalculationKeepsItsSettingsAndThePlanStartsWithItsOwn) {
    const UseCase& c = GetParam();
    // The design before the plan: 95 mm² copper with its description and sheet number.
    Type95Chain();
    Choose(*checks->NominalList, "95");
    host.TypeInto(*checks->DescriptionEdit, "Old design");
    host.TypeInto(*checks->CalcNoEdit, "C-7");
    // The file that holds the old design: the working file, or Cable.CRC once Save As has named
    // the calculation. The checks at the end depend on which of the two it is.
    std::string own = Current();
    if (c.named) {
        own = DataFolder() + "Cable.CRC";
        host.WhenModal("SaveAsForm", [this](toolkit::Form&) {
            SaveAsForm().TitleEdit->SetText("Cable");
            host.Click(*SaveAsForm().SaveButton);
        });
        host.Click(*AdjForm().SaveAsButton);
    } else {
        host.Click(*AdjForm().SaveButton);
    }
    ASSERT_TRUE(std::filesystem::exists(own));
    // The same bore written with another digit: the text differs, so the calculation counts as
    // changed, while the design stays as it was. The longer text also shows later whether the file
    // was written again.
    Compact1().CalculationFields()[core::bd1]->SetText("7.250");  // changed, unsaved
    Tick();
    // The bytes of the working file's settings before the plan. They are compared after Use and
    // again after a field is typed into, since neither may write them before the plan is saved.
    const std::string workingSettings = FileBytes(os::ConductorSettingsPath(Current()));

    Answer(c.save);
    UseFirstPlan(true);

    EXPECT_EQ(FileBytes(own).find("7.250") != std::string::npos, c.save);
    const os::ConductorSettingsDocument kept = SettingsBeside(own);
    EXPECT_EQ(kept.settings.material, conductor::Material::Copper);
    EXPECT_EQ(kept.settings.nominal, "95");
    EXPECT_EQ(kept.settings.description, "Old design");
    EXPECT_EQ(kept.sheet.calc_no, "C-7");
    EXPECT_EQ(FileBytes(os::ConductorSettingsPath(Current())), workingSettings)
        << "the working file's settings wait for the plan to be saved";
    EXPECT_EQ(checks->MaterialList->ChosenText(), "aluminium");
    EXPECT_EQ(checks->NominalList->ChosenText(), "240");
    // The description is made from the request: size, material, standard, layers and margin. The
    // margin of 2 % was not typed; it is the dialog's opening value.
    EXPECT_EQ(checks->DescriptionEdit->Text(),
              "Planned: 240 mm² aluminium, IEC 60228 class 2, 1+6+12+18, margin 2 %");
    for (const toolkit::Edit* sheet :
         {checks->CalcNoEdit, checks->RevisionEdit, checks->PreparedEdit, checks->CheckedEdit}) {
        EXPECT_EQ(sheet->Text(), "") << sheet->Name();
    }
    EXPECT_EQ(checks->VerdictLabel->Caption().find("FAIL"), std::string::npos)
        << checks->VerdictLabel->Caption();
    // Typing into the sheet's number after Use changes the settings in memory. The working file's
    // settings must still be the old ones, or an unsaved plan would mix its settings with the
    // saved calculation.
    host.TypeInto(*checks->CalcNoEdit, "P-1");
    EXPECT_EQ(FileBytes(os::ConductorSettingsPath(Current())), workingSettings);

    // Saved, the planned calculation takes its settings to its file.
    Tick();
    // The plan has no name, even if the calculation before it had one, so Save writes to the
    // working file and not to Cable.CRC.
    host.Click(*AdjForm().SaveButton);
    const std::string planned = FileBytes(Current());
    EXPECT_NE(planned.find(Field(core::bd1)), std::string::npos);
    const os::ConductorSettingsDocument plan = SettingsBeside(Current());
    EXPECT_EQ(plan.settings.material, conductor::Material::Aluminium);
    EXPECT_EQ(plan.settings.nominal, "240");
    EXPECT_EQ(plan.settings.description, checks->DescriptionEdit->Text());
    EXPECT_EQ(plan.sheet.calc_no, "P-1");
    // A named design keeps its copper in its own file. Without a name the old design lay in the
    // working file, which the saved plan has just replaced, so aluminium is right there.
    EXPECT_EQ(SettingsBeside(own).settings.material,
              c.named ? conductor::Material::Copper : conductor::Material::Aluminium);
}

INSTANTIATE_TEST_SUITE_P(Answers, PlannerUseTest,
                         testing::Values(UseCase{"WorkingSaved", false, true},
                                         UseCase{"WorkingDiscarded", false, false},
                                         UseCase{"NamedSaved", true, true},
                                         UseCase{"NamedDiscarded", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two plans in a row: the question saves the first with its own settings.
TEST_F(PlannerDialogTest, ASecondPlanSavesTheFirstWithTheFirstsSettings) {
    UseFirstPlan();
    Tick();
    const std::string firstBore = Field(core::bd1);
    bool asked = false;
    host.WhenModal("AskChangesForm", [&](toolkit::Form&) {
        asked = true;
        host.Click(*AskChangesForm().SaveButton);
    });
    UseFirstPlan(true);
    EXPECT_TRUE(asked);
    EXPECT_NE(FileBytes(Current()).find(firstBore), std::string::npos);
    const os::ConductorSettingsDocument saved =
        os::ReadConductorSettings(os::ConductorSettingsPath(Current())).document;
    EXPECT_EQ(saved.settings.material, conductor::Material::Copper);
    EXPECT_EQ(saved.settings.nominal, "95");
    EXPECT_EQ(checks->NominalList->ChosenText(), "240");
}

// Every control that takes the focus has an access key of its own: a button's, or its label's
// that focuses it; no two share a letter, and no name carries a mark.
TEST_F(PlannerDialogTest, EveryControlHasAnAccessKeyOfItsOwn) {
    WithDialog([&](ui::TPlannerDialog& dialog) {
        // Maps each marked letter to the control it leads to. For a label that is the field it
        // focuses, so a field and its label count as one.
        std::map<int, toolkit::Control*> keyed;
        for (const auto& component : dialog.Components()) {
            auto* control = dynamic_cast<toolkit::Control*>(component.get());
            if (!control) {
                continue;
            }
            EXPECT_EQ(control->AccessibleName().find('&'), std::string::npos) << control->Name();
            auto* label = dynamic_cast<toolkit::Label*>(control);
            toolkit::Control* reached = label ? label->FocusControl() : control;
            const int letter = toolkit::MarkedLetter(control->Text());
            // Leaves out controls without a marked letter and labels that focus nothing. Other
            // controls are left out as well, because their text is what they contain and not a
            // caption, so a mark in it would be no access key.
            if (!reached || letter == 0 || (!label && !dynamic_cast<toolkit::Button*>(control))) {
                continue;
            }
            // emplace adds nothing when the letter is already taken and says so in the second
            // member, which is how two controls with the same letter are found.
            EXPECT_TRUE(keyed.emplace(letter, reached).second)
                << static_cast<char>(letter) << " twice: " << control->Name();
        }
        // A second pass over the components, because a field's label may come after the field: the
        // map has to be complete before a control can be said to lack a key.
        for (const auto& component : dialog.Components()) {
            auto* control = dynamic_cast<toolkit::Control*>(component.get());
            if (control && control->CanFocus()) {
                EXPECT_TRUE(
                    std::any_of(keyed.begin(), keyed.end(),
                                [control](const auto& key) { return key.second == control; }))
                    << control->Name() << " has no access key";
            }
        }
        // Alt and a label's letter focus its field; a disabled field keeps the focus where it is.
        for (const auto& [letter, control] : keyed) {
            // Buttons are passed over because Alt and their letter would press them, and Cancel
            // would end the scene in the middle of the loop.
            if (dynamic_cast<toolkit::Button*>(control) || !control->Enabled()) {
                continue;
            }
            host.PressKey(dialog, letter, toolkit::ShiftState{.alt = true});
            EXPECT_EQ(dialog.ActiveControl(), control) << static_cast<char>(letter);
        }
        dialog.CancelButton->Click();
    });
}

// Choosing the annex shows the band of the size chosen in the target field, which it keeps
// from typing, and plans to it; "typed" gives the typed target back.
TEST_F(PlannerDialogTest, TheAnnexChosenAsTheTargetShowsTheBandOfTheSizeAndPlansToIt) {
    WithDialog([&](ui::TPlannerDialog& dialog) {
        Fill95(dialog);
        // Typed before the annex is chosen, to see that the dialog remembers it: the field shows
        // the annex's band in between, and "typed" must bring 11.8 back.
        dialog.TargetEdit->SetText("11.8");
        EXPECT_EQ(dialog.TargetList->ChosenText(), "typed");
        Choose(*dialog.TargetList, "IEC 60228 Annex C");
        EXPECT_EQ(dialog.TargetEdit->Text(), "11.0–12.0");
        EXPECT_FALSE(dialog.TargetEdit->Enabled());
        Choose(*dialog.NominalList, "1000");
        // A size for which the annex holds no diameter still leaves the annex chosen. Plan is then
        // answered with a reason, and going back to 95 brings the band back.
        EXPECT_EQ(dialog.TargetEdit->Text(), "none held");
        dialog.PlanButton->Click();
        FinishPlanning(dialog);
        EXPECT_EQ(dialog.ReasonLabel->Caption(),
                  "No plan: IEC 60228 Annex C holds no diameter for 1000 mm²");
        Choose(*dialog.NominalList, "95");
        EXPECT_EQ(dialog.TargetEdit->Text(), "11.0–12.0");
        dialog.PlanButton->Click();
        FinishPlanning(dialog);
        ASSERT_TRUE(dialog.LastRequest());
        // The request carries the choice of the annex as a flag and leaves the typed target empty,
        // so the band shown in the disabled field is not taken for a typed one.
        EXPECT_TRUE(dialog.LastRequest()->target_annex_c);
        EXPECT_FALSE(dialog.LastRequest()->target_diameter);
        ASSERT_FALSE(dialog.PlanGrid->Rows().empty()) << dialog.ReasonLabel->Caption();
        Choose(*dialog.TargetList, "typed");
        EXPECT_EQ(dialog.TargetEdit->Text(), "11.8");
        EXPECT_TRUE(dialog.TargetEdit->Enabled());
        Choose(*dialog.TargetList, "IEC 60228 Annex C");
        dialog.UseButton->Click();
    });
    // The calculation keeps the annex as its request's target, and the dialog opens with it.
    WithDialog([&](ui::TPlannerDialog& dialog) {
        EXPECT_EQ(dialog.TargetList->ChosenText(), "IEC 60228 Annex C");
        EXPECT_EQ(dialog.TargetEdit->Text(), "11.0–12.0");
        dialog.CancelButton->Click();
    });
}

// Compares twelve fields as one list, so that a failure prints all the texts side by side. The
// expected texts must keep the order used here, from the margin to the bore.
void ExpectShown(const ui::TPlannerDialog& dialog, const std::vector<std::string>& texts) {
    const std::vector<std::string> shown = {
        dialog.MarginEdit->Text(),     dialog.LayersEdit->Text(),
        dialog.FillEdit->Text(),       dialog.FillLastEdit->Text(),
        dialog.TargetEdit->Text(),     dialog.CoverageEdit->Text(),
        dialog.ReductionEdit->Text(),  dialog.WireList->ChosenText(),
        dialog.WireEdit->Text(),       dialog.WireSizesList->ChosenText(),
        dialog.BoreList->ChosenText(), dialog.BoreEdit->Text()};
    EXPECT_EQ(shown, texts);
}

// Plan with the fields' request, and leave without using a plan: the checks keep it for the
// next opening while the calculation has none of its own.
TEST_F(PlannerDialogTest, OpensWithTheLastRequestPlannedWhenTheCalculationKeepsNone) {
    WithDialog([&](ui::TPlannerDialog& dialog) {
        const conductor::PlanOptions defaults;
        EXPECT_EQ(dialog.FillEdit->Text(), report::ShortestBandText(defaults.fill));
        EXPECT_EQ(dialog.TargetEdit->Text(), "") << "no target in the checks";
        EXPECT_EQ(dialog.CoverageEdit->Text(), "90–100");
        EXPECT_EQ(dialog.ReductionEdit->Text(), "1–12");
        EXPECT_EQ(dialog.WireSizesList->ChosenText(), "any wire sizes");
        Fill95(dialog);
        // The next opening writes the request anew instead of repeating what was typed: "11.6-12"
        // returns as "11.6–12.0", with a dash and equal decimals, and the wires "2.60, 2.50"
        // return as "2.6 2.5".
        dialog.TargetEdit->SetText("11.6-12");
        dialog.CoverageEdit->SetText("90-99");
        dialog.WireSizesList->ChosenByUser(1);
        dialog.PlanButton->Click();
        FinishPlanning(dialog);
        dialog.CancelButton->Click();
    });
    WithDialog([&](ui::TPlannerDialog& dialog) {
        ExpectShown(dialog, {"2", "1+6+12", dialog.FillEdit->Text(), "0.92", "11.6–12.0", "90–99",
                             "1–12", "one diameter per layer", "2.6 2.5", "at most two wire sizes",
                             "any bore on a step", "0.01"});
        dialog.CancelButton->Click();
    });
}

// Use keeps the request with the calculation: the dialog opens with it again, the settings
// file keeps it once the calculation is saved, and the sheet names it.
TEST_F(PlannerDialogTest, UseKeepsTheRequestThatMadeTheDiesWithTheCalculation) {
    // The fixed wires of 2.6 and 2.5 mm make 96.07 mm², 871 kg/km.
    TypeInto(checks->TargetDiameterEdit, "11.5–11.6");
    TypeInto(checks->TargetMassEdit, "870");
    // Margin, coverage and the limit on wire sizes are set away from their opening values, so that
    // finding them again proves they were kept and not merely filled in by default.
    WithDialog([&](ui::TPlannerDialog& dialog) {
        Fill95(dialog);
        dialog.MarginEdit->SetText("3");
        dialog.CoverageEdit->SetText("90–99");
        dialog.WireSizesList->ChosenByUser(1);
        dialog.PlanButton->Click();
        FinishPlanning(dialog);
        ASSERT_FALSE(dialog.PlanGrid->Rows().empty()) << dialog.ReasonLabel->Caption();
        dialog.UseButton->Click();
    });
    EXPECT_EQ(checks->TargetDiameterEdit->Text(), "11.5–11.6") << "the checks keep their target";
    EXPECT_EQ(checks->TargetMassEdit->Text(), "870");
    WithDialog([&](ui::TPlannerDialog& dialog) {
        EXPECT_EQ(dialog.MarginEdit->Text(), "3");
        EXPECT_EQ(dialog.CoverageEdit->Text(), "90–99");
        EXPECT_EQ(dialog.WireSizesList->ChosenText(), "at most two wire sizes");
        dialog.CancelButton->Click();
    });
    Tick();
    host.Click(*AdjForm().SaveButton);
    const os::ConductorSettingsReading saved =
        os::ReadConductorSettings(os::ConductorSettingsPath(Current()));
    // The request is optional in the settings and is read through the pointer-like operator below,
    // so its absence has to end the test here; the file's text is printed to show what was saved.
    ASSERT_TRUE(saved.document.settings.plan) << FileBytes(os::ConductorSettingsPath(Current()));
    const conductor::PlanOptions& plan = *saved.document.settings.plan;
    EXPECT_EQ(plan.margin_percent, 3);
    EXPECT_EQ(plan.coverage_percent, (conductor::Band{90, 99}));
    EXPECT_EQ(plan.wire_sizes, conductor::WireSizes::AtMostTwo);
    EXPECT_EQ(plan.layers, (std::vector<int>{1, 6, 12}));
    EXPECT_EQ(plan.wire_list_mm, (std::vector<double>{2.6, 2.5}));
}

// The calculation's own request comes before the last one planned, and the checks' target
// diameter before the request's.
TEST_F(PlannerDialogTest, OpensWithTheCalculationsRequestAndTheChecksTarget) {
    WithDialog([&](ui::TPlannerDialog& dialog) {
        Fill95(dialog);
        dialog.CoverageEdit->SetText("90–99");
        dialog.PlanButton->Click();
        FinishPlanning(dialog);
        ASSERT_FALSE(dialog.PlanGrid->Rows().empty()) << dialog.ReasonLabel->Caption();
        dialog.UseButton->Click();
    });
    WithDialog([&](ui::TPlannerDialog& dialog) {
        dialog.CoverageEdit->SetText("91–98");
        dialog.PlanButton->Click();
        FinishPlanning(dialog);
        dialog.CancelButton->Click();
    });
    WithDialog([&](ui::TPlannerDialog& dialog) {
        EXPECT_EQ(dialog.CoverageEdit->Text(), "90–99") << "the calculation's own request";
        EXPECT_EQ(dialog.TargetEdit->Text(), "");
        dialog.CancelButton->Click();
    });
    // A target typed into the checks window replaces just the target of the kept request: the
    // coverage beside it still comes from the calculation.
    TypeInto(checks->TargetDiameterEdit, "11.8");
    WithDialog([&](ui::TPlannerDialog& dialog) {
        EXPECT_EQ(dialog.TargetEdit->Text(), "11.8");
        EXPECT_EQ(dialog.CoverageEdit->Text(), "90–99");
        dialog.CancelButton->Click();
    });
}

}  // namespace
