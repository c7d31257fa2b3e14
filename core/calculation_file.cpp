#include "core/calculation_file.h"

#include <algorithm>
#include <string_view>

#include "core/numbers.h"

namespace core {
namespace {

// Restore and open look for the keyword alone, the comparison for the keyword and its blank.
constexpr std::string_view kKeyword = "NDIES:";
constexpr std::string_view kKeywordWithBlank = "NDIES: ";
// Restore and open remove this many characters, whatever they are, before the number.
constexpr std::size_t kRemovedBeforeNumber = 6;
// The comparison reads the number from the 8th character and needs a header that long.
constexpr std::size_t kComparedNumberStart = 7;
constexpr std::size_t kComparedHeaderMinimum = 8;
// The header and nine field lines.
constexpr int kShortestOpenedFile = 10;

std::string HeaderLine(int dieCount) {
    return std::string(kKeywordWithBlank) + std::to_string(dieCount);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

IntegerParse NumberFrom(std::string_view header, std::size_t start) {
    return ParseInteger(TrimControlAndBlank(header.substr(start)));
}

bool IsDieCount(int value) {
    return value >= 1 && value <= kDieCount;
}

// A header as restore and open read it.
struct KeywordHeader {
    bool hasKeyword;
    std::optional<int> dieCount;  // a converted count of 1 to 5
};

KeywordHeader ReadKeywordHeader(std::string_view header) {
    if (!Contains(header, kKeyword)) {
        return {false, std::nullopt};
    }
    // The keyword may stand anywhere, so the removed characters need not be the keyword.
    const IntegerParse number = NumberFrom(header, kRemovedBeforeNumber);
    if (!number.ok || !IsDieCount(number.value)) {
        return {true, std::nullopt};
    }
    return {true, number.value};
}

bool AllLinesEmpty(const LineList& lines) {
    for (int i = 0; i < lines.Count(); ++i) {
        if (!lines.Get(i).empty()) {
            return false;
        }
    }
    return true;
}

int FieldLineCount(const LineList& lines) {
    return std::min(lines.Count(), kCalculationFieldCount);
}

// The texts for the first fields: one per line, lines beyond the last field unused.
std::vector<std::string> LeadingFieldTexts(const LineList& lines) {
    std::vector<std::string> texts;
    texts.reserve(FieldLineCount(lines));
    for (int i = 0; i < FieldLineCount(lines); ++i) {
        texts.push_back(lines.Get(i));
    }
    return texts;
}

bool FieldLinesMatch(const LineList& lines, const FieldTexts& fields) {
    for (int i = 0; i < FieldLineCount(lines); ++i) {
        if (lines.Get(i) != fields[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

void FillCalculationFile(LineList& lines, int dieCount, const FieldTexts& fields) {
    lines.Clear();
    lines.Add(HeaderLine(dieCount));
    for (const std::string& text : fields) {
        lines.Add(text);
    }
}

void FillHeaderOnlyFile(LineList& lines) {
    lines.Clear();
    lines.Add(HeaderLine(1));
}

CalculationContent ReadForRestore(LineList& lines) {
    const CalculationContent nothingRestored = {1, {}};
    // An empty file restores nothing, like a header without the keyword.
    if (lines.Count() == 0) {
        return nothingRestored;
    }
    const KeywordHeader header = ReadKeywordHeader(lines.Get(0));
    if (!header.hasKeyword) {
        return nothingRestored;
    }
    lines.Delete(0);
    // A file of empty lines leaves the fields alone and falls back to one die, whatever the
    // header said.
    if (AllLinesEmpty(lines)) {
        return nothingRestored;
    }
    return {header.dieCount.value_or(1), LeadingFieldTexts(lines)};
}

bool MatchesWindow(LineList& lines, int dieCount, const FieldTexts& fields) {
    if (lines.Count() == 0) {
        return false;
    }
    const std::string header = lines.Get(0);
    if (!Contains(header, kKeywordWithBlank) || header.size() < kComparedHeaderMinimum) {
        return false;
    }
    // A failed conversion still gives the digits read before it: "NDIES: 3 dies" reads 3.
    if (NumberFrom(header, kComparedNumberStart).value != dieCount) {
        return false;
    }
    lines.Delete(0);
    return lines.Count() > 0 && FieldLinesMatch(lines, fields);
}

std::optional<CalculationContent> ReadForOpen(LineList& lines) {
    if (lines.Count() < kShortestOpenedFile) {
        return std::nullopt;
    }
    const KeywordHeader header = ReadKeywordHeader(lines.Get(0));
    lines.Delete(0);
    if (!header.dieCount) {
        return std::nullopt;
    }
    return CalculationContent{*header.dieCount, LeadingFieldTexts(lines)};
}

}  // namespace core
