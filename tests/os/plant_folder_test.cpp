// The plant folder: plant.json's values, where the folder is, reading it whole or in part with
// the SHA-256 of its files, and writing it back, never through a link.

#include "platform/os/plant_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/os/plant_folder_choice.h"
#include "platform/os/plant_json.h"
#include "tests/support/test_support.h"

namespace {

namespace cc = conductor;
namespace fs = std::filesystem;
using testing_support::FileBytes;
using testing_support::TemporaryFolder;
using testing_support::WriteFileBytes;

// Its limits, cages and prices are the values spelled out as JSON in ReadsEveryPart, so a change
// here must be matched there. Dies and wires stay empty because plant.json carries neither;
// WritesThePlantItReadsBack adds them itself.
cc::Plant NorthWorks() {
    cc::Plant plant;
    plant.name = "North works";
    // The order is that of the JSON keys: lowest and highest fill, then coverage and reduction in
    // percent, then the number of wire sizes.
    plant.limits = {0.88, 0.94, 90.0, 100.0, 1.0, 12.0, 2};
    plant.cages = {6, 12, 18, 24, 30};
    // The second price stays unset, and the JSON in ReadsEveryPart has no key for it, so reading
    // must leave it unset rather than make it 0.
    plant.prices = {9.10, std::nullopt, 2.60, "EUR"};
    return plant;
}

TEST(PlantJson, ReadsEveryPart) {
    const os::PlantJsonReading reading = os::ReadPlantJson(R"({"format": 1, "name": "North works",
        "limits": {"fill_min": 0.88, "fill_max": 0.94, "coverage_min_percent": 90,
                   "coverage_max_percent": 100, "reduction_min_percent": 1,
                   "reduction_max_percent": 12, "wire_sizes_max": 2},
        "strander": {"cages": [6, 12, 18, 24, 30]},
        "prices": {"cu": 9.10, "al": 2.60, "currency": "EUR"}})");
    // Comparing the whole plant also catches a value that the reader sets without the text having
    // named it.
    EXPECT_EQ(reading.plant, NorthWorks());
    EXPECT_TRUE(reading.problems.empty());
}

// One faulty text with the complete list of messages it must give, in order; name tells the rows
// apart when one fails.
struct BadJsonCase {
    const char* name;
    const char* text;
    std::vector<std::string> problems;
};

// The first four rows fail as a whole, with one message for the text. In the rows after them the
// format is accepted and each message names the single value or part at fault, as with cages,
// which are counted from 1: in [6, "x", 0] the second and third are named.
const BadJsonCase kBadJsonCases[] = {
    {"not JSON", "{\"format\": 1,", {"plant.json: not a JSON object; nothing of it is used"}},
    {"not an object", "[1]", {"plant.json: not a JSON object; nothing of it is used"}},
    {"another format",
     R"({"format": 2, "name": "x"})",
     {"plant.json: not format 1; nothing of it is used"}},
    {"no format", R"({"name": "x"})", {"plant.json: not format 1; nothing of it is used"}},
    {"a name that is no text",
     R"({"format": 1, "name": 5})",
     {"plant.json: \"name\" is not a text"}},
    {"limits that are no object",
     R"({"format": 1, "limits": [1]})",
     {"plant.json: \"limits\" is not an object"}},
    {"a fill that is no number",
     R"({"format": 1, "limits": {"fill_max": "0.9"}})",
     {"plant.json: \"fill_max\" is not a number"}},
    {"a fill above 1",
     R"({"format": 1, "limits": {"fill_max": 1.2}})",
     {"plant.json: \"fill_max\" is 1.2, not above 0 up to 1"}},
    {"a band the wrong way round",
     R"({"format": 1, "limits": {"fill_min": 0.95, "fill_max": 0.9}})",
     {"plant.json: \"fill_min\" is above \"fill_max\""}},
    {"a coverage of 0",
     R"({"format": 1, "limits": {"coverage_min_percent": 0}})",
     {"plant.json: \"coverage_min_percent\" is 0, not above 0 up to 100"}},
    {"a reduction of 100 %",
     R"({"format": 1, "limits": {"reduction_max_percent": 100}})",
     {"plant.json: \"reduction_max_percent\" is 100, not from 0 below 100"}},
    {"wire sizes of 1.5",
     R"({"format": 1, "limits": {"wire_sizes_max": 1.5}})",
     {"plant.json: \"wire_sizes_max\" is 1.5, not a whole number of 1 or more"}},
    {"cages that are no list",
     R"({"format": 1, "strander": {"cages": 6}})",
     {"plant.json: \"cages\" is not a list"}},
    {"bad cages among good ones",
     R"({"format": 1, "strander": {"cages": [6, "x", 0]}})",
     {"plant.json: cage 2 is \"x\", not a whole number of 1 or more",
      "plant.json: cage 3 is 0, not a whole number of 1 or more"}},
    {"a price below 0 and a currency that is no text",
     R"({"format": 1, "prices": {"cu": -1, "currency": 5}})",
     {"plant.json: \"cu\" is -1, not above 0", "plant.json: \"currency\" is not a text"}},
};

TEST(PlantJson, NamesABadValueAndLeavesItOut) {
    for (const BadJsonCase& c : kBadJsonCases) {
        const os::PlantJsonReading reading = os::ReadPlantJson(c.text);
        // The lists must match exactly, so a message too many or in another order fails as well.
        EXPECT_EQ(reading.problems, c.problems) << c.name;
    }
    // The good values beside a bad one are used.
    const os::PlantJsonReading reading = os::ReadPlantJson(
        R"({"format": 1, "name": "A", "limits": {"fill_min": 2, "fill_max": 0.94},
            "strander": {"cages": [12, 6, "x", 12]}, "prices": {"cu": "dear", "al": 2.6}})");
    EXPECT_EQ(reading.plant.name, "A");
    // A fill of 2 lies above 1 and is left unset, while fill_max in the same object is still
    // taken.
    EXPECT_EQ(reading.plant.limits.fill_min, std::nullopt);
    EXPECT_EQ(reading.plant.limits.fill_max, 0.94);
    // From [12, 6, "x", 12] the text is dropped, the repeated 12 counts once and the rest is in
    // rising order.
    EXPECT_EQ(reading.plant.cages, (std::vector<int>{6, 12}));
    EXPECT_EQ(reading.plant.prices.cu, std::nullopt);
    EXPECT_EQ(reading.plant.prices.al, 2.6);
}

TEST(PlantJson, ReadsBackWhatItWrites) {
    // The empty plant is read back too, so unset values must return as unset and without a
    // problem.
    for (const cc::Plant& plant : {NorthWorks(), cc::Plant{}}) {
        const os::PlantJsonReading reading = os::ReadPlantJson(os::PlantJsonText(plant));
        EXPECT_EQ(reading.plant, plant);
        EXPECT_TRUE(reading.problems.empty());
    }
    // Unset values get no key at all, but the format is still written, since a text without it is
    // refused on reading.
    EXPECT_EQ(os::PlantJsonText(cc::Plant{}), "{\n  \"format\": 1\n}\n");
}

// A choice or variable can be absent or an empty text; the rows hold both forms because they must
// lead to the same folder.
struct FolderCase {
    const char* name;
    std::optional<std::string> chosen;
    std::optional<std::string> variable;
    const char* folder;
};

const FolderCase kFolderCases[] = {
    {"the chosen folder wins", "/srv/plant", "/mnt/plant", "/srv/plant/"},
    {"then the variable", std::nullopt, "/mnt/plant/", "/mnt/plant/"},
    {"an empty choice is none", "", "/mnt/plant", "/mnt/plant/"},
    {"else Plant in the data folder", std::nullopt, std::nullopt, "/home/a/Quorvanta/Plant/"},
    {"an empty variable is none", std::nullopt, "", "/home/a/Quorvanta/Plant/"},
};

TEST(PlantFolder, TakesTheChoiceThenTheVariableThenTheDataFolder) {
    for (const FolderCase& c : kFolderCases) {
        // The answer ends in one slash whether or not the input did: "/srv/plant" gains one and
        // "/mnt/plant/" keeps its own.
        EXPECT_EQ(os::PlantFolder(c.chosen, c.variable, "/home/a/Quorvanta/"), c.folder) << c.name;
    }
    // A data folder given without a closing slash gets one before Plant is added, so "." does not
    // become ".Plant/".
    EXPECT_EQ(os::PlantFolder(std::nullopt, std::nullopt, "."), "./Plant/");
}

TEST(PlantFolder, AMissingFolderIsNoPlant) {
    const TemporaryFolder folder;
    const os::PlantReading reading = os::ReadPlant(folder.Path() + "Plant");
    EXPECT_EQ(reading.plant, std::nullopt);
    // Having no folder is an ordinary state and gives no message.
    EXPECT_TRUE(reading.problems.empty());
    // A plain file in the folder's place counts as no plant as well.
    WriteFileBytes(folder.Path() + "NotAFolder", "x");
    EXPECT_EQ(os::ReadPlant(folder.Path() + "NotAFolder").plant, std::nullopt);
}

TEST(PlantFolder, AMissingFileLeavesItsPartEmpty) {
    const TemporaryFolder folder;
    // The lines end in CR LF here and in LF alone in the next test; both must be read. The closing
    // comma leaves the note empty.
    WriteFileBytes(folder.Path() + "dies.csv", "bore_mm,count,id,note\r\n11.3,2,D-1,\r\n");
    WriteFileBytes(folder.Path() + "plant.json", "{\"format\": 1, \"name\": \"A\"}\n");
    const os::PlantReading reading = os::ReadPlant(folder.Path());
    ASSERT_TRUE(reading.plant);
    EXPECT_EQ(reading.plant->name, "A");
    EXPECT_EQ(reading.plant->dies, (std::vector<cc::StockDie>{{11.3, 2, "D-1", ""}}));
    EXPECT_TRUE(reading.plant->wires.empty());
    EXPECT_TRUE(reading.problems.empty());
    // As `cat dies.csv wires.csv plant.json | sha256sum` gives it.
    EXPECT_EQ(reading.sha256, "4e02da7e7ba01bd953fa6bd24d81fa4ca23833c494679240de0495252e01cd95");
}

TEST(PlantFolder, NamesTheRowsOfEachFileItCannotTake) {
    const TemporaryFolder folder;
    WriteFileBytes(folder.Path() + "dies.csv", "bore_mm,count,id,note\nx,1,,\n");
    WriteFileBytes(folder.Path() + "wires.csv", "material,diameter_mm,note\nsteel,2,\n");
    WriteFileBytes(folder.Path() + "plant.json", "{\"format\": 1, \"name\": 1}");
    // The header is row 1, so the first row of data is named as row 2. The messages come in the
    // order dies, wires, plant.json.
    EXPECT_EQ(os::ReadPlant(folder.Path()).problems,
              (std::vector<std::string>{
                  "dies.csv row 2: the bore \"x\" is no number",
                  "wires.csv row 2: the material \"steel\" is not cu, cu-coated or al",
                  "plant.json: \"name\" is not a text"}));
}

TEST(PlantFolder, WritesThePlantItReadsBack) {
    const TemporaryFolder folder;
    cc::Plant plant = NorthWorks();
    // The comma inside the note must not split it into two fields when read back, and a die with a
    // count of 0 must not be lost.
    plant.dies = {{11.30, 2, "D-1130", "spare, shelf 3"}, {11.40, 0, "D-1140", ""}};
    plant.wires = {{cc::Material::Copper, 2.5, ""}, {cc::Material::Aluminium, 3.1, "EC grade"}};
    const std::string at = folder.Path() + "Shared/Plant";
    // Only the parent is made here; WritePlant has to create the Plant folder itself.
    fs::create_directory(folder.Path() + "Shared");
    os::WritePlant(at, plant);
    const os::PlantReading reading = os::ReadPlant(at);
    EXPECT_EQ(reading.plant, plant);
    EXPECT_TRUE(reading.problems.empty());
    // The files must hold byte for byte what PlantTextsOf gives.
    const os::PlantTexts texts = os::PlantTextsOf(plant);
    EXPECT_EQ(FileBytes(at + "/dies.csv"), texts.dies);
    EXPECT_EQ(FileBytes(at + "/wires.csv"), texts.wires);
    EXPECT_EQ(FileBytes(at + "/plant.json"), texts.plant);
}

// A link in the place of any one file leaves all three as they were, the other two too.
TEST(PlantFolder, NeverWritesThroughALink) {
    const std::vector<std::string> files = {"dies.csv", "wires.csv", "plant.json"};
    // Each file takes its turn as the link in a fresh folder. The last turn matters most: a writer
    // that looked at each file just before writing it would already have replaced the first two.
    for (const std::string& file : files) {
        const TemporaryFolder folder;
        const std::string elsewhere = folder.Path() + "elsewhere";
        WriteFileBytes(elsewhere, "kept");
        fs::create_directory(folder.Path() + "Plant");
        for (const std::string& other : files) {
            if (other != file) {
                WriteFileBytes(folder.Path() + "Plant/" + other, "earlier " + other);
            }
        }
        const std::string link = folder.Path() + "Plant/" + file;
        fs::create_symlink(elsewhere, link);
        EXPECT_THROW(os::WritePlant(folder.Path() + "Plant", NorthWorks()), std::runtime_error)
            << file;
        // The link must still be there: replacing it with a regular file would spare its target
        // but is not accepted either.
        EXPECT_TRUE(fs::is_symlink(link)) << file;
        EXPECT_EQ(FileBytes(elsewhere), "kept") << file;
        for (const std::string& other : files) {
            if (other != file) {
                EXPECT_EQ(FileBytes(folder.Path() + "Plant/" + other), "earlier " + other)
                    << file << " left " << other;
            }
        }
    }
}

// The folder chosen in the checks window is kept for the next start, where the variable still
// wins; a link in the file's place is refused.
TEST(PlantFolderChoice, IsKeptForTheNextStartWhereTheVariableWins) {
    const TemporaryFolder folder;
    const std::string data = folder.Path();
    // With nothing kept yet there is no choice, and the start falls back to Plant in the data
    // folder.
    EXPECT_EQ(os::ReadPlantFolderChoice(data), std::nullopt);
    EXPECT_EQ(os::PlantFolderAtStart(std::nullopt, data), data + "Plant/");
    os::WritePlantFolderChoice(data, "/mnt/shared/Plant");
    // The file is one line with a line end, which reading takes off again; the closing slash is
    // added by PlantFolderAtStart, not stored.
    EXPECT_EQ(FileBytes(data + "plant-folder.txt"), "/mnt/shared/Plant\n");
    EXPECT_EQ(os::ReadPlantFolderChoice(data), "/mnt/shared/Plant");
    EXPECT_EQ(os::PlantFolderAtStart(std::nullopt, data), "/mnt/shared/Plant/");
    EXPECT_EQ(os::PlantFolderAtStart("/srv/plant", data), "/srv/plant/");
    // A path with a line break cannot be kept in a file of one line, so it is refused.
    EXPECT_THROW(os::WritePlantFolderChoice(data, "two\nlines"), std::runtime_error);
    // The kept file has to go first, since a symbolic link cannot be created on a name that is
    // taken.
    fs::remove(data + "plant-folder.txt");
    WriteFileBytes(data + "elsewhere", "kept");
    fs::create_symlink(data + "elsewhere", data + "plant-folder.txt");
    EXPECT_THROW(os::WritePlantFolderChoice(data, "/mnt/other"), std::runtime_error);
    EXPECT_EQ(FileBytes(data + "elsewhere"), "kept");
}

}  // namespace
