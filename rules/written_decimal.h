// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace velmoth {

// A positive number exactly as write_number leaves it in a field: fifteen significant
// digits times a power of ten, digits padded with zeros to 10^14 <= digits < 10^15.
//   110 -> 110000000000000 × 10^-12     2.5E+20 -> 250000000000000 × 10^6
struct WrittenDecimal {
    std::int64_t digits;
    int exponent;
};

// The decimal of the text write_number gives for value; value > 0 and finite.
WrittenDecimal written_decimal(double value);

// The number read_number gives for the text of decimal.
double read_decimal(WrittenDecimal decimal);

}  // namespace velmoth
