// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/game_window/click_table.h"

namespace velmoth {

void run_click_rule(GameFields& fields, const ClickRow& click) {
    switch (click.rule) {
        case Rule::allocate_points:
            allocate_points(fields, *allocation_row(click.button));
            return;
        case Rule::start_battle:
            start_battle(fields);
            return;
        case Rule::resolve_battle:
            resolve_battle(fields);
            return;
        case Rule::refuse_flight:
            refuse_flight(fields);
            return;
    }
}

}  // namespace velmoth
