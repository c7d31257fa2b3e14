// The calculation window as a user meets it: its layout, typing and the live calculation,
// Tab, the wire-diameter fill and Esc.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/ui/program_fixture.h"

namespace {

using testing_support::ProgramTest;
using toolkit::Edit;
using toolkit::MouseButton;
namespace colours = toolkit::colours;
namespace keys = toolkit::keys;

using CalculationWindowTest = ProgramTest;

// Exercises the calculation window through simulated keys, mouse buttons and a clock that moves
// when the test advances it. Inputs reach the fields either by typing or by SetText; the next tick
// then reads the texts from die 1 rightwards and writes ratios, areas and colours into the result
// fields. Tests therefore set inputs, tick and compare result texts, while Tab, the wire fill and
// Esc act at once without a tick.
TEST_F(CalculationWindowTest, StartsWithItsDesignedWindowAndControls) {
    const ui::TCompact1& window = Compact1();
    EXPECT_EQ(host.ApplicationTitle(), "Compacting Ratio");
    EXPECT_EQ(window.Caption(), "Cable Compacting Ratio Calculations for Quorvanta");
    EXPECT_EQ(window.ClientWidth(), 1019);
    EXPECT_EQ(window.ClientHeight(), 394);
    EXPECT_EQ(window.Left(), 124);
    EXPECT_EQ(window.Top(), 180);
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(App().ActiveForm(), &window);
    EXPECT_EQ(App().MainForm(), &window);

    int labels = 0, fields = 0;
    std::vector<std::string> fieldOrder;
    for (const auto& component : window.Components()) {
        if (component->kind() == toolkit::Kind::Label) {
            ++labels;
        } else if (component->kind() == toolkit::Kind::Edit) {
            ++fields;
            fieldOrder.push_back(component->Name());
        }
    }
    EXPECT_EQ(labels, 70);
    // Five dies with six fields each (bd, wd, n, cr, wa, ba) make 30, and the four DCR fields
    // between neighbouring dies make 34.
    EXPECT_EQ(fields, 34);
    EXPECT_EQ(fieldOrder.front(), "bd1");
    // Creation order is not die by die: bd, wd, n and cr of dies 1 to 4 take indexes 0 to 15,
    // their wa and ba fields 16 to 23, and die 5 starts at 24.
    EXPECT_EQ(fieldOrder[16], "wa1") << "the area fields of dies 1 to 4 follow cr4";
    EXPECT_EQ(fieldOrder[24], "bd5");
    EXPECT_EQ(fieldOrder.back(), "DCR4_5");
    EXPECT_EQ(window.Components().back()->Name(), "Resize");
}

TEST_F(CalculationWindowTest, FieldsCarryTheirPositionsFontsTagsAndRoles) {
    const ui::TCompact1& w = Compact1();
    // The tag is 0 for an input and the die number for a result. A differential ratio carries the
    // tag of the right die of its pair, so DCR1_2 has 2 and DCR4_5 has 5.
    struct Case {
        const Edit* field;
        int left, top, tag;
        toolkit::Colour colour;
        bool bold, readOnly, visible;
    };
    const Case cases[] = {
        {w.bd1, 110, 68, 0, colours::Blue, false, false, true},
        {w.n3, 509, 155, 0, colours::Blue, false, false, true},
        {w.cr1, 128, 216, 1, colours::Black, true, true, true},
        {w.wa2, 308, 298, 2, colours::Teal, false, true, true},
        {w.ba5, 911, 342, 5, colours::Teal, false, true, true},
        {w.DCR1_2, 226, 257, 2, colours::Blue, true, true, false},
        {w.DCR4_5, 826, 257, 5, colours::Blue, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->Name());
        EXPECT_EQ(c.field->Left(), c.left);
        EXPECT_EQ(c.field->Top(), c.top);
        EXPECT_EQ(c.field->Width(), 66);
        EXPECT_EQ(c.field->Height(), 21);
        EXPECT_EQ(c.field->Tag(), c.tag);
        EXPECT_EQ(c.field->GetFont().colour, c.colour);
        EXPECT_EQ(c.field->GetFont().bold, c.bold);
        EXPECT_EQ(c.field->ReadOnly(), c.readOnly);
        // Being read-only and being skipped by Tab go together: results are shown but are not
        // stops for the keyboard.
        EXPECT_EQ(c.field->TabStop(), !c.readOnly);
        EXPECT_EQ(c.field->Visible(), c.visible);
        EXPECT_EQ(c.field->Text(), "");
    }
    EXPECT_EQ(w.Label7->Caption(), "Compacting");
    EXPECT_EQ(w.Label7->GetFont().colour, colours::Maroon);
    EXPECT_EQ(w.Label9->Caption(), "Next Larger Die");
    EXPECT_EQ(w.Label9->Left(), 255);
    EXPECT_EQ(w.Label61->Caption(), "First Die");
    EXPECT_FALSE(w.dcr23a->Visible());
    EXPECT_EQ(w.dcr23b->Left(), 400);
    EXPECT_EQ(w.CapLab->GetFont().name, "Arial Narrow");
}

TEST_F(CalculationWindowTest, TypedInputsShowResultsAtTheNextTick) {
    ui::TCompact1& w = Compact1();
    // The first value goes to a named field and the next two to whatever Tab has focused, so this
    // also proves that Tab leads from bd1 to wd1 and n1.
    TypeInto(w.bd1, "10");
    host.PressKey(w, keys::Tab);
    host.Type(App(), "2.5");
    host.PressKey(w, keys::Tab);
    host.Type(App(), "12");
    EXPECT_EQ(w.wd1->Text(), "2.5");
    EXPECT_EQ(w.n1->Text(), "12");
    // Typing does not move the clock, so the first tick is still due 400 ms after the start; 399
    // ms stops just short of it.
    host.Advance(399);
    EXPECT_EQ(w.cr1->Text(), "") << "typing alone computes nothing";
    host.Advance(1);
    // The wires' area over the bore's: 12 x 2.5 squared / 10 squared = 75 / 100 = 0.750. The areas
    // themselves carry the factor pi / 4, giving 58.905 and 78.540. Result texts start with a
    // space.
    EXPECT_EQ(w.cr1->Text(), " 0.750");
    EXPECT_EQ(w.cr1->GetFont().colour, colours::Black);
    EXPECT_EQ(w.wa1->Text(), " 58.905");
    EXPECT_EQ(w.ba1->Text(), " 78.540");
    EXPECT_EQ(w.cr2->Text(), "");

    // Now 7 x 6.25 / 42.25 = 1.036: the wires have more area than the bore. The value is still
    // shown, and the colour alone marks it.
    w.bd1->SetText("6.5");
    w.n1->SetText("7");
    Tick();
    EXPECT_EQ(w.cr1->Text(), " 1.036");
    EXPECT_EQ(w.cr1->GetFont().colour, colours::Red) << "a CR of 1 or more shows red";
}

TEST_F(CalculationWindowTest, TwoDiesGiveTheDifferentialRatio) {
    ui::TCompact1& w = Compact1();
    // The map is ordered by pointer, so the fields are filled in no particular order. That is
    // harmless because nothing is computed until the tick.
    const std::map<Edit*, std::string> inputs = {{w.bd1, "6.5"},  {w.wd1, "2.5"}, {w.n1, "7"},
                                                 {w.bd2, "11.5"}, {w.wd2, "2.5"}, {w.n2, "12"}};
    for (const auto& [field, text] : inputs) {
        field->SetText(text);
    }
    Tick();
    // Die 1 is overfull (34.361 of wire in a bore of 33.183), and its bore area is what counts
    // towards die 2: 33.183 + 58.905 = 92.088. Adding up the wires of both dies would give 93.266.
    EXPECT_EQ(w.wa2->Text(), " 92.088");
    EXPECT_EQ(w.ba2->Text(), " 103.869");
    EXPECT_EQ(w.cr2->Text(), " 0.887");
    // The second die's own wires over the area its bore adds: 58.905 / (103.869 - 33.183) = 0.833.
    EXPECT_EQ(w.DCR1_2->Text(), " 0.833");
    EXPECT_EQ(w.DCR1_2->GetFont().colour, colours::Black);
}

TEST_F(CalculationWindowTest, DiesLeftOfAnInvalidOneKeepTheirResults) {
    ui::TCompact1& w = Compact1();
    for (Edit* field : {w.bd1, w.bd2, w.bd3}) {
        field->SetText("10");
    }
    for (Edit* field : {w.wd1, w.wd2, w.wd3}) {
        field->SetText("2.5");
    }
    w.n1->SetText("12");
    // A count of 1001 makes die 2 invalid. Die 3 has good inputs but builds on die 2, so its
    // results are cleared as well, together with both differential ratios.
    w.n2->SetText("1001");
    w.n3->SetText("12");
    Tick();
    EXPECT_EQ(w.cr1->Text(), " 0.750");
    EXPECT_EQ(w.ba1->Text(), " 78.540");
    for (const Edit* cleared : {w.cr2, w.wa2, w.ba2, w.DCR1_2, w.cr3, w.wa3, w.ba3, w.DCR2_3}) {
        EXPECT_EQ(cleared->Text(), "") << cleared->Name();
    }

    w.n2->SetText("12");
    Tick();
    EXPECT_NE(w.cr3->Text(), "") << "every run starts again from the texts";
    w.bd1->SetText("");
    Tick();
    for (Edit* field : w.CalculationFields()) {
        // A tag above 0 picks out the results; the inputs with tag 0 must keep their texts.
        if (field->Tag() > 0) {
            EXPECT_EQ(field->Text(), "") << field->Name();
        }
    }
    EXPECT_EQ(w.n3->Text(), "12") << "clearing never touches an input";
}

TEST_F(CalculationWindowTest, ResultsUseTheRegionalDecimalSeparator) {
    ui::TCompact1& w = Compact1();
    w.bd1->SetText("10");
    w.wd1->SetText("2.5");
    w.n1->SetText("12");
    // Changing the separator is followed by SettingsChanged, as a change of the regional settings
    // would be, and the results are rewritten at the tick.
    system.separator = ',';
    App().SettingsChanged();
    Tick();
    EXPECT_EQ(w.cr1->Text(), " 0,750");
    // The separator affects output alone: inputs are read with a point whatever the region, so 2,5
    // makes die 1 invalid and clears its ratio.
    w.wd1->SetText("2,5");
    Tick();
    EXPECT_EQ(w.cr1->Text(), "") << "an input with a comma never converts";
}

TEST_F(CalculationWindowTest, TabWalksDownEachColumnAndSkipsResults) {
    ui::TCompact1& w = Compact1();
    // The walk starts at bd1 and its last step returns there, which also covers the wrap from die
    // 5 to die 1.
    const std::vector<Edit*> expected = {w.wd1, w.n1,  w.bd2, w.wd2, w.n2,  w.bd3, w.wd3, w.n3,
                                         w.bd4, w.wd4, w.n4,  w.bd5, w.wd5, w.n5,  w.bd1};
    ASSERT_EQ(w.ActiveControl(), w.bd1);
    for (Edit* next : expected) {
        host.PressKey(w, keys::Tab);
        EXPECT_EQ(w.ActiveControl(), next) << "expected " << next->Name();
    }
}

TEST_F(CalculationWindowTest, RightButtonOnAWireFieldCopiesItToTheRight) {
    ui::TCompact1& w = Compact1();
    const std::vector<Edit*> wires = {w.wd1, w.wd2, w.wd3, w.wd4, w.wd5};
    struct Case {
        int die;  // 1-based
        std::string text;
        MouseButton button;
        std::vector<std::string> expected;
    };
    // The fill runs from the pressed field to wd5 and leaves the fields to its left alone: 3 in
    // wd4 gives 1, 2, 3, 3, 3 only if wd3 already held 3, as the seeding below arranges. Blanks
    // count as text and are copied, and the other two buttons copy nothing.
    const Case cases[] = {
        {2, "2.5", MouseButton::Right, {"1", "2.5", "2.5", "2.5", "2.5"}},
        {4, "3", MouseButton::Right, {"1", "2", "3", "3", "3"}},
        {1, "", MouseButton::Right, {"", "2", "3", "4", "5"}},
        {1, "7", MouseButton::Left, {"7", "2", "3", "4", "5"}},
        {1, "7", MouseButton::Middle, {"7", "2", "3", "4", "5"}},
        {3, "  ", MouseButton::Right, {"1", "2", "  ", "  ", "  "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("die " + std::to_string(c.die) + " '" + c.text + "'");
        for (size_t i = 0; i < wires.size(); ++i) {
            // Seeding with 1 to 5 before each case makes every field distinct, so a copy that went
            // too far or not far enough shows.
            wires[i]->SetText(std::to_string(i + 1));
        }
        wires[c.die - 1]->SetText(c.text);
        host.Press(*wires[c.die - 1], c.button);
        for (size_t i = 0; i < wires.size(); ++i) {
            EXPECT_EQ(wires[i]->Text(), c.expected[i]) << "wd" << i + 1;
        }
    }
    // The last die has nothing to its right; wd4 is watched to show that the press does not copy
    // leftwards or wrap.
    w.wd5->SetText("9");
    w.wd4->SetText("1");
    host.Press(*w.wd5, MouseButton::Right);
    EXPECT_EQ(w.wd4->Text(), "1") << "wd5 has no fill";
}

TEST_F(CalculationWindowTest, EscEndsTheProgramWhicheverFieldHasTheFocus) {
    ui::TCompact1& w = Compact1();
    host.Click(*w.n2);
    ASSERT_EQ(w.ActiveControl(), w.n2);
    // Shift is held to show that a modifier does not stop Esc from ending the program.
    host.PressKey(w, keys::Escape, {.shift = true});
    EXPECT_TRUE(App().Terminated());
    EXPECT_FALSE(w.Visible());
}

TEST_F(CalculationWindowTest, OtherKeysAndTheBackgroundDoNothing) {
    ui::TCompact1& w = Compact1();
    host.PressKey(w, 'Q');
    host.PressBackground(w, MouseButton::Right);
    host.PressBackground(w, MouseButton::Left);
    EXPECT_FALSE(App().Terminated());
    EXPECT_EQ(App().ActiveForm(), &w);
}

}  // namespace
