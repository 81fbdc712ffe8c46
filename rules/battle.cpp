// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "rules/battle.h"

#include <cstdint>
#include <limits>

#include "rules/conversions.h"
#include "rules/errors.h"
#include "rules/fast_fight/round_skip.h"

namespace velmoth {
namespace {

double squared_level(const GameFields& fields) {
    return read_number(fields, Field::battle_s) * read_number(fields, Field::battle_s);
}

// A strike's damage, at least 1, as 32-bit arithmetic defines it; the error names the
// striker's attack field.
std::int32_t damage(std::int32_t attack, std::int32_t defense, Field attacker) {
    const std::int64_t difference = std::int64_t{attack} - defense;
    if (difference > std::numeric_limits<std::int32_t>::max() ||
        difference < std::numeric_limits<std::int32_t>::min()) {
        throw Overflow("overflow: a strike's damage is beyond the 32-bit range",
                       FailedStep::striking, attacker);
    }
    return difference <= 1 ? 1 : static_cast<std::int32_t>(difference);
}

struct Combatants {
    std::int32_t player_attack;
    std::int32_t player_defense;
    std::int32_t opponent_attack;
    std::int32_t opponent_defense;

    std::int32_t player_damage() const {
        return damage(player_attack, opponent_defense, Field::atk);
    }
    std::int32_t opponent_damage() const {
        return damage(opponent_attack, player_defense, Field::m_atk);
    }
};

// The four combat integers, read once per click, before the battle flag is looked at.
Combatants read_combatants(const GameFields& fields) {
    const std::int32_t player_attack = read_integer(fields, Field::atk);
    const std::int32_t player_defense = read_integer(fields, Field::def);
    const std::int32_t opponent_attack = read_integer(fields, Field::m_atk);
    const std::int32_t opponent_defense = read_integer(fields, Field::m_def);
    return {player_attack, player_defense, opponent_attack, opponent_defense};
}

// One round of the fight, step by step. While neither side falls, a round only takes two
// fixed strikes off m_hp and hp_n through their texts: skip_rounds_before_a_fall relies on
// exactly that, so a change here is a change to the fast fight (docs/fast_fight.md).
void play_round(GameFields& fields, const Combatants& combatants) {
    const std::int32_t player_damage = combatants.player_damage();
    write_number(fields, Field::m_hp, read_number(fields, Field::m_hp) - player_damage);
    if (!(read_number(fields, Field::m_hp) > 0)) {
        write_integer(fields, Field::m_hp, 0);
        const std::int32_t reward = read_integer(fields, Field::m_stp);
        write_number(fields, Field::stp, read_number(fields, Field::stp) + reward);
        write_integer(fields, Field::sw, 0);
        write_number(fields, Field::win, read_number(fields, Field::win) + 1);
    }

    const std::int32_t opponent_damage = combatants.opponent_damage();
    write_number(fields, Field::hp_n, read_number(fields, Field::hp_n) - opponent_damage);
    if (!(read_number(fields, Field::hp_n) > 0)) {
        write_integer(fields, Field::hp_n, 0);
        write_integer(fields, Field::sw, 0);
        write_number(fields, Field::lose, read_number(fields, Field::lose) + 1);
    }
}

}  // namespace

void start_battle(GameFields& fields) {
    if (!is_numeric(fields, Field::battle_s))
        return;
    write_number(fields, Field::m_hp, squared_level(fields) * 20);
    write_number(fields, Field::m_atk, squared_level(fields) * 6);
    write_number(fields, Field::m_def, squared_level(fields) * 5);
    write_number(fields, Field::m_stp, squared_level(fields));
    fields.set_text(Field::hp_n, fields.text(Field::hp));
    write_integer(fields, Field::sw, 1);
}

void resolve_battle(GameFields& fields) {
    const Combatants combatants = read_combatants(fields);
    if (read_number(fields, Field::sw) == 0)
        return;
    // Round 1 reads the texts as they came, which may fail or not read back as written.
    play_round(fields, combatants);
    if (read_number(fields, Field::sw) == 0)
        return;
    // From here on only m_hp and hp_n change, until a round in which one of them falls:
    // that round is played as the loop plays it.
    skip_rounds_before_a_fall(fields, combatants.player_damage(), combatants.opponent_damage());
    while (read_number(fields, Field::sw) != 0)
        play_round(fields, combatants);
}

void resolve_battle_round_by_round(GameFields& fields) {
    const Combatants combatants = read_combatants(fields);
    while (read_number(fields, Field::sw) != 0)
        play_round(fields, combatants);
}

}  // namespace velmoth
