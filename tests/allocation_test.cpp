// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>

#include "rules/rules.h"

namespace velmoth {
namespace {

// Checks how a click on a point button trades points for a raised field. The cases pair just
// enough points with the text expected after one buy; further tests cover repeated clicks,
// fractional points, large results, unreadable texts and the lookup of rows by button name. The
// allocation tests start from new-game fields, overwrite the texts they need, and click by passing
// a row from allocation_row to allocate_points.
struct ButtonCase {
    const char* button;
    Field raised;
    const char* points_just_enough;
    const char* raised_after;  // from the initial text of the raised field
};

// clang-format off
constexpr ButtonCase button_cases[] = {
    {"hp_p",     Field::hp,  "1",      "110"},
    {"hp_10p",   Field::hp,  "100",    "1100"},
    {"hp_100p",  Field::hp,  "100000", "1000100"},
    {"atk_p",    Field::atk, "1",      "11"},
    {"atk_10p",  Field::atk, "100",    "110"},
    {"atk_100p", Field::atk, "100000", "100010"},
    {"def_p",    Field::def, "1",      "11"},
    {"def_10p",  Field::def, "100",    "110"},
    {"def_100p", Field::def, "100000", "100010"},
};
// clang-format on

TEST(AllocatePoints, EachButtonBuysOnlyWhenThePointsExceedItsThreshold) {
    for (const ButtonCase& c : button_cases) {
        SCOPED_TRACE(c.button);
        const AllocationRow* row = allocation_row(c.button);
        // An ASSERT, since the row is dereferenced below.
        ASSERT_NE(row, nullptr);

        GameFields fields;
        fields.set_text(Field::stp, c.points_just_enough);
        allocate_points(fields, *row);
        EXPECT_EQ(fields.text(c.raised), c.raised_after);
        EXPECT_EQ(fields.text(Field::stp), "0");

        GameFields short_of_points;
        // One point less, such as 99 instead of 100, must leave every field alone; a partial write
        // anywhere would break the comparison with before.
        short_of_points.set_text(Field::stp, format_number(read_number(c.points_just_enough) - 1));
        const GameFields before = short_of_points;
        allocate_points(short_of_points, *row);
        EXPECT_EQ(short_of_points, before);
    }
}

TEST(AllocatePoints, TenPointsBuyTenClicksAndNoMore) {
    GameFields fields;
    // Ten clicks of 10 HP take 100 to 200; the eleventh finds 0 points and changes nothing.
    for (int click = 0; click < 11; ++click)
        allocate_points(fields, *allocation_row("hp_p"));
    EXPECT_EQ(fields.text(Field::hp), "200");
    EXPECT_EQ(fields.text(Field::stp), "0");
    EXPECT_EQ(fields.text(Field::hp_n), "0");  // the current HP waits for the next setup
}

// Half a point is above the threshold, yet the full price of 1 is charged, so the points go
// negative: 0.5 - 1 = -0.5.
TEST(AllocatePoints, FractionalPointsCountAgainstTheThreshold) {
    GameFields fields;
    fields.set_text(Field::stp, "0.5");
    allocate_points(fields, *allocation_row("atk_p"));
    EXPECT_EQ(fields.text(Field::atk), "11");
    EXPECT_EQ(fields.text(Field::stp), "-0.5");
}

// 999999999000000 + 1000000 is exactly 10^15, the first value written with an exponent.
TEST(AllocatePoints, MaximumHPTurnsToExponentFormAt1E15) {
    GameFields fields;
    fields.set_text(Field::hp, "999999999000000");
    fields.set_text(Field::stp, "100000");
    allocate_points(fields, *allocation_row("hp_100p"));
    EXPECT_EQ(fields.text(Field::hp), "1E+15");
}

// The points are read before the HP is written, and the HP is read before the points are paid, so
// neither failure leaves half a trade.
TEST(AllocatePoints, AFieldThatIsNoNumberStopsTheClickAtItsStep) {
    GameFields points_broken;
    points_broken.set_text(Field::stp, "x");
    EXPECT_THROW(allocate_points(points_broken, *allocation_row("hp_p")), TypeMismatch);
    EXPECT_EQ(points_broken.text(Field::hp), "100");

    GameFields hp_broken;
    hp_broken.set_text(Field::hp, "x");
    EXPECT_THROW(allocate_points(hp_broken, *allocation_row("hp_p")), TypeMismatch);
    EXPECT_EQ(hp_broken.text(Field::stp), "10");
}

// Points of millions of characters: 1e309 is beyond the range, 1e-400 is no points at all.
TEST(AllocatePoints, PointsOfMillionsOfCharactersAreReadAsTheirValue) {
    const std::string zeros(3'000'000, '0');
    GameFields beyond_range;
    // The 1 stands at 10^-3000001 and the exponent raises it by 3000310, which gives 10^309.
    beyond_range.set_text(Field::stp, "0." + zeros + "1e3000310");
    EXPECT_THROW(allocate_points(beyond_range, *allocation_row("hp_p")), Overflow);
    EXPECT_EQ(beyond_range.text(Field::hp), "100");

    GameFields tiny;
    tiny.set_text(Field::stp, "1" + zeros + "e-3000400");
    const GameFields before = tiny;
    allocate_points(tiny, *allocation_row("hp_p"));
    EXPECT_EQ(tiny, before);
}

TEST(AllocationRow, KnowsOnlyThePointButtons) {
    for (const AllocationRow& row : allocation_table) {
        // Compares addresses: the lookup must return the table's own row, hence the loop by
        // reference.
        EXPECT_EQ(allocation_row(row.button), &row) << row.button;
    }
    for (const char* name : {"", "kougeki", "battle_s_ok", "hp", "HP_P"}) {
        EXPECT_EQ(allocation_row(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace velmoth
