// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cassert>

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

}  // namespace velmoth
