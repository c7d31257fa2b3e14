/*
 * Gives tests real files that can be made to fail, and the bytes to put in them. The fake system
 * looks up the failing paths on each call and otherwise hands over to the real one, so a test may
 * change those sets between calls.
 */
#include "tests/support/test_support.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

void FakeSystem::ReadInPieces(const std::string& path,
                              const std::function<bool(std::string_view)>& take) {
    if (unreadable.contains(path)) {
        throw std::runtime_error("Cannot open file " + path);
    }
    PosixSystem::ReadInPieces(path, take);
}

void FakeSystem::ReplaceWholeFile(const std::string& path, const std::string& content,
                                  os::Replacement how) {
    if (unwritable.contains(path)) {
        throw std::runtime_error("Cannot create file " + path);
    }
    PosixSystem::ReplaceWholeFile(path, content, how);
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "compacting-ratio-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` names the folder only after this succeeds.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal is reported there instead of being thrown out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string CalculationFile(int dieCount, const FieldTexts& fields) {
    std::string bytes = "NDIES: " + std::to_string(dieCount) + "\r\n";
    for (const std::string& text : fields) {
        bytes += text + "\r\n";
    }
    return bytes;
}

FieldTexts Die1Calculation() {
    FieldTexts fields;
    fields[core::bd1] = "10";
    fields[core::wd1] = "2.5";
    fields[core::n1] = "12";
    // 12 wires of π/4 × 2.5² make 58.905, and over the bore's π/4 × 10² = 78.540 that is 0.750.
    fields[core::cr1] = " 0.750";
    fields[core::wa1] = " 58.905";
    fields[core::ba1] = " 78.540";
    return fields;
}

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace testing_support
