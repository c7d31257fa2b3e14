// The controls of the program's own windows: choice lists, tables, drawing areas and boxes.

#include "platform/toolkit/view_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_host.h"
#include "platform/toolkit/application.h"

namespace {

using toolkit::ChoiceList;
using toolkit::Form;
using toolkit::Table;

// The members are built in the order they are declared and torn down in reverse, so the host must
// stay ahead of the application that takes it, and the application ahead of the form. googletest
// makes a new fixture for each test, so the count of handler runs starts at 0 again.
class ViewControlsTest : public ::testing::Test {
  protected:
    headless::HeadlessHost host;
    toolkit::Application app{host};
    Form form{app, "Checks"};
    int changes = 0;
};

TEST_F(ViewControlsTest, AChoiceListRunsItsHandlerForTheUsersNewChoiceOnly) {
    ChoiceList* list = form.Add<ChoiceList>("Material");
    list->OnChange = [&] { ++changes; };
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(list->ChosenText(), "");
    list->SetItems({"copper", "copper metal-coated", "aluminium"});
    EXPECT_EQ(list->ItemIndex(), 0) << "items choose the first";
    list->SetItemIndex(2);
    EXPECT_EQ(list->ChosenText(), "aluminium");
    EXPECT_EQ(changes, 0) << "the program's choice runs no handler";
    list->ChosenByUser(2);
    EXPECT_EQ(changes, 0) << "choosing the chosen item is no change";
    list->ChosenByUser(1);
    EXPECT_EQ(changes, 1);
    // An index past the end is clamped, not refused: 7 among three items gives 2. The next step
    // builds on this, as 2 is then too large for two new items and becomes 1.
    list->ChosenByUser(7);
    EXPECT_EQ(list->ItemIndex(), 2) << "beyond the items is the last";
    list->SetItems({"Auto", "95"});
    EXPECT_EQ(list->ItemIndex(), 1) << "fewer items keep the choice within them";
    list->SetItems({});
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_TRUE(list->CanFocus());
}

TEST_F(ViewControlsTest, ATableKeepsItsChosenRowAcrossNewContentAndCopiesAsTabSeparatedText) {
    Table* table = form.Add<Table>("Dies");
    table->OnSelect = [&] { ++changes; };
    EXPECT_EQ(table->ChosenRow(), -1);
    table->SetContent({"die", "bore"}, {{"1", "7.250"}, {"2", "11.530"}, {"3", "13.000"}});
    EXPECT_EQ(table->ChosenRow(), -1) << "no row is chosen until one is";
    table->RowChosenByUser(2);
    EXPECT_EQ(changes, 1);
    table->RowChosenByUser(2);
    EXPECT_EQ(changes, 1);
    table->SetContent({"die", "bore"}, {{"1", "7.250"}, {"2", "11.530"}});
    EXPECT_EQ(table->ChosenRow(), 1) << "a row gone leaves the last one chosen";
    EXPECT_EQ(changes, 1) << "new content runs no handler";
    // The heads come first and lines end in CR LF, the last one too. Without rows the line of
    // heads is still copied, as the check further down shows.
    EXPECT_EQ(table->TabSeparated(), "die\tbore\r\n1\t7.250\r\n2\t11.530\r\n");
    table->SetContent({"die"}, {});
    EXPECT_EQ(table->ChosenRow(), -1);
    EXPECT_EQ(table->TabSeparated(), "die\r\n");
    // Unlike the choice list, which takes the first item when it is given items, a table that was
    // emptied stays at -1 when rows return.
    table->SetContent({"die"}, {{"1"}});
    EXPECT_EQ(table->ChosenRow(), -1) << "an emptied table chose none";
}

TEST_F(ViewControlsTest, ADrawingAreaHoldsItsDrawingAndABoxItsOrientation) {
    auto* box = form.Add<toolkit::Box>("Settings");
    box->SetDirection(toolkit::Box::Orientation::Row);
    auto* area = form.Add<toolkit::DrawingArea>("Section", box);
    EXPECT_EQ(area->Parent(), box);
    EXPECT_EQ(box->Direction(), toolkit::Box::Orientation::Row);
    EXPECT_EQ(box->kind(), toolkit::Kind::Box);
    core::drawing::Page page{.width_mm = 20, .height_mm = 20};
    page.circles.push_back({.centre = {10, 10}, .radius_mm = 5});
    area->SetDrawing({{page}});
    ASSERT_EQ(area->Drawing().pages.size(), 1u);
    EXPECT_EQ(area->Drawing().pages[0].circles[0].radius_mm, 5);
}

TEST_F(ViewControlsTest, AResizedWindowTakesItsNewClientSizeAndKeepsItsPlace) {
    // Position and client size are set apart, so the resize can be seen to replace 600 × 400 while
    // 100 and 50 stay.
    form.SetBounds({100, 50, 0, 0});
    form.SetClientSize(600, 400);
    app.WindowResized(form, {800, 500});
    EXPECT_EQ(form.ClientWidth(), 800);
    EXPECT_EQ(form.ClientHeight(), 500);
    EXPECT_EQ(form.Left(), 100);
    EXPECT_EQ(form.Top(), 50);
}

}  // namespace

// Where a window goes beside another: an anchor of 400 × 500 at (100, 100), a window that
// wants 900 × 700 and can be made 600 × 400.
struct PlaceCase {
    // Used as the last part of the test's name, so it must be unique among the cases and free of
    // blanks.
    const char* name;
    toolkit::Size screen;
    toolkit::Rect expected;
};

class PlaceBesideTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceBesideTest, NeverCoversTheAnchorWhereThereIsRoomAndNeverLeavesTheScreen) {
    const toolkit::Rect placed =
        toolkit::PlaceBeside({100, 100, 400, 500}, GetParam().screen, {900, 700}, {600, 400});
    EXPECT_EQ(placed, GetParam().expected);
}

// The anchor ends at x 500 and y 600. Right needs 500 + 900 = 1400 of width; at 1300 the window
// goes below, where 600 + 700 = 1300 fits. A height of 1050 leaves 450 below, still at least 400,
// so it is shortened. At 950 only 350 is left below, so it goes right with 1150 - 500 = 650 of
// width. At 1000 × 800 neither 500 beside nor 200 below reaches the minimum, so it takes 600 × 700
// at x 1000 - 600 = 400 and overlaps the anchor.
INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceBesideTest,
    ::testing::Values(
        PlaceCase{"RightWhereTheWholeWidthFits", {1400, 900}, {500, 100, 900, 700}},
        PlaceCase{"RightAndRaisedToStayOnTheScreen", {1400, 700}, {500, 0, 900, 700}},
        PlaceCase{"BelowAtItsFullHeight", {1300, 1400}, {100, 600, 900, 700}},
        PlaceCase{"BelowMadeShorter", {1000, 1050}, {100, 600, 900, 450}},
        PlaceCase{"BelowAndMovedLeftToStayOnTheScreen", {950, 1050}, {50, 600, 900, 450}},
        PlaceCase{"NarrowedBesideWhereBelowIsTooShort", {1150, 950}, {500, 100, 650, 700}},
        PlaceCase{"AtTheRightEdgeWhereNothingFits", {1000, 800}, {400, 100, 600, 700}},
        PlaceCase{"NeverTallerThanTheScreen", {1000, 600}, {400, 0, 600, 600}}),
    [](const auto& info) { return std::string(info.param.name); });
