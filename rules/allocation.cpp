// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "rules/allocation.h"

#include <algorithm>

#include "rules/conversions.h"

namespace velmoth {

const AllocationRow* allocation_row(std::string_view button_name) {
    const auto row = std::ranges::find(allocation_table, button_name, &AllocationRow::button);
    return row == allocation_table.end() ? nullptr : &*row;
}

bool spends_points(const GameFields& fields, const AllocationRow& row) {
    return read_number(fields, Field::stp) > row.threshold;
}

void allocate_points(GameFields& fields, const AllocationRow& row) {
    if (!spends_points(fields, row))
        return;
    write_number(fields, row.raised, read_number(fields, row.raised) + row.gain);
    write_number(fields, Field::stp, read_number(fields, Field::stp) - row.cost);
}

}  // namespace velmoth
