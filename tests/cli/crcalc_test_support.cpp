/*
 * Runs the program's own entry function inside the test process, with text streams in place of the
 * console and its surroundings filled in by hand, so no user settings reach a test. The other
 * helpers prepare calculation files in a throwaway folder and work out the result texts a run is
 * expected to show. Inputs reach the file and the expected texts through the same core functions,
 * so the tests compare a command's output with the calculation itself.
 */
#include "tests/cli/crcalc_test_support.h"

#include <fstream>
#include <random>
#include <sstream>

#include "cli/command_line.h"
#include "core/calculation_file.h"

namespace crcalc_test {

Run RunCrcalc(const std::vector<std::string>& arguments, const std::string& dataFolder,
              const std::string& standardInput, char decimalSeparator) {
    std::vector<const char*> argv = {"crcalc"};
    // Only pointers are stored, so the strings in arguments must outlive the call below, which a
    // reference parameter ensures.
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    cli::Surroundings surroundings;
    surroundings.mark = cli::RatioMark::Exclamation;
    surroundings.dataFolder = [dataFolder] { return dataFolder; };
    std::istringstream in(standardInput);
    surroundings.standardInput = &in;
    surroundings.decimalSeparator = decimalSeparator;
    std::ostringstream out, err;
    const int status =
        cli::RunCrcalc(static_cast<int>(argv.size()), argv.data(), surroundings, out, err);
    return {status, out.str(), err.str()};
}

TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    // Two random numbers make it unlikely that test runs going on at the same time share a folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("crcalc-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(folder_);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports a failure there instead of throwing out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string TemporaryFolder::Write(const std::string& name, const std::string& bytes) const {
    // Binary mode keeps CR LF as given. The unnamed stream is closed at the end of this statement,
    // so the bytes are written before the path is returned.
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
    return Path(name);
}

std::string TemporaryFolder::Path(const std::string& name) const {
    return (folder_ / name).string();
}

std::string CalculationFileBytes(int dieCount, const core::ChainInputs& inputs) {
    core::FieldTexts fields;
    for (int die = 0; die < core::kDieCount; ++die) {
        fields[core::kDieFields[die].bore] = inputs[die].bore;
        fields[core::kDieFields[die].wire] = inputs[die].wire;
        fields[core::kDieFields[die].count] = inputs[die].count;
    }
    core::LineList lines;
    core::FillCalculationFile(lines, dieCount, fields);
    return lines.Bytes();
}

std::vector<std::string> WindowFieldTexts(const core::ChainInputs& inputs) {
    std::vector<std::string> texts(core::kCalculationFieldCount);
    // Replays the operations in order, so a later one on the same field wins.
    for (const core::FieldOperation& operation :
         core::CalculateDieChain(inputs, core::kPiValue, '.')) {
        if (operation.kind == core::FieldOperation::Kind::SetText) {
            texts[operation.field] = operation.text;
        } else if (operation.kind == core::FieldOperation::Kind::Clear) {
            texts[operation.field].clear();
        }
    }
    return texts;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace crcalc_test
