// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include "rules/fields.h"

namespace velmoth {

// "ok": builds the opponent from the level in battle_s (attributes grow with its square),
// refills the player's HP and raises the battle flag. A level that is not a number is
// ignored silently.
void start_battle(GameFields& fields);

// The highest whole level whose opponent can be fought: from 18919 on, the opponent's
// attack (6 times the level squared) is beyond 32 bits, so every "攻撃" fails at its first
// read until a weaker opponent is set up.
inline constexpr int highest_fightable_level = 18918;

// "攻撃": fights the waiting opponent to the end in one call, with exactly the texts and
// errors of resolve_battle_round_by_round, whatever the number of rounds. Throws Overflow
// when a combat value or a strike leaves 32 bits, TypeMismatch when a field it reads is
// not a number; fields written before the failing step keep their new text. Where the
// loop would run forever (neither side can ever fall) throws Overflow, with m_hp and hp_n
// holding the texts they would keep.
void resolve_battle(GameFields& fields);

// The fight played literally, one round after another through the field texts; the
// reference that resolve_battle must match. Runs forever when neither side can fall.
void resolve_battle_round_by_round(GameFields& fields);

}  // namespace velmoth
