// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

// Any sequence of clicks on fields holding arbitrary bytes raises nothing but the two rule
// errors, never hangs, and every fight that returns leaves a battle flag that reads 0.
#include <cstdint>
#include <cstdlib>

#include "fuzzed_fields.h"

using namespace velmoth;

namespace {

void click(GameFields& fields, unsigned char choice) {
    const std::size_t button = choice % (allocation_table.size() + 3);
    if (button < allocation_table.size()) {
        allocate_points(fields, allocation_table[button]);
    } else if (button == allocation_table.size()) {
        start_battle(fields);
    } else if (button == allocation_table.size() + 1) {
        resolve_battle(fields);
        if (read_number(fields, Field::sw) != 0)
            std::abort();
    } else {
        refuse_flight(fields);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedGame game = fuzzed_game(data, size);
    for (const char choice : game.clicks) {
        try {
            click(game.fields, static_cast<unsigned char>(choice));
        } catch (const TypeMismatch&) {
        } catch (const Overflow&) {
        }
    }
    return 0;
}
