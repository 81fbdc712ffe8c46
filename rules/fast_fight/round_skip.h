// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "rules/fields.h"

namespace velmoth {

// The one entry into the fast fight (docs/fast_fight.md), for resolve_battle only.
// Between the first and the last round of a fight only m_hp and hp_n change, each by its
// own strikes. With both above 0 in texts that resolve_battle wrote, writes into them the
// texts they hold after the last round in which neither falls. Throws Overflow, after
// writing the texts they would keep forever, when neither can ever fall.
void skip_rounds_before_a_fall(GameFields& fields, std::int32_t player_damage,
                               std::int32_t opponent_damage);

}  // namespace velmoth
