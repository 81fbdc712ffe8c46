// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <string_view>

#include "rules/fields.h"

namespace velmoth {

// One point button: a click raises `raised` by `gain` and spends `cost`, but only while
// the unspent points exceed `threshold`.
struct AllocationRow {
    std::string_view button;
    Field raised;
    double threshold;
    double gain;
    double cost;
};

// clang-format off
inline constexpr std::array<AllocationRow, 9> allocation_table{{
    {"hp_p",     Field::hp,  0,     10,      1},
    {"hp_10p",   Field::hp,  99,    1000,    100},
    {"hp_100p",  Field::hp,  99999, 1000000, 100000},
    {"atk_p",    Field::atk, 0,     1,       1},
    {"atk_10p",  Field::atk, 99,    100,     100},
    {"atk_100p", Field::atk, 99999, 100000,  100000},
    {"def_p",    Field::def, 0,     1,       1},
    {"def_10p",  Field::def, 99,    100,     100},
    {"def_100p", Field::def, 99999, 100000,  100000},
}};
// clang-format on

// The row of a point button by its control name, or nullptr.
const AllocationRow* allocation_row(std::string_view button_name);

// Whether a click on the row's button spends points: the unspent points exceed the threshold.
bool spends_points(const GameFields& fields, const AllocationRow& row);

void allocate_points(GameFields& fields, const AllocationRow& row);

}  // namespace velmoth
