// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "rules/fast_fight/round_skip.h"

#include <utility>

#include "rules/conversions.h"
#include "rules/errors.h"
#include "rules/fast_fight/strike_path.h"

namespace velmoth {
namespace {

// Both sides' HP after the rounds in which neither falls: the side that falls first sets
// the number of rounds, and a side that is stuck never falls.
std::pair<StrikePath, StrikePath> paths_until_a_fall(double first_hp, std::int32_t first_damage,
                                                     double second_hp, std::int32_t second_damage) {
    // A stuck side keeps its HP from its count of strikes on, so the other side may go on
    // without limit; should that side fall sooner, the stuck one is cut at its fall.
    Waypoints first_waypoints;
    StrikePath first = follow_strikes(first_hp, first_damage, no_strike_limit, &first_waypoints);
    const std::uint64_t second_limit =
        first.end == PathEnd::stuck ? no_strike_limit : first.strikes;
    const StrikePath second = follow_strikes(second_hp, second_damage, second_limit);
    if (second.end == PathEnd::falls_next && second.strikes < first.strikes)
        first = follow_again(first_waypoints, first_damage, second.strikes);
    return {first, second};
}

}  // namespace

void skip_rounds_before_a_fall(GameFields& fields, std::int32_t player_damage,
                               std::int32_t opponent_damage) {
    const double opponent_hp = read_number(fields, Field::m_hp);
    const double player_hp = read_number(fields, Field::hp_n);

    // The lower HP goes first: it tends to fall first, and to be the cheaper to follow
    // again when the other falls sooner.
    const bool opponent_first = opponent_hp <= player_hp;
    const auto [first, second] =
        opponent_first ? paths_until_a_fall(opponent_hp, player_damage, player_hp, opponent_damage)
                       : paths_until_a_fall(player_hp, opponent_damage, opponent_hp, player_damage);
    const StrikePath& opponent = opponent_first ? first : second;
    const StrikePath& player = opponent_first ? second : first;

    write_number(fields, Field::m_hp, opponent.hp);
    write_number(fields, Field::hp_n, player.hp);
    if (opponent.end == PathEnd::stuck && player.end == PathEnd::stuck)
        throw Overflow("overflow: neither side can ever fall, so the fight would never end",
                       FailedStep::fight_never_ends, std::nullopt);
}

}  // namespace velmoth
