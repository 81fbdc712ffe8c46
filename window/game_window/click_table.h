// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "rules/rules.h"
#include "window/game_window/layout_table.h"
#include "window/game_window/rule.h"

namespace velmoth {

struct ClickRow {
    std::string_view button;
    Rule rule;  // a point button buys by its own row of the allocation table
};

// One line per line of buttons in the window: a stat's three point buttons, then the others.
// clang-format off
inline constexpr std::array<ClickRow, 12> click_table = [] {
    using enum Rule;
    return std::array<ClickRow, 12>{{
        {"hp_p",  allocate_points}, {"hp_10p",  allocate_points}, {"hp_100p",  allocate_points},
        {"atk_p", allocate_points}, {"atk_10p", allocate_points}, {"atk_100p", allocate_points},
        {"def_p", allocate_points}, {"def_10p", allocate_points}, {"def_100p", allocate_points},
        {"battle_s_ok", start_battle},
        {"kougeki",     resolve_battle},
        {"nigeru",      refuse_flight},
    }};
}();
// clang-format on

constexpr bool clicks_name_buttons() {
    if (std::ranges::count(layout_table, ControlKind::button, &ControlRow::kind) !=
        static_cast<long>(click_table.size())) {
        return false;
    }
    for (const ClickRow& click : click_table) {
        if (std::ranges::count(click_table, click.button, &ClickRow::button) != 1)
            return false;
        const auto control = std::ranges::find(layout_table, click.button, &ControlRow::name);
        if (control == layout_table.end() || control->kind != ControlKind::button)
            return false;
        if (click.rule == Rule::allocate_points &&
            std::ranges::find(allocation_table, click.button, &AllocationRow::button) ==
                allocation_table.end()) {
            return false;
        }
    }
    return true;
}
static_assert(clicks_name_buttons(),
              "each button needs exactly one click row, and a point button its allocation row");

// Runs the one rule of a click. Throws what the rule throws.
void run_click_rule(GameFields& fields, const ClickRow& click);

}  // namespace velmoth
