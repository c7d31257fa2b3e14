#pragma once
// The tables of the conductor checks window: the report's cells under the window's heads and in
// its order, "–" where a value does not apply, "≈" before an approximate one. UTF-8.

#include <string>
#include <vector>

#include "conductor/checks_result.h"

namespace ui {

struct TextTable {
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
};

TextTable DieTable(const conductor::ChecksResult& result);
TextTable LayerTable(const conductor::ChecksResult& result);
// The finished conductor as quantity, value and unit; no rows without a conductor.
TextTable ConductorTable(const conductor::ChecksResult& result);
TextTable CheckTable(const conductor::ChecksResult& result);
// The rows of a table in two halves side by side, to be read down the left half and then down
// the right one; the right half, a row shorter where the rows are odd, ends in blank cells.
TextTable SideBySide(const TextTable& table);
// "Verdict: PASS", "Verdict: FAIL" or "Verdict: not held (no check can decide)".
std::string VerdictText(const conductor::ChecksResult& result);

}  // namespace ui
