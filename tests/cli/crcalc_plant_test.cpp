// Which plant folder crcalc plant reads: --plant, else COMPACTING_RATIO_PLANT, else Plant in the
// data folder.

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "tests/cli/crcalc_test_support.h"

namespace {

// A plant folder in the folder that holds only its name.
void WritePlantNamed(const crcalc_test::TemporaryFolder& folder, const std::string& sub,
                     const std::string& name) {
    // Creates the parents as well, which "Data/Plant" needs.
    std::filesystem::create_directories(folder.Path(sub));
    // The name goes into the JSON unescaped, so it must hold no quote or backslash.
    folder.Write(sub + "/plant.json", "{\"format\": 1, \"name\": \"" + name + "\"}");
}

// The first line of crcalc plant's output with the surroundings given.
std::string PlantLine(const std::vector<const char*>& arguments,
                      const std::optional<std::string>& variable, const std::string& dataFolder) {
    cli::Surroundings surroundings;
    surroundings.dataFolder = [dataFolder] { return dataFolder; };
    // nullopt stands for a variable that is not set.
    surroundings.plantVariable = variable;
    std::ostringstream out, err;
    cli::RunCrcalc(static_cast<int>(arguments.size()), arguments.data(), surroundings, out, err);
    // Without a line end, find gives npos and the whole output is returned.
    return out.str().substr(0, out.str().find('\n'));
}

// The lower choices stay in place while a higher one is added, so each answer shows which one
// wins, not merely which one exists.
TEST(CrcalcPlant, TakesTheOptionThenTheVariableThenTheDataFolder) {
    const crcalc_test::TemporaryFolder folder;
    WritePlantNamed(folder, "Data/Plant", "data");
    WritePlantNamed(folder, "Shared", "shared");
    WritePlantNamed(folder, "Own", "own");
    const std::string data = folder.Path("Data/");
    const std::string shared = folder.Path("Shared");
    const std::string own = folder.Path("Own");
    EXPECT_EQ(PlantLine({"crcalc", "plant"}, std::nullopt, data), "Plant: data");
    EXPECT_EQ(PlantLine({"crcalc", "plant"}, shared, data), "Plant: shared");
    EXPECT_EQ(PlantLine({"crcalc", "plant", "--plant", own.c_str()}, shared, data), "Plant: own");
}

TEST(CrcalcPlant, ReadsTheVariableFromTheEnvironment) {
    const crcalc_test::TemporaryFolder folder;
    WritePlantNamed(folder, "Shared", "shared");
    // The program started by popen inherits the environment of that moment, so the variable must
    // be set before it.
    ASSERT_EQ(setenv("COMPACTING_RATIO_PLANT", folder.Path("Shared").c_str(), 1), 0);
    FILE* output = popen(CR_CRCALC_PROGRAM " plant", "r");
    // Unset before the first assertion that could leave the test, or later tests in this process
    // would see the variable.
    unsetenv("COMPACTING_RATIO_PLANT");
    ASSERT_NE(output, nullptr);
    char line[256] = {};
    ASSERT_NE(fgets(line, sizeof line, output), nullptr);
    // pclose waits for the program and gives its exit status.
    EXPECT_EQ(pclose(output), 0);
    EXPECT_STREQ(line, "Plant: shared\n");
}

}  // namespace
