// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "rules/conversions.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

#include "rules/errors.h"

namespace velmoth {
namespace {

constexpr char blank = ' ';
constexpr char not_allowed = '\0';

// Maps one character starting at text[i] to its ASCII meaning and advances i past it:
// space, tab and U+3000 become a blank, full-width digits, signs and commas their ASCII forms,
// U+2212 (an input method's minus) '-', anything else not_allowed.
char next_ascii(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        ++i;
        return lead == '\t' ? blank : static_cast<char>(lead);
    }
    if (i + 2 >= text.size()) {
        i = text.size();
        return not_allowed;
    }
    const unsigned char second = byte(1);
    const unsigned char third = byte(2);
    i += 3;
    if (lead == 0xE3 && second == 0x80 && third == 0x80)
        return blank;  // U+3000
    if (lead == 0xE2 && second == 0x88 && third == 0x92)
        return '-';                        // U+2212
    if (lead == 0xEF && second == 0xBC) {  // U+FF00..U+FF3F
        if (third >= 0x90 && third <= 0x99)
            return static_cast<char>('0' + (third - 0x90));
        if (third == 0x8B)
            return '+';
        if (third == 0x8C)
            return ',';
        if (third == 0x8D)
            return '-';
        if (third == 0x8E)
            return '.';
        if (third == 0xA5)
            return 'E';
    }
    if (lead == 0xEF && second == 0xBD && third == 0x85)
        return 'e';  // U+FF45
    return not_allowed;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal exponent of the leading non-zero digit of a well-formed number text without
// sign, which has one. The mantissa's part is bounded by the length of the text; the
// exponent part saturates just beyond that bound, where the sign of the sum is certain.
std::int64_t leading_digit_exponent(std::string_view number) {
    const std::size_t mantissa_end = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, mantissa_end);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t leading = mantissa.find_first_of("123456789");
    assert(leading != std::string_view::npos);
    const auto signed_position = [](std::size_t position) {
        return static_cast<std::int64_t>(position);
    };
    std::int64_t exponent =
        leading < point ? signed_position(point - leading - 1) : -signed_position(leading - point);
    if (mantissa_end < number.size()) {
        std::string_view written = number.substr(mantissa_end + 1);
        const bool negative = written.front() == '-';
        if (written.front() == '-' || written.front() == '+')
            written.remove_prefix(1);
        const std::int64_t saturated = signed_position(mantissa.size()) + 1;
        std::int64_t magnitude = 0;
        for (const char digit : written) {
            if (magnitude > (saturated - (digit - '0')) / 10) {
                magnitude = saturated;
                break;
            }
            magnitude = magnitude * 10 + (digit - '0');
        }
        exponent += negative ? -magnitude : magnitude;
    }
    return exponent;
}

// Whether s[i] to s[i + 3] are "," and three digits.
bool is_digit_group(std::string_view s, std::size_t i) {
    return i + 3 < s.size() && s[i] == ',' && is_digit(s[i + 1]) && is_digit(s[i + 2]) &&
           is_digit(s[i + 3]);
}

// Checks the grammar [+-] integral [. digits] [(E|e) [+-] digits], with at least one
// mantissa digit, on an ASCII text without blanks. The integral digits are plain, or one to
// three digits and then groups of "," and three digits ("18,918", not "1,2" or "1,0000": a
// digit after a group is left over, and the text is no number).
bool is_well_formed(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t mantissa_digits = 0;
    while (i < s.size() && is_digit(s[i]))
        ++i, ++mantissa_digits;
    if (mantissa_digits >= 1 && mantissa_digits <= 3) {
        while (is_digit_group(s, i))
            i += 4, mantissa_digits += 3;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i]))
            ++i, ++mantissa_digits;
    }
    if (mantissa_digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t exponent_digits = 0;
        while (i < s.size() && is_digit(s[i]))
            ++i, ++exponent_digits;
        if (exponent_digits == 0)
            return false;
    }
    return i == s.size();
}

// The field a text came from, for the error; none for a bare text or result.
using Source = std::optional<Field>;

std::string source_name(Source source, std::string_view bare) {
    return source ? std::string(field_name(*source)) : std::string(bare);
}

double number_or_throw(std::string_view text, Source source) {
    const ParsedNumber parsed = parse_number(text);
    if (parsed.status == NumberStatus::not_a_number) {
        throw TypeMismatch("type mismatch: " + source_name(source, "the text") + " is not a number",
                           FailedStep::reading_number, source);
    }
    if (parsed.status == NumberStatus::out_of_range) {
        throw Overflow(
            "overflow: " + source_name(source, "the text") + " is beyond the range of numbers",
            FailedStep::reading_number, source);
    }
    return parsed.value;
}

std::int32_t integer_or_throw(std::string_view text, Source source) {
    // nearbyint in the default rounding mode sends exact halves to the even neighbour.
    const double rounded = std::nearbyint(number_or_throw(text, source));
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
        throw Overflow(
            "overflow: " + source_name(source, "the text") + " is beyond the 32-bit range",
            FailedStep::reading_integer, source);
    }
    return static_cast<std::int32_t>(rounded);
}

std::string number_text_or_throw(double value, Source target) {
    if (!std::isfinite(value)) {
        throw Overflow("overflow: the result" +
                           (target ? " for " + std::string(field_name(*target)) : std::string()) +
                           " is beyond the range of numbers",
                       FailedStep::writing_number, target);
    }
    if (value == 0)
        return "0";

    const bool negative = value < 0;
    const WrittenDecimal decimal = written_decimal(std::fabs(value));
    std::string digits = std::to_string(decimal.digits);
    digits.erase(digits.find_last_not_of('0') + 1);
    const int exponent = decimal.exponent + 14;  // of the leading digit

    std::string text = negative ? "-" : "";
    if (exponent >= 15 || exponent < -1) {
        text += digits[0];
        if (digits.size() > 1)
            text.append(".").append(digits, 1);
        text += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
            text += '0';
        text += std::to_string(magnitude);
    } else if (exponent == -1) {
        text.append("0.").append(digits);
    } else {
        const auto integer_digits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integer_digits) {
            text.append(digits).append(integer_digits - digits.size(), '0');
        } else {
            text.append(digits, 0, integer_digits).append(".").append(digits, integer_digits);
        }
    }
    return text;
}

}  // namespace

WrittenDecimal written_decimal(double value) {
    assert(value > 0 && std::isfinite(value));
    // "d.dddddddddddddde±XX": the exact binary value rounded to 15 digits, ties to even.
    char scientific[32];
    const char* const end = std::to_chars(std::begin(scientific), std::end(scientific), value,
                                          std::chars_format::scientific, 14)
                                .ptr;
    std::int64_t digits = scientific[0] - '0';
    for (const char* digit = scientific + 2; digit != scientific + 16; ++digit)
        digits = digits * 10 + (*digit - '0');
    const char* exponent_start = scientific + 17;  // past "e"
    if (*exponent_start == '+')
        ++exponent_start;
    int exponent = 0;
    std::from_chars(exponent_start, end, exponent);
    return {digits, exponent - 14};
}

ParsedNumber parse_number(std::string_view text) {
    constexpr ParsedNumber not_a_number{NumberStatus::not_a_number, 0};
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = next_ascii(text, i);
        if (c == not_allowed)
            return not_a_number;
        ascii += c;
    }
    const std::size_t first = ascii.find_first_not_of(blank);
    if (first == std::string::npos)
        return not_a_number;
    std::string_view number(ascii);
    number = number.substr(first, ascii.find_last_not_of(blank) + 1 - first);
    if (!is_well_formed(number))
        return not_a_number;
    std::string ungrouped;
    if (number.find(',') != std::string_view::npos) {
        ungrouped.assign(number);
        std::erase(ungrouped, ',');
        number = ungrouped;
    }

    const bool negative = number.front() == '-';
    if (number.front() == '+' || negative)
        number.remove_prefix(1);
    double magnitude = 0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        // from_chars reports underflow the same way as overflow; a tiny value is a zero.
        if (leading_digit_exponent(number) >= 0)
            return {NumberStatus::out_of_range, 0};
        magnitude = 0;
    } else if (error != std::errc{} || end != number.data() + number.size()) {
        return not_a_number;
    }
    return {NumberStatus::number, negative ? -magnitude : magnitude};
}

bool is_numeric(std::string_view text) {
    return parse_number(text).status == NumberStatus::number;
}

double read_number(std::string_view text) {
    return number_or_throw(text, std::nullopt);
}

std::string format_number(double value) {
    return number_text_or_throw(value, std::nullopt);
}

bool is_numeric(const GameFields& fields, Field field) {
    return is_numeric(fields.text(field));
}

double read_number(const GameFields& fields, Field field) {
    return number_or_throw(fields.text(field), field);
}

std::int32_t read_integer(const GameFields& fields, Field field) {
    return integer_or_throw(fields.text(field), field);
}

void write_number(GameFields& fields, Field field, double value) {
    fields.set_text(field, number_text_or_throw(value, field));
}

void write_integer(GameFields& fields, Field field, std::int32_t value) {
    fields.set_text(field, std::to_string(value));
}

}  // namespace velmoth
