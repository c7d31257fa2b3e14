// The planner's dialog on the headless host: opened by Plan… in the conductor checks window
// with the checks' settings, it shows the planner's plans or its reason, and Use replaces the
// calculation as Open does.

#include "ui/planner_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/calculation_fields.h"
#include "core/conductor/planner.h"
#include "core/title_rules.h"
#include "tests/ui/program_fixture.h"
#include "ui/conductor_checks.h"
#include "ui/cr1.h"

namespace {

namespace conductor = core::conductor;
namespace keys = toolkit::keys;
using testing_support::FileBytes;
using testing_support::ProgramTest;

// A diameter as the window's text holds it ("2.6"), to three decimals ("2.600").
std::string ThreeDecimals(const std::string& text) {
    std::array<char, 32> digits{};
    std::snprintf(digits.data(), digits.size(), "%.3f", std::stod(text));
    return digits.data();
}

class PlannerDialogTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SettleStart();
        Tick();
        host.PressKey(Compact1(), keys::F3);
        checks = program->ConductorChecks();
    }
    // Opens the dialog with Plan… and lets the scene act on it while it is shown.
    void WithDialog(const std::function<void(ui::TPlannerDialog&)>& scene) {
        bool shown = false;
        host.WhenModal("PlannerDialog", [&](toolkit::Form& form) {
            shown = true;
            scene(dynamic_cast<ui::TPlannerDialog&>(form));
        });
        // A click as the mouse gives it: the button's size is the host's layout's.
        host.Click(*checks->PlanButton);
        EXPECT_TRUE(shown);
    }
    // 95 mm² copper of 1+6+12 wires, 2.60 mm at the centre and 2.50 mm outside.
    void Request95(ui::TPlannerDialog& dialog, const std::string& nominal = "95") {
        const auto& sizes = dialog.NominalList->Items();
        dialog.NominalList->ChosenByUser(
            static_cast<int>(std::find(sizes.begin(), sizes.end(), nominal) - sizes.begin()));
        dialog.LayersEdit->SetText("1+6+12");
        dialog.WireList->ChosenByUser(2);
        dialog.WireEdit->SetText("2.60, 2.50");
        dialog.PlanButton->Click();
    }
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
    // Plans 95 mm² and uses the first plan.
    void UseFirstPlan() {
        WithDialog([&](ui::TPlannerDialog& dialog) {
            Request95(dialog);
            ASSERT_FALSE(dialog.PlanGrid->Rows().empty());
            dialog.UseButton->Click();
        });
    }
    std::string Field(int field) { return Compact1().CalculationFields()[field]->Text(); }
    std::string Current() const { return DataFolder() + "Current.DAT"; }

    ui::TConductorChecks* checks = nullptr;
};

TEST_F(PlannerDialogTest, OpensWithTheChecksSettingsAndCancelOrEscClosesOnlyIt) {
    ASSERT_NE(checks, nullptr);
    checks->MaterialList->ChosenByUser(2);
    checks->SetActiveControl(checks->KEdit);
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
            EXPECT_EQ(dialog.FillEdit->Text(), "0.9");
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

TEST_F(PlannerDialogTest, UnderAutoSizeOpensOnTheSizeTheChecksFoundAndOverTheChecksWindow) {
    for (const auto& [field, text] : {std::pair{core::bd1, "7.25"},
                                      {core::wd1, "2.60"},
                                      {core::n1, "7"},
                                      {core::bd2, "11.53"},
                                      {core::wd2, "2.50"},
                                      {core::n2, "12"}}) {
        TypeInto(Compact1().CalculationFields()[field], text);
    }
    Tick();
    ASSERT_EQ(checks->NominalList->ChosenText(), "Auto");
    WithDialog([&](ui::TPlannerDialog& dialog) {
        EXPECT_EQ(dialog.NominalList->ChosenText(), "95");
        EXPECT_EQ(dialog.Left(), checks->Left());
        EXPECT_EQ(dialog.Top(), checks->Top());
        dialog.CancelButton->Click();
    });
}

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
        EXPECT_EQ(sequence.front(), dialog.StandardList);
        EXPECT_EQ(dialog.ActiveControl(), dialog.StandardList) << "the focus starts there";
        dialog.CancelButton->Click();
    });
}

TEST_F(PlannerDialogTest, ShowsThePlannersPlansAndCopiesThemAsTabSeparatedText) {
    const conductor::PlanResult expected = conductor::PlanChain(Expected95());
    ASSERT_FALSE(expected.plans.empty());
    WithDialog([&](ui::TPlannerDialog& dialog) {
        Request95(dialog);
        const auto& rows = dialog.PlanGrid->Rows();
        ASSERT_EQ(rows.size(), expected.plans.size());
        std::string dies;
        for (const conductor::PlannedDie& die : expected.plans.front().dies) {
            // Diameters to three decimals, as every table writes them.
            dies += (dies.empty() ? "" : "  ") + ThreeDecimals(die.bore) + "/" +
                    ThreeDecimals(die.wire) + "×" + std::to_string(die.wires);
        }
        EXPECT_EQ(rows.front().at(1), dies);
        EXPECT_EQ(dialog.ReasonLabel->Caption(), "");
        EXPECT_TRUE(dialog.UseButton->Enabled());
        host.PressKey(dialog, 'C', {.ctrl = true});
        EXPECT_EQ(host.Clipboard(), dialog.PlanGrid->TabSeparated() + "\r\n");
        EXPECT_NE(host.Clipboard().find("\t" + dies + "\t"), std::string::npos);
        dialog.CancelButton->Click();
    });
}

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
        EXPECT_NE(dialog.ReasonLabel->Caption().find("fill"), std::string::npos)
            << dialog.ReasonLabel->Caption();
        dialog.FillEdit->SetText("x");
        dialog.PlanButton->Click();
        EXPECT_EQ(dialog.ReasonLabel->Caption(),
                  "fill of the dies before the last: \"x\" is no number");
        dialog.CancelButton->Click();
    });
}

TEST_F(PlannerDialogTest, UseFillsAnUnchangedCalculationUnnamedAndChanged) {
    const conductor::Plan plan = conductor::PlanChain(Expected95()).plans.front();
    const core::ChainInputs inputs = conductor::InputsOf(plan);
    // No save question: an unanswered one would fail the test.
    UseFirstPlan();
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

}  // namespace
