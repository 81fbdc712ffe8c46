// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "rules/written_decimal.h"

#include <string>

#include "rules/conversions.h"

namespace velmoth {

// Turns a positive number into a fixed-width decimal, and back, by way of number texts, so the
// digits are the ones a field would show.
WrittenDecimal written_decimal(double value) {
    const std::string text = format_number(value);
    const std::size_t e = text.find('E');
    const std::string mantissa = text.substr(0, e);
    int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));

    std::int64_t digits = 0;
    int significant = 0;
    bool after_point = false;
    for (const char c : mantissa) {
        if (c == '.') {
            after_point = true;
            continue;
        }
        if (after_point)
            --exponent;
        // A leading zero is no significant digit, yet one after the point has already lowered the
        // exponent.
        if (significant == 0 && c == '0')
            continue;
        digits = digits * 10 + (c - '0');
        ++significant;
    }
    // 0.25 arrives here with digits 25 and exponent -2; thirteen zeros make it 250000000000000 and
    // -15, the same value.
    for (; significant < 15; ++significant) {
        digits *= 10;
        --exponent;
    }
    return {digits, exponent};
}

double read_decimal(WrittenDecimal decimal) {
    return read_number(std::to_string(decimal.digits) + "E" + std::to_string(decimal.exponent));
}

}  // namespace velmoth
