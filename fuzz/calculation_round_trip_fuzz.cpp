// A calculation written with FillCalculationFile, saved as bytes and loaded again. The input's
// first byte chooses a die count of -1 to 6 and the rest, cut at LF, gives the 34 texts, from
// which CR, LF and NUL are dropped. The file holds the header, 34 lines and a CR LF after each;
// open gives back the die count and every text when the count is 1 to 5 and refuses it otherwise;
// restore gives back the same unless every text is empty; the comparison finds no difference.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/calculation_file.h"
#include "fuzz/fuzz_support.h"

namespace {

using core::kCalculationFieldCount;

core::FieldTexts FieldsOf(std::string_view text) {
    const std::vector<std::string_view> parts = fuzz::SplitParts(text, kCalculationFieldCount);
    core::FieldTexts fields;
    for (int i = 0; i < kCalculationFieldCount; ++i) {
        std::string& field = fields[i];
        std::copy_if(parts[i].begin(), parts[i].end(), std::back_inserter(field),
                     [](char ch) { return !fuzz::HasLineEndOrZero(std::string_view(&ch, 1)); });
    }
    return fields;
}

core::LineList Loaded(std::string_view bytes) {
    core::LineList lines;
    lines.SetBytes(bytes);
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = fuzz::AsText(data, size);
    const int dieCount = fuzz::TakeByte(text) % 8 - 1;
    const core::FieldTexts fields = FieldsOf(text);
    const std::vector<std::string> texts(fields.begin(), fields.end());

    core::LineList written;
    core::FillCalculationFile(written, dieCount, fields);
    const std::string bytes = written.Bytes();
    std::size_t textBytes = 0;
    for (const std::string& field : fields) {
        textBytes += field.size();
    }
    const std::string header = "NDIES: " + std::to_string(dieCount);
    fuzz::Require(bytes.starts_with(header + "\r\n"), "the file starts with its header");
    fuzz::Require(bytes.size() == header.size() + textBytes + 2 * (kCalculationFieldCount + 1),
                  "the file holds the header and 34 lines, each with CR LF");

    const bool validCount = dieCount >= 1 && dieCount <= core::kDieCount;
    core::LineList openLines = Loaded(bytes);
    const std::optional<core::CalculationContent> opened = core::ReadForOpen(openLines);
    fuzz::Require(opened.has_value() == validCount, "open reads a file of 1 to 5 dies only");
    if (opened) {
        fuzz::Require(opened->dieCount == dieCount, "open gives back the die count");
        fuzz::Require(opened->fieldTexts == texts, "open gives back every text");
    }

    core::LineList restoreLines = Loaded(bytes);
    const core::CalculationContent restored = core::ReadForRestore(restoreLines);
    const bool allEmpty = std::all_of(texts.begin(), texts.end(),
                                      [](const std::string& field) { return field.empty(); });
    if (allEmpty) {
        fuzz::Require(restored.dieCount == 1 && restored.fieldTexts.empty(),
                      "restore leaves the fields alone for a file of empty texts");
    } else {
        fuzz::Require(restored.dieCount == (validCount ? dieCount : 1),
                      "restore gives back the die count, or 1");
        fuzz::Require(restored.fieldTexts == texts, "restore gives back every text");
    }

    core::LineList compared = Loaded(bytes);
    fuzz::Require(core::MatchesWindow(compared, dieCount, fields),
                  "the comparison finds the written calculation unchanged");
    return 0;
}
