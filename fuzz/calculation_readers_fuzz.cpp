// The three readers of the calculation file on any loaded bytes. Restore always gives a die
// count of 1 to 5 and, when it gives texts, the lines after the header; open gives, for a file
// of ten lines or more, a count of 1 to 5 and those lines, and agrees with restore where both
// read the file; the comparison matches the file's own lines for one die count at most, and no
// longer once one of them differs.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/calculation_file.h"
#include "fuzz/fuzz_support.h"

namespace {

using core::kCalculationFieldCount;

// The lines after the header, at most one per field.
std::vector<std::string> FieldLines(const std::vector<std::string>& file) {
    const std::size_t count = std::min<std::size_t>(file.size() - 1, kCalculationFieldCount);
    return {file.begin() + 1, file.begin() + 1 + count};
}

bool IsDieCount(int count) {
    return count >= 1 && count <= core::kDieCount;
}

core::LineList Loaded(std::string_view bytes) {
    core::LineList lines;
    lines.SetBytes(bytes);
    return lines;
}

core::FieldTexts OwnFields(const std::vector<std::string>& fieldLines) {
    core::FieldTexts fields;
    std::copy(fieldLines.begin(), fieldLines.end(), fields.begin());
    return fields;
}

void CheckComparison(std::string_view bytes, const std::vector<std::string>& fieldLines) {
    core::FieldTexts fields = OwnFields(fieldLines);
    int matches = 0;
    int matchedCount = 0;
    for (int dieCount = -1; dieCount <= core::kDieCount + 1; ++dieCount) {
        core::LineList lines = Loaded(bytes);
        if (core::MatchesWindow(lines, dieCount, fields)) {
            ++matches;
            matchedCount = dieCount;
        }
    }
    fuzz::Require(matches <= 1, "the comparison matches one die count at most");
    if (matches == 0) {
        return;
    }
    fuzz::Require(!fieldLines.empty(), "a matching file has field lines");
    fields[fieldLines.size() - 1] += 'x';
    core::LineList lines = Loaded(bytes);
    fuzz::Require(!core::MatchesWindow(lines, matchedCount, fields),
                  "a different field text does not match");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::AsText(data, size);
    const std::vector<std::string> file = fuzz::LinesOf(Loaded(bytes));
    const std::vector<std::string> fieldLines =
        file.empty() ? std::vector<std::string>{} : FieldLines(file);

    core::LineList restoreLines = Loaded(bytes);
    const core::CalculationContent restored = core::ReadForRestore(restoreLines);
    fuzz::Require(IsDieCount(restored.dieCount), "restore gives a die count of 1 to 5");
    fuzz::Require(restored.fieldTexts.empty() || restored.fieldTexts == fieldLines,
                  "restore gives the lines after the header");

    core::LineList openLines = Loaded(bytes);
    const std::optional<core::CalculationContent> opened = core::ReadForOpen(openLines);
    if (opened) {
        fuzz::Require(file.size() >= 10, "open needs ten lines");
        fuzz::Require(IsDieCount(opened->dieCount), "open gives a die count of 1 to 5");
        fuzz::Require(opened->fieldTexts == fieldLines, "open gives the lines after the header");
        const bool allEmpty = std::all_of(file.begin() + 1, file.end(),
                                          [](const std::string& line) { return line.empty(); });
        fuzz::Require(allEmpty || (restored.dieCount == opened->dieCount &&
                                   restored.fieldTexts == opened->fieldTexts),
                      "restore reads an opened file the same way");
    }
    CheckComparison(bytes, fieldLines);
    return 0;
}
