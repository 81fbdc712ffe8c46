// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cassert>
#include <vector>

namespace velmoth {

// The least, the median and the greatest of a round's figures.
struct Spread {
    double min, median, max;
};

// values not empty
inline Spread spread_of(std::vector<double> values) {
    assert(!values.empty());
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {values.front(), median, values.back()};
}

}  // namespace velmoth
