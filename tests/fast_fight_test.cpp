// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "fight_outcome.h"
#include "rules/fast_fight/strike_path.h"
#include "rules/fast_fight/wide_region.h"
#include "rules/rules.h"

namespace velmoth {
namespace {

std::string describe(const GameFields& fields) {
    std::string text;
    for (std::size_t i = 0; i < field_count; ++i) {
        const auto field = static_cast<Field>(i);
        text += std::string(field_name(field)) + "=\"" + fields.text(field) + "\" ";
    }
    return text;
}

std::string describe(const Outcome& outcome) {
    return describe(outcome.fields) + (outcome.error.empty() ? "" : "\n  " + outcome.error);
}

// resolve_battle must leave exactly what the loop leaves; a mismatch shows the whole state.
bool same_as_loop(const GameFields& state) {
    const Outcome loop = outcome_of(resolve_battle_round_by_round, state);
    const Outcome fast = outcome_of(resolve_battle, state);
    const bool same = fast.fields == loop.fields && fast.error == loop.error;
    EXPECT_TRUE(same) << "state:          " << describe(state)
                      << "\nround by round: " << describe(loop)
                      << "\nresolve_battle: " << describe(fast);
    return same;
}

// The initial fields with an opponent waiting, then the given texts.
GameFields fight(std::initializer_list<std::pair<Field, std::string>> texts) {
    GameFields fields;
    fields.set_text(Field::sw, "1");
    for (const auto& [field, text] : texts)
        fields.set_text(field, text);
    return fields;
}

// Random states as the game's own rules could leave them, and a few texts they never write.
class StateMaker {
  public:
    explicit StateMaker(std::uint64_t seed) : random_(seed) {}

    GameFields state() {
        GameFields fields;
        fields.set_text(Field::hp, format_number(player_hp()));
        fields.set_text(Field::atk, combat_text());
        fields.set_text(Field::def, combat_text());
        fields.set_text(Field::stp, counter_text());
        fields.set_text(Field::win, counter_text());
        fields.set_text(Field::lose, counter_text());
        fields.set_text(Field::battle_s, level_text());
        start_battle(fields);
        if (chance(20))
            set_opponent_directly(fields);
        if (chance(10))
            fields.set_text(Field::hp_n, format_number(player_hp() + fraction()));
        if (chance(3))
            fields.set_text(Field::sw, pick({"0", "2", "-1", "abc", ""}));
        if (chance(2))
            fields.set_text(pick({Field::m_hp, Field::hp_n, Field::m_stp}), "x");
        shorten(fields);
        return fields;
    }

  private:
    bool chance(int percent) { return random_() % 100 < static_cast<std::uint64_t>(percent); }
    std::uint64_t below(std::uint64_t bound) { return random_() % bound; }
    double uniform() { return static_cast<double>(random_() >> 11) * 0x1p-53; }
    double log_uniform(double low, double high) {
        return std::floor(low * std::pow(high / low, uniform()));
    }
    double fraction() { return chance(50) ? 0 : static_cast<double>(below(1000)) / 1000; }
    template <typename T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }

    double player_hp() { return log_uniform(1, 1e23); }

    std::string combat_text() {
        if (chance(2))
            return pick({"abc", "3000000000", "-2147483649"});
        const double value = log_uniform(1, 2147483647) - 1;
        if (chance(10))
            return format_number(value + 0.5);
        return format_number(chance(5) ? -value : value);
    }

    std::string counter_text() {
        if (chance(1))
            return pick({"abc", "1.7976931348623157E+308", "-5"});
        return format_number(log_uniform(1, 1e6) - 1);
    }

    std::string level_text() {
        switch (below(6)) {
            case 0:
                return format_number(static_cast<double>(below(200)));
            case 1:
                return format_number(static_cast<double>(below(400)) / 10);
            case 2:
                return format_number(static_cast<double>(below(400)) / 4);
            case 3:
                return format_number(-static_cast<double>(below(100)));
            case 4:
                return format_number(18900 + static_cast<double>(below(20)));
            default:
                return format_number(log_uniform(1, 20000) + fraction());
        }
    }

    void set_opponent_directly(GameFields& fields) {
        const double hp = log_uniform(1, 1e23) + fraction();
        fields.set_text(Field::m_hp, format_number(chance(5) ? -hp : hp));
        fields.set_text(Field::m_atk, combat_text());
        fields.set_text(Field::m_def, combat_text());
        fields.set_text(Field::m_stp, format_number(log_uniform(1, 1e9) + fraction()));
    }

    // Keeps the loop's share of the test short: when both sides would last long, one of
    // them (below 10^15, where a round takes exactly its damage off) is cut to a few
    // hundred rounds, keeping its fraction.
    void shorten(GameFields& fields) {
        const auto damage = [&](Field attack, Field defense) {
            const ParsedNumber a = parse_number(fields.text(attack));
            const ParsedNumber d = parse_number(fields.text(defense));
            return std::max(1.0, std::nearbyint(a.value) - std::nearbyint(d.value));
        };
        const double player_damage = damage(Field::atk, Field::m_def);
        const double opponent_damage = damage(Field::m_atk, Field::def);
        const auto rounds = [](const ParsedNumber& hp, double damage) {
            return hp.status == NumberStatus::number && hp.value < 1e15 ? hp.value / damage : 1e300;
        };
        const ParsedNumber opponent_hp = parse_number(fields.text(Field::m_hp));
        const ParsedNumber player_hp = parse_number(fields.text(Field::hp_n));
        const double wanted = log_uniform(1, 600);
        if (std::min(rounds(opponent_hp, player_damage), rounds(player_hp, opponent_damage)) <=
            wanted)
            return;
        const bool cut_opponent = player_hp.value >= 1e15 || chance(60);
        const Field cut = cut_opponent ? Field::m_hp : Field::hp_n;
        const double damage_to_cut = cut_opponent ? player_damage : opponent_damage;
        const double value = cut_opponent ? opponent_hp.value : player_hp.value;
        fields.set_text(cut, format_number(wanted * damage_to_cut + (value - std::floor(value))));
    }

    std::mt19937_64 random_;
};

TEST(FastFight, MatchesTheLoopOnRandomStates) {
    StateMaker maker(20050903);
    int mismatches = 0;
    for (int i = 0; i < 100000 && mismatches < 10; ++i) {
        if (!same_as_loop(maker.state()))
            ++mismatches;
    }
}

// A decade's quantum of the fifteenth digit, and the boundaries where a strike's rule
// changes inside it: the decade itself and each power of two.
struct Decade {
    int exponent;
    double quantum() const { return std::pow(10.0, exponent - 14); }
    std::vector<double> floors() const {
        std::vector<double> result{std::pow(10.0, exponent)};
        for (double power = std::exp2(std::ceil(std::log2(result[0]))); power < 10 * result[0];
             power *= 2)
            result.push_back(power);
        return result;
    }
};

// Damage near half a quantum and one and a half, exact halves, and ties of doubles, on a
// player HP that starts just above a boundary and crosses it during the fight.
TEST(FastFight, MatchesTheLoopOnWideHpNearHalfAQuantum) {
    constexpr double rounds = 3000;
    for (int exponent = 15; exponent <= 23; ++exponent) {
        const Decade decade{exponent};
        const double q = decade.quantum();
        const std::vector<double> damages{0.5 * q,  0.5 * q - 1,     0.5 * q + 1, 0.47 * q,
                                          0.53 * q, 1.5 * q,         1.5 * q + 3, 1.46 * q,
                                          2.5 * q,  0.5 * q + q / 40};
        for (const double floor : decade.floors()) {
            for (const double damage : damages) {
                if (damage < 1 || damage > 2147483647)
                    continue;
                const double start = floor + rounds / 2 * damage;
                const GameFields state =
                    fight({{Field::hp_n, format_number(start)},
                           {Field::m_atk, format_number(std::floor(damage) + 10)},
                           {Field::m_hp, format_number(rounds * 10)}});
                if (!same_as_loop(state))
                    return;
            }
        }
    }
}

// A player HP that crosses floor, a boundary of binades or decades, halfway through.
std::string crossing(double floor, double damage, double strikes) {
    return format_number(floor + strikes / 2 * damage);
}

// Long enough for the cycles of the widest regions (a few hundred thousand strikes).
TEST(FastFight, MatchesTheLoopOnLongHardFights) {
    struct Case {
        const char* name;
        double floor;
        double damage;
        double rounds;
    };
    // clang-format off
    const Case cases[] = {
        {"one and a half quanta across 2^79",  0x1p79, 1500000000, 400000},
        {"one and a half quanta across 2^76",  0x1p76, 150000000,  400000},
        {"one and a half quanta across 10^23", 1e23,   1500000000, 300000},
        {"fifteen and a half quanta at 2^73",  0x1p73, 1550000000, 300000},
        {"half a quantum at 2^78",             0x1p78, 500000000,  100000},
        {"the game's tie of doubles, D even",  0x1p69, 1376256,    20000},
        {"a tie of doubles at 2^69, D odd",    0x1p69, 1507328,    20000},
        {"the library's tie at 2^79, D even",  0x1p79, 1409286144, 1000000},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        same_as_loop(fight({{Field::hp_n, crossing(c.floor, c.damage, c.rounds)},
                            {Field::m_atk, format_number(c.damage + 10)},
                            {Field::m_hp, format_number(c.rounds * 10)}}));
    }
}

// The fraction tail of an opponent: 100.3 − 100 is written 0.299999999999997.
TEST(FastFight, MatchesTheLoopOnAFractionNearZero) {
    same_as_loop(fight({{Field::hp_n, "1E+20"}, {Field::atk, "100"}, {Field::m_hp, "1000000.3"}}));
}

// One side's path against literal strikes, over a million strikes and several regions.
TEST(FastFight, StrikePathMatchesLiteralStrikes) {
    struct Case {
        const char* name;
        std::string hp;
        std::int32_t damage;
        std::uint64_t strikes;
    };
    // clang-format off
    const Case cases[] = {
        {"1.5 quanta, binade 2^79 into 2^78",   crossing(0x1p79, 1500000000, 1500000), 1500000000, 1500000},
        {"1.5 quanta, decade 10^23 into 10^22", crossing(1e23, 1500000000, 1500000),   1500000000, 1500000},
        {"ties of doubles at 2^78",             crossing(0x1p78, 1509949440, 1000000), 1509949440, 1000000},
        {"half a quantum, stuck soon",          "4.5E+23",                             500000000,  1000},
        {"63 or 64 quanta, the marks' edge",    "5E+21",                               635000001,  200000},
        {"64 or 65 quanta, past the marks",     "3E+21",                               645000001,  200000},
        {"fraction down to the fall",           "123456.789",                          7,          100000},
        {"integral down to the fall",           "987654321",                           1000,       2000000},
        {"10^24 steps into the decade below",   "1E+24",                               1500000000, 200000},
        {"10^25 never moves either",            "1E+25",                               2147483647, 1000},
        {"5E+24 never moves",                   "5E+24",                               2147483647, 1000},
        {"2E+25 never moves",                   "2E+25",                               1,          1000},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double start = read_number(c.hp);
        double hp = start;
        std::uint64_t strikes = 0;
        PathEnd end = PathEnd::limit;
        for (; strikes < c.strikes; ++strikes) {
            const double next = strike_once(hp, c.damage);
            if (!(next > 0) || next == hp) {
                end = next > 0 ? PathEnd::stuck : PathEnd::falls_next;
                break;
            }
            hp = next;
        }
        const StrikePath path = follow_strikes(start, c.damage, c.strikes);
        EXPECT_EQ(format_number(path.hp), format_number(hp));
        EXPECT_EQ(path.end, end);
        // A stuck path may count whole cycles that took nothing: it only promises that
        // the HP stays put from its count on.
        if (end == PathEnd::stuck) {
            EXPECT_GE(path.strikes, strikes);
        } else {
            EXPECT_EQ(path.strikes, strikes);
        }
    }
}

// The literal round's strike on an opponent HP of text: a fight in which the player falls
// in round 1, so that the loop plays exactly that round.
std::string struck_by_the_round(const std::string& text, std::int32_t damage) {
    GameFields state = fight({{Field::m_hp, text},
                              {Field::atk, std::to_string(damage)},
                              {Field::m_def, "0"},
                              {Field::m_atk, "10"},
                              {Field::hp_n, "1"}});
    resolve_battle_round_by_round(state);
    return state.text(Field::m_hp);
}

std::string decimal_text(std::int64_t digits, int exponent) {
    return format_number(read_number(std::to_string(digits) + "E" + std::to_string(exponent)));
}

// A wide region's model of one strike, the region's own and the plain one that the walk
// carries along, against the literal round: from the top of the region, from its floor up,
// and at random digits in between.
TEST(FastFight, MatchesTheLoopStrikeByStrikeInWideRegions) {
    struct Case {
        const char* name;
        const char* hp;
        std::int32_t damage;
    };
    // clang-format off
    const Case cases[] = {
        {"1.5 quanta below 2^77",          "1.51E+23", 1500000002},
        {"1.5 quanta below 2^78",          "3.02E+23", 1499999998},
        {"1.5 quanta below 2^79",          "6.04E+23", 1500000001},
        {"1.5 quanta below 10^24",         "9.99E+23", 1500000010},
        {"ties of doubles below 2^79",     "6.04E+23", 1509949440},
        {"ties of doubles below 2^77",     "1.51E+23", 1501560832},
        {"half a quantum below 2^78",      "3.02E+23", 500000003},
        {"half a quantum below 2^77",      "1.51E+23", 499999999},
        {"2.5 quanta below 10^23",         "9.99E+22", 255000000},
        {"11.5 quanta below 2^76",         "7.55E+22", 1150000023},
        {"1.5 quanta below 2^75",          "3.77E+22", 150000001},
        {"100.5 quanta below 2^68",        "2.9E+20",  100500003},
        {"63.5 quanta below 2^73",         "5E+21",    635000001},
        {"1.5 quanta, the worked example", "1.5E+19",  150000},
        {"a tie of doubles, game's worst", "6.25E+20", 1376256},
        {"exact read, a tie to even",      "1.5E+15",  15},
        {"exact read, 2.5 quanta",         "9E+15",    25},
        {"exact read, tie of doubles",     "1.2E+16",  151},
        {"exact read, m's parity decides", "9.5E+15",  15},
    };
    // clang-format on
    constexpr std::int64_t run = 1500;
    std::mt19937_64 random(20261218);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WrittenDecimal top = written_decimal(read_number(c.hp));
        const WideRegion region(top, c.damage);
        ASSERT_TRUE(region.holds(top.digits));
        const auto expect_strike = [&](std::int64_t digits, std::int64_t quanta) {
            ASSERT_EQ(decimal_text(digits - quanta, top.exponent),
                      struck_by_the_round(decimal_text(digits, top.exponent), c.damage))
                << "from digits " << digits;
        };
        std::vector<std::int64_t> starts;
        for (std::int64_t i = 0; i < run; ++i) {
            starts.push_back(top.digits - i);
            starts.push_back(region.lowest_digits() + i);
        }
        std::uniform_int_distribution<std::int64_t> held(region.lowest_digits(), top.digits);
        for (int i = 0; i < run; ++i)
            starts.push_back(held(random));
        for (const std::int64_t digits : starts)
            expect_strike(digits, region.strike_quanta(digits));
        WideRegion::PlainStrike plain(region, top.digits);
        for (std::int64_t digits = top.digits, i = 0; i < run; ++i) {
            const std::int64_t quanta = plain(digits);
            expect_strike(digits, quanta);
            digits -= quanta;
        }
    }
}

// The plain strike from each digits of a whole turn of residues below the region's top, so
// from every residue: ties of the read among them. At a tie of doubles the subtraction's
// result M is even and the strike's numerator takes a bit more (D even or odd tells where
// its two ends, alike in that bit, lie); where the read is exact it reads no bit at all.
TEST(FastFight, MatchesTheLoopWithThePlainStrikeFromEveryResidue) {
    struct Case {
        const char* name;
        const char* hp;
        std::int32_t damage;
    };
    // clang-format off
    const Case cases[] = {
        {"10.5 spacings, the game's worst", "6.25E+20", 1376256},
        {"11.5 spacings, D odd",            "6.25E+20", 1507328},
        {"3.5 spacings, 0 or 1 quanta",     "6.25E+20", 458752},
        {"3066.5 spacings, 100.5 quanta",   "2.9E+20",  100483072},
        {"19.5 spacings, shift 1",          "5E+16",    156},
        {"18.5 spacings, shift 1",          "5E+16",    148},
        {"1.5 quanta, the worked example",  "1.5E+19",  150000},
        {"100.5 quanta below 2^68",         "2.9E+20",  100500003},
        {"exact read, tie of doubles",      "1.2E+16",  151},
        {"exact read, m's parity decides",  "9.5E+15",  15},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WrittenDecimal top = written_decimal(read_number(c.hp));
        const WideRegion region(top, c.damage);
        ASSERT_FALSE(region.constant_quanta()) << "the walk strikes only regions of two strikes";
        const std::int64_t residues = std::int64_t{1} << region.residue_bits();
        ASSERT_TRUE(region.holds(top.digits - residues));
        for (std::int64_t digits = top.digits; digits > top.digits - residues; --digits) {
            WideRegion::PlainStrike plain(region, digits);
            ASSERT_EQ(decimal_text(digits - plain(digits), top.exponent),
                      struck_by_the_round(decimal_text(digits, top.exponent), c.damage))
                << "from digits " << digits;
        }
    }
}

// A path cut short again from its waypoints is the path followed afresh to that limit.
TEST(FastFight, FollowAgainEqualsAFreshPath) {
    for (const auto& [hp, damage] : {std::pair{"9.9E+23", 1500000000}, {"7157814480.3", 1}}) {
        SCOPED_TRACE(hp);
        Waypoints waypoints;
        const StrikePath whole =
            follow_strikes(read_number(hp), damage, no_strike_limit, &waypoints);
        std::vector<std::uint64_t> limits{0, 1, whole.strikes / 3, whole.strikes - 1};
        for (const StrikePath& waypoint : waypoints) {
            limits.push_back(waypoint.strikes);
            limits.push_back(waypoint.strikes + 1);
        }
        for (const std::uint64_t limit : limits) {
            const StrikePath again = follow_again(waypoints, damage, limit);
            const StrikePath fresh = follow_strikes(read_number(hp), damage, limit);
            EXPECT_EQ(format_number(again.hp), format_number(fresh.hp)) << limit;
            EXPECT_EQ(again.strikes, fresh.strikes) << limit;
        }
    }
}

struct ErrorCase {
    const char* name;
    std::vector<std::pair<Field, std::string>> texts;
    const char* error_kind;  // the start of the error the loop raises
};

// clang-format off
const ErrorCase error_cases[] = {
    {"atk_not_a_number",            {{Field::atk, "ten"}},                               "TypeMismatch"},
    {"m_atk_beyond_32_bits",        {{Field::m_atk, "2147625966"}},                       "Overflow"},
    {"sw_not_a_number",             {{Field::sw, "on"}, {Field::m_hp, "50"}},             "TypeMismatch"},
    {"player_damage_beyond_32_bits", {{Field::atk, "2147483647"}, {Field::m_def, "-10"}}, "Overflow"},
    {"opponent_damage_beyond_32_bits", {{Field::m_atk, "2147483647"}, {Field::def, "-10"}, {Field::m_hp, "50"}}, "Overflow"},
    {"m_hp_not_a_number",           {{Field::m_hp, "lots"}},                             "TypeMismatch"},
    {"m_hp_beyond_doubles_when_read_back", {{Field::m_hp, "1.7976931348623157E+308"}},   "Overflow"},
    {"hp_n_not_a_number",           {{Field::m_hp, "50"}, {Field::hp_n, ""}},            "TypeMismatch"},
    {"hp_n_beyond_doubles_when_read_back", {{Field::m_hp, "50"}, {Field::hp_n, "1.7976931348623157E+308"}}, "Overflow"},
    {"reward_not_a_number_after_5000_rounds", {{Field::m_hp, "5000"}, {Field::hp_n, "1E+20"}, {Field::m_stp, "many"}}, "TypeMismatch"},
    {"reward_beyond_32_bits",       {{Field::m_hp, "5000"}, {Field::m_stp, "3E+9"}},     "Overflow"},
    {"stp_not_a_number",            {{Field::m_hp, "4000.5"}, {Field::stp, "-"}},        "TypeMismatch"},
    {"win_not_a_number",            {{Field::m_hp, "3000"}, {Field::win, "1e"}},         "TypeMismatch"},
    {"lose_not_a_number",           {{Field::m_hp, "1E+18"}, {Field::hp_n, "700"}, {Field::lose, "none"}}, "TypeMismatch"},
    {"stp_at_the_top_of_doubles",   {{Field::m_hp, "6000"}, {Field::stp, "1.7976931348623157E+308"}}, ""},
};
// clang-format on

void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class FastFightErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(FastFightErrors, AsTheLoop) {
    GameFields state = fight({{Field::m_hp, "20"},
                              {Field::m_atk, "6"},
                              {Field::m_def, "5"},
                              {Field::m_stp, "1"},
                              {Field::hp_n, "100000"}});
    for (const auto& [field, text] : GetParam().texts)
        state.set_text(field, text);
    const Outcome loop = outcome_of(resolve_battle_round_by_round, state);
    EXPECT_EQ(loop.error.substr(0, loop.error.find(':')), GetParam().error_kind);
    same_as_loop(state);
}

INSTANTIATE_TEST_SUITE_P(Each, FastFightErrors, testing::ValuesIn(error_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 18918 against a player who takes 1 a round: 7157814480 rounds, checked against the
// closed form (a whole HP below 10^15 loses exactly 1 a round; 1E+16 loses nothing).
struct LongCase {
    const char* name;
    const char* hp_n;
    const char* m_stp;
    std::vector<std::pair<Field, std::string>> expected;
    const char* error;
};

// clang-format off
const LongCase long_cases[] = {
    {"player_hp_never_moves", "1E+16", "357890724",
     {{Field::m_hp, "0"}, {Field::hp_n, "1E+16"}, {Field::stp, "357890734"}, {Field::sw, "0"}, {Field::win, "1"}}, ""},
    {"player_keeps_5", "7157814485", "357890724",
     {{Field::m_hp, "0"}, {Field::hp_n, "5"}, {Field::stp, "357890734"}, {Field::sw, "0"}, {Field::win, "1"}}, ""},
    {"both_fall_in_the_last_round", "7157814480", "357890724",
     {{Field::m_hp, "0"}, {Field::hp_n, "0"}, {Field::stp, "357890734"}, {Field::sw, "0"}, {Field::win, "1"}, {Field::lose, "1"}}, ""},
    {"player_falls_one_round_early", "7157814479", "357890724",
     {{Field::m_hp, "1"}, {Field::hp_n, "0"}, {Field::sw, "0"}, {Field::lose, "1"}}, ""},
    {"reward_unreadable_at_the_end", "1E+16", "many",
     {{Field::m_hp, "0"}, {Field::hp_n, "1E+16"}}, "TypeMismatch"},
};
// clang-format on

void PrintTo(const LongCase& c, std::ostream* out) {
    *out << c.name;
}

class FastFightLong : public testing::TestWithParam<LongCase> {};

TEST_P(FastFightLong, ClosedForm) {
    GameFields state;
    state.set_text(Field::battle_s, "18918");
    start_battle(state);
    state.set_text(Field::def, "2147483647");
    state.set_text(Field::hp_n, GetParam().hp_n);
    state.set_text(Field::m_stp, GetParam().m_stp);
    GameFields expected = state;
    for (const auto& [field, text] : GetParam().expected)
        expected.set_text(field, text);

    const Outcome fast = outcome_of(resolve_battle, state);
    EXPECT_EQ(describe(fast.fields), describe(expected));
    EXPECT_EQ(fast.error.substr(0, fast.error.find(':')), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Level18918, FastFightLong, testing::ValuesIn(long_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A fraction far from 0 steps as exact decimals, so a long fight ends exactly as the short
// one that starts where it has come down to.
TEST(FastFight, LongFractionalFightEndsAsItsShortTail) {
    struct Case {
        const char* long_hp;
        const char* short_hp;
        const char* atk;
    };
    // clang-format off
    const Case cases[] = {
        {"7157814500.3",      "100.3",        "100"},
        {"7157814424.2",      "24.2",         "1"},
        {"987654321987.654",  "1321987.654",  "1000000"},
        {"99999999999999.9",  "99.9",         "1"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.long_hp);
        const GameFields base = fight({{Field::atk, c.atk}, {Field::hp_n, "1E+20"}});
        GameFields long_fight = base;
        long_fight.set_text(Field::m_hp, c.long_hp);
        GameFields short_fight = base;
        short_fight.set_text(Field::m_hp, c.short_hp);
        const Outcome expected = outcome_of(resolve_battle_round_by_round, short_fight);
        const Outcome fast = outcome_of(resolve_battle, long_fight);
        EXPECT_EQ(describe(fast), describe(expected));
    }
}

// Far from half a quantum every strike takes the same quanta: 1.6·10^9 on 9.9E+23 always
// takes 2 (the quantum is 10^9, the damage rounds to 12·2^27 in doubles).
TEST(FastFight, LongWideFightMatchesTheClosedForm) {
    GameFields state = fight({{Field::hp_n, "9.9E+23"},
                              {Field::m_atk, "1600000010"},
                              {Field::m_hp, "1000000000000"},
                              {Field::m_stp, "7"}});
    GameFields expected = state;
    for (const auto& [field, text] : {std::pair{Field::hp_n, "9.898E+23"},
                                      {Field::m_hp, "0"},
                                      {Field::stp, "17"},
                                      {Field::sw, "0"},
                                      {Field::win, "1"}})
        expected.set_text(field, text);
    const Outcome fast = outcome_of(resolve_battle, state);
    EXPECT_EQ(describe(fast), describe(expected));
}

// Two million rounds on a wide player HP, quantum 10^7, with the texts the loop leaves (it
// takes seconds to play them): strikes of 63 or 64 quanta, and of 64 or 65, either side of
// where the walk changes how it sees the strikes repeat.
TEST(FastFight, LongWideFightsLeaveTheLoopsTexts) {
    struct Case {
        const char* name;
        const char* m_atk;
        const char* kept_hp_n;
    };
    // clang-format off
    const Case cases[] = {
        {"63.5 quanta a strike", "635000001", "4.72261808143851E+21"},
        {"64.5 quanta a strike", "644956796", "4.72261806447862E+21"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameFields state = fight({{Field::hp_n, "4.72261935886965E+21"},
                                        {Field::m_atk, c.m_atk},
                                        {Field::m_hp, "1998785"},
                                        {Field::atk, "1"},
                                        {Field::def, "0"},
                                        {Field::m_def, "0"}});
        GameFields expected = state;
        for (const auto& [field, text] : {std::pair{Field::hp_n, c.kept_hp_n},
                                          {Field::m_hp, "0"},
                                          {Field::sw, "0"},
                                          {Field::win, "1"}})
            expected.set_text(field, text);
        EXPECT_EQ(describe(outcome_of(resolve_battle, state)), describe({expected, ""}));
    }
}

// The loop would run forever; the fight raises Overflow with the texts it would keep.
TEST(FastFight, NeitherSideCanFall) {
    struct Case {
        const char* name;
        const char* m_hp;
        const char* hp_n;
        const char* atk;
        const char* m_atk;
        const char* kept_m_hp;
        const char* kept_hp_n;
    };
    // clang-format off
    const Case cases[] = {
        {"both stuck from the start",      "1E+20",                "1E+20",                "50",     "60",     "1E+20",                "1E+20"},
        {"player moves once, then not",    "5E+20",                "1.00000000000011E+16", "50",     "60",     "5E+20",                "1.0000000000001E+16"},
        {"both move, then stop",           "1.00000000000003E+16", "1.00000000000007E+16", "50",     "60",     "1.00000000000002E+16", "1.00000000000006E+16"},
        {"opponent moves twice, then not", "2.95151075363002E+20", "1.47581774894607E+20", "557056", "464264", "2.95151075363E+20",    "1.47581774894607E+20"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameFields state = fight({{Field::m_hp, c.m_hp},
                                        {Field::hp_n, c.hp_n},
                                        {Field::m_atk, c.m_atk},
                                        {Field::atk, c.atk}});
        GameFields kept = state;
        kept.set_text(Field::m_hp, c.kept_m_hp);
        kept.set_text(Field::hp_n, c.kept_hp_n);
        const Outcome fast = outcome_of(resolve_battle, state);
        EXPECT_EQ(describe(fast.fields), describe(kept));
        EXPECT_EQ(fast.error.substr(0, fast.error.find(':')), "Overflow");
    }
}

}  // namespace
}  // namespace velmoth
