// The notice of the recoveries kept since the last start: one application box for each, and
// never again for the same.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/program_fixture.h"
#include "ui/calculator/recovery.h"

namespace {

using testing_support::FileBytes;
using testing_support::WriteFileBytes;
using Texts = std::vector<std::string>;

// Holds the notice at start to one box for each name in the data folder's Recovered.LST. A test
// writes the list, calls AnnounceRecoveries through Announce() and then compares the error boxes
// with the texts from Notice(), and the list's bytes with what should remain.
std::string Notice(const std::string& name) {
    return "Compacting Ratio: The calculation open when the program was last ended is kept in " +
           name + ". Open it with Open Saved Calculation.";
}

class RecoveryNoticeTest : public testing_support::ProgramTest {
  protected:
    std::string List() const { return DataFolder() + "Recovered.LST"; }
    void Announce() { ui::AnnounceRecoveries(program->Context()); }
};

TEST_F(RecoveryNoticeTest, EachListedRecoveryIsNamedOnceAndTheListGoes) {
    // The blank line between the names must not produce a box.
    WriteFileBytes(List(), "Recovered.CRC\n\nRecovered 2.CRC\n");
    Announce();
    // The second call finds nothing left to announce, so two boxes remain the total.
    Announce();
    expectedErrorBoxes = 2;
    EXPECT_EQ(host.ErrorBoxes(), (Texts{Notice("Recovered.CRC"), Notice("Recovered 2.CRC")}));
    EXPECT_EQ(FileBytes(List()), "");
}

TEST_F(RecoveryNoticeTest, AListThatCannotBeReadNamesNothingAndStaysForTheNextStart) {
    WriteFileBytes(List(), "Recovered.CRC\n");
    // The fake system refuses this path to the program, while FileBytes can still read it for the
    // comparison below.
    system.unreadable.insert(List());
    Announce();
    EXPECT_EQ(host.ErrorBoxes(), Texts{});
    EXPECT_EQ(FileBytes(List()), "Recovered.CRC\n");
}

TEST_F(RecoveryNoticeTest, WithoutAListNothingIsSaid) {
    Announce();
    EXPECT_EQ(host.ErrorBoxes(), Texts{});
}

}  // namespace
