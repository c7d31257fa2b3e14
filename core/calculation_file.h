#pragma once
// The calculation file: the header "NDIES: " with the die count, then the texts of the 34
// calculation fields in creation order. One writer, one header-only writer and three
// readers, each with acceptance rules of its own.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/calculation_fields.h"
#include "core/line_list.h"

namespace core {

using FieldTexts = std::array<std::string, kCalculationFieldCount>;

// No reader looks past the header and the field lines (the viewer choice only at the first
// line), so a loaded list needs to keep no more than these; the rest is summed up as
// LineListLoader does.
inline constexpr int kLinesReadersUse = 1 + kCalculationFieldCount;

// Full write: the header with dieCount, then every field text.
void FillCalculationFile(LineList& lines, int dieCount, const FieldTexts& fields);
// The file written at start when the working calculation is missing: "NDIES: 1".
void FillHeaderOnlyFile(LineList& lines);

// What a reader hands to the window: the die count, and the texts for the first fields
// (as many as the file had lines, at most 34; fields beyond them keep their text).
struct CalculationContent {
    int dieCount;
    std::vector<std::string> fieldTexts;
};

// Reader A, the restore at start, on the loaded list (which it changes). Always gives a die
// count of 1 to 5; no field texts when the fields are to stay as they are.
CalculationContent ReadForRestore(LineList& lines);
// Reader B, the comparison with the window: true for equal.
bool MatchesWindow(LineList& lines, int dieCount, const FieldTexts& fields);
// Reader C, the open command: nothing when the file is rejected.
std::optional<CalculationContent> ReadForOpen(LineList& lines);

}  // namespace core
