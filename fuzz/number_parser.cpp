// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

// The number text conversions on arbitrary bytes: the numeric test agrees with reading, and
// writing any accepted value gives the text of that value rounded to 15 significant digits.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rules/rules.h"

using namespace velmoth;

namespace {

enum class Outcome { number, type_mismatch, overflow };

Outcome read_outcome(std::string_view text) {
    try {
        read_number(text);
        return Outcome::number;
    } catch (const TypeMismatch&) {
        return Outcome::type_mismatch;
    } catch (const Overflow&) {
        return Outcome::overflow;
    }
}

// 15 significant digits by the C library instead of our own writer; this process never sets
// a locale, so strtod reads "." as the decimal point.
double rounded_to_15_digits(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", value);
    return std::strtod(text, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParsedNumber parsed = parse_number(text);
    const Outcome outcome = read_outcome(text);
    if (is_numeric(text) != (outcome == Outcome::number))
        std::abort();
    if ((parsed.status == NumberStatus::out_of_range) != (outcome == Outcome::overflow))
        std::abort();
    if (outcome != Outcome::number)
        return 0;

    const std::string written = format_number(parsed.value);
    const double expected = rounded_to_15_digits(parsed.value);
    if (std::isinf(expected)) {
        if (read_outcome(written) != Outcome::overflow)
            std::abort();
        return 0;
    }
    const double reread = read_number(written);
    if (reread != expected)
        std::abort();
    if (format_number(reread) != written)
        std::abort();
    return 0;
}
