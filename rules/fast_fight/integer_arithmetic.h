// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cassert>
#include <cstdint>

namespace velmoth {

// base^exponent in the integer type the caller needs; exponent >= 0.
template <typename Integer>
constexpr Integer power(Integer base, int exponent) {
    assert(exponent >= 0);
    Integer result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// numerator / denominator rounded down, where / rounds towards 0; denominator > 0.
constexpr std::int64_t floor_div(std::int64_t numerator, std::int64_t denominator) {
    assert(denominator > 0);
    const std::int64_t quotient = numerator / denominator;
    return quotient * denominator > numerator ? quotient - 1 : quotient;
}

}  // namespace velmoth
