// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/fields.h"

namespace velmoth {

// Number text, read. Blanks (space, tab, U+3000) may surround the number; full-width
// digits and full-width + - . E e , count as their ASCII forms, and U+2212 as "-". The
// integral digits may be grouped in threes by ",": one to three digits, then groups of
// exactly three. Nothing else is accepted.
//   " 1.5 "   -> 1.5          "-2.5e3"   -> -2500       ".5" -> 0.5     "5." -> 5
//   "１０"    -> 10           "−５"      -> -5          "1e-400" -> 0 (underflow is accepted)
//   "18,918"  -> 18918        "１，０００" -> 1000       "-1,000.5" -> -1000.5
//   "1e400"   -> out of range
//   "1,5" "1,0000" ",100" "1.000,5" "." "" "0x10" "inf" "nan" "12abc" "一八" -> not a number
enum class NumberStatus { number, not_a_number, out_of_range };
struct ParsedNumber {
    NumberStatus status;
    double value;  // the correctly rounded double when status is number, else 0
};
ParsedNumber parse_number(std::string_view text);

// True exactly when read_number(text) succeeds.
bool is_numeric(std::string_view text);
// Throws TypeMismatch for a text that is not a number, Overflow beyond the double range.
double read_number(std::string_view text);

// Number text, written: rounded to 15 significant digits, exact ties to even.
//   110 -> "110"   -0.0 -> "0"   24.2 -> "24.2"   -0.75 -> "-0.75"
//   1e15 -> "1E+15"   2.5e20 -> "2.5E+20"   0.05 -> "5E-02"   0.000225 -> "2.25E-04"
// Throws Overflow for an infinity or NaN, so a failed computation writes nothing.
std::string format_number(double value);

// A value as format_number writes it, sign apart: fifteen significant digits times a power
// of ten, the digits padded with zeros to 10^14 <= digits < 10^15.
//   110 -> 110000000000000 × 10^-12     2.5E+20 -> 250000000000000 × 10^6
struct WrittenDecimal {
    std::int64_t digits;
    int exponent;
};
// value > 0 and finite.
WrittenDecimal written_decimal(double value);

// The same conversions on a field's current text.
bool is_numeric(const GameFields& fields, Field field);
double read_number(const GameFields& fields, Field field);
// read_number rounded half to even; throws Overflow outside the 32-bit signed range.
std::int32_t read_integer(const GameFields& fields, Field field);
void write_number(GameFields& fields, Field field, double value);
void write_integer(GameFields& fields, Field field, std::int32_t value);

}  // namespace velmoth
