// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "rules/conversions.h"
#include "rules/fast_fight/strike_path.h"
#include "rules/fast_fight/wide_count.h"
#include "rules/fast_fight/wide_region.h"

namespace velmoth {
namespace {

ResidueStrike strike_of(const WideRegion& region) {
    return {region.residue_bits(), region.five_power(), region.lowest_digits(),
            [&region](std::int64_t digits) { return region.strike_units(digits); }};
}

// A region of wide strikes: its binade and decade from the start's HP, and a damage.
struct RegionCase {
    const char* name;
    const char* hp;
    std::int32_t damage;
    bool counted;  // whether the count answers, or leaves the region to the walk
};

// clang-format off
const RegionCase region_cases[] = {
    // The slowest fights' regions: about 1.5 quanta of 10^9, in all four binades of 10^23.
    {"one_and_a_half_quanta_below_2_77", "1.51E+23", 1500000002, true},
    {"one_and_a_half_quanta_below_2_78", "3.02E+23", 1499999998, true},
    {"one_and_a_half_quanta_below_2_79", "6.04E+23", 1500000001, true},
    {"one_and_a_half_quanta_below_10_24", "9.99E+23", 1500000010, true},
    // Damages of 22.5 and 89.5 spacings of doubles, which tie when they are subtracted.
    {"tie_of_doubles_below_2_79",        "6.04E+23", 1509949440, true},
    {"tie_of_doubles_below_2_77",        "1.51E+23", 1501560832, true},
    // Strikes of 0 or 1 quanta, which stick at once: left to the walk.
    {"half_a_quantum_below_2_78",        "3.02E+23", 500000003, false},
    {"half_a_quantum_below_2_77",        "1.51E+23", 499999999, false},
    // The 10^22 decade, quantum 10^8.
    // Settles on 143 arcs, after too many images to pay.
    {"two_and_a_half_quanta_below_10_23", "9.99E+22", 255000000, false},
    {"eleven_and_a_half_below_2_76",      "7.55E+22", 1150000023, true},
    {"one_and_a_half_quanta_below_2_75",  "3.77E+22", 150000001, true},
    // A hundred and a half quanta of 10^6 a strike, more than the walk's marks allow for.
    {"a_hundred_and_a_half_quanta_below_2_68", "2.9E+20", 100500003, false},
};
// clang-format on

void PrintTo(const RegionCase& c, std::ostream* out) {
    *out << c.name;
}

class WideCount : public testing::TestWithParam<RegionCase> {};

// The settled phases against the image of a bitmap of all phases, taken until it is fixed
// (small circles only: a bitmap is slow).
void expect_fixed_image_of_all_phases(const WideRegion& region) {
    const ResidueStrike strike = strike_of(region);
    const std::size_t size = std::size_t{1} << strike.residue_bits;
    std::vector<std::uint32_t> landing(size);
    for (std::size_t j = 0; j < size; ++j) {
        const std::int64_t digits = region.lowest_digits() + static_cast<std::int64_t>(j);
        landing[phase_of(strike, digits)] = phase_of(strike, digits - region.strike_units(digits));
    }
    std::vector<bool> phases(size, true);
    for (bool changed = true; changed;) {
        std::vector<bool> next(size, false);
        for (std::size_t phase = 0; phase < size; ++phase) {
            if (phases[phase])
                next[landing[phase]] = true;
        }
        changed = next != phases;
        phases = std::move(next);
    }

    const std::optional<std::vector<PhaseArc>> settled = settled_phases(strike, 1 << 20);
    ASSERT_TRUE(settled);
    std::vector<bool> from_arcs(size, false);
    for (const PhaseArc& arc : *settled) {
        for (std::uint32_t phase = arc.begin; phase < arc.end; ++phase)
            from_arcs[phase] = true;
    }
    EXPECT_TRUE(from_arcs == phases) << settled->size() << " arcs";
}

TEST(WideCountSettling, SettledPhasesAreTheFixedImageOfAllPhases) {
    for (const RegionCase& c : region_cases) {
        SCOPED_TRACE(c.name);
        const WideRegion region(written_decimal(read_number(c.hp)), c.damage);
        if (region.residue_bits() <= 16)
            expect_fixed_image_of_all_phases(region);
    }
}

// The count answers what the walk answers: from random starts, from starts just above the
// floor, with no limit, the shortest limit counted and limits that stop inside a cycle.
TEST_P(WideCount, CountsWhatTheWalkFinds) {
    const WrittenDecimal top = written_decimal(read_number(GetParam().hp));
    const WideRegion region(top, GetParam().damage);
    const ResidueStrike strike = strike_of(region);
    const std::int64_t lowest = region.lowest_digits();
    const auto period = std::int64_t{1} << strike.residue_bits;
    std::mt19937_64 random(static_cast<std::uint64_t>(GetParam().damage));
    std::vector<std::uint32_t> taken_after;
    std::vector<std::uint64_t> seen_residues;
    WideScratch scratch{taken_after, seen_residues};
    int counted = 0;
    for (int i = 0; i < 12; ++i) {
        const std::int64_t start =
            i % 3 == 0 ? lowest + static_cast<std::int64_t>(random() % (4 * period))
                       : lowest + static_cast<std::int64_t>(random() % (top.digits - lowest));
        const std::uint64_t limits[] = {no_strike_limit, 2049, 3000 + random() % (2 * period)};
        for (const std::uint64_t limit : limits) {
            const std::optional<WideRun> count = count_in_region(strike, start, limit);
            if (!count)
                continue;
            ++counted;
            const WideRun walk = walk_in_region(region, start, limit, scratch);
            EXPECT_EQ(count->digits, walk.digits) << start << " limit " << limit;
            EXPECT_EQ(count->strikes, walk.strikes) << start << " limit " << limit;
            EXPECT_EQ(count->stuck, walk.stuck) << start << " limit " << limit;
        }
    }
    // A silent fall back to the walk would pass the comparisons, but lose the speed.
    EXPECT_EQ(counted > 0, GetParam().counted);
}

// The walk, whichever way it sees its cycle, against one strike at a time: from the top, a
// random start and near the floor, with limits of one strike, inside a cycle, and past the
// first cycle of the widest regions.
TEST_P(WideCount, WalkMatchesStrikeByStrike) {
    const WrittenDecimal top = written_decimal(read_number(GetParam().hp));
    const WideRegion region(top, GetParam().damage);
    std::vector<std::uint32_t> taken_after;
    std::vector<std::uint64_t> seen_residues;
    WideScratch scratch{taken_after, seen_residues};
    std::mt19937_64 random(20261218);
    const std::int64_t lowest = region.lowest_digits();
    const std::int64_t starts[] = {
        top.digits, lowest + static_cast<std::int64_t>(random() % (top.digits - lowest + 1)),
        lowest + static_cast<std::int64_t>(random() % 100000)};
    for (const std::int64_t start : starts) {
        for (const std::uint64_t limit :
             {std::uint64_t{1}, std::uint64_t{777}, std::uint64_t{150000}}) {
            WideRun literal{start, 0, false};
            while (literal.strikes < limit && literal.digits >= lowest) {
                const std::int64_t units = region.strike_units(literal.digits);
                literal.digits -= units;
                ++literal.strikes;
                // The walk counts the strike that takes nothing, and sees it stuck after it.
                if (units == 0) {
                    literal.stuck = literal.strikes < limit;
                    break;
                }
            }
            const WideRun walk = walk_in_region(region, start, limit, scratch);
            EXPECT_EQ(walk.digits, literal.digits) << start << " limit " << limit;
            EXPECT_EQ(walk.strikes, literal.strikes) << start << " limit " << limit;
            EXPECT_EQ(walk.stuck, literal.stuck) << start << " limit " << limit;
        }
    }
}

// Random regions of the two widest decades below 3·10^23, with damages near half and one and
// a half quanta, ties of doubles among them.
TEST(WideCountRandom, CountsWhatTheWalkFindsInRandomRegions) {
    std::mt19937_64 random(20260318);
    std::vector<std::uint32_t> taken_after;
    std::vector<std::uint64_t> seen_residues;
    WideScratch scratch{taken_after, seen_residues};
    int counted = 0;
    for (int i = 0; i < 40; ++i) {
        const int exponent = 8 + static_cast<int>(random() % 2);
        const double low = exponent == 9 ? 1e23 : 1.9e22;
        const double hp = low + (3e23 - low) * static_cast<double>(random() % 1000000) / 1e6;
        const double quantum = std::pow(10.0, exponent);
        const double near = (random() % 2 == 0 ? 0.5 : 1.5) * quantum;
        const double offset =
            static_cast<double>(static_cast<std::int64_t>(random() % 2001) - 1000);
        const auto damage = static_cast<std::int32_t>(
            random() % 4 == 0 ? std::ldexp(std::round(std::ldexp(near, -23)), 23) : near + offset);
        const WrittenDecimal top = written_decimal(read_number(format_number(hp)));
        const WideRegion region(top, damage);
        const ResidueStrike strike = strike_of(region);
        if (region.constant_units() || !region.holds(top.digits))
            continue;
        const std::int64_t lowest = region.lowest_digits();
        const std::int64_t start =
            lowest + static_cast<std::int64_t>(random() % (top.digits - lowest + 1));
        for (const std::uint64_t limit : {no_strike_limit, 2049 + random() % 300000}) {
            const std::optional<WideRun> count = count_in_region(strike, start, limit);
            if (!count)
                continue;
            ++counted;
            const WideRun walk = walk_in_region(region, start, limit, scratch);
            EXPECT_EQ(count->digits, walk.digits)
                << format_number(hp) << " " << damage << " from " << start << " limit " << limit;
            EXPECT_EQ(count->strikes, walk.strikes)
                << format_number(hp) << " " << damage << " from " << start << " limit " << limit;
            EXPECT_EQ(count->stuck, walk.stuck)
                << format_number(hp) << " " << damage << " from " << start << " limit " << limit;
        }
    }
    EXPECT_GT(counted, 20);
}

INSTANTIATE_TEST_SUITE_P(Regions, WideCount, testing::ValuesIn(region_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmoth
