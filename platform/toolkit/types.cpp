/*
 * Scales integers through a 64-bit product, so multiplying cannot overflow; c must not be zero.
 */
#include "platform/toolkit/types.h"

#include <cstdlib>

namespace toolkit {

int MulDiv(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    // For 11, 72 and 96: (792 + 48) / 96 = 8.
    const long long magnitude = (std::llabs(product) + std::llabs(c) / 2) / std::llabs(c);
    return static_cast<int>((product < 0) != (c < 0) ? -magnitude : magnitude);
}

}  // namespace toolkit
