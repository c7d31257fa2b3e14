// The control panel: its placement at start, the die count and the column layout, Clear All
// and its keys.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/ui/program_fixture.h"

namespace {

using testing_support::ProgramTest;
using testing_support::UnstartedProgramTest;
using toolkit::MouseButton;
namespace keys = toolkit::keys;

using PanelTest = ProgramTest;
using PanelPlacementTest = UnstartedProgramTest;
using PanelCloseTest = UnstartedProgramTest;

// The caption expected at a die count of one; the larger counts in the tables below expect kLong.
constexpr const char* kShort = "CR Calcs. for Quorvanta";
constexpr const char* kLong = "Cable Compacting Ratio Calculations for Quorvanta";

// Names of the calculation window's hidden labels and visible differential fields.
std::set<std::string> HiddenLabels(const ui::TCompact1& window) {
    // The cast gives null for components that are no labels, so only labels are judged. Comparing
    // the whole set catches both a label left hidden and one left showing, whatever the order of
    // the components.
    std::set<std::string> hidden;
    for (const auto& component : window.Components()) {
        const auto* label = dynamic_cast<const toolkit::Label*>(component.get());
        if (label && !label->Visible()) {
            hidden.insert(label->Name());
        }
    }
    return hidden;
}

std::set<std::string> VisibleDifferentials(const ui::TCompact1& window) {
    std::set<std::string> visible;
    for (const toolkit::Edit* field :
         {window.DCR1_2, window.DCR2_3, window.DCR3_4, window.DCR4_5}) {
        if (field->Visible()) {
            visible.insert(field->Name());
        }
    }
    return visible;
}

// The panel is due exactly 100 ms after the start: 99 ms must leave it hidden and one more must
// show it.
TEST_F(PanelTest, StandsAboveTheCalculationWindowAfterItsFirstActivation) {
    EXPECT_FALSE(AdjForm().Visible()) << "only the calculation window shows at first";
    host.Advance(99);
    EXPECT_FALSE(AdjForm().Visible());
    host.Advance(1);
    ASSERT_TRUE(AdjForm().Visible());
    EXPECT_EQ(App().ActiveForm(), &AdjForm());
    EXPECT_EQ(AdjForm().Caption(), "ZE Vizaredeveza V2.0");
    EXPECT_EQ(AdjForm().ClientWidth(), 244);
    EXPECT_EQ(AdjForm().ClientHeight(), 109);
    EXPECT_EQ(AdjForm().Left(), Compact1().Left());
    // Top plus Height is the panel's bottom edge, so two pixels stay free between the two windows.
    EXPECT_EQ(AdjForm().Top() + AdjForm().Height() + 2, Compact1().Top());
    EXPECT_EQ(Compact1().Width(), 250);
    EXPECT_EQ(Compact1().Caption(), kShort);
    EXPECT_TRUE(Values().PanelActivated);
    EXPECT_FALSE(Values().KeepTitle);
}

// 6.1 and 6.3 stand on either side of 6.2, so a comparison by "at least" or "at most" would fail
// here; only an exact match gives ten pixels.
TEST_F(PanelPlacementTest, TheGapIsTenPixelsOnlyForVersionSixPointTwo) {
    for (const auto& [version, gap] : std::vector<std::pair<std::string, int>>{
             {"6.2", 10}, {"6.3", 2}, {"10.0", 2}, {"6.1", 2}}) {
        SCOPED_TRACE(version);
        // The version has to be in place before Start, as the panel is placed during the 100 ms
        // that follow. Each pass starts the program again for its own version.
        system.version = version;
        Start();
        host.Advance(100);
        EXPECT_EQ(Compact1().Top() - (AdjForm().Top() + AdjForm().Height()), gap);
    }
}

// Two delays follow each other: 100 ms to the panel's first activation, then 250 ms for the timer,
// so the restored count shows 350 ms after the start. Until then the layout of one die stands
// although DieCount already holds 3.
TEST_F(PanelTest, TheRestoredDieCountIsAppliedTwoHundredFiftyMillisecondsLater) {
    Values().DieCount = 3;  // as the restore at start leaves it
    host.Advance(100);
    EXPECT_TRUE(AdjForm().RadioButton1->Checked());
    EXPECT_EQ(Compact1().Width(), 250);
    EXPECT_EQ(Compact1().Caption(), kShort);
    host.Advance(249);
    EXPECT_EQ(Compact1().Width(), 250);
    host.Advance(1);
    EXPECT_TRUE(AdjForm().RadioButton3->Checked());
    EXPECT_FALSE(AdjForm().RadioButton1->Checked());
    EXPECT_EQ(Compact1().Width(), 650);
    EXPECT_EQ(Compact1().Caption(), kLong);
    EXPECT_EQ(VisibleDifferentials(Compact1()), (std::set<std::string>{"DCR1_2", "DCR2_3"}));
    EXPECT_FALSE(Compact1().dcr34a->Visible());
    host.Advance(1000);
    EXPECT_FALSE(AdjForm().Timer1->Enabled()) << "the timer runs once";
}

// Die counts as the user chooses them: a click on the radio button.
class DieCountTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SettleStart();
    }
    // The count is one-based and the list zero-based: 3 gives index 2, RadioButton3. The index is
    // not checked, so count must lie between 1 and 5.
    toolkit::RadioButton* RadioFor(int count) {
        ui::TAdjForm& panel = AdjForm();
        return std::vector<toolkit::RadioButton*>{panel.RadioButton1, panel.RadioButton2,
                                                  panel.RadioButton3, panel.RadioButton4,
                                                  panel.RadioButton5}[count - 1];
    }
    // Goes through a real click and leaves Values().DieCount alone, so a test that reads the new
    // count afterwards proves that the button's handler stored it.
    void Choose(int count) { host.Click(*RadioFor(count)); }
};

struct CountLayout {
    int count;
    int width;
    const char* caption;
    // The complete set of hidden labels, not just those that differ from another count; a label
    // missing here is expected to be visible.
    std::set<std::string> hiddenLabels;
    // A count of n expects n - 1 names: none for one die, four for five.
    std::set<std::string> differentials;
};

// Each further die adds 200 pixels, from 250 up to 850, but five dies take 1023 and not 1050.
// Counts one to four hide ten labels each and no label appears in two rows, so a change of count
// has to show the earlier ten again as well as hide its own.
const CountLayout kCountLayouts[] = {
    {1,
     250,
     kShort,
     {"Label10", "Label11", "Label12", "Label13", "Label14", "Label37", "Label38", "Label40",
      "dcr12b", "dcr12a"},
     {}},
    {2,
     450,
     kLong,
     {"Label18", "Label19", "Label20", "Label21", "Label22", "Label41", "Label42", "Label44",
      "dcr23b", "dcr23a"},
     {"DCR1_2"}},
    {3,
     650,
     kLong,
     {"Label26", "Label27", "Label28", "Label29", "Label30", "Label45", "Label46", "Label48",
      "dcr34b", "dcr34a"},
     {"DCR1_2", "DCR2_3"}},
    {4,
     850,
     kLong,
     {"Label50", "Label51", "Label52", "Label53", "Label54", "Label57", "Label58", "Label60",
      "dcr45b", "dcr45a"},
     {"DCR1_2", "DCR2_3", "DCR3_4"}},
    {5, 1023, kLong, {}, {"DCR1_2", "DCR2_3", "DCR3_4", "DCR4_5"}},
};

TEST_F(DieCountTest, EachCountGivesItsWidthCaptionLabelsAndDifferentialFields) {
    // From every count to every other: the result never depends on the layout before.
    for (const CountLayout& before : kCountLayouts) {
        for (const CountLayout& c : kCountLayouts) {
            // A click on the selected button changes nothing, and the two radio button checks
            // below would contradict each other for equal counts. That leaves 20 of the 25 pairs.
            if (c.count == before.count) {
                continue;
            }
            SCOPED_TRACE(std::to_string(before.count) + " -> " + std::to_string(c.count));
            // Sets the starting layout afresh for each pair. When the pass before already ended on
            // this count, the click has no effect and the layout stands as needed.
            Choose(before.count);
            Choose(c.count);
            EXPECT_TRUE(RadioFor(c.count)->Checked());
            EXPECT_FALSE(RadioFor(before.count)->Checked());
            EXPECT_EQ(Values().DieCount, c.count);
            EXPECT_EQ(Compact1().Width(), c.width);
            EXPECT_EQ(Compact1().Caption(), c.caption);
            EXPECT_EQ(HiddenLabels(Compact1()), c.hiddenLabels);
            EXPECT_EQ(VisibleDifferentials(Compact1()), c.differentials);
        }
    }
}

TEST_F(DieCountTest, TheTimerSelectsTheCountsRadioButtonAndItsHandlerRunsAgainNested) {
    // The handler runs first with the earlier radio button selected; selecting its own
    // runs it once more, nested, and that run gives the final layout.
    for (const CountLayout& c : kCountLayouts) {
        SCOPED_TRACE(c.count);
        // Starts from another button, so the timer's handler really has to change the selection:
        // count 1 starts from 2, the others from 1.
        Choose(c.count == 1 ? 2 : 1);
        // Written after Choose, whose click stores its own count here and would overwrite this
        // one. The radio button and the value now disagree, as they do after a restore.
        Values().DieCount = c.count;
        AdjForm().Timer1->SetEnabled(true);
        host.Advance(250);
        EXPECT_TRUE(RadioFor(c.count)->Checked());
        EXPECT_EQ(Compact1().Width(), c.width);
        EXPECT_EQ(HiddenLabels(Compact1()), c.hiddenLabels);
        EXPECT_EQ(VisibleDifferentials(Compact1()), c.differentials);
    }
}

TEST_F(DieCountTest, ClickingTheSelectedCountAgainChangesNothing) {
    Choose(2);
    // This caption and the width of 700 belong to no layout. Had the second click applied the
    // layout again, they would have turned into kLong and 450.
    Compact1().SetCaption("Cable 7");  // as Save As leaves it
    Compact1().SetWidth(700);
    Choose(2);
    EXPECT_EQ(Compact1().Caption(), "Cable 7");
    EXPECT_EQ(Compact1().Width(), 700);
}

TEST_F(DieCountTest, KeepTitleLeavesTheCaptionAlone) {
    Compact1().SetCaption("Cable 7");
    // KeepTitle holds back the caption only; the width still follows the count, here to 850. Once
    // it is cleared, the next choice writes the caption again.
    Values().KeepTitle = true;
    Choose(4);
    EXPECT_EQ(Compact1().Caption(), "Cable 7");
    EXPECT_EQ(Compact1().Width(), 850);
    Values().KeepTitle = false;
    Choose(1);
    EXPECT_EQ(Compact1().Caption(), kShort);
}

TEST_F(DieCountTest, TheTimerAppliesOnlyDieCountsOfOneToFive) {
    // Three lies in the middle on purpose: if the timer limited its value to the range, 0 would
    // select 1 and 6 would select 5, and both would show against the 3 expected below.
    Choose(3);
    for (int outside : {0, 6, -1}) {
        Values().DieCount = outside;
        AdjForm().Timer1->SetEnabled(true);
        host.Advance(250);
        EXPECT_TRUE(AdjForm().RadioButton3->Checked());
        EXPECT_EQ(Compact1().Width(), 650);
        // A count out of range is ignored, not corrected: the value stays as it was written while
        // the window keeps the layout of three dies.
        EXPECT_EQ(Values().DieCount, outside);
    }
    // A valid count after the three refused ones shows that the timer still works once it has
    // ignored a value.
    Values().DieCount = 5;
    AdjForm().Timer1->SetEnabled(true);
    host.Advance(250);
    EXPECT_EQ(Compact1().Width(), 1023);
}

TEST_F(DieCountTest, ClearAllEmptiesEveryFieldAndTheRightButtonOnlyThoseBeyondTheEdge) {
    // Indexed by count - 1. The differential field next to the last chosen die is missing from its
    // set although it is not visible then: at a count of one the right button empties DCR2_3 but
    // leaves the text in DCR1_2.
    const std::vector<std::set<std::string>> beyondEdge = {
        {"bd2", "wd2", "n2",  "cr2", "wa2", "ba2", "bd3",    "wd3",    "n3",
         "cr3", "wa3", "ba3", "bd4", "wd4", "n4",  "cr4",    "wa4",    "ba4",
         "bd5", "wd5", "n5",  "cr5", "wa5", "ba5", "DCR2_3", "DCR3_4", "DCR4_5"},
        {"bd3", "wd3", "n3",  "cr3", "wa3", "ba3", "bd4", "wd4", "n4",     "cr4",
         "wa4", "ba4", "bd5", "wd5", "n5",  "cr5", "wa5", "ba5", "DCR3_4", "DCR4_5"},
        {"bd4", "wd4", "n4", "cr4", "wa4", "ba4", "bd5", "wd5", "n5", "cr5", "wa5", "ba5",
         "DCR4_5"},
        {"bd5", "wd5", "n5", "cr5", "wa5", "ba5"},
        {},
    };
    const auto fillAll = [&] {
        for (toolkit::Edit* field : Compact1().CalculationFields()) {
            field->SetText("x");
        }
    };
    // The plain size has to come first, because the click on SizeSpin stays in effect for the rest
    // of the test. The same sets hold for both passes: enlarging must not change which fields
    // count as beyond the edge.
    for (bool enlarged : {false, true}) {
        if (enlarged) {
            host.Click(*AdjForm().SizeSpin);  // the upper half: enlarge
        }
        for (int count = 1; count <= 5; ++count) {
            SCOPED_TRACE("count " + std::to_string(count) + (enlarged ? ", enlarged" : ""));
            Choose(count);
            fillAll();
            // The right button goes first, while all fields hold "x"; after the left button there
            // would be nothing left to tell the kept fields from the emptied ones.
            host.Click(*AdjForm().ClearButton, MouseButton::Right);
            for (const toolkit::Edit* field : Compact1().CalculationFields()) {
                const bool emptied = beyondEdge[count - 1].count(field->Name()) > 0;
                EXPECT_EQ(field->Text(), emptied ? "" : "x") << field->Name();
            }
            host.Click(*AdjForm().ClearButton);
            for (const toolkit::Edit* field : Compact1().CalculationFields()) {
                EXPECT_EQ(field->Text(), "") << field->Name();
            }
            EXPECT_EQ(Values().DieCount, count) << "Clear All keeps the die count";
        }
    }
}

TEST_F(DieCountTest, ClearAllsRightButtonActsWhereItIsReleased) {
    // With two dies bd3 lies beyond the edge, so it is a field the right button may empty.
    Choose(2);
    Compact1().bd3->SetText("7");
    host.Press(*AdjForm().ClearButton, MouseButton::Right);
    host.ReleaseBackground(AdjForm(), MouseButton::Right);
    EXPECT_EQ(Compact1().bd3->Text(), "7") << "released away from Clear All";
    host.PressBackground(AdjForm(), MouseButton::Right);
    host.Release(*AdjForm().ClearButton, MouseButton::Right);
    EXPECT_EQ(Compact1().bd3->Text(), "") << "pressed elsewhere, released over Clear All";
}

// Alt+A has to work while another control has the focus, so that case focuses RadioButton1. The
// bare letter, Space and Enter are tried with the focus on Clear All itself.
TEST_F(DieCountTest, ClearAllByItsAccessKeyAndFromTheKeyboard) {
    struct Case {
        const char* how;
        int key;
        toolkit::ShiftState shift;
        bool focusClearButton;
    };
    const Case cases[] = {
        {"Alt+A", 'A', {.alt = true}, false},
        {"A on a focused button", 'A', {}, true},
        {"Space", keys::Space, {}, true},
        {"Enter", keys::Enter, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Compact1().bd1->SetText("10");
        // Both branches of the conditional need one common type, and the two pointers are of
        // different classes; casting one to Control* lets the other convert.
        AdjForm().SetActiveControl(c.focusClearButton
                                       ? static_cast<toolkit::Control*>(AdjForm().ClearButton)
                                       : AdjForm().RadioButton1);
        host.PressKey(AdjForm(), c.key, c.shift);
        EXPECT_EQ(Compact1().bd1->Text(), "");
        EXPECT_TRUE(host.Failures().empty()) << "Save As shows nothing here";
    }
}

TEST_F(DieCountTest, TheSizeSpinTakesTheFirstFocusSoALetterAloneIsNoAccessKey) {
    ASSERT_EQ(AdjForm().ActiveControl(), AdjForm().SizeSpin);
    Compact1().bd1->SetText("10");
    // A would show by emptying bd1 and C by ending the program, so the two checks below cover one
    // key each.
    host.PressKey(AdjForm(), 'A');
    host.PressKey(AdjForm(), 'C');
    EXPECT_EQ(Compact1().bd1->Text(), "10");
    EXPECT_FALSE(App().Terminated());

    host.PressKey(AdjForm(), keys::Tab);
    EXPECT_EQ(AdjForm().ActiveControl(), AdjForm().RadioButton1);
    host.PressKey(AdjForm(), keys::Tab, {.shift = true});
    EXPECT_EQ(AdjForm().ActiveControl(), AdjForm().SizeSpin);
}

TEST_F(DieCountTest, UpAndDownOnTheFocusedSizeSpinActAsItsArrows) {
    AdjForm().SetActiveControl(AdjForm().SizeSpin);
    host.PressKey(AdjForm(), keys::Up);
    // 1.25 and 1.0 are exact in binary floating point, so the comparison needs no tolerance.
    EXPECT_EQ(Values().ScaleLevel, 1.25f);
    EXPECT_EQ(AdjForm().ActiveControl(), AdjForm().SizeSpin);
    host.PressKey(AdjForm(), keys::Down);
    EXPECT_EQ(Values().ScaleLevel, 1.0f);
    EXPECT_TRUE(AdjForm().RadioButton1->Checked()) << "the arrows leave the radio buttons";
}

TEST_F(DieCountTest, EscOnThePanelEndsTheProgram) {
    // Shift is held to show that the key does not have to come alone.
    host.PressKey(AdjForm(), keys::Escape, {.shift = true});
    EXPECT_TRUE(App().Terminated());
}

TEST_F(DieCountTest, TheCloseButtonEndsTheProgram) {
    host.Click(*AdjForm().CloseButton);
    EXPECT_TRUE(App().Terminated());
}

TEST_F(PanelCloseTest, ACloseRequestOnThePanelClosesAsItsCloseButton) {
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed" : "unchanged");
        // Closing ends the program, so each pass needs a start of its own.
        Start();
        SettleStart();
        bool asked = false;
        if (changed) {
            TypeInto(Compact1().bd1, "10");
            // The answer must be registered before RequestClose, because the question comes up
            // while that call runs. Discard lets the closing go on without saving.
            host.WhenModal("AskChangesForm", [&](toolkit::Form&) {
                asked = true;
                host.Click(*AskChangesForm().DiscardButton);
            });
        }
        host.RequestClose(AdjForm());
        // Covers both directions: a changed calculation must raise the question and an unchanged
        // one must close without it.
        EXPECT_EQ(asked, changed);
        EXPECT_TRUE(App().Terminated());
    }
}

TEST_F(DieCountTest, FTwoOnEitherWindowOpensTheUserGuide) {
    testing_support::WriteFileBytes(DataFolder() + "ze vizaredeveza v2.0 user guide.pdf", "%PDF");
    const testing_support::FakeSystem::Started guide{DataFolder() + "UGuide.BAT",
                                                     os::ShowState::Minimized};
    host.PressKey(AdjForm(), keys::F2, {.ctrl = true});
    // Press and release are sent apart here to show which of them acts: after the key goes down
    // the count is still the one start from the panel, and only the release adds the second. Ctrl
    // and Shift, held in turn, do not stop the key.
    host.KeyDown(Compact1(), keys::F2);
    EXPECT_EQ(system.started.size(), 1u) << "the guide opens on release";
    host.KeyUp(Compact1(), keys::F2, {.shift = true});
    EXPECT_EQ(system.started, (std::vector{guide, guide}));
    EXPECT_FALSE(App().Terminated());
}

}  // namespace
