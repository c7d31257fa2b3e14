#include "core/die_chain.h"

#include <cmath>
#include <limits>

#include "core/die_chain_values.h"
#include "core/numbers.h"

// Every expression is evaluated in long double and every named value is stored as a float;
// this reproduces the results bit for bit only with the x87 80-bit format.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format (64-bit significand): the die-chain "
              "results are only bit-exact with it");

namespace core {
namespace {

constexpr long double kSmallestDiameter = 0.001L;
constexpr std::int32_t kMinWireCount = 1;
constexpr std::int32_t kMaxWireCount = 1000;
constexpr long double kAreaFactor = 0.25L;
constexpr long double kMinRatio = 0.01L;
constexpr long double kMaxRatio = 2.0L;
constexpr long double kRedThreshold = 1.0L;
constexpr long double kCompactionThreshold = 1.0L;
constexpr long double kEqualBoreTolerance = 0.001L;
constexpr long double kMinDifferential = 0.1L;
constexpr long double kMaxDifferential = 10.0L;

// Die 1 writes four operations; each later die at most seven (its DCR field adds colour, text
// and clear). An invalid die writes fewer in total.
constexpr std::size_t kMaxOperations = 4 + (kDieCount - 1) * 7;

// One rounding from extended precision; a value beyond the float range becomes infinite.
float Store(long double value) {
    return static_cast<float>(value);
}

// Nothing when the text does not convert or the diameter is below the smallest one (an
// infinite diameter, beyond the float range, is refused as well).
std::optional<float> ReadDiameter(const std::string& text) {
    const RealParse parsed = ParseReal(TrimControlAndBlank(text));
    if (!parsed.ok) {
        return std::nullopt;
    }
    const float diameter = Store(parsed.value);
    if (!std::isfinite(diameter) || diameter < kSmallestDiameter) {
        return std::nullopt;
    }
    return diameter;
}

std::optional<std::int32_t> ReadWireCount(const std::string& text) {
    const IntegerParse parsed = ParseInteger(TrimControlAndBlank(text));
    if (!parsed.ok || parsed.value < kMinWireCount || parsed.value > kMaxWireCount) {
        return std::nullopt;
    }
    return parsed.value;
}

// ((leading * diameter) * diameter) * 0.25, formed in extended precision.
float Area(long double leading, float diameter) {
    return Store(leading * diameter * diameter * kAreaFactor);
}

// The cross-section with which the strand leaves the die before: its bore when it compacted
// the strand, its wires otherwise; nothing before die 1.
long double CarriedArea(const DieValues* previous) {
    if (previous == nullptr) {
        return 0;
    }
    return previous->ratio > kCompactionThreshold ? previous->boreArea : previous->totalWireArea;
}

// Written so that NaN fails too. An area beyond the float range makes the ratio 0, infinite
// or NaN, so this also refuses such a die.
bool IsRatioInRange(float ratio) {
    return ratio >= kMinRatio && ratio <= kMaxRatio;
}

bool IsDifferentialShown(float differential) {
    return differential >= kMinDifferential && differential <= kMaxDifferential;
}

ResultColour ColourOf(float value) {
    return value >= kRedThreshold ? ResultColour::Red : ResultColour::Black;
}

void Clear(std::vector<FieldOperation>& operations, CalculationField field) {
    operations.push_back({FieldOperation::Kind::Clear, field, {}});
}

void Write(std::vector<FieldOperation>& operations, CalculationField field, float value,
           char decimalSeparator) {
    operations.push_back(
        {FieldOperation::Kind::SetText, field, FormatResult(value, decimalSeparator)});
}

void WriteColoured(std::vector<FieldOperation>& operations, CalculationField field, float value,
                   char decimalSeparator) {
    operations.push_back({FieldOperation::Kind::SetColour, field, {}, ColourOf(value)});
    Write(operations, field, value, decimalSeparator);
}

void WriteDieResults(std::vector<FieldOperation>& operations, const DieFields& fields,
                     const DieValues& die, char decimalSeparator) {
    WriteColoured(operations, fields.ratio, die.ratio, decimalSeparator);
    Write(operations, fields.wireArea, die.totalWireArea, decimalSeparator);
    Write(operations, fields.boreArea, die.boreArea, decimalSeparator);
}

void WriteDifferential(std::vector<FieldOperation>& operations, CalculationField field,
                       std::optional<float> differential, char decimalSeparator) {
    if (!differential) {
        Clear(operations, field);
        return;
    }
    WriteColoured(operations, field, *differential, decimalSeparator);
    if (!IsDifferentialShown(*differential)) {
        Clear(operations, field);
    }
}

// Clears every field whose Tag is dieNumber or more: the results of that die, its DCR field
// and everything to its right.
void ClearFromDie(std::vector<FieldOperation>& operations, int dieNumber) {
    for (int field = 0; field < kCalculationFieldCount; ++field) {
        if (kCalculationFieldTags[field] >= dieNumber) {
            Clear(operations, static_cast<CalculationField>(field));
        }
    }
}

}  // namespace

std::optional<DieValues> ComputeDieValues(const DieInputTexts& texts, const DieValues* previous,
                                          float piValue) {
    const std::optional<float> bore = ReadDiameter(texts.bore);
    if (!bore) {
        return std::nullopt;
    }
    const std::optional<float> wire = ReadDiameter(texts.wire);
    if (!wire) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> count = ReadWireCount(texts.count);
    if (!count) {
        return std::nullopt;
    }
    DieValues die{*bore, *wire, *count, 0, 0, 0, 0};
    die.boreArea = Area(piValue, die.boreDiameter);
    die.newWireArea = Area(static_cast<long double>(static_cast<float>(die.wireCount)) * piValue,
                           die.wireDiameter);
    die.totalWireArea = Store(die.newWireArea + CarriedArea(previous));
    die.ratio = Store(static_cast<long double>(die.totalWireArea) / die.boreArea);
    if (!IsRatioInRange(die.ratio)) {
        return std::nullopt;
    }
    return die;
}

std::optional<float> ComputeDifferential(const DieValues& previous, const DieValues& current) {
    // The growth stays in extended precision; it is not stored.
    const long double growth = static_cast<long double>(current.boreArea) - previous.boreArea;
    if (std::fabs(growth) <= kEqualBoreTolerance) {
        return std::nullopt;
    }
    return Store(current.newWireArea / growth);
}

std::vector<FieldOperation> CalculateDieChain(const ChainInputs& inputs, float piValue,
                                              char decimalSeparator) {
    std::vector<FieldOperation> operations;
    operations.reserve(kMaxOperations);
    std::optional<DieValues> previous;
    for (int index = 0; index < kDieCount; ++index) {
        const std::optional<DieValues> die =
            ComputeDieValues(inputs[index], previous ? &*previous : nullptr, piValue);
        if (!die) {
            ClearFromDie(operations, index + 1);
            break;
        }
        const DieFields& fields = kDieFields[index];
        WriteDieResults(operations, fields, *die, decimalSeparator);
        if (previous) {
            WriteDifferential(operations, static_cast<CalculationField>(fields.differential),
                              ComputeDifferential(*previous, *die), decimalSeparator);
        }
        previous = die;
    }
    return operations;
}

}  // namespace core
