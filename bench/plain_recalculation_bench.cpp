// The yardstick of the calculation window's timer: the same recalculation of five dies written
// plainly for speed, with std::from_chars, float arithmetic and std::to_chars, on plain
// strings. It ignores every exactness rule of the real calculation (its last digits differ);
// only its time is of interest, beside BM_Timer1TimerFiveValidDies.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "bench/bench_inputs.h"

namespace {

// Fifteen input texts in, nineteen result texts and nine colours out, as the window holds them.
struct PlainWindow {
    std::array<std::string, 3 * core::kDieCount> inputs;
    std::array<std::string, core::kCalculationFieldCount> results;
    std::array<bool, core::kCalculationFieldCount> red{};
};

bool ReadFloat(const std::string& text, float& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

bool ReadInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

// Compares with the text shown, as a field does, and writes only a changed one.
void Show(PlainWindow& window, int field, float value) {
    std::array<char, 64> buffer{' '};
    const auto end = std::to_chars(buffer.data() + 1, buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, 3)
                         .ptr;
    std::string& shown = window.results[field];
    const std::string_view text(buffer.data(), end - buffer.data());
    if (shown != text) {
        shown.assign(text);
    }
}

void ShowColoured(PlainWindow& window, int field, float value) {
    window.red[field] = value >= 1.0f;
    Show(window, field, value);
}

void ClearFrom(PlainWindow& window, int dieNumber) {
    for (int field = 0; field < core::kCalculationFieldCount; ++field) {
        if (core::kCalculationFieldTags[field] >= dieNumber) {
            window.results[field].clear();
        }
    }
}

void Recalculate(PlainWindow& window) {
    float previousBoreArea = 0;
    float carried = 0;
    for (int die = 0; die < core::kDieCount; ++die) {
        float bore = 0;
        float wire = 0;
        int count = 0;
        const bool read = ReadFloat(window.inputs[3 * die], bore) &&
                          ReadFloat(window.inputs[3 * die + 1], wire) &&
                          ReadInt(window.inputs[3 * die + 2], count);
        if (!read || bore < 0.001f || wire < 0.001f || count < 1 || count > 1000) {
            ClearFrom(window, die + 1);
            return;
        }
        const float boreArea = core::kPiValue * bore * bore * 0.25f;
        const float newWireArea = static_cast<float>(count) * core::kPiValue * wire * wire * 0.25f;
        const float totalWireArea = newWireArea + carried;
        const float ratio = totalWireArea / boreArea;
        if (!(ratio >= 0.01f && ratio <= 2.0f)) {
            ClearFrom(window, die + 1);
            return;
        }
        const core::DieFields& fields = core::kDieFields[die];
        ShowColoured(window, fields.ratio, ratio);
        Show(window, fields.wireArea, totalWireArea);
        Show(window, fields.boreArea, boreArea);
        if (die > 0) {
            const float growth = boreArea - previousBoreArea;
            const float differential = newWireArea / growth;
            if (std::fabs(growth) > 0.001f && differential >= 0.1f && differential <= 10.0f) {
                ShowColoured(window, fields.differential, differential);
            } else {
                window.results[fields.differential].clear();
            }
        }
        carried = ratio > 1.0f ? boreArea : totalWireArea;
        previousBoreArea = boreArea;
    }
}

void BM_PlainRecalculationFiveValidDies(benchmark::State& state) {
    PlainWindow window;
    for (int die = 0; die < core::kDieCount; ++die) {
        window.inputs[3 * die] = bench::kFiveValidDies[die].bore;
        window.inputs[3 * die + 1] = bench::kFiveValidDies[die].wire;
        window.inputs[3 * die + 2] = bench::kFiveValidDies[die].count;
    }
    for (auto _ : state) {
        Recalculate(window);
        benchmark::DoNotOptimize(window);
    }
}
BENCHMARK(BM_PlainRecalculationFiveValidDies);

}  // namespace
