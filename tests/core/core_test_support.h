#pragma once
// Helpers of the core tests: readable bytes in failure messages, and sample field texts.

#include <string>
#include <string_view>

#include "core/calculation_file.h"

namespace core::testing_support {

// Bytes outside printable ASCII written as \xHH, so a failure shows every byte.
inline std::string Escaped(std::string_view bytes) {
    std::string text;
    for (const char ch : bytes) {
        const auto code = static_cast<unsigned char>(ch);
        if (code < 32 || code > 126) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            text += "\\x";
            text += kHex[code / 16];
            text += kHex[code % 16];
        } else {
            text += ch;
        }
    }
    return text;
}

inline std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// Every field holding a text of its own: its name, between blanks in some fields.
inline FieldTexts SampleFields() {
    FieldTexts fields;
    for (int i = 0; i < kCalculationFieldCount; ++i) {
        fields[i] = std::string(kCalculationFieldNames[i]);
    }
    fields[bd1] = " 10 ";
    fields[cr1] = " 0.750";
    return fields;
}

}  // namespace core::testing_support
