// The die-chain calculation on fifteen arbitrary texts (the input cut at LF: bore, wire and
// count of die 1, then of die 2, ...). Only result fields are touched, each at least once;
// texts are " " [-] digits, separator, three digits; colours are red or black, on ratio fields
// only, each followed by the field's text; a die is shown whole or not at all and never after a
// die that is not; shown values lie within their limits and red means 1 or more. Blanks around
// the inputs change nothing, and another separator changes only the separator.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/die_chain.h"
#include "fuzz/fuzz_support.h"

namespace {

using core::CalculationField;
using core::FieldOperation;
using Operations = std::vector<FieldOperation>;

constexpr int kInputCount = 15;
// Die 1 writes four operations, each later die at most seven.
constexpr std::size_t kMaxOperations = 4 + 4 * 7;

// An empty text is not digits, so a result needs at least one digit before the separator: " .500"
// fails.
bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// " " [-] digits separator three digits.
bool IsResultText(std::string_view text, char separator) {
    if (!text.starts_with(' ')) {
        return false;
    }
    // Drops the blank and any minus sign, so the rest must begin with a digit. " -0.500" becomes
    // "0.500", where the separator is at 1 and 5 - 1 = 4 leaves exactly the separator and three
    // digits.
    text.remove_prefix(text.starts_with(" -") ? 2 : 1);
    const std::size_t point = text.find(separator);
    return point != std::string_view::npos && IsDigits(text.substr(0, point)) &&
           text.size() - point == 4 && IsDigits(text.substr(point + 1));
}

// The text must hold the separator, because the position found is written to without a test.
// strtod skips the leading blank of a result text.
double ValueOf(const std::string& text, char separator) {
    std::string dotted = text;
    dotted[dotted.find(separator)] = '.';
    return std::strtod(dotted.c_str(), nullptr);
}

// The comparison with DCR1_2 depends on the order of the enumeration: every field from DCR1_2
// onwards counts as a ratio field, so a new field placed there would be allowed a colour.
bool IsRatioField(CalculationField field) {
    return field == core::cr1 || field == core::cr2 || field == core::cr3 || field == core::cr4 ||
           field == core::cr5 || field >= core::DCR1_2;
}

void CheckOperations(const Operations& operations, char separator) {
    fuzz::Require(operations.size() <= kMaxOperations, "at most 32 operations");
    for (std::size_t i = 0; i < operations.size(); ++i) {
        const FieldOperation& operation = operations[i];
        // A tag of 0 marks a field the calculation must leave alone; CheckWindow uses the same
        // table to find the fields that must be touched.
        fuzz::Require(core::kCalculationFieldTags[operation.field] > 0, "only result fields");
        if (operation.kind == FieldOperation::Kind::SetText) {
            fuzz::Require(IsResultText(operation.text, separator), "results are formatted");
        }
        if (operation.kind != FieldOperation::Kind::SetColour) {
            continue;
        }
        fuzz::Require(operation.colour == core::ResultColour::Red ||
                          operation.colour == core::ResultColour::Black,
                      "colours are red or black");
        fuzz::Require(IsRatioField(operation.field), "only ratio fields are coloured");
        fuzz::Require(i + 1 < operations.size() &&
                          operations[i + 1].kind == FieldOperation::Kind::SetText &&
                          operations[i + 1].field == operation.field,
                      "a colour is followed by its field's text");
        const double value = ValueOf(operations[i + 1].text, separator);
        // Both colours accept exactly 1, because the value is read back from three decimals: a
        // black ratio just below 1, such as 0.9996, can round to 1.000.
        fuzz::Require(operation.colour == core::ResultColour::Red ? value >= 1 : value <= 1,
                      "red is shown for 1 or more, black for less");
    }
}

struct ShownField {
    bool touched = false;
    std::string text;
};

// Replays the operations in order, so the last text given to a field is the one that stays. A
// colour only marks its field as touched, which tells a field left blank on purpose from one never
// reached.
std::vector<ShownField> Apply(const Operations& operations) {
    std::vector<ShownField> window(core::kCalculationFieldCount);
    for (const FieldOperation& operation : operations) {
        window[operation.field].touched = true;
        if (operation.kind != FieldOperation::Kind::SetColour) {
            window[operation.field].text = operation.text;
        }
    }
    return window;
}

// Expects texts that CheckOperations has already accepted, since ValueOf needs their separator.
void CheckWindow(const std::vector<ShownField>& window, char separator) {
    bool earlierDieShown = true;
    for (const core::DieFields& die : core::kDieFields) {
        const bool shown = !window[die.ratio].text.empty();
        fuzz::Require(shown == !window[die.wireArea].text.empty() &&
                          shown == !window[die.boreArea].text.empty(),
                      "a die is shown whole or not at all");
        // With die 1 shown and die 2 blank, die 3 has to be blank too; its own blank then carries
        // the rule on to die 4.
        fuzz::Require(earlierDieShown || !shown, "no die is shown after one that is not");
        if (shown) {
            const double ratio = ValueOf(window[die.ratio].text, separator);
            fuzz::Require(ratio >= 0.01 && ratio <= 2, "a shown CR lies within 0.01 to 2");
        }
        // A negative differential means the die has no such field, so it is tested before it is
        // used as an index. A shown die may still have a blank DCR.
        if (die.differential >= 0 && !window[die.differential].text.empty()) {
            fuzz::Require(shown, "a DCR is shown only with its die");
            const double differential = ValueOf(window[die.differential].text, separator);
            fuzz::Require(differential >= 0.1 && differential <= 10,
                          "a shown DCR lies within 0.1 to 10");
        }
        earlierDieShown = shown;
    }
    for (int field = 0; field < core::kCalculationFieldCount; ++field) {
        fuzz::Require(core::kCalculationFieldTags[field] == 0 || window[field].touched,
                      "every result field is written or cleared");
    }
}

// Needs all fifteen texts, three in a row for each die: the count of die 2 is at 1 * 3 + 2 = 5.
core::ChainInputs InputsOf(const std::vector<std::string_view>& texts, std::string_view around) {
    core::ChainInputs inputs;
    for (int die = 0; die < core::kDieCount; ++die) {
        const auto padded = [&](int index) {
            return std::string(around) + std::string(texts[die * 3 + index]) + std::string(around);
        };
        inputs[die] = {padded(0), padded(1), padded(2)};
    }
    return inputs;
}

// Changes its own copy of the list, and only in texts that were set, so " 0,500" becomes " 0.500"
// while colours and cleared fields stay as they were for the comparison.
Operations WithSeparator(Operations operations, char from, char to) {
    for (FieldOperation& operation : operations) {
        if (operation.kind == FieldOperation::Kind::SetText) {
            operation.text[operation.text.find(from)] = to;
        }
    }
    return operations;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // SplitParts fills up with empty texts, so even an empty input gives the fifteen that InputsOf
    // reads.
    const std::vector<std::string_view> texts =
        fuzz::SplitParts(fuzz::AsText(data, size), kInputCount);
    const core::ChainInputs inputs = InputsOf(texts, "");
    const Operations operations = core::CalculateDieChain(inputs, core::kPiValue, '.');
    CheckOperations(operations, '.');
    CheckWindow(Apply(operations), '.');

    // Whole lists are compared, so the order, fields and colours of the operations must agree as
    // well as the texts.
    const Operations padded = core::CalculateDieChain(InputsOf(texts, " \t"), core::kPiValue, '.');
    fuzz::Require(padded == operations, "blanks around the inputs change nothing");
    const Operations withComma = core::CalculateDieChain(inputs, core::kPiValue, ',');
    fuzz::Require(WithSeparator(withComma, ',', '.') == operations,
                  "the separator changes only the separator");
    return 0;
}
