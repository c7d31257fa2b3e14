#pragma once
// What the crcalc tests share: running the program on arguments, a temporary folder of
// calculation files, and the window's result texts for given inputs.

#include <filesystem>
#include <string>
#include <vector>

#include "core/die_chain.h"

namespace crcalc_test {

struct Run {
    int status;
    std::string out, err;
};

// Runs crcalc with the arguments (without the program name), marking ratios with "!", with
// dataFolder as the default folder of check, standardInput as what "--input -" reads and the
// user's decimal separator as given.
Run RunCrcalc(const std::vector<std::string>& arguments, const std::string& dataFolder = "",
              const std::string& standardInput = "", char decimalSeparator = '.');

// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
  public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    // Writes the bytes as the file name in the folder; returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    std::string Path(const std::string& name) const;
    std::string Folder() const { return folder_.string(); }

  private:
    std::filesystem::path folder_;
};

// A calculation file as the window saves it: "NDIES: n", then the 34 field texts, CR LF ended,
// the inputs in their fields and every result field empty.
std::string CalculationFileBytes(int dieCount, const core::ChainInputs& inputs);

// The texts that one calculation tick leaves in the window's fields, from empty result fields.
std::vector<std::string> WindowFieldTexts(const core::ChainInputs& inputs);

// The lines of a text, without their line ends ("\n" or "\r\n").
std::vector<std::string> Lines(const std::string& text);

}  // namespace crcalc_test
