/*
 * Replays the field operations of core::CalculateDieChain on an empty set of window fields and
 * gathers what the fields then hold. Calculated does the replay for both public calculations:
 * CalculateRows sorts the fields by die and keeps their colour, while CalculationFieldTexts keeps
 * the flat list of texts and adds the inputs. Nothing is kept between calls.
 */
#include "cli/chain_results.h"

namespace cli {
namespace {

using WindowFields = std::array<ResultText, core::kCalculationFieldCount>;

// Each kind changes one part of the field: a colour leaves the text, and a clear leaves the
// colour, which Shown drops later.
void Apply(const core::FieldOperation& operation, WindowFields& fields) {
    ResultText& field = fields[operation.field];
    switch (operation.kind) {
        case core::FieldOperation::Kind::SetText:
            field.text = operation.text;
            break;
        case core::FieldOperation::Kind::SetColour:
            field.red = operation.colour == core::ResultColour::Red;
            break;
        case core::FieldOperation::Kind::Clear:
            field.text.clear();
            break;
    }
}

// An empty field shows no colour, whatever colour it was last given.
ResultText Shown(const ResultText& field) {
    // The default ResultText also makes two empty fields compare equal whatever colour they had.
    return field.text.empty() ? ResultText{} : field;
}

WindowFields Calculated(const core::ChainInputs& inputs, char decimalSeparator) {
    WindowFields fields;
    for (const core::FieldOperation& operation :
         core::CalculateDieChain(inputs, core::kPiValue, decimalSeparator)) {
        // The operations apply in their given order, so the last one for a field wins.
        Apply(operation, fields);
    }
    return fields;
}

}  // namespace

core::FieldTexts CalculationFieldTexts(const core::ChainInputs& inputs, char decimalSeparator) {
    const WindowFields fields = Calculated(inputs, decimalSeparator);
    core::FieldTexts texts;
    for (int field = 0; field < core::kCalculationFieldCount; ++field) {
        texts[field] = fields[field].text;
    }
    // Written after the results, so the input fields end with exactly the given texts.
    for (int die = 0; die < core::kDieCount; ++die) {
        const core::DieFields& dieFields = core::kDieFields[die];
        texts[dieFields.bore] = inputs[die].bore;
        texts[dieFields.wire] = inputs[die].wire;
        texts[dieFields.count] = inputs[die].count;
    }
    return texts;
}

ChainRows CalculateRows(const core::ChainInputs& inputs, char decimalSeparator) {
    const WindowFields fields = Calculated(inputs, decimalSeparator);
    ChainRows rows;
    for (int die = 0; die < core::kDieCount; ++die) {
        const core::DieFields& dieFields = core::kDieFields[die];
        rows[die].inputs = inputs[die];
        rows[die].wireArea = Shown(fields[dieFields.wireArea]);
        rows[die].boreArea = Shown(fields[dieFields.boreArea]);
        rows[die].ratio = Shown(fields[dieFields.ratio]);
        // A negative position marks a die without a differential field. Using it as an index would
        // read outside the array; the row keeps its empty default instead.
        if (dieFields.differential >= 0) {
            rows[die].differential = Shown(fields[dieFields.differential]);
        }
    }
    return rows;
}

int ListedDieCount(const ChainRows& rows, int dieCount) {
    int listed = dieCount;
    // listed is both the count so far and the index of the next die. With a die count of 2 and
    // ratios for dies 3 and 5 but not 4, the loop adds die 3, stops at the empty die 4 and answers
    // 3.
    while (listed < core::kDieCount && !rows[listed].ratio.text.empty()) {
        ++listed;
    }
    return listed;
}

}  // namespace cli
