// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "rules/rules.h"

namespace velmoth {
namespace {

// Checks the conversions between field texts and numbers in both directions, mostly through tables
// of cases. Writing is tested for its plain and exponent forms, its rounding to fifteen digits and
// its refusal of infinity and NaN. Reading is tested for the texts it accepts, the junk it rejects
// and the values beyond the double range, including texts of millions of characters. The last
// group covers rounding to 32-bit integers and the field and step that an error names.
struct WriteCase {
    double value;
    const char* text;
};

// Each written form on both sides of its boundary, and the 15-digit rounding.
// clang-format off
constexpr WriteCase write_cases[] = {
    {0.0,                    "0"},
    {-0.0,                   "0"},
    {110,                    "110"},
    {-5,                     "-5"},
    {24.2,                   "24.2"},
    {13.5,                   "13.5"},
    {0.25,                   "0.25"},
    {-0.75,                  "-0.75"},
    {0.1,                    "0.1"},
    {0.09,                   "9E-02"},
    {0.05,                   "5E-02"},
    {0.000225,               "2.25E-04"},
    {-0.000225,              "-2.25E-04"},
    {1e-10,                  "1E-10"},
    {1e-300,                 "1E-300"},
    {5e-324,                 "4.94065645841247E-324"},
    {0.0999999999999999999,  "0.1"},              // rounds up into the plain form
    {100.3 - 100,            "0.299999999999997"},
    {999999999999999,        "999999999999999"},
    {-999999999999999,       "-999999999999999"},
    {999999999999999.4,      "999999999999999"},  // integral once rounded
    {999999999999999.6,      "1E+15"},            // rounded to 1e15, so exponent form
    {99999999999999.95,      "100000000000000"},  // the carry makes it integral
    {1e15,                   "1E+15"},
    {-1e15,                  "-1E+15"},
    {1e16 + 2,               "1E+16"},
    {2.5e20,                 "2.5E+20"},
    {1234567890123456789.0,  "1.23456789012346E+18"},
    {1000000000000005.0,     "1E+15"},            // exact tie of the 16th digit: to even
    {1000000000000015.0,     "1.00000000000002E+15"},
    {1000000000000025.0,     "1.00000000000002E+15"},
    {1.5e300,                "1.5E+300"},
    {1.7976931348623157e308, "1.79769313486232E+308"},
    {0.123456789012345678,   "0.123456789012346"},
    {123456.7890123456789,   "123456.789012346"},
};
// clang-format on

TEST(WriteNumber, WritesEachFormAt15SignificantDigits) {
    // The form is chosen from the rounded value: 0.1 stays plain while 0.09 becomes 9E-02. In the
    // ties at the sixteenth digit, 1000000000000015 goes up and 1000000000000025 goes down, and
    // both end on the even digit 2.
    for (const WriteCase& c : write_cases) {
        EXPECT_EQ(format_number(c.value), c.text) << "value " << c.value;
        GameFields fields;
        // The same text must arrive through a field, so the two ways of writing cannot drift
        // apart.
        write_number(fields, Field::hp, c.value);
        EXPECT_EQ(fields.text(Field::hp), c.text);
    }
}

// The check has to come before the write: the field must keep the new-game text "100", not an
// "inf" that no later read would accept.
TEST(WriteNumber, InfinityAndNaNRaiseOverflowAndWriteNothing) {
    for (const double value : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        GameFields fields;
        EXPECT_THROW(write_number(fields, Field::hp, value), Overflow);
        EXPECT_EQ(fields.text(Field::hp), "100");
    }
}

// Fields hold text only, so anything past the fifteenth digit is gone at the next read:
// 1234567890123456 comes back as 1234567890123460.
TEST(WriteNumber, ValuesOfAtLeast1E15LoseTheirLowDigitsOnTheWayThroughText) {
    GameFields fields;
    write_number(fields, Field::hp, 1234567890123456.0);
    EXPECT_EQ(fields.text(Field::hp), "1.23456789012346E+15");
    EXPECT_EQ(read_number(fields, Field::hp), 1234567890123460.0);

    fields.set_text(Field::hp, "1E+16");
    // Taking 1 from 1e16 changes nothing once the result is written at fifteen digits. An HP of
    // this size therefore never falls by such a strike.
    write_number(fields, Field::hp, read_number(fields, Field::hp) - 1);
    EXPECT_EQ(fields.text(Field::hp), "1E+16");
}

// What each text reads as.
using Reads = NumberStatus;

// A text and how it must read. The value counts only for rows that read as a number; in the others
// the 0 is a filler that no check looks at.
struct ReadCase {
    const char* text;
    Reads reads;
    double value;
};

// clang-format off
const ReadCase read_cases[] = {
    {"0",                       Reads::number,       0},
    {"42",                      Reads::number,       42},
    {"-42",                     Reads::number,       -42},
    {"+42",                     Reads::number,       42},
    {"1.5",                     Reads::number,       1.5},
    {".5",                      Reads::number,       0.5},
    {"5.",                      Reads::number,       5},
    {"-.5",                     Reads::number,       -0.5},
    {"007",                     Reads::number,       7},
    {"2.5E+20",                 Reads::number,       2.5e20},
    {"2.5e20",                  Reads::number,       2.5e20},
    {"5E-02",                   Reads::number,       0.05},
    {"1e-0",                    Reads::number,       1},
    {" 12 ",                    Reads::number,       12},
    {"\t12\t",                  Reads::number,       12},
    {"\u300012\u3000",          Reads::number,       12},
    {"\uFF11\uFF10",            Reads::number,       10},
    {"\uFF19",                  Reads::number,       9},
    {"\uFF0D\uFF11\uFF0E\uFF15", Reads::number,      -1.5},
    {"\uFF0B3\uFF25\uFF0B2",    Reads::number,       300},
    {"2\uFF45\uFF0D1",          Reads::number,       0.2},
    {"\u2212\uFF15",            Reads::number,       -5},      // an input method's minus
    {"\u22125",                  Reads::number,       -5},
    {"1e\u22122",                Reads::number,       0.01},
    {"18,918",                  Reads::number,       18918},
    {"\uFF11\uFF0C\uFF10\uFF10\uFF10", Reads::number, 1000},
    {"1\uFF0C000,000",          Reads::number,       1000000},
    {"-1,000.5",                Reads::number,       -1000.5},
    {"\u22121,000.5",            Reads::number,       -1000.5},
    {"+999,999",                Reads::number,       999999},
    {"1,000.",                  Reads::number,       1000},
    {"1,000e3",                 Reads::number,       1e6},
    {"0,001",                   Reads::number,       1},
    {" 12,345 ",                Reads::number,       12345},
    {"0.1",                     Reads::number,       0.1},
    {"9007199254740993",        Reads::number,       9007199254740992},  // correctly rounded
    {"1.7976931348623157e308",  Reads::number,       1.7976931348623157e308},
    {"-1.7976931348623157e308", Reads::number,       -1.7976931348623157e308},
    {"4.9e-324",                Reads::number,       4.9406564584124654e-324},
    {"1e-400",                  Reads::number,       0},  // underflow is a zero
    {"-1e-99999999999999999999", Reads::number,      -0.0},
    {"0e99999999999999999999",  Reads::number,       0},
    {"1e400",                   Reads::out_of_range, 0},
    {"-1e400",                  Reads::out_of_range, 0},
    {"1.79769313486232E+308",   Reads::out_of_range, 0},  // the 15-digit text of the largest double
    {"1e99999999999999999999",  Reads::out_of_range, 0},
    {"",                        Reads::not_a_number, 0},
    {" ",                       Reads::not_a_number, 0},
    {"\u3000",                  Reads::not_a_number, 0},
    {".",                       Reads::not_a_number, 0},
    {"-",                       Reads::not_a_number, 0},
    {"+-1",                     Reads::not_a_number, 0},
    {"abc",                     Reads::not_a_number, 0},
    {"12abc",                   Reads::not_a_number, 0},
    {"1 2",                     Reads::not_a_number, 0},
    {"1,5",                     Reads::not_a_number, 0},
    {"1,2",                     Reads::not_a_number, 0},
    {"1,,000",                  Reads::not_a_number, 0},
    {",100",                    Reads::not_a_number, 0},
    {"1,0000",                  Reads::not_a_number, 0},
    {"1234,567",                Reads::not_a_number, 0},  // the first group has at most 3
    {"1,000,",                  Reads::not_a_number, 0},
    {"1,000,00",                Reads::not_a_number, 0},
    {"1.000,5",                 Reads::not_a_number, 0},  // grouping in the fraction
    {"0.123,456",               Reads::not_a_number, 0},
    {"1e1,000",                 Reads::not_a_number, 0},  // or in the exponent
    {"1 000",                   Reads::not_a_number, 0},
    {"-,100",                   Reads::not_a_number, 0},
    {"\u2212",                  Reads::not_a_number, 0},
    {"\u2212\u22125",            Reads::not_a_number, 0},
    {"5\u2212",                 Reads::not_a_number, 0},
    {"\u2013" "5",              Reads::not_a_number, 0},  // an en dash is no minus
    {"\u4E00\u516B\u4E5D\u4E00\u516B", Reads::not_a_number, 0},  // kanji numerals
    {"0x10",                    Reads::not_a_number, 0},
    {"inf",                     Reads::not_a_number, 0},
    {"nan",                     Reads::not_a_number, 0},
    {"1e",                      Reads::not_a_number, 0},
    {"1e+",                     Reads::not_a_number, 0},
    {"e5",                      Reads::not_a_number, 0},
    {"1d5",                     Reads::not_a_number, 0},
    {"1.2.3",                   Reads::not_a_number, 0},
    {"5-",                      Reads::not_a_number, 0},
    {"(5)",                     Reads::not_a_number, 0},
    {"\u00A012",                Reads::not_a_number, 0},  // no-break space is no blank
    {"\n12",                    Reads::not_a_number, 0},
    {"\uFF11\uFF10\u5186",      Reads::not_a_number, 0},
    {"\xEF\xBC",                Reads::not_a_number, 0},  // cut-off UTF-8
    // Characters whose UTF-8 shares all but one byte with one the reading accepts: each of
    // the three bytes is told.
    {"\u32125",                 Reads::not_a_number, 0},  // U+3212: ends as U+2212 does
    {"\uA2125",                 Reads::not_a_number, 0},  // U+A212: ends as U+2212 does
    {"\u22525",                 Reads::not_a_number, 0},  // U+2252: begins and ends as U+2212
    {"\u2212\u22525",           Reads::not_a_number, 0},
    {"\u0F11",                  Reads::not_a_number, 0},  // ends as a full-width 1 does
    {"\uFF51",                  Reads::not_a_number, 0},  // begins and ends as a full-width 1
    {"\u0F10\u0F19",            Reads::not_a_number, 0},  // end as full-width 0 and 9 do
    {"\uFF50\uFF59",            Reads::not_a_number, 0},  // begin and end as they do
    {"\u20005\u2000",           Reads::not_a_number, 0},  // U+2000: ends as U+3000 does
    {"\u30805\u3080",           Reads::not_a_number, 0},  // begins and ends as U+3000
    {"1\u0F0C000",              Reads::not_a_number, 0},  // ends as a full-width comma does
    {"1\uFF4C000",              Reads::not_a_number, 0},  // begins and ends as it does
    {"1\u0F0E5",                Reads::not_a_number, 0},  // ends as a full-width point does
    {"1\uFF4E5",                Reads::not_a_number, 0},  // begins and ends as it does
    {"\u0F0D5",                 Reads::not_a_number, 0},  // ends as a full-width minus does
    {"\uFF4D5",                 Reads::not_a_number, 0},  // begins and ends as it does
    {"\u0F0B5",                 Reads::not_a_number, 0},  // ends as a full-width plus does
    {"\uFF4B5",                 Reads::not_a_number, 0},  // begins and ends as it does
    {"1\u0F452",                Reads::not_a_number, 0},  // ends as a full-width e does
    {"1\uFF052",                Reads::not_a_number, 0},  // begins and ends as it does
    {"1\u0F252",                Reads::not_a_number, 0},  // ends as a full-width E does
    {"1\uFF652",                Reads::not_a_number, 0},  // begins and ends as it does
    {"\xFF" "1",                Reads::not_a_number, 0},
};
// clang-format on

TEST(ReadNumber, AcceptsExactlyTheTextsIsNumericAccepts) {
    for (const ReadCase& c : read_cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        GameFields fields;
        fields.set_text(Field::battle_s, c.text);
        // Out-of-range texts count as not numeric here, just like junk; only read_number tells the
        // two apart, by the type of its exception.
        EXPECT_EQ(is_numeric(fields, Field::battle_s), c.reads == Reads::number);
        switch (c.reads) {
            case Reads::number: {
                const double value = read_number(fields, Field::battle_s);
                EXPECT_EQ(value, c.value);
                // 0.0 == -0.0 holds, so the comparison above cannot see a lost sign. The row that
                // underflows from the negative side expects -0.0 and needs this check.
                EXPECT_EQ(std::signbit(value), std::signbit(c.value));
                break;
            }
            case Reads::not_a_number:
                // Junk and range errors must stay distinct types, since callers and their messages
                // depend on which one it was.
                EXPECT_THROW(read_number(fields, Field::battle_s), TypeMismatch);
                break;
            case Reads::out_of_range:
                EXPECT_THROW(read_number(fields, Field::battle_s), Overflow);
                break;
        }
    }
}

// The lengths are given explicitly because a string_view made from a plain literal would end at
// the first NUL and read a clean "1".
TEST(ReadNumber, AnEmbeddedNulIsNotABlank) {
    EXPECT_FALSE(is_numeric(std::string_view("1\0", 2)));
    // The literal is split in two because "\01" would be one octal escape, a single character,
    // instead of a NUL followed by a 1.
    EXPECT_THROW(read_number(std::string_view("\0"
                                              "1",
                                              2)),
                 TypeMismatch);
}

TEST(ReadNumber, AcceptsAVeryLongNumberAndRejectsAVeryLongJunkText) {
    // The 1 stands at 10^-1000001, and the exponent of 1000005 brings it to 10^4. Neither part is
    // in the double range alone, so they have to be combined before the range is judged.
    EXPECT_EQ(read_number("0." + std::string(1'000'000, '0') + "1e1000005"), 1e4);
    // Leading zeros add length but no magnitude, so a million of them must not count as overflow.
    EXPECT_EQ(read_number(std::string(1'000'000, '0') + "9"), 9);
    // The junk is the very last character: a reader that gave up early on the endless digits would
    // miss it. Without the x the same digits are a valid number, but one near 10^999999, hence
    // Overflow and not TypeMismatch below.
    EXPECT_FALSE(is_numeric(std::string(1'000'000, '1') + "x"));
    EXPECT_THROW(read_number(std::string(1'000'000, '1')), Overflow);
}

// Texts of millions of characters, in and beyond the range on both sides: the read depends on
// the exponent of the leading digit, however far the digits and the exponent push it.
const std::string zeros(3'000'000, '0');

// The text is a std::string because it is put together at program start from the zeros above. That
// string has to stay defined before the table: objects in one source file are initialized in the
// order of their definitions.
struct LongReadCase {
    const char* name;
    std::string text;
    Reads reads;
    double value;
};

// clang-format off
const LongReadCase long_read_cases[] = {
    {"leading zeros to 1e309",   "0." + zeros + "1e3000310", Reads::out_of_range, 0},
    {"leading zeros to 1e307",   "0." + zeros + "1e3000308", Reads::number,       1e307},
    {"trailing zeros to 1e-400", "1" + zeros + "e-3000400",  Reads::number,       0},
    {"trailing zeros to 1e-300", "1" + zeros + "e-3000300",  Reads::number,       1e-300},
    {"exponent zeros to 1e400",  "1e" + zeros + "400",       Reads::out_of_range, 0},
    {"exponent zeros to 1e-400", "1e-" + zeros + "400",      Reads::number,       0},
};
// clang-format on

TEST(ReadNumber, ReadsTextsOfMillionsOfCharactersAsTheirValues) {
    // Worked through for two rows: "0.", three million zeros and "1e3000308" give -3000001 +
    // 3000308 = 307, in range; a 1 with three million zeros and "e-3000400" gives 3000000 -
    // 3000400 = -400, which reads as zero, not as an error.
    for (const LongReadCase& c : long_read_cases) {
        // Traces the short name, since the text would put millions of characters in the output.
        SCOPED_TRACE(c.name);
        const ParsedNumber parsed = parse_number(c.text);
        EXPECT_EQ(parsed.status == NumberStatus::out_of_range, c.reads == Reads::out_of_range);
        // An out-of-range row has no value worth comparing, so the value is checked only for
        // numbers.
        if (c.reads == Reads::number) {
            EXPECT_EQ(parsed.status, NumberStatus::number);
            EXPECT_EQ(parsed.value, c.value);
        }
    }
}

// The examples listed beside the declarations in conversions.h.
TEST(Conversions, DocumentedExamplesHold) {
    // Exact comparison of doubles is right here: each text must give the same double as the
    // literal beside it.
    EXPECT_EQ(read_number(" 1.5 "), 1.5);
    EXPECT_EQ(read_number("-2.5e3"), -2500);
    EXPECT_EQ(read_number(".5"), 0.5);
    EXPECT_EQ(read_number("5."), 5);
    EXPECT_EQ(read_number("\uFF11\uFF10"), 10);
    EXPECT_EQ(read_number("\u2212\uFF15"), -5);
    // Underflow is a number with the value 0, while overflow, as in "1e400" below, is a status of
    // its own.
    EXPECT_EQ(read_number("1e-400"), 0);
    EXPECT_EQ(read_number("18,918"), 18918);
    EXPECT_EQ(read_number("\uFF11\uFF0C\uFF10\uFF10\uFF10"), 1000);
    EXPECT_EQ(read_number("-1,000.5"), -1000.5);
    EXPECT_EQ(parse_number("1e400").status, NumberStatus::out_of_range);
    // Commas are accepted only as complete groups of three in the whole part, so "1,5" and
    // "1,0000" are junk and not 15 or 10000.
    for (const char* junk : {"1,5", "1,0000", ",100", "1.000,5", ".", "", "0x10", "inf", "nan",
                             "12abc", "\u4E00\u516B"}) {
        EXPECT_EQ(parse_number(junk).status, NumberStatus::not_a_number) << junk;
    }
    EXPECT_EQ(format_number(110), "110");
    EXPECT_EQ(format_number(-0.0), "0");
    EXPECT_EQ(format_number(24.2), "24.2");
    EXPECT_EQ(format_number(-0.75), "-0.75");
    EXPECT_EQ(format_number(1e15), "1E+15");
    EXPECT_EQ(format_number(2.5e20), "2.5E+20");
    EXPECT_EQ(format_number(0.05), "5E-02");
    EXPECT_EQ(format_number(0.000225), "2.25E-04");
    // The first element spells out std::tuple, which fixes the type for the bare braces after it.
    // 2.5e20 is written "2.5E+20": digits 25 with exponent 19, then thirteen zeros bring the
    // exponent down to 6.
    for (const auto& [value, digits, exponent] :
         {std::tuple{110.0, 110000000000000, -12}, {2.5e20, 250000000000000, 6}}) {
        const WrittenDecimal decimal = written_decimal(value);
        EXPECT_EQ(decimal.digits, digits) << value;
        EXPECT_EQ(decimal.exponent, exponent) << value;
    }
}

struct IntegerCase {
    const char* text;
    std::int32_t value;
};

// clang-format off
constexpr IntegerCase integer_cases[] = {
    {"2.5",  2}, {"3.5",  4}, {"-2.5", -2}, {"13.5", 14}, {"11.25", 11}, {"2.25", 2},
    {"-0.5", 0}, {"0.5",  0}, {"1.5",  2},  {"2.51", 3},  {"-3.5", -4},
    {"2147483647",    2147483647},
    {"2147483647.4",  2147483647},
    {"-2147483648",   -2147483648},
    {"-2147483648.5", -2147483648},  // the half rounds to the even -2147483648
    {"2147483646.5",  2147483646},
};
// clang-format on

// Combat integers are read from fields; any field will do.
std::int32_t read_integer(const char* text) {
    // Wraps the text in a field so that the tables can stay plain text. The call below has two
    // arguments and reaches the rule's own function of the same name, not this helper again.
    GameFields fields;
    fields.set_text(Field::m_atk, text);
    return read_integer(fields, Field::m_atk);
}

TEST(ReadInteger, RoundsHalfToEvenWithinThe32BitRange) {
    // The range is checked on the rounded value: 2147483647.4 lies above the largest 32-bit
    // integer but rounds back to it, so it is accepted.
    for (const IntegerCase& c : integer_cases) {
        EXPECT_EQ(read_integer(c.text), c.value) << c.text;
    }
}

TEST(ReadInteger, RaisesOverflowOutsideThe32BitRangeAndTypeMismatchOnJunk) {
    // The first and fourth texts sit just past the edge: 2147483647.5 is a half whose even
    // neighbour is 2147483648, out of range, and -2147483648.51 rounds to -2147483649. At the low
    // end the exact half, -2147483648.5, is still accepted.
    for (const char* text :
         {"2147483647.5", "2147483648", "-2147483649", "-2147483648.51", "3000000000", "1e300"}) {
        EXPECT_THROW(read_integer(text), Overflow) << text;
    }
    // Fails one step earlier than 1e300, which is a valid double and only too large as an integer;
    // both must surface as Overflow.
    EXPECT_THROW(read_integer("1e400"), Overflow);
    EXPECT_THROW(read_integer("ten"), TypeMismatch);
    // An empty text is no zero: it is a type mismatch like any other junk.
    EXPECT_THROW(read_integer(""), TypeMismatch);
}

// A caller can find the culprit in two ways, from the message and from field(), and both must
// agree on m_hp. The step shows that the text failed as a number, before any integer rounding.
TEST(Conversions, ErrorsNameTheField) {
    GameFields fields;
    fields.set_text(Field::m_hp, "abc");
    try {
        read_number(fields, Field::m_hp);
        FAIL() << "no error";
    } catch (const TypeMismatch& error) {
        // Searches for the name only, so the rest of the message can be reworded without breaking
        // the test.
        EXPECT_NE(std::string(error.what()).find("m_hp"), std::string::npos) << error.what();
        EXPECT_EQ(error.field(), Field::m_hp);
        EXPECT_EQ(error.step(), FailedStep::reading_number);
    }
}

}  // namespace
}  // namespace velmoth
